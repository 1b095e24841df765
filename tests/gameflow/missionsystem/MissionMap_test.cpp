// The mission map over a small mission store: the scene's markers at their locations in their
// kinds' colours with the brief and the gains, the mission left off the map, a marker removed
// by its mission's state, the arrows for the marker off screen, the selected marker drawn on
// top, the briefing's outcome list and the lobby its start button opens, and a confirmation
// without a selected marker.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/ContentUITest.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "data/ContentFixture.h"
#include "gameflow/missionsystem/Keys.h"
#include "gameflow/missionsystem/MissionMap.h"
#include "gameflow/missionsystem/MissionMapSceneEntry.h"
#include "gameflow/missionsystem/MissionResourceController.h"
#include "gameflow/missionsystem/engine/MissionMapKBehaviors.h"
#include "gameflow/missionsystem/scenes/MissionMapScene.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"
#include "ui/ui/controls/IconLabel.h"

namespace {

using kel::structure::Key;
using vandrel::missionsystem::AbstractMissionPtr;
using vandrel::missionsystem::MissionMapSceneEntry;
using vandrel::missionsystem::MissionTargetView;
using vandrel::missionsystem::MissionTargetViewPtr;
using vandrel::missionsystem::engine::MissionTargetViewKBehavior;

// One mission of each kind on the map ("Mission.Link" beyond the screen's right edge), and
// "Mission.Lost" at a location the map does not have.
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
  (key('Mission.Link'), 'Mission.Link'), (key('Mission.Duel'), 'Mission.Duel'),
  (key('Mission.Flood'), 'Mission.Flood'), (key('Mission.Lost'), 'Mission.Lost');
INSERT INTO MissionTypeKey VALUES (key('Story'), 'Story'), (key('Multiplayer'), 'Multiplayer'),
  (key('Hotseat'), 'Hotseat'), (key('Wave'), 'Wave');
INSERT INTO Mission VALUES (key('Mission.Siege'), key('Story')),
  (key('Mission.Link'), key('Multiplayer')), (key('Mission.Duel'), key('Hotseat')),
  (key('Mission.Flood'), key('Wave')), (key('Mission.Lost'), key('Story'));
INSERT INTO StatKey VALUES (key('Location'), 'Location', NULL),
  (key('Gain.Rad'), 'Gain.Rad', NULL), (key('Pain.Rad'), 'Pain.Rad', NULL);
INSERT INTO Stat VALUES
  (key('Mission.Siege'), key('Location'), 'Location.Harbour'),
  (key('Mission.Siege'), key('Gain.Rad'), 400), (key('Mission.Siege'), key('Pain.Rad'), 50),
  (key('Mission.Link'), key('Location'), 'Location.Breach'),
  (key('Mission.Link'), key('Gain.Rad'), 100),
  (key('Mission.Duel'), key('Location'), 'Location.Arena'),
  (key('Mission.Duel'), key('Pain.Rad'), 10),
  (key('Mission.Flood'), key('Location'), 'Location.Spire'),
  (key('Mission.Flood'), key('Gain.Rad'), 300),
  (key('Mission.Lost'), key('Location'), 'Location.Nowhere'),
  (key('Mission.Lost'), key('Gain.Rad'), 1);
)sql";

