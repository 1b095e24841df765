// The UI's actions: a scene object's switch, the group fade, the two colour animations and
// the animation clip, played on fixed steps with the first step inside Play; Stop, Skip and
// ResetIt of each; and the refusals of the animation action.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battlefield/support/ActionStubs.h"
#include "battlefield/ui/effects/AnimationAction.h"
#include "battlefield/ui/effects/CanvasGroupLerp.h"
#include "battlefield/ui/effects/ColorCurveAction.h"
#include "battlefield/ui/effects/ColorLerpAction.h"
#include "battlefield/ui/effects/EffectAction.h"
#include "battlefield/ui/effects/Keys.h"
#include "battlefield/ui/effects/SceneObjectActiveAction.h"
#include "battlefield/ui/effects/ColorizerStub.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/AlphaGroup.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::CompletionCounter;
using effectstest::ColorizerStub;
using kel::ui::effects::AnimationAction;
using kel::ui::effects::CanvasGroupLerp;
using kel::ui::effects::ColorCurveAction;
using kel::ui::effects::ColorLerpAction;
using kel::ui::effects::EffectAction;
using kel::ui::effects::SceneObjectActiveAction;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::Color;

// Plays the UI effect actions on an engine stepped by hand and checks three things: the value each
// action animates, how often it completes and what it logs. The fixture's makers build a scene
// object, attach the action with its settings and keep pointers to the parts a test reads. A test
// makes its completion counter before Play, because some actions complete inside that call, then
// steps frames and compares. Two parameterised suites reuse the makers: one for plays that are
// refused, one that crosses each timed action with Stop, Skip and ResetIt.
constexpr Color kStart{0.2F, 0.4F, 0.6F, 1.0F};
constexpr Color kTarget{1.0F, 0.0F, 0.0F, 1.0F};

class UIActions : public testsupport::EngineTest {
protected:
    // Half a second: 30 frames, 25 fixed steps.
    void HalfASecond() { StepFrames(30); }

    platform::SceneObject* Object(const char* a_name) { return Engine().CreateObject(a_name); }

    // The group and the fade share one object, so switching off the group's object also switches
    // off the fade. A second call builds another panel and points the member group at it, so later
    // checks read the newest fade only.
    CanvasGroupLerp& Fade(float a_initialAlpha, bool a_fadeIn = true) {
        platform::SceneObject* panel = Object("Panel");
        group = panel->AddBehavior<platform::AlphaGroup>();
        group->SetAlpha(a_initialAlpha);
        auto* fade = panel->AddBehavior<CanvasGroupLerp>();
        fade->SetGroup(group);
        fade->SetFadeIn(a_fadeIn);
        return *fade;
    }
    ColorizerStub& Colorizer(Color a_color) {
        return *Object("Label")->AddBehavior<ColorizerStub>(a_color);
    }
    // The action goes on the colorizer's own object, so a walk over that object's colour receivers
    // finds it. The start colour is set explicitly here; the colour lerp has no such setting and
    // starts from what each colorizer shows.
    ColorCurveAction& Curve(ColorizerStub& a_colorizer, AnimationCurve a_curve) {
        auto* action = a_colorizer.Object().AddBehavior<ColorCurveAction>();
        action->SetCurve(std::move(a_curve));
        action->SetColorizers({&a_colorizer});
        action->SetStartColor(kStart);
        action->SetColor(kTarget);
        return *action;
    }
    // The lerp sits on an object of its own and reaches the colorizers only through this list, so
    // one action can tint labels that live on different objects.
    ColorLerpAction& Lerp(std::vector<kel::ui::engine::IColorizerAccess*> a_colorizers) {
        auto* action = Object("Tint")->AddBehavior<ColorLerpAction>();
        action->SetColorizers(a_colorizers);
        action->SetColor(kTarget);
        return *action;
    }
    // A player with the clip "Slide" (a second, moving the child "Icon" from x 0 to 10) and
    // an animation action on it.
    AnimationAction& Animation(bool a_loop, float a_length = 1.0F, float a_speed = 1.0F) {
        platform::SceneObject* root = Object("Animated");
        // The icon must be a child of the player's object, since the clip's curve addresses it by
        // the path "Icon". The member is replaced on every call, as is clips.
        icon = Engine().CreateObject("Icon", root);
        clips = root->AddBehavior<platform::ClipPlayer>();
        // The curve ends at the clip's own length, so x runs from 0 to 10 whatever length is asked
        // for: with 2 seconds, clip time 1 gives x = 5.
        clips->AddClip(std::make_shared<AnimationClip>(
                           "Slide", a_length, false,
                           std::vector<platform::ClipCurve>{
                               {"Icon", AnimatedProperty::PositionX,
                                AnimationCurve::Linear(0.0F, 0.0F, a_length, 10.0F)}}),
                       "Slide");
        // The speed belongs to the player's state for the clip, which exists only once the clip
        // has been added, so this line has to follow AddClip.
        clips->State("Slide")->speed = a_speed;
        auto* action = root->AddBehavior<AnimationAction>();
        action->SetAnimationClipName("Slide");
        action->SetLoop(a_loop);
        // Init comes last because it checks the clip name and looks for a player on the action's
        // own object; both must be in place by now.
        action->Init();
        return *action;
    }

