/*
 * Builds items, buttons, text inputs and dialogs through KObject::Make and reads back their
 * defaults, the order of their change signals and the text of their ids. Signals are caught by a
 * listener that records key names in the order heard, so one list shows both which signals came
 * and in what sequence. Keys of the same text are taken from different tables and from literals,
 * which ties property lookup and button states to the text alone.
 */
#include "ui/ui/UIItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/mvc/Keys.h"
#include "core/structure/Key.h"
#include "ui/UITestSupport.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/Button.h"
#include "ui/ui/GraphicalTextButton.h"
#include "ui/ui/Keys.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/TextInput.h"
#include "ui/ui/TouchEventRecognizer.h"

using kel::basic::KObject;
using kel::structure::Key;
using kel::ui::Keys;
using kel::ui::UIItem;
using platform::Vector2;

namespace {
const std::string kChanged = "ChangedSignal";
}  // namespace

TEST(UIItem, ANewItemIsSizelessOpaqueVisibleAndEnabled) {
    auto item = KObject::Make<UIItem>(Key("Item"));
    EXPECT_EQ(item->Size(), (Vector2{0.0F, 0.0F}));
    EXPECT_EQ(item->Opacity(), 1.0F);
    EXPECT_TRUE(item->Visible());
    EXPECT_TRUE(item->Enabled());
    EXPECT_TRUE(item->ObjectEnabled());
    for (const char* key : {"Size", "Opacity", "Visible", "Position", "Id"}) {
        EXPECT_TRUE(item->HasProperty(Key(key))) << key;
    }
}

// For a value that differs from the one held, ChangedSignal comes first and the property's own
// signal second. In the second case opacity goes from 1 to 0.5 while size and visibility stay, so
// the record is ChangedSignal, Opacity.
TEST(UIItem, InitRendererEmitsOnlyTheChangesItMakes) {
    struct Case {
        const char* what;
        Vector2 size;
        float opacity;
        bool visible;
        std::vector<std::string> heard;
    } cases[] = {
        {"the values held", {0.0F, 0.0F}, 1.0F, true, {}},
        {"a new opacity only", {0.0F, 0.0F}, 0.5F, true, {kChanged, "Opacity"}},
        {"all three",
         {10.0F, 20.0F},
         0.0F,
         false,
         {kChanged, "Size", kChanged, "Opacity", kChanged, "Visible"}},
    };
    // The item's own repetition on ChangedSignal was connected first, so it runs first.
    for (const Case& c : cases) {
        auto item = KObject::Make<UIItem>(Key("Item"));
        auto listener = uitest::MakeListener();
        listener->Listen(*item, {Key("Size"), Key("Opacity"), Key("Visible")});
        // The general signal goes to the same listener as the three property signals, since only a
        // shared record can show how they interleave.
        listener->Listen(*item, Key(kChanged));
        item->InitRenderer(c.size, c.opacity, c.visible);
        EXPECT_EQ(listener->Keys(), c.heard) << c.what;
        EXPECT_EQ(item->Size(), c.size) << c.what;
        EXPECT_EQ(item->Opacity(), c.opacity) << c.what;
        EXPECT_EQ(item->Visible(), c.visible) << c.what;
    }
}

TEST(UIItem, KeysOfEqualTextAreOneKeyAcrossTables) {
    EXPECT_EQ(Keys::Signal::Input().State, Keys::Item::Button().State);
    // The trailing space belongs to the key's text, so code that looks for plain MultiLine asks
    // for a different key.
    EXPECT_EQ(Keys::Item::TextInput().MultiLine.FullPath(), "MultiLine ");
    EXPECT_FALSE(Keys::Item::TextInput().MultiLine == Key("MultiLine"));
    EXPECT_EQ(&Keys::Renderer(), &Keys::Renderer());

    auto input = KObject::Make<kel::ui::TextInput>(Key("Input"));
    input->InitTextInput("typed", 10, 1, 1.0F, false, true, nullptr, nullptr);
    // A failed lookup must stop the test here, because the next statement dereferences the
    // property found under an equal key.
    ASSERT_NE(input->Property(Keys::Item::Label().Text), nullptr);
    EXPECT_EQ(input->Property<std::string>(Key("Text"))->Value(), "typed");

    auto button = KObject::Make<kel::ui::Button>(Key("Button"));
    const auto state = uitest::MakeState(Keys::Signal::Input().Clicked);
    EXPECT_TRUE(uitest::Write(*button, state));
    EXPECT_EQ(button->State(), state);
}

TEST(UIItem, ChildrenAreNamedParentDotNameAndWindowChildrenBare) {
    auto dialog = KObject::Make<kel::ui::ApplyRevertDialog>(Key("Dialog1"));
    auto button = KObject::Make<kel::ui::GraphicalTextButton>(Key("Buy"));
    auto selectable = KObject::Make<kel::ui::SelectableItem>(Key("Tab"));
    auto unnamed = KObject::Make<kel::ui::SelectableItem>(Key(""));
    auto recognizer = KObject::Make<kel::ui::TouchEventRecognizer>(Key("Swipe"));
    // A child's id joins the owner's full path and its own name with a dot, and this nests: the
    // apply button is Dialog1.ApplyTextButton, so its label is Dialog1.ApplyTextButton.Label. The
    // close button, header bar and header title carry no prefix, so their ids do not tell one
    // dialog from another.
    const struct {
        Key id;
        const char* fullPath;
    } cases[] = {
        {dialog->Message()->Id(), "Dialog1.Message"},
        {dialog->Icon()->Id(), "Dialog1.Icon"},
        {dialog->ApplyButton()->Id(), "Dialog1.ApplyTextButton"},
        {dialog->ApplyButton()->Label()->Id(), "Dialog1.ApplyTextButton.Label"},
        {dialog->RevertButton()->Id(), "Dialog1.RevertButton"},
        {dialog->CloseButton()->Id(), "CloseButton "},
        {dialog->HeaderBar()->Id(), "HeaderBar"},
        {dialog->HeaderTitle()->Id(), "HeaderTitle"},
        {button->Label()->Id(), "Buy.Label"},
        {button->Icon()->Id(), "Buy.Icon"},
        {selectable->SelectButton()->Id(), "Tab.SelectionButton"},
        {unnamed->SelectButton()->Id(), "SelectionButton"},
        {recognizer->Draggable()->Id(), "Swipe.Draggable"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.id.FullPath(), c.fullPath);
    }
    // The namespace is the part before the child's own name, here Dialog1 out of Dialog1.Message.
    EXPECT_EQ(dialog->Message()->Id().Namespace(), Key("Dialog1"));
}
