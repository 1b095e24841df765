#pragma once
// WeaponSelectionSystem: what the attack command shows. Load selects a unit
// (through its controller) and its first weapon; Show offers the enemies within
// that weapon's range as unit targets, turns the camera to the overview along
// the player's forward direction and fills the weapon proxy, to which the UI's
// weapon card is bound: a level-based converter mirroring the weapon's "Damage"
// at the unit's level, with the properties "Name" (the weapon's name), "Range",
// "Level" (the unit's level) and "UnitType" (always the crafting type key
// "Weapon"). Hide takes the targets away and returns the camera to the node
// view.
//
// Before a successful Load (or for a unit without weapons) Show and
// ShowNextWeapon do nothing and return false. The UI makes one over the match's
// camera and target selection systems; the controller and the camera are
// watched, the target selection held, the input system of the last successful
// Show watched.

#include <cstdint>
#include <memory>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "battlefield/game/target/EnemyActorTargetFilter.h"
#include "battlefield/game/target/TargetSelectionSystem.h"
#include "battlefield/game/unit/IInputSystem.h"
#include "battlefield/game/unit/LevelBasedStatConverter.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"

namespace kel::game::unit::engine {
class ActorController;
}

namespace kel::game::unit {

class WeaponSelectionSystem {
public:
    // The proxy's "Damage" mirror covers levels 1 to Game.Crafting.Constants'
    // MaxLevel as it stands now.
    WeaponSelectionSystem(map::engine::CameraModeSystem* a_cameraSystem,
                          std::shared_ptr<target::TargetSelectionSystem> a_targetSelection);

    // The tag of its log lines, "WeaponSelectionSystem".
    static const structure::Key& k_WeaponSelectionSystem() {
        return structure::StaticKey<"WeaponSelectionSystem">();
    }

    // The object the weapon card binds to.
    [[nodiscard]] const LevelBasedStatConverterPtr& SelectedWeaponPropertyProxy() const noexcept {
        return m_weaponProxy;
    }
    // The selected unit's weapon at the current index; none before a successful
    // Load.
    [[nodiscard]] crafting::WeaponPtr SelectedWeapon() const;
    // The selected unit's controller; none before a successful Load or once it is
    // gone.
    [[nodiscard]] engine::ActorController* SelectedActorController() const;

    // Selects the unit of the controller and its first weapon, and sets the
    // proxy's "Level" to the unit's level; a unit without weapons (or none) logs
    // "WeaponSelectionSystem cannot find weapons on actor {0}" and changes
    // nothing.
    void Load(engine::ActorController* a_controller);
    // Hides the targets shown so far and offers the enemies of the input system's
    // current unit within the selected weapon's range (forward, left and right).
    // With targets: remembers the input system, turns the camera to the overview
    // along its player's forward direction, points the proxy at the weapon at the
    // unit's level and returns true. False when nothing is selected, without an
    // input system or its unit, and when no enemy is in range (the camera stays).
    [[nodiscard]] bool Show(const std::shared_ptr<IInputSystem>& a_input);
    // The next weapon of the unit (after the last the first), shown for the input
    // system of the last successful Show; false as Show, and before a successful
    // Load.
    [[nodiscard]] bool ShowNextWeapon();
    // Hides the targets and returns the camera to node mode.
    void Hide();

private:
    [[nodiscard]] std::shared_ptr<Actor> selectedActor() const;

    std::shared_ptr<target::TargetSelectionSystem> m_targetSelection;
    platform::Ref<map::engine::CameraModeSystem> m_cameraSystem;
    BehaviorLink<engine::ActorController> m_selectedActorController;
    std::int32_t m_weaponIndex = 0;
    LevelBasedStatConverterPtr m_weaponProxy;
    basic::SignalizingPropertyPtr<structure::Key> m_weaponName;
    basic::SignalizingPropertyPtr<std::int32_t> m_range;
    basic::SignalizingPropertyPtr<std::int32_t> m_level;
    basic::SignalizingPropertyPtr<structure::Key> m_type;
    std::weak_ptr<IInputSystem> m_currentInputSystem;
    structure::Key m_currentDirection;
    target::EnemyActorTargetFilter m_enemyTargetFilter;
};

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::WeaponSelectionSystem, "KEL.Lib.Game.Unit.WeaponSelectionSystem")