    // These point at what the latest maker call built and stay null until then. The objects are
    // created through the engine, and the fixture does not delete them.
    platform::AlphaGroup* group = nullptr;
    platform::SceneObject* icon = nullptr;
    platform::ClipPlayer* clips = nullptr;
};

TEST_F(UIActions, SceneObjectActiveActionSwitchesItsTargetAndCompletesInTheSameCall) {
    platform::SceneObject* target = Object("Target");
    auto* action = Object("Action")->AddBehavior<SceneObjectActiveAction>();
    action->SetTarget(target);
    action->SetTargetState(false);
    // The counter has to exist before Play: this action completes within the call, and the count
    // is read with no frame stepped in between.
    CompletionCounter completed(*action);
    action->Play();
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_EQ(completed.Count(), 1);
    action->SetTargetState(true);
    action->Play();
    EXPECT_TRUE(target->ActiveSelf());
}

TEST_F(UIActions, AFadeWritesItsFirstStepInsidePlayAndLastsAboutOneOverItsSpeed) {
    CanvasGroupLerp& fade = Fade(0.7F);
    fade.SetSpeed(2.0F);
    CompletionCounter completed(fade);
    fade.Play();
    // The alpha found at Play is recorded as the initial one, but the fade in does not continue
    // from it: it begins at 0, which is why the next check sees 0.04 and not 0.74.
    EXPECT_FLOAT_EQ(fade.InitAlpha(), 0.7F);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.04F) << "0, then one step of 2 x 0.02";
    ASSERT_TRUE(StepUntil([&] { return completed.Count() > 0; }));
    // A full fade at speed 2 takes 1 / 2 = 0.5 seconds. The clock is compared directly because no
    // frame was stepped before Play; the tolerance is three fixed steps of 0.02.
    EXPECT_NEAR(Engine().Time().Time(), 0.5, 0.06);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0F) << "the group shows at most 1";
    StepFrames(10);
    EXPECT_EQ(completed.Count(), 1);

    CanvasGroupLerp& out = Fade(1.0F, false);
    out.Play();
    ASSERT_TRUE(StepUntil([&] { return group->Alpha() == 0.0F; }));
}

