/*
 * Checks the tie between a view on a scene object and the UI item it shows. SetComponent first
 * copies size, opacity and visibility from the widget into the item; from then on the item's
 * setters drive the widget, and later changes of the widget do not come back. Values an item held
 * before the binding are therefore lost, so tests that watch the widget change the item after
 * SetComponent. Other tests rebind a view, hand it another object's renderer, offer it a component
 * of the wrong kind, or let it make its own item. Frame views also switch their scene object on
 * and off with the frame.
 */
#include "ui/ui/engine/UIItemKBehavior.h"

#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Vector.h"
#include "ui/ui/Frame.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/Window.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace {

using kel::ui::Frame;
using kel::ui::UIItem;
using kel::ui::engine::FrameKBehavior;
using kel::ui::engine::UIItemKBehavior;
using platform::Vector2;
using viewtest::ConnectionsFrom;
using viewtest::Key;
using viewtest::KObject;

class UIItemKBehaviorTest : public viewtest::ViewTest {};

TEST_F(UIItemKBehaviorTest, BindingTakesSizeOpacityAndVisibilityFromTheWidgetInEitherMode) {
    struct Case {
        const char* what;
        bool modelMode;
        float alpha;
        float opacity;
        bool visible;
    };
    // Visibility is derived from the alpha: 0.4 gives a visible item with opacity 0.4, while 0
    // gives a hidden one. The rows come in pairs that differ only in model mode and expect the
    // same result.
    const Case cases[] = {
        {"a faded widget", false, 0.4F, 0.4F, true},
        {"a faded widget in model mode", true, 0.4F, 0.4F, true},
        {"an invisible widget", false, 0.0F, 0.0F, false},
        {"an invisible widget in model mode", true, 0.0F, 0.0F, false},
    };
    for (const Case& c : cases) {
        auto* view = AddView<UIItemKBehavior>(c.what);
        view->SetModelMode(c.modelMode);
        view->Object().GetBehavior<platform::WidgetRenderer>()->SetAlpha(c.alpha);
        view->Object().GetBehavior<platform::RectTransform>()->SetSizeDelta({120.0F, 40.0F});
        auto item = KObject::Make<UIItem>(Key(c.what));
        // The item starts with a size, opacity and visibility that all differ from what the row
        // expects, so a binding that copied nothing would fail. With alpha 0.4 it goes from hidden
        // at 0.9 to visible at 0.4.
        item->InitRenderer({5.0F, 5.0F}, 0.9F, !c.visible);

        view->SetComponent(item);
        ASSERT_EQ(view->UIItem(), item) << c.what;
        EXPECT_EQ(item->Size(), (Vector2{120.0F, 40.0F})) << c.what;
        EXPECT_FLOAT_EQ(item->Opacity(), c.opacity) << c.what;
        EXPECT_EQ(item->Visible(), c.visible) << c.what;
        EXPECT_EQ(view->Renderer(), view->Object().GetBehavior<platform::WidgetRenderer>());
    }
}

TEST_F(UIItemKBehaviorTest, TheAlphaIsTheOpacityWhileVisibleAndTheSizeFollowsTheItem) {
    auto* view = AddView<UIItemKBehavior>("Item");
    auto item = KObject::Make<UIItem>(Key("Item"));
    view->SetComponent(item);
    platform::WidgetRenderer& renderer = *view->Renderer();

    item->SetVisible(false);
    EXPECT_EQ(renderer.Alpha(), 0.0F);
    item->SetOpacity(0.7F);
    EXPECT_EQ(renderer.Alpha(), 0.0F) << "hidden stays hidden whatever the opacity";
    item->SetVisible(true);
    EXPECT_FLOAT_EQ(renderer.Alpha(), 0.7F) << "showing again restores the opacity";

    item->SetSize({200.0F, 50.0F});
    EXPECT_EQ(view->RectTransform()->SizeDelta(), (Vector2{200.0F, 50.0F}));

    // Writes to the widget past the item: the copy from widget to item happens at binding and is
    // not repeated.
    renderer.SetAlpha(0.2F);
    view->RectTransform()->SetSizeDelta({1.0F, 1.0F});
    EXPECT_FLOAT_EQ(item->Opacity(), 0.7F) << "nothing flows back from the widget";
    EXPECT_EQ(item->Size(), (Vector2{200.0F, 50.0F}));
}

