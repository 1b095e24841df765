/*
 * Keeps decks in a database table, their units in a second table, and all loaded decks in memory.
 * Construction prepares the statements and then reads the stored decks, resolving each unit key
 * through the unit configuration store. Writing and deleting run their statements in one
 * transaction and touch the in-memory table only after it has succeeded, so that memory does not
 * run ahead of the database. Lookups such as whether a deck is already known use the in-memory
 * table, not the database.
 */
#include "battlefield/game/configuration/DeckConfigurationDB.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "battlefield/game/configuration/Keys.h"
#include "battlefield/game/configuration/StoreSupport.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"

namespace kel::game::configuration {
namespace {

using db::MakeProperty;
using db::SqlIdentifier;
using structure::Key;

constexpr const char* kTag = "DeckConfigurationDB";

// Each column name also serves as its parameter name, so the properties passed at run time must be
// named after the columns. Table T with columns A and B gives INSERT INTO T ( A, B ) VALUES( @A,
// @B ). The deck table and the unit table share this template, and the delete below as well.
constexpr const char* kInsert = "INSERT INTO {0} ( {1}, {2} ) VALUES( @{1}, @{2} );";
constexpr const char* kDelete = "DELETE FROM {0} WHERE {1} = @{1};";
// Every deck entry with its deck's columns: decks in key order, entries in the order written.
constexpr const char* kRead =
    "SELECT {0}.{1} AS '{1}', {0}.{2} AS '{2}', {0}.{3} AS '{3}', {4}.{5} AS '{5}' FROM {0} "
    "JOIN {4} ON {0}.{1} = {4}.{1} ORDER BY {0}.{1}, {4}.rowid;";

// A deck as it is read, before it is entered.
struct StoredDeck {
    // Name and hero are taken from the first usable row of the deck; later rows only add units.
    std::string name;
    Key hero;
    std::vector<UnitConfigurationPtr> units;
};

}  // namespace

// The order matters: reading needs the statement prepared just before it. The unit configuration
// store must already hold its units at this point, because the unit keys are resolved here and not
// looked up again later.
DeckConfigurationDB::DeckConfigurationDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db,
                                         UnitConfigurationDBPtr a_unitConfigurationDB,
                                         Key a_tableName)
    : m_db(std::move(a_db)),
      m_unitConfigurationDB(std::move(a_unitConfigurationDB)),
      m_deckConfigurationTableName(std::move(a_tableName)) {
    prepareStatements();
    readDecks();
}

void DeckConfigurationDB::prepareStatements() {
    const auto& query = Keys::Query();
    const auto& column = Keys::Column();
    const Key& name = m_deckConfigurationTableName;
    // The table name is part of every query id, so stores for different deck tables do not share
    // ids on the same database.
    m_insertQueryId = query.InsertQuery + name;
    m_deleteQueryId = query.DeleteQuery + name;
    m_insertUnitConfigQueryId = query.InsertUnitConfigQueryId + name;
    m_deleteUnitConfigQueryId = query.DeleteUnitConfigQueryId + name;
    m_readQueryId = column.DeckConfigurationKey + name;

    const auto table = SqlIdentifier::From(name);
    const auto key = SqlIdentifier::From(column.DeckConfigurationKey);
    const auto deckName = SqlIdentifier::From(column.DeckConfigurationName);
    const auto hero = SqlIdentifier::From(column.HeroKey);
    const auto units = SqlIdentifier::From(Keys::Table().DeckUnit);
    const auto unit = SqlIdentifier::From(column.UnitConfigurationKey);
    if (!table || !key || !deckName || !hero || !units || !unit) {
        return;  // logged; no statement is registered, so nothing is read or written
    }
    (void)m_db->PrepareQuery(m_insertQueryId, db::FormatSql(kInsert, *table, *deckName, *hero));
    (void)m_db->PrepareQuery(m_deleteQueryId, db::FormatSql(kDelete, *table, *key));
    (void)m_db->PrepareQuery(m_insertUnitConfigQueryId,
                             db::FormatSql(kInsert, *units, *key, *unit));
    (void)m_db->PrepareQuery(m_deleteUnitConfigQueryId, db::FormatSql(kDelete, *units, *key));
    (void)m_db->PrepareQuery(m_readQueryId,
                             db::FormatSql(kRead, *table, *key, *deckName, *hero, *units, *unit));
}

