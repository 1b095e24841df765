// A person's journey through the whole game, headless, as one script: the real game start and
// scene stack over the packaged resources, a fresh data folder and the fixture's manual clock.
// Every step checks what the screens' models show and what the database files hold, and each
// step goes on from where the one before left the game, as a person would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/unit/Keys.h"
#include "content/ContentUITest.h"
#include "content/herosystem/HeroSelectionSceneEntry.h"
#include "content/ui/TextInputDialog.h"
#include "content/ui/control/AccessCardControl.h"
#include "content/ui/control/CameraCraftingControl.h"
#include "content/ui/control/EquipmentCardControl.h"
#include "core/basic/Keys.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "gameflow/StartGame.h"
#include "gameflow/hud/GameEndDialog.h"
#include "gameflow/hud/GameUISceneEntry.h"
#include "gameflow/hud/GameWindow.h"
#include "gameflow/hud/InGameUI.h"
#include "gameflow/journey/CraftingJourneySetUp.h"
#include "gameflow/level/GameController.h"
#include "gameflow/level/LevelSceneEntry.h"
#include "gameflow/lobby/MissionMapConfigFrame.h"
#include "gameflow/lobby/MissionMapConfigurationSceneEntry.h"
#include "gameflow/lobby/PlayerConfigListEntry.h"
#include "gameflow/menu/MenuSceneEntries.h"
#include "gameflow/minimap/engine/MiniMapKBehavior.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "gameflow/missionsystem/MissionMap.h"
#include "gameflow/missionsystem/MissionMapSceneEntry.h"
#include "gameflow/startup/MainSceneEntry.h"
#include "headquarters/base/BaseRoom.h"
#include "headquarters/base/BaseRoomController.h"
#include "headquarters/base/BaseRoomHUD.h"
#include "headquarters/base/BaseRoomSceneEntries.h"
#include "headquarters/base/BaseStateManager.h"
#include "headquarters/base/BaseUI.h"
#include "headquarters/crafting/UnitConfigurationOverviewSceneEntry.h"
#include "headquarters/crafting/UnitConfigurationOverviewWindow.h"
#include "headquarters/crafting/UnitCraftingSceneEntry.h"
#include "headquarters/crafting/UnitCraftingWindow.h"
#include "headquarters/decksystem/DeckConfigurationSceneEntry.h"
#include "headquarters/decksystem/DeckConfigurationWindow.h"
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"
#include "headquarters/decksystem/DeckOverviewWindow.h"
#include "headquarters/iapsytem/RadBuyWindowSceneEntry.h"
#include "headquarters/researchsystem/ResearchListEntry.h"
#include "headquarters/researchsystem/ResearchOverviewSceneEntry.h"
#include "headquarters/researchsystem/ResearchOverviewWindow.h"
#include "headquarters/ui/InstantFinishDialog.h"
#include "headquarters/ui/InsufficientDialog.h"
#include "platform/Paths.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"
#include "support/QueryInt.h"
#include "support/TestEnvironment.h"
#include "ui/UITestSupport.h"
#include "ui/game/ui/LoadingIndicator.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/scene/SceneRequests.h"
#include "ui/scene/SceneStack.h"
#include "ui/ui/Keys.h"

