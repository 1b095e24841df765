// The match configuration: the mission's players added as a group, further players with their
// ids, decks, heroes, colours and start positions, the refusals once colours or positions run
// out, the network order, and the directions and hero types that follow a player's values.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/Position.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "gameflow/configuration/PlayerConfiguration.h"
#include "gameflow/missionsystem/MissionResourceController.h"
#include "support/TestEnvironment.h"

namespace {

using gameflowtest::Colors;
using gameflowtest::Mission;
using gameflowtest::StartMap;
using kel::game::map::Position;
using kel::structure::Key;
using vandrel::configuration::PlayerConfiguration;
using vandrel::configuration::PlayerConfigurationPtr;
using MissionPlayer = vandrel::missionsystem::AbstractMission::MissionPlayer;

// The type names also serve as stems for ids: a player added without an id is expected as its type
// followed by its index in the list, such as "AIPlayerType1".
const Key kHuman("HumanPlayerType");
const Key kComputer("AIPlayerType");

// A player as the tests compare it.
std::string Describe(const PlayerConfiguration& a_player) {
    // The text reads id, type, faction, hero type, colour, lane/node and direction, then "deck" or
    // "-" and "hero" or "-". The last part of a position is left out, so Position(0, 2, 1) appears
    // as "0/2".
    const Position& start = a_player.StartPosition();
    return a_player.PlayerId().FullPath() + " " + a_player.PlayerType().FullPath() + " " +
           a_player.FactionType().FullPath() + " " + a_player.HeroUnitType().FullPath() + " " +
           a_player.Color().FullPath() + " " + std::to_string(start.LaneIndex) + "/" +
           std::to_string(start.NodeIndex) + " " + a_player.ForwardDirection().FullPath() +
           (a_player.Deck() != nullptr ? " deck" : " -") +
           (a_player.Hero() != nullptr ? " hero" : " -");
}

// Keeps the order of the list, so comparing the texts also checks the order in which the players
// were added.
std::vector<std::string> Describe(const std::vector<PlayerConfigurationPtr>& a_players) {
    std::vector<std::string> texts;
    for (const auto& player : a_players) {
        texts.push_back(Describe(*player));
    }
    return texts;
}

class GameConfigurationTest : public gameflowtest::GameflowTest {};

}  // namespace

// Three colours meet four start positions: the map's own 1/0 and 1/4, then the two extra ones. The
// local player, the mission's computer and the third player use up the colours, so a fourth player
// is refused although 2/0 is still free.
TEST_F(GameConfigurationTest, PlayersTakeTheNextColourAndStartPositionAndTheirDeckAndHero) {
    const Key vuzuDeck = DeckId(Key("Vuzu"));
    ASSERT_TRUE(vuzuDeck);
    const auto deck = Scene().DeckStore()->DeckConfigurations();
    // The hero below is made under the id that the Vuzu deck names. That link is what lets the
    // computer player end up with this very object, which the test compares by pointer.
    Key vuzuHero;
    for (const auto& candidate : deck) {
        if (candidate->ConfigId() == vuzuDeck) {
            vuzuHero = candidate->Hero();
        }
    }
    auto hero = kel::basic::KObject::Make<vandrel::herosystem::Hero>(vuzuHero, Key("Vuzu"),
                                                                     std::vector<Key>{}, nullptr);
    const auto colors = Colors();
    const auto configuration =
        Configure(Mission({MissionPlayer{kComputer, Key("Vuzu"), vuzuDeck}}),
                  StartMap({Position(0, 2, 1), Position(2, 0, 0)}), colors, {hero});

    // Added in order: the mission's, then one without an id and one with its own.
    const auto third = configuration->AddPlayer(kHuman, Key("Council"), Key("", 999u));
    // The third player's deck key finds no deck, yet the player is added: its text below ends in
    // "- -", and its id "HumanPlayerType2" comes from its type and index.
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(configuration->AddPlayer(kComputer, Key("Vuzu"), vuzuDeck, Key("Guest")), nullptr)
        << "the colours ran out before the start positions";
    EXPECT_EQ(
        Describe(configuration->Players()),
        (std::vector<std::string>{
            "HumanPlayerType0 HumanPlayerType Council Council.Gladius Color.Red 1/0 Forward - -",
            "AIPlayerType1 AIPlayerType Vuzu Vuzu.Armatus Color.Blue 1/4 Backward deck hero",
            "HumanPlayerType2 HumanPlayerType Council Council.Gladius Color.Green 0/2 Backward - -",
        }));
    EXPECT_EQ(configuration->Players()[1]->Hero(), hero);
    // The configuration takes colours out of the list the test handed in, so the shared pointer
    // shows here what has been used up.
    EXPECT_TRUE(colors->empty());
    EXPECT_TRUE(
        testsupport::EngineLogContains("Cant add player Guest to GameConfiguration Mission.Test; "
                                       "no start position or color is left"));

    EXPECT_EQ(configuration->FindPlayer(Key("AIPlayerType1")), configuration->Players()[1]);
    // Both lookups answer an unknown id with null, so a caller has to check the result.
    EXPECT_EQ(configuration->FindPlayer(Key("Nobody")), nullptr);
    EXPECT_EQ(configuration->Player(Key("Nobody")), nullptr);
}

