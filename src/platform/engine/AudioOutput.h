#pragma once
// The seam between the engine's mixer and a sound device, and the recording device that
// headless runs and tests use.
//
// Each frame the mixer hands the output one AudioBlock: the frame's sound, interleaved
// samples of the mixer's format, and the level of every voice that sounded in it. The
// window's host gives the mixer an output that plays the blocks on the machine's sound
// device (platform/sdl/SdlAudioOutput.h); without an output the mixer still moves every
// source along in time and renders nothing.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct AudioFormat {
    int sampleRate = 48000;
    int channels = 2;  // 1 or 2

    friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

// One voice of a block: a source's clip or one of its one-shots.
struct VoiceLevel {
    int source = 0;           // the source's number, given in order of first use from 1
    std::string sourceName;   // the name of the source's scene object
    std::string clip;         // the clip's name
    float volume = 0.0F;      // the gain at the block's end (the source's volume, times the
                              // one-shot's scale)
    bool oneShot = false;
};

struct AudioBlock {
    std::int64_t frame = 0;  // the engine frame it belongs to
    AudioFormat format;
    std::vector<float> samples;  // format.channels per sample frame, interleaved
    std::vector<VoiceLevel> voices;  // in the order the mixer took them

    [[nodiscard]] std::size_t FrameCount() const noexcept {
        return format.channels > 0 ? samples.size() / static_cast<std::size_t>(format.channels)
                                   : 0U;
    }
};

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    // Takes one block of sound.
    virtual void Write(const AudioBlock& a_block) = 0;

protected:
    IAudioOutput() = default;
    IAudioOutput(const IAudioOutput&) = default;
    IAudioOutput& operator=(const IAudioOutput&) = default;
};

// Keeps every block written to it, for reading back.
class RecordingAudioOutput final : public IAudioOutput {
public:
    void Write(const AudioBlock& a_block) override { m_blocks.push_back(a_block); }

    [[nodiscard]] const std::vector<AudioBlock>& Blocks() const noexcept { return m_blocks; }
    // Every sample written so far, in order.
    [[nodiscard]] std::vector<float> Samples() const;
    // The volume of the named source's looping voice (not its one-shots) in each block, in
    // order; -1 in a block where it did not sound.
    [[nodiscard]] std::vector<float> VolumesOf(const std::string& a_sourceName) const;
    void Clear() noexcept { m_blocks.clear(); }

private:
    std::vector<AudioBlock> m_blocks;
};

}  // namespace platform