void DeckConfigurationDB::readDecks() {
    // Also the way out when prepareStatements returned early: the id is then unprepared and the
    // store starts without decks.
    if (!m_db->IsQueryPrepared(m_readQueryId)) {
        debug::Logger::Error(
            kTag, "DeckConfigurationDB read configurations query for table can not be added ");
        return;
    }
    const auto& column = Keys::Column();
    // Rows are gathered here first and entered into the member table only after the whole result
    // was read, so an error halfway leaves no partly read decks behind.
    db::generic::OrderedKeyMap<StoredDeck> read;
    {
        const db::OpenScope scope(*m_db);
        if (!scope.Opened()) {
            debug::Logger::Error(kTag, Format("DeckConfigurationDB cannot open {0} to read {1}",
                                              m_db->FileName(), m_deckConfigurationTableName));
            return;
        }
        try {
            const auto result =
                m_db->ReadMultiple(m_readQueryId, {},
                                   {MakeProperty<std::int64_t>(column.DeckConfigurationKey, 0),
                                    MakeProperty<std::string>(column.DeckConfigurationName, ""),
                                    MakeProperty<std::int64_t>(column.HeroKey, 0),
                                    MakeProperty<std::int64_t>(column.UnitConfigurationKey, 0)});
            for (const db::PropertyList& row : result->Results()) {
                const Key deck =
                    detail::StoredKeyOf(row, column.DeckConfigurationKey, m_readQueryId);
                const auto name =
                    detail::StoredTextOf(row, column.DeckConfigurationName, m_readQueryId);
                const Key hero = detail::StoredKeyOf(row, column.HeroKey, m_readQueryId);
                const Key unit =
                    detail::StoredKeyOf(row, column.UnitConfigurationKey, m_readQueryId);
                // A row lacking any of the four values is skipped as a whole; a deck with no other
                // row does not appear at all.
                if (!deck.HasValue() || !name || !hero.HasValue() || !unit.HasValue()) {
                    continue;
                }
                // The join repeats the deck's columns for each unit, so rows (7, u1), (7, u2), (9,
                // u3) become deck 7 with two units and deck 9 with one.
                StoredDeck* stored = read.Find(deck);
                if (stored == nullptr) {
                    (void)read.TryAdd(deck, StoredDeck{*name, hero, {}});
                    stored = read.Find(deck);
                }
                const UnitConfigurationPtr* configuration =
                    m_unitConfigurationDB != nullptr
                        ? m_unitConfigurationDB->UnitConfigurations().Find(unit)
                        : nullptr;
                // Only the unit is dropped. The deck was entered above and stays, with fewer units
                // or even none; without a unit store this happens for every row.
                if (configuration == nullptr) {
                    debug::Logger::Error(kTag, Format("DeckConfigurationDB read configurations "
                                                      "query cannot find UnitConfiguration {0}",
                                                      unit));
                    continue;
                }
                stored->units.push_back(*configuration);
            }
        } catch (const std::exception& error) {
            debug::Logger::Error(kTag, Format("DeckConfigurationDB cannot read {0}, so it holds "
                                              "no deck: {1}",
                                              m_deckConfigurationTableName, error.what()));
            return;
        }
    }
    for (auto& [key, stored] : read) {
        (void)m_deckConfigurations.TryAdd(
            key, std::make_shared<DeckConfiguration>(key, stored.name, stored.hero, stored.units));
    }
}

// Returns a new list in the table's order. Later writes and deletes do not change that list, but
// the decks in it are shared with the store.
std::vector<DeckConfigurationPtr> DeckConfigurationDB::DeckConfigurations() const {
    std::vector<DeckConfigurationPtr> decks;
    decks.reserve(m_deckConfigurations.Count());
    for (const auto& entry : m_deckConfigurations) {
        decks.push_back(entry.second);
    }
    return decks;
}

