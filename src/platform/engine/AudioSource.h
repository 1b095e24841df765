#pragma once
// AudioSource: a sound source on a scene object. The engine's mixer (AudioMixer) plays it:
// at the end of every frame it moves the source's clip and its one-shots on by the frame's
// real (unscaled) time and mixes what they sound at the source's volume into the frame's
// sound. A clip that does not loop stops at its end; a looping one goes on from its start.
// Every call is also recorded in order.
//
// Volumes are kept in [0, 1]. Disabling the source (or deactivating its object) stops it
// and its one-shots.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AssetKinds.h"
#include "platform/engine/Behavior.h"

namespace platform {

class AudioMixer;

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
    // Clamped to [0, 1].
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
    // Plays a clip once on top of the current one, at the source's volume times a_volumeScale
    // (none plays nothing; the call is recorded).
    void PlayOneShot(std::shared_ptr<const AudioClip> a_clip, float a_volumeScale = 1.0F);
    [[nodiscard]] bool IsPlaying() const noexcept { return m_playing; }
    // Seconds into the clip.
    [[nodiscard]] double Time() const noexcept { return m_time; }
    // The one-shots still sounding.
    [[nodiscard]] std::size_t OneShotCount() const noexcept { return m_oneShots.size(); }

    // Every call so far, in order.
    [[nodiscard]] const std::vector<Call>& Calls() const noexcept { return m_calls; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioMixer;
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        double time = 0.0;
        float scale = 1.0F;
        float lastGain = -1.0F;  // none mixed yet
    };

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0F;
    bool m_loop = false;
    bool m_playOnAwake = true;
    bool m_playedOnAwake = false;
    bool m_playing = false;
    bool m_registered = false;
    double m_time = 0.0;
    float m_lastGain = -1.0F;  // the gain the clip was last mixed at; none yet
    int m_number = 0;          // given by the mixer
    std::vector<OneShot> m_oneShots;
    std::vector<Call> m_calls;
};

}  // namespace platform
