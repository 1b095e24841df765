// A person's match against the computer played by pointer events only, through the engine's
// input and event system, on the scenes of a match ("GameUI" over the fixture's level, the
// game's own shown UI with its button area below the field): the
// first turn starts on the hero, taps the build button, picks a card and pushes its drag
// handle out; the move and attack buttons say that the hero has no node to go to and no enemy
// in reach; the skip points end the turn. The computer answers; the next turn swipes to the
// built unit, taps the move button, a node of the target row and the move button again, and
// swipes back to the hero. Every later turn swipes to a unit that can act, attacks by the
// target row or moves it where it can, and ends the turn, until a hero falls and the end
// dialog's return is tapped. Instant and frame-delayed actions come to the same end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/target/engine/ActorTargetViewKBehavior.h"
#include "battlefield/game/target/engine/NodeTargetViewKBehavior.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/SkirmishFixture.h"
#include "content/ContentUITest.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/control/engine/ActionBarFrameKBehavior.h"
#include "core/structure/Key.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/hud/GameUISceneEntry.h"
#include "gameflow/hud/HudFixture.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/hud/scenes/GameScenes.h"
#include "gameflow/level/LevelSceneEntry.h"
#include "gameflow/minimap/engine/MiniMapKBehavior.h"
#include "mechanics/input/IInputSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "support/TestEnvironment.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/engine/DragButtonControlKBehavior.h"
#include "ui/ui/engine/PropertyTextViewControlKBehavior.h"

// After the battlefield's headers: it brings kel::game::ui, which they would take for kel::ui.
#include "gameflow/hud/GameShownUI.h"

