#pragma once
// StockDB: the stock of one stock type in one table of a player database, one row per item
// id ("AquiredID", the id's unsigned hash; "AquiredAmount", the count). Rows are replaced by
// "AquiredID". The entries in memory follow every requested change. Every operation is
// bracketed by Open and Close of the database.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/progresssystem/Stock.h"

namespace kel::progresssystem {

class StockDB {
public:
    // The form of a stock entry the store keeps.
    class WritableStock : public Stock {
    public:
        using Stock::Stock;
        // Sets the count ("CountChanged" when it changed).
        void SetCount(std::int32_t a_count) { Count(a_count); }
    };
    using WritableStockPtr = std::shared_ptr<WritableStock>;

    // Registers the read, write and delete statements of the table on the database; a table
    // name that is not a valid SQL identifier logs an error and registers nothing.
    StockDB(std::shared_ptr<db::sqlite::SqliteDatabase> a_db, structure::Key a_table,
            structure::Key a_stockType);

    // Replaces Stocks by the table's rows, in row order (ids without name or namespace); a row
    // lacking a column is skipped with a warning.
    void Read();
    // Writes the amount of the id, then sets the first entry of the id to it or appends a new
    // entry with the id as given.
    void Write(const structure::Key& a_id, std::int32_t a_amount);
    // Deletes the row of the id and every entry of the id.
    void Delete(const structure::Key& a_id);

    [[nodiscard]] const std::vector<WritableStockPtr>& Stocks() const noexcept { return m_stocks; }
    [[nodiscard]] const structure::Key& StockType() const noexcept { return m_stockType; }
    [[nodiscard]] const structure::Key& Table() const noexcept { return m_table; }
    [[nodiscard]] const std::shared_ptr<db::sqlite::SqliteDatabase>& Database() const noexcept {
        return m_db;
    }

private:
    std::shared_ptr<db::sqlite::SqliteDatabase> m_db;
    structure::Key m_table;
    structure::Key m_stockType;
    structure::Key m_aquiredId;
    structure::Key m_aquiredAmount;
    structure::Key m_readQuery;
    structure::Key m_writeQuery;
    structure::Key m_deleteQuery;
    std::vector<WritableStockPtr> m_stocks;
};

}  // namespace kel::progresssystem

KEL_TYPE_NAME(kel::progresssystem::StockDB::WritableStock,
              "KEL.Lib.ProgressSystem.StockDB.WritableStock")