// The mission's players, the local one included, are placed as a group: either there is a position
// and a colour for each of them or none is placed. A refused group takes nothing, so the single
// AddPlayer afterwards can still succeed.
TEST_F(GameConfigurationTest, RunningOutRefusesThePlayerAndTakesNothing) {
    struct Case {
        std::string what;
        std::size_t colors;
        std::size_t extraPositions;
        std::size_t listed;           // the mission's players besides the local one
        std::size_t expectedPlayers;  // after the mission's players and one AddPlayer
        std::size_t colorsLeft;
        std::string error;
    };
    const std::string groupError =
        "Not enough start positions or colors for mission Mission.Test on map configuration Level1";
    const std::string addError = "no start position or color is left";
    // The map has two positions of its own. First row: the local player and two listed ones need
    // three positions, so the group is refused with all 3 colours kept; the AddPlayer then takes
    // one, which leaves 1 player and 2 colours. Third row: a group of two fits and leaves 1
    // colour, but no position remains for the AddPlayer, so 2 players and 1 colour are left.
    const std::vector<Case> cases = {
        {"mission larger than the map", 3, 0, 2, 1, 2, groupError},
        {"mission larger than the colours", 1, 1, 1, 1, 0, groupError},
        {"no position left for another", 3, 0, 1, 2, 1, addError},
        {"no colour left for another", 2, 1, 1, 2, 0, addError},
        {"room for another", 3, 1, 1, 3, 0, ""},
    };
    for (const Case& test : cases) {
        // The log is emptied for each case because the checks below count messages exactly, and a
        // message from an earlier case would be counted again.
        testsupport::ClearEngineLog();
        std::vector<MissionPlayer> listed(test.listed,
                                          MissionPlayer{kComputer, Key("Vuzu"), Key::Null()});
        std::vector<Position> more(test.extraPositions, Position(0, 1, 0));
        const auto colors = Colors(test.colors);
        const auto configuration = Configure(Mission(listed), StartMap(more), colors);
        (void)configuration->AddPlayer(kComputer, Key("Vuzu"));
        EXPECT_EQ(configuration->Players().size(), test.expectedPlayers) << test.what;
        EXPECT_EQ(colors->size(), test.colorsLeft) << test.what;
        // The mission's name is part of both refusals, so a count of zero for it shows that
        // neither was logged.
        if (test.error.empty()) {
            EXPECT_EQ(testsupport::EngineLogCount("Mission.Test"), 0u) << test.what;
        } else {
            EXPECT_EQ(testsupport::EngineLogCount(test.error), 1u) << test.what;
        }
    }
}

TEST_F(GameConfigurationTest, SortingTakesAPermutationOrASubsetAndRefusesAStranger) {
    const auto configuration = Configure(Mission({MissionPlayer{kComputer, Key("Vuzu"), Key()}}),
                                         StartMap({Position(2, 0, 0)}));
    ASSERT_NE(configuration->AddPlayer(kComputer, Key("Council")), nullptr);
    // This is a copy, not a reference: SortPlayers replaces the configuration's list, and the
    // later expectations still need the original order.
    const auto players = configuration->Players();
    ASSERT_EQ(players.size(), 3u);
    // The stranger has the id "HumanPlayerType0", the same as this configuration's own local
    // player. Refusing it therefore shows that sorting looks for the player object and does not
    // settle for an equal id.
    const auto stranger =
        Configure(Mission({}))->Players().front();  // a player of another configuration

    configuration->SortPlayers({players[2], players[0], players[1]});
    EXPECT_EQ(configuration->Players(),
              (std::vector<PlayerConfigurationPtr>{players[2], players[0], players[1]}));
    // One known player beside the stranger is not enough: the whole request is refused, and the
    // list is not cut down to the known one.
    configuration->SortPlayers({players[1], stranger});
    EXPECT_EQ(configuration->Players().size(), 3u) << "a stranger changes nothing";
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Cant find player HumanPlayerType0 in GameConfiguration; it cant be sorted!"));
    // A subset is accepted and becomes the new list, so the player left out, players[2], is
    // dropped from the configuration.
    configuration->SortPlayers({players[1], players[0]});
    EXPECT_EQ(configuration->Players(),
              (std::vector<PlayerConfigurationPtr>{players[1], players[0]}));
}

