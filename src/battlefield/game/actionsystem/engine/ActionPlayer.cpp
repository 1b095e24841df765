/*
 * Runs one action under a play mode and turns its completions into the player's own completion or
 * a replay. Play leads through ChangeState to playAction, and the action's signal comes back to
 * onActionCompleted, which picks the outcome. Two flags keep a looping action that completes
 * within its own Play from recursing, by leaving the replay to Update.
 */
#include "battlefield/game/actionsystem/engine/ActionPlayer.h"

#include <utility>

#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace kel::game::actionsystem::engine {

void ActionPlayer::OnEnable() {
    if (!m_playOnEnable) {
        return;
    }
    if (m_initSelfOnStart) {
        Init();
        // With the flag cleared, neither a later enable nor a later Start calls Init again.
        m_initSelfOnStart = false;
    }
    Play();
}

void ActionPlayer::OnDisable() {
    if (m_stopyOnDisable) {
        Stop();
    }
}

void ActionPlayer::Init() {
    if (ActionKBehavior* behavior = m_actionBehavior.Get()) {
        SetAction(ActionRef(behavior));
    }
}

void ActionPlayer::SetAction(ActionRef a_action) {
    if (a_action == m_action) {
        return;
    }
    const basic::SlotDelegate slot(this, &ActionPlayer::onActionCompleted);
    if (IAction* current = m_action.Get()) {
        current->Disconnect(this, Keys::ActionStates().Completed, slot);
    }
    m_action = std::move(a_action);
    // A pending replay was meant for the previous action and must not play the new one.
    m_replayPending = false;
    IAction* action = m_action.Get();
    if (action == nullptr) {
        return;
    }
    action->Connect(this, Keys::ActionStates().Completed, slot);
    m_actionInitialized = false;
    if (m_initAction) {
        action->Init();
        m_actionInitialized = true;
    }
}

void ActionPlayer::Play() {
    ChangeState(m_state);
}

void ActionPlayer::ChangeState(PlayMode a_mode) {
    m_state = a_mode;
    if (m_state == PlayMode::Idle) {
        complete();
        return;
    }
    playAction();
}

void ActionPlayer::Stop() {
    // Cleared first, or the next Update would restart a loop that was just stopped.
    m_replayPending = false;
    if (auto* stoppable = m_action.As<IActionStoppable>()) {
        stoppable->Stop();
    }
}

void ActionPlayer::Update() {
    if (m_replayPending) {
        // Cleared before playing, because the action may complete inside that Play and request
        // another replay.
        m_replayPending = false;
        playAction();
    }
}

void ActionPlayer::playAction() {
    // The copy keeps the reference steady if a slot calls SetAction during Play.
    const ActionRef action = m_action;
    if (action.Get() == nullptr) {
        return;
    }
    // Only the outermost call clears the flag, so a nested play does not end the protection early.
    const bool outer = !m_insidePlay;
    m_insidePlay = true;
    action->Play();
    if (outer) {
        m_insidePlay = false;
    }
}

void ActionPlayer::onActionCompleted(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_state != PlayMode::Loop) {
        complete();
        return;
    }
    if (m_insidePlay) {
        m_replayPending = true;  // completed inside its Play: replaying now would never end
        return;
    }
    playAction();
}

}  // namespace kel::game::actionsystem::engine