namespace {

using battlefieldtest::StubTiming;
using gameflowtest::Mission;
using kel::structure::Key;
using platform::SceneObject;
using platform::Vector2;
using vandrel::gameui::GameUIMode;
using vandrel::hud::GameUISceneEntry;
using vandrel::hud::engine::ButtonFunctionBarKBehavior;
using vandrel::hud::engine::GameWindowKBehavior;
using vandrel::level::LevelSceneEntry;
using MissionPlayer = vandrel::missionsystem::AbstractMission::MissionPlayer;

// What a match came to: the mission's state, the turns begun, the moves and attacks the
// pointer got through after the scripted turns, and the units still listed on the person's
// side (the end returns every one to the pool).
struct End {
    std::string mission;
    std::int64_t turns = 0;
    int moves = 0;
    int attacks = 0;
    std::size_t unitsLeft = 0;
    bool operator==(const End&) const = default;
};

void PrintTo(const End& a_end, std::ostream* a_out) {
    *a_out << "{mission " << a_end.mission << ", " << a_end.turns << " turns, " << a_end.moves
           << " moves, " << a_end.attacks << " attacks, " << a_end.unitsLeft << " units left}";
}

class PointerTurn : public gameflowtest::GameflowTest,
                    public ::testing::WithParamInterface<StubTiming> {
protected:
    PointerTurn() : GameflowTest(GetParam()) {}

    // --- the pointer, through the engine's input ---------------------------------------

    void MoveTo(Vector2 a_point) {
        Engine().Input().SetMousePosition({a_point.x, a_point.y, 0.0F});
        StepFrames(1);
    }
    void Tap(Vector2 a_point) {
        MoveTo(a_point);
        Engine().Input().SetMouseButton(0, true);
        StepFrames(1);
        Engine().Input().SetMouseButton(0, false);
        StepFrames(1);
    }
    // Presses at the start, moves to the end in even steps (a frame each) and releases.
    void DragPointer(Vector2 a_from, Vector2 a_to, int a_steps) {
        MoveTo(a_from);
        Engine().Input().SetMouseButton(0, true);
        StepFrames(1);
        for (int i = 1; i <= a_steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(a_steps);
            MoveTo({a_from.x + (a_to.x - a_from.x) * t, a_from.y + (a_to.y - a_from.y) * t});
        }
        Engine().Input().SetMouseButton(0, false);
        StepFrames(1);
    }
    static Vector2 Middle(const SceneObject& a_object) {
        const platform::Rect rect = platform::RectTransform::ScreenRectOf(a_object);
        return {rect.x + rect.width / 2.0F, rect.y + rect.height / 2.0F};
    }
    // Taps the middle of the object; false when it is not on screen.
    bool TapObject(const SceneObject* a_object) {
        if (a_object == nullptr || !a_object->ActiveInHierarchy()) {
            return false;
        }
        Tap(Middle(*a_object));
        return true;
    }
    bool TapView(const platform::Behavior* a_view) {
        return a_view != nullptr && TapObject(&a_view->Object());
    }
    // The child of the name (a target view's "SelectionButton", the end dialog's button).
    static const SceneObject* ChildNamed(const SceneObject& a_root, const char* a_name) {
        for (std::size_t i = 0; i < a_root.ChildCount(); ++i) {
            if (a_root.Child(i)->Name() == a_name) {
                return a_root.Child(i);
            }
        }
        return nullptr;
    }
    static const SceneObject* SelectionButton(const platform::Behavior* a_view) {
        return ChildNamed(a_view->Object(), "OverView");
    }
    // A swipe over the empty battlefield, in the middle of the screen, in the screen direction.
    void SwipeScreen(const Key& a_direction) {
        const Vector2 centre{static_cast<float>(Engine().Screen().Width()) / 2.0F,
                             static_cast<float>(Engine().Screen().Height()) / 2.0F};
        const float reach = 180.0F;
        Vector2 to = centre;
        Vector2 from = centre;
        if (a_direction == kel::ui::ButtonState::k_Left()) {
            from.x += reach;
            to.x -= reach;
        } else if (a_direction == kel::ui::ButtonState::k_Right()) {
            from.x -= reach;
            to.x += reach;
        } else if (a_direction == kel::ui::ButtonState::k_Forward()) {
            from.y -= reach / 2.0F;
            to.y += reach * 1.5F;
        } else {
            from.y += reach * 1.5F;
            to.y -= reach / 2.0F;
        }
        DragPointer(from, to, 24);
    }

    // --- the scene's views ---------------------------------------------------------------

    [[nodiscard]] const ButtonFunctionBarKBehavior& Bar() const {
        return *dynamic_cast<ButtonFunctionBarKBehavior*>(
            m_windowView->View(GameWindowKBehavior::FunctionBar));
    }
    // The pip after the spent ones: the current point (a first tap turns it into the skip
    // point, a second skips) at rest, the cancelable one in a mode.
    bool TapActivePip() {
        const auto* bar = dynamic_cast<const vandrel::ui::control::engine::ActionBarFrameKBehavior*>(
            m_windowView->View(GameWindowKBehavior::ActionBar));
        const auto used = static_cast<std::size_t>(m_ui->Hud()->Window()->ActionBar()->CurrentAction());
        if (bar == nullptr || used >= bar->PipObjects().size()) {
            return false;
        }
        return TapObject(bar->PipObjects()[used].Get());
    }
    // The offered target views of the kind, in the row's order.
    template <class V>
    [[nodiscard]] std::vector<V*> Offered() {
        std::vector<V*> views;
        for (V* view : Engine().template FindObjectsOfType<V>()) {
            if (typeid(*view) == typeid(V) && view->TargetView() != nullptr &&
                view->Object().ActiveInHierarchy()) {
                views.push_back(view);
            }
        }
        std::sort(views.begin(), views.end(), [](const V* a_left, const V* a_right) {
            return a_left->Object().SiblingIndex() < a_right->Object().SiblingIndex();
        });
        return views;
    }
    [[nodiscard]] std::vector<vandrel::ui::control::engine::DragAccessCardControlKBehavior*>
    BuildCards() {
        std::vector<vandrel::ui::control::engine::DragAccessCardControlKBehavior*> cards;
        for (auto* card :
             Engine().FindObjectsOfType<vandrel::ui::control::engine::DragAccessCardControlKBehavior>()) {
            if (card->Object().ActiveInHierarchy() && card->Card() != nullptr) {
                cards.push_back(card);
            }
        }
        return cards;
    }

    [[nodiscard]] GameUIMode ModeNow() const { return m_ui->Controller()->Mode(); }
    [[nodiscard]] bool PersonActive() const {
        return m_level->Controller()->RoundSystem()->ActivePlayer() == m_person;
    }
    [[nodiscard]] const kel::game::input::IInputSystemPtr& PersonInput() const {
        return m_level->Controller()->PlayerInputs()[0];
    }

    // --- the person's commands -----------------------------------------------------------

    // Build mode, the first card picked, its handle pushed out; true when a unit was built.
    bool Build() {
        const std::size_t before = m_person->BuildUnits().Count();
        if (!TapView(Bar().BuildUnitButtonView()) || ModeNow() != GameUIMode::Build) {
            return false;
        }
        StepFrames(1);
        const auto cards = BuildCards();
        EXPECT_FALSE(cards.empty()) << "the build mode shows the cards";
        if (cards.empty()) {
            return false;
        }
        EXPECT_TRUE(TapView(cards.front()->SelectButtonView())) << "the card is tapped";
        const auto* drag =
            cards.front()->Object().GetBehaviorInChildren<kel::ui::engine::DragButtonControlKBehavior>();
        if (drag == nullptr || drag->SwipeImage() == nullptr) {
            ADD_FAILURE() << "the card has its drag handle";
            return false;
        }
        const Vector2 handle = Middle(drag->SwipeImage()->Object());
        DragPointer(handle, {handle.x, handle.y + 160.0F}, 16);
        StepFrames(2);
        return m_person->BuildUnits().Count() == before + 1;
    }
    // Move mode, the first node of the row, the move button again; true when the unit moved.
    bool Move() {
        const auto unit = PersonInput()->CurrentActor();
        if (unit == nullptr || !TapView(Bar().MoveButtonView())) {
            return false;
        }
        if (ModeNow() != GameUIMode::UnitMovement) {
            return false;
        }
        StepFrames(1);
        // The first node of the row a path leads to.
        const auto* from = unit->CurrentNode();
        const auto& battle = *m_ui->Battle();
        for (auto* node : Offered<kel::game::target::engine::NodeTargetViewKBehavior>()) {
            if (battle.SelectedPath() == nullptr) {
                (void)TapObject(SelectionButton(node));
            }
        }
        if (battle.SelectedPath() == nullptr || !TapView(Bar().MoveButtonView())) {
            TapActivePip();  // cancels
            return false;
        }
        return StepUntil([&] { return unit->CurrentNode() != from; }, 20);
    }
    // Attack mode, the first unit of the row, the attack button; true when the attack went out
    // (the unit spent a point).
    bool Attack() {
        const auto& input = PersonInput();
        if (input->CurrentActor() == nullptr || !TapView(Bar().AttackButtonView()) ||
            ModeNow() != GameUIMode::Attack) {
            return false;
        }
        StepFrames(1);
        const auto units = Offered<kel::game::target::engine::ActorTargetViewKBehavior>();
        const std::int32_t before = input->CurrentAction();
        const bool attacked = !units.empty() && TapObject(SelectionButton(units.front())) &&
                              TapView(Bar().AttackButtonView()) && input->CurrentAction() < before;
        if (ModeNow() == GameUIMode::Attack) {
            TapActivePip();  // cancels
        }
        return attacked;
    }
    // Swipes sideways through the node until the unit is selected (a few tries each way).
    bool SelectUnit(const kel::game::unit::ActorPtr& a_unit) {
        const auto& input = PersonInput();
        for (int i = 0; i < 6 && PersonActive() && input->CurrentActor() != a_unit; ++i) {
            SwipeScreen(i % 2 == 0 ? kel::ui::ButtonState::k_Right()
                                   : kel::ui::ButtonState::k_Left());
        }
        return input->CurrentActor() == a_unit;
    }
    // Swipes through the node until a unit that can act is selected (a few tries each way).
    bool SelectUnitThatCanAct() {
        const auto& input = PersonInput();
        for (int i = 0; i < 6 && PersonActive(); ++i) {
            if (input->CurrentActor() != nullptr && input->CanPerformAction(1)) {
                return true;
            }
            SwipeScreen(i % 2 == 0 ? kel::ui::ButtonState::k_Right()
                                   : kel::ui::ButtonState::k_Left());
        }
        return input->CurrentActor() != nullptr && input->CanPerformAction(1);
    }
    // Taps the skip points until the turn is over (the next turn began).
    void EndTurn() {
        const auto& rounds = *m_level->Controller()->RoundSystem();
        const std::int64_t turn = rounds.TurnsBegun();
        for (int i = 0; i < 20 && rounds.TurnsBegun() == turn && !m_ui->Controller()->Ended();
             ++i) {
            if (!TapActivePip()) {
                StepFrames(1);
            }
        }
    }

    void SetUpMatch() {
        Engine().Random().Seed(11);
        const auto shows = hudtest::StartGameShownUI(Engine());
        ASSERT_TRUE(StepUntil([&] { return shows->Completed(); }, 10));
        const auto buttons = hudtest::StartGameButtons();
        ASSERT_TRUE(StepUntil([&] { return buttons->Completed(); }, 10));
        auto configuration = Configure(
            Mission({MissionPlayer{Key("AIPlayerType"), Key("Vuzu"), DeckId(Key("Vuzu"))}}));
        for (const auto& deck : Scene().DeckStore()->DeckConfigurations()) {
            if (deck->ConfigId() == DeckId(Key("Council"))) {
                configuration->Players()[0]->SetDeck(deck, nullptr);
            }
        }
        Store(configuration);
        m_configuration = configuration;
        vandrel::hud::scenes::RegisterMatchScenes(Engine());
        const auto load =
            Engine().Scenes().LoadSceneAsync("GameUI", platform::LoadSceneMode::Additive);
        ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }, 10));
        m_gameUI = Engine().FindObjectOfType<GameUISceneEntry>();
        ASSERT_NE(m_gameUI, nullptr);
        m_windowView = Engine().FindObjectOfType<GameWindowKBehavior>();
        ASSERT_NE(m_windowView, nullptr);
        m_level = Engine().CreateObject("LevelSceneEntry")->AddBehavior<LevelSceneEntry>();
        m_level->SetLevel(&Map().Level());
        m_level->SetUnitLoader(Loader());
        auto* cameras = battlefieldtest::MakeCameras(Map().Level());
        auto* gameUI = m_gameUI;
        m_level->SetGameUISource(
            [gameUI, cameras]() -> std::shared_ptr<vandrel::level::IGameUIController> {
                return gameUI->GameUI(cameras, nullptr);
            });
        const auto levelLoad = m_level->Load();
        ASSERT_TRUE(StepUntil([&] { return levelLoad->Completed(); }, 200));
        ASSERT_NE(m_level->Controller(), nullptr);
        m_ui = m_gameUI->MadeUI();
        m_person = PersonInput()->Player();
        StepFrames(2);
    }

    // Plays the match out from the second turn on; the end it came to.
    End PlayToTheEnd() {
        const auto& controller = *m_ui->Controller();
        const auto& rounds = *m_level->Controller()->RoundSystem();
        for (int frame = 0; frame < 4000 && !controller.Ended(); ++frame) {
            if (!PersonActive()) {
                StepFrames(1);
                continue;
            }
            End& counts = m_counts;
            if (SelectUnitThatCanAct()) {
                if (Attack()) {
                    ++counts.attacks;
                } else if (Move()) {
                    ++counts.moves;
                }
            }
            EndTurn();
        }
        End end = m_counts;
        const auto mission = m_configuration->Mission();
        end.mission = mission != nullptr ? mission->State().FullPath() : "";
        end.turns = rounds.TurnsBegun();
        end.unitsLeft = m_person->BuildUnits().Count();
        return end;
    }

    std::shared_ptr<contenttest::RecordingScenes> scenes =
        std::make_shared<contenttest::RecordingScenes>();
    kel::scene::InstalledSceneRequests::Scope installedScenes{{scenes.get(), scenes}};
    std::shared_ptr<hudtest::WhiteColors> colors = std::make_shared<hudtest::WhiteColors>();
    kel::ui::InstalledColorTable::Scope installedColors{{colors.get(), colors}};

    vandrel::configuration::GameConfigurationPtr m_configuration;
    GameUISceneEntry* m_gameUI = nullptr;
    GameWindowKBehavior* m_windowView = nullptr;
    LevelSceneEntry* m_level = nullptr;
    vandrel::hud::InGameUIPtr m_ui;
    kel::game::unit::FactionPtr m_person;
    End m_counts;
};

