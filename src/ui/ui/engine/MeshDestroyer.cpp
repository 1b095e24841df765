/*
 * Gives the parts of a model physics bodies, pushes them away from the model's position and, from
 * a timed routine, restores them and hands the model back to its pool. Three vectors run in
 * parallel: one index names a part's body, local position and local rotation. Init has to come
 * before Explode, which otherwise finds no bodies to push.
 */
#include "ui/ui/engine/MeshDestroyer.h"

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneObject.h"

namespace kel::ui::engine {

void MeshDestroyer::Init(float a_duration, float a_minForce, float a_maxForce, float a_radius) {
    // A repeated call changes nothing, not even the parameters; running the loop again would
    // record every part twice.
    if (m_init) {
        return;
    }
    m_duration = a_duration;
    m_minForce = a_minForce;
    m_maxForce = a_maxForce;
    m_radius = a_radius;
    m_poolEntry = Object().GetBehavior<structure::engine::SceneObjectPoolEntry>();
    for (const platform::MeshRenderer* renderer :
         Object().GetBehaviorsInChildren<platform::MeshRenderer>()) {
        platform::SceneObject& part = renderer->Object();
        auto* body = part.AddBehavior<platform::RigidBody>();
        body->SetMass(kPartMass);
        (void)part.AddBehavior<platform::BoxCollider>();
        m_rigidBodies.emplace_back(body);
        m_positions.push_back(part.LocalPosition());
        m_rotations.push_back(part.LocalRotation());
    }
    m_init = true;
}

void MeshDestroyer::Explode() {
    platform::RandomSource& random = platform::Engine::Current().Random();
    const platform::Vector3 centre = Object().Position();
    for (const platform::Ref<platform::RigidBody>& body : m_rigidBodies) {
        // A missing body is skipped, not erased, so the indexes still match the placements.
        if (platform::RigidBody* live = body.Get()) {
            live->AddExplosionForce(random.Range(m_minForce, m_maxForce), centre, m_radius);
        }
    }
    (void)StartRoutine(reset());
}

std::vector<platform::RigidBody*> MeshDestroyer::RigidBodies() const {
    std::vector<platform::RigidBody*> bodies;
    for (const platform::Ref<platform::RigidBody>& body : m_rigidBodies) {
        bodies.push_back(body.Get());
    }
    return bodies;
}

platform::Routine MeshDestroyer::reset() {
    // The routine suspends here, so the bodies are looked up only after the wait.
    co_yield platform::WaitForSeconds{m_duration};
    for (std::size_t i = 0; i < m_rigidBodies.size(); ++i) {
        if (platform::RigidBody* body = m_rigidBodies[i].Get()) {
            body->SetVelocity(platform::Vector3::Zero());
            body->Object().SetLocalPosition(m_positions[i]);
            body->Object().SetLocalRotation(m_rotations[i]);
        }
    }
    // Comes last, so the pool receives the model with its parts already restored.
    if (structure::engine::SceneObjectPoolEntry* entry = m_poolEntry.Get()) {
        entry->ReturnToPool();
    }
}

MeshDestroyerMaker MeshDestroyer::Maker() {
    return [](platform::SceneObject& a_object) -> IMeshDestroyer* {
        return a_object.AddBehavior<MeshDestroyer>();
    };
}

}  // namespace kel::ui::engine
