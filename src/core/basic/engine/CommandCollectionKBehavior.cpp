/*
 * Builds the collection from the commands of the listed behaviours, making those not made yet.
 */
#include "core/basic/engine/CommandCollectionKBehavior.h"

#include "core/basic/CommandCollection.h"
#include "core/basic/KObject.h"

namespace kel::basic::engine {

ICommandPtr CommandCollectionKBehavior::createCommand() {
    auto collection = basic::KObject::Make<CommandCollection>(Id());
    for (const platform::Ref<AbstractCommandKBehavior>& entry : m_commands) {
        if (const AbstractCommandKBehavior* behaviour = entry.Get()) {
            // If the lists lead back to this behaviour, its own Command() logs an error and gives
            // null.
            collection->Push(behaviour->Command());
        }
    }
    return collection;
}

}  // namespace kel::basic::engine
