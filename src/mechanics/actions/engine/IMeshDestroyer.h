#pragma once
// IMeshDestroyer: what the mesh-destroy action needs of the UI framework's mesh destroyer,
// which sits above this layer: a behaviour on a pooled model's root that turns the model into
// loose parts, blows them apart and, after a while, puts them back and returns the model to
// its pool. The UI installs the maker that adds one to an object (SetMeshDestroyerMaker, done
// once at start-up); the action takes the one on its copy and adds one when it is missing.

#include <functional>

#include "core/basic/TypeName.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::actionsystem::engine {

class IMeshDestroyer {
public:
    virtual ~IMeshDestroyer() = default;
    // Prepares the parts once; later calls change nothing.
    virtual void Init(float a_duration, float a_minForce, float a_maxForce, float a_radius) = 0;
    // Blows the parts apart and schedules their reset and the model's return to its pool.
    virtual void Explode() = 0;

protected:
    IMeshDestroyer() = default;
    IMeshDestroyer(const IMeshDestroyer&) = default;
    IMeshDestroyer& operator=(const IMeshDestroyer&) = default;
};

// Adds a mesh destroyer to the object and gives it; none when it cannot.
using MeshDestroyerMaker = std::function<IMeshDestroyer*(platform::SceneObject&)>;

// Installs the maker for the process (an empty one removes it).
void SetMeshDestroyerMaker(MeshDestroyerMaker a_maker);
// The object's mesh destroyer; without one, a new one from the installed maker; none without
// a maker.
[[nodiscard]] IMeshDestroyer* TakeMeshDestroyer(platform::SceneObject& a_object);

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::IMeshDestroyer,
              "KEL.Lib.Game.ActionSystem.Engine.IMeshDestroyer")
