/*
 * Turns one clip of the AudioManager into an action whose plays can be asked for before the clip
 * has arrived. Load or Init has to come first; the base class then tracks the load and the waiting
 * plays, while the derived classes pick the resource kind and the manager call.
 */
#include "battlefield/audio/AudioAction.h"

#include <utility>

#include "battlefield/audio/AudioManager.h"
#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "data/resource/Keys.h"

namespace kel::audio {

std::shared_ptr<basic::ICompleteable> AudioAction::Load() {
    if (m_loadState == nullptr) {
        m_loadState = loadAudio();
    }
    return m_loadState;
}

void AudioAction::Init() {
    (void)Load();
}

void AudioAction::Play() {
    if (m_loadState == nullptr) {
        debug::Logger::Error(Id(), Format("AudioAction {0} was not initialized or it was not loaded",
                                          Id().FullPath()));
        return;
    }
    if (m_loadState->Completed()) {
        playAudio();
        return;
    }
    // Only the first waiting play connects: three plays during the load make one connection, a
    // count of 3 and, in onLoaded, three playAudio calls.
    if (m_waitingPlays++ == 0) {
        m_loadState->Connect(this, basic::Keys::Signal().Completed,
                             basic::SlotDelegate::Member<&AudioAction::onLoaded>(this));
    }
}

void AudioAction::onLoaded(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_loadState != nullptr) {
        m_loadState->Disconnect(this, basic::Keys::Signal().Completed,
                                basic::SlotDelegate::Member<&AudioAction::onLoaded>(this));
    }
    // The count goes back to zero before anything plays, so another call cannot repeat these
    // plays.
    for (int plays = std::exchange(m_waitingPlays, 0); plays > 0; --plays) {
        playAudio();
    }
}

std::shared_ptr<basic::ICompleteable> AudioEffectAction::loadAudio() {
    return AudioManager::Instance()->Load(Id(), resource::Keys::Audio().Effect);
}

void AudioEffectAction::playAudio() {
    AudioManager::Instance()->PlayEffect(Id());
}

std::shared_ptr<basic::ICompleteable> AudioTrackAction::loadAudio() {
    return AudioManager::Instance()->Load(Id(), resource::Keys::Audio().Track);
}

void AudioTrackAction::playAudio() {
    AudioManager::Instance()->PlayMusic(Id());
    complete();
}

}  // namespace kel::audio
