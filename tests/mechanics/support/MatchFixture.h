#pragma once
// The headless match of the mechanics' tests: the library's match scene (mechanics/match/
// MatchScene.h) with stub actions of the test's timing, on the lane map (3 lanes of 5
// nodes of 3 slots; lanes 0 and 1 meet at node 2, lanes 1 and 2 at node 3): "Player0" starts
// at node 0 of lane 1 facing Forward, "Player1" at node 4 facing Backward. The content is
// either the shipped one (content/DB/UnitsParts.sql and UserConfiguration.sql: the Council
// against the Vuzu, as the simulator plays them) or the tests' own small content
// (support/content/DB): the Vuzu hero "Hero" (a "Vuzu.Bestia" with the gun and the plate) and
// the troopers "Gunner" (the gun), "Guard" (the plate) and "Brute" (both), "Vuzu.Trooper"
// being the same unit under its own type; the plate adds 3 armour, units get 2 points a round
// and "RadGain" 2, the gun reaches one node and deals 1 at level 1 through the mechanics'
// weapon damage action. Actions and deaths run with the test's timing.

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Position.h"
#include "battlefield/game/map/engine/LaneMap.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "mechanics/match/MatchContent.h"
#include "mechanics/match/MatchScene.h"
#include "mechanics/match/MatchState.h"
#include "mechanics/support/MatchHarness.h"
#include "mechanics/support/RulesOracle.h"
#include "support/EngineTest.h"

namespace matchtest {

// The content a match fixture plays on.
enum class MatchContentKind { Shipped, Fixture };

// Puts the content's images among the packaged resources, as the build lays them out (the
// shipped content with its translations).
void InstallContent(MatchContentKind a_kind);

class MatchTest : public testsupport::EngineTest {
protected:
    explicit MatchTest(
        battlefieldtest::StubTiming a_timing = battlefieldtest::StubTiming::Instant(),
        MatchContentKind a_content = MatchContentKind::Shipped);
    ~MatchTest() override;

    [[nodiscard]] kel::match::MatchScene& Scene() const { return *m_scene; }
    [[nodiscard]] kel::game::map::engine::MapHandles& Map() const { return m_scene->Map(); }
    [[nodiscard]] const kel::game::unit::UnitLoaderPtr& Loader() const { return m_scene->Loader(); }
    // The faction's first deck with the hero's design first, then the designs named, in that
    // order (the fixture content's: "Gunner", "Guard" and "Brute").
    [[nodiscard]] kel::game::configuration::DeckConfigurationPtr Deck(
        const std::vector<std::string>& a_designs = {"Gunner"},
        const kel::structure::Key& a_faction = kel::structure::Key("Vuzu")) const;
    // The configuration of the player's side (0 or 1; its start and forward direction as the
    // map's) with that deck.
    [[nodiscard]] kel::game::unit::FactionConfigurationPtr SideConfiguration(
        int a_player,
        const kel::structure::Key& a_playerType = kel::game::unit::Keys::Player().HumanPlayerType,
        const std::vector<std::string>& a_designs = {"Gunner"},
        const kel::structure::Key& a_faction = kel::structure::Key("Vuzu")) const;
    // The map as the oracle sees it.
    [[nodiscard]] static OracleMap RulesMap() {
        return OracleMap{3, 5, 3, {{0, 2, 1, 2}, {1, 3, 2, 3}}};
    }
    [[nodiscard]] kel::match::MatchState State(
        const std::vector<kel::game::unit::FactionPtr>& a_sides, const std::string& a_active);

    // Sets up the match of the set-up, plays it to its end and judges every command.
    [[nodiscard]] MatchResult PlayMatch(const MatchSetup& a_setup);

private:
    battlefieldtest::StubTiming m_timing;
    std::unique_ptr<kel::match::MatchScene> m_scene;
};

}  // namespace matchtest
