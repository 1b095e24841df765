// The engine's mixer over its recording output: what each frame's block holds.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <numeric>
#include <string>
#include <vector>

#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioOutput.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"

namespace {

using platform::AudioClip;
using platform::AudioFormat;
using platform::AudioSource;
using platform::RecordingAudioOutput;

// A clip of a constant level per channel.
std::shared_ptr<AudioClip> Level(const std::string& a_name, int a_rate, float a_seconds,
                                 std::vector<float> a_levels) {
    // One level for each channel, so the number of levels is the channel count.
    const auto channels = static_cast<int>(a_levels.size());
    // Rounded, not cut off: a float product such as 6000 x 0.02 may come out just under 120 and
    // would lose a sample frame.
    const auto frames = static_cast<std::size_t>(std::lround(a_rate * a_seconds));
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        // The samples are interleaved: each sample frame holds one value per channel, in channel
        // order.
        samples.insert(samples.end(), a_levels.begin(), a_levels.end());
    }
    return std::make_shared<AudioClip>(a_name, a_rate, channels, std::move(samples));
}

class AudioMixing : public testsupport::EngineTest {
protected:
    // At 6000 sample frames a second in mono, a 1/60 s frame is exactly 100 samples, which keeps
    // the indices in the tests simple.
    AudioMixing() { UseFormat({6000, 1}); }

    // Sets the format and then a fresh output, so the recorded blocks all have the new format and
    // none is left from before.
    void UseFormat(AudioFormat a_format) {
        Engine().Audio().SetFormat(a_format);
        output = std::make_shared<RecordingAudioOutput>();
        Engine().Audio().SetOutput(output);
    }
    AudioSource& Source(const std::string& a_name, std::shared_ptr<AudioClip> a_clip,
                        bool a_loop = false) {
        auto* source = Engine().CreateObject(a_name)->AddBehavior<AudioSource>();
        // Turned off so that a source sounds when the test plays it and not by itself in its first
        // frame.
        source->SetPlayOnAwake(false);
        source->SetClip(std::move(a_clip));
        source->SetLoop(a_loop);
        return *source;
    }

    std::shared_ptr<RecordingAudioOutput> output;
};

TEST_F(AudioMixing, EachFrameRendersItsTimeOfSoundAndTheFractionsAddUp) {
    AudioSource& music = Source("Music", Level("Hum", 6000, 10.0F, {0.5F}), true);
    music.SetVolume(0.5F);
    music.Play();
    StepFrames(60);  // 1/60 s is 100 sample frames at 6000 a second
    ASSERT_EQ(output->Blocks().size(), 60U);
    EXPECT_EQ(output->Blocks().front().FrameCount(), 100U);
    EXPECT_EQ(output->Blocks().front().frame, 1);
    // Level 0.5 at volume 0.5 gives 0.25, from the very first sample: a source that starts does
    // not fade in.
    for (const float sample : output->Samples()) {
        ASSERT_FLOAT_EQ(sample, 0.25F);
    }
    const auto& voice = output->Blocks().back().voices.at(0);
    EXPECT_EQ(voice.sourceName, "Music");
    EXPECT_EQ(voice.clip, "Hum");
    EXPECT_FLOAT_EQ(voice.volume, 0.5F);
    EXPECT_FALSE(voice.oneShot);

    // Drops the 60 blocks so far, so that the sum below counts the uneven frames alone.
    output->Clear();
    // Cutting each 60.6 down to 60 would give 420 in all and rounding each up to 61 would give
    // 427. Carrying the remainder gives 424.
    for (int i = 0; i < 7; ++i) {
        Engine().Step(0.0101);  // 60.6 sample frames each
    }
    std::size_t frames = 0;
    for (const auto& block : output->Blocks()) {
        frames += block.FrameCount();
    }
    EXPECT_EQ(frames, 424U) << "7 x 60.6 = 424.2: the fractions carry over";
}

