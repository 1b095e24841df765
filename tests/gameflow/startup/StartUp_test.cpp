// The game's start, headless: StartGame loads "Main", whose entry starts the services once per
// process and opens the campaign selection over "UIDB"; loading "Main" again (as after a match)
// opens it again without starting the services twice; a faction already stored skips the
// campaign selection. The headquarters is a stand-in here: its own tests load the real one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "gameflow/StartGame.h"
#include "gameflow/menu/MenuSceneEntries.h"
#include "gameflow/startup/MainSceneEntry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/game/ui/LoadingIndicator.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/SceneRequests.h"
#include "ui/scene/SceneStack.h"
#include "ui/ui/engine/ColorDB.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/GraphicalTextButtonKBehavior.h"
#include "ui/ui/engine/TextInputKBehavior.h"

namespace {

using kel::structure::Key;
using vandrel::startup::MainSceneEntry;

// The headquarters, standing in: an entry of the id that counts its shows.
class HeadquartersStandIn final : public kel::scene::AbstractSceneEntry {
public:
    // The tests wait for this id on top of the scene stack, so it must equal the key they compare
    // TopId() with.
    [[nodiscard]] Key Id() const override { return Key("BaseRoomController"); }
    void Unload() override {}
    void Hide() override {}
    void Show() override { ++shows; }
    // Counts instead of flagging, so that a headquarters shown twice can be told from one shown
    // once.
    int shows = 0;
};

class StartUp : public testsupport::EngineTest {
protected:
    StartUp() {
        for (const char* form : {"BaseRoomController", "BaseRoomController.Landscape.Touch",
                                 "BaseRoomController.Portrait.Touch"}) {
            AddScene(form, [](platform::Scene& a_scene) {
                a_scene.CreateObject("Headquarters")->AddBehavior<HeadquartersStandIn>();
            });
        }
    }

    [[nodiscard]] static Key TopId() { return kel::scene::SceneRequests::TopId(); }
    // Answers false as long as m_engineScenes is null, so an expectation that a scene is not
    // loaded means something only after the pointer is set.
    [[nodiscard]] bool Loaded(const std::string& a_scene) const {
        return m_engineScenes != nullptr && m_engineScenes->FindScene(a_scene) != nullptr;
    }
    // Starts the game and steps until the campaign selection is the top scene.
    bool StartToCampaignSelection() {
        m_engineScenes = &Engine().Scenes();
        (void)vandrel::StartGame(Engine());
        // False when the selection has not come up within the limit; callers assert on it, since
        // what follows needs the started services.
        return StepUntil([] { return TopId() == Key("CampaignSelection"); }, 300);
    }
    // Finds the label by its object's name. The "-" marks a missing label, which an empty string
    // would confuse with a label without text.
    [[nodiscard]] std::string VersionText() {
        for (auto* text : Engine().FindObjectsOfType<platform::TextGraphic>()) {
            if (text->Object().Name() == "Version") {
                return text->Text();
            }
        }
        return "-";
    }

