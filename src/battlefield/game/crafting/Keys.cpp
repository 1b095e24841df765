/*
 * Gives access to the key tables, one shared instance per group, and maps a modifying stat to the
 * stat it changes. The accessors return const references, so callers share the keys without
 * building them again.
 */
#include "battlefield/game/crafting/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::game::crafting {

using structure::Key;

Key Keys::StatKeys::ModifyStatBasicKey(const Key& a_key) const {
    if (a_key == DamageModify) {
        return Damage;
    }
    if (a_key == ArmorModify) {
        return Armor;
    }
    if (a_key == RangeModify) {
        return Range;
    }
    if (a_key == ActionModify) {
        return Action;
    }
    if (a_key == RadGainModify) {
        return RadGain;
    }
    // The empty key is the "not a modifying stat" answer, which Modifier tests with HasValue.
    // "Damage.Level1" ends here, and so would a newly added modifying key until it gets its own
    // branch above.
    return Key();
}

const Keys::StatKeys& Keys::Stat() {
    return structure::Singleton<StatKeys>::Instance();
}
const Keys::TypeKeys& Keys::Type() {
    return structure::Singleton<TypeKeys>::Instance();
}
const Keys::EquipmentKeys& Keys::Equipment() {
    return structure::Singleton<EquipmentKeys>::Instance();
}
const Keys::EquipmentStatSetKeys& Keys::EquipmentStatSet() {
    return structure::Singleton<EquipmentStatSetKeys>::Instance();
}
const Keys::WeaponKeys& Keys::Weapon() {
    return structure::Singleton<WeaponKeys>::Instance();
}
const Keys::SlotKeys& Keys::Slot() {
    return structure::Singleton<SlotKeys>::Instance();
}
const Keys::DatabaseTableKeys& Keys::Tables() {
    return structure::Singleton<DatabaseTableKeys>::Instance();
}
const Keys::DatabaseResourceKeys& Keys::Resource() {
    return structure::Singleton<DatabaseResourceKeys>::Instance();
}

}  // namespace kel::game::crafting
