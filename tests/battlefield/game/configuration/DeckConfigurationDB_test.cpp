/*
 * Checks the deck store against a SQL database: rows are built, the unit store is loaded, the deck
 * store is loaded over it, and memory is compared with the tables. Units have to come first,
 * because a deck's entries are resolved against the designs handed to Decks. Where persistence
 * matters, the stores go out of scope, Reopen is called and everything is loaded again, so that
 * memory cannot answer for the database. UnitKeys looks at a loaded deck, StoredEntries at the raw
 * DeckUnit rows; the two differ where an entry's design is missing.
 */
#include "battlefield/game/configuration/DeckConfigurationDB.h"

#include <gtest/gtest.h>

#include "battlefield/support/ConfigurationFixture.h"

using configurationtest::Hashes;
using kel::game::configuration::DBInsertDeckConfiguration;
using kel::game::configuration::DBInsertUnitConfiguration;
using kel::game::configuration::DeckConfigurationPtr;
using kel::game::configuration::UnitConfigurationPtr;
using kel::structure::Key;

namespace {

// Designs 1 and 2; deck 10 with three entries, deck 11 without any, deck 12 with an entry of
// a deleted design.
const char* const kDecks = R"sql(
INSERT INTO UnitConfiguration VALUES (1, 'Striker', key('Council.Gladius')),
  (2, 'Guard', key('Vuzu.Armatus'));
INSERT INTO DeckConfiguration VALUES (12, 'Broken', key('Hero.Armatus')),
  (10, 'Alpha', key('Hero.Gladius')), (11, 'Empty', key('Hero.Gladius'));
INSERT INTO DeckUnit VALUES (10, 2), (12, 99), (10, 1), (12, 1), (10, 2);
)sql";

class DeckConfigurationDBTest : public configurationtest::ConfigurationTest {
protected:
    // The hashes of the deck's designs, in deck order.
    static std::vector<std::uint32_t> UnitKeys(
        const kel::game::configuration::DeckConfiguration& a_deck) {
        std::vector<Key> keys;
        for (const UnitConfigurationPtr& unit : a_deck.UnitConfigurations()) {
            keys.push_back(unit->ConfigId());
        }
        return Hashes(keys);
    }
    // Reads the entries one at a time in rowid order, raising OFFSET until Count gives a negative
    // number, which is taken as the end. No design is looked up, so a key without a design shows
    // as well: deck 12 gives 99, then 1.
    std::vector<std::uint32_t> StoredEntries(int a_deck) const {
        std::vector<std::uint32_t> keys;
        for (int i = 0;; ++i) {
            const std::int64_t key = Count(
                "SELECT UnitConfigurationKey FROM DeckUnit WHERE DeckConfigurationKey = " +
                std::to_string(a_deck) + " ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(i));
            if (key < 0) {
                return keys;
            }
            keys.push_back(static_cast<std::uint32_t>(key));
        }
    }
};

}  // namespace

