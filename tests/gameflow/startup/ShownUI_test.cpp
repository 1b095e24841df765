// The shown UI's templates as a person meets them, headless: the button area's row (the round
// buttons and the spacer's gap) where it stands on screens of several widths, and messages up
// at once standing apart in the main message area.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ui/Keys.h"
#include "core/basic/renderer/ScreenConfig.h"
#include "core/structure/Key.h"
#include "gameflow/startup/scenes/ShownUI.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "support/EngineTest.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/game/ui/UIMessageSystem.h"
#include "ui/ui/engine/ButtonKBehavior.h"

namespace {

using kel::structure::Key;
using kel::ui::engine::ButtonKBehavior;

class ShownUI : public testsupport::EngineTest {
protected:
    // Adds the game's templates and starts the show system, the button system and the message
    // system on them, as the game's start-up does.
    bool Start() {
        (void)vandrel::startup::scenes::AddShownUITemplates(Engine());
        const auto& keys = vandrel::ui::Keys::Resources();
        const auto& areas = vandrel::ui::Keys::MessageArea();
        const auto shows = kel::game::ui::UIDynamicShowSystem::Instance()->Init(
            kel::basic::renderer::ScreenConfig::Oriented(keys.Canvas), keys.UI);
        if (!StepUntil([&] { return shows->Completed(); }, 10)) {
            return false;
        }
        const auto buttons = kel::game::ui::UIButtonSystem::Instance()->Init(
            areas.ButtonArea, keys.UI, {keys.ButtonCircle, keys.ButtonCircleSpacer});
        const auto messages = kel::game::ui::UIMessageSystem::Instance()->Init(
            areas.MainMessageArea, keys.UI, {keys.MessageError});
        return StepUntil([&] { return buttons->Completed() && messages->Completed(); }, 10);
    }
    [[nodiscard]] static ButtonKBehavior* Button(const Key& a_type) {
        return kel::game::ui::UIButtonSystem::Instance()->Retrieve<ButtonKBehavior>(a_type);
    }
    // The shown messages' texts, on the canvas in its units.
    [[nodiscard]] std::vector<const platform::TextGraphic*> ShownTexts() {
        std::vector<const platform::TextGraphic*> shown;
        for (const auto* text : Engine().FindObjectsOfType<platform::TextGraphic>()) {
            if (text->Object().ActiveInHierarchy() && !text->Text().empty()) {
                shown.push_back(text);
            }
        }
        return shown;
    }
};

bool Overlap(const platform::Rect& a_one, const platform::Rect& a_other) {
    return a_one.x < a_other.Right() && a_other.x < a_one.Right() && a_one.y < a_other.Top() &&
           a_other.y < a_one.Top();
}

// The overview's row: a round button, the spacer, a round button. The spacer is handed out
// as a button (no "Cannot find behavior"), keeps a round button's gap, and has nothing to see or
// press.
TEST_F(ShownUI, TheSpacerIsAButtonThatKeepsAGapWithNothingToSeeOrPress) {
    ASSERT_TRUE(Start());
    const auto& keys = vandrel::ui::Keys::Resources();
    ButtonKBehavior* first = Button(keys.ButtonCircle);
    ButtonKBehavior* spacer = Button(keys.ButtonCircleSpacer);
    ButtonKBehavior* second = Button(keys.ButtonCircle);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(spacer, nullptr);
    ASSERT_NE(second, nullptr);
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("Cannot find"), std::string::npos) << line;
    }
    EXPECT_EQ(spacer->Object().GetBehaviorInChildren<platform::Graphic>(true), nullptr);
    StepFrames(1);
    const platform::Rect one = platform::RectTransform::UnitRectOf(first->Object());
    const platform::Rect gap = platform::RectTransform::UnitRectOf(spacer->Object());
    const platform::Rect two = platform::RectTransform::UnitRectOf(second->Object());
    EXPECT_NEAR(gap.width, one.width, 0.01F);
    EXPECT_GT(gap.x, one.Right());
    EXPECT_GT(two.x, gap.Right());

    // Given back with the others, the spacer leaves no gap behind: the next screen's first
    // button stands at the row's start.
    auto* buttons = kel::game::ui::UIButtonSystem::Instance();
    for (ButtonKBehavior* button : {first, spacer, second}) {
        buttons->Return(button);
    }
    ButtonKBehavior* next = Button(keys.ButtonCircle);
    ASSERT_NE(next, nullptr);
    StepFrames(1);
    EXPECT_NEAR(platform::RectTransform::UnitRectOf(next->Object()).x, one.x, 0.01F);
}

