// The missions read from "DB/Missions.db": every kind with its players, the explicit-hash deck
// ids, the properties the stats set, the missions the factory refuses, one load per controller,
// the decisions of Succeed and Fail, and the outcome texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatKey.h"
#include "core/structure/Key.h"
#include "data/ContentFixture.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceId.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "gameflow/missionsystem/AbstractMissionDetailDialog.h"
#include "gameflow/missionsystem/Keys.h"
#include "gameflow/missionsystem/MissionHelper.h"
#include "gameflow/missionsystem/MissionResourceController.h"
#include "gameflow/missionsystem/RewardCommands.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"
#include "ui/ui/controls/IconLabel.h"

namespace {

using kel::structure::Key;
using vandrel::missionsystem::AbstractMission;
using vandrel::missionsystem::AbstractMissionPtr;
using vandrel::missionsystem::MissionHelper;
using vandrel::missionsystem::MissionResourceController;

// One mission of each kind; the Story mission lists a computer player with a deck key that is
// no name's hash, the Wave mission a player without its deck key (skipped) and one with all
// three stats. "Mission.Raid" is of no known kind, "Mission.Bare" has no stats and
// "Mission.Blank" no kind: none of them is made.
constexpr const char* kMissions = R"sql(
CREATE TABLE MissionKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE MissionTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PlayerTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Mission ( MissionKey INTEGER REFERENCES MissionKey(Hash),
  MissionTypeKey INTEGER REFERENCES MissionTypeKey(Hash) );
CREATE TABLE MissionPlayer ( PlayerId INTEGER PRIMARY KEY,
  MissionKey INTEGER REFERENCES MissionKey(Hash),
  PlayerTypeKey INTEGER REFERENCES PlayerTypeKey(Hash) );
CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT, NamespaceKey INTEGER );
CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
CREATE TABLE PlayerStat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
INSERT INTO MissionKey VALUES (key('Mission.Siege'), 'Mission.Siege'),
  (key('Mission.Duel'), 'Mission.Duel'), (key('Mission.Link'), 'Mission.Link'),
  (key('Mission.Flood'), 'Mission.Flood'), (key('Mission.Raid'), 'Mission.Raid'),
  (key('Mission.Bare'), 'Mission.Bare'), (key('Mission.Blank'), 'Mission.Blank');
INSERT INTO MissionTypeKey VALUES (key('Story'), 'Story'), (key('Multiplayer'), 'Multiplayer'),
  (key('Hotseat'), 'Hotseat'), (key('Wave'), 'Wave'), (key('Raid'), 'Raid');
INSERT INTO PlayerTypeKey VALUES (key('HumanPlayerType'), 'HumanPlayerType'),
  (key('AIPlayerType'), 'AIPlayerType');
INSERT INTO Mission VALUES (key('Mission.Siege'), key('Story')),
  (key('Mission.Duel'), key('Hotseat')), (key('Mission.Link'), key('Multiplayer')),
  (key('Mission.Flood'), key('Wave')), (key('Mission.Raid'), key('Raid')),
  (key('Mission.Bare'), key('Story')), (key('Mission.Blank'), NULL);
INSERT INTO MissionPlayer VALUES (1, key('Mission.Siege'), key('AIPlayerType')),
  (2, key('Mission.Flood'), key('AIPlayerType')), (3, key('Mission.Flood'), key('AIPlayerType'));
INSERT INTO StatKey VALUES (key('Location'), 'Location', NULL),
  (key('LevelScene'), 'LevelScene', NULL), (key('Priority'), 'Priority', NULL),
  (key('Faction'), 'Faction', NULL), (key('Gain.Rad'), 'Gain.Rad', NULL),
  (key('Pain.Rad'), 'Pain.Rad', NULL), (key('Gain.Research'), 'Gain.Research', NULL),
  (key('DeckConfigurationKey'), 'DeckConfigurationKey', NULL);
