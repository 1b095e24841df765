#pragma once
// MatchScene: the scene of a headless match in an engine, built from the content
// (MatchContent): the lane map (battlefield/game/map/engine/LaneMap.h) loaded and its level
// initialised for two players; the unit, equipment and ability factories (the ability
// factory is the mechanics' own, so every unit holds the working abilities of its design);
// the list models of the content's units and equipment with their views
// (battlefield/game/unit/engine/UnitViews.h: a one-model view per unit type, a squad view for
// the units tagged "Tag.Squad", weapons a turret, the rest armour; each equipment carries its
// first ready-made configuration) and of the content's abilities as the ability readers give
// them, with the shared ability template and the modules' effect template; the unit
// configurator and the unit loader. Designs and decks are the shipped ones: the packaged
// "DB/UserConfiguration.db", read in place, read-only, by the game's configuration stores.
//
// The views' actions come from the hooks of MatchSceneActions: instant actions by default and
// the mechanics' WeaponDamageAction as every unit's damage action; tests give their stubs.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/DeckConfigurationDB.h"
#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/game/crafting/EquipmentConfigurationDB.h"
#include "battlefield/game/map/engine/LaneMap.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "battlefield/game/unit/engine/UnitViews.h"
#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/ResourceLinksListModel.h"
#include "mechanics/abilities/engine/AbilityFactory.h"
#include "mechanics/match/MatchContent.h"
#include "platform/engine/Engine.h"

namespace kel::match {

struct MatchSceneActions {
    // The weapons' start, attack and end actions, and the abilities' effect actions.
    game::unit::engine::ActionMaker weapon = game::unit::engine::MakeInstantTargetAction;
    game::unit::engine::ActionMaker death = game::unit::engine::MakeInstantAction;
    // None: the mechanics' WeaponDamageAction.
    game::unit::engine::ActionMaker damage;
    // The frames the engine's path finder takes to answer (0: within the request's frame).
    int pathLatency = 0;
};

// Which deck a side plays: the faction, its deck (the n-th of the faction's decks in the
// store's order, counted round) and the order of the deck's designs after the hero's
// (positions among them; positions not named follow in the deck's order).
struct MatchSide {
    structure::Key faction;
    std::size_t deck = 0;
    std::vector<std::size_t> order;
};

class MatchScene {
public:
    // Builds the scene in the engine; Ready() says whether the map loaded and the shipped
    // decks could be read.
    MatchScene(platform::Engine& a_engine, MatchContent a_content,
               MatchSceneActions a_actions = {});

    [[nodiscard]] bool Ready() const noexcept { return m_ready; }
    [[nodiscard]] const MatchContent& Content() const noexcept { return m_content; }
    [[nodiscard]] game::map::engine::MapHandles& Map() const { return *m_map; }
    [[nodiscard]] const game::unit::UnitLoaderPtr& Loader() const noexcept { return m_loader; }
    [[nodiscard]] const resource::ResourceLinksListModelPtr& AbilityModel() const noexcept {
        return m_abilityModel;
    }
    [[nodiscard]] game::capability::engine::AbilityFactory* AbilityFactory() const noexcept {
        return m_abilityFactory;
    }
    // The shipped decks, in the store's order.
    [[nodiscard]] std::vector<game::configuration::DeckConfigurationPtr> Decks() const;
    // The store of the shipped decks (none when the scene is not Ready).
    [[nodiscard]] std::shared_ptr<const game::configuration::DeckConfigurationDB> DeckStore()
        const noexcept {
        return m_decks;
    }
    // The store of the shipped designs (none when the scene is not Ready).
    [[nodiscard]] const game::configuration::UnitConfigurationDBPtr& Designs() const noexcept {
        return m_designs;
    }
    // The faction of the deck: its hero's; none for a hero the content does not know.
    [[nodiscard]] structure::Key DeckFaction(
        const game::configuration::DeckConfiguration& a_deck) const;

    // The deck the side plays, its designs in the side's order (the hero's design first);
    // none, with an error, when the faction has no such deck.
    [[nodiscard]] game::configuration::DeckConfigurationPtr Deck(const MatchSide& a_side) const;
    // The configuration of the player's side (0 or 1: the lane map's players, starting at
    // (1, 0, 0) facing Forward and at (1, 4, 0) facing Backward) with the side's deck; its hero
    // unit type is that of the deck's first design. None, with an error, without the deck.
    [[nodiscard]] game::unit::FactionConfigurationPtr SideConfiguration(
        int a_player, const structure::Key& a_playerType, const MatchSide& a_side) const;

    // Takes the sides' units still standing off the map and gives them back to the loader's
    // pool, so the scene serves the next match as it served this one.
    void ReturnUnits(const std::vector<game::unit::FactionPtr>& a_sides) const;

private:
    void fillModels(const MatchSceneActions& a_actions);
    void fillAbilities(const MatchSceneActions& a_actions);
    [[nodiscard]] bool openStores();

    platform::Engine& m_engine;
    MatchContent m_content;
    std::shared_ptr<game::map::engine::MapHandles> m_map =
        std::make_shared<game::map::engine::MapHandles>();
    bool m_ready = false;
    std::shared_ptr<db::sqlite::SqliteDatabase> m_database;
    std::shared_ptr<db::sqlite::SqliteDatabase> m_configurationDatabase;
    std::shared_ptr<game::crafting::EquipmentConfigurationDB> m_equipmentConfigurations;
    resource::ResourceLinksListModelPtr m_unitModel;
    resource::ResourceLinksListModelPtr m_equipmentModel;
    resource::ResourceLinksListModelPtr m_abilityModel;
    game::capability::engine::AbilityFactory* m_abilityFactory = nullptr;
    game::unit::UnitConfiguratorPtr m_configurator;
    game::unit::UnitLoaderPtr m_loader;
    game::configuration::UnitConfigurationDBPtr m_designs;
    std::shared_ptr<game::configuration::DeckConfigurationDB> m_decks;
};

}  // namespace kel::match