namespace {

using kel::structure::Key;

// The single integer of a query on the file (-1 without a row).
std::int64_t Scalar(const std::filesystem::path& a_path, const std::string& a_query) {
    // The query runs against the database file, not the game's models, so a value changed in
    // memory but not written shows up as a mismatch. The -1 for a missing row doubles as "not
    // stored" in the checks below, which is why stock readings are raised to 0 where a deck may
    // have no row.
    return testsupport::QueryInt(a_path, a_query);
}

std::string Bytes(const std::filesystem::path& a_path) {
    // Binary mode keeps the bytes as they are on every platform, which a comparison of two
    // database files needs. A file that can't be opened gives an empty string rather than an
    // error.
    std::ifstream in(a_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The databases hold keys as their hashes, so the decimal text of the hash can be put straight
// into a WHERE clause without quotes. Both sides must build the key from the same path text, or
// the query finds no row.
std::string Hash(const Key& a_key) {
    return std::to_string(a_key.Hash());
}

// What a button's view writes when the pointer is released over it.
void Release(kel::ui::Button& a_button) {
    // The effects of the press are expected before this call returns: the steps read the Rad, the
    // dialogs and the database files directly afterwards, often without running a frame. A write
    // that isn't accepted is reported here without ending the step.
    EXPECT_TRUE(
        uitest::Write(a_button, uitest::MakeState(kel::ui::Keys::Signal::Input().Released)));
}

// A swipe as the recogniser's view writes it: a drag past the threshold in one direction.
void Swipe(const vandrel::base::BaseRoomHUD& a_hud, float a_dx) {
    // A swipe of 400 writes DragStarted, Drag 400, Drag 1 and DragEnded; one of -400 has -1 as its
    // second drag. Only the sign of the distance reaches the second drag, and a distance of 0
    // would count as a swipe to the left.
    kel::ui::Draggable& surface = *a_hud.TouchEventRecognizer()->Draggable();
    EXPECT_TRUE(uitest::Write(surface, uitest::MakeState(Key("DragStarted"))));
    EXPECT_TRUE(uitest::Write(surface, uitest::MakeState(Key("Drag"), {a_dx, 0})));
    EXPECT_TRUE(
        uitest::Write(surface, uitest::MakeState(Key("Drag"), {a_dx > 0 ? 1.0F : -1.0F, 0})));
    EXPECT_TRUE(uitest::Write(surface, uitest::MakeState(Key("DragEnded"))));
}

// The rows of the deck overview and the research screen, found by their ids.
const vandrel::deck::DeckEntryPtr& Row(const vandrel::decksystem::DeckOverviewWindow& a_window,
                                      std::size_t a_index) {
    // A bounds-checked access: a row that isn't there throws instead of reading past the list, and
    // GoogleTest reports the exception as a failure of the running test.
    return a_window.Decks().at(a_index);
}
vandrel::researchsystem::ResearchListEntry* ResearchEntry(
    const vandrel::researchsystem::ResearchOverviewWindow& a_window, const Key& a_id) {
    // The result is null both when no item has the id and when the item is of another type, so
    // callers assert on it before pressing its buttons. The pointer doesn't own the entry, and a
    // completed research leaves the list, so the entry is looked up again for each use instead of
    // being kept.
    for (const auto& item : a_window.Entries()->Values()) {
        if (item->Id() == a_id) {
            return dynamic_cast<vandrel::researchsystem::ResearchListEntry*>(item.get());
        }
    }
    return nullptr;
}
// The ids come in the order shown and for the selected tab only, so comparing the result with a
// vector checks membership, order and the absence of further rows at once. A different tab must be
// selected first to see its research.
std::vector<std::string> Listed(const vandrel::researchsystem::ResearchOverviewWindow& a_window) {
    std::vector<std::string> ids;
    for (const auto& item : a_window.ResearchList()->Items()) {
        ids.push_back(item->Id().FullPath());
    }
    return ids;
}
void SelectTab(const vandrel::researchsystem::ResearchOverviewWindow& a_window, const Key& a_tab) {
    // A tab id that isn't in the list selects nothing and reports nothing here. The check on the
    // tab's entries that follows a call is what shows the mistake.
    for (const auto& tab : a_window.TabListControl()->TabList()->Items()) {
        if (tab->Id() == a_tab) {
            a_window.TabListControl()->Select(tab);
        }
    }
}

// The fixture carries one playthrough from step to step. Each step method starts on the screen the
// one before left open, and later steps use keys and counts saved in the members, so the calls
// can't be freely reordered. The numbers in the comments name steps of the script, not the order
// in which the test runs them. A failed ASSERT leaves only the method it stands in, so the test
// asks HasFatalFailure between steps.
class Journey : public testsupport::EngineTest {
protected:
    // The constructor runs before the test body, so the packaged resources are already in place
    // when Start launches the game.
    Journey() { platform::SetResourcesPath(VANDREL_PACKAGED_RESOURCES); }

    // Pending picture loads hold their gatherers until they end: they end before the engine.
    void TearDown() override { StepFrames(30); }

    // The store is a singleton that outlives the scenes. What one screen puts there, such as the
    // chosen "Faction", is still there for the next, and stays until it is removed.
    static kel::game::generic::ConfigurationSceneTransfer& Store() {
        return *kel::game::generic::ConfigurationSceneTransfer::Instance();
    }
    static Key TopId() { return kel::scene::SceneRequests::TopId(); }
    // Finds a scene wherever it is, not only on top of the stack. Start needs that for "UIDB",
    // which is loaded while the campaign selection is the top scene.
    [[nodiscard]] bool Loaded(const std::string& a_scene) {
        return Engine().Scenes().FindScene(a_scene) != nullptr;
    }
    // The file the running game reads and writes. Packaged gives the image of the same name among
    // the resources, and the steps compare the two to show what the game copied and what it
    // changed afterwards.
    static std::filesystem::path DataFile(const std::string& a_name) {
        return testsupport::DataFolder() / "DB" / (a_name + ".db");
    }
    static std::filesystem::path Packaged(const std::string& a_name) {
        return std::filesystem::path(VANDREL_PACKAGED_RESOURCES) / "DB" / (a_name + ".db");
    }
    static std::int64_t StoredRad(const std::string& a_faction = "Council") {
        // The Rad is one row of the Stat table, picked by the owner key "Base" and the stat key
        // "Rad". Each faction has its own file, so the same query on another faction's file gives
        // that faction's Rad.
        return Scalar(DataFile(a_faction + "UserBase"),
                      "SELECT Value FROM Stat WHERE IdKey = " + Hash(Key("Base")) +
                          " AND StatKey = " + Hash(Key("Rad")));
    }
    static std::int64_t StoredProgresses(const std::string& a_type,
                                         const std::string& a_faction = "Council") {
        // A running build or income cycle is one row here, so 1 means running and 0 means
        // completed or cancelled. COUNT returns a row even when nothing matches, so an idle type
        // gives 0 and not -1.
        return Scalar(DataFile(a_faction + "UserBase"),
                      "SELECT COUNT(*) FROM Progress WHERE ProgressTypeKey = " + Hash(Key(a_type)));
    }
    // Lets the timers run a second of frame time.
    void Tick() { StepFrames(61); }
    // Moves the wall clock on and ticks.
    void Pass(double a_seconds) {
        // The clock jumps first and the frames run afterwards, so the timers find the new time
        // when they next look. With the order turned round, the models would still show the old
        // time when the step checks them.
        Clock().AdvanceSeconds(a_seconds);
        Tick();
    }

    vandrel::base::BaseRoomControllerSceneEntry* Room() {
        // Null while the room's scene isn't loaded, for example during a scene change. The waits
        // therefore ask for the entry and then for its controller before anything else uses the
        // room.
        return Engine().FindObjectOfType<vandrel::base::BaseRoomControllerSceneEntry>();
    }
    // Needs a loaded room with its controller: neither pointer is checked here, and State and Rad
    // go through this as well. After a step that left the room, wait for it before calling any of
    // the three.
    const vandrel::base::BaseUIPtr& TopBar() { return Room()->Controller()->BaseUI(); }
    vandrel::base::BaseStateManagerPtr State() { return TopBar()->BaseStateManager(); }

    static std::int64_t StoredStock(const Key& a_deck, const std::string& a_faction = "Council") {
        // Gives -1 for a deck without a stock row, and callers that may meet such a deck raise the
        // value to 0. FinishADeck uses it as it is, since the build completed in DeckOverview has
        // left a row by then.
        return Scalar(DataFile(a_faction + "UserBase"),
                      "SELECT AquiredAmount FROM DeckStock WHERE AquiredID = " + Hash(a_deck));
    }
    static std::int64_t StoredCompleted(const Key& a_research) {
        // Rows are counted rather than looked for, so a completion written twice would show as 2
        // and fail the checks for 1.
        return Scalar(DataFile("CouncilUserBase"),
                      "SELECT COUNT(*) FROM ResearchCompleted WHERE ResearchKey = " +
                          Hash(a_research));
    }
    // The amount in the game's memory. Steps that charge or credit Rad often check it together
    // with StoredRad, which shows that the change was also written to the file.
    std::int32_t Rad() { return State()->RadManager()->Rad(); }

    // Opens a screen through its terminal's marker in the room, as a tap does.
    template <class Entry>
    Entry* OpenTerminal(const char* a_scene) {
        // The marker is found by its payload's id, which is the name of the scene it opens, not by
        // the label the person reads. The returned entry belongs to the engine and may be null.
        // The checks here are EXPECTs because GoogleTest's ASSERT macros can't be used in a
        // function that returns a value, so callers assert on the result.
        bool found = false;
        for (const auto& view :
             Room()->Controller()->BaseHUDWindow()->TargetSystem()->TargetViews()) {
            const auto marker = std::dynamic_pointer_cast<vandrel::base::BaseRoomTargetView>(view);
            if (marker != nullptr && marker->Payload() != nullptr &&
                marker->Payload()->Id() == Key(a_scene)) {
                Release(*marker->SelectionButton());
                found = true;
                break;
            }
        }
        EXPECT_TRUE(found) << "a marker of " << a_scene;
        // Being on top of the stack is the first condition; a further 30 frames run before the
        // entry is looked up. The entry's window can still be missing at that point, and the steps
        // for the workshop wait for it separately.
        EXPECT_TRUE(StepUntil([&] { return TopId() == Key(a_scene); }, 300))
            << testing::PrintToString(LogLines());
        StepFrames(30);
        return Engine().FindObjectOfType<Entry>();
    }
    // The top bar's back button over a screen of the room: the room shows again.
    void BackToTheRoom() {
        // Meant for screens laid over the room, where the top bar stays loaded. Pressed with the
        // room itself on top, the same button drops the faction and leads to the campaign
        // selection, as OtherFaction shows. The workshop, the deck editor and the match replace
        // the room and come back by other ways.
        Release(*TopBar()->BackButton());
        EXPECT_TRUE(StepUntil([] { return TopId() == Key("BaseUI"); }, 120)) << TopId().FullPath();
    }

    // 1. The start: "Main", the UI services, "UIDB" and the campaign selection; no faction.
    void Start() {
        // The folder has to exist before the next statement, since an output stream creates a file
        // but no directories. The stale file written there is a temporary stream, so it is closed
        // and complete before the game starts, and FirstVisit later checks that it has been
        // replaced.
        std::filesystem::create_directories(testsupport::DataFolder() / "DB");
        std::ofstream(DataFile("CouncilResearch")) << "a stale research tree";
        (void)vandrel::StartGame(Engine());
        ASSERT_TRUE(StepUntil([] { return TopId() == Key("CampaignSelection"); }, 600));
        EXPECT_TRUE(vandrel::startup::MainSceneEntry::GlobalLoaded());
        EXPECT_TRUE(Loaded("UIDB"));
        EXPECT_NE(kel::game::ui::UIDynamicShowSystem::Instance()->Canvas(), nullptr);
        EXPECT_NE(kel::game::ui::LoadingIndicator::Instance()->Indicator(), nullptr);
        EXPECT_NE(kel::game::ui::UIButtonSystem::Instance()->Layout(), nullptr);
        // No faction is set while the campaign selection shows, and the missing user base file at
        // the end of this step shows the same on disk: it is the choice of a faction that brings
        // the faction's files.
        EXPECT_FALSE(Store().ContainsConfig(Key("Faction")));
        auto* selection = Engine().FindObjectOfType<vandrel::menu::CampaignSelectionSceneEntry>();
        ASSERT_NE(selection, nullptr);
        ASSERT_NE(selection->Frame(), nullptr);
        EXPECT_TRUE(selection->Frame()->ObjectEnabled());
        EXPECT_FALSE(std::filesystem::exists(DataFile("CouncilUserBase")));
    }

    // 2. Council chosen: stored under "Faction", the headquarters room loads.
    void ChooseFaction(const char* a_faction) {
        // Used for the first choice, after the restart and for the other faction. Any name but
        // "Council" presses the Vuzu button; a name that is neither fails further down, where the
        // stored key is compared with the name asked for.
        auto* selection = Engine().FindObjectOfType<vandrel::menu::CampaignSelectionSceneEntry>();
        ASSERT_NE(selection, nullptr);
        Release(std::string(a_faction) == "Council" ? *selection->Frame()->CouncilPlayerButton()
                                                    : *selection->Frame()->VuzuPlayerButton());
        // Both the entry and its controller are awaited, because the checks below reach the top
        // bar and the state manager through the controller. On a timeout the logged lines are
        // printed with the failure.
        ASSERT_TRUE(StepUntil(
            [this] { return Room() != nullptr && Room()->Controller() != nullptr; }, 600))
            << testing::PrintToString(LogLines());
        ASSERT_TRUE(Store().ContainsConfig(Key("Faction")));
        EXPECT_EQ(Store().RetrieveConfig<Key>(Key("Faction")), Key(a_faction));
        EXPECT_EQ(TopId(), Key("BaseUI"));
        ASSERT_NE(State(), nullptr);
    }

    // 3. The first visit: the files, the top bar, the income filling, the swipes.
    void FirstVisit() {
        // The research file is compared byte for byte with its image, but the user base only by
        // its values: the game has already written to it, as the income cycle's row checked below
        // shows.
        EXPECT_TRUE(std::filesystem::exists(DataFile("CouncilUserBase")));
        EXPECT_EQ(Bytes(DataFile("CouncilResearch")), Bytes(Packaged("CouncilResearch")))
            << "the research tree is replaced by its image";
        // The starting Rad is read from the packaged image instead of being written here as a
        // number, so a change of that amount in the data needs no change in this step.
        const std::int64_t packagedRad = Scalar(Packaged("CouncilUserBase"),
                                                "SELECT Value FROM Stat WHERE IdKey = " +
                                                    Hash(Key("Base")));
        EXPECT_EQ(StoredRad(), packagedRad);
        EXPECT_EQ(State()->RadManager()->Rad(), packagedRad);
        EXPECT_EQ(StoredProgresses("RadGain"), 1) << "the first start begins the income cycle";

        const auto& bar = TopBar();
        EXPECT_EQ(bar->Header()->Text(), "Council Citadel");
        EXPECT_EQ(bar->Title()->Text(), "Bridge");
        // These are the labels the person reads, compared in the order of the markers. They differ
        // from the scene names OpenTerminal searches for: "Unit workshop", for instance, opens
        // "UnitConfigurationOverview".
        std::vector<std::string> terminals;
        for (const auto& view : Room()->Controller()->BaseHUDWindow()->TargetSystem()->TargetViews()) {
            const auto marker = std::dynamic_pointer_cast<vandrel::base::BaseRoomTargetView>(view);
            ASSERT_NE(marker, nullptr);
            terminals.push_back(marker->Label()->Text());
        }
        EXPECT_EQ(terminals, (std::vector<std::string>{"Mission map", "Research", "Decks",
                                                       "Unit workshop"}));

        // Both sides are made by the same function from the current clock, so this checks that the
        // label is up to date and not how the time is formatted. The same check after Pass shows
        // that the label follows the clock.
        EXPECT_EQ(bar->DateTime()->Text(),
                  vandrel::base::BaseUI::ClockText(platform::NowTicks()));
        // The frame swaps its containers by state: the progress one while a cycle runs, the
        // generate one when there is something to collect. Income checks the swap in both
        // directions.
        const auto& frame = bar->RadViewFrame();
        EXPECT_EQ(frame->RadLabel()->Text(), std::to_string(packagedRad));
        EXPECT_TRUE(frame->ProgressContainer()->ObjectEnabled()) << "the income runs from the start";
        EXPECT_FALSE(frame->GenerateContainer()->ObjectEnabled()) << "nothing to collect yet";
        EXPECT_FALSE(frame->CostContainer()->ObjectEnabled());

        // Half of the 30 s cycle, so the mask should be filled to 15 / 30 = 0.5. The tolerance of
        // 0.05 allows for 1.5 s of the cycle. Income counts on these 15 s having passed.
        Pass(15);
        EXPECT_EQ(bar->DateTime()->Text(),
                  vandrel::base::BaseUI::ClockText(platform::NowTicks()));
        EXPECT_TRUE(frame->ProgressContainer()->ObjectEnabled());
        EXPECT_FALSE(frame->GenerateContainer()->ObjectEnabled());
        EXPECT_NEAR(frame->ProgressMask()->Fill(), 0.5F, 0.05F);

        const auto& hud = *Room()->Controller()->BaseHUDWindow();
        const auto& room = *Room()->Controller()->Room();
        // The settings lie in the order Lab, Bridge, Hangar, and a swipe to the right moves
        // towards the Lab. From the Bridge the six swipes give Lab, Lab, Bridge, Hangar, Hangar,
        // Bridge: a swipe past either end stays there instead of wrapping round. The last one puts
        // the room back on the Bridge, where it started.
        const struct {
            float dx;
            const char* setting;
        } swipes[] = {{400, "Lab"}, {400, "Lab"}, {-400, "Bridge"}, {-400, "Hangar"},
                      {-400, "Hangar"}, {400, "Bridge"}};
        for (const auto& swipe : swipes) {
            Swipe(hud, swipe.dx);
            EXPECT_EQ(room.CurrentSetting()->Id(), Key(swipe.setting));
            // The title is the setting's id except for "Lab", which is shown as "Laboratory".
            EXPECT_EQ(bar->Title()->Text(),
                      std::string(swipe.setting) == "Lab" ? "Laboratory" : swipe.setting);
        }
    }

    // 4. The income: collecting early does nothing; after 30 s 5 Rad, written, a new cycle.
    void Income() {
        const auto& frame = TopBar()->RadViewFrame();
        const std::int32_t before = State()->RadManager()->Rad();
        // The confirmation is written straight to the drag button's model whether or not its
        // container is shown. That lets the step collect too early and check that the Rad stays
        // the same, which a person can't try while the button is hidden.
        const auto collect = [&frame] {
            EXPECT_TRUE(uitest::Write(*frame->GenerateDragButton(),
                                      uitest::MakeState(kel::basic::Keys::Signal().Confirmed)));
        };
        collect();
        EXPECT_EQ(State()->RadManager()->Rad(), before);
        // With the 15 s from FirstVisit this makes 31 s, just past the 30 s cycle, so the income
        // is ready. Running this step without FirstVisit would leave the cycle about half full and
        // the collect button hidden.
        Pass(16);
        Tick();
        EXPECT_TRUE(frame->GenerateContainer()->ObjectEnabled());
        EXPECT_FALSE(frame->ProgressContainer()->ObjectEnabled()) << "the collect button in its place";
        EXPECT_EQ(frame->GenerateLabel()->Text(), "5");
        collect();
        EXPECT_EQ(State()->RadManager()->Rad(), before + 5);
        EXPECT_EQ(StoredRad(), before + 5);
        EXPECT_EQ(frame->RadLabel()->Text(), std::to_string(before + 5));
        EXPECT_TRUE(frame->ProgressContainer()->ObjectEnabled());
        EXPECT_EQ(StoredProgresses("RadGain"), 1) << "the cycle restarts";
        // Collecting again at once must give nothing, since the new cycle has just begun: the file
        // still says before + 5 and not before + 10.
        collect();
        EXPECT_EQ(StoredRad(), before + 5);
    }

    // The equipment a card of the crafting screens stands for, by its key's name ("" for none).
    static std::string EquipmentName(const kel::ui::UIItemPtr& a_card) {
        // Two casts in a row: the card must be an access card and its payload a piece of
        // equipment. If either fails, the result is the empty string, so cards of other kinds can
        // be passed in without a check.
        const auto card =
            std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(a_card);
        const auto equipment =
            card != nullptr
                ? std::dynamic_pointer_cast<kel::game::crafting::Equipment>(card->Payload())
                : nullptr;
        return equipment != nullptr ? equipment->Resources()->Category().FullPath() : std::string();
    }
    static std::string EquipmentName(const kel::game::crafting::EquipmentPtr& a_equipment) {
        // An empty slot reads "-" while a card without equipment reads "", so comparing a card
        // with a slot can't succeed merely because both are empty.
        return a_equipment != nullptr ? a_equipment->Resources()->Category().FullPath() : "-";
    }
    // The stat differences a panel of the crafting screen shows, stat by stat.
    static std::map<std::string, int> ShownStats(
        const kel::ui::controls::PropertyAccessViewControlPtr& a_panel) {
        // A panel with no stat set loaded gives an empty map, which the steps read as "no
        // difference shown". Stats without an integer property are left out. The map is keyed by
        // the stat's path, so a gain can be looked up among the losses directly.
        std::map<std::string, int> stats;
        const auto set =
            std::dynamic_pointer_cast<kel::stats::StatSet>(a_panel->LoadedPropertyAccess());
        if (set == nullptr) {
            return stats;
        }
        for (const auto& stat : set->Stats()) {
            if (const auto value = kel::game::crafting::StatHelper::IntProperty(*set, stat->Id())) {
                stats[stat->Id().FullPath()] = value->Value();
            }
        }
        return stats;
    }
    // Each ability card of the crafting screen: the ability's configuration id with its mode
    // ("+" offered, "?" previewed, "-" marked for removal), "_" for an empty card.
    static std::vector<std::string> AbilityCards(
        const vandrel::crafting::UnitCraftingWindow& a_window) {
        // An ability with the hash 42 reads "42+" while offered, "42?" while previewed, "42-" when
        // marked for removal and plain "42" once taken. A card whose empty overlay is on counts as
        // empty even if it still has an ability as its payload.
        std::vector<std::string> cards;
        for (const auto& card : a_window.AbilityFrame()->Cards()) {
            const auto ability =
                std::dynamic_pointer_cast<kel::game::unit::Ability>(card->Payload());
            if (ability == nullptr || card->EmptyOverlay()->ObjectEnabled()) {
                cards.emplace_back("_");
                continue;
            }
            std::string text = std::to_string(ability->Id().Hash());
            // The modes are asked in a fixed order and the first that holds gives the suffix, so a
            // card in two modes at once would show only the earlier one.
            text += card->InAddMode()            ? "+"
                    : card->InPreviewMode()      ? "?"
                    : card->InMarkedRemoveMode() ? "-"
                                                 : "";
            cards.push_back(text);
        }
        return cards;
    }
    static void ChooseTab(const kel::ui::UIItemListModelPtr& a_tabs,
                          const vandrel::ui::viewmodel::CardViewFrame& a_view, const Key& a_tab) {
        // The tabs are searched in the model passed in and the choice is made on the view's own
        // tab list, so both must belong to the same window. A missing tab is recorded as a failure
        // but doesn't stop the calling step.
        for (const auto& tab : a_tabs->Values()) {
            if (tab->Id() == a_tab) {
                a_view.TabList()->Select(tab);
                return;
            }
        }
        ADD_FAILURE() << "no tab " << a_tab.FullPath();
    }
    // The card of the equipment in the crafting screen's current tab; none.
    static kel::ui::UIItemPtr EquipmentCard(const vandrel::crafting::UnitCraftingWindow& a_window,
                                            const char* a_equipment) {
        // Only the cards of the tab now shown are searched, so the right tab has to be chosen
        // first. UnitCrafting turns to "Plating" before it asks for the Lorica; from the
        // "Hardpoint" tab it would get null.
        for (const auto& card :
             a_window.CraftingWindow()->CardViewFrame()->CardList()->Model()->Values()) {
            if (EquipmentName(card) == a_equipment) {
                return card;
            }
        }
        return nullptr;
    }
    // The design stored under the name: its key (-1 without one).
    static std::int64_t StoredDesign(const std::string& a_name) {
        // The name goes into the SQL text as it is, so it must not contain an apostrophe.
        // ConfigurationOverview, which meets deck names that have one, doubles it first.
        return Scalar(DataFile("UserConfiguration"),
                      "SELECT UnitConfigurationKey FROM UnitConfiguration WHERE "
                      "UnitConfigurationName = '" +
                          a_name + "'");
    }
    static std::int64_t StoredMount(std::int64_t a_design, const char* a_slot) {
        // Gives the hash of the mounted equipment's key, or -1 when the design has no row for the
        // slot. Callers compare it with the hash of a key built from the equipment's name.
        return Scalar(DataFile("UserConfiguration"),
                      "SELECT EquipmentKey FROM UnitMount WHERE UnitConfigurationKey = " +
                          std::to_string(a_design) + " AND SlotKey = " + Hash(Key(a_slot)));
    }
    static std::vector<std::int64_t> StoredAbilities(std::int64_t a_design) {
        // Scalar returns one value per query, so the rows are fetched one at a time by raising the
        // offset. Ordering by rowid gives the order in which they were inserted. With three
        // abilities the offsets 0, 1 and 2 give values, offset 3 gives -1 and ends the loop; more
        // than eight are not read.
        std::vector<std::int64_t> abilities;
        for (int i = 0; i < 8; ++i) {
            const std::int64_t ability = Scalar(
                DataFile("UserConfiguration"),
                "SELECT AbilityConfigurationId FROM UnitAbility WHERE UnitConfigurationKey = " +
                    std::to_string(a_design) + " ORDER BY rowid LIMIT 1 OFFSET " +
                    std::to_string(i));
            if (ability < 0) {
                break;
            }
            abilities.push_back(ability);
        }
        return abilities;
    }
    // The crafting screen once it crafts a unit; none when it does not in time.
    // The window of the screen's scene entry once it is there and ready; none when it is not
    // in time.
    template <class Entry, class Ready>
    auto ScreenWindow(Ready a_ready) {
        // The variable takes the type that the entry's Window() returns, without const or
        // reference, so one template serves the screens although their window types differ. It is
        // set inside the wait and is still valid after it.
        std::remove_cvref_t<decltype(std::declval<const Entry&>().Window())> window;
        // Entry and window are looked up afresh in each round, since the scene may still be
        // loading and an earlier entry may have gone. The readiness test runs only on a window
        // that exists.
        const bool ready = StepUntil(
            [&] {
                const auto* entry = Engine().FindObjectOfType<Entry>();
                window = entry != nullptr ? entry->Window() : nullptr;
                return window != nullptr && a_ready(*window);
            },
            600);
        // A window that exists but didn't become ready in time is given back as null too, so
        // callers need one check and can't go on with a half-prepared screen.
        return ready ? window : nullptr;
    }
    template <class Entry>
    auto ScreenWindow() {
        // For screens that can be used as soon as their window exists: the readiness test accepts
        // whatever window it is given.
        return ScreenWindow<Entry>([](const auto&) { return true; });
    }
    // The crafting screen once it crafts a unit.
    vandrel::crafting::UnitCraftingWindowPtr CraftingScreen() {
        // The window can be there before the unit is, and UnitCrafting reads the configurator's
        // current unit at once, so the wait ends only when there is one.
        return ScreenWindow<vandrel::crafting::UnitCraftingSceneEntry>(
            [](const auto& a_window) { return a_window.Configurator()->Current() != nullptr; });
    }
    vandrel::crafting::UnitConfigurationOverviewWindowPtr WorkshopOverview() {
        return ScreenWindow<vandrel::crafting::UnitConfigurationOverviewSceneEntry>();
    }
    // The cards of the overview's tab of the unit type that stand for the design's name.
    static kel::ui::UIItemPtr DesignCard(
        const vandrel::crafting::UnitConfigurationOverviewWindow& a_window, const Key& a_type,
        const std::string& a_name) {
        // The models of the tabs are searched, not the visible list, so the card is found
        // whichever tab is open. To select it in the visible list its tab has to be chosen first.
        // Cards for which DesignOf gives nothing are passed over.
        for (const auto& [tab, cards] : a_window.CardModels()) {
            if (tab->Id() != a_type) {
                continue;
            }
            for (const auto& card : cards->Values()) {
                const auto design = journeytest::DesignOf(card);
                if (design != nullptr && design->ConfigName() == a_name) {
                    return card;
                }
            }
        }
        return nullptr;
    }

    // 6. Unit crafting: the workshop's new card names an Onager design and the crafting screen
    // starts it from the type's default design with a tab per slot; a tap on a card previews
    // its equipment with its gains and losses, Mount confirms it and offers its ability, a new
    // tab puts the confirmed equipment back, a drag orbits the camera, and leaving asks to save:
    // the design is stored as crafted. A stored design opened again and changed is left by
    // Revert with nothing written.
    void UnitCrafting() {
        const Key onager("Council.Onager");
        auto* entry = OpenTerminal<vandrel::crafting::UnitConfigurationOverviewSceneEntry>(
            "UnitConfigurationOverview");
        ASSERT_NE(entry, nullptr);
        // OpenTerminal promises the scene but not its window, so the window is awaited separately
        // before it is used.
        auto overview = WorkshopOverview();
        ASSERT_NE(overview, nullptr) << testing::PrintToString(LogLines());
        // The tab decides the type of the new design: the Onager tab is chosen before the new card
        // is pressed, and the crafting screen must then start with an Onager.
        ChooseTab(overview->CraftingWindow()->CardViewFrame()->TabList()->Model(),
                  *overview->CraftingWindow()->CardViewFrame(), onager);
        Release(*overview->NewConfigurationCard()->SelectButton());
        ASSERT_TRUE(overview->NewConfigurationDialog()->ObjectEnabled());
        // Setting the dialog's input stands for typing the name, so it has to come before Apply,
        // which takes the name over. The crafting screen must later show the same one.
        overview->NewConfigurationDialog()->Input()->InitTextInput("Bulwark", 20, 1, 1.0F, false,
                                                                   false, nullptr, nullptr);
        Release(*overview->NewConfigurationDialog()->ApplyButton());
        auto crafting = CraftingScreen();
        ASSERT_NE(crafting, nullptr) << testing::PrintToString(LogLines());
        EXPECT_EQ(TopId(), Key("UnitCrafting"));
        EXPECT_TRUE(crafting->NewUnitMode());
        EXPECT_EQ(crafting->ConfigName(), "Bulwark");
        // Two units matter from here on. This one is what is being crafted and shows previews at
        // once; the window's MirroredUnit holds what has been confirmed with Mount. Most checks
        // below compare the same slot on both.
        const auto unit = crafting->Configurator()->Current();
        EXPECT_EQ(unit->UnitType(), onager);

        // A tab per slot of the unit, each listing the equipment that fits it, the confirmed
        // one marked.
        std::vector<std::string> slots;
        for (const auto& slot : unit->SupportedSlots()) {
            slots.push_back(slot->Id().FullPath());
        }
        // Only the unit's slots are sorted, not the tabs, so the comparison also requires the tabs
        // to come in the order of their ids: "Hardpoint" before "Plating".
        std::sort(slots.begin(), slots.end());
        std::vector<std::string> tabs;
        for (const auto& [tab, cards] : crafting->CardModels()) {
            tabs.push_back(tab->Id().FullPath());
            const auto slot = crafting->SlotOf(tab);
            ASSERT_NE(slot, nullptr) << tab->Id().FullPath();
            // Checked before the card's name is compared: without it, a tab with no marked card
            // would show up only as a mismatch of names.
            ASSERT_NE(crafting->MountedCard(slot), nullptr) << tab->Id().FullPath();
            EXPECT_EQ(EquipmentName(crafting->MountedCard(slot)),
                      EquipmentName(crafting->MirroredUnit()->Slot(slot)));
            for (const auto& card : cards->Values()) {
                const auto equipment = std::dynamic_pointer_cast<kel::game::crafting::Equipment>(
                    std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(card)
                        ->Payload());
                ASSERT_NE(equipment, nullptr);
                EXPECT_TRUE(equipment->SupportsSlot(slot)) << EquipmentName(card);
            }
        }
        EXPECT_EQ(tabs, slots);
        EXPECT_EQ(tabs, (std::vector<std::string>{"Hardpoint", "Plating"}));

        // These references and the two lambdas below serve the first crafting window. After the
        // save a new window is opened for the stored design, and the step then goes through that
        // window instead of these.
        const auto& cardView = *crafting->CraftingWindow()->CardViewFrame();
        const auto& stats = *crafting->CraftingWindow()->StatFrame();
        const auto tab = [&](const char* a_slot) {
            ChooseTab(crafting->TabModel(), cardView, Key(a_slot));
        };
        // Slot and MountedCard take the unit's slot id object and not a key, so the slot has to be
        // found by its key among the unit's own slots. The final return names the pointer type
        // because a lambda's return statements must all give the same one.
        const auto slotOf = [&](const char* a_slot) {
            for (const auto& slot : unit->SupportedSlots()) {
                if (slot->Id() == Key(a_slot)) {
                    return slot;
                }
            }
            return kel::game::crafting::SlotIdPtr();
        };
        const auto hardpoint = slotOf("Hardpoint");
        const auto plating = slotOf("Plating");
        ASSERT_NE(hardpoint, nullptr);
        ASSERT_NE(plating, nullptr);
        // The names are saved as strings before anything is previewed, because later checks need
        // to know what was confirmed at the start after the slots have changed.
        const std::string confirmedGun = EquipmentName(crafting->MirroredUnit()->Slot(hardpoint));
        const std::string confirmedPlate = EquipmentName(crafting->MirroredUnit()->Slot(plating));
        EXPECT_EQ(confirmedGun, "Council.Ballista") << "the default Onager's gun";
        EXPECT_EQ(confirmedPlate, "Council.Scutum");

        // The tab looks at its slot with its confirmed card chosen: nothing to mount.
        tab("Hardpoint");
        EXPECT_EQ(crafting->CameraControl()->CurrentCameraId(), Key("Hardpoint"));
        EXPECT_EQ(cardView.CardList()->CurrentItem(), crafting->MountedCard(hardpoint));
        EXPECT_FALSE(crafting->MountButton()->ObjectEnabled());
        EXPECT_TRUE(ShownStats(stats.StatBonusPropertyViewControl()).empty());
        EXPECT_TRUE(ShownStats(stats.StatMalusPropertyViewControl()).empty());
        // A new design offers the default design's ability until the person takes it.
        const auto offered = [&](const kel::ui::UIItemPtr& a_card) {
            // Gives the hash of the ability an equipment card offers, in the same text form
            // AbilityCards uses, so adding a suffix makes the expected entry. A card of another
            // kind, or one whose ability card is hidden, gives "-".
            const auto card =
                std::dynamic_pointer_cast<vandrel::ui::control::EquipmentCardControl>(a_card);
            const auto ability = card != nullptr && card->AbilityCard()->ObjectEnabled()
                                     ? std::dynamic_pointer_cast<kel::game::unit::Ability>(
                                           card->AbilityCard()->Payload())
                                     : nullptr;
            return ability != nullptr ? std::to_string(ability->Id().Hash()) : std::string("-");
        };
        EXPECT_EQ(AbilityCards(*crafting),
                  std::vector<std::string>{offered(crafting->MountedCard(hardpoint)) + "+"});

        // A tap previews another gun on the crafted unit only, with what it gains or loses: the
        // first card of the tab that shows a difference and carries an ability (the Onager is
        // offered Council's guns only, none of which outdoes its own on every count).
        kel::ui::UIItemPtr chosen;
        std::map<std::string, int> bonus;
        std::map<std::string, int> malus;
        // Each Select replaces the preview of the card before, so the loop needs no undo, and
        // leaving it at the first match keeps that gun previewed for the checks below. The mounted
        // card is skipped because compared with itself it has no gains or losses.
        for (const auto& card : cardView.CardList()->Model()->Values()) {
            if (card == crafting->MountedCard(hardpoint)) {
                continue;
            }
            cardView.CardList()->Select(card);
            bonus = ShownStats(stats.StatBonusPropertyViewControl());
            malus = ShownStats(stats.StatMalusPropertyViewControl());
            if ((!bonus.empty() || !malus.empty()) && offered(card) != "-") {
                chosen = card;
                break;
            }
        }
        ASSERT_NE(chosen, nullptr) << "a gun with gains or losses";
        const std::string gun = EquipmentName(chosen);
        EXPECT_EQ(EquipmentName(unit->Slot(hardpoint)), gun);
        EXPECT_EQ(EquipmentName(crafting->MirroredUnit()->Slot(hardpoint)), confirmedGun);
        EXPECT_TRUE(crafting->MountButton()->ObjectEnabled());
        // A stat belongs to one side only, and both sides show positive numbers: a gun with 5 less
        // of something has 5 among the losses, not -5. An empty side passes without a check, as
        // the search above asked for a difference on at least one of them.
        for (const auto& [stat, value] : bonus) {
            EXPECT_GT(value, 0) << stat;
            EXPECT_EQ(malus.count(stat), 0U) << stat << " is either a gain or a loss";
        }
        for (const auto& [stat, value] : malus) {
            EXPECT_GT(value, 0) << stat << ": a loss is shown by its size";
        }
        const std::string ability = offered(chosen);
        ASSERT_NE(ability, "-") << gun << " carries an ability";
        EXPECT_EQ(AbilityCards(*crafting), std::vector<std::string>{ability + "?"})
            << "its ability previewed in place of the confirmed one";

        // Mount confirms it and offers its ability, which the person takes.
        Release(*crafting->MountButton());
        EXPECT_EQ(EquipmentName(crafting->MirroredUnit()->Slot(hardpoint)), gun);
        EXPECT_FALSE(crafting->MountButton()->ObjectEnabled());
        EXPECT_EQ(crafting->MountedCard(hardpoint), chosen);
        EXPECT_EQ(AbilityCards(*crafting), std::vector<std::string>{ability + "+"});
        // Mounting the gun only offers its ability; the person still has to add it. The cards are
        // searched for the one in add mode, and once it is pressed the "+" is gone from its text.
        for (const auto& card : crafting->AbilityFrame()->Cards()) {
            if (card->InAddMode()) {
                contenttest::Click(*card->AddButton());
            }
        }
        EXPECT_EQ(AbilityCards(*crafting), std::vector<std::string>{ability});

        // A previewed plate goes when the person turns to another tab without mounting it.
        tab("Plating");
        EXPECT_EQ(crafting->CameraControl()->CurrentCameraId(), Key("Plating"));
        const auto lorica = EquipmentCard(*crafting, "Council.Lorica");
        ASSERT_NE(lorica, nullptr);
        cardView.CardList()->Select(lorica);
        EXPECT_EQ(EquipmentName(unit->Slot(plating)), "Council.Lorica");
        // Leaving the tab drops the plate because it was only previewed, while the gun stays
        // because it was mounted. Both slots are checked so that a reset of the whole unit would
        // be noticed.
        tab("Hardpoint");
        EXPECT_EQ(EquipmentName(unit->Slot(plating)), confirmedPlate)
            << "the confirmed plate is back";
        EXPECT_EQ(EquipmentName(unit->Slot(hardpoint)), gun);

        // A drag over the unit orbits the camera; its end stops the orbit there.
        kel::ui::Draggable& drag = *crafting->CraftingWindow()->DragArea();
        // The orbit camera is expected after the first movement, with the drag still going on.
        // When the drag ends, the camera must be the one that stops the orbit and not the slot's
        // own camera chosen by the tab.
        EXPECT_TRUE(uitest::Write(drag, uitest::MakeState(Key("DragStarted"))));
        EXPECT_TRUE(uitest::Write(drag, uitest::MakeState(Key("Drag"), {40, 0})));
        EXPECT_EQ(crafting->CameraControl()->CurrentCameraId(),
                  vandrel::ui::control::CameraCraftingControl::k_OrbitCamera());
        EXPECT_TRUE(uitest::Write(drag, uitest::MakeState(Key("DragEnded"))));
        EXPECT_EQ(crafting->CameraControl()->CurrentCameraId(),
                  vandrel::ui::control::CameraCraftingControl::k_OrbitStopCamera());

        // Leaving asks to save; the design is stored as crafted.
        EXPECT_EQ(StoredDesign("Bulwark"), -1) << "nothing stored before the save";
        // Back doesn't leave at once when something has changed: it opens the save dialog, and the
        // answer there decides. The design is read from the file right after Apply with no frame
        // in between, so the save must have happened inside the press.
        Release(*crafting->CraftingWindow()->BackButton());
        ASSERT_TRUE(crafting->SaveDialog()->ObjectEnabled());
        Release(*crafting->SaveDialog()->ApplyButton());
        const std::int64_t design = StoredDesign("Bulwark");
        ASSERT_NE(design, -1);
        EXPECT_EQ(Scalar(DataFile("UserConfiguration"),
                         "SELECT UnitTypeKey FROM UnitConfiguration WHERE UnitConfigurationKey = " +
                             std::to_string(design)),
                  onager.Hash());
        // The expected hashes are built from the names noted during the crafting: the newly
        // mounted gun, and the plate confirmed at the start, since the Lorica was never mounted.
        EXPECT_EQ(StoredMount(design, "Hardpoint"), Key(gun).Hash());
        EXPECT_EQ(StoredMount(design, "Plating"), Key(confirmedPlate).Hash());
        // The ability was kept as the text of its hash without a suffix, so it can be turned back
        // into the number the table holds. The vector has one element, so a second stored ability
        // would fail as well.
        EXPECT_EQ(StoredAbilities(design), std::vector<std::int64_t>{std::stoll(ability)})
            << "the ability taken";

        // The overview again, with the design's card; opened and changed, Revert leaves it.
        overview = WorkshopOverview();
        ASSERT_NE(overview, nullptr) << testing::PrintToString(LogLines());
        EXPECT_EQ(Engine().FindObjectOfType<vandrel::crafting::UnitCraftingSceneEntry>(), nullptr)
            << "the crafting screen makes way for the overview";
        const auto card = DesignCard(*overview, onager, "Bulwark");
        ASSERT_NE(card, nullptr) << "the new design has its card";
        // The card was found in the models, but the card list shows one tab at a time, so the
        // Onager tab is chosen before the card is selected in it.
        ChooseTab(overview->CraftingWindow()->CardViewFrame()->TabList()->Model(),
                  *overview->CraftingWindow()->CardViewFrame(), onager);
        overview->CraftingWindow()->CardViewFrame()->CardList()->Select(card);
        ASSERT_TRUE(overview->ModifyButton()->ObjectEnabled());
        Release(*overview->ModifyButton());
        // The stored design now goes through the same screen, no longer as a new unit. The slot
        // ids kept from the first unit are used again below, as they name the slot and not that
        // particular unit.
        crafting = CraftingScreen();
        ASSERT_NE(crafting, nullptr) << testing::PrintToString(LogLines());
        EXPECT_FALSE(crafting->NewUnitMode());
        EXPECT_EQ(crafting->ConfigName(), "Bulwark");
        ChooseTab(crafting->TabModel(), *crafting->CraftingWindow()->CardViewFrame(),
                  Key("Hardpoint"));
        EXPECT_EQ(EquipmentName(crafting->MirroredUnit()->Slot(hardpoint)), gun) << "as stored";
        // The original gun is mounted so that there is a confirmed change to ask about. Revert
        // must then leave both the gun and the ability in the file as the first save wrote them.
        const auto ballista = EquipmentCard(*crafting, confirmedGun.c_str());
        ASSERT_NE(ballista, nullptr);
        crafting->CraftingWindow()->CardViewFrame()->CardList()->Select(ballista);
        Release(*crafting->MountButton());
        Release(*crafting->CraftingWindow()->BackButton());
        ASSERT_TRUE(crafting->SaveDialog()->ObjectEnabled()) << "a change asks";
        Release(*crafting->SaveDialog()->RevertButton());
        EXPECT_EQ(StoredMount(design, "Hardpoint"), Key(gun).Hash()) << "reverted";
        EXPECT_EQ(StoredAbilities(design), std::vector<std::int64_t>{std::stoll(ability)});
        overview = WorkshopOverview();
        ASSERT_NE(overview, nullptr) << testing::PrintToString(LogLines());

        // The overview's back leads to the room.
        m_design = design;
        Release(*overview->CraftingWindow()->BackButton());
        BackToTheRoomFromMain();
    }

    // The units of the stored deck, in the order written.
    static std::vector<std::int64_t> StoredDeckUnits(std::int64_t a_deck) {
        // Read one row at a time, as in StoredAbilities, and in the order of insertion.
        // DeckEditorStep depends on that order: it compares the result with the designs chosen
        // slot by slot.
        std::vector<std::int64_t> units;
        for (int i = 0; i < 8; ++i) {
            const std::int64_t unit = Scalar(
                DataFile("UserConfiguration"),
                "SELECT UnitConfigurationKey FROM DeckUnit WHERE DeckConfigurationKey = " +
                    std::to_string(a_deck) + " ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(i));
            if (unit < 0) {
                break;
            }
            units.push_back(unit);
        }
        return units;
    }
    // The deck editor once its window is there; none when it is not in time.
    vandrel::decksystem::DeckConfigurationWindowPtr DeckEditor() {
        // Also serves to check that the editor is still open: after the incomplete dialog is
        // answered, this must give the very window the step already has.
        return ScreenWindow<vandrel::decksystem::DeckConfigurationSceneEntry>();
    }
    // The editor's leave, at once or by a dialog, pushes "Main": the room shows again.
    void BackToTheRoomFromMain() {
        // The room was unloaded, so this waits for it to load again, first for its controller and
        // then for "BaseUI" on top. The ASSERT leaves only this method, so a caller that goes on
        // working in the room has to ask HasFatalFailure itself.
        ASSERT_TRUE(
            StepUntil([this] { return Room() != nullptr && Room()->Controller() != nullptr; }, 900))
            << testing::PrintToString(LogLines());
        EXPECT_TRUE(StepUntil([] { return TopId() == Key("BaseUI"); }, 300)) << StackText();
    }

    // 8. The deck editor: the deck overview's new deck is named and its hero chosen in the hero
    // selection (step 7's new deck); the editor has a tab per slot of the hero with the
    // designs of the slot's type, a design chosen for one slot is greyed out in every other
    // tab listing it, leaving with an empty slot asks to complete the deck, leaving a complete
    // one asks to save, and the deck is stored in slot order with step 6's design. Edited
    // again, Revert leaves the stored deck as it was.
    void DeckEditorStep() {
        auto* decks = OpenTerminal<vandrel::decksystem::DeckOverviewSceneEntry>("DeckOverview");
        ASSERT_NE(decks, nullptr);
        ASSERT_NE(decks->Window(), nullptr);
        // Counted before the new deck is made, so the later check can ask for one row more without
        // fixing how many decks the data starts with.
        const std::size_t rows = decks->Window()->Decks().size();
        Release(*decks->Window()->NewDeckButton());
        ASSERT_TRUE(decks->Window()->NewConfigDialog()->ObjectEnabled());
        decks->Window()->NewConfigDialog()->Input()->InitTextInput("Bulwark Line", 20, 1, 1.0F,
                                                                   false, false, nullptr, nullptr);
        Release(*decks->Window()->NewConfigDialog()->ApplyButton());
        const auto heroes = ScreenWindow<vandrel::herosystem::HeroSelectionSceneEntry>();
        ASSERT_NE(heroes, nullptr) << testing::PrintToString(LogLines());
        {
            const auto& cards = heroes->CraftingWindow()->CardViewFrame()->CardList();
            ASSERT_EQ(cards->Items().size(), 2U) << "the Council's two heroes";
            // The second hero of the list, which the editor's checks below identify as Varro. His
            // slots decide the four tabs this step expects, so choosing the other hero would mean
            // a different list of types.
            cards->Select(cards->Items()[1]);
            ASSERT_TRUE(heroes->SelectButton()->ObjectEnabled());
            Release(*heroes->SelectButton());
        }
        auto window = DeckEditor();
        ASSERT_NE(window, nullptr) << testing::PrintToString(LogLines());
        ASSERT_NE(window->DeckHero(), nullptr);
        EXPECT_EQ(window->DeckHero()->Id(), Key("Council.Hero.Varro"));
        ASSERT_NE(window->CurrentDeckConfig(), nullptr);
        EXPECT_EQ(window->CurrentDeckConfig()->ConfigName(), "Bulwark Line");

        // A tab per slot of the hero, each with the designs of its type; the slots start empty.
        const std::vector<kel::mvc::KComponentPtr> slots = window->FactionUnitTypeSlots();
        std::vector<std::string> slotKeys;
        for (const auto& slot : slots) {
            slotKeys.push_back(slot->Id().FullPath());
            // The slot has to be known to the editor and yet hold no design. Asking only for the
            // null design wouldn't tell an empty slot from one the editor doesn't have.
            EXPECT_TRUE(window->HasEntry(slot->Id()));
            EXPECT_EQ(window->Entry(slot->Id()), nullptr);
        }
        // A slot's id has its index and its unit type in it. The cards are checked against the id
        // without its namespace: the designs under "UnitType.Slot.2.Council.Onager" must have the
        // type "Council.Onager".
        EXPECT_EQ(slotKeys,
                  (std::vector<std::string>{
                      "UnitType.Slot.0.Council.Gladius", "UnitType.Slot.1.Council.Legion",
                      "UnitType.Slot.2.Council.Onager", "UnitType.Slot.3.Council.Scorpion"}))
            << "the hero's type, then Varro's three";
        ASSERT_EQ(window->CardModels().size(), slots.size());
        for (std::size_t j = 0; j < slots.size(); ++j) {
            const auto& [tab, cards] = window->CardModels()[j];
            EXPECT_EQ(tab->Id(), slots[j]->Id());
            EXPECT_FALSE(cards->Values().empty()) << slotKeys[j];
            for (const auto& card : cards->Values()) {
                const auto design = journeytest::DesignOf(card);
                ASSERT_NE(design, nullptr) << slotKeys[j];
                EXPECT_EQ(design->UnitTypeId(), slots[j]->Id().NamespaceLess()) << slotKeys[j];
            }
        }

        // Leaving with empty slots asks to complete the deck; correcting goes on editing.
        Release(*window->CraftingWindow()->BackButton());
        ASSERT_TRUE(window->IncompleteConfigurationDialog()->ObjectEnabled());
        EXPECT_FALSE(window->SaveConfigurationDialog()->ObjectEnabled());
        Release(*window->IncompleteConfigurationDialog()->ApplyButton());
        EXPECT_FALSE(window->IncompleteConfigurationDialog()->ObjectEnabled());
        EXPECT_EQ(DeckEditor(), window) << "still editing";

        // A design per slot, step 6's for the Onager; what one slot holds is greyed elsewhere.
        const auto& cardView = *window->CraftingWindow()->CardViewFrame();
        // Filled in the order of the slots, one hash for each, so the finished vector can be
        // compared as a whole with the rows written to the file.
        std::vector<std::int64_t> chosen;
        for (std::size_t j = 0; j < slots.size(); ++j) {
            const auto& [tab, cards] = window->CardModels()[j];
            cardView.TabList()->Select(tab);
            kel::ui::UIItemPtr pick;
            // The first card that isn't greyed out is taken, and step 6's design replaces it if it
            // comes along. With the cards A, step 6's and C, the pick goes from A to step 6's and
            // stays there, as C doesn't match. In the tabs of the other types the first free card
            // remains.
            for (const auto& card : cards->Values()) {
                const auto design = journeytest::DesignOf(card);
                if (std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(card)
                        ->Disabled()) {
                    continue;
                }
                if (pick == nullptr ||
                    static_cast<std::int64_t>(design->ConfigId().Hash()) == m_design) {
                    pick = card;
                }
            }
            ASSERT_NE(pick, nullptr) << slotKeys[j];
            cardView.CardList()->Select(pick);
            ASSERT_TRUE(window->SelectUnitButton()->ObjectEnabled()) << slotKeys[j];
            // The press puts the design into the slot, after which the button must hide, because
            // the selected card is now the one the slot holds.
            Release(*window->SelectUnitButton());
            ASSERT_NE(window->Entry(slots[j]->Id()), nullptr) << slotKeys[j];
            EXPECT_FALSE(window->SelectUnitButton()->ObjectEnabled()) << "taken";
            chosen.push_back(
                static_cast<std::int64_t>(window->Entry(slots[j]->Id())->ConfigId().Hash()));
        }
        EXPECT_NE(std::find(chosen.begin(), chosen.end(), m_design), chosen.end())
            << "step 6's design takes the Onager's slot";
        for (std::size_t j = 0; j < slots.size(); ++j) {
            const auto& [tab, cards] = window->CardModels()[j];
            cardView.TabList()->Select(tab);
            for (const auto& card : cards->Values()) {
                const auto design = journeytest::DesignOf(card);
                // True when a slot other than the tab's own holds the same design. The tabs here
                // have four different types, so no design is listed in two of them and the
                // expected value is false throughout: choosing a design must not grey out its own
                // card.
                bool elsewhere = false;
                for (std::size_t k = 0; k < slots.size(); ++k) {
                    elsewhere = elsewhere ||
                                (k != j && window->Entry(slots[k]->Id()) != nullptr &&
                                 window->Entry(slots[k]->Id())->ConfigId() == design->ConfigId());
                }
                EXPECT_EQ(std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(card)
                              ->Disabled(),
                          elsewhere)
                    << slotKeys[j] << " " << design->ConfigName();
            }
        }

        // Leaving the complete deck asks to save; the deck is stored in slot order.
        Release(*window->CraftingWindow()->BackButton());
        EXPECT_FALSE(window->IncompleteConfigurationDialog()->ObjectEnabled());
        ASSERT_TRUE(window->SaveConfigurationDialog()->ObjectEnabled());
        Release(*window->SaveConfigurationDialog()->ApplyButton());
        BackToTheRoomFromMain();
        // The method just called can fail with an ASSERT and still return here. Without this
        // question the step would go on to open a terminal in a room that may not be there.
        ASSERT_FALSE(HasFatalFailure());
        const std::int64_t deck = Scalar(DataFile("UserConfiguration"),
                                         "SELECT DeckConfigurationKey FROM DeckConfiguration WHERE "
                                         "DeckConfigurationName = 'Bulwark Line'");
        ASSERT_NE(deck, -1);
        EXPECT_EQ(Scalar(DataFile("UserConfiguration"),
                         "SELECT HeroKey FROM DeckConfiguration WHERE DeckConfigurationKey = " +
                             std::to_string(deck)),
                  Key("Council.Hero.Varro").Hash());
        EXPECT_EQ(StoredDeckUnits(deck), chosen);

        // The overview lists the deck; edited and changed, Revert leaves it as stored.
        decks = OpenTerminal<vandrel::decksystem::DeckOverviewSceneEntry>("DeckOverview");
        ASSERT_NE(decks, nullptr);
        ASSERT_EQ(decks->Window()->Decks().size(), rows + 1);
        vandrel::deck::DeckEntryPtr row;
        for (const auto& entry : decks->Window()->Decks()) {
            if (entry->DeckConfiguration()->ConfigName() == "Bulwark Line") {
                row = entry;
            }
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->CountLabel()->Text(), "0") << "never built";
        Release(*row->EditButton());
        window = DeckEditor();
        ASSERT_NE(window, nullptr) << testing::PrintToString(LogLines());
        ASSERT_EQ(window->FactionUnitTypeSlots().size(), slots.size());
        // The number of slots stands for "not found". If no slot holds step 6's design, the
        // comparison with the number of tabs below fails, as there is one tab for each slot,
        // instead of an index past the end being used.
        std::size_t onager = slots.size();
        for (std::size_t j = 0; j < slots.size(); ++j) {
            const auto entry = window->Entry(window->FactionUnitTypeSlots()[j]->Id());
            ASSERT_NE(entry, nullptr) << j;
            EXPECT_EQ(static_cast<std::int64_t>(entry->ConfigId().Hash()), chosen.at(j)) << j;
            if (static_cast<std::int64_t>(entry->ConfigId().Hash()) == m_design) {
                onager = j;
            }
        }
        ASSERT_LT(onager, window->CardModels().size());
        const auto& [onagerTab, onagerCards] = window->CardModels()[onager];
        window->CraftingWindow()->CardViewFrame()->TabList()->Select(onagerTab);
        // Another Onager design than the stored one has to be selected, or there would be no
        // change to revert. The ASSERT after the press confirms that the slot really holds a
        // different design by then.
        for (const auto& card : onagerCards->Values()) {
            if (static_cast<std::int64_t>(journeytest::DesignOf(card)->ConfigId().Hash()) !=
                m_design) {
                window->CraftingWindow()->CardViewFrame()->CardList()->Select(card);
                break;
            }
        }
        Release(*window->SelectUnitButton());
        ASSERT_NE(
            static_cast<std::int64_t>(
                window->Entry(window->FactionUnitTypeSlots()[onager]->Id())->ConfigId().Hash()),
            m_design);
        Release(*window->CraftingWindow()->BackButton());
        ASSERT_TRUE(window->SaveConfigurationDialog()->ObjectEnabled());
        Release(*window->SaveConfigurationDialog()->RevertButton());
        BackToTheRoomFromMain();
        // The press on Revert and the return to the room must leave the rows as the first save
        // wrote them, in the same order and number.
        EXPECT_EQ(StoredDeckUnits(deck), chosen) << "reverted: nothing written";
    }

    // 7. The deck overview: rows with their stock; a build charges, completes and raises the
    // stock; a cancel loses the Rad.
    void DeckOverview() {
        // This runs after the deck editor, so the new deck is expected as the third row. The step
        // leaves one more copy of the first deck in stock and 90 Rad less than it found.
        auto* entry = OpenTerminal<vandrel::decksystem::DeckOverviewSceneEntry>("DeckOverview");
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->Window(), nullptr);
        const auto& window = *entry->Window();
        std::vector<std::string> names;
        for (const auto& row : window.Decks()) {
            names.push_back(row->DeckConfiguration()->ConfigName());
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Aurelian's Cohort", "Varro's Shield Wall",
                                                   "Bulwark Line"}))
            << "the Council's two decks and step 8's";
        ASSERT_EQ(window.Decks().size(), 3U);
        EXPECT_FALSE(window.DeleteConfigDialog()->ObjectEnabled()) << "no dialog before a press";
        EXPECT_FALSE(window.NewConfigDialog()->ObjectEnabled());
        EXPECT_FALSE(window.FinishDialog()->ObjectEnabled());
        EXPECT_FALSE(window.InsufficientRadDialog()->ObjectEnabled());
        ASSERT_NE(window.HeroDetailWindow(), nullptr);
        EXPECT_FALSE(window.HeroDetailWindow()->ObjectEnabled()) << "no hero asked for yet";
        // A deck without a stock row counts as 0. The colour is compared as a yes or no with
        // "fewer than one copy", so a red label on a deck in stock fails just as a missing red on
        // an empty one does.
        for (const auto& row : window.Decks()) {
            const std::int64_t stock = std::max<std::int64_t>(StoredStock(row->Deck()->Id()), 0);
            EXPECT_EQ(row->CountLabel()->Text(), std::to_string(stock));
            EXPECT_EQ(row->CountLabel()->ColorKey() == Key("Color.Red"), stock < 1);
        }
        // The first deck of the list. FinishADeck, both lobbies and the restart go on working with
        // it, so the changes of its stock add up over the steps.
        m_deck = Row(window, 0)->Deck()->Id();
        const std::int64_t stock = std::max<std::int64_t>(StoredStock(m_deck), 0);
        const std::int32_t before = Rad();
        // Two presses start a build: the window's build button first, then the one in the row. The
        // price is gone from the model and from the file directly after the second press, before
        // time has passed.
        Release(*window.BuildButton());
        Release(*Row(window, 0)->BuildButton());
        EXPECT_EQ(Rad(), before - 45);
        EXPECT_EQ(StoredRad(), before - 45);
        EXPECT_EQ(StoredProgresses("Deck"), 1);
        EXPECT_TRUE(window.DeckBuildingFrame()->ObjectEnabled());
        // After 30 of 45 s the build must still be shown; the next 16 s bring it to 46 s, just
        // past the end. The stock goes up and the progress row disappears without a further press.
        Pass(30);
        EXPECT_TRUE(window.DeckBuildingFrame()->ObjectEnabled()) << "45 s to build";
        Pass(16);
        EXPECT_FALSE(window.DeckBuildingFrame()->ObjectEnabled());
        EXPECT_EQ(StoredStock(m_deck), stock + 1);
        EXPECT_EQ(Row(window, 0)->CountLabel()->Text(), std::to_string(stock + 1));
        EXPECT_EQ(StoredProgresses("Deck"), 0);

        // A second build for 45 Rad, cancelled at once. Together with the completed one that makes
        // 90 Rad since the start of the step, and the stock keeps only the copy from the first
        // build.
        Release(*window.BuildButton());
        Release(*Row(window, 0)->BuildButton());
        const auto& frame = window.DeckBuildingFrame();
        Release(*frame->CancelButton());
        Release(*frame->CancelDialog()->ApplyButton());
        EXPECT_FALSE(frame->ObjectEnabled());
        EXPECT_EQ(Rad(), before - 90) << "a cancelled build gives nothing back";
        EXPECT_EQ(StoredRad(), before - 90);
        EXPECT_EQ(StoredProgresses("Deck"), 0);
        EXPECT_EQ(StoredStock(m_deck), stock + 1);
        BackToTheRoom();
    }

    // 9. Research: tabs, a build that completes, a cancel; on completion the entry goes and
    // its successors appear.
    void ResearchScreen() {
        // The screen is left open at the end, because FinishWithAPurchase goes on in the same
        // window and doesn't open the terminal again.
        auto* entry = OpenTerminal<vandrel::researchsystem::ResearchOverviewSceneEntry>(
            "ResearchOverview");
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->Window(), nullptr);
        const auto& window = *entry->Window();
        std::vector<std::string> tabs;
        for (const auto& tab : window.TabListControl()->TabList()->Items()) {
            tabs.push_back(tab->Id().FullPath());
        }
        EXPECT_EQ(tabs, (std::vector<std::string>{"Technology", "Council.Gladius",
                                                  "Council.Onager", "Council.Scorpion",
                                                  "Council.Legion"}));
        const Key logistics("Council.Research.Logistics");
        const Key foundries("Council.Research.Foundries");
        const Key formations("Council.Research.Legion.Formations");
        // The list has a single row at the start, which later checks build on: once this research
        // is completed, its successor must stand alone in its place.
        EXPECT_EQ(Listed(window), std::vector<std::string>{logistics.FullPath()});
        ASSERT_NE(ResearchEntry(window, logistics), nullptr);

        std::int32_t before = Rad();
        Release(*window.BuildButton());
        Release(*ResearchEntry(window, logistics)->BuildButton());
        EXPECT_EQ(Rad(), before - 30);
        EXPECT_EQ(StoredProgresses("Research"), 1);
        // The time is enough for this research to complete, and further frames run before the list
        // is checked. Completion shows in three places: a row among the completed ones, no running
        // progress, and a list that has moved on.
        Pass(3);
        StepFrames(30);
        EXPECT_EQ(StoredCompleted(logistics), 1);
        EXPECT_EQ(StoredProgresses("Research"), 0);
        EXPECT_FALSE(window.ResearchBuildingFrame()->ObjectEnabled());
        EXPECT_EQ(Listed(window), std::vector<std::string>{foundries.FullPath()})
            << "the completed research goes, its successor comes";

        // The next research is listed under another tab, and ResearchEntry and Listed then work on
        // that tab.
        SelectTab(window, Key("Council.Legion"));
        ASSERT_NE(ResearchEntry(window, formations), nullptr);
        before = Rad();
        Release(*window.BuildButton());
        Release(*ResearchEntry(window, formations)->BuildButton());
        // The price isn't fixed here, so the step only asks that something was paid. After the
        // cancel the Rad must still be below the old amount and agree with the file.
        EXPECT_LT(Rad(), before);
        const auto& frame = window.ResearchBuildingFrame();
        Release(*frame->CancelButton());
        Release(*frame->CancelDialog()->ApplyButton());
        EXPECT_FALSE(frame->ObjectEnabled());
        EXPECT_LT(Rad(), before) << "a cancelled research gives nothing back";
        EXPECT_EQ(StoredRad(), Rad());
        EXPECT_EQ(StoredProgresses("Research"), 0);
        EXPECT_EQ(StoredCompleted(formations), 0);
        // A cancelled research stays on offer. Restart relies on that when it starts this one
        // again.
        EXPECT_EQ(Listed(window), std::vector<std::string>{formations.FullPath()});
        // Back to the tab with the Foundries, which the next step looks for straight away in this
        // open window.
        SelectTab(window, Key("Technology"));
    }

