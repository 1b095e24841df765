// Animation curves and clips that animate what their curves name.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/AlphaGroup.h"
#include "support/EngineTest.h"

namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::ClipCurve;
using platform::ClipPlayer;
using platform::Keyframe;
using platform::SceneObject;

// One row of the table: the curve, the time asked for and the value expected there.
struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float value;

    // GoogleTest finds this by argument lookup and prints the case's name in place of its raw
    // bytes.
    friend void PrintTo(const CurveCase& a_case, std::ostream* a_out) { *a_out << a_case.name; }
};

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, EvaluateGivesTheValueOfTheSegmentOrTheNearestEnd) {
    EXPECT_NEAR(GetParam().curve.Evaluate(GetParam().time), GetParam().value, 1e-5F)
        << GetParam().name;
}

// The eased rows follow 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625. In the step row
// two keys share the time 0.5, and 0.75 lies in the segment after the second of them, so the value
// is 1. A time that is not a number gives the first key's value, 0.25.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveValues,
    ::testing::Values(
        CurveCase{"no keys", AnimationCurve(), 0.3F, 0.0F},
        CurveCase{"constant", AnimationCurve::Constant(0.7F), 5.0F, 0.7F},
        CurveCase{"linear halfway", AnimationCurve::Linear(0.0F, 0.0F, 2.0F, 1.0F), 1.0F, 0.5F},
        CurveCase{"linear quarter", AnimationCurve::Linear(0.0F, 1.0F, 1.0F, 0.0F), 0.25F, 0.75F},
        CurveCase{"eased quarter", AnimationCurve::EaseInOut(0.0F, 0.0F, 1.0F, 1.0F), 0.25F,
                  0.15625F},
        CurveCase{"eased halfway", AnimationCurve::EaseInOut(0.0F, 0.0F, 1.0F, 1.0F), 0.5F, 0.5F},
        CurveCase{"before the first key", AnimationCurve::Linear(1.0F, 2.0F, 2.0F, 3.0F), 0.0F,
                  2.0F},
        CurveCase{"after the last key", AnimationCurve::Linear(1.0F, 2.0F, 2.0F, 3.0F), 9.0F,
                  3.0F},
        CurveCase{"keys given out of order", AnimationCurve({{1.0F, 1.0F, 1.0F, 1.0F},
                                                             {0.0F, 0.0F, 1.0F, 1.0F}}),
                  0.5F, 0.5F},
        CurveCase{"a step at an equal time",
                  AnimationCurve({{0.0F, 0.0F}, {0.5F, 0.0F}, {0.5F, 1.0F}, {1.0F, 1.0F}}), 0.75F,
                  1.0F},
        CurveCase{"not a number", AnimationCurve::Linear(0.0F, 0.25F, 1.0F, 1.0F),
                  std::numeric_limits<float>::quiet_NaN(), 0.25F}),
    [](const ::testing::TestParamInfo<CurveCase>& a_info) {
        // GoogleTest takes only letters, digits and underscores in a case's name, so the spaces
        // are replaced. The names must stay distinct after that.
        std::string name = a_info.param.name;
        for (char& c : name) {
            // The cast matters: isalnum is undefined for a negative char.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

class AnimationClips : public testsupport::EngineTest {
protected:
    // Builds Panel > Body > Icon with the player on the panel. The curves' paths start below the
    // player's object, so "Body/Icon" leads to the icon and an empty path means the panel itself.
    AnimationClips() {
        root = Engine().CreateObject("Panel");
        icon = Engine().CreateObject("Icon", Engine().CreateObject("Body", root));
        group = icon->AddBehavior<platform::AlphaGroup>();
        player = root->AddBehavior<ClipPlayer>();
    }

    // A clip of a second that moves Body/Icon from x 0 to 10, fades its group from 0 to 1 and
    // scales the panel itself from 1 to 2; it also names an object that is not there.
    static std::shared_ptr<AnimationClip> Slide(bool a_looping = false) {
        return std::make_shared<AnimationClip>(
            "Slide", 1.0F, a_looping,
            std::vector<ClipCurve>{
                {"Body/Icon", AnimatedProperty::PositionX,
                 AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 10.0F)},
                {"Body/Icon", AnimatedProperty::GroupAlpha,
                 AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F)},
                {"", AnimatedProperty::ScaleY, AnimationCurve::Linear(0.0F, 1.0F, 1.0F, 2.0F)},
                {"Body/Missing", AnimatedProperty::PositionY, AnimationCurve::Constant(5.0F)}});
    }

    // Filled by the constructor with what the engine hands out; the tests use these pointers and
    // never delete them.
    SceneObject* root = nullptr;
    SceneObject* icon = nullptr;
    platform::AlphaGroup* group = nullptr;
    ClipPlayer* player = nullptr;
};