// Decks are inserted as 12, 10, 11, so key order differs from insertion order, and the entries of
// decks 10 and 12 are interleaved, so each row has to find its own deck.
TEST_F(DeckConfigurationDBTest, ReadsDecksWithTheirEntriesInDeckOrder) {
    Build(kDecks);
    const auto units = Units();
    const auto decks = Decks(units)->DeckConfigurations();
    // The deck without entries is not read; decks come in key order.
    ASSERT_EQ(decks.size(), 2u);
    const DeckConfigurationPtr& alpha = decks[0];
    EXPECT_EQ(alpha->ConfigId().Hash(), 10u);
    EXPECT_EQ(alpha->ConfigId().FullPath(), "");
    EXPECT_EQ(alpha->ConfigName(), "Alpha");
    EXPECT_EQ(alpha->Hero().Hash(), Key("Hero.Gladius").Hash());
    // Design 2 stands on both sides of design 1: entries may be neither sorted by key nor merged
    // when they repeat.
    EXPECT_EQ(UnitKeys(*alpha), (std::vector<std::uint32_t>{2, 1, 2}));
    // Entries are the store's own designs.
    EXPECT_EQ(alpha->UnitConfigurations()[1], *units->UnitConfigurations().Find(Key("", 1u)));

    // The entry of the deleted design is dropped with the error line; the rest stays.
    EXPECT_EQ(decks[1]->ConfigName(), "Broken");
    EXPECT_EQ(UnitKeys(*decks[1]), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(testsupport::EngineLogCount(
                  "DeckConfigurationDB read configurations query cannot find UnitConfiguration "),
              1u);
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

// The highest deck key is 12, so the insert takes row id 13 and the deck comes last, at index 2.
// Designs go in as 2, 1, so sorting by key would show in the stored rows.
TEST_F(DeckConfigurationDBTest, ANewDeckIsStoredUnderItsRowIdAndReadsBack) {
    Build(kDecks);
    {
        const auto units = Units();
        const auto store = Decks(units);
        const auto& designs = units->UnitConfigurations();
        auto deck = std::make_shared<DBInsertDeckConfiguration>(
            "Bravo", std::vector{*designs.Find(Key("", 2u)), *designs.Find(Key("", 1u))});
        deck->SetHero(Key("Hero.Armatus"));
        ASSERT_TRUE(store->WriteConfiguration(deck));
        // The caller's object carries the new key and stands in memory under it.
        EXPECT_EQ(deck->ConfigId().Hash(), 13u);
        EXPECT_EQ(deck->ConfigId().FullPath(), "");
        const auto decks = store->DeckConfigurations();
        ASSERT_EQ(decks.size(), 3u);
        EXPECT_EQ(decks[2], deck);
    }
    EXPECT_EQ(StoredEntries(13), (std::vector<std::uint32_t>{2, 1}));
    Reopen();
    const auto decks = Decks(Units())->DeckConfigurations();
    ASSERT_EQ(decks.size(), 3u);
    EXPECT_EQ(decks[2]->ConfigName(), "Bravo");
    EXPECT_EQ(decks[2]->Hero().Hash(), Key("Hero.Armatus").Hash());
    EXPECT_EQ(UnitKeys(*decks[2]), (std::vector<std::uint32_t>{2, 1}));
}

TEST_F(DeckConfigurationDBTest, SavingAStoredDeckReplacesExactlyItsEntries) {
    Build(kDecks);
    const auto units = Units();
    const auto store = Decks(units);
    const auto alpha = store->DeckConfigurations()[0];
    auto changed = std::make_shared<DBInsertDeckConfiguration>(
        "Renamed", std::vector{*units->UnitConfigurations().Find(Key("", 1u))});
    // Carrying a stored id makes the write replace deck 10 instead of adding a row. Its entries 2,
    // 1, 2 give way to the single entry 1, while deck 12 keeps 99 and 1.
    changed->SetConfigId(alpha->ConfigId());
    changed->SetHero(Key("Hero.Armatus"));
    ASSERT_TRUE(store->WriteConfiguration(changed));

    EXPECT_EQ(changed->ConfigId().Hash(), 10u);
    // Memory now holds the deck named Renamed, while the table row checked below still says Alpha,
    // so a reload would bring back the old name.
    EXPECT_EQ(store->DeckConfigurations()[0], changed);  // in the place of the deck it replaces
    EXPECT_EQ(StoredEntries(10), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(StoredEntries(12), (std::vector<std::uint32_t>{99, 1}));
    // The deck row keeps its first name and hero.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DeckConfiguration WHERE DeckConfigurationKey = 10 AND "
                    "DeckConfigurationName = 'Alpha' AND HeroKey = " +
                    Hash("Hero.Gladius")),
              1);
}

// The write succeeds and the deck counts in memory, which gives decks 10, 12 and 13. After
// reopening, 13 has a row but no entries, so it is passed over like deck 11 and two remain.
TEST_F(DeckConfigurationDBTest, ADeckSavedWithoutUnitsIsNotReadBack) {
    Build(kDecks);
    {
        const auto store = Decks(Units());
        auto deck = std::make_shared<DBInsertDeckConfiguration>(
            "Nothing", std::vector<UnitConfigurationPtr>{});
        ASSERT_TRUE(store->WriteConfiguration(deck));
        EXPECT_EQ(store->DeckConfigurations().size(), 3u);
    }
    Reopen();
    EXPECT_EQ(Decks(Units())->DeckConfigurations().size(), 2u);
}

TEST_F(DeckConfigurationDBTest, DeletingADeckRemovesItsRowAndItsEntries) {
    Build(kDecks);
    const auto store = Decks(Units());
    EXPECT_TRUE(store->DeleteConfiguration(Key("", 10u)));
    ASSERT_EQ(store->DeckConfigurations().size(), 1u);
    EXPECT_EQ(store->DeckConfigurations()[0]->ConfigName(), "Broken");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DeckConfiguration WHERE DeckConfigurationKey = 10"), 0);
    EXPECT_EQ(StoredEntries(10), (std::vector<std::uint32_t>{}));
    EXPECT_EQ(StoredEntries(12), (std::vector<std::uint32_t>{99, 1}));
}

// In SQLite, RAISE(ABORT) undoes only the failing statement, so earlier statements of the same
// write stay unless the whole write is rolled back. The trigger is created after the rows of
// kDecks, so their entries of design 2 still go in.
TEST_F(DeckConfigurationDBTest, AFailedWriteChangesNothing) {
    Build(std::string(kDecks) +
          "CREATE TRIGGER RefuseGuard BEFORE INSERT ON DeckUnit WHEN NEW.UnitConfigurationKey = 2 "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const auto units = Units();
    const auto store = Decks(units);
    const auto guard = *units->UnitConfigurations().Find(Key("", 2u));
    const auto striker = *units->UnitConfigurations().Find(Key("", 1u));

    // Striker is accepted before Guard is refused, so the write fails halfway. The new deck row
    // and its first entry must both vanish, which leaves the row count at 3.
    auto fresh = std::make_shared<DBInsertDeckConfiguration>("Fresh", std::vector{striker, guard});
    EXPECT_FALSE(store->WriteConfiguration(fresh));
    EXPECT_TRUE(fresh->ConfigId().SameObject(Key::Null()));
    EXPECT_EQ(store->DeckConfigurations().size(), 2u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DeckConfiguration"), 3);
    EXPECT_TRUE(testsupport::EngineLogContains("DeckConfigurationDB cannot write deck Fresh"));

    const auto alpha = store->DeckConfigurations()[0];
    // This write replaces entries, and its first one, design 2, is refused. The old entries must
    // survive, and the store must still hold alpha itself, not the copy.
    auto changed = std::make_shared<DBInsertDeckConfiguration>(*alpha);
    EXPECT_FALSE(store->WriteConfiguration(changed));
    EXPECT_EQ(store->DeckConfigurations()[0], alpha);
    EXPECT_EQ(StoredEntries(10), (std::vector<std::uint32_t>{2, 1, 2}));

    // A failed insert leaves no id behind: the next deck takes the next row id.
    auto good = std::make_shared<DBInsertDeckConfiguration>("Good", std::vector{striker});
    ASSERT_TRUE(store->WriteConfiguration(good));
    EXPECT_EQ(good->ConfigId().Hash(), 13u);
    EXPECT_EQ(StoredEntries(13), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(DeckConfigurationDBTest, ANewDesignNeverInheritsTheDeckEntriesOfADeletedDesign) {
    // Deck 10 names design 2, the highest key of every design table and child table.
    Build(R"sql(
INSERT INTO UnitConfiguration VALUES (1, 'Striker', key('Council.Gladius')),
  (2, 'Guard', key('Vuzu.Armatus'));
INSERT INTO DeckConfiguration VALUES (10, 'Alpha', key('Hero.Gladius'));
INSERT INTO DeckUnit VALUES (10, 1), (10, 2);
)sql");
    {
        const auto units = Units();
        // Deleting design 2 leaves 1 as the highest key, and a plain SQLite rowid would then hand
        // out 2 again. A row (10, 2) still in DeckUnit would make the new design part of Alpha, so
        // it must get 3.
        ASSERT_TRUE(units->DeleteConfiguration(Key("", 2u)));
        DBInsertUnitConfiguration design("New", Key("Vuzu.Armatus"), {}, {});
        const auto written = units->WriteConfiguration(design);
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->ConfigId().Hash(), 3u);
    }
    Reopen();
    const auto decks = Decks(Units())->DeckConfigurations();
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_EQ(UnitKeys(*decks[0]), (std::vector<std::uint32_t>{1}));
}
