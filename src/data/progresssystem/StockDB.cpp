/*
 * Keeps the item counts of one table and a matching list of entries in memory. The constructor
 * registers three statements under keys built from the table name, and Read, Write and Delete run
 * them by those keys. Write and Delete change the table first and the list second, so lookups in
 * the list need no query.
 */
#include "data/progresssystem/StockDB.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/generic/Keys.h"
#include "data/progresssystem/Keys.h"

namespace kel::progresssystem {
namespace {

using db::MakeProperty;
using db::exension::PropertyHelper;
using structure::Key;

}  // namespace

StockDB::StockDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db, Key a_table, Key a_stockType)
    : m_db(std::move(a_db)),
      m_table(std::move(a_table)),
      m_stockType(std::move(a_stockType)),
      m_aquiredId(Keys::AquiredDB().AquiredID),
      m_aquiredAmount(Keys::AquiredDB().AquiredAmount) {
    const auto& operation = db::generic::Keys::Operation();
    // Each key starts with the table's key, so stores for different tables can register their
    // statements on one database without sharing keys.
    m_readQuery = m_table + operation.ReadAll;
    m_writeQuery = m_table + operation.Write;
    m_deleteQuery = m_table + operation.Delete;
    // Table and column names cannot be bound as SQL parameters and have to be put into the text,
    // so each must first pass as an identifier.
    const auto table = db::SqlIdentifier::From(m_table);
    const auto id = db::SqlIdentifier::From(m_aquiredId);
    const auto amount = db::SqlIdentifier::From(m_aquiredAmount);
    if (!table || !id || !amount) {
        return;
    }
    (void)m_db->PrepareQuery(
        m_readQuery,
        db::FormatSql("SELECT {1} AS '{1}', {2} AS '{2}' FROM {0}", *table, *id, *amount));
    (void)m_db->PrepareQuery(
        m_writeQuery,
        db::FormatSql("INSERT OR REPLACE INTO {0} ( {1}, {2} ) VALUES ( @{1}, @{2} );", *table, *id,
                      *amount));
    (void)m_db->PrepareQuery(m_deleteQuery,
                             db::FormatSql("DELETE FROM {0} WHERE {1} = @{1};", *table, *id));
}

void StockDB::Read() {
    std::vector<WritableStockPtr> stocks;
    // Stays open to the end of the method, covering both the query and the walk over its results.
    const db::OpenScope scope(*m_db);
    const auto result = m_db->ReadMultiple(m_readQuery, {},
                                           {MakeProperty<std::int64_t>(m_aquiredId, 0),
                                            MakeProperty<std::int64_t>(m_aquiredAmount, 0)});
    for (const db::PropertyList& row : result->Results()) {
        const auto id = PropertyHelper::FindProperty<std::int64_t>(m_aquiredId, row);
        const auto amount = PropertyHelper::FindProperty<std::int64_t>(m_aquiredAmount, row);
        if (id == nullptr || amount == nullptr) {
            // Names one column only: when both are absent, the warning is about the id.
            db::WarnNullColumn(m_table, id == nullptr ? m_aquiredId : m_aquiredAmount);
            continue;
        }
        Key stockId = db::KeyFromStored("", id->Value());
        // A stored number that yields no usable key cannot identify an item, so the row is skipped
        // with a warning and the rest are still read.
        if (!stockId.HasValue()) {
            db::WarnNoKeyHash(m_table, m_aquiredId, id->Value());
            continue;
        }
        stocks.push_back(basic::KObject::Make<WritableStock>(
            std::move(stockId), m_stockType, static_cast<std::int32_t>(amount->Value())));
    }
    // The list is replaced only after all rows are converted. The entries are new objects, so a
    // StockPtr obtained before Read no longer follows the store.
    m_stocks = std::move(stocks);
}

void StockDB::Write(const Key& a_id, std::int32_t a_amount) {
    {
        // The inner block ends the scope before the list is touched, so CountChanged listeners
        // called by SetCount run after this scope has ended.
        const db::OpenScope scope(*m_db);
        (void)m_db->Update(m_writeQuery,
                           {MakeProperty<std::int64_t>(m_aquiredId, db::StoredHash(a_id)),
                            MakeProperty<std::int64_t>(m_aquiredAmount, a_amount)});
    }
    const auto found =
        std::find_if(m_stocks.begin(), m_stocks.end(),
                     [&a_id](const WritableStockPtr& a_stock) { return a_stock->Id() == a_id; });
    // An existing entry is updated in place, which keeps pointers and signal connections to it
    // valid; raising 3 to 4 emits CountChanged, writing 3 again does not.
    if (found != m_stocks.end()) {
        (*found)->SetCount(a_amount);
    } else {
        m_stocks.push_back(basic::KObject::Make<WritableStock>(a_id, m_stockType, a_amount));
    }
}

void StockDB::Delete(const Key& a_id) {
    {
        const db::OpenScope scope(*m_db);
        (void)m_db->Delete(m_deleteQuery,
                           {MakeProperty<std::int64_t>(m_aquiredId, db::StoredHash(a_id))});
    }
    // Only the list lets go of the entry; a caller still holding its StockPtr keeps the object
    // with its last count.
    std::erase_if(m_stocks,
                  [&a_id](const WritableStockPtr& a_stock) { return a_stock->Id() == a_id; });
}

}  // namespace kel::progresssystem