TEST_F(UIActions, AFadeOfAnInactiveObjectOrAtNoSpeedSkipsToItsEndAtOnce) {
    CanvasGroupLerp& fade = Fade(0.3F);
    // ResetIt returns to the alpha recorded by Play. Before the first Play there is none, so the
    // group must keep its 0.3.
    fade.ResetIt();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3F) << "nothing recorded: nothing to reset";
    group->Object().SetActive(false);
    CompletionCounter completed(fade);
    fade.Play();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0F);
    EXPECT_EQ(completed.Count(), 1);

    CanvasGroupLerp& stalled = Fade(0.3F, false);
    // At speed 0 the alpha would not advance and the fade could not finish, so Play goes straight
    // to the end value, here 0 because this one fades out.
    stalled.SetSpeed(0.0F);
    CompletionCounter stalledCompleted(stalled);
    stalled.Play();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0F);
    EXPECT_EQ(stalledCompleted.Count(), 1);
}

TEST_F(UIActions, AColourCurveOfZeroWeightKeepsTheStartColourUntilItCompletes) {
    ColorizerStub& label = Colorizer({});
    ColorCurveAction& action = Curve(label, AnimationCurve::Constant(0.0F));
    CompletionCounter completed(action);
    action.Play();
    EXPECT_EQ(label.CurrentColor(), kStart);
    EXPECT_EQ(label.Sets(), 1);
    // The step from t = 0 to 1 takes 50 increments of 0.02. Rounding in their sum decides whether
    // the value near 1 is still written, so the bounds below accept 50 or 51 writes.
    ASSERT_TRUE(StepUntil([&] { return completed.Count() > 0; }));
    EXPECT_EQ(label.CurrentColor(), kStart);
    EXPECT_GE(label.Sets(), 50) << "t = 0, 0.02, ... up to 1: the step past 1 writes nothing";
    EXPECT_LE(label.Sets(), 51);
    // Skip writes the target colour itself and not the curve's last value, which with this curve
    // would be the start colour. It does so even after the play has completed.
    action.Skip();
    EXPECT_EQ(label.CurrentColor(), kTarget);
}

TEST_F(UIActions, AColourCurveWeighsTargetAndStartByTheCurve) {
    ColorizerStub& label = Colorizer({});
    ColorCurveAction& action = Curve(label, AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F));
    action.SetSpeed(2.0F);
    action.Play();
    StepFrames(15);  // a quarter of a second: 12 fixed steps, t = 12 x 2 x 0.02
    // With t = 0.48 on a straight curve, red is 0.2 + 0.384 = 0.584 and green is 0.4 - 0.192 =
    // 0.208. One channel rises and the other falls, so swapped weights would show.
    EXPECT_NEAR(label.CurrentColor().r, 0.2F + 0.8F * 0.48F, 1e-4F);
    EXPECT_NEAR(label.CurrentColor().g, 0.4F - 0.4F * 0.48F, 1e-4F);
}

TEST_F(UIActions, AColourLerpWithLockedAlphaKeepsEachColorizersAlpha) {
    ColorizerStub& half = Colorizer({0.0F, 0.0F, 1.0F, 0.5F});
    ColorizerStub& whole = Colorizer({0.0F, 1.0F, 0.0F, 1.0F});
    ColorLerpAction& action = Lerp({&half, &whole});
    // This replaces the target set by the maker. Its alpha of 0 differs from both colorizers'
    // alphas, so any blending of alpha would show against the 0.5 and 1 expected below.
    action.SetColor({1.0F, 0.0F, 0.0F, 0.0F});
    action.SetLockAlpha(true);
    CompletionCounter completed(action);
    action.Play();
    HalfASecond();
    // Halfway through a one-second lerp each moving channel is near 0.5. The tolerance of 0.03
    // leaves room for one fixed step of 0.02 either way.
    EXPECT_NEAR(half.CurrentColor().r, 0.5F, 0.03F);
    EXPECT_NEAR(half.CurrentColor().b, 0.5F, 0.03F);
    EXPECT_NEAR(whole.CurrentColor().g, 0.5F, 0.03F);
    EXPECT_FLOAT_EQ(half.CurrentColor().a, 0.5F);
    ASSERT_TRUE(StepUntil([&] { return completed.Count() > 0; }));
    EXPECT_EQ(half.CurrentColor(), (Color{1.0F, 0.0F, 0.0F, 0.5F}));
    EXPECT_EQ(whole.CurrentColor(), (Color{1.0F, 0.0F, 0.0F, 1.0F}));
}

