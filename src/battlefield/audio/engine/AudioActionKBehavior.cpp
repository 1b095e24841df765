/*
 * Each behaviour here drives one audio action that it builds on demand and turns that action's
 * completion into its own. Init replaces the action every time, while Load builds one only when
 * none exists, so a Load after Init joins the action Play will use. The two subclasses differ only
 * in the kind of action they build, always under the behaviour's own id.
 */
#include "battlefield/audio/engine/AudioActionKBehavior.h"

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"

namespace kel::audio::engine {

void AudioActionKBehavior::makeAction() {
    const structure::Key& completed = basic::Keys::Signal().Completed;
    // The old action is unhooked before it is replaced; otherwise a late completion of its load or
    // playback would complete this behaviour.
    if (m_audioAction != nullptr) {
        m_audioAction->Disconnect(
            this, completed,
            basic::SlotDelegate::Member<&AudioActionKBehavior::onActionCompleted>(this));
    }
    m_audioAction = createAudioAction();
    m_audioAction->Connect(
        this, completed,
        basic::SlotDelegate::Member<&AudioActionKBehavior::onActionCompleted>(this));
}

void AudioActionKBehavior::Init() {
    makeAction();
    m_audioAction->Init();
}

std::shared_ptr<basic::ICompleteable> AudioActionKBehavior::Load() {
    if (m_audioAction == nullptr) {
        makeAction();
    }
    return m_audioAction->Load();
}

void AudioActionKBehavior::Play() {
    if (m_audioAction == nullptr) {
        debug::Logger::Error(Id(), Format("AudioAction {0} was not initialized or it was not loaded",
                                          Id().FullPath()));
        return;
    }
    // The local copy keeps the action alive until Play returns, even if a completion handler runs
    // Init again and replaces the member.
    const std::shared_ptr<AudioAction> action = m_audioAction;
    action->Play();
}

void AudioActionKBehavior::onActionCompleted(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    complete();
}

std::shared_ptr<AudioAction> AudioEffectActionKBehavior::createAudioAction() {
    return basic::KObject::Make<AudioEffectAction>(Id());
}

std::shared_ptr<AudioAction> AudioTrackActionKBehavior::createAudioAction() {
    return basic::KObject::Make<AudioTrackAction>(Id());
}

}  // namespace kel::audio::engine
