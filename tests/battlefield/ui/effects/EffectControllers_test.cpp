// The UI's effect controllers on component views: press and release effects of a button,
// the selection effect of a selectable item, the load effects of a view control, and the
// staggered appearance of a list's item views.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/mvc/effects/KComponentEffectController.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/ui/effects/ButtonEffectController.h"
#include "battlefield/ui/effects/ListControlEffectController.h"
#include "battlefield/ui/effects/PropertyViewControlEffectController.h"
#include "battlefield/ui/effects/SelectableItemEffectController.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/Signal.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/ObjectNameKeyHolder.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "ui/ui/Button.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/Keys.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"

namespace {

using battlefieldtest::CompletionCounter;
using battlefieldtest::StubActionKBehavior;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::mvc::effects::KComponentEffectController;
using kel::mvc::engine::KComponentKBehavior;
using kel::structure::Key;
using kel::ui::Button;
using kel::ui::ButtonState;
using kel::ui::effects::ButtonEffectController;
using kel::ui::effects::ListControlEffectController;
using kel::ui::effects::PropertyViewControlEffectController;
using kel::ui::effects::SelectableItemEffectController;

// The same keys serve three purposes here: the name of the state signal and property, the kind of
// an event, and the state a controller reports.
const kel::ui::Keys::Signal::InputKeys& Input() {
    return kel::ui::Keys::Signal::Input();
}

// A button's view as far as its controller sees it: each pointer event writes a new state
// into the button and then emits the view's own "State".
class ButtonViewStub : public KComponentKBehavior {
public:
    // Registered on the view's own KObject, so the controller can listen to the view and not to
    // the button.
    ButtonViewStub() : m_state(std::make_shared<kel::basic::Signal>(this)) {
        m_kObject->AddSignal(Input().State, m_state);
    }
    // The signal carries no parameter, so a listener has to read the state from the button; that
    // is why the property is written before the emit. Without a bound button nothing is written,
    // but the signal still goes out.
    void Event(const Key& a_kind) {
        if (const auto& button = KComponent()) {
            (void)button->TrySetProperty(
                Input().State, kel::ui::ButtonStatePtr(std::make_shared<const ButtonState>(
                                   nullptr, a_kind, platform::Vector2{}, platform::Vector2{},
                                   kel::ui::Keys::Item::Button().ButtonLeft)));
        }
        m_state->Emit();
    }

private:
    std::shared_ptr<kel::basic::Signal> m_state;
};

class EffectControllersTest : public testsupport::EngineTest {
protected:
    // The key holder is added before T so that it is already there when T arrives. The check keeps
    // it to one holder when several behaviors go on the same object, as with the list view and its
    // controller.
    template <class T, class... Args>
    T* AddTo(platform::SceneObject* a_object, Args&&... a_args) {
        if (a_object->GetBehavior<kel::structure::ObjectNameKeyHolder>() == nullptr) {
            a_object->AddBehavior<kel::structure::ObjectNameKeyHolder>();
        }
        return a_object->AddBehavior<T>(std::forward<Args>(a_args)...);
    }
    template <class T, class... Args>
    T* Make(const char* a_name, Args&&... a_args) {
        return AddTo<T>(Engine().CreateObject(a_name), std::forward<Args>(a_args)...);
    }
};

// Each TEST_P below runs once per timing: an instant effect completes inside its Play, a framed
// one still runs when Play returns. The expectations branch where that difference shows.
class ButtonEffects : public EffectControllersTest,
                      public ::testing::WithParamInterface<StubTiming> {
protected:
    // Actions are set and the controller attached before the button is bound, so the binding finds
    // a complete setup. Afterwards both actions have the trace "Init".
    ButtonEffects() {
        view = Make<ButtonViewStub>("Button");
        pressed = Make<StubActionKBehavior>("Pressed", GetParam());
        released = Make<StubActionKBehavior>("Released", GetParam());
        // A child object of its own, so that a test can deactivate the controller while the view
        // stays active and goes on emitting.
        effects = Engine().CreateObject("Effects", &view->Object());
        controller = AddTo<ButtonEffectController>(effects);
        controller->SetPressedAction(pressed);
        controller->SetReleasedAction(released);
        view->SetEffectController(controller);
        view->SetComponent(button);
    }

    // The pointers here are not owned: the behaviors belong to their scene objects. The button has
    // an initializer and therefore exists before the constructor body binds it.
    ButtonViewStub* view = nullptr;
    StubActionKBehavior* pressed = nullptr;
    StubActionKBehavior* released = nullptr;
    platform::SceneObject* effects = nullptr;
    ButtonEffectController* controller = nullptr;
    std::shared_ptr<Button> button = KObject::Make<Button>(Key("Ok"));
};

TEST_P(ButtonEffects, APressPlaysThePressEffectAndTheReleaseStopsItAndPlaysTheOther) {
    EXPECT_EQ(pressed->Trace(), "Init");
    EXPECT_EQ(controller->CurrentState(), Input().Idle);
    view->Event(Input().Pressed);
    const bool instant = GetParam().kind == StubTiming::Kind::Instant;
    EXPECT_EQ(pressed->Trace(), instant ? "Init Play Completed" : "Init Play");
    EXPECT_EQ(controller->CurrentState(), Input().Pressed)
        << "an effect done inside its Play came before the state";
    view->Event(Input().Released);
    // The release sends Stop in both timings, so also to an instant effect that has already
    // completed.
    EXPECT_EQ(pressed->Trace(), instant ? "Init Play Completed Stop" : "Init Play Stop");
    EXPECT_EQ(released->Trace(), instant ? "Init Play Completed" : "Init Play");
    EXPECT_EQ(controller->CurrentState(), Input().Released);
    // A framed release effect ends within these three frames, and its completion clears the state.
    // An instant one completed inside Play, before the state was set to Released, so nothing
    // clears it later and the check is left out for it.
    StepFrames(3);
    if (!instant) {
        EXPECT_FALSE(controller->CurrentState().HasValue()) << "the release effect ended";
    }
}

TEST_P(ButtonEffects, ASecondPressStopsThePressEffectAndPlaysItAgainAndOtherEventsChangeNothing) {
    view->Event(Input().Pressed);
    // Neither event has an effect here: the state stays Pressed, and the release action is still
    // at "Init" at the end.
    view->Event(Input().Entered);
    view->Event(Input().Clicked);
    EXPECT_EQ(controller->CurrentState(), Input().Pressed);
    view->Event(Input().Pressed);
    // The one Stop comes from the second press, since entering and clicking send none.
    EXPECT_EQ(pressed->Count("Stop"), 1);
    EXPECT_EQ(pressed->Count("Play"), 2);
    EXPECT_EQ(released->Trace(), "Init");
}

TEST_P(ButtonEffects, AReleaseWhileTheControllerIsInactivePlaysNothingYetADisableStopsTheRelease) {
    view->Event(Input().Pressed);
    // Deactivates the controller's child object; the view still writes the release into the button
    // and emits.
    effects->SetActive(false);
    view->Event(Input().Released);
    EXPECT_EQ(released->Trace(), "Init");
    EXPECT_EQ(pressed->Count("Stop"), 0);
    // The state is still tracked while inactive, although neither action is touched.
    EXPECT_EQ(controller->CurrentState(), Input().Released);
    effects->SetActive(true);
    // The disable acts on the state reached meanwhile: it stops the release action, which never
    // played, hence "Init Stop" without a Play. The trace also shows that reactivating did not
    // make up for the missed effect.
    controller->SetEnabled(false);
    EXPECT_EQ(released->Trace(), "Init Stop");
}

TEST_P(ButtonEffects, ANewTargetStartsFromIdle) {
    view->Event(Input().Pressed);
    // The press is left unfinished on purpose: the state would still be Pressed if it survived the
    // change of button.
    view->RemoveComponent();
    view->SetComponent(KObject::Make<Button>(Key("Cancel")));
    EXPECT_EQ(controller->CurrentState(), Input().Idle);
    EXPECT_EQ(pressed->Count("Init"), 1) << "initialised once";
    // Released arrives without a press on the new button and plays all the same.
    view->Event(Input().Released);
    EXPECT_EQ(released->Count("Play"), 1) << "the new button's events count";
}

INSTANTIATE_TEST_SUITE_P(Timings, ButtonEffects, ::testing::ValuesIn(battlefieldtest::BothTimings()),
                         [](const ::testing::TestParamInfo<StubTiming>& a_info) {
                             // The name becomes the suffix of the test name, so it has to be
                             // unique and made of letters, digits and underscores, as GoogleTest
                             // demands.
                             return a_info.param.Name();
                         });

TEST_F(EffectControllersTest, ASelectionPlaysItsEffectOnlyWhenTheItemBecomesSelected) {
    auto* view = Make<KComponentKBehavior>("Card");
    // Five frames keep the effect running through the selection changes below, as no frame is
    // stepped until it has been restarted.
    auto* select = Make<StubActionKBehavior>("Select", StubTiming::Frames(5));
    auto* controller = Make<SelectableItemEffectController>("Effects");
    controller->SetSelectAction(select);
    view->SetEffectController(controller);
    const auto item = KObject::Make<kel::ui::SelectableItem>(Key("Card"));
    view->SetComponent(item);
    EXPECT_EQ(select->Trace(), "Init");
    item->SetSelected(true);
    EXPECT_EQ(select->Trace(), "Init Play");
    item->SetSelected(true);
    EXPECT_EQ(select->Count("Play"), 1) << "no change, no effect";
    item->SetSelected(false);
    EXPECT_EQ(select->Count("Play"), 1) << "a deselection plays nothing";
    item->SetSelected(true);
    // The deselection did not stop the running effect; the Stop comes from the new selection, just
    // ahead of its Play.
    EXPECT_EQ(select->Trace(), "Init Play Stop Play") << "still playing: stopped first";
    // Counted from the restart: five frames bring the second Play to its end.
    StepFrames(5);
    EXPECT_FALSE(controller->SelectActionState()->Playing());
    item->SetSelected(false);
    item->SetSelected(true);
    // No Stop stands between Completed and Play: unlike the button's controller, this one stops
    // the effect just when it is still playing.
    EXPECT_EQ(select->Trace(), "Init Play Stop Play Completed Play");
}

// A view control as its controller sees it: a component with "Loaded" and "Unloaded".
class ViewControlStub : public kel::mvc::KComponent {
public:
    // The signals are members with the component as their sender, registered under the general
    // keys by which the controller looks them up.
    explicit ViewControlStub(Key a_id)
        : KComponent(std::move(a_id)), m_loaded(this), m_unloaded(this) {
        addSignal(kel::basic::Keys::Signal().Loaded, m_loaded);
        addSignal(kel::basic::Keys::Signal().Unloaded, m_unloaded);
    }
    void Load() { m_loaded.Emit(); }
    void Unload() { m_unloaded.Emit(); }

private:
    kel::basic::Signal m_loaded;
    kel::basic::Signal m_unloaded;
};

TEST_F(EffectControllersTest, AViewControlsLoadPlaysTheEnableEffectAndItsUnloadTheDisableEffect) {
    auto* view = Make<KComponentKBehavior>("Stats");
    // Five frames, and none is stepped in this test, so the enable effect is sure to be running
    // when the unload comes.
    auto* fadeIn = Make<StubActionKBehavior>("FadeIn", StubTiming::Frames(5));
    auto* fadeOut = Make<StubActionKBehavior>("FadeOut", StubTiming::Frames(5));
    auto* controller = Make<PropertyViewControlEffectController>("Effects");
    controller->SetEnableAction(fadeIn);
    controller->SetDisableAction(fadeOut);
    view->SetEffectController(controller);
    const auto control = KObject::Make<ViewControlStub>(Key("Stats"));
    view->SetComponent(control);
    control->Load();
    EXPECT_EQ(fadeIn->Trace(), "Init Play");
    // The order matters: the running enable effect is stopped and the disable effect takes over,
    // so the two do not play against each other.
    control->Unload();
    EXPECT_EQ(fadeIn->Trace(), "Init Play Stop") << "the enable effect still played";
    EXPECT_EQ(fadeOut->Trace(), "Init Play");

    // The test still holds the first control, which can go on emitting after the rebinding. Its
    // Load must not reach the controller, and as the new control is never loaded, the count has to
    // stay at 1.
    view->RemoveComponent();
    view->SetComponent(KObject::Make<ViewControlStub>(Key("Other")));
    control->Load();
    EXPECT_EQ(fadeIn->Count("Play"), 1) << "the control of the earlier binding is not followed";
}

// A list control's view as its controller sees it: it makes an item view (a component view
// with an effect controller whose enable effect is an instant stub) below itself for every
// item of the control, rebuilding them on the control's "Loaded" and adding one on its
// "CountChanged", and then emits its own "Loaded" and "CountChanged".
class ListViewStub : public KComponentKBehavior {
public:
    // These are the view's own signals, apart from the control's signals of the same keys. A
    // controller listening here hears of a load once the item views exist, whereas the control's
    // signal could reach it before they are made.
    ListViewStub()
        : m_loaded(std::make_shared<kel::basic::Signal>(this)),
          m_countChanged(std::make_shared<kel::basic::Signal>(this)) {
        m_kObject->AddSignal(kel::basic::Keys::Signal().Loaded, m_loaded);
        m_kObject->AddSignal(kel::basic::Keys::Signal().CountChanged, m_countChanged);
    }
    // Call it after SetComponent and before the first Load: the handler reads the bound component,
    // and an earlier load would make no views.
    void Follow(const std::shared_ptr<kel::ui::controls::AbstractListControl>& a_control) {
        a_control->Connect(this, kel::basic::Keys::Signal().Loaded,
                           kel::basic::SlotDelegate(this, &ListViewStub::rebuild));
        a_control->Connect(this, kel::basic::Keys::Signal().CountChanged,
                           kel::basic::SlotDelegate(this, &ListViewStub::adapt));
    }
    // The enable effect of each item's view, by item id.
    std::vector<std::pair<std::string, StubActionKBehavior*>> effects;
    // Items with these ids get a view without an effect controller.
    std::vector<std::string> plain;

private:
    void makeView(const kel::ui::UIItemPtr& a_item) {
        platform::SceneObject* object = GetEngine().CreateObject(a_item->Id().FullPath(), &Object());
        object->AddBehavior<kel::structure::ObjectNameKeyHolder>();
        auto* view = object->AddBehavior<KComponentKBehavior>();
        // A plain item adds no entry to effects, so an index there is not an item index: with
        // "Second" plain, effects[1] belongs to "Third".
        if (std::find(plain.begin(), plain.end(), a_item->Id().FullPath()) == plain.end()) {
            auto* effect = object->AddBehavior<StubActionKBehavior>(StubTiming::Instant());
            auto* controller = object->AddBehavior<KComponentEffectController>();
            controller->SetEnableAction(effect);
            view->SetEffectController(controller);
            effects.emplace_back(a_item->Id().FullPath(), effect);
        }
        // Bound last, once the effect controller is in place, as in the other setups.
        view->SetComponent(a_item);
    }
    // Relies on the bound component being the list control that Follow connected. New entries go
    // behind those already in effects, which Count takes into account.
    void rebuild(const kel::basic::BasicSignalParameterPtr&) {
        const auto* control =
            dynamic_cast<const kel::ui::controls::AbstractListControl*>(KComponent().get());
        for (const kel::ui::UIItemPtr& item : control->Items()) {
            makeView(item);
        }
        // Emitted after the loop, so that the controller finds the whole set of item views when it
        // plans its sequence.
        m_loaded->Emit();
    }
    void adapt(const kel::basic::BasicSignalParameterPtr& a_parameter) {
        const auto* change =
            dynamic_cast<const kel::ui::UIItemModelSignalParameter*>(a_parameter.get());
        // Other changes, such as a removal, make no view but are passed on too.
        if (change->SignalType() == kel::mvc::Keys::Model().Insert) {
            makeView(change->Entry()->Value());
        }
        // The parameter goes along, so that the controller can tell an insertion from other
        // changes and find the new item; its view exists by now.
        m_countChanged->Emit(a_parameter);
    }