TEST_F(UIActions, ANamedColourPassedToTheReceiversOfAnObjectBecomesTheAnimationsTarget) {
    ColorizerStub& label = Colorizer(kStart);
    ColorCurveAction& curve = Curve(label, AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F));
    auto* lerp = label.Object().AddBehavior<ColorLerpAction>();
    lerp->SetColorizers({&label});
    const Color named{0.0F, 0.5F, 0.0F, 1.0F};
    // What a receiver colorizer does: pass the colour on to the other receivers of its object.
    for (auto* receiver : label.Object().GetBehaviors<kel::ui::engine::IColorReceiver>()) {
        // The label is itself a receiver on this object and is left out, so that the later check
        // of its colour concerns only the two actions.
        if (receiver != static_cast<kel::ui::engine::IColorReceiver*>(&label)) {
            receiver->SetColor(named);
        }
    }
    EXPECT_EQ(curve.TargetColor(), named);
    EXPECT_EQ(lerp->TargetColor(), named);
    EXPECT_EQ(label.CurrentColor(), kStart) << "setting a target colours nothing";
    // Skip needs no earlier Play: it applies the new target to the colorizers at once.
    lerp->Skip();
    EXPECT_EQ(label.CurrentColor(), named);
}

TEST_F(UIActions, AnAnimationWaitsTheClipsLengthOverItsSpeedThenStopsTheClipAndCompletes) {
    AnimationAction& action = Animation(false, 2.0F, 0.5F);
    CompletionCounter completed(action);
    action.Play();
    ASSERT_TRUE(clips->IsPlaying("Slide"));
    StepFrames(120);  // 2 s: the clip is halfway
    EXPECT_EQ(completed.Count(), 0);
    EXPECT_NEAR(icon->LocalPosition().x, 5.0F, 0.1F);
    ASSERT_TRUE(StepUntil([&] { return completed.Count() > 0; }, 200));
    // The start was at time 0, so the clock gives the whole wait. Multiplying length and speed
    // would have ended it after 1 second, which the zero count at 2 seconds also rules out.
    EXPECT_NEAR(Engine().Time().Time(), 4.0, 0.02) << "2 s / 0.5, not 2 s x 0.5";
    EXPECT_FALSE(clips->IsPlaying("Slide"));
    EXPECT_FALSE(testsupport::EngineLogContains("AnimationAction"));
}

TEST_F(UIActions, ALoopingAnimationPlaysTheClipAgainFromItsStartAndNeverCompletes) {
    AnimationAction& action = Animation(true, 2.0F, 0.5F);
    CompletionCounter completed(action);
    action.Play();
    StepFrames(250);  // past the first 4 s
    EXPECT_TRUE(clips->IsPlaying("Slide"));
    // 250 frames are 4.167 seconds, so the replay is 0.167 seconds old. At speed 0.5 that is clip
    // time 0.083 of 2, and x = 10 x 0.083 / 2 = 0.42.
    EXPECT_NEAR(icon->LocalPosition().x, 0.42F, 0.1F) << "a sixth of a second into the replay";
    // Another 8 seconds cover two more rounds of 4 seconds, so the clip restarts several times.
    // None of these restarts may trip the refusal of a clip that is already playing.
    StepFrames(480);
    EXPECT_EQ(completed.Count(), 0);
    EXPECT_FALSE(testsupport::EngineLogContains("was already playing"));

    // A clip that loops by itself plays on with no wait at all.
    clips->AddClip(std::make_shared<AnimationClip>("Idle", 0.5F, true), "Idle");
    // The action is put on the player's object so that Init finds the player. SetLoop is not
    // called: the looping comes from the clip alone.
    auto* idle = clips->Object().AddBehavior<AnimationAction>();
    idle->SetAnimationClipName("Idle");
    idle->Init();
    CompletionCounter idleCompleted(*idle);
    idle->Play();
    StepFrames(120);
    EXPECT_TRUE(clips->IsPlaying("Idle"));
    EXPECT_EQ(idleCompleted.Count(), 0);
}

