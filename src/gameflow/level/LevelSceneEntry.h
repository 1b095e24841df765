#pragma once
// LevelSceneEntry: the entry of the level scene "Level1", where a match is played. Load takes
// the GameConfiguration stored under "GameConfiguration"; without one it logs an error and
// pushes "Main" (configured, single), and loads nothing. Otherwise it starts loading the
// level's music, the decks' assets through the crafting controller (units: "GameTemplate",
// "BuildCardSprite" and "TypeIcon"; equipment: "GameModel"; no heroes, nothing unloaded) and
// the in-game icons, and pushes the in-game UI scene "GameUI" (configured, additive). Once all
// of them completed it plays the music and makes the match controller over the scene's level,
// the crafting controller's unit loader and the in-game UI the game UI source gives (the
// "GameUI" scene's), and initialises it with the configuration. A network match takes the game's
// connector and the network part the lobby stored under "NetworkMatch" (taken out of the store
// by Load), so that what the other device sent while this one loaded is not lost.
//
// The scene's builder sets the level and the game UI source. Unload, Hide and Show do nothing;
// the controller lives as long as the entry.

#include <functional>
#include <memory>
#include <utility>

#include "battlefield/game/map/Level.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "gameflow/level/GameController.h"
#include "gameflow/level/IGameUIController.h"
#include "mechanics/network/NetworkMatch.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::level {

class LevelSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    static constexpr const char* kTag = "LevelSceneEntry";

    // "Level1".
    static const kel::structure::Key& kLevel1();
    // The level's music track, "Council.Map.ClubMetal.Loop".
    static const kel::structure::Key& kAudioTrack();

    using GameUISource = std::function<std::shared_ptr<IGameUIController>()>;

    [[nodiscard]] kel::structure::Key Id() const override { return kLevel1(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override {}
    void Hide() override {}
    void Show() override {}

    void SetLevel(kel::game::map::Level* a_level) { m_level = a_level; }
    void SetGameUISource(GameUISource a_source) { m_gameUISource = std::move(a_source); }
    // The loader of the match's units; none: the crafting controller's.
    void SetUnitLoader(kel::game::unit::UnitLoaderPtr a_loader) { m_loader = std::move(a_loader); }

    // None before the loads completed.
    [[nodiscard]] const GameControllerPtr& Controller() const noexcept { return m_controller; }

private:
    void startSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<kel::game::map::Level> m_level;
    GameUISource m_gameUISource;
    kel::game::unit::UnitLoaderPtr m_loader;
    configuration::GameConfigurationPtr m_configuration;
    kel::network::NetworkMatchPtr m_networkMatch;
    std::shared_ptr<kel::basic::ICompleteable> m_loading;
    GameControllerPtr m_controller;
};

}  // namespace vandrel::level

KEL_TYPE_NAME(vandrel::level::LevelSceneEntry, "KEL.Game.Vandrel.Level.LevelSceneEntry")
