#include "platform/engine/ClipPlayer.h"

#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"

namespace platform {

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> a_clip, std::string a_name) {
    ClipState state;
    state.looping = a_clip && a_clip->Looping();
    state.clip = std::move(a_clip);
    m_clips.insert_or_assign(std::move(a_name), std::move(state));
}

ClipPlayer::ClipState* ClipPlayer::State(std::string_view a_name) {
    const auto found = m_clips.find(a_name);
    return found != m_clips.end() ? &found->second : nullptr;
}

const ClipPlayer::ClipState* ClipPlayer::State(std::string_view a_name) const {
    const auto found = m_clips.find(a_name);
    return found != m_clips.end() ? &found->second : nullptr;
}

bool ClipPlayer::Play(std::string_view a_name) {
    ClipState* chosen = State(a_name);
    if (chosen == nullptr) {
        return false;
    }
    for (auto& [name, state] : m_clips) {
        if (&state != chosen && state.playing) {
            state.playing = false;
            state.time = 0.0;
        }
    }
    chosen->playing = true;
    return true;
}

void ClipPlayer::Stop() {
    for (auto& [name, state] : m_clips) {
        state.playing = false;
        state.time = 0.0;
    }
}

void ClipPlayer::Stop(std::string_view a_name) {
    if (ClipState* state = State(a_name)) {
        state->playing = false;
        state->time = 0.0;
    }
}

bool ClipPlayer::IsPlaying() const {
    for (const auto& [name, state] : m_clips) {
        if (state.playing) {
            return true;
        }
    }
    return false;
}

bool ClipPlayer::IsPlaying(std::string_view a_name) const {
    const ClipState* state = State(a_name);
    return state != nullptr && state->playing;
}

void ClipPlayer::Sample() {
    for (auto& [name, state] : m_clips) {
        if (state.playing) {
            ++state.samples;
        }
    }
}

void ClipPlayer::Update() {
    const double delta = GetEngine().Time().DeltaTime();
    for (auto& [name, state] : m_clips) {
        if (!state.playing) {
            continue;
        }
        state.time += delta * state.speed;
        const double length = state.Length();
        if (state.time < length) {
            continue;
        }
        if (state.looping && length > 0.0) {
            state.time = std::fmod(state.time, length);
        } else {
            state.playing = false;
            state.time = length;
        }
    }
}

}  // namespace platform