    const platform::SceneManager* m_engineScenes = nullptr;
};

TEST_F(StartUp, ReachesTheCampaignSelectionOverUIDBWithTheServicesStartedOnce) {
    ASSERT_TRUE(StartToCampaignSelection());
    EXPECT_TRUE(Loaded("UIDB"));
    EXPECT_TRUE(MainSceneEntry::GlobalLoaded());
    // The start sets this rate; the test that loads "Main" again changes it to see whether that
    // step is repeated.
    EXPECT_EQ(Engine().Time().TargetFrameRate(), 60);
    EXPECT_EQ(VersionText(), "0.94 alpha");
    const auto* shows = kel::game::ui::UIDynamicShowSystem::Instance();
    for (const char* area : {"MostTopArea", "MainMessageArea", "DialogArea", "ButtonArea"}) {
        EXPECT_NE(shows->Area(Key(area)), nullptr) << area;
    }
    EXPECT_NE(kel::game::ui::LoadingIndicator::Instance()->Indicator(), nullptr);
    EXPECT_NE(kel::game::ui::UIButtonSystem::Instance()->Layout(), nullptr);
    EXPECT_TRUE(kel::ui::engine::ColorDB::Instance()->HasColor(Key("Council")))
        << "the colour table holds the colours of UIDB";
    auto* selection = Engine().FindObjectOfType<vandrel::menu::CampaignSelectionSceneEntry>();
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(selection->Frame(), nullptr);
    EXPECT_TRUE(selection->Frame()->ObjectEnabled());
}

TEST_F(StartUp, TheServicesShowTheirTemplatesOnTheShownUI) {
    // Set before the start, because the canvas is chosen by the screen's orientation while the
    // services start.
    Engine().Screen().SetSize(800, 600);
    ASSERT_TRUE(StartToCampaignSelection());
    auto* dialogs = kel::game::ui::UIDialogSystem::Instance();
    for (const char* type : {"Dialog.Ok", "Dialog.ApplyRevert"}) {
        auto* dialog = dialogs->Retrieve<kel::ui::engine::DialogKBehavior>(Key(type));
        EXPECT_NE(dialog, nullptr) << type;
        // Handed back at once, so the same type can be asked for again below, there as the more
        // specific apply-revert behaviour.
        dialogs->Return(dialog);
    }
    EXPECT_NE(dialogs->Retrieve<kel::ui::engine::ApplyRevertDialogKBehavior>(
                  Key("Dialog.ApplyRevert")),
              nullptr);
    // The name dialog: an apply-revert dialog with a text field of a limited length.
    auto* named =
        dialogs->Retrieve<kel::ui::engine::ApplyRevertDialogKBehavior>(Key("Dialog.TextInput"));
    ASSERT_NE(named, nullptr);
    const auto* input =
        named->Object().GetBehaviorInChildren<kel::ui::engine::TextInputKBehavior>(true);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(input->Field(), nullptr);
    // The length itself is left open; the test only requires that a limit above zero is set.
    EXPECT_GT(input->Field()->CharacterLimit(), 0);
    EXPECT_NE(input->Field()->TextComponent(), nullptr);
    dialogs->Return(named);
    auto* buttons = kel::game::ui::UIButtonSystem::Instance();
    for (const char* type : {"Button.Circle", "Button.Quad"}) {
        auto* button = buttons->Retrieve<kel::ui::engine::GraphicalTextButtonKBehavior>(Key(type));
        EXPECT_NE(button, nullptr) << type;
        // Given back so that the row measured below is made up of the four round buttons alone.
        buttons->Return(button);
    }
    // The in-game function bar's four round buttons stand side by side on the screen.
    std::vector<kel::ui::engine::GraphicalTextButtonKBehavior*> round;
    // All four are held at the same time; returning one between the calls would leave no row to
    // measure.
    for (int i = 0; i < 4; ++i) {
        round.push_back(
            buttons->Retrieve<kel::ui::engine::GraphicalTextButtonKBehavior>(Key("Button.Circle")));
        ASSERT_NE(round.back(), nullptr);
    }
    // The rectangles are read only after the layout is frozen and a frame has run, so they show
    // the row as it finally stands.
    buttons->FreezeLayout();
    StepFrames(1);
    // In the shown UI canvas's units (the button area's parent, 600 high): an 800-wide screen.
    const platform::SceneObject* canvas = round.front()->Object().Parent()->Parent();
    ASSERT_NE(canvas, nullptr);
    const platform::Rect screen = platform::RectTransform::ScreenRectOf(*canvas);
    // Screen pixels per canvas unit. A canvas 600 pixels high gives 1; at 1200 pixels it would be
    // 2, and an edge 400 pixels from the canvas's left would count as 200 units.
    const float unit = screen.height / 600.0F;
    float right = 0.0F;
    for (const auto* button : round) {
        const platform::Rect rect = platform::RectTransform::ScreenRectOf(button->Object());
        // Here right still holds the previous button's right edge. If that was 430, this button
        // must start at 429.99 or later; the hundredth allows for rounding. For the first button
        // right is 0, which also checks the screen's left edge.
        EXPECT_GE((rect.x - screen.x) / unit, right - 0.01F) << "no two overlap";
        right = (rect.x + rect.width - screen.x) / unit;
        EXPECT_LE(right, 800.01F) << "on an 800-wide screen";
    }
}

TEST_F(StartUp, ASecondLoadOfTheSameEntryDoesNothing) {
    ASSERT_TRUE(StartToCampaignSelection());
    auto* main = Engine().FindObjectOfType<MainSceneEntry>();
    ASSERT_NE(main, nullptr);
    // Overwrites the label with a marker: a Load that ran its steps again would put the version
    // text back.
    for (auto* text : Engine().FindObjectsOfType<platform::TextGraphic>()) {
        if (text->Object().Name() == "Version") {
            text->SetText("untouched");
        }
    }
    const std::size_t scenes = Engine().Scenes().LoadedScenes().size();
    const auto again = main->Load();
    // A repeated Load must still return an operation, and one already completed, so a caller that
    // waits on it can go on.
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Completed());
    // Gives work that a repeated load might have queued some frames to show itself before the
    // label and the scene count are compared.
    StepFrames(10);
    EXPECT_EQ(VersionText(), "untouched");
    EXPECT_EQ(Engine().Scenes().LoadedScenes().size(), scenes);
}