    // 9 and 10. Finishing at ten times the cost with too little Rad: the insufficient dialog
    // leads to the shop, a purchase adds the Rad at once, and the finish then succeeds.
    void FinishWithAPurchase() {
        // Takes the research screen as ResearchScreen left it: open, with the Technology tab
        // selected and the Foundries on offer. No terminal is pressed first.
        auto* entry = Engine().FindObjectOfType<vandrel::researchsystem::ResearchOverviewSceneEntry>();
        ASSERT_NE(entry, nullptr);
        const auto& window = *entry->Window();
        const Key foundries("Council.Research.Foundries");
        ASSERT_NE(ResearchEntry(window, foundries), nullptr);
        Release(*window.BuildButton());
        Release(*ResearchEntry(window, foundries)->BuildButton());
        const auto& frame = window.ResearchBuildingFrame();
        ASSERT_TRUE(frame->ObjectEnabled());
        Release(*frame->FinishButton());
        const auto& finish = window.FinishDialog();
        ASSERT_TRUE(finish->ObjectEnabled());
        // The price of finishing is read from the dialog, and the Rad is noted after the build
        // itself has been paid for. The amounts below therefore contain only the purchase and the
        // finish.
        const std::int32_t cost = finish->NeededRad();
        const std::int32_t before = Rad();
        // A condition for the rest of the step, not a result of it: with enough Rad the finish
        // would succeed at once, and neither the insufficient dialog nor the shop would appear.
        // More starting Rad or a lower price in the data would stop the step here.
        ASSERT_GT(cost, before) << "the journey is short of Rad here";
        Release(*finish->ApplyButton());
        EXPECT_EQ(Rad(), before) << "too little: nothing taken";
        ASSERT_TRUE(window.InsufficientRadDialog()->ObjectEnabled());
        // Agreeing to get more Rad opens the shop on top of the research screen, whose window and
        // dialogs stay in use. That is why the references taken above are still used after the
        // shop has closed.
        Release(*window.InsufficientRadDialog()->ApplyButton());
        ASSERT_TRUE(StepUntil([] { return TopId() == Key("RadBuyWindow"); }, 300))
            << TopId().FullPath();
        StepFrames(3);
        auto* shop = Engine().FindObjectOfType<vandrel::iapsytem::RadBuyWindowSceneEntry>();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(shop->RadBuyWindow(), nullptr);
        // With 50 Rad and a price of 600, for example, the purchase makes 1550 and the finish
        // leaves 950. Both the model and the file are checked after each of the two.
        Release(*shop->RadBuyWindow()->Rad1500BuyControl()->Button());
        EXPECT_EQ(Rad(), before + 1500);
        EXPECT_EQ(StoredRad(), before + 1500) << "the purchase is written at once";
        StepFrames(3);
        EXPECT_EQ(TopId(), Key("ResearchOverview")) << "the shop is popped";
        // The finish isn't carried out by the purchase: its dialog is open again and needs a
        // second Apply, which now succeeds.
        ASSERT_TRUE(finish->ObjectEnabled()) << "the finish is offered again";
        Release(*finish->ApplyButton());
        EXPECT_EQ(Rad(), before + 1500 - cost);
        EXPECT_EQ(StoredRad(), before + 1500 - cost);
        StepFrames(30);
        EXPECT_EQ(StoredCompleted(foundries), 1);
        EXPECT_FALSE(frame->ObjectEnabled());
        BackToTheRoom();
    }