    std::shared_ptr<kel::basic::Signal> m_loaded;
    std::shared_ptr<kel::basic::Signal> m_countChanged;
};

class ListEffects : public EffectControllersTest {
protected:
    // The model is filled while no control holds it, so these appends make no views; a test's Load
    // brings in the three items together.
    ListEffects() {
        view = Make<ListViewStub>("List");
        // Placed on the view's own object, so deactivating the list takes the controller out of
        // action as well.
        controller = AddTo<ListControlEffectController>(&view->Object());
        // Half a second is 30 frames at the 60 per second the tests reckon with, so three items
        // start at about frames 30, 60 and 90 after a load.
        controller->SetDelayInbetween(0.5F);
        view->SetEffectController(controller);
        view->SetComponent(control);
        view->Follow(control);
        for (const char* id : {"First", "Second", "Third"}) {
            (void)model->Append(KObject::Make<kel::ui::UIItem>(Key(id)));
        }
    }
    // The frame in which each item's enable effect played, by item id, in play order.
    std::vector<std::pair<std::string, std::int64_t>> Played() {
        // Completions stand in for plays: the effects are instant, so both fall in the same frame.
        // Call Count first whenever effects has grown, because each effect needs a counter at its
        // index. Entries are grouped by effect, so after a replay both frames of "First" come
        // before those of the next item.
        std::vector<std::pair<std::string, std::int64_t>> played;
        for (std::size_t i = 0; i < view->effects.size(); ++i) {
            for (const std::int64_t frame : counters[i]->Frames()) {
                played.emplace_back(view->effects[i].first, frame);
            }
        }
        return played;
    }
    // Adds counters for the new effects and leaves the old ones with their tallies. A counter sees
    // just what completes after it was attached, so call this before stepping frames.
    void Count() {
        for (std::size_t i = counters.size(); i < view->effects.size(); ++i) {
            counters.push_back(std::make_unique<CompletionCounter>(*view->effects[i].second));
        }
    }