TEST_F(AnimationClips, APlayingClipAppliesItsCurvesToWhatTheyNameEveryFrame) {
    player->AddClip(Slide(), "Slide");
    ASSERT_TRUE(player->Play("Slide"));
    // The speed belongs to the clip's state in this player, and changing it after Play takes
    // effect from the next frame.
    player->State("Slide")->speed = 2.0F;
    StepFrames(15);  // a quarter second at double speed: halfway
    EXPECT_NEAR(icon->LocalPosition().x, 5.0F, 1e-3F);
    EXPECT_NEAR(group->Alpha(), 0.5F, 1e-4F);
    EXPECT_NEAR(root->LocalScale().y, 1.5F, 1e-4F);
    EXPECT_EQ(root->LocalScale().x, 1.0F) << "only the component the curve names";

    // 35 frames at double speed come to about 1.17 s, past the clip's one second, so it has
    // stopped on the way.
    StepFrames(20);
    EXPECT_FALSE(player->IsPlaying("Slide"));
    EXPECT_FLOAT_EQ(icon->LocalPosition().x, 10.0F) << "the frame that reaches the end samples it";
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0F);
    // The counter shows whether sampling went on, which the position cannot: sampling the end
    // again would give the same 10.
    const int samples = player->State("Slide")->samples;
    StepFrames(3);
    EXPECT_EQ(player->State("Slide")->samples, samples) << "a stopped clip is not sampled";
}

TEST_F(AnimationClips, ALoopingClipWrapsAndAStoppedClipIsSampledOnlyWhenAsked) {
    player->AddClip(Slide(true), "Slide");
    ASSERT_TRUE(player->Play("Slide"));
    StepFrames(75);  // 1.25 s
    EXPECT_TRUE(player->IsPlaying("Slide"));
    // 1.25 s wraps to 0.25 s in the one-second clip, hence x = 2.5.
    EXPECT_NEAR(icon->LocalPosition().x, 2.5F, 1e-3F);

    player->Stop("Slide");
    // Moves the stopped clip's time without applying it, so the two ways to sample can be told
    // apart: x stays at 2.5 until the clip is sampled by name. Time 1.0 then gives the end value
    // 10, not the start's 0, although the clip loops.
    player->State("Slide")->time = 1.0;
    player->Sample();
    EXPECT_NEAR(icon->LocalPosition().x, 2.5F, 1e-3F) << "Sample() takes the playing clips only";
    EXPECT_TRUE(player->Sample("Slide"));
    EXPECT_FLOAT_EQ(icon->LocalPosition().x, 10.0F);
    EXPECT_FALSE(player->Sample("Missing"));
}

TEST_F(AnimationClips, PlayingAClipThatStoppedAtItsEndStartsItAgainFromTheStart) {
    player->AddClip(Slide(), "Slide");
    ASSERT_TRUE(player->Play("Slide"));
    // One frame more than the 60 of a second, so that rounding in the summed frame times cannot
    // leave the clip just short of its end.
    StepFrames(61);
    ASSERT_FALSE(player->IsPlaying("Slide"));
    // The time rests at the clip's length, without the extra frame. Play has to set it back, or
    // the clip would end again at once.
    ASSERT_FLOAT_EQ(static_cast<float>(player->State("Slide")->time), 1.0F);
    ASSERT_TRUE(player->Play("Slide"));
    StepFrames(6);
    EXPECT_TRUE(player->IsPlaying("Slide"));
    // Six frames are 0.1 s from the start, so x = 1.
    EXPECT_NEAR(icon->LocalPosition().x, 1.0F, 1e-3F);
}

TEST_F(AnimationClips, AnActiveCurveSwitchesItsTargetOnAndOff) {
    // Two keys at 0.5 make the curve drop from 1 to 0 with no slope between. Frame 20 is at 0.33 s
    // and reads 1, frame 40 is at 0.67 s and reads 0. The curve switches Body, and the icon shows
    // it through its parent.
    player->AddClip(std::make_shared<AnimationClip>(
                        "Blink", 1.0F, false,
                        std::vector<ClipCurve>{{"Body", AnimatedProperty::Active,
                                                AnimationCurve({{0.0F, 1.0F}, {0.5F, 1.0F},
                                                                {0.5F, 0.0F}, {1.0F, 0.0F}})}}),
                    "Blink");
    ASSERT_TRUE(player->Play("Blink"));
    StepFrames(20);
    EXPECT_TRUE(icon->ActiveInHierarchy());
    StepFrames(20);
    EXPECT_FALSE(icon->ActiveInHierarchy());
}

}  // namespace