    // 7. A deck build finished at once costs ten times its price.
    void FinishADeck() {
        auto* entry = OpenTerminal<vandrel::decksystem::DeckOverviewSceneEntry>("DeckOverview");
        ASSERT_NE(entry, nullptr);
        const auto& window = *entry->Window();
        // The stock is at least 1 here from the build completed in DeckOverview, so the row exists
        // and needs no raising from -1. The Rad needed comes from what is left of the purchase in
        // the step before.
        const std::int64_t stock = StoredStock(m_deck);
        const std::int32_t before = Rad();
        Release(*window.BuildButton());
        Release(*Row(window, 0)->BuildButton());
        Release(*window.DeckBuildingFrame()->FinishButton());
        ASSERT_TRUE(window.FinishDialog()->ObjectEnabled());
        // The build costs 45 Rad when it starts, and finishing costs ten times that on top: 45 +
        // 450 = 495 in all. The copy is in stock right after the press, with no time passing.
        EXPECT_EQ(window.FinishDialog()->NeededRad(), 450);
        Release(*window.FinishDialog()->ApplyButton());
        EXPECT_EQ(Rad(), before - 45 - 450);
        EXPECT_EQ(StoredRad(), before - 45 - 450);
        EXPECT_EQ(StoredStock(m_deck), stock + 1);
        EXPECT_EQ(Row(window, 0)->CountLabel()->Text(), std::to_string(stock + 1));
        BackToTheRoom();
    }

