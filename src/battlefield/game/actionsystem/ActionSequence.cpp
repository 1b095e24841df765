/*
 * Plays entries one after another, taking each off the front of the play list and holding it as
 * the current one. An awaited entry ends the loop in playNext, and its completion signal re-enters
 * it through playNextSlot. When the list runs out, the sequence completes.
 */
#include "battlefield/game/actionsystem/ActionSequence.h"

#include <utility>

#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/SlotDelegate.h"

namespace kel::game::actionsystem {

ActionSequence::ActionSequence(structure::Key a_id) : ActionCollection(std::move(a_id)) {}

void ActionSequence::Play() {
    const std::shared_ptr<basic::KObject> keep = Self();
    playBase();
    playNext();
}

void ActionSequence::playNext() {
    const basic::SlotDelegate slot(this, &ActionSequence::playNextSlot);
    while (true) {
        if (m_playList.empty()) {
            // Cleared before the signal, so a slot that calls Play again does not have its new
            // current entry wiped.
            m_currentAction.reset();
            complete();
            return;
        }
        const ActionEntry entry = m_playList.front();
        m_playList.erase(m_playList.begin());
        if (passOverDestroyed(entry)) {
            continue;
        }
        m_currentAction = entry;
        // Tells whether Play moved the sequence on: if entry 1 completes inside its Play, entry 2
        // starts with turn 2, and the outer loop, still at turn 1, must leave.
        const std::uint64_t turn = ++m_currentTurn;
        IAction* action = entry.Action.Get();
        if (entry.PlayMode != ActionPlayMode::NonWaiting) {
            action->Connect(this, Keys::ActionStates().Completed, slot);
        }
        action->Play();
        // Completed inside its Play, the entry has moved the sequence on already.
        if (turn != m_currentTurn || !m_currentAction.has_value() ||
            m_currentAction->PlayMode != ActionPlayMode::NonWaiting) {
            return;
        }
    }
}

void ActionSequence::playNextSlot(const basic::BasicSignalParameterPtr& a_parameter) {
    const std::shared_ptr<basic::KObject> keep = Self();
    const basic::SlotDelegate slot(this, &ActionSequence::playNextSlot);
    basic::ISignalPublisher* sender = a_parameter != nullptr ? a_parameter->Sender() : nullptr;
    // A late completion from an entry that is no longer current must not advance the sequence; it
    // only loses its connection.
    if (sender != nullptr &&
        (!m_currentAction.has_value() ||
         basic::ObjectIdentity(sender) != m_currentAction->Action.Identity())) {
        sender->Disconnect(this, Keys::ActionStates().Completed, slot);
        return;
    }
    if (m_currentAction.has_value()) {
        if (IAction* current = m_currentAction->Action.Get()) {
            current->Disconnect(this, Keys::ActionStates().Completed, slot);
        }
        m_currentAction.reset();
    }
    playNext();
}

void ActionSequence::Stop() {
    const std::shared_ptr<basic::KObject> keep = Self();
    // Pending entries go first, as the current one may complete while being stopped and would
    // start the next. Wait entries stay: Optional, Wait, Optional leaves just the middle one.
    for (auto entry = m_playList.end(); entry != m_playList.begin();) {
        --entry;
        if (entry->PlayMode != ActionPlayMode::Wait) {
            entry = m_playList.erase(entry);
        }
    }
    if (m_currentAction.has_value() && m_currentAction->PlayMode != ActionPlayMode::Wait) {
        preemtAction(*m_currentAction);
    }
}

}  // namespace kel::game::actionsystem