INSERT INTO Stat VALUES
  (key('Mission.Siege'), key('Location'), 'Location.Harbour'),
  (key('Mission.Siege'), key('LevelScene'), 'Level1'),
  (key('Mission.Siege'), key('Priority'), 'Priority.Main'),
  (key('Mission.Siege'), key('Faction'), 'Vuzu'),
  (key('Mission.Siege'), key('Gain.Rad'), 400),
  (key('Mission.Siege'), key('Gain.Research'), 'Council.Research.Logistics'),
  (key('Mission.Siege'), key('Pain.Rad'), 50),
  (key('Mission.Duel'), key('Gain.Rad'), 100),
  (key('Mission.Link'), key('Pain.Rad'), 100),
  (key('Mission.Flood'), key('Gain.Rad'), 300),
  (key('Mission.Raid'), key('Gain.Rad'), 1);
INSERT INTO PlayerStat VALUES (1, key('Faction'), 'Vuzu'), (1, key('DeckConfigurationKey'), 12345),
  (2, key('Faction'), 'Vuzu'),
  (3, key('Faction'), 'Council'), (3, key('DeckConfigurationKey'), 2);
)sql";

// Here the controller, the factory and the missions are driven directly, without a map scene. The
// constructor puts the mission store and the translations in place, and a test then calls Load or
// the controller itself.
class MissionsTest : public testsupport::EngineTest {
protected:
    MissionsTest() {
        const std::string image = (testsupport::DataFolder() / "MissionsImage.db").string();
        datatest::BuildImage(image, kMissions);
        testsupport::WriteResource(MissionResourceController::kDatabase,
                                   testsupport::ReadFile(image));
        // The texts come from the translations image named by the build and not from rows written
        // here, so expected words such as "Rad" and "Story" depend on that image.
        testsupport::WriteResource("DB/Translations.db",
                                   testsupport::ReadFile(VANDREL_TRANSLATIONS_IMAGE));
        StoreFaction(Key("Council"));
    }
    // Pending picture loads end before the engine does.
    void TearDown() override { StepFrames(30); }

    static void StoreFaction(const Key& a_faction) {
        kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"),
                                                                                 a_faction);
    }

    // The returned load is not waited for: the missions can be read as soon as the call returns,
    // with no frame stepped. A controller without a store gives an empty list, so a test fails on
    // its count instead of following a null pointer.
    std::vector<AbstractMissionPtr> Load(const Key& a_faction = Key("Council")) {
        auto& controller = *MissionResourceController::Instance();
        (void)controller.LoadMissionSystem(a_faction);
        return controller.MissionDB() != nullptr ? controller.MissionDB()->Missions()
                                                 : std::vector<AbstractMissionPtr>{};
    }
};

// A flat copy of a mission's player that can be compared and printed as a whole. The deck has both
// a hash and a name, because a deck key stored as a bare number has a hash and an empty name.
struct Player {
    std::string type;
    std::string faction;
    std::uint32_t deckHash;
    std::string deckName;
};

// Keeps the order of the mission's players, as the tests expect the local player at the front.
std::vector<Player> PlayersOf(const AbstractMission& a_mission) {
    std::vector<Player> players;
    for (const auto& player : a_mission.Players()) {
        players.push_back(Player{player.PlayerType.FullPath(), player.FactionType.FullPath(),
                                 player.DeckConfigurationId.Hash(),
                                 player.DeckConfigurationId.FullPath()});
    }
    return players;
}

// Needed for comparing two vectors of players in EXPECT_EQ. It stands in the namespace of Player,
// where the lookup from inside the standard library finds it.
bool operator==(const Player& a_left, const Player& a_right) {
    return a_left.type == a_right.type && a_left.faction == a_right.faction &&
           a_left.deckHash == a_right.deckHash && a_left.deckName == a_right.deckName;
}

// Lets a failed comparison print its players in readable form, for example
// "AIPlayerType/Vuzu/12345/" for a deck without a name.
std::ostream& operator<<(std::ostream& a_out, const Player& a_player) {
    return a_out << a_player.type << "/" << a_player.faction << "/" << a_player.deckHash << "/"
                 << a_player.deckName;
}

// The mission of the id; none when there is none.
AbstractMissionPtr Find(const std::vector<AbstractMissionPtr>& a_missions,
                        const std::string& a_id) {
    for (const auto& mission : a_missions) {
        if (mission->Id().FullPath() == a_id) {
            return mission;
        }
    }
    return nullptr;
}

// Keeps the order of the stats, which the callers compare as well.
std::vector<std::string> Ids(const std::vector<kel::stats::IStatPtr>& a_stats) {
    std::vector<std::string> ids;
    for (const auto& stat : a_stats) {
        ids.push_back(stat->Id().FullPath());
    }
    return ids;
}

}  // namespace