TEST_F(UIActions, AnAnimationAtSpeedZeroSaysItEndsOnlyWhenStoppedOrSkipped) {
    AnimationAction& action = Animation(false, 1.0F, 0.0F);
    CompletionCounter completed(action);
    action.Play();
    EXPECT_EQ(testsupport::EngineLogCount(
                  "AnimationAction Animated plays Slide at speed 0; it ends only when stopped or "
                  "skipped"),
              1U);
    // Five seconds are five times the clip's length, so an end timed by the length alone would
    // have shown up. Stop then completes the play.
    StepFrames(300);
    EXPECT_EQ(completed.Count(), 0);
    action.Stop();
    EXPECT_EQ(completed.Count(), 1);
}

struct Refusal {
    const char* name;
    // Runs after the maker has called Init and before Play, so it can spoil a setup that was
    // complete and leave Play to find the fault.
    std::function<void(AnimationAction&, platform::ClipPlayer&)> arrange;
    const char* message;
};

class AnimationRefusals : public UIActions, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AnimationRefusals, AreLoggedAndLeaveTheClipAndTheActionAsTheyWere) {
    AnimationAction& action = Animation(false);
    GetParam().arrange(action, *clips);
    // Building and arranging may write lines of their own; clearing here makes the count of 1
    // stand for what Play logs.
    testsupport::ClearEngineLog();
    CompletionCounter completed(action);
    // One case starts the clip itself, so only the cases where it was still are required to leave
    // it still. The 90 frames outlast the one-second clip, giving a wrongly started play time to
    // complete.
    const bool wasPlaying = clips->IsPlaying("Slide");
    action.Play();
    StepFrames(90);
    EXPECT_EQ(testsupport::EngineLogCount(GetParam().message), 1U) << GetParam().name;
    EXPECT_EQ(completed.Count(), 0) << GetParam().name;
    if (!wasPlaying) {
        EXPECT_FALSE(clips->IsPlaying("Slide")) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refused, AnimationRefusals,
    ::testing::Values(
        Refusal{"NoPlayer",
                [](AnimationAction& a_action, platform::ClipPlayer&) {
                    a_action.SetAnimation(nullptr);
                },
                "AnimationAction Animated has no Animation Instance"},
        Refusal{"InactivePlayer",
                [](AnimationAction& a_action, platform::ClipPlayer& a_clips) {
                    // Only this child is switched off, so the action's own object stays active.
                    // The second player gets the same clip under the same name, which leaves
                    // inactivity as the sole reason to refuse.
                    platform::SceneObject* holder =
                        a_clips.GetEngine().CreateObject("Holder", &a_action.Object());
                    auto* other = holder->AddBehavior<platform::ClipPlayer>();
                    other->AddClip(a_clips.State("Slide")->clip, "Slide");
                    holder->SetActive(false);
                    a_action.SetAnimation(other);
                },
                "AnimationAction Animated animation SceneObject Holder is not active"},
        Refusal{"AlreadyPlaying",
                [](AnimationAction&, platform::ClipPlayer& a_clips) { a_clips.Play("Slide"); },
                "AnimationAction Animated was already playing"},
        Refusal{"UnknownClip",
                [](AnimationAction& a_action, platform::ClipPlayer&) {
                    a_action.SetAnimationClipName("Missing");
                },
                "AnimationAction Animated has no clip Missing"}),
    [](const ::testing::TestParamInfo<Refusal>& a_info) { return a_info.param.name; });

TEST_F(UIActions, AnAnimationInitLogsAMissingNameOrPlayer) {
    platform::SceneObject* bare = Object("Bare");
    auto* unnamed = bare->AddBehavior<AnimationAction>();
    // The object lacks both the name and a player, and the name is checked first. Giving the name
    // and calling Init again then brings out the second message.
    unnamed->Init();
    EXPECT_EQ(testsupport::EngineLogCount(
                  "AnimationAction Bare has no Animation Property with Key "
                  "EffectKeys.Animation.Name "),
              1U);
    EXPECT_EQ(testsupport::EngineLogCount("has no Animation Instance"), 0U)
        << "Init stops at the missing name";
    unnamed->SetAnimationClipName("Slide");
    unnamed->Init();
    EXPECT_EQ(testsupport::EngineLogCount("AnimationAction Bare has no Animation Instance"), 1U);
    EXPECT_EQ(unnamed->Animation(), nullptr);

    AnimationAction& found = Animation(false);
    EXPECT_EQ(found.Animation(), clips) << "the player on the action's own object";
    EXPECT_EQ(kel::ui::effects::Keys::Animation().Name.FullPath(), "AnimationName");
    EXPECT_EQ(kel::ui::effects::Keys::Animation().AnimationEnd.FullPath(), "AnimationEnd");
}

// Stop, Skip and ResetIt of every timed action, each played halfway first.
struct TimedCase {
    const char* name;
    // Makes the action; the reader gives the value it animates.
    std::function<EffectAction&(UIActions&, std::function<float()>&)> make;
    float before;  // the value before the play
    float end;     // the value at the end
    // When false, the value is not compared again after further frames following a Stop. The
    // animation clip is the one case that sets it so.
    bool stopFreezes;  // whether the value stands still after Stop
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in failures in
    // place of its raw bytes.
    friend void PrintTo(const TimedCase& a_case, std::ostream* a_out) { *a_out << a_case.name; }
};

// The order matters: the values index the array of name endings in TimedName, so a new one needs
// its text at the same position there.
enum class Ending { Stop, Skip, Reset };

// The table's lambdas are not members and cannot reach the protected makers, hence these public
// forwards. The lambdas downcast the UIActions they receive to this class, which is valid because
// only this suite's test passes itself in.
class TimedEndings : public UIActions,
                     public ::testing::WithParamInterface<std::tuple<TimedCase, Ending>> {
public:
    // The fixture's makers, reachable from the table.
    CanvasGroupLerp& MakeFade(float a_alpha) { return Fade(a_alpha); }
    ColorizerStub& MakeColorizer(Color a_color) { return Colorizer(a_color); }
    ColorCurveAction& MakeCurve(ColorizerStub& a_label) {
        return Curve(a_label, AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F));
    }
    ColorLerpAction& MakeLerp(ColorizerStub& a_label) { return Lerp({&a_label}); }
    AnimationAction& MakeAnimation() { return Animation(false); }
    platform::AlphaGroup* Group() const { return group; }
    platform::SceneObject* Icon() const { return icon; }
};

