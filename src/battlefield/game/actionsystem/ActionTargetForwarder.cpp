/*
 * Stands in for the wrapped action: play and initialisation go down to it, its completion comes
 * back up through the slot connected in the constructor. Targets take a separate path that looks
 * inside a collection one level deep.
 */
#include "battlefield/game/actionsystem/ActionTargetForwarder.h"

#include <utility>
#include <vector>

#include "battlefield/game/actionsystem/IActionCollection.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace kel::game::actionsystem {

ActionTargetForwarder::ActionTargetForwarder(ActionRef a_decorated)
    : Action(a_decorated ? a_decorated->Id() : structure::Key()),
      m_decorated(std::move(a_decorated)) {
    if (IAction* decorated = m_decorated.Get()) {
        decorated->Connect(
            this, Keys::ActionStates().Completed,
            basic::SlotDelegate::Member<&ActionTargetForwarder::onDecoratedCompleted>(this));
    }
}

void ActionTargetForwarder::Init() {
    if (IAction* decorated = m_decorated.Get()) {
        decorated->Init();
    }
}

void ActionTargetForwarder::Play() {
    // The copy holds a shared action for the whole call, even if playing it destroys this wrapper.
    const ActionRef decorated = m_decorated;
    if (IAction* action = decorated.Get()) {
        action->Play();
    }
}

bool ActionTargetForwarder::SetTarget(target::ITarget* a_target) {
    if (auto* collection = m_decorated.As<IActionCollection>()) {
        bool all = true;
        for (const ActionRef& action : collection->Actions()) {
            if (auto* receiver = action.As<target::ITargetReceiver>()) {
                // SetTarget stands left of && so it runs even after a refusal: with answers false,
                // true, the second action still gets the target and the result is false.
                all = receiver->SetTarget(a_target) && all;
            }
        }
        return all;
    }
    if (auto* receiver = m_decorated.As<target::ITargetReceiver>()) {
        return receiver->SetTarget(a_target);
    }
    return false;
}

void ActionTargetForwarder::onDecoratedCompleted(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    complete();
}

}  // namespace kel::game::actionsystem
