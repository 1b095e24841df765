#pragma once
// IMeshDestroyer: what the mesh-destroy action needs of a mesh destroyer (MeshDestroyer
// implements it): a behaviour on a pooled model's root that turns the model into loose parts,
// blows them apart and, after a while, puts them back and returns the model to its pool. The
// action takes the one on its copy and, when it is missing, adds one through the installed
// maker (Installed<MeshDestroyerMaker>; the library's start-up installs MeshDestroyer's, a test
// may install a stand-in).

#include <functional>

#include "core/basic/TypeName.h"
#include "platform/engine/SceneObject.h"

namespace kel::ui::engine {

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

// The hook: adds a mesh destroyer to the object and gives it; none when it cannot.
struct MeshDestroyerMaker : std::function<IMeshDestroyer*(platform::SceneObject&)> {
    using function::function;
};

// The object's mesh destroyer; without one, a new one from the installed maker; none without
// a maker.
[[nodiscard]] IMeshDestroyer* TakeMeshDestroyer(platform::SceneObject& a_object);

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::IMeshDestroyer, "KEL.Lib.UI.Engine.IMeshDestroyer")
