#pragma once
// WeaponAction: the base of engine-side actions that work with a weapon view (turn it, fire it,
// push it back): the weapon view is handed over before the action plays (IWeaponReceiver), the
// target is taken as a place in the scene (TransformTargetReceiver: a unit gives the slot it
// stands in, a node its own object, a transform holder the object it names).
//
// The weapon view is kept as an engine reference and reads none once destroyed.

#include "battlefield/game/crafting/engine/IWeaponReceiver.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "battlefield/game/target/ITargetReceiver.h"
#include "battlefield/game/target/TransformTargetReceiver.h"
#include "core/basic/TypeName.h"
#include "mechanics/actions/engine/TargetReceiverAction.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::actionsystem::engine {

class WeaponAction : public TargetReceiverAction, public virtual crafting::engine::IWeaponReceiver {
public:
    // Stores the weapon view (none clears it).
    void SetWeapon(crafting::engine::WeaponKBehavior* a_weapon) override { m_weapon = a_weapon; }

    // The weapon view; none before SetWeapon or once destroyed.
    [[nodiscard]] crafting::engine::WeaponKBehavior* Weapon() const { return m_weapon.Get(); }
    // The transform of the target taken last; none before or once destroyed.
    [[nodiscard]] platform::SceneObject* TargetTransform() const {
        return m_transformTargetReceiver.TargetTransform();
    }

protected:
    [[nodiscard]] target::ITargetReceiver* m_targetReceiver() override {
        return &m_transformTargetReceiver;
    }

    platform::Ref<crafting::engine::WeaponKBehavior> m_weapon;
    target::TransformTargetReceiver m_transformTargetReceiver;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::WeaponAction,
              "KEL.Lib.Game.ActionSystem.Engine.WeaponAction")