// A test calls Open for the entry and then works on two levels: Markers, MarkerOf and Listed read
// the window's target views, while ViewOf finds the engine behaviour that shows a marker. Press
// drives the buttons of either a marker or the briefing.
class MissionMapTest : public contenttest::ContentUITest {
protected:
    // The image is built as a file and its bytes are then stored under the name the mission
    // controller reads. This happens in the constructor so that the store is complete before Open
    // runs the entry's load.
    MissionMapTest() {
        const std::string image = (testsupport::DataFolder() / "MissionsImage.db").string();
        datatest::BuildImage(image, kMissions);
        testsupport::WriteResource(vandrel::missionsystem::MissionResourceController::kDatabase,
                                   testsupport::ReadFile(image));
        // Mission.Siege is the one mission given a title and a brief here, so the checks on those
        // texts use it.
        Texts({{"English", "Mission", "Mission.Siege", "The siege"},
               {"English", "Mission", "Mission.Siege.Brief", "Hold the harbour"},
               {"English", "Mission", "Story", "Story"},
               {"English", "Mission", "Gain.Rad", "Rad"},
               {"English", "Mission", "Pain.Rad", "Rad lost"},
               {"English", "UI", "Button.Select", "Select"},
               {"English", "UI", "Button.Start", "Start"}});
        kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"),
                                                                                 Key("Council"));
    }
    // Pending picture loads end before the engine does.
    void TearDown() override { StepFrames(30); }

    // Loads the scene, runs the entry's load and shows the map.
    MissionMapSceneEntry* Open() {
        // The scene has to be registered before the next call, which asks for it by name.
        vandrel::missionsystem::scenes::RegisterMissionMapScenes(Engine());
        const auto scene =
            Engine().Scenes().LoadSceneAsync("MissionMap", platform::LoadSceneMode::Additive);
        // The load moves on as frames are stepped. The bound turns a load that never ends into a
        // failed expectation instead of a hanging test.
        EXPECT_TRUE(StepUntil([&] { return scene->IsDone(); }, 10));
        auto* entry = Engine().FindObjectOfType<MissionMapSceneEntry>();
        // An ASSERT macro cannot be used in a function that returns a value, so a missing entry is
        // passed on as null and each test asserts on it.
        if (entry == nullptr) {
            return nullptr;
        }
        const auto load = entry->Load();
        // The load has to be complete before Show, because Show builds the markers from the loaded
        // missions.
        EXPECT_TRUE(StepUntil([&] { return load->Completed(); }, 60));
        entry->Show();
        StepFrames(2);
        return entry;
    }

    // Keeps the order and the length of the window's list. A view of another type would become a
    // null element rather than be dropped, which is why MarkerOf tests for null before it reads
    // the payload.
    static std::vector<MissionTargetViewPtr> Markers(const MissionMapSceneEntry& a_entry) {
        std::vector<MissionTargetViewPtr> markers;
        for (const auto& view : a_entry.Window()->MissionTargetSystem()->TargetViews()) {
            markers.push_back(std::dynamic_pointer_cast<MissionTargetView>(view));
        }
        return markers;
    }
    // The marker of the mission; none when it has none.
    static MissionTargetViewPtr MarkerOf(const MissionMapSceneEntry& a_entry,
                                         const std::string& a_mission) {
        for (const auto& marker : Markers(a_entry)) {
            if (marker != nullptr && marker->Payload() != nullptr &&
                marker->Payload()->Id().FullPath() == a_mission) {
                return marker;
            }
        }
        return nullptr;
    }
    // The ids come in the order of the window's list, so two results can be compared directly to
    // see that nothing moved. It reads each payload without a check and so needs every view to be
    // a mission marker with a mission.
    static std::vector<std::string> Listed(const MissionMapSceneEntry& a_entry) {
        std::vector<std::string> listed;
        for (const auto& marker : Markers(a_entry)) {
            listed.push_back(marker->Payload()->Id().FullPath());
        }
        return listed;
    }
    // The engine view of the marker; none when it has none.
    MissionTargetViewKBehavior* ViewOf(const MissionTargetViewPtr& a_marker) {
        // Searches the engine's behaviours and compares pointers, so the view must belong to this
        // very marker and not to another one for the same mission. After a Hide and Show, markers
        // have to be fetched again before they are looked up here.
        for (auto* view : Engine().FindObjectsOfType<MissionTargetViewKBehavior>()) {
            if (view->MissionView() == a_marker) {
                return view;
            }
        }
        return nullptr;
    }
    // The markers and the briefing hand out const buttons, but a press changes the button. Casting
    // the const away is valid as long as the button object itself was not created const.
    static void Press(const kel::ui::Button& a_button) {
        contenttest::Release(const_cast<kel::ui::Button&>(a_button));
    }
};