    ListViewStub* view = nullptr;
    ListControlEffectController* controller = nullptr;
    std::shared_ptr<kel::ui::controls::AbstractListControl> control =
        KObject::Make<kel::ui::controls::AbstractListControl>(Key("List"));
    std::shared_ptr<kel::ui::UIItemListModel> model = KObject::Make<kel::ui::UIItemListModel>();
    // Runs parallel to view->effects: counters[i] watches the effect at index i.
    std::vector<std::unique_ptr<CompletionCounter>> counters;
};

TEST_F(ListEffects, ALoadStartsEachItemsEffectADelayAfterThePreviousAndAnInsertAtOnce) {
    // Set before the load, because the views are made during it.
    view->plain = {"Second"};
    control->Load(model);
    Count();
    ASSERT_EQ(view->effects.size(), 2U) << "the second item's view has no effects";
    EXPECT_TRUE(controller->SequenceState()->Playing());
    // Even the first effect waits for a delay, which also leaves time to attach the counters.
    EXPECT_TRUE(Played().empty());
    StepFrames(45);  // 0.75 s: the first wait and half the second
    ASSERT_EQ(Played().size(), 1U);
    EXPECT_EQ(Played()[0].first, "First");
    // No frame was stepped before the load, so the frame number divided by 60 is the time since
    // it. The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(static_cast<double>(Played()[0].second) / 60.0, 0.5, 0.05);
    // Now at frame 75, or 1.25 s. "Third" is due at frame 60; had the plain view added a wait, it
    // would come at frame 90 and still be missing here.
    StepFrames(30);
    ASSERT_EQ(Played().size(), 2U);
    EXPECT_EQ(Played()[1].first, "Third");
    EXPECT_NEAR(static_cast<double>(Played()[1].second) / 60.0, 1.0, 0.05)
        << "the view without effects adds no wait";
    EXPECT_FALSE(controller->SequenceState()->Playing()) << "done once the last one started";

    (void)model->Append(KObject::Make<kel::ui::UIItem>(Key("Fourth")));
    ASSERT_EQ(view->effects.size(), 3U);
    EXPECT_EQ(view->effects.back().first, "Fourth");
    // The trace is complete with no frame stepped since the append: a single insertion skips the
    // delay.
    EXPECT_EQ(view->effects.back().second->Trace(), "Init Play Completed")
        << "played inside the insertion";
    // "Fourth" completed before its counter was attached, so its play is not counted and the total
    // below remains 2.
    Count();
    (void)model->Remove(model->Entrys().front()->ModelId());
    StepFrames(60);
    EXPECT_EQ(Played().size(), 2U) << "a removal plays nothing";
    EXPECT_EQ(view->effects.back().second->Count("Play"), 1);
}

TEST_F(ListEffects, AListOutOfSightStartsNothingAndADisableMidwayStopsTheSequence) {
    // Takes the controller out of sight with the list, while the stub still makes its item views
    // on the load.
    view->Object().SetActive(false);
    control->Load(model);
    Count();
    // Two seconds, longer than the 1.5 s that three delays take, so an effect that was merely late
    // would show.
    StepFrames(120);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(controller->SequenceState()->Playing());

    view->Object().SetActive(true);
    // A second load is needed, as showing the list again does not by itself start what was
    // skipped.
    control->Load(model);
    Count();
    // About 0.67 s: past the first start at frame 30 and short of the second at frame 60.
    StepFrames(40);
    ASSERT_EQ(Played().size(), 1U);
    controller->SetEnabled(false);
    // Long enough for the two remaining effects to have played had the disable not ended the
    // sequence.
    StepFrames(120);
    EXPECT_EQ(Played().size(), 1U) << "the effects still to come are dropped";
}

TEST_F(ListEffects, EnablingTheControllerWithPlayOnEnablePlaysTheSequenceAgain) {
    control->Load(model);
    Count();
    StepFrames(120);
    ASSERT_EQ(Played().size(), 3U);
    // Switched on after the first sequence has finished, so the three further plays can come from
    // nothing but the toggle below.
    controller->SetPlayOnEnable(true);
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    // The replay uses the same item views, so the counters from the first load still fit: three
    // plays per sequence make six without another Count.
    StepFrames(120);
    EXPECT_EQ(Played().size(), 6U);
}

}  // namespace