TEST_P(PointerTurn, APersonsTurnsByPointerAndTheComputersPlayTheMatchToItsEnd) {
    SetUpMatch();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> flashed;
    m_ui->Hud()->SetFlashSink([&flashed](const Key&, const Key& a_message, const Key&, float) {
        flashed.push_back(a_message.FullPath());
    });
    const auto& input = PersonInput();
    const auto hero = m_person->Hero();
    ASSERT_TRUE(PersonActive());
    EXPECT_EQ(input->CurrentActor(), hero) << "the turn starts on the hero";
    EXPECT_EQ(m_ui->Hud()->Window()->SelectedActor(), hero);

    // The first turn: a unit built by dragging its card out; the hero has no side node to go
    // to and no enemy in range, which the HUD says; the skip points end the turn.
    EXPECT_TRUE(Build()) << "a unit is built by dragging its card out";
    ASSERT_EQ(m_person->BuildUnits().Count(), 2U) << "the hero and the built unit";
    kel::game::unit::ActorPtr built;
    for (const auto& [id, unit] : m_person->BuildUnits()) {
        if (unit != hero) {
            built = unit;
        }
    }
    EXPECT_EQ(ModeNow(), GameUIMode::CameraMovement);
    EXPECT_EQ(input->CurrentActor(), hero);
    EXPECT_FALSE(Move());
    EXPECT_FALSE(Attack());
    EXPECT_EQ(flashed, (std::vector<std::string>{"Error.MoveNodeNotAvailable",
                                                 "Error.ErrorNoTargetInRange"}));
    const auto& rounds = *m_level->Controller()->RoundSystem();
    EXPECT_EQ(rounds.TurnsBegun(), 1);
    EndTurn();
    EXPECT_GE(rounds.TurnsBegun(), 2) << "the skip points end the turn";

    // The computer's turn plays itself; the person's next turn swipes to the built unit, moves
    // it forward by the target row and swipes back to the hero.
    ASSERT_TRUE(StepUntil([&] { return PersonActive() || m_ui->Controller()->Ended(); }, 600));
    ASSERT_TRUE(PersonActive());
    EXPECT_EQ(rounds.TurnsBegun(), 3) << "the computer played its turn";
    EXPECT_TRUE(SelectUnit(built)) << "a swipe selects the built unit";
    const auto* from = built->CurrentNode();
    EXPECT_TRUE(Move()) << "the unit moves to the tapped node";
    EXPECT_NE(built->CurrentNode(), from);
    EXPECT_TRUE(SelectUnit(hero)) << "a swipe selects the hero again";
    EndTurn();
    EXPECT_GE(rounds.TurnsBegun(), 4);

    // Then turn after turn until a hero falls; the end dialog's return goes back to "Main".
    const End end = PlayToTheEnd();
    ASSERT_TRUE(m_ui->Controller()->Ended()) << "a hero fell";
    EXPECT_EQ(end, (End{"Failed", 9, 0, 1, 0}));
    const auto* endView = Engine().FindObjectOfType<vandrel::hud::engine::GameEndDialogKBehavior>();
    ASSERT_NE(endView, nullptr);
    ASSERT_TRUE(endView->Object().ActiveInHierarchy()) << "the end dialog is shown";
    StepFrames(1);
    ASSERT_TRUE(TapObject(ChildNamed(endView->Object(), "ApplyTextButton")));
    EXPECT_EQ(scenes->requests.back(), "push Main configured single");
}