TEST_F(AudioMixing, AVolumeChangeMovesTheGainAcrossTheNextBlockInAStraightLine) {
    AudioSource& music = Source("Music", Level("Hum", 6000, 10.0F, {1.0F}), true);
    music.Play();
    // Renders one block at full volume first, so the gain has a value to move away from.
    StepFrames(1);
    music.SetVolume(0.0F);
    StepFrames(1);
    const std::vector<float>& ramp = output->Blocks().back().samples;
    ASSERT_EQ(ramp.size(), 100U);
    // Sample i has the gain 1 - (i + 1) / 100: 0.99 at the first, 0.5 at index 49 and 0 at the
    // last. The new volume is thus reached within the block, and the next one starts at it.
    EXPECT_NEAR(ramp.front(), 0.99F, 1e-5F);
    EXPECT_NEAR(ramp[49], 0.5F, 1e-5F);
    EXPECT_FLOAT_EQ(ramp.back(), 0.0F);
    for (std::size_t i = 1; i < ramp.size(); ++i) {
        ASSERT_LT(ramp[i], ramp[i - 1]) << i;
    }
    StepFrames(1);
    EXPECT_FLOAT_EQ(output->Blocks().back().samples.front(), 0.0F);
    EXPECT_FLOAT_EQ(output->Blocks().back().voices.at(0).volume, 0.0F)
        << "a silent voice still plays and is recorded";
}

// A clip's channel levels and what one sample frame of the output must hold for them in the given
// format.
struct ChannelCase {
    const char* name;
    AudioFormat format;
    std::vector<float> clipLevels;
    std::vector<float> mixed;  // one sample frame of the output

    friend void PrintTo(const ChannelCase& a_case, std::ostream* a_out) { *a_out << a_case.name; }
};

class ChannelMapping : public AudioMixing, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelMapping, ClipsOfEitherChannelCountSoundOnEveryFormat) {
    UseFormat(GetParam().format);
    // The clip runs at half the output's rate, so it is resampled too; its constant level keeps
    // that from changing the values.
    Source("Effect", Level("Tone", 3000, 1.0F, GetParam().clipLevels)).Play();
    StepFrames(1);
    const std::vector<float>& samples = output->Blocks().back().samples;
    ASSERT_EQ(samples.size() % GetParam().mixed.size(), 0U);
    for (std::size_t i = 0; i < GetParam().mixed.size(); ++i) {
        EXPECT_FLOAT_EQ(samples[i], GetParam().mixed[i]) << GetParam().name << " channel " << i;
    }
}

