#pragma once
// AudioActionKBehavior: an audio action placed on a scene object (its id, the key holder's
// key, is the clip's key). Init makes a fresh audio action (createAudioAction), starts its
// load and from then on re-emits its "Completed" as the behaviour's own; the action of an
// earlier Init is let go (its completion no longer reaches the behaviour). Load gives the
// action's load, making the action first when Init has not run; Play plays the action, and
// before any Init logs the error "AudioAction {0} was not initialized or it was not loaded"
// ({0}: the id, also the tag). AudioEffectActionKBehavior plays its clip as an effect,
// AudioTrackActionKBehavior as music.

#include <memory>

#include "battlefield/audio/AudioAction.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"

namespace kel::audio::engine {

class AudioActionKBehavior : public game::actionsystem::engine::ActionKBehavior {
public:
    void Init() override;
    void Play() override;
    std::shared_ptr<basic::ICompleteable> Load();

    // The action of the last Init; none before.
    [[nodiscard]] const std::shared_ptr<AudioAction>& Action() const noexcept {
        return m_audioAction;
    }

protected:
    AudioActionKBehavior() = default;

    [[nodiscard]] virtual std::shared_ptr<AudioAction> createAudioAction() = 0;

private:
    void makeAction();
    void onActionCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    std::shared_ptr<AudioAction> m_audioAction;
};

class AudioEffectActionKBehavior : public AudioActionKBehavior {
protected:
    std::shared_ptr<AudioAction> createAudioAction() override;
};

class AudioTrackActionKBehavior : public AudioActionKBehavior {
protected:
    std::shared_ptr<AudioAction> createAudioAction() override;
};

}  // namespace kel::audio::engine

KEL_TYPE_NAME(kel::audio::engine::AudioActionKBehavior, "KEL.Lib.Audio.Engine.AudioActionKBehavior")
KEL_TYPE_NAME(kel::audio::engine::AudioEffectActionKBehavior,
              "KEL.Lib.Audio.Engine.AudioEffectActionKBehavior")
KEL_TYPE_NAME(kel::audio::engine::AudioTrackActionKBehavior,
              "KEL.Lib.Audio.Engine.AudioTrackActionKBehavior")
