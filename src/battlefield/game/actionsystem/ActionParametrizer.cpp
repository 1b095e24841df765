/*
 * Stands in for another action: Init and Play are passed on, and the inner action's completion is
 * raised again as its own. Parameters are handed over between the call to Play and the inner Play.
 */
#include "battlefield/game/actionsystem/ActionParametrizer.h"

#include <utility>

#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace kel::game::actionsystem {

ActionParametrizer::ActionParametrizer(ActionRef a_decorated)
    : Action(a_decorated ? a_decorated->Id() : structure::Key()),
      m_decorated(std::move(a_decorated)) {
    if (IAction* decorated = m_decorated.Get()) {
        decorated->Connect(
            this, Keys::ActionStates().Completed,
            basic::SlotDelegate::Member<&ActionParametrizer::onDecoratedCompleted>(this));
    }
}

void ActionParametrizer::AddParam(IActionParameterPtr a_parameter) {
    if (a_parameter != nullptr) {
        m_parameters.push_back(std::move(a_parameter));
    }
}

void ActionParametrizer::Init() {
    if (IAction* decorated = m_decorated.Get()) {
        decorated->Init();
    }
}

void ActionParametrizer::Play() {
    const std::shared_ptr<basic::KObject> keep = Self();
    const ActionRef decorated = m_decorated;
    if (decorated.Get() == nullptr) {
        return;
    }
    // Walking a copy keeps the loop valid if a parameter adds another; that one is applied from
    // the next play on.
    const std::vector<IActionParameterPtr> parameters = m_parameters;
    for (const IActionParameterPtr& parameter : parameters) {
        // Looked up again each time, since applying a parameter may destroy an engine-side action.
        if (IAction* action = decorated.Get()) {
            parameter->Parametrize(*action);
        }
    }
    if (IAction* action = decorated.Get()) {
        action->Play();
    }
}

void ActionParametrizer::onDecoratedCompleted(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    complete();
}

}  // namespace kel::game::actionsystem
