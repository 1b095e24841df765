/*
 * Defines the texts by which the crafting code finds stats, signals, types and database columns.
 * The groups are plain structs whose keys get their text from member initialisers, and the static
 * accessors at the end hand out a shared instance of each. Because the text is what identifies a
 * key, changing one also changes which stored or registered item it matches.
 */
#pragma once
// The crafting key tables (Game.Crafting.Keys): the stat vocabulary of units, equipment and
// abilities (per-level stats are a stat key joined with "Level1" to "Level3"), the type keys,
// and the keys of equipment, parts, weapons, slots and the equipment tables. Every key is
// namespace-less, so its hash is that of its text.

#include "core/structure/Key.h"

namespace kel::game::crafting {

struct Keys {
    // Member names shorten "Level" to "Lvl", but the texts do not: DamageLvl1 is "Damage.Level1".
    // The text has to keep this form to match a key joined from a stat and a level.
    struct StatKeys {
        structure::Key Name{"Name"};
        structure::Key Rad{"Rad"};
        structure::Key Requirement{"Requirement"};
        structure::Key Value{"Value"};
        structure::Key Rank{"Rank"};
        structure::Key Set{"Set"};
        structure::Key Action{"Action"};
        // One of five modifying keys that ModifyStatBasicKey maps back to a plain stat. Modifier
        // reads this one, Armor.Modify and RadGain.Modify for its generic set, and Damage.Modify
        // and Range.Modify for its weapon set.
        structure::Key ActionModify{"Action.Modify"};
        structure::Key Round{"Round"};
        structure::Key AbilityCount{"Ability.Count"};
        structure::Key Level{"Level"};
        // The level suffixes as keys of their own: "Damage" joined with "Level1" gives
        // "Damage.Level1".
        structure::Key Level1{"Level1"};
        structure::Key Level2{"Level2"};
        structure::Key Level3{"Level3"};
        structure::Key RadCost{"RadCost"};
        structure::Key RadCostLvl1{"RadCost.Level1"};
        structure::Key RadCostLvl2{"RadCost.Level2"};
        structure::Key RadCostLvl3{"RadCost.Level3"};
        structure::Key Damage{"Damage"};
        structure::Key DamageLvl1{"Damage.Level1"};
        structure::Key DamageLvl2{"Damage.Level2"};
        structure::Key DamageLvl3{"Damage.Level3"};
        structure::Key DamageModify{"Damage.Modify"};
        // Range has no per-level constants here, and Modifier adds its range value under this
        // plain key, unlike damage, which it adds per level.
        structure::Key Range{"Range"};
        structure::Key RangeModify{"Range.Modify"};
        structure::Key Armor{"Armor"};
        structure::Key ArmorLvl1{"Armor.Level1"};
        structure::Key ArmorLvl2{"Armor.Level2"};
        structure::Key ArmorLvl3{"Armor.Level3"};
        structure::Key ArmorModify{"Armor.Modify"};
        // Shares the "Armor." prefix but is no modifying key, so ModifyStatBasicKey gives none for
        // it.
        structure::Key ArmorDamaged{"Armor.Damaged"};
        // A stat of its own with no dot in its text, so it is not "Rad" joined with a suffix as
        // "Rad.PerTurn" is.
        structure::Key RadGain{"RadGain"};
        structure::Key RadGainLvl1{"RadGain.Level1"};
        structure::Key RadGainLvl2{"RadGain.Level2"};
        structure::Key RadGainLvl3{"RadGain.Level3"};
        structure::Key RadGainModify{"RadGain.Modify"};
        structure::Key Power{"Power"};
        structure::Key Torque{"Torque"};
        structure::Key MIPS{"MIPS"};
        structure::Key Light{"Light"};
        structure::Key Energy{"Energy"};
        structure::Key Heavy{"Heavy"};
        structure::Key Category{"Category"};
        structure::Key Title{"Title"};
        structure::Key Turn{"Turn"};
        structure::Key RadPerTurn{"Rad.PerTurn"};
        structure::Key Health{"Health"};
        structure::Key HealthPerLevel{"Health.PerLevel"};
        structure::Key ArmorLight{"Armor.Light"};
        structure::Key ArmorEnergy{"Armor.Energy"};
        structure::Key ArmorHeavy{"Armor.Heavy"};
        // The suffix comes last, after the kind: "Armor.Light.PerLevel". It is a different key
        // from the numbered "Armor.Level1" to "Armor.Level3".
        structure::Key ArmorLightPerLevel{"Armor.Light.PerLevel"};
        structure::Key ArmorEnergyPerLevel{"Armor.Energy.PerLevel"};
        structure::Key ArmorHeavyPerLevel{"Armor.Heavy.PerLevel"};
        structure::Key DamageLight{"Damage.Light"};
        structure::Key DamageEnergy{"Damage.Energy"};
        structure::Key DamageHeavy{"Damage.Heavy"};
        structure::Key DamageLightPerLevel{"Damage.Light.PerLevel"};
        structure::Key DamageEnergyPerLevel{"Damage.Energy.PerLevel"};
        structure::Key DamageHeavyPerLevel{"Damage.Heavy.PerLevel"};

