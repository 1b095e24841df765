#pragma once
// WeaponRecoilAction: pushes the weapon back on each shot and lets it return. Play adds
// OneRecoilTime (0.5 s) to the remaining recoil time (shots in quick succession add up) and
// starts the recoil; it never completes: it is played alongside, not waited for.
//
// Every frame while running: with recoil time left, the weapon's local position moves by
// spherical interpolation (factor frame time x RecoilSpeed) towards a goal drawn from the
// engine's random source, x between the current x and MaxTransX, z between the current z and
// MaxTransZ (y kept: the interpolation's drift in y is dropped, or a weapon mounted off the
// horizontal plane would never return), and the recoil time goes down by the frame time; without,
// towards a goal between the initial and the current position, and once the weapon is within 0.1 of
// its initial local position it is put exactly there and the recoil stops.

#include "core/basic/TypeName.h"
#include "mechanics/actions/engine/WeaponAction.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"

namespace kel::game::actionsystem::engine {

class WeaponRecoilAction : public WeaponAction {
public:
    static constexpr float s_minimalDistance = 0.1F;

    // Stores the weapon, its object and its local position as the initial position.
    void SetWeapon(crafting::engine::WeaponKBehavior* a_weapon) override;
    // Adds one recoil time and runs (see the class comment).
    void Play() override;

    [[nodiscard]] bool Running() const noexcept { return m_running; }
    // The recoil time left, in seconds.
    [[nodiscard]] float RemainingRecoil() const noexcept { return m_recoil; }
    [[nodiscard]] platform::Vector3 InitPosition() const noexcept { return m_initPosition; }

    // Scene values.
    void SetMaxTrans(float a_x, float a_z) noexcept {
        m_maxTransX = a_x;
        m_maxTransZ = a_z;
    }
    void SetRecoilSpeed(float a_speed) noexcept { m_recoilSpeed = a_speed; }
    void SetOneRecoilTime(float a_seconds) noexcept { m_oneRecoilTime = a_seconds; }

protected:
    void Update() override;

private:
    float m_maxTransX = 1.0F;
    float m_maxTransZ = -1.0F;
    float m_recoilSpeed = 10.0F;
    float m_oneRecoilTime = 0.5F;
    float m_recoil = 0.0F;
    platform::Vector3 m_initPosition;
    platform::Ref<platform::SceneObject> m_weaponTransform;
    bool m_running = false;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::WeaponRecoilAction,
              "KEL.Lib.Game.ActionSystem.Engine.WeaponRecoilAction")
