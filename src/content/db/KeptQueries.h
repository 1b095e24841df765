#pragma once
// KeptQueries: the read statements a reader registered on its database, kept as DBQuery
// records (id, text, expected result columns). A statement the database refuses (its id is
// held already) is logged as "ResourceLinksDBController query for table {0} can not be added "
// (tag "ResourceLinksDBController") and not kept, and running it reads no rows.

#include <memory>
#include <string>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/PropertyList.h"
#include "data/db/resource/DBQuery.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace vandrel::db::detail {

class KeptQueries {
public:
    explicit KeptQueries(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db)
        : m_db(std::move(a_db)) {}

    // Registers the statement and keeps its record; false, with the error naming a_table,
    // when the database holds the id already.
    bool Register(const kel::structure::Key& a_id, std::string a_query,
                  kel::db::PropertyList a_expected, const kel::structure::Key& a_table);
    // True when the statement of the id is kept.
    [[nodiscard]] bool Has(const kel::structure::Key& a_id) const;
    // The rows of the kept statement (inside an Open/Close of its own), each with the expected
    // columns that hold a value of their type; no rows when it is not kept. SQLite's errors
    // raise.
    [[nodiscard]] std::vector<kel::db::PropertyList> Run(
        const kel::structure::Key& a_id, const kel::db::PropertyList& a_params = {}) const;

private:
    [[nodiscard]] const kel::db::resource::DBQuery* find(const kel::structure::Key& a_id) const;

    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
    std::vector<kel::db::resource::DBQuery> m_queries;
};

}  // namespace vandrel::db::detail