TEST_F(MissionsTest, EveryKindLoadsWithTheLocalPlayerFirstAndTheListedPlayersAfter) {
    const auto missions = Load();
    // Seven missions are stored and three of them are refused, which leaves four.
    ASSERT_EQ(missions.size(), 4u);
    // The local player takes the faction given to Load and has no deck yet. The null key has a
    // name of its own, "Null", unlike a key known just by its number, whose name is empty.
    const Player human{"HumanPlayerType", "Council", Key::Null().Hash(), "Null"};
    const Key null = Key::Null();
    const auto siegeMission = Find(missions, "Mission.Siege");
    const auto duel = Find(missions, "Mission.Duel");
    const auto link = Find(missions, "Mission.Link");
    const auto flood = Find(missions, "Mission.Flood");
    // The loop below follows all four pointers, so a missing mission has to end the test here.
    ASSERT_TRUE(siegeMission && duel && link && flood);
    struct Case {
        AbstractMissionPtr mission;
        std::string kind;
        // Worked out in the table, because every row needs a different type in its cast.
        bool isKind;
        std::vector<Player> players;
    };
    // The Hotseat mission has two human players although the store lists none for it. For the Wave
    // mission players 2 and 3 are stored, but player 2 has no deck key, so after the human comes
    // just player 3 with deck 2.
    const std::vector<Case> cases = {
        {siegeMission,
         "Story",
         dynamic_cast<vandrel::missionsystem::StoryMission*>(siegeMission.get()) != nullptr,
         {human, {"AIPlayerType", "Vuzu", 12345u, ""}}},
        {duel,
         "Hotseat",
         dynamic_cast<vandrel::missionsystem::HotseatMission*>(duel.get()) != nullptr,
         {human, human}},
        {link,
         "Multiplayer",
         dynamic_cast<vandrel::missionsystem::MultiplayerMission*>(link.get()) != nullptr,
         {human}},
        {flood,
         "Wave",
         dynamic_cast<vandrel::missionsystem::WaveMission*>(flood.get()) != nullptr,
         {human, {"AIPlayerType", "Council", 2u, ""}}},
    };
    for (const Case& expected : cases) {
        const AbstractMission& mission = *expected.mission;
        const std::string id = mission.Id().FullPath();
        EXPECT_EQ(mission.MissionType().FullPath(), expected.kind) << id;
        EXPECT_TRUE(expected.isKind) << id;
        // Compares the players as a whole, so their number, order and decks all have to match.
        EXPECT_EQ(PlayersOf(mission), expected.players) << id;
        EXPECT_EQ(mission.State(), vandrel::missionsystem::Keys::States().Available);
    }
    // The mission's own text stats set its properties; the rest are its stats, in stored order.
    const AbstractMission& siege = *siegeMission;
    EXPECT_EQ(siege.Location().FullPath(), "Location.Harbour");
    EXPECT_EQ(siege.LevelScene().FullPath(), "Level1");
    EXPECT_EQ(siege.Priority().FullPath(), "Priority.Main");
    EXPECT_EQ(siege.Faction().FullPath(), "Vuzu");
    // Seven stats are stored for Mission.Siege; four became the properties above and three remain.
    // Gain.Research holds a text too but stays a stat, so the name decides and not the type of the
    // value.
    EXPECT_EQ(Ids(siege.GainStats()), (std::vector<std::string>{"Gain.Rad", "Gain.Research"}));
    EXPECT_EQ(Ids(siege.PainStats()), (std::vector<std::string>{"Pain.Rad"}));
    EXPECT_EQ(Ids(siege.Stats()),
              (std::vector<std::string>{"Gain.Rad", "Gain.Research", "Pain.Rad"}));
    // No location is stored for Mission.Duel, so the property keeps the null key.
    EXPECT_EQ(duel->Location(), null);

    EXPECT_TRUE(testsupport::EngineLogContains("MissionFactory cant create Mission for type Raid"));
    // The count is one although both Mission.Bare and Mission.Blank are left out.
    EXPECT_EQ(testsupport::EngineLogCount("Mission factory mission params are missing!"), 1u);
}

