#include "platform/engine/AudioSource.h"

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
    m_volume = a_volume;
    m_calls.push_back({CallKind::SetVolume, {}, a_volume});
}

void AudioSource::SetLoop(bool a_loop) {
    m_loop = a_loop;
    m_calls.push_back({CallKind::SetLoop, {}, a_loop ? 1.0F : 0.0F});
}

void AudioSource::Play() {
    m_calls.push_back({CallKind::Play, NameOf(m_clip), m_volume});
    m_playing = m_clip != nullptr;
    m_playTime = 0.0;
}

void AudioSource::Stop() {
    m_calls.push_back({CallKind::Stop, NameOf(m_clip), 0.0F});
    m_playing = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> a_clip, float a_volumeScale) {
    m_calls.push_back({CallKind::PlayOneShot, NameOf(a_clip), a_volumeScale});
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && !m_playedOnAwake && m_clip) {
        m_playedOnAwake = true;
        Play();
    }
}

void AudioSource::Update() {
    if (!m_playing || m_loop || !m_clip) {
        return;
    }
    m_playTime += GetEngine().Time().DeltaTime();
    if (m_playTime >= m_clip->Length()) {
        m_playing = false;
    }
}

}  // namespace platform
