/*
 * Changes only which command the inherited Execute configures and runs; that Execute accepts it
 * only as a SceneLoadCommand.
 */
#include "ui/scene/engine/SceneLoadAndWaitCommandKBehavior.h"

#include "core/basic/KObject.h"
#include "ui/scene/SceneLoadAndWaitCommand.h"

namespace kel::scene::engine {

basic::ICommandPtr SceneLoadAndWaitCommandKBehavior::createCommand() {
    return basic::KObject::Make<SceneLoadAndWaitCommand>(Id());
}

}  // namespace kel::scene::engine
