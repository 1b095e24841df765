/*
 * Pushes the configured scene on the scene stack. The push itself sits apart from the completion,
 * so Execute can complete at once while a derived command reuses the push and completes later.
 * When no push is possible, Completed keeps its value.
 */
#include "ui/scene/SceneLoadCommand.h"

#include <utility>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

namespace kel::scene {

SceneLoadCommand::SceneLoadCommand(structure::Key a_id) : CompleteableCommand(std::move(a_id)) {}

basic::MetaType SceneLoadCommand::Type() const {
    return basic::MetaType(structure::StaticKey<"SceneLoadCommand">(), Id());
}

void SceneLoadCommand::Configure(structure::Key a_targetScene, SceneStack::PushMode a_loadMode,
                                 bool a_configureOrientation) {
    m_targetScene = std::move(a_targetScene);
    m_pushMode = a_loadMode;
    m_configureScene = a_configureOrientation;
    setCanExecute(true);
}

bool SceneLoadCommand::Execute() {
    if (push() == nullptr) {
        return false;
    }
    complete();
    return true;
}

SceneLoadStatePtr SceneLoadCommand::push() {
    // The stack is asked for only when the command is configured; both failures share the one
    // warning.
    SceneStack* stack = CanExecute() ? SceneStack::Instance() : nullptr;
    if (stack == nullptr) {
        debug::Logger::Warning(tag(), Format("{0} cannot push {1}: it is not configured or there "
                                             "is no scene stack",
                                             Id(), m_targetScene));
        return nullptr;
    }
    // A repeated execution starts incomplete again before the push.
    setCompleted(false);
    return stack->Push(m_targetScene, m_configureScene, m_pushMode);
}

}  // namespace kel::scene
