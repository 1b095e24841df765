// The crafting vocabulary: the texts of the stat and type tables, the modifying stats and the
// global limits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/crafting/Keys.h"

namespace {

using kel::game::crafting::Keys;
using kel::structure::Key;

// Ties each field of the stat table to its exact text. The two lists are matched by position, so a
// new key has to be inserted at the same place in both, and the three counts of 60 raised with it.
TEST(CraftingKeys, TheStatTableHoldsItsSixtyTexts) {
    const Keys::StatKeys& s = Keys::Stat();
    // Pointers to the fields of the shared table, so the loop below examines the table's own keys
    // and not copies of them.
    const std::vector<const Key*> fields = {&s.Name,
                                            &s.Rad,
                                            &s.Requirement,
                                            &s.Value,
                                            &s.Rank,
                                            &s.Set,
                                            &s.Action,
                                            &s.ActionModify,
                                            &s.Round,
                                            &s.AbilityCount,
                                            &s.Level,
                                            &s.Level1,
                                            &s.Level2,
                                            &s.Level3,
                                            &s.RadCost,
                                            &s.RadCostLvl1,
                                            &s.RadCostLvl2,
                                            &s.RadCostLvl3,
                                            &s.Damage,
                                            &s.DamageLvl1,
                                            &s.DamageLvl2,
                                            &s.DamageLvl3,
                                            &s.DamageModify,
                                            &s.Range,
                                            &s.RangeModify,
                                            &s.Armor,
                                            &s.ArmorLvl1,
                                            &s.ArmorLvl2,
                                            &s.ArmorLvl3,
                                            &s.ArmorModify,
                                            &s.ArmorDamaged,
                                            &s.RadGain,
                                            &s.RadGainLvl1,
                                            &s.RadGainLvl2,
                                            &s.RadGainLvl3,
                                            &s.RadGainModify,
                                            &s.Power,
                                            &s.Torque,
                                            &s.MIPS,
                                            &s.Light,
                                            &s.Energy,
                                            &s.Heavy,
                                            &s.Category,
                                            &s.Title,
                                            &s.Turn,
                                            &s.RadPerTurn,
                                            &s.Health,
                                            &s.HealthPerLevel,
                                            &s.ArmorLight,
                                            &s.ArmorEnergy,
                                            &s.ArmorHeavy,
                                            &s.ArmorLightPerLevel,
                                            &s.ArmorEnergyPerLevel,
                                            &s.ArmorHeavyPerLevel,
                                            &s.DamageLight,
                                            &s.DamageEnergy,
                                            &s.DamageHeavy,
                                            &s.DamageLightPerLevel,
                                            &s.DamageEnergyPerLevel,
                                            &s.DamageHeavyPerLevel};
    // Written out by hand because the text cannot be derived from the field's name: DamageLvl1 is
    // "Damage.Level1" and AbilityCount is "Ability.Count", while RadCost and Level1 carry no dot.
    // Stats are looked up by these texts, so a changed spelling is a different key.
    const std::vector<std::string> texts = {"Name",
                                            "Rad",
                                            "Requirement",
                                            "Value",
                                            "Rank",
                                            "Set",
                                            "Action",
                                            "Action.Modify",
                                            "Round",
                                            "Ability.Count",
                                            "Level",
                                            "Level1",
                                            "Level2",
                                            "Level3",
                                            "RadCost",
                                            "RadCost.Level1",
                                            "RadCost.Level2",
                                            "RadCost.Level3",
                                            "Damage",
                                            "Damage.Level1",
                                            "Damage.Level2",
                                            "Damage.Level3",
                                            "Damage.Modify",
                                            "Range",
                                            "Range.Modify",
                                            "Armor",
                                            "Armor.Level1",
                                            "Armor.Level2",
                                            "Armor.Level3",
                                            "Armor.Modify",
                                            "Armor.Damaged",
                                            "RadGain",
                                            "RadGain.Level1",
                                            "RadGain.Level2",
                                            "RadGain.Level3",
                                            "RadGain.Modify",
                                            "Power",
                                            "Torque",
                                            "MIPS",
                                            "Light",
                                            "Energy",
                                            "Heavy",
                                            "Category",
                                            "Title",
                                            "Turn",
                                            "Rad.PerTurn",
                                            "Health",
                                            "Health.PerLevel",
                                            "Armor.Light",
                                            "Armor.Energy",
                                            "Armor.Heavy",
                                            "Armor.Light.PerLevel",
                                            "Armor.Energy.PerLevel",
                                            "Armor.Heavy.PerLevel",
                                            "Damage.Light",
                                            "Damage.Energy",
                                            "Damage.Heavy",
                                            "Damage.Light.PerLevel",
                                            "Damage.Energy.PerLevel",
                                            "Damage.Heavy.PerLevel"};
    // Both sizes are asserted before the loop, which runs over the fields and uses the same index
    // for the texts; with a shorter text list it would read past the end.
    ASSERT_EQ(fields.size(), 60U);
    ASSERT_EQ(texts.size(), 60U);
    // Catches a field added to the struct but not to the lists, which the two size checks above
    // cannot see. With 61 keys in the struct the left side would be 61 times the size of a key. It
    // relies on the struct holding nothing but keys, so a member of another type or a virtual
    // method would fail it too.
    EXPECT_EQ(sizeof(Keys::StatKeys), 60 * sizeof(Key)) << "a key of the table is not listed";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i]->FullPath(), texts[i]);
        // The dots belong to the name: "Armor.Light.PerLevel" is one key without a namespace, not
        // a key nested in others.
        EXPECT_FALSE(fields[i]->Namespace().HasValue());
        // A key built from the text at run time must hash like the one in the table. Otherwise a
        // hash-based lookup with, say, Key("Damage.Level1") would miss a stat stored under the
        // table's DamageLvl1.
        EXPECT_EQ(fields[i]->Hash(), Key(texts[i]).Hash());
    }
    // The type table is checked more loosely: its size pins the number of keys at 15, but just one
    // text is compared. A misspelt text in another of its fields would pass here.
    EXPECT_EQ(sizeof(Keys::TypeKeys), 15 * sizeof(Key));
    EXPECT_EQ(Keys::Type().TargetFilterType.FullPath(), "TargetFilterType");
    // The prefix of this text includes the word Keys, unlike the one below, so it cannot be
    // guessed from the accessor's name.
    EXPECT_EQ(Keys::EquipmentStatSet().Type.FullPath(), "EquipmentStatSetKeys.Type");
    // Field and text differ here as well: the field is ConfirmSignal, the text says
    // PartConfirmSignal.
    EXPECT_EQ(Keys::Equipment().ConfirmSignal.FullPath(), "Equipment.PartConfirmSignal");
}

