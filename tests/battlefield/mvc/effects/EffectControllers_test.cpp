// Effect controllers on component views: enable and disable effects that follow the
// component's ObjectEnabled, stopping each other; the skip and reset when the controller is
// disabled; and the view-proxy action that takes over one of the view's bindings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/mvc/ViewProxyAction.h"
#include "battlefield/mvc/effects/KComponentEffectController.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/KObject.h"
#include "core/basic/OneDirectionalBinding.h"
#include "core/basic/SignalizingProperty.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/Keys.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/ObjectNameKeyHolder.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::StubActionKBehavior;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::mvc::KComponent;
using kel::mvc::effects::KComponentEffectController;
using kel::mvc::engine::KComponentKBehavior;
using kel::structure::Key;

// The constructor wires both effects to the controller and the controller to the view, but gives
// the view no component. Each effect completes two frames after its Play, so a test can act while
// one is still playing.
class EffectControllers : public testsupport::EngineTest {
protected:
    EffectControllers() {
        view = AddTo<KComponentKBehavior>("View");
        fadeIn = AddTo<StubActionKBehavior>("FadeIn", StubTiming::Frames(2));
        fadeOut = AddTo<StubActionKBehavior>("FadeOut", StubTiming::Frames(2));
        controller = AddTo<KComponentEffectController>("Effects");
        controller->SetEnableAction(fadeIn);
        controller->SetDisableAction(fadeOut);
        view->SetEffectController(controller);
    }
    // Puts each behaviour on a scene object of its own, so that one can be deactivated or reset
    // apart from the others. The name holder is added before T and is therefore already there when
    // T is attached.
    template <class T, class... Args>
    T* AddTo(const char* a_name, Args&&... a_args) {
        platform::SceneObject* object = Engine().CreateObject(a_name);
        object->AddBehavior<kel::structure::ObjectNameKeyHolder>();
        return object->AddBehavior<T>(std::forward<Args>(a_args)...);
    }
    // Kept out of the constructor so that a test can first add properties to the view and the
    // component.
    void Bind() { view->SetComponent(component); }

    KComponentKBehavior* view = nullptr;
    StubActionKBehavior* fadeIn = nullptr;
    StubActionKBehavior* fadeOut = nullptr;
    KComponentEffectController* controller = nullptr;
    std::shared_ptr<KComponent> component = KObject::Make<KComponent>(Key("Panel"));
};

TEST_F(EffectControllers, TheEffectsFollowObjectEnabledAndEachStopsTheOtherWhileItPlays) {
    Bind();
    EXPECT_EQ(fadeIn->Trace(), "Init") << "initialised once, on the first Own";
    EXPECT_EQ(fadeOut->Trace(), "Init");
    ASSERT_NE(controller->EnableAction(), nullptr);
    // The fade-out becomes due in two frames; no frame is stepped before the next change, so that
    // change meets it in mid-play.
    component->SetObjectEnabled(false);
    EXPECT_TRUE(controller->DisableAction()->Playing());
    component->SetObjectEnabled(true);
    // The stub's Stop drops the pending completion without completing, hence no "Completed" in the
    // trace, and the action still reads as playing.
    EXPECT_EQ(fadeOut->Trace(), "Init Play Stop") << "stopped before the enable effect starts";
    EXPECT_EQ(fadeIn->Trace(), "Init Play");
    EXPECT_TRUE(controller->DisableAction()->Playing()) << "its stop did not complete it";
    // Both scheduled completions fall due here. The fade-in completes, while the one of the
    // stopped fade-out is ignored because its play is no longer pending.
    StepFrames(2);
    EXPECT_FALSE(controller->EnableAction()->Playing());
    component->SetObjectEnabled(false);
    EXPECT_EQ(fadeIn->Trace(), "Init Play Completed") << "not playing: not stopped";
    // The first fade-out never completed, yet the effect is played again.
    EXPECT_EQ(fadeOut->Trace(), "Init Play Stop Play");

    // Another component under the same view meets effects that are already initialised, so "Init"
    // must not be recorded a second time.
    view->RemoveComponent();
    view->SetComponent(KObject::Make<KComponent>(Key("Again")));
    EXPECT_EQ(fadeIn->Count("Init"), 1);
}

TEST_F(EffectControllers, FollowingTheSameComponentAgainConnectsOnce) {
    Bind();
    controller->SetTarget(component);
    controller->SetTarget(component);
    component->SetObjectEnabled(false);
    // A second connection to the same component would play the fade-out twice for this one change.
    EXPECT_EQ(fadeOut->Count("Play"), 1);
    controller->SetTarget(nullptr);
    component->SetObjectEnabled(true);
    EXPECT_EQ(fadeIn->Count("Play"), 0) << "following nothing";
    // The text has to match the log message letter for letter, or this expectation would hold
    // without checking anything.
    EXPECT_FALSE(testsupport::EngineLogContains("allready connected"));
}

