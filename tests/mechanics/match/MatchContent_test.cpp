// The match's content as the packaged database gives it, and a database the reader cannot
// use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic/Property.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "mechanics/match/MatchContent.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::match::MatchContent;
using kel::structure::Key;

class MatchContentTest : public testsupport::EngineTest {};

std::vector<std::string> Names(const std::vector<Key>& a_keys) {
    std::vector<std::string> names;
    for (const Key& key : a_keys) {
        names.push_back(key.FullPath());
    }
    return names;
}

TEST_F(MatchContentTest, ThePackagedImageHoldsTheMatchUnitsDesignsAndDeck) {
    testsupport::WriteResource(MatchContent::kDatabase,
                               testsupport::ReadFile(VANDREL_UNITS_PARTS_IMAGE));
    const auto content = MatchContent::Load();
    ASSERT_TRUE(content.has_value());

    ASSERT_EQ(content->Units().size(), 2U);
    const auto& trooper = content->Units()[1];
    EXPECT_EQ(trooper.id, Key("Vuzu.Trooper"));
    EXPECT_EQ(trooper.type, Key("Vuzu.Trooper"));
    EXPECT_EQ(Names(trooper.slots), (std::vector<std::string>{"Arm", "Back"}));
    std::vector<std::string> stats;
    for (const auto& stat : trooper.stats) {
        const auto* number = dynamic_cast<const kel::basic::Property<std::int32_t>*>(stat.get());
        ASSERT_NE(number, nullptr);
        stats.push_back(stat->Id().FullPath() + "=" + std::to_string(number->Value()));
    }
    EXPECT_EQ(stats, (std::vector<std::string>{"Armor.Level1=2", "RadCost.Level1=3",
                                               "Ability.Count=2", "Action=2", "RadGain.Level1=2"}));
    ASSERT_EQ(content->Equipment().size(), 2U);
    EXPECT_EQ(content->Equipment()[0].type, Key("Weapon"));
    EXPECT_EQ(Names(content->Equipment()[1].slots), (std::vector<std::string>{"Back", "Arm"}));
    EXPECT_TRUE(content->Parts().empty());

    const auto* brute = content->Design(Key("Brute"));
    ASSERT_NE(brute, nullptr);
    EXPECT_EQ(brute->unitType, Key("Vuzu.Trooper"));
    ASSERT_EQ(brute->equipment.size(), 2U);
    EXPECT_EQ(brute->equipment[1], std::make_pair(Key("Back"), Key("Plate")));
    const auto* deck = content->Deck(Key("Deck"));
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->hero, Key("Hero"));
    EXPECT_EQ(Names(deck->designs), (std::vector<std::string>{"Hero", "Gunner", "Guard", "Brute"}));
}

TEST_F(MatchContentTest, ADatabaseWithoutTheTablesGivesNoneWithAnError) {
    const std::string path = (testsupport::DataFolder() / "Empty.db").string();
    kel::db::sqlite::SqliteDatabase database(path);
    EXPECT_FALSE(MatchContent::Read(database).has_value());
    EXPECT_TRUE(testsupport::EngineLogContains("MatchContent cannot read"));
}

TEST_F(MatchContentTest, AMissingImageGivesNoneWithAnError) {
    EXPECT_FALSE(MatchContent::Load().has_value());
    EXPECT_TRUE(
        testsupport::EngineLogContains("MatchContent cannot put DB/UnitsParts.db in place"));
}

}  // namespace
