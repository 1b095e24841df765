// A person's journey through the whole game, headless, as one script: the real game start and
// scene stack over the packaged resources, a fresh data folder and the fixture's manual clock.
// Every step checks what the screens' models show and what the database files hold, and each
// step goes on from where the one before left the game, as a person would.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/basic/Keys.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "gameflow/StartGame.h"
#include "gameflow/menu/MenuSceneEntries.h"
#include "gameflow/startup/MainSceneEntry.h"
#include "headquarters/base/BaseRoom.h"
#include "headquarters/base/BaseRoomController.h"
#include "headquarters/base/BaseRoomHUD.h"
#include "headquarters/base/BaseRoomSceneEntries.h"
#include "headquarters/base/BaseStateManager.h"
#include "headquarters/base/BaseUI.h"
#include "platform/Paths.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineTest.h"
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
    sqlite3* db = nullptr;
    std::int64_t value = -1;
    if (sqlite3_open_v2(a_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, a_query.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

std::string Bytes(const std::filesystem::path& a_path) {
    std::ifstream in(a_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Hash(const Key& a_key) {
    return std::to_string(a_key.Hash());
}

// What a button's view writes when the pointer is released over it.
void Release(kel::ui::Button& a_button) {
    EXPECT_TRUE(
        uitest::Write(a_button, uitest::MakeState(kel::ui::Keys::Signal::Input().Released)));
}

// A swipe as the recogniser's view writes it: a drag past the threshold in one direction.
void Swipe(const vandrel::base::BaseRoomHUD& a_hud, float a_dx) {
    kel::ui::Draggable& surface = *a_hud.TouchEventRecognizer()->Draggable();
    EXPECT_TRUE(uitest::Write(surface, uitest::MakeState(Key("DragStarted"))));
    EXPECT_TRUE(uitest::Write(surface, uitest::MakeState(Key("Drag"), {a_dx, 0})));
    EXPECT_TRUE(
        uitest::Write(surface, uitest::MakeState(Key("Drag"), {a_dx > 0 ? 1.0F : -1.0F, 0})));
    EXPECT_TRUE(uitest::Write(surface, uitest::MakeState(Key("DragEnded"))));
}

class Journey : public testsupport::EngineTest {
protected:
    Journey() { platform::SetResourcesPath(VANDREL_PACKAGED_RESOURCES); }

    // Pending picture loads hold their gatherers until they end: they end before the engine.
    void TearDown() override { StepFrames(30); }

    static kel::game::generic::ConfigurationSceneTransfer& Store() {
        return *kel::game::generic::ConfigurationSceneTransfer::Instance();
    }
    static Key TopId() { return kel::scene::SceneRequests::TopId(); }
    [[nodiscard]] bool Loaded(const std::string& a_scene) {
        return Engine().Scenes().FindScene(a_scene) != nullptr;
    }
    static std::filesystem::path DataFile(const std::string& a_name) {
        return testsupport::DataFolder() / "DB" / (a_name + ".db");
    }
    static std::filesystem::path Packaged(const std::string& a_name) {
        return std::filesystem::path(VANDREL_PACKAGED_RESOURCES) / "DB" / (a_name + ".db");
    }
    static std::int64_t StoredRad(const std::string& a_faction = "Council") {
        return Scalar(DataFile(a_faction + "UserBase"),
                      "SELECT Value FROM Stat WHERE IdKey = " + Hash(Key("Base")) +
                          " AND StatKey = " + Hash(Key("Rad")));
    }
    static std::int64_t StoredProgresses(const std::string& a_type,
                                         const std::string& a_faction = "Council") {
        return Scalar(DataFile(a_faction + "UserBase"),
                      "SELECT COUNT(*) FROM Progress WHERE ProgressTypeKey = " + Hash(Key(a_type)));
    }
    // Lets the timers run a second of frame time.
    void Tick() { StepFrames(61); }
    // Moves the wall clock on and ticks.
    void Pass(double a_seconds) {
        Clock().AdvanceSeconds(a_seconds);
        Tick();
    }

    vandrel::base::BaseRoomControllerSceneEntry* Room() {
        return Engine().FindObjectOfType<vandrel::base::BaseRoomControllerSceneEntry>();
    }
    const vandrel::base::BaseUIPtr& TopBar() { return Room()->Controller()->BaseUI(); }
    vandrel::base::BaseStateManagerPtr State() { return TopBar()->BaseStateManager(); }

    // 1. The start: "Main", the UI services, "UIDB" and the campaign selection; no faction.
    void Start() {
        std::filesystem::create_directories(testsupport::DataFolder() / "DB");
        std::ofstream(DataFile("CouncilResearch")) << "a stale research tree";
        (void)vandrel::StartGame(Engine());
        ASSERT_TRUE(StepUntil([] { return TopId() == Key("CampaignSelection"); }, 600));
        EXPECT_TRUE(vandrel::startup::MainSceneEntry::GlobalLoaded());
        EXPECT_TRUE(Loaded("UIDB"));
        EXPECT_NE(kel::game::ui::UIDynamicShowSystem::Instance()->Canvas(), nullptr);
        EXPECT_NE(kel::game::ui::LoadingIndicator::Instance()->Indicator(), nullptr);
        EXPECT_NE(kel::game::ui::UIButtonSystem::Instance()->Layout(), nullptr);
        EXPECT_FALSE(Store().ContainsConfig(Key("Faction")));
        auto* selection = Engine().FindObjectOfType<vandrel::menu::CampaignSelectionSceneEntry>();
        ASSERT_NE(selection, nullptr);
        ASSERT_NE(selection->Frame(), nullptr);
        EXPECT_TRUE(selection->Frame()->ObjectEnabled());
        EXPECT_FALSE(std::filesystem::exists(DataFile("CouncilUserBase")));
    }

    // 2. Council chosen: stored under "Faction", the headquarters room loads.
    void ChooseFaction(const char* a_faction) {
        auto* selection = Engine().FindObjectOfType<vandrel::menu::CampaignSelectionSceneEntry>();
        ASSERT_NE(selection, nullptr);
        Release(std::string(a_faction) == "Council" ? *selection->Frame()->CouncilPlayerButton()
                                                    : *selection->Frame()->VuzuPlayerButton());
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
        EXPECT_TRUE(std::filesystem::exists(DataFile("CouncilUserBase")));
        EXPECT_EQ(Bytes(DataFile("CouncilResearch")), Bytes(Packaged("CouncilResearch")))
            << "the research tree is replaced by its image";
        const std::int64_t packagedRad = Scalar(Packaged("CouncilUserBase"),
                                                "SELECT Value FROM Stat WHERE IdKey = " +
                                                    Hash(Key("Base")));
        EXPECT_EQ(StoredRad(), packagedRad);
        EXPECT_EQ(State()->RadManager()->Rad(), packagedRad);
        EXPECT_EQ(StoredProgresses("RadGain"), 1) << "the first start begins the income cycle";

        const auto& bar = TopBar();
        EXPECT_EQ(bar->Header()->Text(), "Council Citadel");
        EXPECT_EQ(bar->Title()->Text(), "Bridge");
        EXPECT_EQ(bar->DateTime()->Text(),
                  vandrel::base::BaseUI::ClockText(platform::NowTicks()));
        const auto& frame = bar->RadViewFrame();
        EXPECT_EQ(frame->RadLabel()->Text(), std::to_string(packagedRad));

        Pass(15);
        EXPECT_EQ(bar->DateTime()->Text(),
                  vandrel::base::BaseUI::ClockText(platform::NowTicks()));
        EXPECT_TRUE(frame->ProgressContainer()->ObjectEnabled());
        EXPECT_FALSE(frame->GenerateContainer()->ObjectEnabled());
        EXPECT_NEAR(frame->ProgressMask()->Fill(), 0.5F, 0.05F);

        const auto& hud = *Room()->Controller()->BaseHUDWindow();
        const auto& room = *Room()->Controller()->Room();
        const struct {
            float dx;
            const char* setting;
        } swipes[] = {{400, "Lab"}, {400, "Lab"}, {-400, "Bridge"}, {-400, "Hangar"},
                      {-400, "Hangar"}, {400, "Bridge"}};
        for (const auto& swipe : swipes) {
            Swipe(hud, swipe.dx);
            EXPECT_EQ(room.CurrentSetting()->Id(), Key(swipe.setting));
        }
    }

    // 4. The income: collecting early does nothing; after 30 s 5 Rad, written, a new cycle.
    void Income() {
        const auto& frame = TopBar()->RadViewFrame();
        const std::int32_t before = State()->RadManager()->Rad();
        const auto collect = [&frame] {
            EXPECT_TRUE(uitest::Write(*frame->GenerateDragButton(),
                                      uitest::MakeState(kel::basic::Keys::Signal().Confirmed)));
        };
        collect();
        EXPECT_EQ(State()->RadManager()->Rad(), before);
        Pass(16);
        Tick();
        EXPECT_TRUE(frame->GenerateContainer()->ObjectEnabled());
        EXPECT_EQ(frame->GenerateLabel()->Text(), "5");
        collect();
        EXPECT_EQ(State()->RadManager()->Rad(), before + 5);
        EXPECT_EQ(StoredRad(), before + 5);
        EXPECT_EQ(frame->RadLabel()->Text(), std::to_string(before + 5));
        EXPECT_TRUE(frame->ProgressContainer()->ObjectEnabled());
        EXPECT_EQ(StoredProgresses("RadGain"), 1) << "the cycle restarts";
        collect();
        EXPECT_EQ(StoredRad(), before + 5);
    }
};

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
}

}  // namespace
