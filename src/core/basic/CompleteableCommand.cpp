/*
 * Registers the Completed signal at construction, so listeners can connect before the work ends;
 * complete() sets the flag before it emits, and emits on every call.
 */
#include "core/basic/CompleteableCommand.h"

#include "core/basic/Keys.h"

namespace kel::basic {

CompleteableCommand::CompleteableCommand(structure::Key a_id)
    : AbstractCommand(std::move(a_id)), m_completedSignal(this) {
    addSignal(Keys::Signal().Completed, m_completedSignal);
}

void CompleteableCommand::complete() {
    m_completed = true;
    m_completedSignal.Emit();
}

}  // namespace kel::basic
