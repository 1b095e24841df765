#pragma once
// AudioMixer (Engine::Audio()): the engine's sound. At the end of every frame (after the
// end-of-frame routines) it renders the frame's real time of sound, a whole number of
// sample frames at its format's rate (the fractions carried to the next frame, so the sound
// keeps pace with time): every playing AudioSource's clip and one-shots, in the order the
// sources were first enabled, each at its gain, summed and clipped to [-1, 1].
//
// A voice's gain is its source's volume (times the one-shot's scale); when the volume
// changed since the last block, the gain moves to it in a straight line across the block, so
// fades step without clicks. A mono clip sounds on both channels of a stereo format, a
// stereo clip on a mono format as the mean of its channels; clips of another rate are
// resampled between their frames.
//
// The rendered block goes to the output (AudioOutput.h). Without one nothing is rendered,
// but every source still moves on in time, so clips end when they would have.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/AudioOutput.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"

namespace platform {

class AudioSource;

class AudioMixer {
public:
    [[nodiscard]] const AudioFormat& Format() const noexcept { return m_format; }
    // Throws std::invalid_argument unless the rate is positive and there are 1 or 2 channels.
    void SetFormat(const AudioFormat& a_format);
    // Where the blocks go; none renders nothing.
    void SetOutput(std::shared_ptr<IAudioOutput> a_output) { m_output = std::move(a_output); }
    [[nodiscard]] const std::shared_ptr<IAudioOutput>& Output() const noexcept { return m_output; }

    // Renders a_seconds of sound for the engine frame a_frame (the engine calls it).
    void Mix(double a_seconds, std::int64_t a_frame);

private:
    friend class AudioSource;
    void add(AudioSource& a_source);
    void remove(AudioSource& a_source);

    AudioFormat m_format;
    std::shared_ptr<IAudioOutput> m_output;
    std::vector<Ref<Behavior>> m_sources;  // audio sources, in the order they were added
    double m_carry = 0.0;  // sample frames owed to the next block, below one
    int m_nextNumber = 1;
};

}  // namespace platform
