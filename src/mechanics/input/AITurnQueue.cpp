/*
 * Turns a change of the active player into a queued computer turn and drains the queue in one
 * loop. The signal slot and Start both lead to turnDue, which finds the controller by its input
 * system and either runs the loop or leaves the entry to the loop already running. Controllers
 * must be added before Start, or the first turn finds none.
 */
#include "mechanics/input/AITurnQueue.h"

#include <algorithm>
#include <utility>

#include "core/basic/SlotDelegate.h"

namespace kel::game::input {

AITurnQueue::AITurnQueue(RoundSystemPtr a_roundSystem) : m_roundSystem(std::move(a_roundSystem)) {}

void AITurnQueue::PostConstruct() {
    if (m_roundSystem != nullptr) {
        (void)m_roundSystem->Connect(
            this, RoundSystem::kActivePlayer(),
            basic::SlotDelegate::Member<&AITurnQueue::onActivePlayerChangedSlot>(this));
    }
}

bool AITurnQueue::Add(const AIInputSystemControllerPtr& a_controller) {
    // The lookup returns the first match, so a second controller on the same input system would
    // never get a turn.
    if (a_controller == nullptr || controllerOf(a_controller->Controlled()) != nullptr) {
        return false;
    }
    m_controllers.push_back(a_controller);
    return true;
}

void AITurnQueue::Start() {
    if (m_roundSystem == nullptr) {
        return;
    }
    m_roundSystem->ActivateFirstPlayer();
    turnDue();
}

AIInputSystemControllerPtr AITurnQueue::controllerOf(const IInputSystemPtr& a_input) const {
    const auto found = std::find_if(
        m_controllers.begin(), m_controllers.end(),
        [&](const AIInputSystemControllerPtr& a_c) { return a_c->Controlled() == a_input; });
    return found != m_controllers.end() ? *found : nullptr;
}

void AITurnQueue::turnDue() {
    if (AIInputSystemControllerPtr controller = controllerOf(m_roundSystem->ActivePlayerInput())) {
        m_due.push_back(std::move(controller));
    }
    if (m_playing) {
        return;  // played when the turn under way returns
    }
    const auto self = Self();  // a turn may drop the last other reference
    m_playing = true;
    // PerformTurn can append to m_due through the signal, so the entry is taken out before the
    // call and the queue is tested afresh each round.
    while (!m_due.empty()) {
        const AIInputSystemControllerPtr next = m_due.front();
        m_due.pop_front();
        if (m_roundSystem->ActivePlayerInput() == next->Controlled()) {
            ++m_playedTurns;
            next->PerformTurn();
        }
    }
    m_playing = false;
}

void AITurnQueue::onActivePlayerChangedSlot(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    turnDue();
}

}  // namespace kel::game::input