// One player object goes through all the cases, so the direction and hero type must be worked out
// from the current start and faction. A start on node 0 looks Forward, and the later nodes used
// here, 3 and 4, look Backward.
TEST(PlayerConfigurationTest, DirectionAndHeroTypeFollowStartAndFaction) {
    PlayerConfiguration player(Key("P"), kHuman, Key("Council"), Key("Color.Red"),
                               Position(1, 4, 0), nullptr, nullptr);
    EXPECT_EQ(player.ForwardDirection().FullPath(), "Backward");
    EXPECT_EQ(player.HeroUnitType().FullPath(), "Council.Gladius");
    struct Case {
        Position start;
        std::string faction;
        std::string direction;
        std::string heroType;
    };
    // The last row uses a faction that is neither of the two: it gets "Vuzu.Armatus", so that hero
    // type is the fallback and "Council.Gladius" needs the Council.
    for (const Case& test :
         std::vector<Case>{{Position(0, 0, 2), "Vuzu", "Forward", "Vuzu.Armatus"},
                           {Position(2, 3, 0), "Council", "Backward", "Council.Gladius"},
                           {Position(1, 0, 0), "Nomads", "Forward", "Vuzu.Armatus"}}) {
        player.SetStartPosition(test.start);
        player.SetFaction(Key(test.faction));
        EXPECT_EQ(player.ForwardDirection().FullPath(), test.direction) << test.faction;
        EXPECT_EQ(player.HeroUnitType().FullPath(), test.heroType) << test.faction;
        EXPECT_EQ(player.PlayerId().FullPath(), "P");
        EXPECT_EQ(player.Color().FullPath(), "Color.Red");
    }
    // A new id leaves the other values alone; the faction is still the one set by the last case.
    player.SetPlayerId(Key("Q"));
    EXPECT_EQ(player.PlayerId().FullPath(), "Q");
    EXPECT_EQ(player.FactionType().FullPath(), "Nomads");
}

// The shipped missions on the shipped decks: every listed player finds its deck and its
// faction's hero type, and every mission fits the two-player map.
TEST_F(GameConfigurationTest, EveryShippedMissionMakesAConfigurationWithTheListedDecks) {
    // The shipped database has to be in place before LoadMissionSystem below asks the controller
    // for the missions.
    testsupport::WriteResource(
        vandrel::missionsystem::MissionResourceController::kDatabase,
        testsupport::ReadFile(std::string(VANDREL_RESOURCES_DIR) + "/DB/Missions.db"));
    (void)Mission({});  // stores the player's faction
    auto& controller = *vandrel::missionsystem::MissionResourceController::Instance();
    (void)controller.LoadMissionSystem(Key("Council"));
    ASSERT_NE(controller.MissionDB(), nullptr);
    const auto& missions = controller.MissionDB()->Missions();
    EXPECT_EQ(missions.size(), 6u);
    for (const auto& mission : missions) {
        const auto configuration = Configure(mission);
        const auto& players = configuration->Players();
        // This stops the test on a mismatch because the loop below uses one index for both lists.
        // A group that did not fit the map would show up here as too few players.
        ASSERT_EQ(players.size(), mission->Players().size()) << mission->Id().FullPath();
        // Index 0 is the local player, whose deck does not come from the mission, so the check
        // starts with the listed ones.
        for (std::size_t i = 1; i < players.size(); ++i) {
            if (mission->Players()[i].PlayerType == kComputer) {
                EXPECT_NE(players[i]->Deck(), nullptr) << mission->Id().FullPath();
                EXPECT_EQ(players[i]->FactionType(), mission->Players()[i].FactionType);
            }
        }
    }
    StepFrames(30);  // the detail pictures' loads end before the engine
}
