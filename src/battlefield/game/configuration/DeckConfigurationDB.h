#pragma once
// DeckConfigurationDB: the player's decks, in memory and in the player's database beside
// the unit configurations. The deck table T ("DeckConfiguration") has one row per deck
// (DeckConfigurationKey INTEGER PRIMARY KEY, DeckConfigurationName, HeroKey); "DeckUnit"
// (DeckConfigurationKey, UnitConfigurationKey) has one row per deck entry, in deck order.
// Keys are stored as their unsigned hashes; keys read back are hash-only keys. A deck
// entry is resolved against the player's unit configuration store.
//
// Decks are read with their entries, so a deck without entries is not read. A write or
// delete runs in one transaction: on any failure it is rolled back, an error is logged and
// memory (the deck given included) is left as it was. Statements are registered under the
// ids of Configuration.Keys joined with T. Main thread only.

#include <memory>
#include <optional>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/generic/OrderedKeyMap.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::game::configuration {

class DeckConfigurationDB {
public:
    // Registers the statements and reads every deck (inside one Open and Close); the unit
    // configuration store must be the player's, on the same database.
    DeckConfigurationDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db,
                        UnitConfigurationDBPtr a_unitConfigurationDB, structure::Key a_tableName);
    DeckConfigurationDB(const DeckConfigurationDB&) = delete;
    DeckConfigurationDB& operator=(const DeckConfigurationDB&) = delete;

    // A new list of the decks in memory, in the order they were read or first written.
    [[nodiscard]] std::vector<DeckConfigurationPtr> DeckConfigurations() const;

    // Stores the deck: a deck whose ConfigId is held has its entries replaced (its row, with
    // name and hero, stays as first stored); any other one is inserted and gets its row id
    // as ConfigId. The deck given then stands in memory under its id. False, with an error
    // and nothing changed, when a step fails.
    [[nodiscard]] bool WriteConfiguration(const DBInsertDeckConfigurationPtr& a_deck);
    // Forgets the deck and deletes its row and its entries; false, with an error and nothing
    // changed, when a step fails.
    [[nodiscard]] bool DeleteConfiguration(const structure::Key& a_deckId);

private:
    void prepareStatements();
    void readDecks();
    // The database steps of a write; the deck's key, none when a step failed.
    std::optional<structure::Key> writeRows(const DeckConfiguration& a_deck, bool a_known);

    db::generic::OrderedKeyMap<DeckConfigurationPtr> m_deckConfigurations;
    std::shared_ptr<db::sqlite::SqliteDatabase> m_db;
    UnitConfigurationDBPtr m_unitConfigurationDB;
    structure::Key m_insertQueryId;
    structure::Key m_deleteQueryId;
    structure::Key m_insertUnitConfigQueryId;
    structure::Key m_deleteUnitConfigQueryId;
    structure::Key m_deckConfigurationTableName;
    structure::Key m_readQueryId;
};

using DeckConfigurationDBPtr = std::shared_ptr<DeckConfigurationDB>;

}  // namespace kel::game::configuration

KEL_TYPE_NAME(kel::game::configuration::DeckConfigurationDB,
              "KEL.Lib.Game.Configuration.DeckConfigurationDB")