struct ScreenCase {
    int width;
    int height;
};

class ShownUIOnScreen : public ShownUI, public ::testing::WithParamInterface<ScreenCase> {};

// The function bar's four round buttons on screens of several widths: the row keeps its place
// from the middle of the bottom edge (on the reference canvas from x 330 to 780), whole on the
// screen and clear of the bottom-left corner where the action bar stands.
TEST_P(ShownUIOnScreen, TheButtonRowKeepsItsPlaceFromTheMiddleOfTheBottomEdge) {
    Engine().Screen().SetSize(GetParam().width, GetParam().height);
    ASSERT_TRUE(Start());
    std::vector<ButtonKBehavior*> row;
    for (int i = 0; i < 4; ++i) {
        row.push_back(Button(vandrel::ui::Keys::Resources().ButtonCircle));
        ASSERT_NE(row.back(), nullptr);
    }
    kel::game::ui::UIButtonSystem::Instance()->FreezeLayout();
    StepFrames(1);
    const platform::Rect canvas = platform::RectTransform::UnitRectOf(
        *kel::game::ui::UIDynamicShowSystem::Instance()->Canvas());
    const float middle = canvas.width / 2.0F;
    const platform::Rect left = platform::RectTransform::UnitRectOf(row.front()->Object());
    const platform::Rect right = platform::RectTransform::UnitRectOf(row.back()->Object());
    EXPECT_NEAR(left.x - middle, 330.0F - 400.0F, 0.5F);
    EXPECT_NEAR(left.y, 20.0F, 0.5F);
    EXPECT_LE(right.Right(), canvas.width);
    EXPECT_GE(left.x, 330.0F) << "clear of the bottom-left corner";
}

INSTANTIATE_TEST_SUITE_P(Widths, ShownUIOnScreen,
                         ::testing::Values(ScreenCase{800, 600}, ScreenCase{1600, 600},
                                           ScreenCase{2400, 1080}),
                         [](const ::testing::TestParamInfo<ScreenCase>& a_info) {
                             return std::to_string(a_info.param.width) + "x" +
                                    std::to_string(a_info.param.height);
                         });

// Two refusals flashed within two seconds both stand readable, one below the other, the
// older at the top, and neither takes a tap from the screen below; when the older goes, the
// younger takes its place.
TEST_F(ShownUI, MessagesUpAtOnceStandOneBelowTheOther) {
    ASSERT_TRUE(Start());
    auto* messages = kel::game::ui::UIMessageSystem::Instance();
    const Key error = vandrel::ui::Keys::Resources().MessageError;
    messages->FlashMainMessage(error, Key("FirstRefusal"), Key("Test"), 2.0F);
    StepFrames(1);
    const std::vector<const platform::TextGraphic*> alone = ShownTexts();
    ASSERT_EQ(alone.size(), 1U);
    const platform::Rect top = platform::RectTransform::UnitRectOf(alone.front()->Object());
    StepFrames(30);
    messages->FlashMainMessage(error, Key("SecondRefusal"), Key("Test"), 2.0F);
    StepFrames(1);
    const std::vector<const platform::TextGraphic*> both = ShownTexts();
    ASSERT_EQ(both.size(), 2U);
    const platform::TextGraphic* older = both[0]->Text() == "FirstRefusal" ? both[0] : both[1];
    const platform::TextGraphic* younger = older == both[0] ? both[1] : both[0];
    EXPECT_EQ(younger->Text(), "SecondRefusal");
    const platform::Rect first = platform::RectTransform::UnitRectOf(older->Object());
    const platform::Rect second = platform::RectTransform::UnitRectOf(younger->Object());
    EXPECT_FALSE(Overlap(first, second)) << "drawn over each other";
    EXPECT_NEAR(first.y, top.y, 0.01F) << "the older stays where it stood";
    EXPECT_LT(second.Top(), first.Top()) << "the younger below it";
    for (const platform::TextGraphic* text : both) {
        const auto* renderer = text->Object().GetBehavior<platform::WidgetRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_FALSE(renderer->PointerTarget()) << "a tap passes through " << text->Text();
    }

    ASSERT_TRUE(StepUntil([&] { return ShownTexts().size() == 1U; }, 150));
    const std::vector<const platform::TextGraphic*> left = ShownTexts();
    EXPECT_EQ(left.front()->Text(), "SecondRefusal");
    EXPECT_NEAR(platform::RectTransform::UnitRectOf(left.front()->Object()).y, top.y, 0.01F);
}

}  // namespace
