#pragma once
// ProjectileAction: one shot of a weapon. Firing (only with a target place) emits "Start",
// takes a projectile from its pool at the weapon's barrel end (the action's own object
// without a weapon view or barrel end), aims at the target's position moved by (a, b, 0),
// with a and b drawn independently from the engine's random source between the deviation's
// min and max, and flies it: each fixed step it moves velocity x fixed step towards the aim
// point until it has covered the distance (it may overshoot by less than one step). On
// landing the hit flash is aimed at the projectile and played, the projectile returns to its
// pool, "Step" is emitted and, for Play's one shot, "Completed".
//
// A velocity that is not positive would never land: such a projectile lands at once. Without
// a target place, or without a projectile to take, nothing is fired and the action does not
// complete.

#include <memory>

#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "core/structure/engine/SingleSceneObjectPool.h"
#include "mechanics/actions/engine/FlashAction.h"
#include "mechanics/actions/engine/WeaponAction.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"

namespace kel::game::actionsystem::engine {

class ProjectileAction : public WeaponAction {
public:
    ProjectileAction();

    // Makes the projectile pool (first time) and initialises the hit flash.
    void Init() override;
    // Fires one projectile; "Step" and "Completed" when it lands.
    void Play() override;

    // Scene values.
    void SetProjectileTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_projectileTemplate = std::move(a_template);
    }
    // World units per second.
    void SetVelocity(float a_velocity) noexcept { m_velocity = a_velocity; }
    void SetHitAction(FlashAction* a_hitAction) { m_hitAction = a_hitAction; }
    // (min, max) of the aim point's deviation along world x and y.
    void SetTargetDeviationMinMax(platform::Vector2 a_minMax) noexcept {
        m_targetDeviationMinMax = a_minMax;
    }

protected:
    // Fires one projectile (see the class comment); false when nothing was fired. The last
    // shot of a play also completes the action when it lands.
    bool fireProjectile(bool a_last);

    std::shared_ptr<const platform::Template> m_projectileTemplate;
    float m_velocity = 0.0F;
    platform::Ref<FlashAction> m_hitAction;
    platform::Vector2 m_targetDeviationMinMax;
    std::unique_ptr<structure::engine::SingleSceneObjectPool> m_pool;

private:
    platform::Routine flight(platform::Ref<structure::engine::SceneObjectPoolEntry> a_projectile,
                             platform::Vector3 a_aimPoint, bool a_last);
    void landed(structure::engine::SceneObjectPoolEntry* a_projectile, bool a_last);

    std::shared_ptr<basic::Signal> m_startProjectileSignal;
    std::shared_ptr<basic::Signal> m_hitProjectileSignal;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::ProjectileAction,
              "KEL.Lib.Game.ActionSystem.Engine.ProjectileAction")
