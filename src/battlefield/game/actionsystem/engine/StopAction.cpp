/*
 * Passes a stop on to another action and completes when that action's Completed signal arrives,
 * which needs Init to have connected the slot first.
 */
#include "battlefield/game/actionsystem/engine/StopAction.h"

#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem::engine {

void StopAction::Init() {
    if (m_initialized) {
        return;
    }
    // Set before the reference is read, so an action assigned after the first Init is not
    // followed.
    m_initialized = true;
    if (ActionKBehavior* other = m_actionToStop.Get()) {
        other->Connect(this, Keys::ActionStates().Completed,
                       basic::SlotDelegate::Member<&StopAction::onStoppedCompleted>(this));
    }
}

void StopAction::Play() {
    Stop();
}

void StopAction::Stop() {
    ActionKBehavior* other = m_actionToStop.Get();
    // The cast gives null for an unset reference as well as for an action that is not stoppable,
    // so both end in the log below.
    if (auto* stoppable = dynamic_cast<IActionStoppable*>(other)) {
        stoppable->Stop();
        return;
    }
    debug::Logger::Error(Id(), Format("StopAction {0} cant stop {1}, as it is not stoppable", Id(),
                                      other != nullptr ? other->Id() : structure::Key()));
}

void StopAction::onStoppedCompleted(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    complete();
}

}  // namespace kel::game::actionsystem::engine
