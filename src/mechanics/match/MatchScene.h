#pragma once
// MatchScene: the scene of a headless match in an engine, built from the content database
// (MatchContent): the lane map (battlefield/game/map/engine/LaneMap.h) loaded and its level
// initialised for two players, the unit, equipment and ability factories, the list models of
// the content's units and equipment with their views (battlefield/game/unit/engine/
// UnitViews.h: every unit a one-model view with the slots "Arm" and "Back", weapons a turret,
// the rest armour), the unit configurator and the unit loader. Decks are built from the
// content's designs.
//
// The views' actions come from the hooks of MatchSceneActions: instant actions by default and
// the mechanics' WeaponDamageAction as every unit's damage action; tests give their stubs.

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/map/engine/LaneMap.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "battlefield/game/unit/engine/UnitViews.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinksListModel.h"
#include "mechanics/match/MatchContent.h"
#include "platform/engine/Engine.h"

namespace kel::match {

struct MatchSceneActions {
    // The weapons' start, attack and end actions.
    game::unit::engine::ActionMaker weapon = game::unit::engine::MakeInstantTargetAction;
    game::unit::engine::ActionMaker death = game::unit::engine::MakeInstantAction;
    // None: the mechanics' WeaponDamageAction.
    game::unit::engine::ActionMaker damage;
    // The frames the engine's path finder takes to answer (0: within the request's frame).
    int pathLatency = 0;
};

class MatchScene {
public:
    // Builds the scene in the engine; Ready() says whether the map loaded.
    MatchScene(platform::Engine& a_engine, MatchContent a_content,
               MatchSceneActions a_actions = {});

    [[nodiscard]] bool Ready() const noexcept { return m_ready; }
    [[nodiscard]] const MatchContent& Content() const noexcept { return m_content; }
    [[nodiscard]] game::map::engine::MapHandles& Map() const { return *m_map; }
    [[nodiscard]] const game::unit::UnitLoaderPtr& Loader() const noexcept { return m_loader; }

    // The deck "Deck" of the content: the hero's design first, then those named that the
    // deck holds, in the order named.
    [[nodiscard]] game::configuration::DeckConfigurationPtr Deck(
        const std::vector<std::string>& a_designs) const;
    // The configuration of the player's side (0 or 1: the lane map's players, starting at
    // (1, 0, 0) facing Forward and at (1, 4, 0) facing Backward), a "Vuzu" side with the deck.
    [[nodiscard]] game::unit::FactionConfigurationPtr SideConfiguration(
        int a_player, const structure::Key& a_playerType,
        const std::vector<std::string>& a_designs) const;

    // Takes the sides' units still standing off the map and gives them back to the loader's
    // pool, so the scene serves the next match as it served this one.
    void ReturnUnits(const std::vector<game::unit::FactionPtr>& a_sides) const;

private:
    void fillModels(const MatchSceneActions& a_actions);
    [[nodiscard]] game::configuration::UnitConfigurationPtr design(
        const ContentDesign& a_design) const;

    platform::Engine& m_engine;
    MatchContent m_content;
    std::shared_ptr<game::map::engine::MapHandles> m_map =
        std::make_shared<game::map::engine::MapHandles>();
    bool m_ready = false;
    resource::ResourceLinksListModelPtr m_unitModel;
    resource::ResourceLinksListModelPtr m_equipmentModel;
    resource::ResourceLinksListModelPtr m_abilityModel;
    game::unit::UnitConfiguratorPtr m_configurator;
    game::unit::UnitLoaderPtr m_loader;
};

}  // namespace kel::match