    // 11. The mission map: markers coloured by kind, the briefing with gains and pains, back
    // hides the map; then the briefing's start opens the lobby of a Story mission.
    void MissionMap() {
        using vandrel::missionsystem::MissionTargetView;
        auto* entry = OpenTerminal<vandrel::missionsystem::MissionMapSceneEntry>("MissionMap");
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->Window(), nullptr);
        // Reads the current markers at each call. A view of another type goes into the list as
        // null, which the loop below turns into a failure instead of skipping it.
        const auto markers = [entry] {
            std::vector<std::shared_ptr<MissionTargetView>> found;
            for (const auto& view : entry->Window()->MissionTargetSystem()->TargetViews()) {
                found.push_back(std::dynamic_pointer_cast<MissionTargetView>(view));
            }
            return found;
        };
        // Maps the beginning of a mission's id to the colour of its marker. A mission whose id
        // starts with none of these prefixes passes the loop without a check on its colour.
        const struct {
            const char* prefix;
            const char* color;
        } kinds[] = {{"Mission.Story.", "Color.Cyan"},
                     {"Mission.Hotseat.", "Color.Orange"},
                     {"Mission.Multiplayer.", "Color.Magenta"},
                     {"Mission.Wave.", "Color.Red"}};
        std::shared_ptr<MissionTargetView> story;
        ASSERT_FALSE(markers().empty());
        for (const auto& marker : markers()) {
            ASSERT_NE(marker, nullptr);
            const std::string id = marker->Payload()->Id().FullPath();
            for (const auto& kind : kinds) {
                // Searching backwards from position 0 can match only at the very start, so this
                // asks whether the id begins with the prefix.
                if (id.rfind(kind.prefix, 0) == 0) {
                    EXPECT_EQ(marker->Color(), Key(kind.color)) << id;
                }
            }
            if (id == "Mission.Story.SaltHarbour") {
                story = marker;
            }
        }
        ASSERT_NE(story, nullptr);
        const auto& briefing = entry->Window()->MissionDetailWindow();
        // Two presses lead to the briefing: one selects the marker, the next is on the start
        // button it offers. An ASSERT in here leaves only the lambda and not the step.
        const auto open = [&] {
            Release(*story->SelectionButton());
            Release(*story->StartButton());
            ASSERT_TRUE(briefing->ObjectEnabled());
            EXPECT_EQ(briefing->Mission(), story->Payload());
        };
        open();
        std::vector<std::string> outcomes;
        for (const auto& item : briefing->OutcomeModel()->Values()) {
            outcomes.push_back(item->Id().FullPath());
        }
        // What can be won and lost, in the order shown. The end dialog of the lost match in
        // ToTheEnd lists only the "Pain.Rad" part of it.
        EXPECT_EQ(outcomes, (std::vector<std::string>{"Gain.Rad", "Gain.Research", "Pain.Rad"}));
        briefing->Hide();
        BackToTheRoom();
        // The entry is read after the room shows again, so this relies on the map's scene staying
        // loaded while hidden; only its markers must be gone. The map is then opened a second time
        // through its terminal to start the mission.
        EXPECT_TRUE(entry->Window()->MissionTargetSystem()->TargetViews().empty())
            << "back hides the map";

