// The mechanic slider's view: its value and maximum as texts, and a knob that grows while the
// pointer is on it.

#include <gtest/gtest.h>

#include "content/ui/control/engine/MechanicSliderKBehavior.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/SliderWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/Slider.h"
#include "ui/ui/engine/ViewFixture.h"

namespace {

using vandrel::ui::control::engine::MechanicSliderKBehavior;
using viewtest::Key;
using viewtest::KObject;

// Builds a slider widget with two label children and a knob button, binds a slider model to the
// view, then drives it from both sides. Model changes must reach the text widgets, and pointer
// events sent to the knob's own view must change the knob's scale. The children are handed to the
// view before SetComponent, so that binding can fill them at once.
class MechanicSliderViewTest : public viewtest::ViewTest {};

TEST_F(MechanicSliderViewTest, TheTextsFollowTheSliderAndTheKnobGrowsWhileEntered) {
    platform::SceneObject* object = AddWidget("Power");
    auto* widget = object->AddBehavior<platform::SliderWidget>();
    widget->SetMaxValue(5.0F);
    widget->SetValue(2.0F);
    auto* view = object->AddBehavior<MechanicSliderKBehavior>();
    platform::SceneObject* value = AddWidget("Power.Value", object);
    auto* valueText = value->AddBehavior<platform::TextWidget>();
    view->SetValueLabel(value->AddBehavior<kel::ui::engine::LabelKBehavior>());
    platform::SceneObject* max = AddWidget("Power.Max", object);
    auto* maxText = max->AddBehavior<platform::TextWidget>();
    view->SetMaxValueLabel(max->AddBehavior<kel::ui::engine::LabelKBehavior>());
    platform::SceneObject* knob = AddWidget("Power.Knob", object);
    auto* knobView = knob->AddBehavior<kel::ui::engine::ButtonKBehavior>();
    view->SetKnobButton(knobView);

    // The model is made with a key only. The texts 2 and 5 expected after binding are the widget's
    // values set above, so those have to be in place first.
    auto slider = KObject::Make<kel::ui::Slider>(Key("Power"));
    view->SetComponent(slider);
    ASSERT_EQ(view->KComponent(), slider);
    EXPECT_EQ(valueText->Text(), "2");
    EXPECT_EQ(maxText->Text(), "5");

    slider->SetValue(3.0F);
    EXPECT_EQ(valueText->Text(), "3");
    EXPECT_EQ(maxText->Text(), "5") << "moving the knob changes the value text only";

    knobView->OnPointerEnter(platform::PointerEventData{});
    // The knob grows to 1.3 times its size and must return to exactly 1, so that repeated entering
    // does not add up.
    EXPECT_FLOAT_EQ(knob->LocalScale().x, 1.3F);
    knobView->OnPointerExit(platform::PointerEventData{});
    EXPECT_FLOAT_EQ(knob->LocalScale().x, 1.0F);
}

}  // namespace