TEST_F(StartUp, MainLoadedAgainOpensTheCampaignSelectionWithoutRestartingTheServices) {
    ASSERT_TRUE(StartToCampaignSelection());
    // A value the start does not set. If the services' steps ran again, the rate would be back at
    // 60 at the end of the test.
    Engine().Time().SetTargetFrameRate(30);
    const auto load =
        kel::scene::SceneStack::Instance()->Push(Key("Main"), true, kel::scene::PushMode::Single);
    // The push is awaited first, because the selection from the first start may still be on top
    // and would satisfy the next wait at once.
    ASSERT_TRUE(StepUntil([&] { return load->Completed(); }, 300));
    ASSERT_TRUE(StepUntil([] { return TopId() == Key("CampaignSelection"); }, 300));
    EXPECT_TRUE(Loaded("UIDB"));
    EXPECT_EQ(VersionText(), "0.94 alpha");
    EXPECT_EQ(Engine().Time().TargetFrameRate(), 30) << "steps A and B ran once per process";
}

TEST_F(StartUp, AStoredFactionGoesStraightToTheHeadquarters) {
    // Stored before StartGame, since the choice between the campaign selection and the
    // headquarters is made during the start.
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"),
                                                                             Key("Vuzu"));
    // Set by hand because StartToCampaignSelection() would wait for a screen that is not the one
    // on top at the end of this start.
    m_engineScenes = &Engine().Scenes();
    (void)vandrel::StartGame(Engine());
    ASSERT_TRUE(StepUntil([] { return TopId() == Key("BaseRoomController"); }, 300));
    auto* headquarters = Engine().FindObjectOfType<HeadquartersStandIn>();
    ASSERT_NE(headquarters, nullptr);
    EXPECT_EQ(headquarters->shows, 1);
    // Both forms are asked for, as this test sets no screen size and so does not fix which one
    // would have been used.
    EXPECT_FALSE(Loaded("CampaignSelection.Landscape.Touch") ||
                 Loaded("CampaignSelection.Portrait.Touch"))
        << "the single push replaced the campaign selection";
}

// A screen size and the name of the canvas expected on it.
struct Orientation {
    int width;
    int height;
    const char* canvas;
};

// A class of its own for the parameters, so the plain StartUp tests run once and not once per
// screen size.
class StartUpOnScreen : public StartUp, public ::testing::WithParamInterface<Orientation> {};

TEST_P(StartUpOnScreen, LoadsTheCanvasOfTheScreensOrientation) {
    // Bare templates under both names: the canvas that comes up is recognised by its object's name
    // alone, whatever it would hold.
    for (const char* canvas : {"UI.Canvas.Landscape", "UI.Canvas.Portrait"}) {
        (void)AddTemplate(canvas, [](platform::SceneObject&) {});
    }
    Engine().Screen().SetSize(GetParam().width, GetParam().height);
    ASSERT_TRUE(StartToCampaignSelection());
    const platform::SceneObject* canvas = kel::game::ui::UIDynamicShowSystem::Instance()->Canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Name(), GetParam().canvas);
}

