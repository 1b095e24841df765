#pragma once
// AudioAction: loading and playing one clip of the AudioManager as an action, so sounds go
// into sequences like any other effect. Its id is the clip's key.
//
// - Load (and Init, which answers nothing) asks the manager for the clip on the first call
//   (loadAudio) and keeps that load; later calls give the same load.
// - Play without a load logs the error "AudioAction {0} was not initialized or it was not
//   loaded" ({0}: the id, also the tag) and does nothing; with a completed load it plays at
//   once (playAudio); while the clip loads it plays when the load completes, once for every
//   Play made meanwhile.
// AudioEffectAction plays the clip once as an effect and never completes; AudioTrackAction
// cross-fades the music to it and completes at once.

#include <memory>

#include "battlefield/game/actionsystem/Action.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::audio {

class AudioAction : public game::actionsystem::Action {
public:
    // The clip's load; made on the first call.
    std::shared_ptr<basic::ICompleteable> Load();
    void Init() override;
    void Play() override;

protected:
    explicit AudioAction(structure::Key a_clip) : Action(std::move(a_clip)) {}

    // Starts the clip's load at the manager.
    [[nodiscard]] virtual std::shared_ptr<basic::ICompleteable> loadAudio() = 0;
    // Plays the loaded clip.
    virtual void playAudio() = 0;

private:
    void onLoaded(const basic::BasicSignalParameterPtr& a_parameter);

    std::shared_ptr<basic::ICompleteable> m_loadState;
    int m_waitingPlays = 0;  // the plays made while the clip loads
};

class AudioEffectAction : public AudioAction {
public:
    explicit AudioEffectAction(structure::Key a_clip) : AudioAction(std::move(a_clip)) {}

protected:
    std::shared_ptr<basic::ICompleteable> loadAudio() override;
    void playAudio() override;
};

class AudioTrackAction : public AudioAction {
public:
    explicit AudioTrackAction(structure::Key a_clip) : AudioAction(std::move(a_clip)) {}

protected:
    std::shared_ptr<basic::ICompleteable> loadAudio() override;
    void playAudio() override;
};

}  // namespace kel::audio

KEL_TYPE_NAME(kel::audio::AudioAction, "KEL.Lib.Audio.AudioAction")
KEL_TYPE_NAME(kel::audio::AudioEffectAction, "KEL.Lib.Audio.AudioEffectAction")
KEL_TYPE_NAME(kel::audio::AudioTrackAction, "KEL.Lib.Audio.AudioTrackAction")
