/*
 * Turns playback requests into state that the mixer reads later; no sound is made here. Each
 * request is also logged with the clip's name and a value. Enabling registers the source with the
 * engine's mixer once, disabling silences it but leaves it registered, and destruction takes it
 * out.
 */
#include "platform/engine/AudioSource.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"

namespace platform {
namespace {

std::string NameOf(const std::shared_ptr<const AudioClip>& a_clip) {
    return a_clip ? a_clip->Name() : std::string();
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> a_clip) {
    m_clip = std::move(a_clip);
    m_calls.push_back({CallKind::SetClip, NameOf(m_clip), 0.0F});
}

void AudioSource::SetVolume(float a_volume) {
    m_volume = std::clamp(a_volume, 0.0F, 1.0F);
    m_calls.push_back({CallKind::SetVolume, {}, m_volume});
}

void AudioSource::SetLoop(bool a_loop) {
    m_loop = a_loop;
    m_calls.push_back({CallKind::SetLoop, {}, a_loop ? 1.0F : 0.0F});
}

void AudioSource::Play() {
    m_calls.push_back({CallKind::Play, NameOf(m_clip), m_volume});
    m_playing = m_clip != nullptr;
    m_time = 0.0;
    // A negative gain cannot come from a clamped volume, so it marks a clip not yet mixed since
    // this start.
    m_lastGain = -1.0F;
}

void AudioSource::Stop() {
    m_calls.push_back({CallKind::Stop, NameOf(m_clip), 0.0F});
    m_playing = false;
    m_time = 0.0;
    m_oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> a_clip, float a_volumeScale) {
    m_calls.push_back({CallKind::PlayOneShot, NameOf(a_clip), a_volumeScale});
    if (a_clip != nullptr) {
        // The scale has no upper limit: -0.5 becomes 0 while 1.5 stays, though the log keeps the
        // raw value.
        m_oneShots.push_back({std::move(a_clip), 0.0, std::max(a_volumeScale, 0.0F), -1.0F});
    }
}

void AudioSource::OnEnable() {
    if (!m_registered) {
        m_registered = true;
        GetEngine().Audio().add(*this);
    }
    // The flag is set only once a clip is there, so a source enabled without one can still start
    // at a later enabling.
    if (m_playOnAwake && !m_playedOnAwake && m_clip) {
        m_playedOnAwake = true;
        Play();
    }
}

void AudioSource::OnDisable() {
    m_playing = false;
    m_oneShots.clear();
}

void AudioSource::OnDestroy() {
    if (m_registered) {
        GetEngine().Audio().remove(*this);
    }
}

}  // namespace platform
