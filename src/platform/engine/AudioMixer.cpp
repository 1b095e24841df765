/*
 * Mixes the playing clips and one-shots of the registered sources into one block per call and
 * moves their playback times on. Mix turns the seconds into whole sample frames, renders each
 * voice from its current time, then advances that time by the same stretch, and at the end clips
 * the sum and writes it out. Times and last gains are kept in the sources and their one-shots, so
 * each call goes on where the one before stopped. Without an output only the rendering is skipped.
 */
#include "platform/engine/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/AudioSource.h"
#include "platform/engine/SceneObject.h"

namespace platform {
namespace {

// Sums of block times are compared with this slack, so that six blocks of 1/60 s end a clip
// of 0.1 s despite rounding.
constexpr double kTimeSlack = 1e-9;

// One voice to render: a clip from a time at a gain that moves from `from` to `to`.
struct Voice {
    // Not owned; the source or one-shot keeps the clip while the voice is rendered.
    const AudioClip* clip;
    double start;
    bool loop;
    float from;
    float to;
};

// The clip's sound for an output channel: its own channel, the mean of a stereo clip's two on
// a mono output, the one channel of a mono clip on every output channel.
float ClipSample(const AudioClip& a_clip, double a_time, int a_channel, int a_outputChannels,
                 bool a_wrap) {
    if (a_clip.Channels() == 2 && a_outputChannels == 1) {
        return 0.5F * (a_clip.SampleAt(a_time, 0, a_wrap) + a_clip.SampleAt(a_time, 1, a_wrap));
    }
    return a_clip.SampleAt(a_time, a_clip.Channels() == 1 ? 0 : a_channel, a_wrap);
}

// Adds the voice's sound for `a_frames` sample frames into the block.
void Render(const Voice& a_voice, std::size_t a_frames, const AudioFormat& a_format,
            std::vector<float>& a_samples) {
    if (!a_voice.clip->HasSamples()) {
        return;
    }
    const double length = a_voice.clip->Seconds();
    const double step = 1.0 / a_format.sampleRate;
    const auto channels = static_cast<std::size_t>(a_format.channels);
    for (std::size_t i = 0; i < a_frames; ++i) {
        double time = a_voice.start + static_cast<double>(i) * step;
        if (a_voice.loop) {
            time = std::fmod(time, length);
        } else if (time + kTimeSlack >= length) {
            // Time only grows within the block, so nothing after this frame can sound either.
            break;
        }
        // Counting from i + 1 makes the last frame reach the new gain exactly, where the next
        // block starts. Four frames from 0 to 1 get 0.25, 0.5, 0.75 and 1.
        const float share = static_cast<float>(i + 1) / static_cast<float>(a_frames);
        const float gain = a_voice.from + (a_voice.to - a_voice.from) * share;
        for (std::size_t channel = 0; channel < channels; ++channel) {
            a_samples[i * channels + channel] +=
                gain * ClipSample(*a_voice.clip, time, static_cast<int>(channel),
                                  a_format.channels, a_voice.loop);
        }
    }
}

// The time after moving on by `a_seconds`; false when a clip that does not loop has ended.
bool MoveOn(double& a_time, double a_seconds, double a_length, bool a_loop) {
    a_time += a_seconds;
    if (a_loop) {
        a_time = std::fmod(a_time, a_length);
        // Rounding can leave the time a hair short of the end instead of at 0; it is taken as
        // wrapped, so the loop does not start its next block on the clip's last instant.
        if (a_length - a_time < kTimeSlack) {
            a_time = 0.0;
        }
        return true;
    }
    return a_time + kTimeSlack < a_length;
}

}  // namespace

void AudioMixer::SetFormat(const AudioFormat& a_format) {
    if (a_format.sampleRate <= 0 || (a_format.channels != 1 && a_format.channels != 2)) {
        throw std::invalid_argument("AudioMixer: a positive rate and 1 or 2 channels");
    }
    m_format = a_format;
    // The carry is a fraction of a frame at the old rate and means nothing at the new one.
    m_carry = 0.0;
}

void AudioMixer::add(AudioSource& a_source) {
    a_source.m_number = m_nextNumber++;
    m_sources.emplace_back(&a_source);
}

void AudioMixer::remove(AudioSource& a_source) {
    // Entries whose source is already gone are dropped along with the one asked for.
    std::erase_if(m_sources, [&a_source](const Ref<Behavior>& a_entry) {
        const Behavior* live = a_entry.Get();
        return live == nullptr || live == &a_source;
    });
}

void AudioMixer::Mix(double a_seconds, std::int64_t a_frame) {
    if (!(a_seconds > 0.0)) {
        return;
    }
    // At 44100 Hz, 0.025 s is 1102.5 frames: the first block gets 1102 and carries 0.5, the next
    // gets 1103.
    const double exact = a_seconds * m_format.sampleRate + m_carry;
    const double whole = std::floor(exact);
    m_carry = exact - whole;
    const auto frames = static_cast<std::size_t>(whole);
    // Sources advance by the frames rendered, not by a_seconds, or the next block would skip or
    // repeat a fraction of a frame.
    const double seconds = whole / m_format.sampleRate;
    const bool render = m_output != nullptr;
    AudioBlock block;
    block.frame = a_frame;
    block.format = m_format;
    if (render) {
        block.samples.assign(frames * static_cast<std::size_t>(m_format.channels), 0.0F);
    }
    // Clearing dead entries first lets the loop below use each source without a null check.
    std::erase_if(m_sources, [](const Ref<Behavior>& a_entry) { return !a_entry.Get(); });
    for (const Ref<Behavior>& entry : m_sources) {
        auto* source = static_cast<AudioSource*>(entry.Get());
        const std::string& name = source->Object().Name();
        if (source->m_playing && source->m_clip != nullptr) {
            const AudioClip& clip = *source->m_clip;
            // A clip of no length cannot loop, as the remainder by zero in Render and MoveOn would
            // be NaN; it ends after this block instead.
            const bool loop = source->m_loop && clip.Seconds() > 0.0;
            const float gain = source->m_volume;
            // A negative last gain marks a voice that has not sounded yet: it starts at its full
            // gain rather than fading in.
            const float from = source->m_lastGain < 0.0F ? gain : source->m_lastGain;
            if (render) {
                Render({&clip, source->m_time, loop, from, gain}, frames, m_format,
                       block.samples);
                block.voices.push_back({source->m_number, name, clip.Name(), gain, false});
            }
            source->m_lastGain = gain;
            if (!MoveOn(source->m_time, seconds, clip.Seconds(), loop)) {
                // An ended clip is rewound and its gain mark reset, so playing it again starts at
                // the beginning without a slide from the old gain.
                source->m_playing = false;
                source->m_time = 0.0;
                source->m_lastGain = -1.0F;
            }
        }
        for (AudioSource::OneShot& shot : source->m_oneShots) {
            const float gain = source->m_volume * shot.scale;
            const float from = shot.lastGain < 0.0F ? gain : shot.lastGain;
            if (render) {
                Render({shot.clip.get(), shot.time, false, from, gain}, frames, m_format,
                       block.samples);
                block.voices.push_back({source->m_number, name, shot.clip->Name(), gain, true});
            }
            shot.lastGain = gain;
        }
        std::erase_if(source->m_oneShots, [seconds](AudioSource::OneShot& a_shot) {
            return !MoveOn(a_shot.time, seconds, a_shot.clip->Seconds(), false);
        });
    }
    if (!render) {
        return;
    }
    // Clipping waits until all voices are summed: 0.8 and 0.7 give 1.5, held to 1, while a later
    // voice of -0.6 would have brought it to 0.9 unclipped.
    for (float& sample : block.samples) {
        sample = std::clamp(sample, -1.0F, 1.0F);
    }
    m_output->Write(block);
}

}  // namespace platform
