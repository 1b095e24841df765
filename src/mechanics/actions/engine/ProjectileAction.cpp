/*
 * Fires pooled projectiles and moves each in a straight line in its own routine, so several can be
 * in the air at once. fireProjectile places the projectile and draws the aim point, flight moves
 * it on fixed steps, and landed plays the hit flash, returns the projectile and emits the signals.
 * The a_last flag passes through all three, so that a burst completes with its last shot. Init
 * must run first, because it makes the pool.
 */
#include "mechanics/actions/engine/ProjectileAction.h"

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/target/TransformTarget.h"
#include "core/basic/KObject.h"
#include "core/structure/GlobalPool.h"
#include "platform/engine/Engine.h"

namespace kel::game::actionsystem::engine {

ProjectileAction::ProjectileAction()
    : m_startProjectileSignal(std::make_shared<basic::Signal>(this)),
      m_hitProjectileSignal(std::make_shared<basic::Signal>(this)) {
    // Registered at construction, so listeners can connect to both signals before Init has run.
    m_kObject->AddSignal(Keys::ActionStates().Start, m_startProjectileSignal);
    m_kObject->AddSignal(Keys::ActionStates().Step, m_hitProjectileSignal);
}

void ProjectileAction::Init() {
    WeaponAction::Init();
    if (m_pool == nullptr && m_projectileTemplate != nullptr) {
        m_pool = std::make_unique<structure::engine::SingleSceneObjectPool>(
            structure::GlobalPool::Instance(), m_projectileTemplate, nullptr, nullptr);
    }
    if (FlashAction* hit = m_hitAction.Get()) {
        hit->Init();
    }
}

void ProjectileAction::Play() {
    (void)fireProjectile(true);
}

bool ProjectileAction::fireProjectile(bool a_last) {
    platform::SceneObject* target = TargetTransform();
    if (target == nullptr || m_pool == nullptr) {
        return false;
    }
    m_startProjectileSignal->Emit();
    structure::engine::SceneObjectPoolEntry* projectile = m_pool->Retrieve();
    if (projectile == nullptr) {
        return false;
    }
    const crafting::engine::WeaponKBehavior* weapon = Weapon();
    platform::SceneObject* barrel = weapon != nullptr ? weapon->BarrelEnd() : nullptr;
    const platform::SceneObject& muzzle = barrel != nullptr ? *barrel : Object();
    projectile->Object().SetPosition(muzzle.Position());
    projectile->Object().SetRotation(muzzle.Rotation());

    platform::RandomSource& random = platform::Engine::Current().Random();
    const float a = random.Range(m_targetDeviationMinMax.x, m_targetDeviationMinMax.y);
    const float b = random.Range(m_targetDeviationMinMax.x, m_targetDeviationMinMax.y);
    // The aim point is fixed at firing, so a target that moves later is not followed. With a
    // deviation of (-1, 1) and draws of 0.5 and -0.2, a target at (10, 2, 5) gives (10.5, 1.8, 5).
    const platform::Vector3 aimPoint = target->Position() + platform::Vector3{a, b, 0.0F};
    (void)StartRoutine(flight(platform::Ref<structure::engine::SceneObjectPoolEntry>(projectile),
                              aimPoint, a_last));
    return true;
}

platform::Routine ProjectileAction::flight(
    platform::Ref<structure::engine::SceneObjectPoolEntry> a_projectile,
    platform::Vector3 a_aimPoint, bool a_last) {
    structure::engine::SceneObjectPoolEntry* projectile = a_projectile.Get();
    float remaining = platform::Distance(projectile->Object().Position(), a_aimPoint);
    const platform::Vector3 velocity =
        platform::Normalized(a_aimPoint - projectile->Object().Position()) * m_velocity;
    // Counts the distance down instead of comparing positions, so an overshoot still ends the
    // loop. At distance 10, velocity 30 and a fixed step of 0.1 s, each move is 3 and remaining
    // goes 7, 4, 1, -2: it lands on the fourth step, 2 units past the aim point.
    while (m_velocity > 0.0F && remaining > 0.0F) {
        co_yield platform::WaitForFixedStep{};
        // Read again after each wait, because the projectile may have been destroyed meanwhile;
        // then there is nothing left to land.
        projectile = a_projectile.Get();
        if (projectile == nullptr) {
            co_return;
        }
        const platform::Vector3 move =
            velocity * platform::Engine::Current().Time().FixedDeltaTime();
        projectile->Object().SetPosition(projectile->Object().Position() + move);
        remaining -= platform::Magnitude(move);
    }
    landed(projectile, a_last);
}

void ProjectileAction::landed(structure::engine::SceneObjectPoolEntry* a_projectile, bool a_last) {
    if (FlashAction* hit = m_hitAction.Get()) {
        const auto at = basic::KObject::Make<target::TransformTarget>(&a_projectile->Object());
        (void)hit->SetTarget(at.get());
        hit->Play();
    }
    // Must follow the flash's Play, which reads the impact position and rotation from the
    // projectile.
    a_projectile->ReturnToPool();
    m_hitProjectileSignal->Emit();
    if (a_last) {
        complete();
    }
}

}  // namespace kel::game::actionsystem::engine
