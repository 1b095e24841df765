#pragma once
// ClipPlayer: plays named animation clips on its object. Each clip has a state (time,
// speed, looping) that can be read and set. Playing clips advance by the scaled frame
// time times their speed in the per-frame phase while the object is active and the
// player enabled; a clip that does not loop stops at its length (its time stays there), a
// looping one starts again from 0. After advancing, every playing clip is sampled.
//
// Sampling a clip applies each of its curves at the clip's time to what the curve names
// (AnimationCurve.h): the local position or scale component, the alpha of the object's
// AlphaGroup, or the active flag of the object at the curve's path below the player's
// object. A path that names no object, or an alpha curve on an object without a group, is
// passed over.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AssetKinds.h"
#include "platform/engine/Behavior.h"

namespace platform {

class ClipPlayer final : public Behavior {
public:
    struct ClipState {
        std::shared_ptr<const AnimationClip> clip;
        double time = 0.0;
        float speed = 1.0F;
        bool looping = false;
        bool playing = false;
        int samples = 0;  // how often the clip was sampled

        [[nodiscard]] float Length() const noexcept { return clip ? clip->Length() : 0.0F; }
    };

    // Adds a clip under a name (replacing a clip of that name); looping follows the clip.
    void AddClip(std::shared_ptr<const AnimationClip> a_clip, std::string a_name);
    // The state of the named clip, or null.
    [[nodiscard]] ClipState* State(std::string_view a_name);
    [[nodiscard]] const ClipState* State(std::string_view a_name) const;

    // Plays the named clip from its current time (from 0 when a clip that does not loop
    // stopped at its end), stopping the others; false for an unknown name.
    bool Play(std::string_view a_name);
    // Stops every clip (their times go back to 0).
    void Stop();
    // Stops the named clip (its time goes back to 0).
    void Stop(std::string_view a_name);
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlaying(std::string_view a_name) const;
    // Samples every playing clip at its current time.
    void Sample();
    // Samples the named clip at its current time, playing or not; false for an unknown name.
    bool Sample(std::string_view a_name);

protected:
    void Update() override;

private:
    void sample(ClipState& a_state);

    std::map<std::string, ClipState, std::less<>> m_clips;
};

}  // namespace platform
