#pragma once
// The headless match of the mechanics' tests on the battlefield's map fixture (3 lanes of 5
// nodes of 3 slots; lanes 0 and 1 meet at node 2, lanes 1 and 2 at node 3): "Player0" starts
// at node 0 of lane 1 facing Forward, "Player1" at node 4 facing Backward. Each side's deck
// holds the hero "Hero" (a "Vuzu.Bestia" with the gun and the plate) and the gunner "Gunner"
// (the same unit with the gun). Units get 2 points a round and the hero's "RadGain" is 2; the
// gun reaches one node and deals 1 at level 1. Actions and deaths run with the test's timing.

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Position.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/SkirmishFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "mechanics/match/MatchState.h"
#include "mechanics/support/RulesOracle.h"

namespace matchtest {

class MatchTest : public battlefieldtest::UnitSceneTest {
protected:
    explicit MatchTest(
        battlefieldtest::StubTiming a_timing = battlefieldtest::StubTiming::Instant()) {
        kel::game::crafting::Constants::Init(3, 4);
        SetActionTiming(a_timing);
        SetDeathTiming(a_timing);
        battlefieldtest::InstallHitStubs(a_timing);
        Engine().Paths().SetAnswerLatency(
            a_timing.kind == battlefieldtest::StubTiming::Kind::Instant ? 0 : 1);
        EXPECT_TRUE(battlefieldtest::AddEntryStats(m_equipmentModel, "Gun",
                                                   {{"Range", 1}, {"Damage.Level1", 1}}));
        EXPECT_TRUE(battlefieldtest::AddEntryStats(m_unitModel, "Vuzu.Bestia",
                                                   {{"Action", 2}, {"RadGain.Level1", 2}}));
    }

    // The deck of the fixture.
    [[nodiscard]] kel::game::configuration::DeckConfigurationPtr Deck() const {
        std::vector<kel::game::configuration::UnitConfigurationPtr> designs = {
            Design("Hero", "Vuzu.Bestia", {{"Arm", "Gun"}, {"Back", "Plate"}}, {}),
            Design("Gunner", "Vuzu.Bestia", {{"Arm", "Gun"}}, {})};
        return std::make_shared<kel::game::configuration::DeckConfiguration>(
            kel::structure::Key("Deck"), "Deck", kel::structure::Key("Hero"), std::move(designs));
    }

    // The configuration of the player's side (its start and forward direction as the map's).
    [[nodiscard]] kel::game::unit::FactionConfigurationPtr SideConfiguration(
        int a_player, const kel::structure::Key& a_playerType =
                          kel::game::unit::Keys::Player().HumanPlayerType) const {
        const auto& directions = kel::game::map::Keys::Direction();
        return std::make_shared<kel::game::unit::FactionConfiguration>(
            a_player == 0 ? battlefieldtest::Player0() : battlefieldtest::Player1(), a_playerType,
            kel::structure::Key("Vuzu"), kel::structure::Key("Vuzu.Bestia"),
            kel::structure::Key(a_player == 0 ? "Red" : "Blue"),
            a_player == 0 ? kel::game::map::Position(1, 0, 0) : kel::game::map::Position(1, 4, 0),
            a_player == 0 ? directions.Forward : directions.Backward, Deck());
    }

    // The map as the oracle sees it.
    [[nodiscard]] static OracleMap RulesMap() {
        return OracleMap{3, 5, 3, {{0, 2, 1, 2}, {1, 3, 2, 3}}};
    }

    [[nodiscard]] kel::match::MatchState State(
        const std::vector<kel::game::unit::FactionPtr>& a_sides,
        const std::string& a_active) const {
        return kel::match::Capture(const_cast<MatchTest*>(this)->Map().Level(), a_sides, a_active);
    }
};

}  // namespace matchtest
