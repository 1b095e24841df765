#pragma once
// AudioManager: the process-wide sound service (one instance, kept across scene loads). It
// loads audio clips as engine assets by key and keeps them for the process, plays music on
// two looping sources of its own object that cross-fade at every change of track, and plays
// sound effects once on top of the music.
//
// - Load(id, kind) starts loading the clip of that key and kind (Lib.Resource.Keys.Audio:
//   Track or Effect) from the address "<id's full path>.<kind's name>" and answers the
//   load's completable. A key loaded already answers a completed one; a key still loading
//   answers the load in flight, which completes when the clip is there. No clip is asked
//   of the engine twice. A clip whose asset is missing is kept as none (the asset layer
//   logs it): later loads complete at once and playing it sounds nothing.
// - PlayMusic(id), for a loaded clip that the main source does not hold already: the main
//   source fades to 0 over FadeSeconds (2), the other source starts the clip at volume 0
//   and fades to 1 over the same time, and the two swap roles. The old track loops on,
//   silent. A source's fade is a routine stepped each frame by the scaled frame time, the
//   first step inside the call, and lands exactly on its target; a new fade of a source
//   stops the fade that source still runs, so no two fades ever set one source's volume.
// - PlayEffect(id) plays a loaded clip once on the current main source.
// Unknown keys play nothing and log nothing.

#include <memory>
#include <unordered_map>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Completeable.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalKObjectBehavior.h"
#include "data/resource/AssetResource.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace kel::audio {

class AudioManager : public structure::SingletonGlobalKObjectBehavior<AudioManager> {
public:
    static constexpr float kFadeSeconds = 2.0F;

    AudioManager();

    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override { return m_kObject; }

    // Loads the clip (see the class comment); never none.
    [[nodiscard]] std::shared_ptr<basic::ICompleteable> Load(const structure::Key& a_id,
                                                             const structure::Key& a_kind);
    // Cross-fades the music to the clip (see the class comment).
    void PlayMusic(const structure::Key& a_id);
    // Plays the clip once on the main source.
    void PlayEffect(const structure::Key& a_id);

    // The source that holds the current music, and the other one; none before Awake.
    [[nodiscard]] platform::AudioSource* MainMusicSource() const { return m_main.source.Get(); }
    [[nodiscard]] platform::AudioSource* SecondMusicSource() const {
        return m_second.source.Get();
    }
    // True when the key's clip has loaded (with or without an asset).
    [[nodiscard]] bool HasClip(const structure::Key& a_id) const {
        return m_clips.find(a_id) != m_clips.end();
    }
    [[nodiscard]] bool IsLoading(const structure::Key& a_id) const {
        return m_loadingAssets.find(a_id) != m_loadingAssets.end();
    }

protected:
    // Adds the two music sources: no play on awake, looping; the first is the main one.
    void Awake() override;

private:
    struct Music {
        platform::Ref<platform::AudioSource> source;
        platform::RoutineHandle fade;
    };
    struct Loading {
        resource::AssetResourcePtr<platform::AudioClip> asset;
        basic::CompleteablePtr done;
    };

    void fadeTo(Music& a_music, float a_volume);
    platform::Routine fade(platform::Ref<platform::AudioSource> a_source, float a_target);
    void onAssetLoaded(const basic::BasicSignalParameterPtr& a_parameter);

    std::shared_ptr<DefaultKObject> m_kObject;
    Music m_main;
    Music m_second;
    std::unordered_map<structure::Key, std::shared_ptr<const platform::AudioClip>,
                       structure::KeyHasher>
        m_clips;
    std::unordered_map<structure::Key, Loading, structure::KeyHasher> m_loadingAssets;
};

}  // namespace kel::audio

KEL_TYPE_NAME(kel::audio::AudioManager, "KEL.Lib.Audio.AudioManager")