TEST_F(MissionsTest, ASecondLoadWithAnyFactionIsCompleteAndKeepsTheFirst) {
    const auto first = Load(Key("Council"));
    // The stored faction and the argument of the second load both say Vuzu now, so neither of them
    // can be where the Council below comes from.
    StoreFaction(Key("Vuzu"));
    auto& controller = *MissionResourceController::Instance();
    const auto again = controller.LoadMissionSystem(Key("Vuzu"));
    ASSERT_NE(again, nullptr);
    // Checked without stepping a frame: the second call has nothing left to load and returns a
    // load that is already complete.
    EXPECT_TRUE(again->Completed());
    EXPECT_EQ(controller.ActiveFaction().FullPath(), "Council");
    ASSERT_NE(controller.MissionDB(), nullptr);
    // The lists hold shared pointers, so equality means the very same mission objects and not new
    // ones with equal content.
    EXPECT_EQ(controller.MissionDB()->Missions(), first);
    // The first player is the local one, whose faction was set when the mission was made and does
    // not follow the later change.
    EXPECT_EQ(first[0]->Players()[0].FactionType.FullPath(), "Council");
}

TEST_F(MissionsTest, SucceedAndFailDecideTheStateOnlyThroughAnExecutableCommand) {
    const auto missions = Load();
    ASSERT_NE(Find(missions, "Mission.Siege"), nullptr);
    // Find returns a temporary pointer, but the reference stays valid because the missions list
    // above keeps the mission alive.
    AbstractMission& mission = *Find(missions, "Mission.Siege");
    const auto& states = vandrel::missionsystem::Keys::States();
    mission.Succeed();
    EXPECT_EQ(mission.State(), states.Succeeded);
    mission.Fail();  // a decided mission can be decided again
    EXPECT_EQ(mission.State(), states.Failed);

    // A research reward can never execute: the mission stays as it is.
    auto research = kel::basic::KObject::Make<vandrel::missionsystem::ResearchChangeCommand>(
        Key("Mission.Test"),
        std::make_shared<kel::stats::StatKey>(Key("Gain.Research"), Key("Council.Research.X")));
    // The same command is given for the gain and for the pain, so Succeed and Fail both meet one
    // that cannot execute. The mission is made by hand with no players, as neither call needs them
    // here.
    const auto stuck = kel::basic::KObject::Make<vandrel::missionsystem::StoryMission>(
        Key("Mission.Test"), Key("Story"), std::vector<AbstractMission::MissionPlayer>{}, research,
        research, nullptr);
    stuck->Succeed();
    stuck->Fail();
    // One check after both calls is enough, as either of them would have moved the state away from
    // Available.
    EXPECT_EQ(stuck->State(), states.Available);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Mission Mission.Test cant succeeded, as command is not executable"));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Mission Mission.Test cant fail, as command is not executable"));
}

TEST_F(MissionsTest, LinksWithoutAKindMakeNoMission) {
    auto& controller = *MissionResourceController::Instance();
    (void)controller.LoadMissionSystem(Key("Council"));
    const auto& entry = kel::resource::Keys::Entry();
    const Key id("Mission.Kindless");
    // The links carry an empty parameter collection and one valid stat, Gain.Rad with 5. The
    // missing kind is thus the one thing left to refuse, unlike Mission.Blank in the store, which
    // has no stats either.
    auto links = kel::basic::KObject::Make<kel::resource::ResourceLinks>(id);
    (void)links->InsertResource(std::make_shared<kel::resource::PropertyResource>(
        kel::resource::MakeResourceId(entry.Parameter, id), kel::basic::PropertyCollection{}));
    (void)links->InsertResource(std::make_shared<kel::resource::PropertyResource>(
        kel::resource::MakeResourceId(entry.Stat, id),
        kel::basic::PropertyCollection{std::make_shared<kel::stats::StatInt>(Key("Gain.Rad"), 5)}));
    auto* object = Engine().CreateObject("Factory");
    auto* factory = object->AddBehavior<vandrel::missionsystem::engine::MissionFactory>();
    // The factory is added to an object of its own here, apart from the controller's, so the test
    // has to initialise it before asking for a mission.
    factory->Init();
    // A refusal shows as a null result and not as an exception, so callers have to check what they
    // get.
    EXPECT_EQ(factory->CreateComponent<AbstractMission>(
                  std::make_shared<const kel::resource::LoadId>(id, links)),
              nullptr);
}

