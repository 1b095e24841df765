/*
 * Binds window, dialog, selectable item and swipe views to their models and checks the traffic
 * both ways: pointer events on a view reach the model, and model state changes the scene object.
 * Child views are wrapped so that unbinding one appends its object's name to a list held by the
 * fixture, which shows which parts were released and in what order. The window and dialog tests
 * hand the child views to the parent view before binding the model, then check the result straight
 * after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "platform/engine/ui/ImageWidget.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/Keys.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/TouchEventRecognizer.h"
#include "ui/ui/Window.h"
#include "ui/UITestSupport.h"
#include "ui/scene/engine/SceneObjectCloseable.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/DraggableKBehavior.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/SelectableItemKBehavior.h"
#include "ui/ui/engine/TextButtonKBehavior.h"
#include "ui/ui/engine/TouchEventRecognizerKBehavior.h"
#include "ui/ui/engine/WindowKBehavior.h"

namespace {

namespace ui = kel::ui;
namespace views = kel::ui::engine;
using viewtest::Key;
using viewtest::KObject;

// A child view that writes its object's name into a shared list when it is unbound.
template <class V>
class Recording : public V {
public:
    void RemoveComponent() override {
        // The name is taken before the base call unbinds the view, and only while a component is
        // bound, so removing from an unbound view records nothing. The this-> is needed because
        // the members come from a base that depends on the template parameter.
        if (unbound != nullptr && this->KComponent() != nullptr) {
            unbound->push_back(this->Object().Name());
        }
        V::RemoveComponent();
    }
    // Not owned; while it is null, unbinding is not recorded.
    std::vector<std::string>* unbound = nullptr;
};

class WindowViewsTest : public viewtest::ViewTest {
protected:
    template <class V>
    Recording<V>* AddChild(const std::string& a_name, platform::SceneObject* a_parent) {
        platform::SceneObject* object = AddWidget(a_name, a_parent);
        object->AddBehavior<platform::ImageWidget>();
        auto* view = object->AddBehavior<Recording<V>>();
        view->unbound = &unbound;
        return view;
    }
    // Shared by all children of one test, so its order is the order of unbinding across them.
    std::vector<std::string> unbound;
};

TEST_F(WindowViewsTest, AWindowViewSwitchesOnOnlyThePartsItHasViewsFor) {
    auto* view = AddView<views::WindowKBehavior>("Settings");
    auto* close = AddChild<views::ButtonKBehavior>("Close", &view->Object());
    // Only a close button is handed over, with no header bar, hence closeable but not dragable
    // below.
    view->SetCloseButton(close);
    auto window = KObject::Make<ui::Window>(Key("Settings"));
    view->SetComponent(window);
    EXPECT_TRUE(window->Closeable());
    EXPECT_FALSE(window->Dragable());
    EXPECT_EQ(close->Button(), window->CloseButton());

    close->OnPointerClick({});
    EXPECT_FALSE(window->ObjectEnabled()) << "a click of its close button hides the window";
    EXPECT_FALSE(view->Object().ActiveSelf());

    view->RemoveComponent();
    EXPECT_EQ(unbound, (std::vector<std::string>{"Close"}));
}

TEST_F(WindowViewsTest, AWindowsHeaderBarDragsIt) {
    auto* view = AddView<views::WindowKBehavior>("Map");
    auto* header = AddChild<views::DraggableKBehavior>("Header", &view->Object());
    auto* title = AddChild<views::LabelKBehavior>("Title", &view->Object());
    view->SetHeaderBar(header);
    view->SetHeaderTitle(title);
    auto window = KObject::Make<ui::Window>(Key("Map"));
    view->SetComponent(window);
    EXPECT_TRUE(window->Dragable());
    EXPECT_FALSE(window->Closeable());
    // Reached through the window rather than the view, so this relies on binding having supplied
    // the title.
    window->HeaderTitle()->SetText("Mission map");

    // A copy, so the drag below cannot change the starting point.
    const platform::Vector3 before = view->Object().Position();
    platform::PointerEventData drag;
    drag.dragging = true;
    drag.delta = {15.0F, -5.0F};
    // Both calls carry the same delta but only one may count: from x = 400 the window must end at
    // 415, not 430.
    header->OnBeginDrag(drag);
    header->OnDrag(drag);
    EXPECT_FLOAT_EQ(view->Object().Position().x, before.x + 15.0F);
    EXPECT_FLOAT_EQ(view->Object().Position().y, before.y - 5.0F);
}

TEST_F(WindowViewsTest, ADialogComesInFrontOfItsSiblingsAndUnbindsItsPartsInOrder) {
    auto* view = AddView<views::ApplyRevertDialogKBehavior>("Confirm");
    // Created after the dialog, so the dialog starts at index 0 of three siblings and must move to
    // index 2 when bound.
    AddWidget("Behind");
    AddWidget("AlsoBehind");
    platform::SceneObject& dialog = view->Object();
    view->SetHeaderBar(AddChild<views::DraggableKBehavior>("Header", &dialog));
    view->SetHeaderTitle(AddChild<views::LabelKBehavior>("Title", &dialog));
    view->SetCloseButton(AddChild<views::ButtonKBehavior>("Close", &dialog));
    view->SetApplyButton(AddChild<views::TextButtonKBehavior>("Apply", &dialog));
    view->SetIconImage(AddChild<views::ImageKBehavior>("Icon", &dialog));
    view->SetMessageLabel(AddChild<views::LabelKBehavior>("Message", &dialog));
    view->SetRevertButton(AddChild<views::TextButtonKBehavior>("Revert", &dialog));
    // Stops the test if the dialog does not start at the back, since the later index check would
    // then prove no move.
    ASSERT_EQ(dialog.SiblingIndex(), 0U);

    auto model = KObject::Make<ui::ApplyRevertDialog>(Key("Confirm"));
    view->SetComponent(model);
    EXPECT_EQ(dialog.SiblingIndex(), dialog.Parent()->ChildCount() - 1)
        << "the dialog is drawn over its siblings";
    EXPECT_EQ(view->Dialog(), model);
    model->Message()->SetText("Sure?");
    EXPECT_EQ(view->ApplyRevertDialog(), model);

    view->RemoveComponent();
    // Comparing whole lists also catches a part that is unbound twice or not at all.
    EXPECT_EQ(unbound, (std::vector<std::string>{"Header", "Title", "Close", "Apply", "Icon",
                                                  "Message", "Revert"}));
}

TEST_F(WindowViewsTest, SelectableAndSwipeViewsBindAndUnbindTheirButtons) {
    auto* item = AddView<views::SelectableItemKBehavior>("Card");
    // No setter is called for this button; the item view has to find it itself when bound.
    auto* select = AddChild<views::ButtonKBehavior>("Select", &item->Object());
    auto card = KObject::Make<ui::SelectableItem>(Key("Card"));
    item->SetComponent(card);
    EXPECT_EQ(select->Button(), card->SelectButton()) << "found among the children";

    platform::SceneObject* surface = AddWidget("Surface");
    // Sits on the same object as the swipe view rather than on a child, so its unbinding is
    // recorded as "Surface".
    auto* drag = surface->AddBehavior<Recording<views::DraggableKBehavior>>();
    drag->unbound = &unbound;
    auto* swipe = surface->AddBehavior<views::TouchEventRecognizerKBehavior>();
    auto recognizer = KObject::Make<ui::TouchEventRecognizer>(Key("Swipe"));
    swipe->SetComponent(recognizer);
    EXPECT_EQ(drag->Draggable(), recognizer->Draggable());

    item->RemoveComponent();
    swipe->RemoveComponent();
    EXPECT_EQ(unbound, (std::vector<std::string>{"Select", "Surface"}));
    auto again = KObject::Make<ui::TouchEventRecognizer>(Key("Again"));
    swipe->SetComponent(again);
    EXPECT_EQ(drag->Draggable(), again->Draggable()) << "a swipe view bound anew feeds its new one";
}

TEST_F(WindowViewsTest, ASceneObjectCloseableDeactivatesItsTarget) {
    platform::SceneObject* holder = AddWidget("Holder");
    platform::SceneObject* panel = AddWidget("Panel");
    auto* closeable = holder->AddBehavior<kel::scene::engine::SceneObjectCloseable>();
    closeable->SetTarget(panel);
    // No model is bound by the test: the behaviour supplies its own, whose id matches the key
    // holder on its object, not the target's.
    ASSERT_NE(closeable->Closeable(), nullptr);
    EXPECT_EQ(closeable->Closeable()->Id(), Key("Holder"));
    closeable->Closeable()->Close();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(holder->ActiveSelf()) << "the behaviour's own object stays";
}

}  // namespace