TEST_P(TimedEndings, EndTheActionAsTheySay) {
    const auto& [timed, ending] = GetParam();
    std::function<float()> value;
    EffectAction& action = timed.make(*this, value);
    EXPECT_FLOAT_EQ(value(), timed.before);
    CompletionCounter completed(action);
    action.Play();
    HalfASecond();
    const float halfway = value();
    // The play must be clearly under way, at least a tenth of the range from either end, or the
    // endings would prove little. For the fade from 0.3 to 1 that means between 0.37 and 0.93.
    ASSERT_GT(halfway, timed.before + 0.1F * (timed.end - timed.before)) << timed.name;
    ASSERT_LT(halfway, timed.end - 0.1F * (timed.end - timed.before)) << timed.name;
    switch (ending) {
        case Ending::Stop:
            action.Stop();
            EXPECT_EQ(completed.Count(), 1);
            EXPECT_FLOAT_EQ(value(), halfway) << "where it stands";
            break;
        case Ending::Skip:
            action.Skip();
            EXPECT_EQ(completed.Count(), 1);
            EXPECT_FLOAT_EQ(value(), timed.end);
            break;
        case Ending::Reset:
            action.ResetIt();
            EXPECT_EQ(completed.Count(), 0) << "a reset is no end of the play";
            EXPECT_FLOAT_EQ(value(), timed.before);
            // A reset alone completes nothing, so the Stop brings the count to 1, which lets the
            // check after the switch hold for all three endings.
            action.Stop();
            break;
    }
    const float after = value();
    // 1.5 seconds outlast what was left of the play, so a routine still running would complete a
    // second time or move the value.
    StepFrames(90);
    EXPECT_EQ(completed.Count(), 1) << "the routines were stopped: nothing completes again";
    if (ending != Ending::Stop || timed.stopFreezes) {
        EXPECT_FLOAT_EQ(value(), after) << "nothing moves on";
    }
}