// Checks the way back from a modifying stat to the stat it acts on, for example from
// "Damage.Modify" to "Damage". The five pairs cover all the fields of the stat table that end in
// Modify, so a new one needs a line here and an entry in the mapping.
TEST(CraftingKeys, AModifyingStatNamesTheStatItChanges) {
    const Keys::StatKeys& s = Keys::Stat();
    EXPECT_EQ(s.ModifyStatBasicKey(s.DamageModify), s.Damage);
    EXPECT_EQ(s.ModifyStatBasicKey(s.ArmorModify), s.Armor);
    EXPECT_EQ(s.ModifyStatBasicKey(s.RangeModify), s.Range);
    EXPECT_EQ(s.ModifyStatBasicKey(s.ActionModify), s.Action);
    EXPECT_EQ(s.ModifyStatBasicKey(s.RadGainModify), s.RadGain);
    // Range is itself a basic stat, so there is nothing to map it to and the answer is a key
    // without a value. Callers have to test HasValue before they use the result; the input is not
    // handed back unchanged.
    EXPECT_FALSE(s.ModifyStatBasicKey(s.Range).HasValue());
    // A key without a value is accepted as input and gives a key without a value.
    EXPECT_FALSE(s.ModifyStatBasicKey(Key()).HasValue());
}

// The limits are static, shared by the whole process and not tied to an object. The order matters:
// the zeros can be seen only as long as nothing in the process has called Init, so these checks
// come first, and another test that calls Init must not run before this one.
TEST(CraftingConstants, AreZeroUntilTheGameSetsThem) {
    using kel::game::crafting::Constants;
    EXPECT_EQ(Constants::MaxLevel(), 0);
    EXPECT_EQ(Constants::MaxAbilityAmount(), 0);
    // The level limit goes first, the ability amount second. Two different numbers are used so
    // that swapped arguments would show up in the checks below.
    Constants::Init(3, 4);
    EXPECT_EQ(Constants::MaxLevel(), 3);
    EXPECT_EQ(Constants::MaxAbilityAmount(), 4);
}

}  // namespace
