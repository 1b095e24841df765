/*
 * Adds clearing of the view to the base return.
 */
#include "core/structure/engine/KComponentKBehaviorPoolEntry.h"

#include "core/structure/engine/IComponentViewRemover.h"
#include "platform/engine/SceneObject.h"

namespace kel::structure::engine {

void KComponentKBehaviorPoolEntry::ReturnToPool() {
    SceneObjectPoolEntry::ReturnToPool();
    // Also runs when the base returned early because no pool was set.
    if (auto* view = Object().GetBehavior<IComponentViewRemover>()) {
        view->RemoveComponent();
    }
}

}  // namespace kel::structure::engine