std::string TimedName(const ::testing::TestParamInfo<std::tuple<TimedCase, Ending>>& a_info) {
    const char* const endings[] = {"Stop", "Skip", "Reset"};
    // Joins case and ending, as in "ColorLerpAction_Skip". The names must be unique and hold only
    // letters, digits and underscores; four cases by three endings give twelve.
    return std::string(std::get<0>(a_info.param).name) + "_" +
           endings[static_cast<int>(std::get<1>(a_info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Actions, TimedEndings,
    ::testing::Combine(
        ::testing::Values(
            TimedCase{"CanvasGroupLerp",
                      [](UIActions& a_test, std::function<float()>& a_value) -> EffectAction& {
                          auto& self = static_cast<TimedEndings&>(a_test);
                          CanvasGroupLerp& fade = self.MakeFade(0.3F);
                          // Read only after the maker has run, as the member is null before. The
                          // reader keeps a copy of the pointer, so it does not depend on the
                          // fixture's member later.
                          platform::AlphaGroup* group = self.Group();
                          a_value = [group] { return group->Alpha(); };
                          return fade;
                      },
                      0.3F, 1.0F, true},
            TimedCase{"ColorCurveAction",
                      [](UIActions& a_test, std::function<float()>& a_value) -> EffectAction& {
                          auto& self = static_cast<TimedEndings&>(a_test);
                          ColorizerStub& label = self.MakeColorizer(kStart);
                          // Red is read because it changes most visibly, from 0.2 to 1. The reader
                          // refers to the stub on its scene object, so it stays usable after this
                          // lambda returns.
                          a_value = [&label] { return label.CurrentColor().r; };
                          return self.MakeCurve(label);
                      },
                      kStart.r, kTarget.r, true},
            TimedCase{"ColorLerpAction",
                      [](UIActions& a_test, std::function<float()>& a_value) -> EffectAction& {
                          auto& self = static_cast<TimedEndings&>(a_test);
                          // Starting the label at kStart gives the lerp its beginning, since it
                          // blends from the colour the colorizer shows.
                          ColorizerStub& label = self.MakeColorizer(kStart);
                          a_value = [&label] { return label.CurrentColor().r; };
                          return self.MakeLerp(label);
                      },
                      kStart.r, kTarget.r, true},
            TimedCase{"AnimationAction",
                      [](UIActions& a_test, std::function<float()>& a_value) -> EffectAction& {
                          auto& self = static_cast<TimedEndings&>(a_test);
                          AnimationAction& action = self.MakeAnimation();
                          // The icon exists only once the animation maker has run, so this line
                          // must follow it.
                          platform::SceneObject* icon = self.Icon();
                          a_value = [icon] { return icon->LocalPosition().x; };
                          return action;
                      },
                      0.0F, 10.0F, false}),
        ::testing::Values(Ending::Stop, Ending::Skip, Ending::Reset)),
    TimedName);

}  // namespace
