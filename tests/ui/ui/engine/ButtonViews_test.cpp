/*
 * Checks how button views pass pointer input to the button bound to them, and how activity,
 * visibility, colour and text travel between the two. A test puts a view on a scene object, binds
 * a button with SetComponent or one of the BindChild helpers, and then reads the result from the
 * button's last state or from a listener. Input comes either through the event system, which does
 * the hit testing and drag threshold, or by calling a view's handler directly. The drag button
 * tests at the end move a handle by given distances and step the engine until it is back at its
 * start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "core/basic/Keys.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/Color.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "support/TestEnvironment.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Button.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/Draggable.h"
#include "ui/ui/Frame.h"
#include "ui/ui/GraphicalTextButton.h"
#include "ui/ui/Keys.h"
#include "ui/ui/TextButton.h"
#include "ui/ui/controls/DragButtonControl.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/CloseButtonKBehavior.h"
#include "ui/ui/engine/ColorDB.h"
#include "ui/ui/engine/DragButtonControlKBehavior.h"
#include "ui/ui/engine/DraggableKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"
#include "ui/ui/engine/GraphicalTextButtonKBehavior.h"
#include "ui/ui/engine/ImageColorizer.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/TextButtonKBehavior.h"
#include "ui/ui/engine/ViewSupport.h"

namespace {

namespace ui = kel::ui;
namespace views = kel::ui::engine;
using platform::PointerButton;
using platform::Vector2;
using viewtest::Key;
using viewtest::KObject;

const Vector2 kInside{400.0F, 300.0F};  // the centre of a widget at the canvas's centre
// Off the widget, so a move here from the centre is heard as an exit.
const Vector2 kOutside{700.0F, 550.0F};

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// Signals missing from this list go unheard and cannot disturb the expected sequences.
const std::vector<Key>& ButtonSignals() {
    const auto& input = ui::Keys::Signal::Input();
    static const std::vector<Key> keys{input.Clicked,     input.Pressed, input.Released,
                                       input.Entered,     input.Exited,  input.DragStarted,
                                       input.Drag,        input.DragEnded};
    return keys;
}

class ButtonViewsTest : public viewtest::ViewTest {
protected:
    // A widget with a graphic that the pointer hits and a view V on it.
    template <class V>
    V* AddButton(const std::string& a_name, bool a_withWidget = true) {
        // The view is added last, when the graphic and the optional widget are already on the
        // object. Without the widget, the view's own enabled switch decides whether input passes.
        platform::SceneObject* object = AddWidget(a_name);
        object->AddBehavior<platform::ImageWidget>();
        if (a_withWidget) {
            object->AddBehavior<platform::ButtonWidget>();
        }
        return object->AddBehavior<V>();
    }
    platform::EventSystem& Events() { return Engine().Events(); }
};

TEST_F(ButtonViewsTest, PointerEventsBecomeTheButtonStatesTheyName) {
    using Step = std::function<void(platform::EventSystem&)>;
    const Step move = [](platform::EventSystem& a_events) { a_events.Move(kInside); };
    const Step press = [](platform::EventSystem& a_events) { a_events.Press(PointerButton::Left); };
    const Step release = [](platform::EventSystem& a_events) {
        a_events.Release(PointerButton::Left);
    };
    const Step leave = [](platform::EventSystem& a_events) { a_events.Move(kOutside); };
    // The first move is 30 units from the press, beyond the threshold of 10 set for each case. On
    // a draggable the two moves are heard as DragStarted and two Drags.
    const Step drag = [](platform::EventSystem& a_events) {
        a_events.Move(kInside + Vector2{30.0F, 0.0F});
        a_events.Move(kInside + Vector2{40.0F, 5.0F});
    };
    // Leaving from the centre covers 300 by 250 units, about 390, which would count as a drag
    // under the usual threshold of 10. With 1000 it stays a plain move, so the release outside is
    // still heard.
    const Step wideThreshold = [](platform::EventSystem& a_events) {
        a_events.SetDragThreshold(1000.0F);
    };
    struct Case {
        const char* what;
        bool draggable;
        std::vector<Step> steps;
        std::vector<std::string> heard;
    };
    // The same steps end differently by type: once a drag has begun, a plain button hears neither
    // Released nor Clicked, while a draggable hears DragEnded in their place.
    const Case cases[] = {
        {"enter", false, {move}, {"Entered"}},
        {"enter and exit", false, {move, leave}, {"Entered", "Exited"}},
        {"down and up inside", false, {move, press, release},
         {"Entered", "Pressed", "Released", "Clicked"}},
        {"up outside", false, {wideThreshold, move, press, leave, release},
         {"Entered", "Pressed", "Exited", "Released"}},
        {"drag on a plain button drops the up", false, {move, press, drag, release},
         {"Entered", "Pressed"}},
        {"drag on a draggable", true, {move, press, drag, release},
         {"Entered", "Pressed", "DragStarted", "Drag", "Drag", "DragEnded"}},
    };
    for (const Case& c : cases) {
        // Kept outside the branches because the two view types differ, while the clean-up below
        // needs only the object.
        platform::SceneObject* object = nullptr;
        std::shared_ptr<ui::Button> button;
        if (c.draggable) {
            auto* view = AddButton<views::DraggableKBehavior>(c.what);
            button = KObject::Make<ui::Draggable>(Key(c.what));
            view->SetComponent(button);
            object = &view->Object();
        } else {
            auto* view = AddButton<views::ButtonKBehavior>(c.what);
            button = KObject::Make<ui::Button>(Key(c.what));
            view->SetComponent(button);
            object = &view->Object();
        }
        auto listener = uitest::MakeListener();
        // Listening begins after the binding, so only what the steps cause is recorded.
        listener->Listen(*button, ButtonSignals());
        // Set anew for every case, since a case with the wide threshold would otherwise pass its
        // 1000 on to the next. The pointer is then parked off the widget so that the first move
        // counts as an entry.
        Events().SetDragThreshold(10.0F);
        Events().Move({0.0F, 0.0F});
        for (const Step& step : c.steps) {
            step(Events());
        }
        EXPECT_EQ(listener->Keys(), c.heard) << c.what;
        // The pointer leaves and the object goes before the next case puts its own widget in the
        // same place. The heard keys were compared above, so an exit caused here does not count.
        Events().Move({0.0F, 0.0F});
        Engine().DestroyImmediate(object);
    }
}

TEST_F(ButtonViewsTest, AStateCarriesThePointerAndItsButton) {
    auto* view = AddButton<views::ButtonKBehavior>("Fire");
    auto button = KObject::Make<ui::Button>(Key("Fire"));
    view->SetComponent(button);
    Events().Move(kInside);
    Events().Press(PointerButton::Right);
    // Released comes before Clicked, so the state left on the button after this is the click.
    Events().Release(PointerButton::Right);
    ASSERT_NE(button->State(), nullptr);
    EXPECT_EQ(button->State()->Signal(), ui::Keys::Signal::Input().Clicked);
    EXPECT_EQ(button->State()->InputButton(), ui::Keys::Item::Button().ButtonRight);
    EXPECT_EQ(button->State()->Position(), kInside);
    EXPECT_EQ(button->State()->Sender(), button.get());

    platform::SceneObject& object = view->Object();
    // A submit has no pointer position of its own. The state takes the object's x and y for both
    // position and delta, and names the left button.
    object.SetPosition({120.0F, 40.0F, 0.0F});
    Events().Select(&object);
    Events().Submit();
    EXPECT_EQ(button->State()->Signal(), ui::Keys::Signal::Input().Clicked);
    EXPECT_EQ(button->State()->Position(), (Vector2{120.0F, 40.0F}));
    EXPECT_EQ(button->State()->DeltaPosition(), (Vector2{120.0F, 40.0F}));
    EXPECT_EQ(button->State()->InputButton(), ui::Keys::Item::Button().ButtonLeft);
}

TEST_F(ButtonViewsTest, AnInactiveButtonIsNotInteractableAndDropsInput) {
    auto* view = AddButton<views::ButtonKBehavior>("Buy");
    auto button = KObject::Make<ui::Button>(Key("Buy"));
    view->SetComponent(button);
    auto viewListener = uitest::MakeListener();
    viewListener->Listen(*view, ui::Keys::Signal::Input().State);

    // This has to follow the binding, because binding gives the button the view's activity and
    // would overwrite an earlier value.
    button->SetActive(false);
    EXPECT_FALSE(view->Widget()->Interactable())
        << "the widget follows the view's Active, which the binding copied first";
    // Calling the handler directly goes round the event system, so it is the view itself that
    // drops the click: the button gets no state and the view emits none.
    view->OnPointerClick({});
    EXPECT_EQ(button->State(), nullptr);
    EXPECT_TRUE(viewListener->heard.empty());

    button->SetActive(true);
    view->OnPointerClick({});
    ASSERT_NE(button->State(), nullptr);
    EXPECT_EQ(viewListener->Count("State"), 1U);
}

TEST_F(ButtonViewsTest, WithoutAWidgetTheBehavioursSwitchDecides) {
    auto* view = AddButton<views::ButtonKBehavior>("Plain", false);
    // Switched off before the binding, so that there is an inactive view for the button to take
    // its activity from.
    view->SetEnabled(false);
    auto button = KObject::Make<ui::Button>(Key("Plain"));
    view->SetModelMode(true);  // the behaviour keeps its own switch
    button->SetEnabled(false);
    view->SetComponent(button);
    EXPECT_FALSE(button->Active()) << "the button takes the view's activity";
    view->OnPointerDown({});
    EXPECT_EQ(button->State(), nullptr);
    // With no widget to consult, enabling the button is enough to let the next press through.
    button->SetEnabled(true);
    view->OnPointerDown({});
    EXPECT_NE(button->State(), nullptr);
}

TEST_F(ButtonViewsTest, AnUnboundViewDropsInputAndABoundAgainOneFeedsOnlyItsNewButton) {
    auto* view = AddButton<views::ButtonKBehavior>("Reused");
    auto first = KObject::Make<ui::Button>(Key("First"));
    auto second = KObject::Make<ui::Button>(Key("Second"));
    view->SetComponent(first);
    // Unbinding must also cut the signal connections. Otherwise the first button could still
    // switch the widget once the view serves the second, which the last checks rule out.
    view->RemoveComponent();
    view->OnPointerClick({});
    EXPECT_EQ(first->State(), nullptr) << "the unbound view holds no button any more";

    view->SetComponent(second);
    view->OnPointerClick({});
    EXPECT_EQ(first->State(), nullptr);
    EXPECT_NE(second->State(), nullptr);
    EXPECT_EQ(viewtest::ConnectionsFrom(*view, *first), 0U);
    first->SetActive(false);
    EXPECT_TRUE(view->Widget()->Interactable()) << "the former button no longer reaches it";
}

// A pooled view comes shown from its last owner. Bound plainly it hands that over, so a button
// its screen hid shows; bound as a model it shows what the button holds, and keeps its mode.
TEST_F(ButtonViewsTest, APooledViewBoundAsAModelShowsWhatTheButtonHolds) {
    for (const bool asModel : {false, true}) {
        // The new object is active, which puts the view in the same position as one handed back by
        // its last owner while still shown.
        auto* view = AddButton<views::ButtonKBehavior>(asModel ? "AsModel" : "Plain");
        auto hidden = KObject::Make<ui::Button>(Key("Hidden"));
        hidden->SetObjectEnabled(false);
        if (asModel) {
            views::BindChildAsModel(view, hidden);
        } else {
            views::BindChild(view, hidden);
        }
        // A plain binding enables the hidden button and leaves the object active. A model binding
        // leaves the button hidden and deactivates the object to match.
        EXPECT_EQ(hidden->ObjectEnabled(), !asModel) << "as model " << asModel;
        EXPECT_EQ(view->Object().ActiveSelf(), !asModel) << "as model " << asModel;
        // Model mode applies only while the binding is made; after either call the view is in its
        // former mode.
        EXPECT_FALSE(view->ModelMode());
        hidden->SetObjectEnabled(true);
        EXPECT_TRUE(view->Object().ActiveSelf()) << "the view follows the button afterwards";
    }
    // A null view is accepted, and the test only needs the call to return.
    views::BindChildAsModel(nullptr, KObject::Make<ui::Button>(Key("None")));
}

TEST_F(ButtonViewsTest, ATextButtonPaintsItsColorizersAndShowsItsLabel) {
    // The colours are registered before the binding, which is when the colorizers are first
    // painted by key.
    views::ColorDB::Instance()->SetColor(Key("Council"), {0.0F, 0.0F, 1.0F, 1.0F});
    views::ColorDB::Instance()->SetColor(Key("Vuzu"), {1.0F, 0.0F, 0.0F, 1.0F});
    platform::SceneObject* object = AddWidget("Start");
    object->AddBehavior<platform::ImageWidget>();
    object->AddBehavior<views::ImageColorizer>();
    platform::SceneObject* caption = AddWidget("Caption", object);
    caption->AddBehavior<platform::TextWidget>();
    caption->AddBehavior<platform::ImageWidget>();
    caption->AddBehavior<views::ImageColorizer>();
    auto* labelView = caption->AddBehavior<views::LabelKBehavior>();
    platform::SceneObject* icon = AddWidget("Icon", object);
    icon->AddBehavior<platform::ImageWidget>();
    auto* iconView = icon->AddBehavior<views::ImageKBehavior>();
    // Added once the caption and icon exist with their own views, which this view then binds to
    // the button's label and icon.
    auto* view = object->AddBehavior<views::GraphicalTextButtonKBehavior>();
    // The holder is set before SetComponent because its key becomes the button's colour during the
    // binding.
    view->SetColorKeyHolder(
        Engine().CreateObject("Default")->AddBehavior<kel::structure::KeyHolderWriter>(
            Key("Council")));

    auto button = KObject::Make<ui::GraphicalTextButton>(Key("Start"));
    view->SetComponent(button);
    EXPECT_EQ(button->Color(), Key("Council")) << "the holder's key is the default";
    // One colorizer sits on the button's object and one on the caption; the icon has none.
    EXPECT_EQ(view->Colorizers().size(), 2U);
    for (const auto& colorizer : view->Colorizers()) {
        EXPECT_TRUE(colorizer->CurrentColor() == (platform::Color{0.0F, 0.0F, 1.0F, 1.0F}));
    }
    EXPECT_EQ(labelView->Label(), button->Label());
    EXPECT_EQ(iconView->Image(), button->Icon());
    // The text runs from the label through the caption's view to the text widget, which shows that
    // the child view is really connected.
    button->Label()->SetText("Start");
    EXPECT_EQ(caption->GetBehavior<platform::TextWidget>()->Text(), "Start");

    button->SetColor(Key("Vuzu"));
    for (const auto& colorizer : view->Colorizers()) {
        EXPECT_TRUE(colorizer->CurrentColor() == (platform::Color{1.0F, 0.0F, 0.0F, 1.0F}));
    }
    // Releasing the button also releases the two child views, so neither keeps a part of the old
    // button.
    view->RemoveComponent();
    EXPECT_EQ(labelView->KComponent(), nullptr);
    EXPECT_EQ(iconView->KComponent(), nullptr);
}

TEST_F(ButtonViewsTest, ACloseButtonClosesItsCloseableOnRelease) {
    auto* panel = AddView<views::FrameKBehavior>("Panel");
    auto frame = KObject::Make<ui::Frame>(Key("Panel"));
    panel->SetComponent(frame);
    auto* close = AddButton<views::CloseButtonKBehavior>("Close");
    // The close button is given the panel's view, yet what it closes is the frame bound there; the
    // panel's object then follows the frame.
    close->SetCloseableComponent(panel);
    ASSERT_NE(close->Button(), nullptr) << "it made its own button when it woke";
    EXPECT_EQ(close->Button()->Id(), Key("Close"));

    close->OnPointerDown({});
    EXPECT_TRUE(frame->ObjectEnabled()) << "a press closes nothing";
    close->OnPointerUp({});
    EXPECT_FALSE(frame->ObjectEnabled());
    EXPECT_FALSE(panel->Object().ActiveSelf());

    auto* lone = AddButton<views::CloseButtonKBehavior>("Lone");
    lone->OnPointerUp({});
    // The state shows that the release was handled, even though there was nothing to close.
    EXPECT_NE(lone->Button()->State(), nullptr) << "without a closeable a release does nothing";
}

// A drag button whose handle may travel 100 units along x. The listener hears only Confirmed, so
// its count is the number of confirmations.
class DragButtonTest : public ButtonViewsTest {
protected:
    DragButtonTest() {
        platform::SceneObject* object = AddWidget("Confirm", nullptr, {300.0F, 40.0F});
        m_handle = AddWidget("Handle", object, {40.0F, 40.0F})->GetBehavior<platform::RectTransform>();
        view = object->AddBehavior<views::DragButtonControlKBehavior>();
        // The handle and its distance are set before the button is bound, so each test starts from
        // a complete view with the handle at 0.
        view->SetSwipeImage(m_handle);
        view->SetMaximalDragDistance({100.0F, 0.0F});
        button = KObject::Make<kel::ui::controls::DragButtonControl>(Key("Confirm"));
        view->SetComponent(button);
        confirmed = uitest::MakeListener();
        confirmed->Listen(*button, kel::basic::Keys::Signal().Confirmed);
    }
    // Feeds one drag step straight to the view. Only the delta and the dragging flag are set, so
    // no threshold or hit test applies and successive calls add up.
    void Drag(float a_dx) {
        platform::PointerEventData event;
        event.dragging = true;
        event.delta = {a_dx, 0.0F};
        view->OnDrag(event);
    }
    [[nodiscard]] float HandleX() const { return m_handle->AnchoredPosition().x; }

    views::DragButtonControlKBehavior* view = nullptr;
    std::shared_ptr<kel::ui::controls::DragButtonControl> button;
    std::shared_ptr<uitest::Listener> confirmed;

private:
    // Points into the scene and owns nothing, so HandleX must not be called once the button's
    // object has been destroyed.
    platform::RectTransform* m_handle = nullptr;
};

TEST_F(DragButtonTest, ADragShortOfTheEndStopReturnsWithoutConfirming) {
    Drag(60.0F);
    EXPECT_EQ(HandleX(), 60.0F);
    view->OnEndDrag({});
    EXPECT_TRUE(view->ReturningToInitial());
    // If accepted, this would put the handle at 70. No frame has been stepped since the drag
    // ended, so a value below 60 also shows that the return makes its first move at once.
    Drag(10.0F);
    EXPECT_LT(HandleX(), 60.0F) << "drags are dropped on the way back";
    ASSERT_TRUE(StepUntil([this] { return !view->ReturningToInitial(); }, 200));
    EXPECT_EQ(HandleX(), 0.0F);
    EXPECT_EQ(confirmed->Count("Confirmed"), 0U);
}

TEST_F(DragButtonTest, ReachingTheEndStopConfirmsOnceAndReturns) {
    Drag(60.0F);
    // 60 and 60 exceed the distance of 100, so the second drag confirms and starts the return
    // without waiting for the drag to end. The third falls into the return and is dropped, which
    // keeps the count at 1.
    Drag(60.0F);
    EXPECT_EQ(confirmed->Count("Confirmed"), 1U);
    Drag(60.0F);
    EXPECT_EQ(confirmed->Count("Confirmed"), 1U);
    ASSERT_TRUE(StepUntil([this] { return !view->ReturningToInitial(); }, 200));
    EXPECT_EQ(HandleX(), 0.0F);
}

TEST_F(DragButtonTest, OnlyAllowedDirectionsMoveAndADeactivatedButtonSnapsBack) {
    // The third flag alone is set and lets the handle move towards positive x, as the two drags
    // show.
    view->SetDirections(false, false, true, false);
    Drag(-30.0F);
    EXPECT_EQ(HandleX(), 0.0F) << "towards negative x is not allowed";
    Drag(30.0F);
    EXPECT_EQ(HandleX(), 30.0F);
    // Deactivating puts the handle back immediately, with no frame stepped and no return left
    // running.
    view->Object().SetActive(false);
    EXPECT_EQ(HandleX(), 0.0F);
    EXPECT_FALSE(view->ReturningToInitial());
}

TEST_F(DragButtonTest, ADestroyedButtonStartsNoRoutineOnItsWayOut) {
    // Moves the handle away from its start, so that there is something to return when the object
    // is destroyed.
    Drag(60.0F);
    // Cleared right before the destruction, so a message from earlier in the run cannot fail the
    // check.
    testsupport::ClearEngineLog();
    Engine().DestroyImmediate(&view->Object());
    EXPECT_FALSE(testsupport::EngineLogContains("Routine couldn't be started"));
}

}  // namespace
