// The game's unit vocabulary: the faction of a unit or deck configuration, the hero type of a
// faction, the category of a unit type and each faction's unit types.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "content/unit/Keys.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace {

using kel::game::configuration::DeckConfiguration;
using kel::game::configuration::UnitConfiguration;
using kel::game::configuration::UnitConfigurationPtr;
using kel::structure::Key;
using vandrel::unit::Keys;

// Makes a configuration in which the type is the one thing that varies: id and name are fixed and
// the rest is empty or null. A faction found for it can therefore come from nothing but the type.
UnitConfigurationPtr Design(const Key& a_type) {
    return std::make_shared<UnitConfiguration>(
        Key("Design"), "Design", a_type, UnitConfiguration::EquipmentIds(), std::vector<Key>(),
        nullptr, UnitConfiguration::EquipmentTableIdMap(), std::vector<kel::mvc::TableIdPtr>());
}

}  // namespace

TEST(UnitKeys, AUnitIsCouncilOnlyWhenItsTypeIsOneOfCouncilsFour) {
    // The type is held by value because some cases build it on the spot; the faction is a
    // reference into the table that Keys::Faction() returns.
    struct Case {
        Key type;
        const Key& faction;
    };
    const auto& factions = Keys::Faction();
    const auto& types = Keys::Type();
    // "Council.Trooper" expects Vuzu: the Council prefix is not enough, the whole key has to be
    // one of the four. "Council.Legion" is built from text here, so the match goes by value and
    // not by the table's own object. The empty key falls to Vuzu as well.
    for (const Case& c :
         {Case{types.Scorpion, factions.Council}, Case{types.Gladius, factions.Council},
          Case{Key("Council.Legion"), factions.Council}, Case{types.Harpe, factions.Vuzu},
          Case{Key("Council.Trooper"), factions.Vuzu}, Case{Key(), factions.Vuzu}}) {
        SCOPED_TRACE(c.type.FullPath());
        EXPECT_EQ(Keys::FactionKeys::UnitFaction(*Design(c.type)), c.faction);
    }
}

TEST(UnitKeys, ADeckBelongsToItsFirstDesignsFactionAndAnEmptyDeckToNone) {
    const auto& types = Keys::Type();
    // The deck is mixed: Onager is a Council type and Bestia a Vuzu type. The answer Council
    // therefore shows that the first design decides and later ones are not consulted.
    const DeckConfiguration council(Key("Deck"), "Deck", Key("Hero"),
                                    {Design(types.Onager), Design(types.Bestia)});
    EXPECT_EQ(Keys::FactionKeys::DeckFaction(council), Keys::Faction().Council);

    // Emptied first, so that the line found below can come only from the calls that follow.
    testsupport::ClearEngineLog();
    const DeckConfiguration empty(Key("Empty"), "Empty", Key("Hero"), {});
    EXPECT_FALSE(Keys::FactionKeys::DeckFaction(empty).HasValue());
    EXPECT_TRUE(testsupport::EngineLogContains("Deck Empty holds no unit configuration"));
}

TEST(UnitKeys, CouncilLeadsWithGladiusAndEveryOtherKeyWithArmatus) {
    const auto& types = Keys::Type();
    EXPECT_EQ(Keys::TypeKeys::FactionHeroType(Keys::Faction().Council), types.Gladius);
    // There is no error answer for a key that is no faction: the empty key and the key Faction
    // itself get Armatus just as Vuzu does.
    for (const Key& faction : {Keys::Faction().Vuzu, Key(), Keys::Faction().Faction}) {
        EXPECT_EQ(Keys::TypeKeys::FactionHeroType(faction), types.Armatus) << faction.FullPath();
    }
}

TEST(UnitKeys, EachUnitTypeHasItsCategoryAndOtherKeysHaveNull) {
    // The type is plain text, so each lookup starts from a fresh key; the category is a reference,
    // because the check below compares objects and a copy would fail it.
    struct Case {
        const char* type;
        const Key& category;
    };
    const auto& types = Keys::Type();
    for (const Case& c : {Case{"Vuzu.Armatus", types.Hero}, Case{"Council.Gladius", types.Hero},
                          Case{"Vuzu.Bestia", types.Heavy}, Case{"Council.Onager", types.Heavy},
                          Case{"Vuzu.Harpe", types.Light}, Case{"Council.Scorpion", types.Light},
                          Case{"Vuzu.Lectus", types.Troop}, Case{"Council.Legion", types.Troop},
                          Case{"UnitType", Key::Null()}, Case{"Part.Lens", Key::Null()}}) {
        SCOPED_TRACE(c.type);
        // SameObject asks for the very key of the table, or the null key itself, which is stricter
        // than equal text. "UnitType" and "Part.Lens" are keys without a category and give
        // Key::Null().
        EXPECT_TRUE(Keys::TypeKeys::UnitTypeCategory(Key(c.type)).SameObject(c.category));
    }
}

TEST(UnitKeys, EachFactionListsItsTypesHeroHeavyLightTroopAsTheTablesOwnKeys) {
    const auto& types = Keys::Type();
    const auto& council = Keys::UnitTypes::FactionUnits(Keys::Faction().Council);
    // An unknown faction key gets the Vuzu table, the same fallback as in UnitFaction, so a caller
    // cannot tell a misspelt key by the result.
    const auto& vuzu = Keys::UnitTypes::FactionUnits(Key("Nowhere"));
    // Comparing addresses shows that FactionUnits hands out the table itself and no copy of it.
    EXPECT_EQ(&council, &Keys::FactionUnitTypes().Council);
    EXPECT_EQ(&vuzu, &Keys::FactionUnitTypes().Vuzu);
    // Pointers keep the identity of the keys for SameObject. The position carries the meaning: 0
    // hero, 1 heavy, 2 light, 3 troop.
    const std::vector<const Key*> councilOrder{&types.Gladius, &types.Onager, &types.Scorpion,
                                               &types.Legion};
    const std::vector<const Key*> vuzuOrder{&types.Armatus, &types.Bestia, &types.Harpe,
                                            &types.Lectus};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(council[i].SameObject(*councilOrder[i])) << i;
        EXPECT_TRUE(vuzu[i].SameObject(*vuzuOrder[i])) << i;
        // Equal positions hold equal categories in both factions, for example Onager and Bestia,
        // both Heavy, at 1. Reordering one table alone breaks this.
        EXPECT_TRUE(Keys::TypeKeys::UnitTypeCategory(council[i])
                        .SameObject(Keys::TypeKeys::UnitTypeCategory(vuzu[i])));
    }
}
