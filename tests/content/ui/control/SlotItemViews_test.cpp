// The slot markers' views: the manager's view makes one marker object per slot added, named by
// the slot, with the marker's parts bound, and destroys it when the slot goes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battlefield/game/crafting/SlotId.h"
#include "content/ui/control/SlotItem.h"
#include "content/ui/control/SlotItemManager.h"
#include "content/ui/control/engine/SlotDescriptionKBehavior.h"
#include "content/ui/control/engine/SlotItemKBehaviors.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/engine/ViewFixture.h"

namespace {

using vandrel::ui::control::SlotItem;
using vandrel::ui::control::SlotItemManager;
using vandrel::ui::control::engine::SlotItemKBehavior;
using vandrel::ui::control::engine::SlotItemManagerKBehavior;
using viewtest::Key;
using viewtest::KObject;

// Runs the views on scene objects: the manager's view with a marker template, and a slot's
// description with a line and three texts. The manager's view has to get its template and its
// component before a slot is added, since it builds a marker in answer to the added signal. The
// marker object is then found among the view's children, and its component is the marker item the
// manager made. The description is driven by frames instead, hiding its texts until its line is
// full.
class SlotItemViewsTest : public viewtest::ViewTest {};

TEST_F(SlotItemViewsTest, EachSlotAddedGetsAMarkerObjectOfItsNameAndLosesItWhenRemoved) {
    // The template's root carries the marker view, and its label sits on a child object. The root
    // has to be told of the label view, so that the marker's label can be bound to it.
    auto marker = std::make_shared<platform::Template>("Marker", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<platform::RectTransform>();
        auto* view = a_root.AddBehavior<SlotItemKBehavior>();
        platform::SceneObject* label = a_root.GetEngine().CreateObject("Name", &a_root);
        label->AddBehavior<platform::RectTransform>();
        label->AddBehavior<platform::TextWidget>();
        view->SetLabelView(label->AddBehavior<kel::ui::engine::LabelKBehavior>());
    });
    auto* view = AddView<SlotItemManagerKBehavior>("Slots");
    view->SetSlotItemTemplate(marker);
    auto manager = KObject::Make<SlotItemManager>(Key("Slots"));
    view->SetComponent(manager);
    ASSERT_EQ(view->KComponent(), manager);

    const auto left = kel::game::crafting::MakeSlotId(Key("Slot.Left"));
    manager->AddSlot(left);
    // No frame is stepped between adding and looking, so the marker object must exist as soon as
    // AddSlot returns.
    auto markers = view->Object().GetBehaviorsInChildren<SlotItemKBehavior>();
    ASSERT_EQ(markers.size(), 1U);
    EXPECT_EQ(markers[0]->Id(), Key("Slot.Left"));
    const auto item = std::dynamic_pointer_cast<SlotItem>(markers[0]->KComponent());
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->Label(), nullptr);
    EXPECT_EQ(item->Label()->Text(), "Slot.Left");
    const auto* text = markers[0]->Object().GetBehaviorInChildren<platform::TextWidget>();
    ASSERT_NE(text, nullptr);
    // The text is checked twice: on the item above and here on the widget, which shows that the
    // label view was really bound.
    EXPECT_EQ(text->Text(), "Slot.Left");
    ASSERT_NE(item->SlotItemCamera(), nullptr);
    EXPECT_FALSE(item->SlotItemCamera()->ObjectEnabled()) << "the camera part starts disabled";

    manager->RemoveSlot(left);
    // The object is gone when RemoveSlot returns, again without a frame.
    EXPECT_TRUE(view->Object().GetBehaviorsInChildren<SlotItemKBehavior>(true).empty());
    manager->AddSlot(left);
    EXPECT_EQ(view->Object().GetBehaviorsInChildren<SlotItemKBehavior>().size(), 1U)
        << "adding the slot again makes a new marker";
}

TEST_F(SlotItemViewsTest, TheSlotDescriptionDrawsItsLineThenShowsItsTextsAndFollowsItsParent) {
    platform::SceneObject* slot = AddWidget("Slot");
    slot->SetPosition({40.0F, 20.0F, 0.0F});
    platform::SceneObject* object = AddWidget("Description", slot);
    auto* line = object->AddBehavior<platform::ImageWidget>();
    platform::TextWidget* texts[3] = {};
    for (int i = 0; i < 3; ++i) {
        texts[i] =
            AddWidget("Text" + std::to_string(i), object)->AddBehavior<platform::TextWidget>();
    }
    auto* description =
        object->AddBehavior<vandrel::ui::control::engine::SlotDescriptionKBehavior>();
    description->SetLine(line);
    description->SetTexts(texts[0], texts[1], texts[2]);
    // Moves the description away from its slot at (40, 20, 0), so that the next frame has to bring
    // it back.
    object->SetPosition({0.0F, 0.0F, 0.0F});
    StepFrames(1);
    // After one frame the line has begun but is not full, so both halves of the rule can be seen.
    EXPECT_FALSE(texts[0]->Object().ActiveSelf()) << "hidden while the line draws";
    EXPECT_LT(line->FillAmount(), 1.0F);
    EXPECT_EQ(object->Position(), slot->Position()) << "it keeps to its parent";

    StepFrames(120);
    EXPECT_EQ(line->FillAmount(), 1.0F);
    EXPECT_TRUE(texts[2]->Object().ActiveSelf());

    description->InitAndStart({"Left arm", "Weapon", "Carries one gun"});
    EXPECT_EQ(texts[0]->Text(), "Left arm");
    EXPECT_EQ(texts[2]->Text(), "Carries one gun");
    // Checked before another frame: InitAndStart itself hides the texts again after they had been
    // shown, so new texts do not appear beside an unfinished line.
    EXPECT_FALSE(texts[1]->Object().ActiveSelf()) << "drawn again";
    StepFrames(120);
    EXPECT_TRUE(texts[1]->Object().ActiveSelf());
}

}  // namespace
