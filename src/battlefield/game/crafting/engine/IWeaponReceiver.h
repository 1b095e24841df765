#pragma once
// IWeaponReceiver: what a weapon action is to the battlefield: it receives the weapon view
// whose weapon performs the attack (its barrel end, tracks and damage) before it plays. The
// battle mechanics' weapon actions implement it; a weapon view hands itself to every weapon
// action of its table when it is mounted.

#include "core/basic/TypeName.h"

namespace kel::game::crafting::engine {

class WeaponKBehavior;

class IWeaponReceiver {
public:
    virtual ~IWeaponReceiver() = default;
    // Stores the weapon view the action works with (none clears it).
    virtual void SetWeapon(WeaponKBehavior* a_weapon) = 0;

protected:
    IWeaponReceiver() = default;
    IWeaponReceiver(const IWeaponReceiver&) = default;
    IWeaponReceiver& operator=(const IWeaponReceiver&) = default;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::IWeaponReceiver,
              "KEL.Lib.Game.Crafting.Engine.IWeaponReceiver")