TEST_F(UIItemKBehaviorTest, AViewBoundAgainFollowsOnlyItsNewItem) {
    auto* view = AddView<UIItemKBehavior>("Pooled");
    auto first = KObject::Make<UIItem>(Key("First"));
    auto second = KObject::Make<UIItem>(Key("Second"));
    view->SetComponent(first);
    // The number is measured at the first binding instead of being written down, so the second
    // item can be held to the same number whatever signals the view listens to. The assertion
    // keeps 0 from being compared with 0.
    const std::size_t listening = ConnectionsFrom(*view, *first);
    ASSERT_GT(listening, 0U);

    view->RemoveComponent();
    EXPECT_EQ(view->UIItem(), nullptr);
    EXPECT_EQ(ConnectionsFrom(*view, *first), 0U);
    view->SetComponent(second);
    EXPECT_EQ(ConnectionsFrom(*view, *second), listening);

    // The alpha is still 1 from before; a connection left over from the first item would turn it
    // into 0.1.
    first->SetOpacity(0.1F);
    first->SetSize({9.0F, 9.0F});
    EXPECT_FLOAT_EQ(view->Renderer()->Alpha(), 1.0F) << "the former item no longer reaches it";
    second->SetOpacity(0.3F);
    EXPECT_FLOAT_EQ(view->Renderer()->Alpha(), 0.3F);
}

TEST_F(UIItemKBehaviorTest, ARendererAndTransformSetInTheEditorAreTheOnesUsed) {
    platform::SceneObject* panel = AddWidget("Panel");
    auto* view = AddWidget("ViewObject")->AddBehavior<UIItemKBehavior>();
    // Both objects have a renderer, so the final check can tell the chosen one from the view's
    // own. They are set ahead of SetComponent because binding already reads size and alpha.
    view->SetRenderer(panel->GetBehavior<platform::WidgetRenderer>());
    view->SetRectTransform(panel->GetBehavior<platform::RectTransform>());
    auto item = KObject::Make<UIItem>(Key("Item"));
    view->SetComponent(item);
    item->SetOpacity(0.5F);
    item->SetSize({10.0F, 20.0F});
    EXPECT_FLOAT_EQ(panel->GetBehavior<platform::WidgetRenderer>()->Alpha(), 0.5F);
    EXPECT_EQ(panel->GetBehavior<platform::RectTransform>()->SizeDelta(), (Vector2{10.0F, 20.0F}));
    EXPECT_FLOAT_EQ(view->Object().GetBehavior<platform::WidgetRenderer>()->Alpha(), 1.0F);
}

TEST_F(UIItemKBehaviorTest, AComponentOfAnotherKindIsRefusedAndLeavesTheViewUnbound) {
    auto* item = AddView<UIItemKBehavior>("Item");
    item->SetComponent(KObject::Make<kel::mvc::KComponent>(Key("Item")));
    EXPECT_EQ(item->KComponent(), nullptr);
    EXPECT_EQ(item->UIItem(), nullptr);

    auto* frame = AddView<FrameKBehavior>("Frame");
    // A UIItem suits the base view but not a frame view, so the kind is checked against what each
    // view class shows.
    frame->SetComponent(KObject::Make<UIItem>(Key("Frame")));
    EXPECT_EQ(frame->KComponent(), nullptr);
    EXPECT_EQ(LogCount("it is no Frame"), 1U);
}

TEST_F(UIItemKBehaviorTest, CreateItemMakesTheViewsKindOnlyWhenNothingIsBound) {
    auto* item = AddView<UIItemKBehavior>("Made");
    item->CreateItem();
    ASSERT_NE(item->UIItem(), nullptr);
    EXPECT_EQ(item->UIItem()->Id(), Key("Made"));
    const auto made = item->UIItem();
    item->CreateItem();
    EXPECT_EQ(item->UIItem(), made);

    auto* frame = AddView<FrameKBehavior>("Panel");
    frame->CreateItem();
    ASSERT_NE(frame->Frame(), nullptr);
    // typeid of a reference to a polymorphic object gives its dynamic type, so this demands
    // exactly a Frame; a Window would fail although a frame view accepts one.
    const auto& madeFrame = *frame->Frame();
    EXPECT_EQ(typeid(madeFrame), typeid(Frame));
}

TEST_F(UIItemKBehaviorTest, AFramesShowAndHideActivateItsObject) {
    auto* view = AddView<FrameKBehavior>("Panel");
    auto window = KObject::Make<kel::ui::Window>(Key("Panel"));
    view->SetComponent(window);
    EXPECT_EQ(view->Frame(), window) << "a window is a frame";

    window->Hide();
    EXPECT_FALSE(view->Object().ActiveSelf());
    window->Show();
    EXPECT_TRUE(view->Object().ActiveSelf());
    // Close is called while the object is active again, so the inactive state after it cannot be a
    // leftover of Hide.
    window->Close();
    EXPECT_FALSE(view->Object().ActiveSelf());
}

}  // namespace