TEST_F(MissionMapTest, EveryMissionOnTheMapHasAMarkerAtItsLocationInTheColourOfItsKind) {
    MissionMapSceneEntry* entry = Open();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Window(), nullptr);
    EXPECT_EQ(entry->Configuration()->Id().FullPath(), "DodaVuvaVodaRevo");
    EXPECT_EQ(entry->Configuration()->Locations().size(),
              vandrel::missionsystem::scenes::MapLocations().size());
    // The comparison is with the whole list, so a second request would fail it. The mission map
    // scene is not in it, as Open loads that one directly through the engine.
    EXPECT_EQ(SceneRequests(), std::vector<std::string>{"push BaseUI configured additive"});

    struct Case {
        std::string mission;
        std::string color;
        std::string location;
        std::string outcome;
    };
    // The outcomes follow from the stored stats: Mission.Siege gains 400 and loses 50 but reads "+
    // 400 Rad", and Mission.Duel has just a loss of 10, so its text is empty.
    const std::vector<Case> cases = {
        {"Mission.Siege", "Color.Cyan", "Location.Harbour", "+ 400 Rad"},
        {"Mission.Link", "Color.Magenta", "Location.Breach", "+ 100 Rad"},
        {"Mission.Duel", "Color.Orange", "Location.Arena", ""},
        {"Mission.Flood", "Color.Red", "Location.Spire", "+ 300 Rad"},
    };
    // Compared as a set because the order of the markers does not matter here. A set also hides
    // duplicates; the count of four is asserted in the tests that follow.
    const auto listed = Listed(*entry);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()),
              (std::set<std::string>{"Mission.Siege", "Mission.Link", "Mission.Duel",
                                     "Mission.Flood"}))
        << "the mission off the map is not listed";
    for (const Case& c : cases) {
        // The same checks run for four missions, so the trace adds the mission's name to a
        // failure.
        SCOPED_TRACE(c.mission);
        const MissionTargetViewPtr marker = MarkerOf(*entry, c.mission);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->Color().FullPath(), c.color);
        EXPECT_EQ(marker->OutcomeLabel()->Text(), c.outcome) << "the gains only";
        // The marker's start button reads "Select" and not "Start", as pressing it opens the
        // briefing and not yet a lobby.
        EXPECT_EQ(marker->StartButton()->Label()->Text(), "Select");
        const platform::Vector3 place = entry->Configuration()->Locations().at(Key(c.location));
        // The configured place is passed on unchanged, first to the marker and then to the
        // anchored position of its view, so the floats can be compared exactly.
        EXPECT_EQ(marker->Position().x, place.x);
        EXPECT_EQ(marker->Position().y, place.y);
        MissionTargetViewKBehavior* view = ViewOf(marker);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->RectTransform(), nullptr);
        EXPECT_EQ(view->RectTransform()->AnchoredPosition().x, place.x);
        EXPECT_EQ(view->RectTransform()->AnchoredPosition().y, place.y);
        // The colour has to reach every colorizer found below the view, and a failure prints the
        // name of the object that missed it.
        for (auto* colorizer : view->Object().GetBehaviorsInChildren<kel::ui::engine::Colorizer>(true)) {
            EXPECT_EQ(colorizer->ColorKey().FullPath(), c.color) << colorizer->Object().Name();
        }
    }
    EXPECT_EQ(MarkerOf(*entry, "Mission.Siege")->DescriptionLabel()->Text(), "Hold the harbour");
    bool logged = false;
    for (const std::string& line : LogLines()) {
        // Both names have to be in the same line; one line with the mission and another with the
        // location would not do.
        logged = logged || (line.find("Mission.Lost") != std::string::npos &&
                            line.find("Location.Nowhere") != std::string::npos);
    }
    EXPECT_TRUE(logged) << "the mission off the map is logged";
}

TEST_F(MissionMapTest, OnlyTheMarkerOffScreenShowsAnArrowAtTheEdgeInItsColour) {
    MissionMapSceneEntry* entry = Open();
    ASSERT_NE(entry, nullptr);
    auto* arrows = Engine().FindObjectOfType<kel::game::target::engine::ArrowTargetSystemKBehavior>();
    ASSERT_NE(arrows, nullptr);
    // An arrow exists for the markers on screen too. Being off screen decides whether it is
    // active, not whether it is made.
    ASSERT_EQ(arrows->TargetArrowMap().size(), 4U) << "one arrow per marker";
    for (const auto& [target, arrow] : arrows->TargetArrowMap()) {
        // Both sides of the map are handles that can be empty, so they are checked before either
        // is followed.
        ASSERT_TRUE(target.Get() != nullptr && arrow.Get() != nullptr);
        // Leads from the engine's target back to the marker, whose mission tells which arrow this
        // is.
        const auto marker = std::dynamic_pointer_cast<MissionTargetView>(target->TargetView());
        ASSERT_NE(marker, nullptr);
        const bool offScreen = marker->Payload()->Id().FullPath() == "Mission.Link";
        SCOPED_TRACE(marker->Payload()->Id().FullPath());
        EXPECT_EQ(arrow->Object().ActiveSelf(), offScreen);
        EXPECT_EQ(arrow->ArrowView()->Color(), marker->Color());
        if (offScreen) {
            // Just a lower bound is checked, so the test does not depend on the exact margin
            // between the arrow and the edge.
            EXPECT_GT(arrow->RectTransform()->AnchoredPosition().x, 300.0F) << "at the right edge";
        }
    }
}

