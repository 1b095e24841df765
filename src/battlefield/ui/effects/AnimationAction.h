#pragma once
// AnimationAction: plays a named clip of the engine's clip player (Animation: the one assigned,
// else the one on the action's own object, taken at Init) and completes when the clip has
// played through: after the clip's length divided by its playing speed, in scaled seconds,
// it stops the clip and emits "Completed". With Loop set (the default) it plays the clip again
// from its start at that moment instead, and never completes; a clip that loops by itself
// with Loop set simply plays on. A clip at speed 0 stands still: it never ends by itself
// (a warning says so), so only Stop or Skip complete the action.
//
// Refusals, each an error tagged with the action's object name, the message naming the
// action's scene object:
// - Init without a clip name: "AnimationAction {0} has no Animation Property with Key
//   EffectKeys.Animation.Name " (the trailing blank is part of it), and Init stops there;
// - no clip player, at Init or at Play: "AnimationAction {0} has no Animation Instance";
// - Play while the player's object is not active in the hierarchy: "AnimationAction {0}
//   animation SceneObject {1} is not active" ({1}: that object's name);
// - Play while the clip plays: "AnimationAction {0} was already playing";
// - Play of a clip the player does not have: "AnimationAction {0} has no clip {1}".
// A refused Play changes nothing and emits nothing.
//
// Skip puts the clip at its end (sampled) and stops it, then Stops the action; ResetIt puts
// the clip at its start (sampled) and stops it. Stop ends the wait and completes; the clip is
// left as it stands.

#include <string>

#include "battlefield/ui/effects/EffectAction.h"
#include "core/basic/TypeName.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace kel::ui::effects {

class AnimationAction : public EffectAction {
public:
    void Init() override;
    void Play() override;
    void Skip() override;
    void ResetIt() override;

    // The clip player; none before Init when none was assigned, or once destroyed.
    [[nodiscard]] platform::ClipPlayer* Animation() const { return m_animation.Get(); }
    // Scene values.
    void SetAnimation(platform::ClipPlayer* a_animation) { m_animation = a_animation; }
    void SetAnimationClipName(std::string a_name) { m_animationClipName = std::move(a_name); }
    void SetLoop(bool a_loop) noexcept { m_loop = a_loop; }

private:
    platform::Routine wait(double a_seconds);
    void logError(const std::string& a_message) const;
    // Puts the clip at a time, samples it there and stops it.
    void place(bool a_atEnd);

    platform::Ref<platform::ClipPlayer> m_animation;
    std::string m_animationClipName;
    bool m_loop = true;
};

}  // namespace kel::ui::effects

KEL_TYPE_NAME(kel::ui::effects::AnimationAction, "KEL.Lib.UI.Effects.AnimationAction")
