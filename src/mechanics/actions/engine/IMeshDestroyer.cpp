#include "mechanics/actions/engine/IMeshDestroyer.h"

#include <utility>

namespace kel::game::actionsystem::engine {
namespace {

// Allocated once and never destroyed, like the other process-wide tables.
MeshDestroyerMaker& Maker() {
    static auto* maker = new MeshDestroyerMaker();
    return *maker;
}

}  // namespace

void SetMeshDestroyerMaker(MeshDestroyerMaker a_maker) {
    Maker() = std::move(a_maker);
}

IMeshDestroyer* TakeMeshDestroyer(platform::SceneObject& a_object) {
    if (auto* destroyer = a_object.GetBehavior<IMeshDestroyer>()) {
        return destroyer;
    }
    const MeshDestroyerMaker& maker = Maker();
    return maker ? maker(a_object) : nullptr;
}

}  // namespace kel::game::actionsystem::engine