// The square screen marks the border: 700x700 gets the portrait canvas, so landscape needs a width
// greater than the height.
INSTANTIATE_TEST_SUITE_P(Screens, StartUpOnScreen,
                         ::testing::Values(Orientation{800, 600, "UI.Canvas.Landscape"},
                                           Orientation{600, 800, "UI.Canvas.Portrait"},
                                           Orientation{700, 700, "UI.Canvas.Portrait"}),
                         [](const ::testing::TestParamInfo<Orientation>& a_info) {
                             // GoogleTest requires unique names of letters, digits and
                             // underscores, hence the "x" in "800x600".
                             return std::to_string(a_info.param.width) + "x" +
                                    std::to_string(a_info.param.height);
                         });

}  // namespace

namespace {

TEST_F(StartUp, TheOlderEntryOpensTheFactionSelectionAndShowsTheMainMenu) {
    // Called directly because StartGame would also load "Main" and with it the newer entry, which
    // must stay unused here.
    vandrel::RegisterGameScenes(Engine());
    AddScene("OlderMain", [](platform::Scene& a_scene) {
        (void)a_scene.CreateObject("MainSceneEntry")
            ->AddBehavior<vandrel::startup::MainSceneEntry_deprecated>();
    });
    (void)Engine().Scenes().LoadSceneAsync("OlderMain", platform::LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil(
        [this] {
            // The entry can be found before its menu exists and before it is on top, so all three
            // conditions are awaited together; the checks below then use MainMenu() without
            // testing for null.
            auto* menu = Engine().FindObjectOfType<vandrel::menu::MainMenuSceneEntry>();
            return menu != nullptr && menu->MainMenu() != nullptr && TopId() == Key("MainMenu");
        },
        300));
    EXPECT_TRUE(vandrel::startup::MainSceneEntry_deprecated::GlobalLoaded());
    // The flag is asked of the class and not of an object, so this also relies on no start of
    // "Main" carrying over from another test.
    EXPECT_FALSE(MainSceneEntry::GlobalLoaded()) << "the two entries share no state";
    EXPECT_EQ(Engine().Time().TargetFrameRate(), 60);
    EXPECT_NE(Engine().FindObjectOfType<vandrel::menu::FactionSelectionSceneEntry>(), nullptr);
    EXPECT_TRUE(
        Engine().FindObjectOfType<vandrel::menu::MainMenuSceneEntry>()->MainMenu()->ObjectEnabled());
}

}  // namespace

namespace {

// Every screen the game reaches by name is registered by the one start: a push of a name
// nobody registered would fail only when a person taps the way there.
TEST_F(StartUp, EveryScreenTheGamePushesByNameIsRegistered) {
    // Registration alone is enough: no scene is loaded, the names are only looked up.
    vandrel::RegisterGameScenes(Engine());
    // Kept by hand: a screen newly pushed by name has to be added here to be covered. Names with
    // an orientation suffix are entries of their own beside the plain ones.
    for (const char* scene :
         {"Main", "UIDB", "CampaignSelection", "MainMenu", "BaseRoomController",
          "BaseUI.Landscape.Touch", "MissionMap", "MissionMapConfiguration",
          "NetworkMissionMapConfiguration", "MapConfiguration", "MapConfiguration.Landscape.Touch",
          "FactionSelection", "DeckSelection", "ResearchOverview",
          "DeckOverview", "RadBuyWindow",
          "RadBuyWindow.Landscape.Touch", "CraftingUI", "UnitCraftingBG", "HeroSelection",
          "DeckConfiguration", "UnitConfigurationOverview", "UnitCrafting", "HeroDetailWindow",
          "AbilityDetailWindow", "Level1",
          "GameUI"}) {
        // An expectation and not an assertion, so one run reports each name that is missing.
        EXPECT_TRUE(Engine().Scenes().IsRegistered(scene)) << scene;
    }
}

}  // namespace
