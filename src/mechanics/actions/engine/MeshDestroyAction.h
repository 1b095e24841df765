#pragma once
// MeshDestroyAction: a unit's destruction. Play hides the unit's mesh, takes a copy of the
// unit's view from a pool, puts it at the unit's world position and rotation, hands it to
// its mesh destroyer (IMeshDestroyer; one is added when it is missing), which blows it apart
// and, Duration seconds later, puts its parts back and returns it to the pool, and plays the
// explosion flash, aimed at the unit's controller; the action completes when the flash does.
//
// The pool is shared by all destroyed units of one type: its id is the unit type key joined
// with "Died" (Key +). Our engine copies objects from templates only, so the copies are made
// from the template the unit's view was made from (the one of its object's name); the pool is
// made on Init, or on the first Play when the unit had no model at Init.
//
// Without a unit view Play logs "No actor set in action {0}"; without a template to copy or a
// mesh destroyer for the copy it logs "MeshDestroyAction {0} cannot destroy a copy of {1}"
// (tag and {0} the action's id, {1} the view's name) and shows no copy. The flash plays either
// way; without a flash the action completes at once.

#include <memory>

#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/engine/SingleSceneObjectPool.h"
#include "mechanics/actions/engine/FlashAction.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem::engine {

class MeshDestroyAction : public ActionKBehavior {
public:
    // Makes the pool (see the class comment) and initialises the explosion flash, once.
    void Init() override;
    // Destroys the unit's mesh (see the class comment).
    void Play() override;

    // Scene values.
    void SetMainActor(unit::engine::ActorKBehavior* a_actor) { m_mainActor = a_actor; }
    void SetExplosionAction(FlashAction* a_explosion) { m_explosionAction = a_explosion; }
    void SetExplosion(float a_duration, float a_minForce, float a_maxForce,
                      float a_radius) noexcept {
        m_duration = a_duration;
        m_minForce = a_minForce;
        m_maxForce = a_maxForce;
        m_radius = a_radius;
    }

private:
    void makePool();
    void onExplosionCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<unit::engine::ActorKBehavior> m_mainActor;
    platform::Ref<FlashAction> m_explosionAction;
    float m_duration = 0.0F;
    float m_minForce = 0.0F;
    float m_maxForce = 0.0F;
    float m_radius = 0.0F;
    std::unique_ptr<structure::engine::SingleSceneObjectPool> m_pool;
    bool m_initialised = false;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::MeshDestroyAction,
              "KEL.Lib.Game.ActionSystem.Engine.MeshDestroyAction")
