#pragma once
// FireAction: a weapon's projectile attack ("Action.WeaponAttack"): plays its projectile
// action at the target and, for each shot, shakes the cameras with ShootShakeVelocity, plays
// the muzzle flash at the weapon's barrel end and the recoil (when there is one); for each
// impact it shakes the cameras with HitShakeVelocity; it completes when the projectile action
// does. A zero shake vector shakes nothing.
//
// Init initialises the projectile, the muzzle flash and the recoil and follows the
// projectile's "Start", "Step" and "Completed", once however often it is called. Play without
// a target place logs the error "{0} has no target" (tag and {0} the action's id), without a
// projectile action "{0} has no projectile"; in both cases it does not complete.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "mechanics/actions/engine/FlashAction.h"
#include "mechanics/actions/engine/WeaponAction.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace kel::game::actionsystem::engine {

class FireAction : public WeaponAction {
public:
    void Init() override;
    // Gives the weapon to the projectile and the recoil and aims the muzzle flash at the
    // weapon's barrel end.
    void SetWeapon(crafting::engine::WeaponKBehavior* a_weapon) override;
    // Fires the projectile at the target (see the class comment).
    void Play() override;

    // Scene values.
    void SetMuzzleAction(FlashAction* a_muzzle) { m_muzzleAction = a_muzzle; }
    void SetProjectile(WeaponAction* a_projectile) { m_projectile = a_projectile; }
    void SetRecoil(WeaponAction* a_recoil) { m_recoil = a_recoil; }
    void SetShootShakeVelocity(platform::Vector3 a_shake) noexcept {
        m_shootShakeVelocity = a_shake;
    }
    void SetHitShakeVelocity(platform::Vector3 a_shake) noexcept { m_hitShakeVelocity = a_shake; }

private:
    void onProjectileStart(const basic::BasicSignalParameterPtr& a_parameter);
    void onProjectileStep(const basic::BasicSignalParameterPtr& a_parameter);
    void onProjectileCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<FlashAction> m_muzzleAction;
    platform::Ref<WeaponAction> m_projectile;
    platform::Ref<WeaponAction> m_recoil;
    platform::Vector3 m_shootShakeVelocity;
    platform::Vector3 m_hitShakeVelocity;
    bool m_initialised = false;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::FireAction,
              "KEL.Lib.Game.ActionSystem.Engine.FireAction")
