/*
 * Runs one named clip as an action, using a timed wait rather than a signal from the player to
 * find its end. Play checks that the clip can start, starts it and hands the computed duration to
 * wait, which stops the clip and then either plays again or completes. Skip and ResetIt share
 * place, which moves the clip to one of its ends.
 */
#include "battlefield/ui/effects/AnimationAction.h"

#include <cmath>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace kel::ui::effects {

void AnimationAction::logError(const std::string& a_message) const {
    debug::Logger::Error(Type().ObjectName(), a_message);
}

void AnimationAction::Init() {
    if (m_animationClipName.empty()) {
        logError(Format("AnimationAction {0} has no Animation Property with Key "
                        "EffectKeys.Animation.Name ",
                        Object().Name()));
        // Leaves before EffectAction::Init, so the base is not initialised either; a missing
        // player below is only logged and the base Init still runs.
        return;
    }
    if (m_animation.Get() == nullptr) {
        m_animation = Object().GetBehavior<platform::ClipPlayer>();
        if (m_animation.Get() == nullptr) {
            logError(Format("AnimationAction {0} has no Animation Instance", Object().Name()));
        }
    }
    EffectAction::Init();
}

void AnimationAction::Play() {
    platform::ClipPlayer* animation = m_animation.Get();
    if (animation == nullptr) {
        logError(Format("AnimationAction {0} has no Animation Instance", Object().Name()));
        return;
    }
    if (!animation->Object().ActiveInHierarchy()) {
        logError(Format("AnimationAction {0} animation SceneObject {1} is not active",
                        Object().Name(), animation->Object().Name()));
        return;
    }
    if (animation->IsPlaying(m_animationClipName)) {
        logError(Format("AnimationAction {0} was already playing", Object().Name()));
        return;
    }
    if (!animation->Play(m_animationClipName)) {
        logError(Format("AnimationAction {0} has no clip {1}", Object().Name(),
                        m_animationClipName));
        return;
    }
    // Dereferenced unchecked: Play has just returned true, and false is taken to mean that the
    // clip is missing.
    const platform::ClipPlayer::ClipState& state = *animation->State(m_animationClipName);
    if (state.looping && m_loop) {
        return;
    }
    // Keeps zero out of the division below. The sign is dropped there, so a 2 second clip at speed
    // -0.5 waits 4 seconds.
    if (state.speed == 0.0F) {
        debug::Logger::Warning(
            Type().ObjectName(),
            Format("AnimationAction {0} plays {1} at speed 0; it ends only when stopped or "
                   "skipped",
                   Object().Name(), m_animationClipName));
        return;
    }
    (void)StartRoutine(wait(state.Length() / std::abs(static_cast<double>(state.speed))));
}

platform::Routine AnimationAction::wait(double a_seconds) {
    co_yield platform::WaitForSeconds{a_seconds};
    platform::ClipPlayer* animation = m_animation.Get();
    if (animation != nullptr) {
        // Must precede the replay, since Play refuses a clip that is still playing.
        animation->Stop(m_animationClipName);
    }
    // Read when the wait ends, so a SetLoop made during the wait decides what follows this pass.
    if (m_loop) {
        Play();
    } else {
        complete();
    }
}

void AnimationAction::place(bool a_atEnd) {
    platform::ClipPlayer* animation = m_animation.Get();
    platform::ClipPlayer::ClipState* state =
        animation != nullptr ? animation->State(m_animationClipName) : nullptr;
    if (state == nullptr) {
        return;
    }
    // The time has to be set before Sample, which applies the pose for it.
    state->time = a_atEnd ? state->Length() : 0.0;
    (void)animation->Sample(m_animationClipName);
    animation->Stop(m_animationClipName);
}

void AnimationAction::Skip() {
    // Placed first, so listeners told of the completion by Stop find the clip at its end.
    place(true);
    Stop();
}

void AnimationAction::ResetIt() {
    place(false);
}

}  // namespace kel::ui::effects
