// The game's synthesized clips as the build packages them: the list names every clip, each
// decodes to what the synthesizer makes, the tracks loop without a click and nothing clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PackagedAudio.h"
#include "support/EngineTest.h"
#include "tools/SoundSynthesizer.h"

namespace {

using vandrel::tools::SynthesizedClip;

// Checks freshly synthesized clips against three things: what the asset registry loads by the same
// addresses, fixed limits on level, length and loop joint, and a second synthesis. The fixture's
// constructor makes the set anew for each test, and an address ending in ".Track" decides which of
// the two sets of length and ending rules a clip must meet.
class ShippedClips : public testsupport::EngineTest {
protected:
    ShippedClips() : clips(vandrel::tools::SynthesizeGameSounds()) {}

    static bool IsTrack(const SynthesizedClip& a_clip) {
        return a_clip.address.ends_with(".Track");
    }

    std::vector<SynthesizedClip> clips;
};

TEST_F(ShippedClips, ThePackagedListHoldsEveryClipAsTheSynthesizerMakesIt) {
    platform::SetResourcesPath(VANDREL_RESOURCES_DIR);
    // Equal counts catch a packaged entry that was never synthesized; the loop below looks up
    // synthesized addresses only and would miss it.
    ASSERT_EQ(platform::RegisterPackagedAudio(Engine().Assets()), clips.size());
    for (const SynthesizedClip& made : clips) {
        const auto load = Engine().Assets().LoadAsync<platform::AudioClip>(made.address);
        StepFrames(1);
        const auto packaged = load->Result();
        ASSERT_NE(packaged, nullptr) << made.address;
        ASSERT_EQ(packaged->Samples().size(), made.clip->Samples().size()) << made.address;
        for (std::size_t i = 0; i < packaged->Samples().size(); ++i) {
            // A packaged sample may differ by 1/32000, about 0.00003. The size check above keeps
            // the index valid in both clips.
            ASSERT_NEAR(packaged->Samples()[i], made.clip->Samples()[i], 1.0F / 32000.0F)
                << made.address << " sample " << i;
        }
    }
}

TEST_F(ShippedClips, TracksLoopWithoutAClickEffectsAreShortAndNothingClips) {
    ASSERT_EQ(std::count_if(clips.begin(), clips.end(), IsTrack), 3);
    for (const SynthesizedClip& made : clips) {
        const std::vector<float>& samples = made.clip->Samples();
        ASSERT_FALSE(samples.empty()) << made.address;
        EXPECT_EQ(made.clip->SampleRate(), vandrel::tools::kSoundRate);
        float loudest = 0.0F;
        double energy = 0.0;
        for (const float sample : samples) {
            loudest = std::max(loudest, std::abs(sample));
            energy += static_cast<double>(sample) * sample;
        }
        EXPECT_LE(loudest, 0.8F + 1e-6F) << made.address;
        // This is the root mean square: a clip at 0.04 for half its samples and silent for the
        // rest gives about 0.028 and passes. The check for an empty clip keeps the division from
        // being by zero.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.02)
            << made.address << " is audible";
        if (IsTrack(made)) {
            EXPECT_GE(made.clip->Length(), 8.0F) << made.address;
            // Looping plays the first sample right after the last, so the step between them
            // counts: from 0.30 to 0.29 passes, from 0.33 to 0.29 fails.
            EXPECT_LT(std::abs(samples.back() - samples.front()), 0.02F)
                << made.address << " joins its end to its start";
        } else {
            EXPECT_LT(made.clip->Length(), 1.0F) << made.address;
            EXPECT_LT(std::abs(samples.back()), 0.02F) << made.address << " ends in silence";
        }
    }
}

TEST_F(ShippedClips, EveryRunMakesTheSameSamples) {
    const std::vector<SynthesizedClip> again = vandrel::tools::SynthesizeGameSounds();
    ASSERT_EQ(again.size(), clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(again[i].address, clips[i].address);
        EXPECT_EQ(again[i].clip->Samples(), clips[i].clip->Samples()) << clips[i].address;
    }
}

}  // namespace
