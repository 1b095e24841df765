#pragma once
// ClipPlayer: plays named animation clips on its object. Each clip has a state (time,
// speed, looping) that can be read and set. Playing clips advance by the scaled frame
// time times their speed in the per-frame phase while the object is active and the
// player enabled; a clip that does not loop stops at its length, a looping one starts
// again from 0.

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
        int samples = 0;  // how often the clip was sampled at its current time

        [[nodiscard]] float Length() const noexcept { return clip ? clip->Length() : 0.0F; }
    };

    // Adds a clip under a name (replacing a clip of that name); looping follows the clip.
    void AddClip(std::shared_ptr<const AnimationClip> a_clip, std::string a_name);
    // The state of the named clip, or null.
    [[nodiscard]] ClipState* State(std::string_view a_name);
    [[nodiscard]] const ClipState* State(std::string_view a_name) const;

    // Plays the named clip from its current time, stopping the others; false for an unknown name.
    bool Play(std::string_view a_name);
    // Stops every clip (their times go back to 0).
    void Stop();
    // Stops the named clip (its time goes back to 0).
    void Stop(std::string_view a_name);
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlaying(std::string_view a_name) const;
    // Applies every playing clip at its current time (headless: counted in the clip's state).
    void Sample();

protected:
    void Update() override;

private:
    std::map<std::string, ClipState, std::less<>> m_clips;
};

}  // namespace platform