TEST_F(MissionMapTest, AStateChangeRemovesExactlyItsMarkerAndHideShowRebuildsThem) {
    MissionMapSceneEntry* entry = Open();
    ASSERT_NE(entry, nullptr);
    // The list is taken before the change and Mission.Link is erased from it below, so the
    // comparison also proves that the other three keep their order.
    std::vector<std::string> left = Listed(*entry);
    ASSERT_EQ(left.size(), 4U);
    const MissionTargetViewPtr link = MarkerOf(*entry, "Mission.Link");
    ASSERT_NE(link, nullptr);
    // The state is changed on the mission and not on the marker, so the map has to hear of it by
    // itself. No frame is stepped before the list is read: the marker is gone when Succeed
    // returns.
    link->Payload()->Succeed();
    std::erase(left, "Mission.Link");
    EXPECT_EQ(Listed(*entry), left);

    entry->Hide();
    EXPECT_TRUE(Markers(*entry).empty());
    // The window keeps a second list of targets for the arrows, which Hide has to empty as well.
    EXPECT_TRUE(entry->Window()->ArrowTargetSystem()->TargetViews().empty());
    entry->Show();
    // Four and not three: Mission.Link succeeded above, yet it is back, as Show does not leave out
    // decided missions.
    EXPECT_EQ(Markers(*entry).size(), 4U) << "every loaded mission is listed again";
}

TEST_F(MissionMapTest, TheSelectedMarkerIsDrawnAboveTheOthersAndGoesBackWhenDeselected) {
    MissionMapSceneEntry* entry = Open();
    ASSERT_NE(entry, nullptr);
    // These are shared pointers in a vector of the test's own, so the indices below keep naming
    // the same markers whatever the window does to its list.
    const auto markers = Markers(*entry);
    ASSERT_EQ(markers.size(), 4U);
    MissionTargetViewKBehavior* view = ViewOf(markers[2]);
    ASSERT_NE(view, nullptr);
    // A negative position would turn into a huge index in the cast below, so it is ruled out
    // first.
    ASSERT_GE(view->RestingDrawPosition(), 0);
    // Read before the first press, because selecting the marker changes its place among its
    // siblings.
    const auto resting = static_cast<std::size_t>(view->RestingDrawPosition());

    Press(*markers[2]->SelectionButton());
    EXPECT_EQ(entry->Window()->MissionTargetSystem()->SelectedTargetMission(),
              markers[2]->Payload());
    EXPECT_TRUE(markers[2]->DetailView()->ObjectEnabled());
    const platform::SceneObject* parent = view->Object().Parent();
    ASSERT_NE(parent, nullptr);
    // Siblings are drawn in order, so the last index is the one on top.
    EXPECT_EQ(view->Object().SiblingIndex(), parent->ChildCount() - 1);
    EXPECT_EQ(markers[2]->StartButton()->Color(), markers[2]->Color());

    Press(*markers[0]->SelectionButton());
    EXPECT_FALSE(markers[2]->DetailView()->ObjectEnabled()) << "the previous one is deselected";
    // Read after the other marker was selected, so the old index has to hold once both the return
    // of this one and the rise of the other are done.
    EXPECT_EQ(view->Object().SiblingIndex(), resting);
}