        // The step ends in the lobby, and StoryLobby goes on from there without opening anything.
        OpenLobby("Mission.Story.SaltHarbour");
    }

    // Opens the mission's briefing on the mission map and starts it: its lobby opens.
    void OpenLobby(const char* a_mission) {
        using vandrel::missionsystem::MissionTargetView;
        // Both lobbies are reached through here. Failures end only this method, so HotseatLobby
        // asks HasFatalFailure right after the call, while MissionMap has nothing left to do after
        // it.
        auto* entry = OpenTerminal<vandrel::missionsystem::MissionMapSceneEntry>("MissionMap");
        ASSERT_NE(entry, nullptr);
        std::shared_ptr<MissionTargetView> chosen;
        for (const auto& view : entry->Window()->MissionTargetSystem()->TargetViews()) {
            const auto marker = std::dynamic_pointer_cast<MissionTargetView>(view);
            if (marker != nullptr && marker->Payload()->Id() == Key(a_mission)) {
                chosen = marker;
            }
        }
        ASSERT_NE(chosen, nullptr) << a_mission << " is on the map";
        Release(*chosen->SelectionButton());
        Release(*chosen->StartButton());
        const auto& briefing = entry->Window()->MissionDetailWindow();
        ASSERT_TRUE(briefing->ObjectEnabled());
        Release(*briefing->ApplyButton());
        // The lobby counts as open when its frame exists, since the callers go straight to the
        // frame and its player entries.
        ASSERT_TRUE(StepUntil(
            [this] {
                auto* lobby =
                    Engine().FindObjectOfType<vandrel::lobby::MissionMapConfigurationSceneEntry>();
                return lobby != nullptr && lobby->Frame() != nullptr;
            },
            600))
            << testing::PrintToString(LogLines());
    }

    // Buys a copy of a deck through the finish dialog, by way of the shop when short of Rad.
    void BuyWithTheShop(const vandrel::ui::InstantFinishDialogPtr& a_dialog,
                        const vandrel::ui::InsufficientDialogPtr& a_insufficient) {
        // The first Apply is also the test for enough Rad: if the insufficient dialog stays
        // closed, the purchase went through and nothing is left to do. Otherwise one visit to the
        // shop has to cover the price, as the second Apply isn't followed by another look. Whether
        // the copy arrived is for the caller to check.
        Release(*a_dialog->ApplyButton());
        if (!a_insufficient->ObjectEnabled()) {
            return;
        }
        Release(*a_insufficient->ApplyButton());
        ASSERT_TRUE(StepUntil([] { return TopId() == Key("RadBuyWindow"); }, 300))
            << TopId().FullPath();
        StepFrames(3);
        auto* shop = Engine().FindObjectOfType<vandrel::iapsytem::RadBuyWindowSceneEntry>();
        ASSERT_NE(shop, nullptr);
        Release(*shop->RadBuyWindow()->Rad3500BuyControl()->Button());
        StepFrames(3);
        ASSERT_TRUE(a_dialog->ObjectEnabled()) << "the buy is offered again";
        Release(*a_dialog->ApplyButton());
    }

    // Where the board's slots face; every slot of the level faces the same way.
    static platform::Vector3 SlotsFacing(const kel::game::map::Level& a_level) {
        // Turns the forward vector (0, 0, 1) by each slot's rotation, which gives the direction
        // the slot faces. A slot without rotation gives (0, 0, 1), and one turned by half about
        // the vertical axis gives (0, 0, -1). Height isn't compared. A level without slots is a
        // failure and gives the zero vector, so there is still something to return.
        std::vector<platform::Vector3> facings;
        for (const auto* lane : a_level.Lanes()) {
            for (const auto* node : lane->Nodes()) {
                for (const auto* slot : node->NodeSlots()) {
                    facings.push_back(slot->Object().Rotation() * platform::Vector3{0, 0, 1});
                }
            }
        }
        EXPECT_FALSE(facings.empty());
        for (const auto& facing : facings) {
            EXPECT_NEAR(facing.x, facings.front().x, 1e-3F);
            EXPECT_NEAR(facing.z, facings.front().z, 1e-3F);
        }
        return facings.empty() ? platform::Vector3{} : facings.front();
    }
    // The mini map as shown, per lane of the level: its column's place among the map's columns
    // and the node index of each of its tiles, top to bottom.
    struct MiniMapLane {
        // Counted from 0 among the columns of the map; -1 means that no column was found for the
        // lane.
        std::ptrdiff_t column = -1;
        // A lane of three nodes shown in its normal order has 0, 1, 2 here, and 2, 1, 0 when the
        // map runs the other way.
        std::vector<int> nodes;
    };
    using MiniMapPicture = std::vector<MiniMapLane>;
    static MiniMapPicture MiniMapShown(const vandrel::minimap::engine::MiniMapKBehavior& a_map,
                                       const kel::game::map::Level& a_level) {
        // The picture is read from the scene tree: a lane's tiles share a parent, the column, and
        // the column's place among its siblings is its place on the map. The order of the column's
        // children is the order shown. The lanes keep the level's order, so two pictures of the
        // same level can be compared index by index.
        MiniMapPicture picture;
        for (const auto* lane : a_level.Lanes()) {
            MiniMapLane shown;
            const auto tiles = a_map.LaneTiles(lane);
            // A lane without tiles, or whose first tile is gone, has no column. It then keeps -1
            // and an empty list, and the check on the number of nodes below reports it.
            const platform::SceneObject* column =
                tiles.empty() || tiles.front().Get() == nullptr ? nullptr : tiles.front()->Parent();
            if (column != nullptr && column->Parent() != nullptr) {
                const auto siblings = column->Parent()->Children();
                shown.column =
                    std::find(siblings.begin(), siblings.end(), column) - siblings.begin();
                // A tile's position in the lane's list is taken as its node index, so each child
                // is looked up in that list. Children that aren't tiles are passed over and add
                // nothing.
                for (const platform::SceneObject* child : column->Children()) {
                    for (std::size_t n = 0; n < tiles.size(); ++n) {
                        if (tiles[n].Get() == child) {
                            shown.nodes.push_back(static_cast<int>(n));
                        }
                    }
                }
            }
            EXPECT_EQ(shown.nodes.size(), lane->Nodes().size());
            picture.push_back(std::move(shown));
        }
        return picture;
    }

    // 13. The hotseat lobby: both people choose decks (the second buys a copy it lacks); the
    // start uses up a copy of the first one's deck only; the match ends by the back button.
    void HotseatLobby() {
        // Runs after the story match has ended, with the room open again. The first deck still has
        // a copy: DeckOverview and FinishADeck added one each and the story match used up one.
        OpenLobby("Mission.Hotseat.TheArena");
        ASSERT_FALSE(HasFatalFailure());
        auto* entry = Engine().FindObjectOfType<vandrel::lobby::MissionMapConfigurationSceneEntry>();
        auto* lobby = dynamic_cast<vandrel::lobby::MissionMapConfigFrame*>(entry->Frame().get());
        ASSERT_NE(lobby, nullptr);
        ASSERT_EQ(lobby->PlayerEntries().size(), 2U);
        const auto& decks = *lobby->DeckSelectionWindow();

        Release(*lobby->PlayerEntries()[0]->SelectButton());
        StepFrames(30);
        for (const auto& row : decks.Decks()) {
            if (row->DeckConfiguration()->ConfigId() == m_deck) {
                ASSERT_EQ(row->CountLabel()->Text(), std::to_string(StoredStock(m_deck)));
                Release(*row->SelectButton());
            }
        }
        // With one of two decks chosen the start must stay locked. It becomes active only after
        // the second person has chosen as well.
        EXPECT_FALSE(lobby->StartGameButton()->Active()) << "the second person has no deck yet";

        Release(*lobby->PlayerEntries()[1]->SelectButton());
        StepFrames(30);
        // There is no break, so the last listed deck other than the first person's is taken. It
        // has to be one without copies, which the ASSERT below makes sure of, or buying one
        // couldn't be shown.
        vandrel::deck::DeckEntryPtr other;
        for (const auto& row : decks.Decks()) {
            if (row->DeckConfiguration()->ConfigId() != m_deck) {
                other = row;
            }
        }
        ASSERT_NE(other, nullptr);
        const Key otherDeck = other->DeckConfiguration()->ConfigId();
        const std::int64_t otherStock = std::max<std::int64_t>(StoredStock(otherDeck), 0);
        ASSERT_EQ(otherStock, 0) << "a deck never built";
        EXPECT_EQ(other->CountLabel()->ColorKey(), Key("Color.Red"));
        EXPECT_FALSE(other->SelectButton()->ObjectEnabled()) << "no copy to choose";
        // In the lobby the build button leads straight to the finish dialog, so the copy is bought
        // at once instead of being built over time. The row must offer its select button directly
        // after the purchase.
        Release(*other->BuildButton());
        ASSERT_TRUE(decks.FinishDialog()->ObjectEnabled());
        BuyWithTheShop(decks.FinishDialog(), decks.InsufficientRadDialog());
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(StoredStock(otherDeck), 1) << "the copy bought";
        ASSERT_TRUE(other->SelectButton()->ObjectEnabled()) << "choosable at once";
        Release(*other->SelectButton());
        ASSERT_TRUE(lobby->StartGameButton()->Active());

        // Both amounts are read after the purchase and just before the start, so the differences
        // checked later come from the match alone.
        const std::int64_t first = StoredStock(m_deck);
        const std::int64_t rad = StoredRad();
        Release(*lobby->StartGameButton());
        // Checked right after the press, before the level loads. The stock is raised from a
        // possible -1 to 0, since this may have been the last copy.
        EXPECT_EQ(std::max<std::int64_t>(StoredStock(m_deck), 0), first - 1);
        EXPECT_EQ(StoredStock(otherDeck), 1) << "the second person keeps his copy";
        ASSERT_TRUE(StepUntil(
            [this] {
                auto* level = Engine().FindObjectOfType<vandrel::level::LevelSceneEntry>();
                return level != nullptr && level->Controller() != nullptr;
            },
            900))
            << testing::PrintToString(LogLines());
        auto* level = Engine().FindObjectOfType<vandrel::level::LevelSceneEntry>();
        const auto& controller = *level->Controller();
        ASSERT_EQ(controller.PlayerInputs().size(), 2U);
        EXPECT_EQ(controller.RoundSystem()->ActivePlayer(), controller.PlayerInputs()[0]->Player());
        auto* gameUI = Engine().FindObjectOfType<vandrel::hud::GameUISceneEntry>();
        const auto& ui = *gameUI->MadeUI();
        const auto& window = *ui.Hud()->Window();
        const auto firstPerson = controller.PlayerInputs()[0]->Player();
        const auto second = controller.PlayerInputs()[1]->Player();
        const auto* map = Engine().FindObjectOfType<vandrel::minimap::engine::MiniMapKBehavior>();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(controller.Level(), nullptr);
        const auto& board = *controller.Level();
        const auto& directions = kel::game::map::Keys::Direction();
        EXPECT_EQ(map->ActiveDirection(), directions.Forward);
        // The direction and the picture of the mini map are recorded during the first person's
        // turn. Everything about the turned board is measured against these two, so they have to
        // be taken before the first skip.
        const platform::Vector3 ahead = SlotsFacing(board);
        const MiniMapPicture shown = MiniMapShown(*map, board);
        ASSERT_EQ(shown.size(), board.Lanes().size());
        // Presses skip and runs one frame until the given player is active, at most 60 times. If
        // that player is active already, nothing is pressed. The result says whether the turn was
        // reached, so a caller can assert on it.
        const auto turnTo = [&](const kel::game::unit::FactionPtr& a_player) {
            for (int i = 0; i < 60 && controller.RoundSystem()->ActivePlayer() != a_player; ++i) {
                Release(*window.ActionBar()->SkipButton());
                StepFrames(1);
            }
            return controller.RoundSystem()->ActivePlayer() == a_player;
        };
        ASSERT_TRUE(turnTo(second)) << "the second person's turn at the same device";

        // 17. The board turns for the second person and the mini map mirrors.
        EXPECT_EQ(map->ActiveDirection(), directions.Backward);
        const platform::Vector3 turned = SlotsFacing(board);
        // Facing the other way means the opposite sign on both ground axes: a board that faced (0,
        // 0, 1) must now face (0, 0, -1), within a small tolerance for the rotation's rounding.
        EXPECT_NEAR(turned.x, -ahead.x, 1e-3F);
        EXPECT_NEAR(turned.z, -ahead.z, 1e-3F) << "the slots face the other way";
        const MiniMapPicture mirrored = MiniMapShown(*map, board);
        ASSERT_EQ(mirrored.size(), shown.size());
        for (std::size_t lane = 0; lane < shown.size(); ++lane) {
            // Mirroring swaps the lanes from side to side: with three lanes in columns 0, 1 and 2,
            // the first must now be in column 2, the middle one stays, and the last is in column
            // 0. Each lane's nodes must also be in reverse order, so 0, 1, 2 becomes 2, 1, 0.
            const auto& opposite = shown[shown.size() - 1 - lane];
            EXPECT_EQ(mirrored[lane].column, opposite.column) << "the lanes change sides";
            EXPECT_EQ(mirrored[lane].nodes,
                      std::vector<int>(shown[lane].nodes.rbegin(), shown[lane].nodes.rend()))
                << "the lane runs the other way";
        }
        // The first person's turn turns both back.
        ASSERT_TRUE(turnTo(firstPerson));
        EXPECT_EQ(map->ActiveDirection(), directions.Forward);
        EXPECT_NEAR(SlotsFacing(board).z, ahead.z, 1e-3F);
        const MiniMapPicture back = MiniMapShown(*map, board);
        // The sizes aren't asserted for this third picture, so the loop stops at the shorter of
        // the two.
        for (std::size_t lane = 0; lane < shown.size() && lane < back.size(); ++lane) {
            EXPECT_EQ(back[lane].column, shown[lane].column);
            EXPECT_EQ(back[lane].nodes, shown[lane].nodes);
        }
        // The back button ends the match for both people, and the end dialog's button leads to the
        // headquarters. The Rad is then compared with the amount noted before the start.
        Release(*window.BackButton());
        StepFrames(2);
        ASSERT_TRUE(ui.Controller()->Ended());
        Release(*ui.Hud()->EndDialog()->ApplyButton());
        ASSERT_TRUE(StepUntil(
            [this] { return Room() != nullptr && Room()->Controller() != nullptr; }, 900));
        EXPECT_EQ(StoredRad(), rad) << "the mission credits no Rad";
    }

    // 12. The story lobby: the computer's deck shown, a deck chosen, the start uses up one copy
    // once and loads the level.
    void StoryLobby() {
        // The lobby was opened at the end of MissionMap, so its entry is looked for directly. The
        // first player entry is the person's and the second the computer's, which comes with a
        // deck already chosen.
        auto* entry = Engine().FindObjectOfType<vandrel::lobby::MissionMapConfigurationSceneEntry>();
        ASSERT_NE(entry, nullptr);
        auto* lobby = dynamic_cast<vandrel::lobby::MissionMapConfigFrame*>(entry->Frame().get());
        ASSERT_NE(lobby, nullptr);
        ASSERT_EQ(lobby->PlayerEntries().size(), 2U);
        const auto& human = lobby->PlayerEntries()[0];
        const auto& computer = lobby->PlayerEntries()[1];
        EXPECT_FALSE(computer->DeckCards()->Items().empty()) << "the computer's deck is shown";
        EXPECT_FALSE(lobby->StartGameButton()->Active());

        Release(*human->SelectButton());
        StepFrames(30);
        const auto& decks = *lobby->DeckSelectionWindow();
        bool chosen = false;
        for (const auto& row : decks.Decks()) {
            if (row->DeckConfiguration()->ConfigId() == m_deck) {
                Release(*row->SelectButton());
                chosen = true;
            }
        }
        ASSERT_TRUE(chosen) << "the deck built in the headquarters is listed";
        ASSERT_TRUE(lobby->StartGameButton()->Active());
        // Noted for ToTheEnd, which compares them with the files after the match. They have to be
        // read before the start is pressed, as the press already uses up a copy.
        m_stockBeforeMatch = StoredStock(m_deck);
        m_radBeforeMatch = StoredRad();
        Release(*lobby->StartGameButton());
        // The second press follows at once, while the level is still loading, and must not use up
        // another copy: the stock goes down by 1 and not by 2.
        Release(*lobby->StartGameButton());
        EXPECT_EQ(StoredStock(m_deck), m_stockBeforeMatch - 1) << "one copy, once";
        ASSERT_TRUE(StepUntil(
            [this] {
                auto* level = Engine().FindObjectOfType<vandrel::level::LevelSceneEntry>();
                return level != nullptr && level->Controller() != nullptr;
            },
            900))
            << testing::PrintToString(LogLines());
    }

    // 14. The level: both heroes built, the first player active, the countdown at 30, Rad 100,
    // the build cards and the mini map.
    void Level() {
        // StoryLobby has waited for the level and its controller, so they are used without a
        // check, while the game's UI is checked because that wait didn't cover it.
        auto* level = Engine().FindObjectOfType<vandrel::level::LevelSceneEntry>();
        auto* gameUI = Engine().FindObjectOfType<vandrel::hud::GameUISceneEntry>();
        ASSERT_NE(gameUI, nullptr);
        ASSERT_NE(gameUI->MadeUI(), nullptr);
        const auto& controller = *level->Controller();
        ASSERT_EQ(controller.PlayerInputs().size(), 2U);
        // The person is the first of the two players. The next two steps use this to tell the
        // person's turns, units and Rad from the computer's.
        m_person = controller.PlayerInputs()[0]->Player();
        EXPECT_EQ(controller.RoundSystem()->ActivePlayer(), m_person);
        for (const auto& input : controller.PlayerInputs()) {
            EXPECT_EQ(input->Player()->BuildUnits().Count(), 1U) << "the hero is built";
        }
        const auto& window = *gameUI->MadeUI()->Hud()->Window();
        EXPECT_EQ(window.RoundTimeLeftLabel()->Text(), "30");
        ASSERT_NE(m_person->Hero(), nullptr);
        // A hero that costs 20, for example, leaves 80 of the 100 Rad. The cost is taken from the
        // hero itself, so a change in the data needs no change here, and the label must show what
        // is left.
        EXPECT_EQ(m_person->RAD(), 100 - m_person->Hero()->RadCost())
            << "100 Rad to start, the hero's cost paid";
        EXPECT_EQ(window.RadViewFrame()->RadLabel()->Text(), std::to_string(m_person->RAD()));
        EXPECT_NE(Engine().FindObjectOfType<vandrel::minimap::engine::MiniMapKBehavior>(), nullptr);
        // This also leaves the build mode switched on, and PersonsTurn begins by asserting that it
        // is.
        Release(*window.ButtonFunctionBar()->BuildUnitButton());
        EXPECT_FALSE(window.BuildUnitFrame()->BuildCards().empty());
    }

    // 15. A person's turn through the HUD's buttons: every mode entered is left again by the
    // cancel, a command the situation refuses flashes its error, a card builds its unit.
    void PersonsTurn() {
        auto* gameUI = Engine().FindObjectOfType<vandrel::hud::GameUISceneEntry>();
        const auto& ui = *gameUI->MadeUI();
        std::vector<std::string> flashes;
        // The sink collects the ids of the flashed messages in a local vector that it refers to,
        // so it has to be taken off before the method returns, which the last statement does.
        ui.Hud()->SetFlashSink([&flashes](const Key&, const Key& a_id, const Key&, float) {
            flashes.push_back(a_id.FullPath());
        });
        const auto& window = *ui.Hud()->Window();
        const auto& controller = *ui.Controller();
        const auto& bar = *window.ButtonFunctionBar();
        using vandrel::gameui::GameUIMode;
        const auto mode = [&controller] { return static_cast<int>(controller.Mode()); };
        const auto rest = static_cast<int>(GameUIMode::CameraMovement);

        // Build mode is on from the level's step; a card builds its unit and pays its Rad.
        ASSERT_EQ(mode(), static_cast<int>(GameUIMode::Build));
        ASSERT_FALSE(window.BuildUnitFrame()->BuildCards().empty());
        const auto card = window.BuildUnitFrame()->BuildCards().front();
        // The card is selected first and then swiped to build. The number of units and the Rad are
        // noted between the two, so the differences belong to the swipe. Building also ends the
        // build mode.
        Release(*card->SelectButton());
        const std::size_t built = m_person->BuildUnits().Count();
        const std::int32_t rad = m_person->RAD();
        contenttest::Swipe(*card->DragButton());
        StepFrames(2);
        EXPECT_EQ(m_person->BuildUnits().Count(), built + 1);
        EXPECT_LT(m_person->RAD(), rad) << "the unit's Rad is paid";
        EXPECT_EQ(window.RadViewFrame()->RadLabel()->Text(), std::to_string(m_person->RAD()));
        EXPECT_EQ(mode(), rest);

        // Each mode's button: the mode, or a flashed error and rest; the cancel leads to rest.
        const struct {
            const char* name;
            const kel::ui::ButtonPtr button;
            GameUIMode mode;
        } presses[] = {
            {"move", bar.MoveButton(), GameUIMode::UnitMovement},
            {"attack", bar.AttackButton(), GameUIMode::Attack},
            {"ability", bar.AbilityButton(), GameUIMode::Ability},
            {"level up", window.LevelUpButton(), GameUIMode::LevelUp},
            {"build", bar.BuildUnitButton(), GameUIMode::Build},
        };
        for (const auto& press : presses) {
            SCOPED_TRACE(press.name);
            ASSERT_EQ(mode(), rest);
            flashes.clear();
            Release(*press.button);
            StepFrames(2);
            // Whether a command is possible depends on the state of the match, so both outcomes
            // are accepted, but not a mixture. Either the mode is entered without a message, or
            // the game stays at rest and exactly one message with the prefix "Error." is flashed.
            if (mode() == rest) {
                EXPECT_EQ(flashes.size(), 1U) << "a refused command says why";
                for (const auto& flash : flashes) {
                    EXPECT_EQ(flash.rfind("Error.", 0), 0U) << flash;
                }
                continue;
            }
            EXPECT_EQ(mode(), static_cast<int>(press.mode));
            EXPECT_TRUE(flashes.empty()) << testing::PrintToString(flashes);
            Release(*window.ActionBar()->CancelButton());
            StepFrames(2);
            EXPECT_EQ(mode(), rest) << "the cancel";
        }
        // The move button in the movement mode is refused with the mode's message.
        Release(*bar.MoveButton());
        StepFrames(2);
        // The second press makes sense only if the first one entered the mode; if the move was
        // refused, as the loop above allows, this part is skipped. The message is checked without
        // running a frame, so it must come from within the press.
        if (mode() == static_cast<int>(GameUIMode::UnitMovement)) {
            flashes.clear();
            Release(*bar.MoveButton());
            EXPECT_EQ(flashes, std::vector<std::string>{"Error.CantChangeUnit"});
            Release(*window.ActionBar()->CancelButton());
            StepFrames(2);
        }
        EXPECT_EQ(mode(), rest);
        ui.Hud()->SetFlashSink(nullptr);
    }

    // 16 and 19. The computer's turn, the person's again, on to the end: the end dialog, the
    // units back in the pool, back to the headquarters without Rad credited by the mission.
    void ToTheEnd() {
        auto* level = Engine().FindObjectOfType<vandrel::level::LevelSceneEntry>();
        auto* gameUI = Engine().FindObjectOfType<vandrel::hud::GameUISceneEntry>();
        const auto& ui = *gameUI->MadeUI();
        const auto& window = *ui.Hud()->Window();
        const auto& rounds = *level->Controller()->RoundSystem();
        // The computer plays its whole turn as it becomes active, so its turns show in the
        // count of turns begun.
        const auto begun = rounds.TurnsBegun();
        // The count starts during the person's turn. The turns that begin after it are the
        // computer's, the person's, the computer's and the person's again, which makes 4 and
        // leaves the person active. Waiting to see the computer as the active player wouldn't
        // work, as its turn is over by the next look.
        for (int i = 0; i < 600 && rounds.TurnsBegun() < begun + 4; ++i) {
            if (rounds.ActivePlayer() == m_person) {
                // The button may be missing, and then there is simply nothing to collect. Rad
                // gathered here belongs to the match and must not show up in the headquarters'
                // amount checked at the end.
                if (const auto rad = window.RadViewFrame()->GenerateDragButton()) {
                    contenttest::Swipe(*rad);
                }
                Release(*window.ActionBar()->SkipButton());
            }
            StepFrames(1);
        }
        EXPECT_GE(rounds.TurnsBegun(), begun + 4) << "the computer's turn, then the person's";
        EXPECT_EQ(rounds.ActivePlayer(), m_person);
        EXPECT_FALSE(ui.Controller()->Ended());
        // The person gives up: the back button ends the match as failed.
        Release(*window.BackButton());
        StepFrames(2);
        ASSERT_TRUE(ui.Controller()->Ended()) << "a hero fell";
        const auto dialog = ui.Hud()->EndDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->ObjectEnabled());
        EXPECT_TRUE(dialog->Failed()) << "given up";
        EXPECT_EQ(dialog->Message()->Text(), "Defeat");
        std::vector<std::string> pains;
        for (const auto& item : dialog->OutcomeModel()->Values()) {
            pains.push_back(item->Id().FullPath());
        }
        EXPECT_EQ(pains, std::vector<std::string>{"Pain.Rad"});
        EXPECT_EQ(level->Controller()->GetState(), vandrel::level::GameController::State::Ended);
        for (const auto& input : level->Controller()->PlayerInputs()) {
            for (const auto& [id, unit] : input->Player()->BuildUnits()) {
                // A unit may still refer to the slot it last stood in. What counts is that the
                // slot no longer names the unit as its actor, so either no slot or a slot without
                // this unit passes.
                const auto* slot = unit->CurrentSlot();
                EXPECT_TRUE(slot == nullptr || slot->Actor() != unit)
                    << id.FullPath() << " left its slot for the pool";
            }
        }
        Release(*dialog->ApplyButton());
        ASSERT_TRUE(StepUntil(
            [this] { return Room() != nullptr && Room()->Controller() != nullptr; }, 900))
            << testing::PrintToString(LogLines());
        EXPECT_EQ(TopId(), Key("BaseUI"));
        // File and model are both compared with the amount noted in the lobby, and the stock shows
        // that the whole match cost the one copy taken at the start.
        EXPECT_EQ(StoredRad(), m_radBeforeMatch) << "the mission credits no Rad";
        EXPECT_EQ(Rad(), m_radBeforeMatch);
        EXPECT_EQ(StoredStock(m_deck), m_stockBeforeMatch - 1);
    }

    // 20. A restart: the same Rad, stock, running builds with their progress and completed
    // research; a build that ended while the game was closed shows its result.
    void Restart() {
        const Key formations("Council.Research.Legion.Formations");
        auto* decks = OpenTerminal<vandrel::decksystem::DeckOverviewSceneEntry>("DeckOverview");
        ASSERT_NE(decks, nullptr);
        // Two builds are left running on purpose, a long and a short one: the deck takes 45 s, and
        // the research ends within the 20 s that pass below. They show both cases of a restart, a
        // build that goes on and one that ended meanwhile.
        Release(*decks->Window()->BuildButton());
        Release(*Row(*decks->Window(), 0)->BuildButton());
        ASSERT_TRUE(decks->Window()->DeckBuildingFrame()->ObjectEnabled());
        BackToTheRoom();
        auto* research = OpenTerminal<vandrel::researchsystem::ResearchOverviewSceneEntry>(
            "ResearchOverview");
        ASSERT_NE(research, nullptr);
        SelectTab(*research->Window(), Key("Council.Legion"));
        ASSERT_NE(ResearchEntry(*research->Window(), formations), nullptr);
        Release(*research->Window()->BuildButton());
        Release(*ResearchEntry(*research->Window(), formations)->BuildButton());
        ASSERT_TRUE(research->Window()->ResearchBuildingFrame()->ObjectEnabled());
        BackToTheRoom();
        // Read after both builds have been paid for, so the same number must come back after the
        // restart, with no second charge and no refund.
        const std::int32_t rad = Rad();
        const std::int64_t stock = StoredStock(m_deck);
        EXPECT_EQ(StoredProgresses("Deck"), 1);
        EXPECT_EQ(StoredProgresses("Research"), 1);

        // The game closes; 20 s pass; the game starts again and the person chooses Council.
        Store().RemoveConfig(Key("Faction"));
        (void)kel::scene::SceneStack::Instance()->Push(Key("Main"), true,
                                                      kel::scene::PushMode::Single);
        // The game is started again inside the same process by putting "Main" alone on the stack.
        // The 20 s are longer than the research needs and shorter than the deck's 45 s.
        Clock().AdvanceSeconds(20);
        ASSERT_TRUE(StepUntil([] { return TopId() == Key("CampaignSelection"); }, 600));
        ChooseFaction("Council");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Rad(), rad);
        EXPECT_EQ(StoredRad(), rad);
        EXPECT_EQ(TopBar()->RadViewFrame()->RadLabel()->Text(), std::to_string(rad));
        EXPECT_EQ(StoredStock(m_deck), stock);
        EXPECT_EQ(StoredCompleted(formations), 1) << "the research ended while closed";
        EXPECT_EQ(StoredProgresses("Research"), 0);
        // The research completed in the earlier steps must still be there exactly once, so the
        // restart neither loses the rows nor writes them a second time.
        for (const char* completed : {"Council.Research.Logistics", "Council.Research.Foundries"}) {
            EXPECT_EQ(StoredCompleted(Key(completed)), 1) << completed;
        }
        EXPECT_EQ(StoredProgresses("Deck"), 1) << "the deck build goes on";

        research = OpenTerminal<vandrel::researchsystem::ResearchOverviewSceneEntry>(
            "ResearchOverview");
        ASSERT_NE(research, nullptr);
        EXPECT_FALSE(research->Window()->ResearchBuildingFrame()->ObjectEnabled());
        SelectTab(*research->Window(), Key("Council.Legion"));
        EXPECT_EQ(Listed(*research->Window()),
                  std::vector<std::string>{"Council.Research.Legion.Testudo"})
            << "the completed research's successor";
        BackToTheRoom();

        decks = OpenTerminal<vandrel::decksystem::DeckOverviewSceneEntry>("DeckOverview");
        ASSERT_NE(decks, nullptr);
        const auto& frame = decks->Window()->DeckBuildingFrame();
        EXPECT_TRUE(frame->ObjectEnabled()) << "the running build is shown";
        // The build must go on from where the clock puts it: 20 of 45 s is about 0.44, and the
        // tolerance of 0.05 allows for 2.25 s. A build that began again at the restart would show
        // a value near 0.
        EXPECT_NEAR(frame->Progressbar()->Value(), 20.0F / 45.0F, 0.05F);
        // 20 + 26 = 46 s since the build was started, just past its 45 s, so it completes now and
        // adds its copy.
        Pass(26);
        EXPECT_FALSE(frame->ObjectEnabled());
        EXPECT_EQ(StoredStock(m_deck), stock + 1);
        BackToTheRoom();
    }

    // 21. The headquarters' back button drops the faction; Vuzu's headquarters has its own files.
    void OtherFaction() {
        const std::int64_t councilRad = StoredRad();
        // With the room itself on top, the top bar's back button leaves the headquarters. This
        // comes last in the journey, since everything before it needs the Council's room.
        Release(*TopBar()->BackButton());
        ASSERT_TRUE(StepUntil([] { return TopId() == Key("CampaignSelection"); }, 600));
        EXPECT_FALSE(Store().ContainsConfig(Key("Faction")));
        EXPECT_FALSE(std::filesystem::exists(DataFile("VuzuUserBase")));
        ChooseFaction("Vuzu");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(std::filesystem::exists(DataFile("VuzuUserBase")));
        EXPECT_EQ(Bytes(DataFile("VuzuResearch")), Bytes(Packaged("VuzuResearch")));
        // The other faction starts from its own image, with its Rad read from there. The Council's
        // amount, noted before leaving, must be unchanged in its file, which shows that the two
        // are kept apart.
        const std::int64_t vuzuRad = Scalar(Packaged("VuzuUserBase"),
                                            "SELECT Value FROM Stat WHERE IdKey = " +
                                                Hash(Key("Base")));
        EXPECT_EQ(Rad(), vuzuRad);
        EXPECT_EQ(StoredRad("Vuzu"), vuzuRad);
        EXPECT_EQ(StoredRad(), councilRad) << "the Council's file is left alone";
        auto* decks = OpenTerminal<vandrel::decksystem::DeckOverviewSceneEntry>("DeckOverview");
        ASSERT_NE(decks, nullptr);
        std::vector<std::string> names;
        for (const auto& row : decks->Window()->Decks()) {
            names.push_back(row->DeckConfiguration()->ConfigName());
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Skarn's Brood", "Ixa's Swarm"}));
        BackToTheRoom();
    }

    // 5. The unit configuration overview, opened by the room's workshop terminal, which takes
    // the screen as the crafting menu does: a tab per unit type, each ending with the new card;
    // a delete names the decks that use the configuration and takes them with their stock; the
    // new card's name dialog hands over to crafting.
    void ConfigurationOverview() {
        using vandrel::crafting::UnitConfigurationOverviewSceneEntry;
        auto* entry =
            OpenTerminal<UnitConfigurationOverviewSceneEntry>("UnitConfigurationOverview");
        ASSERT_NE(entry, nullptr);
        // The scene is on top already, but its window may still be missing, so it is awaited
        // before the tabs are read.
        EXPECT_TRUE(StepUntil([&] { return entry->Window() != nullptr; }, 600))
            << testing::PrintToString(LogLines());
        EXPECT_EQ(Engine().FindObjectOfType<vandrel::base::BaseRoomSceneEntry>(), nullptr)
            << "the room makes way for the workshop";
        ASSERT_NE(entry->Window(), nullptr);
        const auto& window = *entry->Window();
        ASSERT_EQ(window.CardModels().size(), 4U) << "a tab per Council unit type";
        for (const auto& [tab, cards] : window.CardModels()) {
            ASSERT_FALSE(cards->Values().empty());
            // The same card object ends every tab, so there is one new card for the whole
            // overview, and a press on it works from whichever tab is open.
            EXPECT_EQ(cards->Values().back(), window.NewConfigurationCard());
        }
        EXPECT_GT(window.Cards().size(), 0U);

        const auto& cardView = window.CraftingWindow()->CardViewFrame();
        cardView->TabList()->Select(cardView->TabList()->Model()->Values().at(0));
        // The last card of a tab is the new card, so at least two are needed for the first to be a
        // design that can be deleted.
        ASSERT_GE(cardView->CardList()->Model()->Values().size(), 2U);
        cardView->CardList()->Select(cardView->CardList()->Model()->Values().at(0));
        ASSERT_TRUE(window.DeleteButton()->ObjectEnabled());
        Release(*window.DeleteButton());
        ASSERT_TRUE(window.DeleteConfigurationDialog()->ObjectEnabled());
        // The text is copied before the dialog is answered. It is the step's only source for the
        // decks concerned, so the lead sentence has to match the game's wording exactly, line
        // break included.
        const std::string question = window.DeleteConfigurationDialog()->Message()->Text();
        const std::string lead = "It is part of these decks, which lose it:\n";
        const auto listed = question.find(lead);
        ASSERT_NE(listed, std::string::npos) << question;
        std::vector<std::pair<std::string, std::int64_t>> decks;  // name, id
        std::string names = question.substr(listed + lead.size());
        // Each name is expected to end with a line break. "Aurelian's Cohort" and "Bulwark Line",
        // each followed by one, give two names. The search starts again after a name has been cut
        // off, and text after the last break isn't taken as a name.
        for (std::size_t end = names.find('\n'); end != std::string::npos; end = names.find('\n')) {
            std::string name = names.substr(0, end);
            names.erase(0, end + 1);
            // An apostrophe inside an SQL string has to be doubled, so "Aurelian's Cohort" becomes
            // "Aurelian''s Cohort" in the query. Left single, it would end the string early.
            std::string quoted;
            for (const char c : name) {
                quoted += c == '\'' ? std::string("''") : std::string(1, c);
            }
            // The decks' keys are looked up now because their rows are gone after the delete, and
            // the check on the stock needs them.
            decks.emplace_back(name, Scalar(DataFile("UserConfiguration"),
                                            "SELECT DeckConfigurationKey FROM DeckConfiguration "
                                            "WHERE DeckConfigurationName = '" + quoted + "'"));
        }
        ASSERT_FALSE(decks.empty()) << question;
        const std::int64_t before =
            Scalar(DataFile("UserConfiguration"), "SELECT COUNT(*) FROM DeckConfiguration");
        Release(*window.DeleteConfigurationDialog()->ApplyButton());
        EXPECT_EQ(Scalar(DataFile("UserConfiguration"), "SELECT COUNT(*) FROM DeckConfiguration"),
                  before - static_cast<std::int64_t>(decks.size()));
        for (const auto& [name, id] : decks) {
            // This check gives the next one its meaning: a name that wasn't found would have the
            // key -1, and counting stock rows for -1 would give 0 without proving anything.
            EXPECT_NE(id, -1) << name;
            EXPECT_EQ(Scalar(DataFile("CouncilUserBase"),
                             "SELECT COUNT(*) FROM DeckStock WHERE AquiredID = " +
                                 std::to_string(id)),
                      0)
                << name << " goes with its stock";
        }
        EXPECT_EQ(window.CurrentConfiguration(), nullptr);

        Release(*window.NewConfigurationCard()->SelectButton());
        ASSERT_TRUE(window.NewConfigurationDialog()->ObjectEnabled());
        window.NewConfigurationDialog()->Input()->InitTextInput("Vanguard", 20, 1, 1.0F, false,
                                                                false, nullptr, nullptr);
        Release(*window.NewConfigurationDialog()->ApplyButton());
        // The overview hands the new design to the crafting screen through the store, under this
        // key. It is read right after Apply and before a frame runs, so the step sees what was
        // handed over before the crafting screen is up.
        const auto& keys = kel::game::unit::Keys::Configuration();
        ASSERT_TRUE(Store().ContainsConfig(keys.TransferredConfiguration));
        const auto created =
            Store().RetrieveConfig<std::shared_ptr<kel::game::configuration::DBInsertUnitConfiguration>>(
                keys.TransferredConfiguration);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->ConfigName(), "Vanguard");
        const auto crafting = CraftingScreen();
        ASSERT_NE(crafting, nullptr) << testing::PrintToString(LogLines());
        EXPECT_EQ(Engine().FindObjectOfType<UnitConfigurationOverviewSceneEntry>(), nullptr)
            << "the overview makes way for unit crafting";
        EXPECT_TRUE(crafting->NewUnitMode());
        EXPECT_EQ(crafting->ConfigName(), "Vanguard");
        // Left at once, the new design is still asked about; Revert stores nothing and goes back
        // to the overview, whose back leads to the room.
        Release(*crafting->CraftingWindow()->BackButton());
        ASSERT_TRUE(crafting->SaveDialog()->ObjectEnabled()) << "a new design is asked about";
        Release(*crafting->SaveDialog()->RevertButton());
        EXPECT_EQ(StoredDesign("Vanguard"), -1) << "reverted: nothing stored";
        const auto overview = WorkshopOverview();
        ASSERT_NE(overview, nullptr) << testing::PrintToString(LogLines());
        Release(*overview->CraftingWindow()->BackButton());
        BackToTheRoomFromMain();
    }

    static std::string StackText() {
        // Lists the ids of the scenes on the stack, each followed by a space. It is used as a
        // failure message, where the whole stack says more than the top scene alone.
        std::string text;
        for (const auto& scene : kel::scene::SceneStack::Instance()->Scenes()) {
            text += scene->Id().FullPath() + " ";
        }
        return text;
    }

    // The id of the deck in the overview's first row. It is set by DeckOverview and used by
    // FinishADeck, both lobbies, ToTheEnd and Restart, so none of these can run before it.
    Key m_deck;
    std::int64_t m_design = -1;  // the key of the design crafted in step 6
    std::int64_t m_stockBeforeMatch = 0;
    std::int64_t m_radBeforeMatch = 0;
    // The person's side in the story match, set by Level for PersonsTurn and ToTheEnd. The hotseat
    // match has players of its own and takes them from its controller.
    kel::game::unit::FactionPtr m_person;
};


