// Timeline and clip players, audio sources and the camera's projection.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioSource.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TimelinePlayer.h"
#include "support/EngineTest.h"

namespace {

using platform::AudioSource;
using platform::SceneObject;
using platform::TimelinePlayer;
using platform::Vector3;

// Covers the components that play something over time, the call log of audio sources and the
// camera's mapping to pixels. Timelines made by MakeTimeline report their stop into the fixture's
// shared list as a frame number, so a test can tell both that a stop came and in which frame.
// Playback moves on only as frames are stepped, at 1/60 s a frame through StepFrames, and the
// expected frame counts are derived from that.
class Players : public testsupport::EngineTest {
protected:
    TimelinePlayer& MakeTimeline(double a_duration) {
        auto* player = Engine().CreateObject("Timeline")->AddBehavior<TimelinePlayer>();
        // The asset has one output, "Body", to bind to and one track, "Move", given by name alone.
        player->SetAsset(std::make_shared<platform::TimelineAsset>(
            "Die", a_duration, std::vector<std::string>{"Body"}, std::vector<std::string>{"Move"}));
        player->OnStopped(
            [this](TimelinePlayer&) { stops.push_back(Engine().Time().FrameCount()); });
        return *player;
    }
    std::vector<std::int64_t> stops;
};

TEST_F(Players, TimelineReportsItsStopOnceScaledPlaybackReachesTheDurationNeverInsidePlay) {
    TimelinePlayer& player = MakeTimeline(0.1);
    player.Play();
    EXPECT_TRUE(stops.empty());
    // Five frames are 0.083 s, short of the 0.1 s duration; the sixth reaches it.
    StepFrames(5);
    EXPECT_TRUE(player.IsPlaying());
    StepFrames(1);
    EXPECT_EQ(stops, (std::vector<std::int64_t>{6}));
    EXPECT_FALSE(player.IsPlaying());

    MakeTimeline(0.0).Play();  // even an empty timeline stops in a later frame
    EXPECT_EQ(stops.size(), 1U);
    StepFrames(1);
    // The second timeline writes into the same list, so the first stop is still there and frame 7
    // is added once.
    EXPECT_EQ(stops, (std::vector<std::int64_t>{6, 7}));
}

TEST_F(Players, TimelineUnderTimeScaleZeroKeepsPlaying) {
    TimelinePlayer& player = MakeTimeline(0.05);
    Engine().Time().SetTimeScale(0.0F);
    player.Play();
    // Thirty frames are 0.5 s of real time, ten times the duration, but at scale zero none of it
    // counts as playback.
    StepFrames(30);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(stops.empty());
}

TEST_F(Players, TimelineBindsOnlyTheOutputsItsAssetHas) {
    TimelinePlayer& player = MakeTimeline(1.0);
    SceneObject* body = Engine().CreateObject("Body");
    EXPECT_TRUE(player.SetBinding("Body", body));
    // A name that is not among the asset's outputs is refused, and asking for it later gives null.
    EXPECT_FALSE(player.SetBinding("Turret", body));
    EXPECT_EQ(player.Binding("Body"), body);
    EXPECT_EQ(player.Binding("Turret"), nullptr);
}

TEST_F(Players, TimelineSetsPositionOffsetsOnlyOnItsAnimationTracksUntilTheAssetChanges) {
    auto* player = Engine().CreateObject("Walk")->AddBehavior<TimelinePlayer>();
    EXPECT_FALSE(player->SetTrackPositionOffset("Root", {1.0F, 0.0F, 0.0F})) << "no asset";
    // The flag beside a track's name says whether it is an animation track, the kind that takes a
    // position offset.
    const auto asset = std::make_shared<platform::TimelineAsset>(
        "Walk", 1.0, std::vector<std::string>{"Body"},
        std::vector<platform::TimelineTrack>{{"Root", true}, {"Sound", false}});
    EXPECT_EQ(asset->Tracks(), (std::vector<std::string>{"Root", "Sound"}));
    player->SetAsset(asset);
    EXPECT_TRUE(player->SetTrackPositionOffset("Root", {1.0F, 2.0F, 3.0F}));
    EXPECT_FALSE(player->SetTrackPositionOffset("Sound", {1.0F, 0.0F, 0.0F}));
    EXPECT_FALSE(player->SetTrackPositionOffset("Missing", {1.0F, 0.0F, 0.0F}));
    ASSERT_NE(player->TrackPositionOffset("Root"), nullptr);
    EXPECT_EQ(*player->TrackPositionOffset("Root"), (Vector3{1.0F, 2.0F, 3.0F}));
    // The lookup returns a pointer so that a track without an offset, here one whose offset was
    // refused, can be told from one with an offset of zero.
    EXPECT_EQ(player->TrackPositionOffset("Sound"), nullptr);
    // Setting an asset drops the offsets even when it is the very same asset, so they have to be
    // set again afterwards.
    player->SetAsset(asset);
    EXPECT_EQ(player->TrackPositionOffset("Root"), nullptr);
    EXPECT_FALSE(MakeTimeline(1.0).Asset()->TrackInfos().front().animation)
        << "tracks given by name are no animation tracks";
}

TEST_F(Players, ClipPlayerStopsAClipAtItsLengthAndLoopsALoopingOne) {
    auto* clips = Engine().CreateObject("Animated")->AddBehavior<platform::ClipPlayer>();
    clips->AddClip(std::make_shared<platform::AnimationClip>("Open", 0.1F), "Open");
    clips->AddClip(std::make_shared<platform::AnimationClip>("Idle", 0.1F, true), "Idle");
    EXPECT_FALSE(clips->Play("Missing"));
    ASSERT_TRUE(clips->Play("Open"));
    // The speed is changed on the state of the clip that is already playing and applies from the
    // next frame on.
    clips->State("Open")->speed = 0.5F;
    StepFrames(11);  // 11 frames of 1/60 s at half speed: below 0.1 s
    EXPECT_TRUE(clips->IsPlaying("Open"));
    // The twelfth frame lands on 0.1 s give or take rounding, so a thirteenth makes the end
    // certain. The clip's time then rests at its length and not at 0.108 s.
    StepFrames(2);
    EXPECT_FALSE(clips->IsPlaying("Open"));
    EXPECT_FLOAT_EQ(static_cast<float>(clips->State("Open")->time), 0.1F);

    ASSERT_TRUE(clips->Play("Idle"));
    // Nine frames are 0.15 s, which is one full loop of 0.1 s and 0.05 s into the next.
    StepFrames(9);
    EXPECT_TRUE(clips->IsPlaying("Idle"));
    EXPECT_NEAR(clips->State("Idle")->time, 0.05, 1e-6);
}

TEST_F(Players, AudioSourceRecordsItsCallsAndPlaysOnAwakeWhenBuiltWithAClip) {
    auto clip = std::make_shared<platform::AudioClip>("Theme", 2.0F);
    // The clip is set while the template is built, so it is already in place when the instance
    // wakes. That is why the log below opens with SetClip and Play, though the test calls neither
    // on the source.
    auto music = AddTemplate(
        "Music", [clip](SceneObject& a_root) { a_root.AddBehavior<AudioSource>()->SetClip(clip); });
    auto* source = Engine().Instantiate(music)->GetBehavior<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    source->SetVolume(0.5F);
    source->PlayOneShot(clip, 0.8F);
    source->Stop();
    const std::vector<AudioSource::CallKind> kinds = {
        AudioSource::CallKind::SetClip, AudioSource::CallKind::Play,
        AudioSource::CallKind::SetVolume, AudioSource::CallKind::PlayOneShot,
        AudioSource::CallKind::Stop};
    // The sizes have to match before the loop below may index the log.
    ASSERT_EQ(source->Calls().size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(source->Calls()[i].kind, kinds[i]) << i;
    }
    // Entry 3 is the one-shot; its value is the volume given for that shot, not the source's own
    // volume of 0.5.
    EXPECT_EQ(source->Calls()[3].clip, "Theme");
    EXPECT_FLOAT_EQ(source->Calls()[3].value, 0.8F);
    EXPECT_FALSE(source->IsPlaying());

    auto* silent = Engine().CreateObject("Silent")->AddBehavior<AudioSource>();
    silent->SetClip(clip);  // set after it woke: nothing plays by itself
    EXPECT_FALSE(silent->IsPlaying());
}

// The z of the screen point is the distance in front of the camera, not a pixel value.
struct ProjectionCase {
    Vector3 world;
    Vector3 screen;
};

class CameraProjection : public testsupport::EngineTest,
                         public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(CameraProjection, MapsWorldPositionsToScreenPixelsFromTheBottomLeft) {
    Engine().Screen().SetSize(200, 100);
    auto* camera = Engine().CreateObject("Camera")->AddBehavior<platform::Camera>();
    // The angle is the vertical one; the width follows from the 200 x 100 screen, so the half
    // width is 2d.
    camera->SetFieldOfView(90.0F);  // at distance d the half height is d
    camera->Object().SetPosition({0.0F, 0.0F, -10.0F});
    const Vector3 screen = camera->WorldToScreenPoint(GetParam().world);
    EXPECT_NEAR(screen.x, GetParam().screen.x, 1e-3F);
    EXPECT_NEAR(screen.y, GetParam().screen.y, 1e-3F);
    EXPECT_NEAR(screen.z, GetParam().screen.z, 1e-3F);
}

INSTANTIATE_TEST_SUITE_P(
    Points, CameraProjection,
    ::testing::Values(ProjectionCase{{0.0F, 0.0F, 0.0F}, {100.0F, 50.0F, 10.0F}},
                      ProjectionCase{{0.0F, 10.0F, 0.0F}, {100.0F, 100.0F, 10.0F}},
                      ProjectionCase{{-20.0F, -10.0F, 0.0F}, {0.0F, 0.0F, 10.0F}},
                      ProjectionCase{{10.0F, 5.0F, 10.0F}, {125.0F, 62.5F, 20.0F}}));

TEST_F(Players, OrthographicCameraIgnoresDistance) {
    Engine().Screen().SetSize(200, 100);
    auto* camera = Engine().CreateObject("Camera")->AddBehavior<platform::Camera>();
    camera->SetOrthographic(true);
    // The size is half the visible height: 5 units fill 50 pixels, so one unit is 10 pixels at any
    // distance. That gives 100 + 50 across and 50 + 25 up.
    camera->SetOrthographicSize(5.0F);
    const Vector3 near = camera->WorldToScreenPoint({5.0F, 2.5F, 1.0F});
    const Vector3 far = camera->WorldToScreenPoint({5.0F, 2.5F, 100.0F});
    EXPECT_FLOAT_EQ(near.x, far.x);
    EXPECT_FLOAT_EQ(near.x, 150.0F);
    EXPECT_FLOAT_EQ(near.y, 75.0F);
}

}  // namespace
