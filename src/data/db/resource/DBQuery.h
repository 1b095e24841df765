/*
 * Bundles what one database statement needs, so that it can be passed around as a unit. The
 * constructor takes its four parts by value and moves them in; afterwards they are reached through
 * const accessors.
 */
#pragma once
// DBQuery: a read-only record of one statement: its id, text, parameters and expected
// result columns.

#include <string>

#include "core/structure/Key.h"
#include "data/db/PropertyList.h"

namespace kel::db::resource {

class DBQuery {
public:
    DBQuery(structure::Key a_queryId, std::string a_query, PropertyList a_params,
            PropertyList a_expectedResults)
        : m_queryId(std::move(a_queryId)),
          m_query(std::move(a_query)),
          m_params(std::move(a_params)),
          m_expectedResults(std::move(a_expectedResults)) {}

    // The accessors return references into this object, so a caller that outlives the DBQuery has
    // to copy what it keeps.
    [[nodiscard]] const structure::Key& QueryId() const noexcept { return m_queryId; }
    [[nodiscard]] const std::string& Query() const noexcept { return m_query; }
    [[nodiscard]] const PropertyList& Params() const noexcept { return m_params; }
    [[nodiscard]] const PropertyList& ExpectedResults() const noexcept { return m_expectedResults; }

private:
    structure::Key m_queryId;
    std::string m_query;
    PropertyList m_params;
    PropertyList m_expectedResults;
};

}  // namespace kel::db::resource
