/*
 * Checks the samples of an audio clip when it is made, and reads them back at any time by blending
 * neighbouring frames. SampleAt indexes the interleaved samples without further checks, relying on
 * the constructor having allowed only 1 or 2 channels and whole frames. A clip made from a length
 * alone has no frames and reads as 0.
 */
#include "platform/engine/AssetKinds.h"

#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string a_name, int a_sampleRate, int a_channels,
                     std::vector<float> a_samples)
    : Asset(std::move(a_name)),
      m_length(0.0F),
      m_seconds(0.0),
      m_sampleRate(a_sampleRate),
      m_channels(a_channels),
      m_samples(std::move(a_samples)) {
    // The channel test stands before the remainder, so a channel count of zero is refused before
    // it could divide.
    if (a_sampleRate <= 0 || (a_channels != 1 && a_channels != 2) ||
        m_samples.size() % static_cast<std::size_t>(a_channels) != 0U) {
        throw std::invalid_argument("AudioClip " + Name() +
                                    ": a positive rate, 1 or 2 channels and whole frames");
    }
    m_seconds = static_cast<double>(FrameCount()) / a_sampleRate;
    m_length = static_cast<float>(m_seconds);
}

float AudioClip::SampleAt(double a_time, int a_channel, bool a_wrap) const noexcept {
    const std::size_t frames = FrameCount();
    // Written as a negation so that a NaN time also gives silence.
    if (frames == 0U || !(a_time >= 0.0)) {
        return 0.0F;
    }
    const double position = a_time * m_sampleRate;
    if (!(position < static_cast<double>(frames))) {
        return 0.0F;
    }
    // At a rate of 10, time 0.25 gives position 2.5: frame 2, blended halfway towards frame 3.
    const auto first = static_cast<std::size_t>(position);
    const float between = static_cast<float>(position - std::floor(position));
    const std::size_t second = first + 1U;
    const auto channel = static_cast<std::size_t>(a_channel >= 0 && a_channel < m_channels
                                                      ? a_channel
                                                      : 0);
    const auto stride = static_cast<std::size_t>(m_channels);
    const float from = m_samples[first * stride + channel];
    float to = from;  // the last frame holds, unless the clip goes on from its start
    if (second < frames) {
        to = m_samples[second * stride + channel];
    } else if (a_wrap) {
        to = m_samples[channel];
    }
    return from + (to - from) * between;
}

}  // namespace platform