// The mini map's panel is its button: a tap shows every built unit of both sides in the target
// row with the battlefield from above, a second tap goes back to the node; the person's
// selection and mode stay as they were.
TEST_P(PointerTurn, TappingTheMiniMapTogglesTheOverviewOfEveryUnit) {
    SetUpMatch();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PersonActive());
    ASSERT_TRUE(Build());
    const auto* miniMap = Engine().FindObjectOfType<vandrel::minimap::engine::MiniMapKBehavior>();
    ASSERT_NE(miniMap, nullptr);
    const auto& battle = *m_ui->Battle();
    const auto selected = PersonInput()->CurrentActor();
    ASSERT_EQ(battle.Camera(), vandrel::gameui::IBattleView::CameraView::Node);
    using Overview = kel::game::target::engine::OverviewTargetViewKBehavior;

    ASSERT_TRUE(TapObject(&miniMap->Object()));
    StepFrames(1);
    EXPECT_EQ(battle.Camera(), vandrel::gameui::IBattleView::CameraView::Overview);
    std::size_t units = 0;
    for (const auto& input : m_level->Controller()->PlayerInputs()) {
        units += input->Player()->BuildUnits().Count();
    }
    EXPECT_EQ(units, 3U) << "both heroes and the built unit";
    EXPECT_EQ(Offered<Overview>().size(), units) << "a target per unit";
    // Each names its unit through the text widget its template hands to the name's view.
    for (auto* view : Offered<Overview>()) {
        const auto* name =
            view->Object().GetBehaviorInChildren<kel::ui::engine::PropertyTextViewControlKBehavior>(true);
        ASSERT_NE(name, nullptr);
        const auto* text = name->Object().GetBehavior<platform::TextWidget>();
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->Text().empty());
    }
    EXPECT_FALSE(testsupport::EngineLogContains("PropertyViewControlKBehavior has no rich text"));

    ASSERT_TRUE(TapObject(&miniMap->Object()));
    StepFrames(1);
    EXPECT_EQ(battle.Camera(), vandrel::gameui::IBattleView::CameraView::Node);
    EXPECT_TRUE(Offered<Overview>().empty());
    EXPECT_EQ(PersonInput()->CurrentActor(), selected);
    EXPECT_EQ(ModeNow(), GameUIMode::CameraMovement);
}

INSTANTIATE_TEST_SUITE_P(Timings, PointerTurn, ::testing::ValuesIn(battlefieldtest::BothTimings()),
                         [](const ::testing::TestParamInfo<StubTiming>& a_info) {
                             return a_info.param.Name();
                         });

}  // namespace
