/*
 * Forwards each request to the proxied action and listens for its completion, which ends the
 * proxy's own play. With no action to forward to, requests have no effect.
 */
#include "battlefield/game/actionsystem/ActionState.h"

#include <utility>

#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace kel::game::actionsystem {

// The base is initialised before m_proxied, so the id is read before the reference is moved away.
ActionState::ActionState(ActionRef a_proxied)
    : Action(a_proxied ? a_proxied->Id() : structure::Key()), m_proxied(std::move(a_proxied)) {
    if (IAction* proxied = m_proxied.Get()) {
        proxied->Connect(this, Keys::ActionStates().Completed,
                         basic::SlotDelegate::Member<&ActionState::onProxiedCompleted>(this));
    }
}

void ActionState::Init() {
    if (IAction* proxied = m_proxied.Get()) {
        proxied->Init();
    }
}

void ActionState::Play() {
    if (IAction* proxied = m_proxied.Get()) {
        // Set before the call because the action may complete inside Play; set afterwards, the
        // flag would stay true.
        m_playing = true;
        proxied->Play();
    }
}

void ActionState::Stop() {
    if (auto* stoppable = m_proxied.As<IActionStoppable>()) {
        stoppable->Stop();
    }
}

void ActionState::Skip() {
    if (auto* skippable = m_proxied.As<IActionSkippable>()) {
        skippable->Skip();
    }
}

void ActionState::onProxiedCompleted(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    // Cleared first, so whoever reacts to the completion already reads Playing as false.
    m_playing = false;
    complete();
}

}  // namespace kel::game::actionsystem