TEST_F(EffectControllers, AComponentWithoutObjectEnabledCountsAsSwitchedOff) {
    Bind();
    auto bare = KObject::Make<KComponent>(Key("Bare"));
    // The rest of the test rests on the property being gone, so a failed removal ends it here.
    ASSERT_TRUE(bare->RemoveProperty(kel::mvc::Keys::Component().ObjectEnabled));
    controller->SetTarget(bare);
    component->SetObjectEnabled(false);  // the view's signal; the followed component is read
    component->SetObjectEnabled(true);
    EXPECT_EQ(fadeIn->Count("Play"), 0);
    // Both changes, off and on, make the controller read the bare component, which counts as off
    // each time: two fade-outs and no fade-in.
    EXPECT_EQ(fadeOut->Count("Play"), 2);
}

TEST_F(EffectControllers, DisablingTheControllerResetsTheListedObjectsThenSkipsTheFadeOut) {
    Bind();
    controller->SetResetOnDisable(true);
    // The list takes scene objects, not behaviours; the reset reaches the stubs that sit on them.
    controller->SetResetableObjects({&fadeOut->Object(), &fadeIn->Object()});
    component->SetObjectEnabled(false);
    controller->Object().SetActive(false);
    // The order matters: the reset only cancels the pending completion, and the skip that follows
    // completes the action. Without the skip the action would still read as playing.
    EXPECT_EQ(fadeOut->Trace(), "Init Play Reset Skip Completed");
    // Being listed is enough for a reset; the fade-in had not played.
    EXPECT_EQ(fadeIn->Trace(), "Init Reset");
    EXPECT_FALSE(controller->DisableAction()->Playing());

    controller->SetResetOnDisable(false);
    controller->Object().SetActive(true);
    component->SetObjectEnabled(true);
    // The fade-in is still playing at this point, one Play after the earlier reset, and gets
    // neither "Reset" nor "Skip".
    controller->Object().SetActive(false);
    EXPECT_EQ(fadeIn->Trace(), "Init Reset Play") << "only a fade-out is skipped";
}

// A proxy action relaying "Text" from itself to the view, as an animating subclass would.
class TextProxy : public kel::mvc::ViewProxyAction {
public:
    TextProxy() {
        m_text = std::make_shared<kel::basic::SignalizingProperty<std::string>>(Key("Text"), "",
                                                                                m_kObject.get());
        AddProperty(m_text);
    }
    // Keeps the result of the takeover, which is false as long as the view has no binding under
    // the key.
    void Play() override { proxied = proxyBinding<std::string>(Key("Text")); }
    bool proxied = false;

private:
    std::shared_ptr<kel::basic::SignalizingProperty<std::string>> m_text;
};

TEST_F(EffectControllers, AViewProxyActionTakesOverOnlyABindingTheViewHas) {
    auto* proxy = AddTo<TextProxy>("Typewriter");
    // The view and the component each need a "Text" property of their own before a binding can
    // join them.
    view->AddProperty(std::make_shared<kel::basic::SignalizingProperty<std::string>>(
        Key("Text"), "", view->DefaultObject().get()));
    component->AddProperty(std::make_shared<kel::basic::SignalizingProperty<std::string>>(
        Key("Text"), "", component.get()));
    Bind();
    proxy->SetTarget(view, component);
    EXPECT_EQ(proxy->Target(), component);
    proxy->Play();
    EXPECT_FALSE(proxy->proxied) << "the view binds no Text yet";
    // The refused takeover must not leave a binding behind either.
    EXPECT_TRUE(view->Bindings().empty());

    // The ordinary binding, from the component to the view, that the next Play replaces.
    ASSERT_TRUE(view->AddBinding(std::make_shared<kel::basic::OneDirectionalBinding>(
        component, view->Shared(), Key("Text"))));
    proxy->Play();
    EXPECT_TRUE(proxy->proxied);
    // Still one binding: the relay takes the place of the old one under the same key instead of
    // joining it.
    ASSERT_EQ(view->Bindings().size(), 1U);
    // The cast gives null if the ordinary binding is still in place.
    auto relay = std::dynamic_pointer_cast<kel::basic::BindingProxy<std::string>>(
        view->Bindings().at(Key("Text")));
    ASSERT_NE(relay, nullptr);
    component->SetProperty<std::string>(Key("Text"), "Hello");
    EXPECT_EQ(view->Property<std::string>(Key("Text"))->Value(), "")
        << "the component no longer reaches the view directly";
    // The action's own text arrives at the relay's input and goes no further by itself. The view
    // changes only when the output is written, which lets an action show "He" while the component
    // already holds "Hello".
    proxy->SetProperty<std::string>(Key("Text"), "He");
    EXPECT_EQ(relay->Input()->Value(), "He");
    relay->Output()->SetValue("He");
    EXPECT_EQ(view->Property<std::string>(Key("Text"))->Value(), "He");
}

}  // namespace
