/*
 * Pops the configured scene from the scene stack and completes in the same call. Configure must
 * come first, as nothing else here makes the command executable.
 */
#include "ui/scene/ScenePopCommand.h"

#include <utility>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

namespace kel::scene {

ScenePopCommand::ScenePopCommand(structure::Key a_id) : CompleteableCommand(std::move(a_id)) {}

basic::MetaType ScenePopCommand::Type() const {
    return basic::MetaType(structure::StaticKey<"ScenePopCommand">(), Id());
}

void ScenePopCommand::Configure(structure::Key a_targetScene, SceneStack::PopMode a_popMode) {
    m_targetScene = std::move(a_targetScene);
    m_popMode = a_popMode;
    setCanExecute(true);
}

bool ScenePopCommand::Execute() {
    SceneStack* stack = CanExecute() ? SceneStack::Instance() : nullptr;
    if (stack == nullptr) {
        debug::Logger::Warning(tag(), Format("{0} cannot pop {1}: it is not configured or there is "
                                             "no scene stack",
                                             Id(), m_targetScene));
        return false;
    }
    setCompleted(false);
    // Pop gives no result: a target that is not on the stack is ignored, and the command still
    // completes and returns true.
    stack->Pop(m_targetScene, m_popMode);
    complete();
    return true;
}

}  // namespace kel::scene
