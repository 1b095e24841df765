/*
 * Keeps named clips with their play state, advances the playing ones each frame and writes their
 * curve values onto scene objects. Play leaves one clip running, though states can also be changed
 * from outside, so updating and sampling walk all of them. Update moves a clip's time first and
 * then samples it, and each curve finds its target by path anew at every sample, so renamed or
 * moved children are picked up.
 */
#include "platform/engine/ClipPlayer.h"

#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/AlphaGroup.h"

namespace platform {
namespace {

// The object at the path below the root: names separated by '/', each the first child of
// that name; "" is the root itself. None when a name is not found.
SceneObject* FindByPath(SceneObject& a_root, std::string_view a_path) {
    SceneObject* current = &a_root;
    while (!a_path.empty() && current != nullptr) {
        const std::size_t slash = a_path.find('/');
        const std::string_view name = a_path.substr(0, slash);
        // The last name has no slash, and npos + 1 would wrap to 0 and leave the path unshortened.
        // For "arm/hand" the first pass looks for "arm" and leaves "hand"; the second leaves
        // nothing, which ends the loop.
        a_path = slash == std::string_view::npos ? std::string_view() : a_path.substr(slash + 1);
        SceneObject* next = nullptr;
        for (std::size_t i = 0; i < current->ChildCount() && next == nullptr; ++i) {
            SceneObject* child = current->Child(i);
            if (child != nullptr && child->Name() == name) {
                next = child;
            }
        }
        current = next;
    }
    return current;
}

void Apply(SceneObject& a_target, AnimatedProperty a_property, float a_value) {
    // Position and scale are read whole because a curve drives a single component; the others are
    // written back as they were. The alpha and active cases return early and leave the transform
    // alone.
    Vector3 position = a_target.LocalPosition();
    Vector3 scale = a_target.LocalScale();
    switch (a_property) {
        case AnimatedProperty::PositionX:
            position.x = a_value;
            break;
        case AnimatedProperty::PositionY:
            position.y = a_value;
            break;
        case AnimatedProperty::PositionZ:
            position.z = a_value;
            break;
        case AnimatedProperty::ScaleX:
            scale.x = a_value;
            break;
        case AnimatedProperty::ScaleY:
            scale.y = a_value;
            break;
        case AnimatedProperty::ScaleZ:
            scale.z = a_value;
            break;
        case AnimatedProperty::GroupAlpha:
            if (auto* group = a_target.GetBehavior<AlphaGroup>()) {
                group->SetAlpha(a_value);
            }
            return;
        case AnimatedProperty::Active:
            // Curve values are continuous, so 0.5 is the switching point: 0.49 deactivates the
            // object and 0.5 activates it.
            a_target.SetActive(a_value >= 0.5F);
            return;
    }
    a_target.SetLocalPosition(position);
    a_target.SetLocalScale(scale);
}

}  // namespace

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> a_clip, std::string a_name) {
    ClipState state;
    // Read before the move below empties a_clip; a null clip counts as not looping.
    state.looping = a_clip && a_clip->Looping();
    state.clip = std::move(a_clip);
    // Replacing a name swaps the whole state, so time, speed, play flag and sample count start
    // afresh.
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
    // Rewinds only a clip that ran out: one of length 2 resting at time 2 restarts from 0, while a
    // clip already playing, or halted at 1.2, goes on from where it is.
    if (!chosen->playing && !chosen->looping && chosen->time >= chosen->Length()) {
        chosen->time = 0.0;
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
            sample(state);
        }
    }
}

bool ClipPlayer::Sample(std::string_view a_name) {
    ClipState* state = State(a_name);
    if (state == nullptr) {
        return false;
    }
    sample(*state);
    return true;
}

void ClipPlayer::sample(ClipState& a_state) {
    // Counted even when the state has no clip, so the number tells of sampling requests rather
    // than applied curves.
    ++a_state.samples;
    if (a_state.clip == nullptr) {
        return;
    }
    // Keep the clip: a curve that deactivates an object may reach a listener that replaces it.
    const std::shared_ptr<const AnimationClip> clip = a_state.clip;
    const auto time = static_cast<float>(a_state.time);
    for (const ClipCurve& curve : clip->Curves()) {
        if (SceneObject* target = FindByPath(Object(), curve.path)) {
            Apply(*target, curve.property, curve.curve.Evaluate(time));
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
        if (state.time >= length) {
            // The length check keeps fmod from dividing by zero, which would make the time NaN; an
            // empty looping clip stops instead. Otherwise the overshoot is kept: time 5 in a clip
            // of length 2 becomes 1.
            if (state.looping && length > 0.0) {
                state.time = std::fmod(state.time, length);
            } else {
                state.playing = false;
                state.time = length;
            }
        }
        // Also reached by a clip that stopped just above, so its end values are applied once
        // before later frames skip it.
        sample(state);
    }
}

}  // namespace platform
