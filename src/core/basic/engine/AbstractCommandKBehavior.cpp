#include "core/basic/engine/AbstractCommandKBehavior.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::basic::engine {

const ICommandPtr& AbstractCommandKBehavior::Command() const {
    if (m_commandInstance != nullptr) {
        return m_commandInstance;
    }
    if (m_creating) {
        // Asked for while making it: the command would contain itself.
        debug::Logger::Error(
            Type().ObjectName(),
            Format("command {0} is asked for while it is made; it cannot contain itself", Id()));
        return m_commandInstance;
    }
    m_creating = true;
    struct Creating {
        bool& flag;
        ~Creating() { flag = false; }
    } creating{m_creating};
    // Made on first use, also from the const accessors: the behaviour is never const itself.
    m_commandInstance = const_cast<AbstractCommandKBehavior*>(this)->createCommand();
    return m_commandInstance;
}

IncrementalIdPtr AbstractCommandKBehavior::State() const {
    const ICommandPtr& command = Command();
    return command != nullptr ? command->State() : nullptr;
}

void AbstractCommandKBehavior::EvaluateExecute() {
    if (const ICommandPtr& command = Command()) {
        command->EvaluateExecute();
    }
}

bool AbstractCommandKBehavior::CanExecute() const {
    const ICommandPtr& command = Command();
    return command != nullptr && command->CanExecute();
}

bool AbstractCommandKBehavior::Execute() {
    // Held during the call, in case the command's work destroys this behaviour.
    const ICommandPtr command = Command();
    return command != nullptr && command->Execute();
}

}  // namespace kel::basic::engine
