// The sound device output on SDL's "disk" driver, which writes what the device plays to a
// file: the blocks arrive there in order after a lead of silence, a queue that is full
// enough drops blocks, and a device that cannot open says why.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/AudioOutput.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "support/TestEnvironment.h"

namespace {

using platform::AudioBlock;
using platform::AudioFormat;
using platform::sdl::SdlAudioOutput;

constexpr AudioFormat kFormat{8000, 1};

class SdlAudio : public ::testing::Test {
protected:
    SdlAudio() : file(testsupport::DataFolder() / "played.raw") {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~SdlAudio() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    static AudioBlock Block(std::size_t a_frames, float a_first) {
        AudioBlock block;
        block.format = kFormat;
        for (std::size_t i = 0; i < a_frames; ++i) {
            block.samples.push_back(a_first + static_cast<float>(i) / 10000.0F);
        }
        return block;
    }
    // Waits (at most five seconds) until the device has taken everything queued.
    static bool Drained(const SdlAudioOutput& a_output) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (a_output.QueuedSeconds() > 0.0) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    std::vector<float> Played() const {
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    std::filesystem::path file;
};

TEST_F(SdlAudio, TheBlocksArePlayedInOrderAfterTheLeadOfSilence) {
    std::string error;
    std::shared_ptr<SdlAudioOutput> output = SdlAudioOutput::Open(kFormat, error);
    ASSERT_NE(output, nullptr) << error;
    EXPECT_EQ(output->DriverName(), "disk");
    output->Write(Block(400, 0.25F));
    EXPECT_GT(output->QueuedSeconds(), 0.0);
    output->Write(Block(400, 0.5F));
    ASSERT_TRUE(Drained(*output));
    output.reset();

    // The device may have played silence of its own before the first block came, and on a
    // loaded machine between the two blocks (it ran dry before the second was queued): the
    // blocks hold no zero sample, so what they played is the samples that are not silence.
    const std::vector<float> played = Played();
    std::size_t start = 0;
    while (start < played.size() && played[start] == 0.0F) {
        ++start;
    }
    EXPECT_GE(start, static_cast<std::size_t>(SdlAudioOutput::kLead * kFormat.sampleRate));
    std::vector<float> sound;
    for (std::size_t i = start; i < played.size(); ++i) {
        if (played[i] != 0.0F) {
            sound.push_back(played[i]);
        }
    }
    ASSERT_EQ(sound.size(), 800U);
    for (std::size_t i = 0; i < 400U; ++i) {
        ASSERT_FLOAT_EQ(sound[i], 0.25F + static_cast<float>(i) / 10000.0F) << i;
        ASSERT_FLOAT_EQ(sound[400U + i], 0.5F + static_cast<float>(i) / 10000.0F) << i;
    }
}

TEST_F(SdlAudio, BlocksBeyondTheQueuesBoundOrOfAnotherFormatAreDropped) {
    std::string error;
    const std::shared_ptr<SdlAudioOutput> output = SdlAudioOutput::Open(kFormat, error);
    ASSERT_NE(output, nullptr) << error;
    for (int i = 0; i < 40; ++i) {  // two seconds at once, far faster than it plays
        output->Write(Block(400, 0.0F));
        ASSERT_LE(output->QueuedSeconds(), SdlAudioOutput::kMaxQueued + 0.05 + 1e-9);
    }
    EXPECT_GT(output->DroppedBlocks(), 30);
    const std::int64_t dropped = output->DroppedBlocks();
    AudioBlock stereo = Block(400, 0.0F);
    stereo.format = {8000, 2};
    ASSERT_TRUE(Drained(*output));
    output->Write(stereo);
    EXPECT_EQ(output->DroppedBlocks(), dropped + 1);
    EXPECT_EQ(output->QueuedSeconds(), 0.0);
}

TEST_F(SdlAudio, ADeviceThatCannotOpenGivesNoneAndTheReason) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_EQ(SdlAudioOutput::Open(kFormat, error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