// The journey is one test because GoogleTest makes a fresh fixture for each test, which would lose
// the members the steps hand on. Each step stands in a block of its own so that its trace label
// ends with it, and the question after each block stops the journey at the first fatal failure, as
// later steps would only fail for the same reason.
TEST_F(Journey, a_person_plays_from_the_start_to_a_restart) {
    {
        SCOPED_TRACE("1. start");
        Start();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("2. choose Council");
        ChooseFaction("Council");
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("3. headquarters, first visit");
        FirstVisit();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("4. income");
        Income();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("6. unit crafting");
        // Comes before the deck editor, which puts the design made here into its Onager slot.
        UnitCrafting();
    }
    if (HasFatalFailure())
        return;
    {
        SCOPED_TRACE("7, 8. a new deck through the hero selection, the deck editor");
        // Comes before the deck overview step, which expects the deck made here as its third row.
        DeckEditorStep();
    }
    if (HasFatalFailure())
        return;
    // The unit configuration overview of step 5 runs late in the journey: its delete takes
    // decks along.
    {
        SCOPED_TRACE("7. deck overview");
        DeckOverview();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("9. research");
        ResearchScreen();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("9, 10. finish with a purchase");
        FinishWithAPurchase();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("7. finish a deck");
        FinishADeck();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("11. mission map");
        MissionMap();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("12. story lobby");
        StoryLobby();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("14. level");
        // Continues in the level that the story lobby loaded. This step, the person's turn and the
        // end play one match, and the mode and the members pass from one to the next.
        Level();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("15. a person's turn");
        PersonsTurn();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("16, 19. the computer's turn and the end");
        ToTheEnd();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("13, 17. hotseat lobby and the turned board");
        // A second match, played after the first has led back to the room. It needs a copy of the
        // first deck that the story match left over.
        HotseatLobby();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("20. restart");
        Restart();
    }
    if (HasFatalFailure()) return;
    {
        // Deleting a configuration takes decks along, so this step comes after the ones that
        // play with the decks.
        SCOPED_TRACE("5. unit configuration overview");
        // Comes while the Council's room is still open, as it works on the Council's designs and
        // stock. The last step then leaves the faction.
        ConfigurationOverview();
    }
    if (HasFatalFailure()) return;
    {
        SCOPED_TRACE("21. back to the campaign selection, Vuzu");
        OtherFaction();
    }
}

}  // namespace
