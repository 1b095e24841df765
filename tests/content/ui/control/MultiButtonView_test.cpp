// The multi-button's views: the row binds one button per element view, shows each element at
// its factor with the active one in front, and a held pointer entering an element makes it
// the active one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/control/MultiButton.h"
#include "content/ui/control/engine/MultiButtonKBehaviors.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/PointerEvents.h"
#include "ui/ui/engine/ViewFixture.h"

namespace {

using vandrel::ui::control::MultiButton;
using vandrel::ui::control::engine::MultiButtonElementKBehavior;
using vandrel::ui::control::engine::MultiButtonKBehavior;
using viewtest::Key;
using viewtest::KObject;

// Builds a row of five element views, each with an image and a rotating label, and binds one model
// to the row. Binding gives the model a button for each element; from then on a pointer event on
// an element view changes the model's active index, and the new index comes back as scale,
// transparency, label and child order. The element and label lists run in parallel, so one index
// names both.
class MultiButtonViewTest : public viewtest::ViewTest {
protected:
    MultiButtonViewTest() {
        m_row = AddView<MultiButtonKBehavior>("Row");
        for (int i = 0; i < 5; ++i) {
            // The elements are made as children of the row before it is bound, since binding takes
            // its buttons from them. Their object names become the button ids, as in Element3.
            platform::SceneObject* object =
                AddWidget("Element" + std::to_string(i), &m_row->Object());
            object->AddBehavior<platform::ImageWidget>();
            auto* element = object->AddBehavior<MultiButtonElementKBehavior>();
            platform::SceneObject* label = AddWidget("Spin" + std::to_string(i), object);
            element->SetRotatingLabel(label);
            m_elements.push_back(element);
            m_labels.push_back(label);
        }
        m_model = KObject::Make<MultiButton>(Key("Row"));
        m_row->SetComponent(m_model);
    }
    // The scales of the elements, then which rotating labels show ("1" shown, "0" hidden).
    std::string Looks() const {
        std::string looks;
        for (std::size_t i = 0; i < m_elements.size(); ++i) {
            // Scales are printed in tenths, with 0.5 added so that a float just under a whole
            // number is not cut down: 0.9 gives 9. A star follows when the element's label is
            // active.
            looks += std::to_string(
                         static_cast<int>(m_elements[i]->Object().LocalScale().x * 10.0F + 0.5F)) +
                     (m_labels[i]->ActiveSelf() ? "*" : "") + " ";
        }
        return looks;
    }
    void Enter(std::size_t a_element) {
        m_elements[a_element]->OnPointerEnter(platform::PointerEventData{});
    }

    MultiButtonKBehavior* m_row = nullptr;
    std::vector<MultiButtonElementKBehavior*> m_elements;
    std::vector<platform::SceneObject*> m_labels;
    std::shared_ptr<MultiButton> m_model;
};

TEST_F(MultiButtonViewTest, AHeldPointerEnteringAnElementMakesItActiveAndTheOthersShrink) {
    ASSERT_EQ(m_model->Buttons().size(), 5U);
    EXPECT_EQ(m_model->Buttons()[3]->Id(), Key("Element3"));
    EXPECT_EQ(Looks(), "10* 9 8 7 6 ") << "element 0 active at binding";

    Enter(2);
    EXPECT_EQ(Looks(), "10* 9 8 7 6 ") << "entering without a held pointer changes nothing";

    Engine().Input().SetMouseButton(0, true);
    // The frame is stepped after the button goes down and before the element is entered again, so
    // the held state is in place when the event arrives.
    StepFrames(1);
    Enter(2);
    EXPECT_EQ(m_model->ActiveIndex(), 2U);
    // Each step away from the active element takes off a tenth: element 0 is two steps from
    // element 2, so 1 - 0.2 gives 8.
    EXPECT_EQ(Looks(), "8 9 10* 9 8 ");
    EXPECT_EQ(m_row->Object().Children().back(), &m_elements[2]->Object()) << "in front";
    const auto* image = m_elements[1]->Object().GetBehavior<platform::ImageWidget>();
    // The image's alpha follows the same factor as the scale; element 1 is one step away, hence
    // 0.9.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.9F);
}

}  // namespace