// Mono goes unchanged to both stereo channels. Stereo on mono is the mean of the two: (0.5 - 0.25)
// / 2 = 0.125.
INSTANTIATE_TEST_SUITE_P(
    Formats, ChannelMapping,
    ::testing::Values(ChannelCase{"mono on stereo", {6000, 2}, {0.5F}, {0.5F, 0.5F}},
                      ChannelCase{"stereo on mono", {6000, 1}, {0.5F, -0.25F}, {0.125F}},
                      ChannelCase{"stereo on stereo", {6000, 2}, {0.5F, -0.25F}, {0.5F, -0.25F}}),
    [](const ::testing::TestParamInfo<ChannelCase>& a_info) {
        std::string name = a_info.param.name;
        for (char& c : name) {
            // Replacing the spaces is enough here, as the names hold nothing else that GoogleTest
            // refuses.
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

TEST_F(AudioMixing, AClipThatDoesNotLoopEndsAtItsLengthAndALoopingOneGoesOnFromItsStart) {
    // A ramp clip of a tenth of a second at half the mixer's rate: it is resampled.
    std::vector<float> ramp(300);
    // Each sample tells its own place in the clip, so an output value shows which part of the clip
    // was played.
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<float>(i) / 300.0F;
    }
    auto clip = std::make_shared<AudioClip>("Ramp", 3000, 1, ramp);
    AudioSource& once = Source("Once", clip);
    AudioSource& looped = Source("Looped", clip, true);
    // Without an output nothing is recorded, but the sources' time must still move on.
    Engine().Audio().SetOutput(nullptr);
    once.Play();
    looped.Play();
    StepFrames(5);
    EXPECT_TRUE(once.IsPlaying());
    StepFrames(1);  // 0.1 s
    EXPECT_FALSE(once.IsPlaying()) << "ends without an output too";
    EXPECT_TRUE(looped.IsPlaying());
    // The loop has gone round exactly once and is back at its start.
    EXPECT_NEAR(looped.Time(), 0.0, 1e-9);

    output = std::make_shared<RecordingAudioOutput>();
    Engine().Audio().SetOutput(output);
    // Both sources now stand at the start of the ramp, which is why the sums below are simply
    // twice one clip's value.
    once.Play();
    StepFrames(1);
    const std::vector<float>& samples = output->Blocks().back().samples;
    // 100 output frames at 6000 a second from the ramp's 50 frames at 3000: both clips play
    // the same part of the ramp, the first twice over
    EXPECT_NEAR(samples[1], 2.0F * 0.5F / 300.0F, 1e-6F);
    // Output sample 99 falls at 49.5 in the ramp, halfway between two of its samples, and takes
    // the value in between.
    EXPECT_NEAR(samples[99], 2.0F * 49.5F / 300.0F, 1e-6F);
    // With the block before, these make the six frames of the clip's 0.1 s. The next block is the
    // first without the one that does not loop.
    StepFrames(5);
    EXPECT_FALSE(once.IsPlaying());
    StepFrames(1);
    ASSERT_EQ(output->Blocks().back().voices.size(), 1U) << "the looped clip alone";
    EXPECT_FLOAT_EQ(output->Blocks().back().samples[0], 0.0F) << "from the ramp's start again";
    // Two output samples are one sample of the ramp, so index 2 holds the ramp's second value,
    // 1/300.
    EXPECT_NEAR(output->Blocks().back().samples[2], 1.0F / 300.0F, 1e-6F);
}

TEST_F(AudioMixing, OneShotsSoundOnTopAtTheSourcesVolumeTimesTheirScaleUntilTheyEnd) {
    AudioSource& source = Source("Music", Level("Hum", 6000, 10.0F, {0.25F}), true);
    source.SetVolume(0.5F);
    source.Play();
    // The one-shot's volume is the source's 0.5 times its scale 0.5, so 0.25. The null clip after
    // it adds no voice.
    source.PlayOneShot(Level("Click", 6000, 0.02F, {1.0F}), 0.5F);
    source.PlayOneShot(nullptr);
    StepFrames(1);
    const auto& block = output->Blocks().back();
    ASSERT_EQ(block.voices.size(), 2U);
    EXPECT_TRUE(block.voices[1].oneShot);
    EXPECT_EQ(block.voices[1].clip, "Click");
    EXPECT_FLOAT_EQ(block.voices[1].volume, 0.25F);
    // The music gives 0.25 x 0.5 = 0.125 and the click 1.0 x 0.25 on top.
    EXPECT_FLOAT_EQ(block.samples[0], 0.125F + 0.25F);
    EXPECT_FLOAT_EQ(block.samples[99], 0.125F + 0.25F);
    EXPECT_EQ(source.OneShotCount(), 1U);
    StepFrames(1);
    // Of the click's 120 sample frames 100 were in the first block, so it fills indices 0 to 19
    // here and is over from 20 on.
    EXPECT_FLOAT_EQ(output->Blocks().back().samples[19], 0.125F + 0.25F)
        << "the click lasts 120 sample frames";
    EXPECT_FLOAT_EQ(output->Blocks().back().samples[20], 0.125F);
    EXPECT_EQ(source.OneShotCount(), 0U);
    EXPECT_EQ(output->VolumesOf("Music"), (std::vector<float>{0.5F, 0.5F}))
        << "the one-shot is not the source's own voice";
}

TEST_F(AudioMixing, LoudVoicesAreClippedAndAStoppedOrDisabledSourceIsSilent) {
    AudioSource& first = Source("First", Level("Hum", 6000, 10.0F, {0.75F}), true);
    AudioSource& second = Source("Second", Level("Hum", 6000, 10.0F, {0.75F}), true);
    first.Play();
    second.Play();
    StepFrames(1);
    // The two voices add up to 1.5, which is held to the full level of 1.
    EXPECT_FLOAT_EQ(output->Blocks().back().samples.front(), 1.0F);
    first.Stop();
    second.SetEnabled(false);
    // Disabling stops the source at once, without waiting for a frame.
    EXPECT_FALSE(second.IsPlaying());
    StepFrames(1);
    EXPECT_TRUE(output->Blocks().back().voices.empty());
    EXPECT_FLOAT_EQ(output->Blocks().back().samples.front(), 0.0F);
    // The -1 stands for a block in which the source had no voice. That differs from a volume of 0,
    // which a silent but playing source records.
    EXPECT_EQ(output->VolumesOf("First"), (std::vector<float>{1.0F, -1.0F}));
}

TEST_F(AudioMixing, AFormatMustHaveARateAndOneOrTwoChannels) {
    EXPECT_THROW(Engine().Audio().SetFormat({0, 1}), std::invalid_argument);
    EXPECT_THROW(Engine().Audio().SetFormat({6000, 3}), std::invalid_argument);
    // The refused formats leave the one set by the fixture in place.
    EXPECT_EQ(Engine().Audio().Format(), (AudioFormat{6000, 1}));
    // Three samples cannot be shared out into whole frames of two channels.
    EXPECT_THROW(AudioClip("Bad", 6000, 2, std::vector<float>(3)), std::invalid_argument);
}

}  // namespace