        // The stat a modifying stat changes: "Damage.Modify" gives "Damage", "Armor.Modify"
        // "Armor", "Range.Modify" "Range", "Action.Modify" "Action", "RadGain.Modify"
        // "RadGain"; any other key gives none.
        [[nodiscard]] structure::Key ModifyStatBasicKey(const structure::Key& a_key) const;
    };
    // Some texts also occur among the stats: "Armor" is both a type key and a stat key, and the
    // two have the same hash. The group tells a reader which is meant, but the key itself does
    // not.
    struct TypeKeys {
        structure::Key UnitType{"UnitType"};
        structure::Key UnitTypeCategory{"UnitTypeCategory"};
        structure::Key EquipmentType{"EquipmentType"};
        structure::Key PartType{"PartType"};
        structure::Key AbilityType{"AbilityType"};
        structure::Key AbilityModuleType{"AbilityModuleType"};
        structure::Key TargetFilterType{"TargetFilterType"};
        structure::Key HeroType{"HeroType"};
        // Also the translation namespace in which EquipmentConfigurationDB looks up equipment
        // names, so its text must match that namespace.
        structure::Key Equipment{"Equipment"};
        structure::Key Weapon{"Weapon"};
        structure::Key Armor{"Armor"};
        structure::Key Item{"Item"};
        structure::Key Ability{"Ability"};
        structure::Key Modifier{"Modifier"};
        structure::Key Slot{"Slot"};
    };
    struct EquipmentKeys {
        structure::Key Current{"Equipment.Current"};
        structure::Key Type{"Equipment.Type"};
        // Same text as the stat key Requirement, without the "Equipment." prefix of its
        // neighbours.
        structure::Key Requirement{"Requirement"};
        structure::Key MountChangedSignal{"Equipment.MountChangedSignal"};
        // EquipmentConfigurator registers its confirm signal under this key. The text says
        // "PartConfirmSignal", longer than the member name, and listeners that search by text need
        // that form.
        structure::Key ConfirmSignal{"Equipment.PartConfirmSignal"};
    };
    struct EquipmentStatSetKeys {
        // The prefix here is "EquipmentStatSetKeys", with the word "Keys" in it, unlike the
        // prefixes of the other groups.
        structure::Key Type{"EquipmentStatSetKeys.Type"};
    };
    struct WeaponKeys {
        structure::Key ShootSignal{"Weapon.ShootSignal"};
        structure::Key ReloadSignal{"Weapon.ReloadSignal"};
    };
    struct SlotKeys {
        structure::Key Id{"Slot.Id"};
        structure::Key Resource{"Slot.Resource"};
    };
    // Mixes two kinds of name: the first two are tables, the other three are columns.
    // EquipmentConfigurationDB passes them to the generic tables, so they must match the database
    // schema.
    struct DatabaseTableKeys {
        structure::Key EquipmentConfiguration{"EquipmentConfiguration"};
        structure::Key EquipmentPart{"EquipmentPart"};
        structure::Key EquipmentKey{"EquipmentKey"};
        structure::Key PartKey{"PartKey"};
        structure::Key SlotKey{"SlotKey"};
    };
    struct DatabaseResourceKeys {
        // Used with both tables: it is the id of a configuration row and the column by which a
        // part row names its configuration.
        structure::Key EquipmentConfigurationId{"EquipmentConfigurationId"};
        structure::Key EquipmentConfigurationName{"EquipmentConfigurationName"};
    };

    // Within Keys, the names Equipment and EquipmentStatSet mean these functions and hide the
    // classes of the same name in the namespace.
    static const StatKeys& Stat();
    static const TypeKeys& Type();
    static const EquipmentKeys& Equipment();
    static const EquipmentStatSetKeys& EquipmentStatSet();
    static const WeaponKeys& Weapon();
    static const SlotKeys& Slot();
    static const DatabaseTableKeys& Tables();
    static const DatabaseResourceKeys& Resource();
};

}  // namespace kel::game::crafting
