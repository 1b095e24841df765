#pragma once
// MergedWeaponKBehavior: the weapon view of a squad, whose attack is the attack of all its
// members' weapons. When a component is bound it makes a start parallel
// ("Action.StartWeaponAttack") and an attack parallel ("Action.WeaponAttack"); Init fills them
// with the members' first start actions and their first attack actions, each attack behind a
// random delay of 0 to 0.75 seconds (the scene value LongestAttackDelay; at 0 or below the
// attacks start together, without a delay action), all awaited, and puts each parallel into
// the weapon's own table behind a target forwarder, so that a target given to the merged
// action reaches every member.
//
// Init may run again (a pooled squad view is set up again): it refills the parallels from the
// weapons it is given, and the table keeps one forwarder of each.

#include <memory>
#include <vector>

#include "battlefield/game/actionsystem/ActionParallel.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "core/basic/TypeName.h"

namespace kel::game::crafting::engine {

class MergedWeaponKBehavior : public WeaponKBehavior {
public:
    // The longest random delay of a member's attack, in seconds.
    static constexpr float kLongestAttackDelay = 0.75F;

    MergedWeaponKBehavior() = default;

    // Fills the parallels from the weapons in order (itself and none passed over; a weapon
    // without one of the two actions adds nothing to that parallel).
    void Init(const std::vector<WeaponKBehavior*>& a_weapons);

    // Scene value: the longest random delay of a member's attack, in seconds (a headless scene,
    // whose frames do not run during a turn, sets 0).
    void SetLongestAttackDelay(float a_seconds) { m_longestAttackDelay = a_seconds; }

    // The parallels; none before a component was bound.
    [[nodiscard]] const std::shared_ptr<actionsystem::ActionParallel>& WeaponStartCollection()
        const noexcept {
        return m_weaponStartCollection;
    }
    [[nodiscard]] const std::shared_ptr<actionsystem::ActionParallel>& WeaponAttackCollection()
        const noexcept {
        return m_weaponAttackCollection;
    }

protected:
    // The weapon step, then the two parallels.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    std::shared_ptr<actionsystem::ActionParallel> m_weaponAttackCollection;
    std::shared_ptr<actionsystem::ActionParallel> m_weaponStartCollection;
    // Whether the table holds the forwarders of the parallels (the table is rebuilt with
    // every binding).
    bool m_parallelsInTable = false;
    float m_longestAttackDelay = kLongestAttackDelay;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::MergedWeaponKBehavior,
              "KEL.Lib.Game.Crafting.Engine.MergedWeaponKBehavior")
