/*
 * Gives an object's mesh destroyer, making one when it is missing.
 */
#include "ui/ui/engine/IMeshDestroyer.h"

#include "core/structure/Installed.h"

namespace kel::ui::engine {

IMeshDestroyer* TakeMeshDestroyer(platform::SceneObject& a_object) {
    if (auto* destroyer = a_object.GetBehavior<IMeshDestroyer>()) {
        return destroyer;
    }
    const MeshDestroyerMaker& maker = structure::Installed<MeshDestroyerMaker>::Get();
    // An empty maker is tested first, since calling an empty std::function throws.
    return maker ? maker(a_object) : nullptr;
}

}  // namespace kel::ui::engine