TEST_F(MissionsTest, OutcomeTextsJoinTheStatsWithLineBreaksBetween) {
    const auto gain = std::make_shared<kel::stats::StatInt>(Key("Gain.Rad"), 1000);
    const auto pain = std::make_shared<kel::stats::StatInt>(Key("Pain.Rad"), 200);
    const std::string gainText = MissionHelper::OutcomeStatText(gain);
    const std::string painText = MissionHelper::OutcomeStatText(pain);
    // The sign comes from the stat's name and not from its value: Pain.Rad holds a positive 200
    // and still reads "- 200 Rad". The number is written without a thousands separator.
    EXPECT_EQ(gainText, "+ 1000 Rad");
    EXPECT_EQ(painText, "- 200 Rad");
    // Two stats give one line break, one stat gives none and an empty list gives an empty text, so
    // there is never a break at the end.
    EXPECT_EQ(MissionHelper::OutcomeText({gain, pain}), gainText + "\n" + painText);
    EXPECT_EQ(MissionHelper::OutcomeText({gain}), gainText);
    EXPECT_EQ(MissionHelper::OutcomeText({}), "");
}

TEST_F(MissionsTest, AStatThatIsNoNumberHasAnEmptyTextAndStillItsColouredLabel) {
    // The log is emptied first so that the message looked for at the end has to come from this
    // test.
    testsupport::ClearEngineLog();
    // The value of this stat is a key and not a number, so there is no amount to put into a text.
    const auto research =
        std::make_shared<kel::stats::StatKey>(Key("Gain.Research"), Key("Council.Research.X"));
    const auto pain = std::make_shared<kel::stats::StatInt>(Key("Pain.Rad"), 200);
    const auto model = MissionHelper::OutcomeModel({research, pain});
    // The stat without a text keeps its place in the model: two stats in, two labels out, in the
    // order given.
    ASSERT_EQ(model->Values().size(), 2u);
    const auto first = std::dynamic_pointer_cast<kel::ui::controls::IconLabel>(model->Values()[0]);
    const auto second = std::dynamic_pointer_cast<kel::ui::controls::IconLabel>(model->Values()[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Id().FullPath(), "Gain.Research");
    EXPECT_EQ(first->Label()->Text(), "");
    // The colour depends on gain or pain and not on whether there is a text, so the research label
    // is green like any other gain.
    EXPECT_EQ(first->Color().FullPath(), "Color.Green");
    EXPECT_EQ(second->Color().FullPath(), "Color.Orange");
    EXPECT_TRUE(
        testsupport::EngineLogContains("OutcomeStatText: cant generate text for Gain.Research"));
}

TEST_F(MissionsTest, TheDetailDialogTitlesTheKindAndListsGainsBeforePains) {
    const auto missions = Load();
    const auto siege = Find(missions, "Mission.Siege");
    ASSERT_NE(siege, nullptr);
    // The dialog is made on its own, without a window or a scene around it. Load alone has to fill
    // the header and the outcomes that are read below.
    auto dialog = kel::basic::KObject::Make<vandrel::missionsystem::AbstractMissionDetailDialog>(
        Key("Briefing"));
    dialog->Load(siege);
    EXPECT_EQ(dialog->Mission(), siege);
    EXPECT_EQ(dialog->HeaderTitle()->Text(), "Story");
    // The list's id is built from the dialog's own id, "Briefing", with ".OutcomeList" added.
    EXPECT_EQ(dialog->OutcomeList()->Id().FullPath(), "Briefing.OutcomeList");
    ASSERT_NE(dialog->OutcomeModel(), nullptr);
    std::vector<std::string> labels;
    for (const auto& item : dialog->OutcomeModel()->Values()) {
        const auto label = std::dynamic_pointer_cast<kel::ui::controls::IconLabel>(item);
        ASSERT_NE(label, nullptr);
        labels.push_back(label->Id().FullPath() + ": " + label->Label()->Text());
    }
    // The gains keep their stored order and the pain follows them. The research gain has an empty
    // text, so its entry ends right after the colon and the space added above.
    EXPECT_EQ(labels, (std::vector<std::string>{"Gain.Rad: + 400 Rad",
                                                "Gain.Research: ", "Pain.Rad: - 50 Rad"}));
}
