#pragma once
// MeshDestroyer: turns a pooled model into loose physics parts, blows them apart and, after a
// while, puts them back and returns the model to its pool (IMeshDestroyer).
//
// Init(duration, minForce, maxForce, radius), once for the life of the pooled object: stores
// the parameters, finds the pool entry on the object, and gives every mesh renderer's object
// (the object and its active children) a rigid body of mass 0.5 and a box collider,
// recording each part's placement. Explode: every rigid body gets the explosion impulse of a
// strength drawn from the engine's random source in [minForce, maxForce], centred on the
// destroyer's world position with the radius; after the duration every part is put back,
// stopped, and the object returns to its pool.
//
// The parts' placements are recorded relative to their parents, not in the world: the pooled
// copy is put somewhere else on every use, and world placements recorded on the first use
// would scatter the parts of every later one.
//
// Maker() is the maker that makes it the mesh destroyer the mesh-destroy action adds to a copy
// that has none; the library's start-up installs it (Installed<MeshDestroyerMaker>).

#include <vector>

#include "core/basic/TypeName.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RigidBody.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "ui/ui/engine/IMeshDestroyer.h"

namespace kel::ui::engine {

class MeshDestroyer final : public platform::Behavior,
                            public IMeshDestroyer {
public:
    // The mass of every part.
    static constexpr float kPartMass = 0.5F;

    // Prepares the parts once (see the class comment).
    void Init(float a_duration, float a_minForce, float a_maxForce, float a_radius) override;
    // Blows the parts apart and schedules the reset (see the class comment).
    void Explode() override;

    [[nodiscard]] bool IsInitialised() const noexcept { return m_init; }
    [[nodiscard]] float Duration() const noexcept { return m_duration; }
    [[nodiscard]] float MinForce() const noexcept { return m_minForce; }
    [[nodiscard]] float MaxForce() const noexcept { return m_maxForce; }
    [[nodiscard]] float Radius() const noexcept { return m_radius; }
    // The parts' rigid bodies, in the order of the recorded placements.
    [[nodiscard]] std::vector<platform::RigidBody*> RigidBodies() const;

    // The maker that adds a MeshDestroyer to an object.
    [[nodiscard]] static MeshDestroyerMaker Maker();

private:
    platform::Routine reset();

    bool m_init = false;
    float m_duration = 0.0F;
    float m_minForce = 0.0F;
    float m_maxForce = 0.0F;
    float m_radius = 0.0F;
    std::vector<platform::Ref<platform::RigidBody>> m_rigidBodies;
    std::vector<platform::Vector3> m_positions;
    std::vector<platform::Quaternion> m_rotations;
    platform::Ref<structure::engine::SceneObjectPoolEntry> m_poolEntry;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::MeshDestroyer, "KEL.Lib.UI.Engine.MeshDestroyer")