bool DeckConfigurationDB::WriteConfiguration(const DBInsertDeckConfigurationPtr& a_deck) {
    // The message says that nothing was changed, so each use of this has to come before the deck's
    // id and the in-memory table are updated.
    const auto failed = [&](std::string_view a_reason) {
        debug::Logger::Error(
            kTag, Format("DeckConfigurationDB cannot write deck {0} ({1}) to {2}; nothing was "
                         "changed: {3}",
                         a_deck != nullptr ? a_deck->ConfigName() : std::string(),
                         a_deck != nullptr ? detail::HashText(a_deck->ConfigId()) : std::string(),
                         m_deckConfigurationTableName, a_reason));
        return false;
    };
    if (a_deck == nullptr) {
        return failed("no deck");
    }
    // One key with hash 0, the hero's or a unit's, refuses the whole deck before the database is
    // touched. The units need no null check because the deck's constructor removes null entries.
    bool storable = a_deck->Hero().Hash() != 0;
    for (const UnitConfigurationPtr& unit : a_deck->UnitConfigurations()) {
        storable = storable && unit->ConfigId().Hash() != 0;
    }
    if (!storable) {
        return failed("a key without hash could not be read back");
    }
    // Decided by the in-memory table alone. A deck whose id is not in it, be it Key::Null() or the
    // id of a deck deleted meanwhile, is inserted as a new row and gets a new id.
    const bool known = m_deckConfigurations.Contains(a_deck->ConfigId());
    std::optional<Key> key;
    const std::optional<std::string> failure = detail::RunInTransaction(*m_db, [&] {
        key = writeRows(*a_deck, known);
        return key.has_value();
    });
    // Past this check the key has a value, since the lambda reports success only when writeRows
    // returned one.
    if (failure) {
        return failed(*failure);
    }
    // The id is assigned only after success, so a new deck whose write failed keeps its old id and
    // can be passed in again as new.
    if (!known) {
        a_deck->SetConfigId(*key);
    }
    // Replaces the entry of a known deck or adds a new one. The table holds the caller's own
    // object, so later changes made through that pointer show in the store too.
    m_deckConfigurations.Set(*key, a_deck);
    return true;
}

// Runs inside the caller's transaction and returns the deck's key, or nothing at the first
// statement that fails, which makes the caller's lambda report failure.
std::optional<Key> DeckConfigurationDB::writeRows(const DeckConfiguration& a_deck, bool a_known) {
    const auto& column = Keys::Column();
    Key key = a_deck.ConfigId();
    // A known deck keeps its key and has its old unit rows removed, so that units taken out of the
    // deck do not linger and the rows written below follow the current order.
    if (a_known) {
        if (!detail::Ran(*m_db->Delete(
                m_deleteUnitConfigQueryId,
                {MakeProperty<std::int64_t>(column.DeckConfigurationKey, db::StoredHash(key))}))) {
            return std::nullopt;
        }
    } else {
        const auto inserted = m_db->Insert(
            m_insertQueryId,
            {MakeProperty<std::string>(column.DeckConfigurationName, a_deck.ConfigName()),
             MakeProperty<std::int64_t>(column.HeroKey, db::StoredHash(a_deck.Hero()))});
        if (!detail::Ran(*inserted) || !inserted->Result()) {
            return std::nullopt;
        }
        // The row id of the new deck becomes its key, which is why the deck row goes in before the
        // unit rows that refer to it.
        key = db::KeyFromStored("", inserted->InsertId());
        if (!key.HasValue()) {
            return std::nullopt;  // a row id no key can carry
        }
    }
    // Built only now because the insert above may have replaced the key; every unit row carries
    // this same value.
    const auto deck = MakeProperty<std::int64_t>(column.DeckConfigurationKey, db::StoredHash(key));
    // One row per unit in deck order. Reading sorts by rowid, so this order is what restores the
    // deck's order, and a unit listed twice gets two rows.
    for (const UnitConfigurationPtr& unit : a_deck.UnitConfigurations()) {
        const auto written =
            m_db->Insert(m_insertUnitConfigQueryId,
                         {deck, MakeProperty<std::int64_t>(column.UnitConfigurationKey,
                                                           db::StoredHash(unit->ConfigId()))});
        if (!detail::Ran(*written) || !written->Result()) {
            return std::nullopt;
        }
    }
    return key;
}

bool DeckConfigurationDB::DeleteConfiguration(const Key& a_deckId) {
    const auto failed = [&](std::string_view a_reason) {
        debug::Logger::Error(
            kTag, Format("DeckConfigurationDB cannot delete deck {0} from {1}; "
                         "nothing was changed: {2}",
                         detail::HashText(a_deckId), m_deckConfigurationTableName, a_reason));
        return false;
    };
    // One property list serves both deletes, as the deck table and the unit table name this column
    // alike.
    const db::PropertyList key = {
        MakeProperty<std::int64_t>(Keys::Column().DeckConfigurationKey, db::StoredHash(a_deckId))};
    // Removes the deck row first, then its unit rows; the second delete is skipped when the first
    // fails. Whether the id is in the in-memory table is not checked, so the outcome rests on the
    // statements alone.
    const std::optional<std::string> failure = detail::RunInTransaction(*m_db, [&] {
        return detail::Ran(*m_db->Delete(m_deleteQueryId, key)) &&
               detail::Ran(*m_db->Delete(m_deleteUnitConfigQueryId, key));
    });
    // Leaving here keeps the deck in memory, in step with the database rows.
    if (failure) {
        return failed(*failure);
    }
    (void)m_deckConfigurations.Remove(a_deckId);
    return true;
}

}  // namespace kel::game::configuration
