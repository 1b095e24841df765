/*
 * Pairs each statement the database accepted with a local record of its expected columns, found
 * again by id. Register adds the records, while Has and Run both search them through find. An id
 * that was refused or never registered therefore ends the same way in Run: an empty list, without
 * touching the database.
 */
#include "content/db/KeptQueries.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"

namespace vandrel::db::detail {

using kel::structure::Key;

bool KeptQueries::Register(const Key& a_id, std::string a_query, kel::db::PropertyList a_expected,
                           const Key& a_table) {
    if (!m_db->PrepareQuery(a_id, a_query)) {
        kel::debug::Logger::Error(
            "ResourceLinksDBController",
            kel::Format("ResourceLinksDBController query for table {0} can not be added ",
                        a_table));
        return false;
    }
    // Recorded after the database has accepted the id, so a refused statement is not found later.
    // The text can be moved now, since PrepareQuery has already had it.
    m_queries.emplace_back(a_id, std::move(a_query), kel::db::PropertyList(),
                           std::move(a_expected));
    return true;
}

bool KeptQueries::Has(const Key& a_id) const {
    return find(a_id) != nullptr;
}

std::vector<kel::db::PropertyList> KeptQueries::Run(const Key& a_id,
                                                    const kel::db::PropertyList& a_params) const {
    const kel::db::resource::DBQuery* query = find(a_id);
    if (query == nullptr) {
        return {};
    }
    // Lives until the returned rows are built, so the database is not closed while they are being
    // read.
    const kel::db::OpenScope scope(*m_db);
    return m_db->ReadMultiple(a_id, a_params, query->ExpectedResults())->Results();
}

// The pointer leads into m_queries; a later Register can reallocate the vector, so don't keep it
// beyond the call.
const kel::db::resource::DBQuery* KeptQueries::find(const Key& a_id) const {
    const auto found = std::find_if(
        m_queries.begin(), m_queries.end(),
        [&a_id](const kel::db::resource::DBQuery& a_query) { return a_query.QueryId() == a_id; });
    return found != m_queries.end() ? &*found : nullptr;
}

}  // namespace vandrel::db::detail