TEST_F(MissionMapTest, TheBriefingListsGainsThenPainsAndItsStartOpensTheLobbyOfTheKind) {
    MissionMapSceneEntry* entry = Open();
    ASSERT_NE(entry, nullptr);
    const auto markers = Markers(*entry);
    ASSERT_EQ(markers.size(), 4U);
    // The window has one briefing, which is loaded anew for every case below, so this reference
    // serves them all.
    const auto& dialog = entry->Window()->MissionDetailWindow();
    struct Case {
        std::string mission;
        std::vector<std::string> outcomes;
        std::string lobby;
    };
    // Mission.Siege comes last because the checks after the loop read the texts it leaves in the
    // briefing. It is also the one case with a gain and a pain, and so the one that shows their
    // order.
    const std::vector<Case> cases = {
        {"Mission.Link", {"Gain.Rad"}, "NetworkMissionMapConfiguration"},
        {"Mission.Duel", {"Pain.Rad"}, "MissionMapConfiguration"},
        {"Mission.Flood", {"Gain.Rad"}, "MissionMapConfiguration"},
        {"Mission.Siege", {"Gain.Rad", "Pain.Rad"}, "MissionMapConfiguration"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        const MissionTargetViewPtr marker = MarkerOf(*entry, c.mission);
        ASSERT_NE(marker, nullptr);
        // The selection decides which mission is briefed. To prove it, the start button pressed
        // next belongs to another marker: that of markers[0], or of markers[1] when markers[0] is
        // the selected one.
        Press(*marker->SelectionButton());
        // Any start button confirms the selected marker.
        Press(*(markers[0] != marker ? markers[0] : markers[1])->StartButton());
        EXPECT_TRUE(dialog->ObjectEnabled()) << "the briefing opens";
        EXPECT_EQ(dialog->Mission(), marker->Payload());
        std::vector<std::string> listed;
        for (const auto& item : dialog->OutcomeModel()->Values()) {
            listed.push_back(item->Id().FullPath());
        }
        EXPECT_EQ(listed, c.outcomes);

        // Requests pile up over the cases, so each case counts from where the last one ended and
        // expects exactly one more.
        const std::size_t before = SceneRequests().size();
        Press(*dialog->ApplyButton());
        ASSERT_EQ(SceneRequests().size(), before + 1);
        EXPECT_EQ(SceneRequests().back(), "push " + c.lobby + " configured additive");
        const auto stored =
            kel::game::generic::ConfigurationSceneTransfer::Instance()
                ->RetrieveConfig<AbstractMissionPtr>(Key("MissionType"));
        // The lobby is handed the mission itself, although the key is "MissionType". It has to be
        // retrieved as an AbstractMissionPtr, the type used here.
        EXPECT_EQ(stored, marker->Payload());
        EXPECT_TRUE(dialog->ObjectEnabled()) << "the briefing stays open below the lobby";
        // Starting leaves the briefing open, so it is closed by hand. Otherwise the next case
        // would find it enabled even if its own press had opened nothing.
        dialog->Hide();
    }
    // Hide does not clear the briefing, so it still shows Mission.Siege: the title and the message
    // come from the mission's texts, the header from the text of its kind.
    EXPECT_EQ(dialog->TitleLabel()->Text(), "The siege");
    EXPECT_EQ(dialog->Message()->Text(), "Hold the harbour");
    EXPECT_EQ(dialog->HeaderTitle()->Text(), "Story");
}

TEST_F(MissionMapTest, AStartWithoutASelectedMarkerIsLoggedAndOpensNothing) {
    MissionMapSceneEntry* entry = Open();
    ASSERT_NE(entry, nullptr);
    const auto markers = Markers(*entry);
    ASSERT_FALSE(markers.empty());
    // The number of lines is kept so that the message has to be a new one. The later check for
    // growth also guarantees that back() is not called on an empty list.
    const std::size_t lines = LogLines().size();
    // Open selects no marker, so this press has no mission to confirm.
    Press(*markers[0]->StartButton());
    EXPECT_FALSE(entry->Window()->MissionDetailWindow()->ObjectEnabled());
    EXPECT_EQ(entry->Window()->MissionDetailWindow()->Mission(), nullptr);
    ASSERT_GT(LogLines().size(), lines);
    EXPECT_NE(LogLines().back().find("no mission marker is selected"), std::string::npos);

    // The briefing's own start without a mission does nothing either.
    const std::size_t requests = SceneRequests().size();
    // The button is pressed although the briefing was never opened and holds no mission. Neither a
    // scene request nor a stored mission may come of it.
    Press(*entry->Window()->MissionDetailWindow()->ApplyButton());
    EXPECT_EQ(SceneRequests().size(), requests);
    EXPECT_FALSE(kel::game::generic::ConfigurationSceneTransfer::Instance()->ContainsConfig(
        Key("MissionType")));
}

}  // namespace
