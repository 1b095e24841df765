/*
 * Separates the moment an action takes effect from the moment its sequence waits for it. Settle
 * and Play share one played flag, and the wrapped action's Completed signal either ends a waiting
 * Play or is remembered for a later one.
 */
#include "mechanics/actions/SettledAction.h"

#include <utility>

#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace kel::game::actionsystem {

// The base is initialised before the member, so the id is read before the reference is moved away.
SettledAction::SettledAction(ActionRef a_settled)
    : Action(a_settled ? a_settled->Id() : structure::Key()), m_settled(std::move(a_settled)) {
    if (IAction* settled = m_settled.Get()) {
        settled->Connect(this, Keys::ActionStates().Completed,
                         basic::SlotDelegate::Member<&SettledAction::onSettledCompleted>(this));
    }
}

void SettledAction::Init() {
    if (IAction* settled = m_settled.Get()) {
        settled->Init();
    }
}

void SettledAction::Play() {
    const auto keep = Self();
    // Set before Settle because the wrapped action may complete inside its own Play; the handler
    // then completes this action, and the true result skips the branch below.
    m_awaited = true;
    if (!Settle() && (m_completed || m_settled.Get() == nullptr)) {
        // Played ahead (or nothing to play): the sequence goes on at once.
        m_awaited = false;
        complete();
    }
}

bool SettledAction::Settle() {
    if (m_played) {
        return false;
    }
    m_played = true;
    m_completed = false;
    if (IAction* settled = m_settled.Get()) {
        settled->Play();
        return true;
    }
    return false;
}

void SettledAction::onSettledCompleted(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    m_completed = true;
    if (m_awaited) {
        m_awaited = false;
        complete();
    }
}

}  // namespace kel::game::actionsystem
