/*
 * Runs a shot as one action led by its projectile. Init connects to the projectile's signals,
 * SetWeapon passes the weapon on to the parts, and Play starts only the projectile. Its Start,
 * Step and Completed signals then drive the camera shakes, muzzle flash, recoil and the end of the
 * action. Init must therefore come before Play, or nothing would answer those signals.
 */
#include "mechanics/actions/engine/FireAction.h"

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/target/TransformTarget.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "ui/ui/engine/ICameraShake.h"

namespace kel::game::actionsystem::engine {

void FireAction::Init() {
    WeaponAction::Init();
    // The base initialises on every call, but the parts only once: connecting again could make one
    // projectile signal run its handler twice.
    if (m_initialised) {
        return;
    }
    m_initialised = true;
    if (WeaponAction* projectile = m_projectile.Get()) {
        projectile->Init();
        const auto& states = Keys::ActionStates();
        (void)projectile->Connect(
            this, states.Start, basic::SlotDelegate::Member<&FireAction::onProjectileStart>(this));
        (void)projectile->Connect(this, states.Step,
                                  basic::SlotDelegate::Member<&FireAction::onProjectileStep>(this));
        (void)projectile->Connect(
            this, states.Completed,
            basic::SlotDelegate::Member<&FireAction::onProjectileCompleted>(this));
    }
    if (FlashAction* muzzle = m_muzzleAction.Get()) {
        muzzle->Init();
    }
    if (WeaponAction* recoil = m_recoil.Get()) {
        recoil->Init();
    }
}

void FireAction::SetWeapon(crafting::engine::WeaponKBehavior* a_weapon) {
    WeaponAction::SetWeapon(a_weapon);
    if (WeaponAction* projectile = m_projectile.Get()) {
        projectile->SetWeapon(a_weapon);
    }
    if (FlashAction* muzzle = m_muzzleAction.Get()) {
        // The flash belongs at the barrel's end, not at the shot's target. Without a weapon it
        // gets a target that wraps no scene object.
        platform::SceneObject* barrel = a_weapon != nullptr ? a_weapon->BarrelEnd() : nullptr;
        const auto at = basic::KObject::Make<target::TransformTarget>(barrel);
        (void)muzzle->SetTarget(at.get());
    }
    if (WeaponAction* recoil = m_recoil.Get()) {
        recoil->SetWeapon(a_weapon);
    }
}

void FireAction::Play() {
    if (TargetTransform() == nullptr) {
        debug::Logger::Error(Id(), Format("{0} has no target", Id()));
        return;
    }
    WeaponAction* projectile = m_projectile.Get();
    if (projectile == nullptr) {
        debug::Logger::Error(Id(), Format("{0} has no projectile", Id()));
        return;
    }
    (void)projectile->SetTarget(m_transformTargetReceiver.Target());
    // The target is handed over just before playing, so the projectile flies at the one set last.
    // Flash and recoil are not started here but wait for its Start signal.
    projectile->Play();
}

void FireAction::onProjectileStart(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    ui::engine::ShakeCameras(m_shootShakeVelocity);
    if (FlashAction* muzzle = m_muzzleAction.Get()) {
        muzzle->Play();
    }
    // Flash and recoil are each optional; a shot without them still shakes the cameras.
    if (WeaponAction* recoil = m_recoil.Get()) {
        recoil->Play();
    }
}

void FireAction::onProjectileStep(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    ui::engine::ShakeCameras(m_hitShakeVelocity);
}

void FireAction::onProjectileCompleted(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    // Only the projectile decides when the shot is over; a flash or recoil still running is not
    // waited for.
    complete();
}

}  // namespace kel::game::actionsystem::engine
