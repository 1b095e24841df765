/*
 * Deletes a stored deck through the deck manager while a build is running, once for the deck being
 * built and once for another. Each round sets up the headquarters state and the deck store anew,
 * then compares the running build, the stock and the database rows afterwards. Both rounds share
 * one database file, so each puts back what it used up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "battlefield/support/ConfigurationFixture.h"
#include "headquarters/HeadquartersTest.h"
#include "headquarters/decksystem/DeckManager.h"

namespace {

using kel::structure::Key;

class DeckDeletion : public hqtest::HeadquartersTest {
protected:
    DeckDeletion() {
        datatest::BuildImage(m_path, std::string(configurationtest::kSchema) +
                                         "INSERT INTO DeckConfiguration VALUES (101, 'A', 0), "
                                         "(102, 'B', 0);\n");
    }
    std::shared_ptr<configurationtest::DeckConfigurationDB> Decks() {
        // No unit types are offered: the two decks have no units, and deletion needs none.
        auto units = std::make_shared<configurationtest::UnitConfigurationDB>(
            m_db, configurationtest::Model({}), configurationtest::Model({}),
            configurationtest::Model({}), Key("UnitConfiguration"),
            std::vector<Key>{Key("DefaultUnitConfiguration")});
        return std::make_shared<configurationtest::DeckConfigurationDB>(m_db, units,
                                                                        Key("DeckConfiguration"));
    }
    std::int64_t StoredDecks() const {
        return datatest::QueryInt(m_path, "SELECT COUNT(*) FROM DeckConfiguration");
    }

    std::string m_path = datatest::DataPath("UserConfiguration.db");
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db =
        std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path);
};

TEST_F(DeckDeletion, DeletingADeckRemovesItsStockAndCancelsOnlyItsOwnBuild) {
    struct Case {
        const char* name;
        Key deleted;
        bool buildRuns;
    };
    for (const Case& deletion : {Case{"the deck being built", DeckA, false},
                                 Case{"another deck", DeckB, true}}) {
        const auto state = Build();
        const int rad = state->RadManager()->Rad();
        auto& stock = *state->DeckStockManager();
        // Puts a copy in stock first, so the deletion has a stock entry to remove.
        stock.InstantFinish(deletion.deleted);
        // The build is of DeckA in both cases; only the deleted deck changes.
        ASSERT_NE(state->StartBuild(stock, DeckA, std::chrono::seconds(30), 30), nullptr);
        const auto decks = Decks();
        vandrel::decksystem::DeckManager(decks, state->DeckStockManager()).Delete(deletion.deleted);
        EXPECT_EQ(stock.IsProgressing(), deletion.buildRuns) << deletion.name;
        EXPECT_EQ(StoredProgresses(Key("Deck")), deletion.buildRuns ? 1 : 0) << deletion.name;
        // -1 rather than 0: the entry itself is gone, not just its copies.
        EXPECT_EQ(StoredStock(deletion.deleted), -1) << deletion.name;
        EXPECT_EQ(StoredDecks(), 1) << deletion.name;
        EXPECT_EQ(StoredRad(), rad - 30) << deletion.name;  // the build's Rad is not returned
        // The next case needs a fresh user base and both decks again.
        CloseScene();
        std::filesystem::remove(UserBase());
        datatest::RunSql(m_path, "DELETE FROM DeckConfiguration; INSERT INTO DeckConfiguration "
                                 "VALUES (101, 'A', 0), (102, 'B', 0);");
    }
}

}  // namespace
