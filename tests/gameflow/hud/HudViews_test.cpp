// The HUD's views: the function bar's four round buttons from the button system, in its order
// and back again, and the window's view binding each element to its view.

#include "gameflow/hud/engine/HudViews.h"

#include <gtest/gtest.h>

#include <string>

#include "core/basic/KObject.h"
#include "gameflow/hud/HudFixture.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace {

using vandrel::hud::engine::ButtonFunctionBarKBehavior;
using vandrel::hud::engine::GameWindowKBehavior;

// Runs each test with the match, the window and the button system already in place, and reads the
// button area back as one text, so that a single comparison checks which buttons are shown, their
// order and their binding.
class HudViewsTest : public hudtest::HudTest {
protected:
    // The button system has to run before a test binds a function bar, since the bar's view takes
    // its buttons from it. Both helpers use fatal assertions, and GoogleTest skips the test body
    // when one fails in the constructor.
    HudViewsTest() {
        SetUpSides();
        StartButtonSystem();
    }
    // The models the shown round buttons are bound to, in the area's order, by their last
    // id segment; "-" for an unbound one.
    static std::string AreaButtons() {
        std::string text;
        const auto* layout = kel::game::ui::UIButtonSystem::Instance()->Layout();
        for (const platform::SceneObject* child : layout->Object().Children()) {
            // Inactive children do not count as shown, so the text is empty when no button is in
            // use.
            if (!child->ActiveSelf()) {
                continue;
            }
            const auto* view = child->GetBehavior<kel::ui::engine::ButtonKBehavior>();
            // The conditional makes a temporary, which the reference keeps alive until the end of
            // the loop step. A child without a button view ends up as "-" just like an unbound
            // one.
            const auto& button = view != nullptr ? view->Button() : nullptr;
            std::string id = button != nullptr ? button->Id().FullPath() : std::string("-");
            // For an id without a dot rfind gives npos, and adding 1 wraps to 0, so the whole id
            // is kept. "A.MoveButton" would give "MoveButton", and "-" stays "-".
            text += id.substr(id.rfind('.') + 1) + " ";
        }
        return text;
    }
};

TEST_F(HudViewsTest, TheFunctionBarTakesFourRoundButtonsInItsOrderAndGivesThemBack) {
    auto* view = Engine().CreateObject("FunctionBar")->AddBehavior<ButtonFunctionBarKBehavior>();
    const auto& bar = Window()->ButtonFunctionBar();
    // Binding the bar is what takes the four buttons and freezes the button system; it stays
    // frozen until RemoveComponent.
    view->SetComponent(bar);
    auto* buttons = kel::game::ui::UIButtonSystem::Instance();
    EXPECT_TRUE(buttons->IsFrozen());
    EXPECT_EQ(AreaButtons(), "BuildUnitButton AbilityButton AttackButton MoveButton ");
    ASSERT_NE(view->MoveButtonView(), nullptr);
    EXPECT_EQ(view->MoveButtonView()->Button(), bar->MoveButton());

    // The mode is set on the model, and a frame is stepped before the views are checked for it.
    bar->MoveMode();
    StepFrames(1);
    EXPECT_FALSE(view->AttackButtonView()->Object().ActiveSelf()) << "hidden by the mode";
    EXPECT_TRUE(view->MoveButtonView()->Object().ActiveSelf());

    view->RemoveComponent();
    EXPECT_FALSE(buttons->IsFrozen());
    EXPECT_EQ(AreaButtons(), "") << "every button went back to its pool";
    // The view has to drop its pointers too, or it would go on pointing at buttons that are back
    // in the pool.
    EXPECT_EQ(view->BuildUnitButtonView(), nullptr);
}

TEST_F(HudViewsTest, TheWindowsViewBindsEachElementAndLetsThemAllGo) {
    auto* view = Engine().CreateObject("GameWindow")->AddBehavior<GameWindowKBehavior>();
    auto* back = Engine().CreateObject("Back")->AddBehavior<kel::ui::engine::ButtonKBehavior>();
    auto* rad = Engine().CreateObject("Rad")->AddBehavior<kel::ui::engine::FrameKBehavior>();
    auto* name = Engine().CreateObject("Name")->AddBehavior<kel::ui::engine::LabelKBehavior>();
    auto* countdown = Engine().CreateObject("Time")->AddBehavior<kel::ui::engine::LabelKBehavior>();
    auto* bar = Engine().CreateObject("Bar")->AddBehavior<ButtonFunctionBarKBehavior>();
    // The part views are handed over before the window is bound, so that one SetComponent reaches
    // them. Other elements, such as the action bar, have no view here, and binding has to cope
    // with that.
    view->SetPartView(GameWindowKBehavior::BackButton, back);
    view->SetPartView(GameWindowKBehavior::RadView, rad);
    view->SetPartView(GameWindowKBehavior::PlayerName, name);
    view->SetPartView(GameWindowKBehavior::RoundTimeLeft, countdown);
    view->SetPartView(GameWindowKBehavior::FunctionBar, bar);

    const auto& window = *Window();
    view->SetComponent(Window());
    EXPECT_EQ(view->Shown(), Window());
    EXPECT_EQ(back->KComponent(), window.BackButton());
    EXPECT_EQ(rad->KComponent(), window.RadViewFrame());
    EXPECT_EQ(name->KComponent(), window.PlayerNameLabel());
    EXPECT_EQ(countdown->KComponent(), window.RoundTimeLeftLabel());
    EXPECT_EQ(bar->KComponent(), window.ButtonFunctionBar());
    // The binding goes two levels deep: the window's view binds the bar's view, which in turn
    // takes its round buttons.
    EXPECT_EQ(AreaButtons(), "BuildUnitButton AbilityButton AttackButton MoveButton ");

    view->RemoveComponent();
    EXPECT_EQ(view->Shown(), nullptr);
    // The casts give the list one common element type; the loop could not deduce it from pointers
    // to different view classes.
    for (const kel::mvc::engine::KComponentKBehavior* part :
         {static_cast<kel::mvc::engine::KComponentKBehavior*>(back),
          static_cast<kel::mvc::engine::KComponentKBehavior*>(rad),
          static_cast<kel::mvc::engine::KComponentKBehavior*>(name),
          static_cast<kel::mvc::engine::KComponentKBehavior*>(countdown),
          static_cast<kel::mvc::engine::KComponentKBehavior*>(bar)}) {
        EXPECT_EQ(part->KComponent(), nullptr);
    }
    // Letting the window go also releases the bar's buttons and unfreezes the system, without a
    // call on the bar's view itself.
    EXPECT_EQ(AreaButtons(), "");
    EXPECT_FALSE(kel::game::ui::UIButtonSystem::Instance()->IsFrozen());
}

}  // namespace
