#pragma once
// AudioSource: a sound source on a scene object. Headless, it plays nothing: every
// call is recorded in order (a mixer comes later). A playing clip that does not loop
// ends after its length in scaled time.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AssetKinds.h"
#include "platform/engine/Behavior.h"

namespace platform {

class AudioSource final : public Behavior {
public:
    enum class CallKind { Play, Stop, PlayOneShot, SetClip, SetVolume, SetLoop };
    struct Call {
        CallKind kind;
        std::string clip;    // the clip's name where the call concerns one, else empty
        float value = 0.0F;  // the volume, or 1 / 0 for a loop switch
    };

    void SetClip(std::shared_ptr<const AudioClip> a_clip);
    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const noexcept { return m_clip; }
    void SetVolume(float a_volume);
    [[nodiscard]] float Volume() const noexcept { return m_volume; }
    void SetLoop(bool a_loop);
    [[nodiscard]] bool Loop() const noexcept { return m_loop; }
    // Plays the clip when the source is first enabled (true when added).
    void SetPlayOnAwake(bool a_play) noexcept { m_playOnAwake = a_play; }
    [[nodiscard]] bool PlayOnAwake() const noexcept { return m_playOnAwake; }

    // Plays the current clip from its start (without a clip nothing plays, the call is recorded).
    void Play();
    void Stop();
    // Plays a clip once on top of the current one, at a volume factor.
    void PlayOneShot(std::shared_ptr<const AudioClip> a_clip, float a_volumeScale = 1.0F);
    [[nodiscard]] bool IsPlaying() const noexcept { return m_playing; }

    // Every call so far, in order.
    [[nodiscard]] const std::vector<Call>& Calls() const noexcept { return m_calls; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0F;
    bool m_loop = false;
    bool m_playOnAwake = true;
    bool m_playedOnAwake = false;
    bool m_playing = false;
    double m_playTime = 0.0;
    std::vector<Call> m_calls;
};

}  // namespace platform
