/*
 * Moves a weapon back after shots and home again, frame by frame. Play only adds recoil time and
 * sets the running flag; Update does the movement, first pushing while time is left and then
 * returning. SetWeapon records the home position that the return aims for.
 */
#include "mechanics/actions/engine/WeaponRecoilAction.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace kel::game::actionsystem::engine {
namespace {

// A random value between the two, whichever is larger.
float Between(platform::RandomSource& a_random, float a_one, float a_other) {
    // The bounds are ordered because a limit such as the default z of -1 can lie below the current
    // value.
    return a_random.Range(std::min(a_one, a_other), std::max(a_one, a_other));
}

}  // namespace

void WeaponRecoilAction::SetWeapon(crafting::engine::WeaponKBehavior* a_weapon) {
    WeaponAction::SetWeapon(a_weapon);
    m_weaponTransform = a_weapon != nullptr ? &a_weapon->Object() : nullptr;
    if (a_weapon != nullptr) {
        // Home is wherever the weapon stands at this moment, so it should be at rest when handed
        // over.
        m_initPosition = a_weapon->Object().LocalPosition();
    }
}

void WeaponRecoilAction::Play() {
    m_running = true;
    m_recoil += m_oneRecoilTime;
}

void WeaponRecoilAction::Update() {
    if (!m_running) {
        return;
    }
    platform::SceneObject* weapon = m_weaponTransform.Get();
    if (weapon == nullptr) {
        // A destroyed weapon ends the recoil and drops its remaining time, so a later Play starts
        // from zero.
        m_running = false;
        m_recoil = 0.0F;
        return;
    }
    platform::Engine& engine = platform::Engine::Current();
    platform::RandomSource& random = engine.Random();
    const float dt = engine.Time().DeltaTime();
    const platform::Vector3 current = weapon->LocalPosition();
    platform::Vector3 goal;
    const bool returning = !(m_recoil > 0.0F);
    if (!returning) {
        goal = {Between(random, current.x, m_maxTransX), current.y,
                Between(random, current.z, m_maxTransZ)};
        m_recoil -= dt;
    } else {
        // The last push frame can take the time below zero, say 0.01 - 0.016; clearing it keeps
        // the next shot's time whole.
        m_recoil = 0.0F;
        goal = {Between(random, m_initPosition.x, current.x), current.y,
                Between(random, m_initPosition.z, current.z)};
    }
    // The height stays: the spherical interpolation of a point off the horizontal plane drifts
    // its y, which nothing brings back, so the weapon would never come home.
    platform::Vector3 next = platform::Slerp(current, goal, dt * m_recoilSpeed);
    next.y = current.y;
    weapon->SetLocalPosition(next);
    // Only a returning weapon may stop: a push begins at home, within the limit, and would
    // otherwise end in its first frame.
    if (returning &&
        platform::Distance(weapon->LocalPosition(), m_initPosition) < s_minimalDistance) {
        m_running = false;
        m_recoil = 0.0F;
        weapon->SetLocalPosition(m_initPosition);
    }
}

}  // namespace kel::game::actionsystem::engine
