#pragma once
// IKELDatabase: the library's database interface. Statements are registered once under Key
// ids and run by id with parameters bound by key path ("@" + the property key's full path);
// rows come back into properties by column alias. Every use is bracketed by Open and Close
// (see OpenScope), which are reference-counted.

#include <memory>
#include <string>

#include "core/structure/Key.h"
#include "data/db/ConnectionState.h"
#include "data/db/IKELDatabaseResult.h"
#include "data/db/PropertyList.h"

namespace kel::db {

class IKELDatabase {
public:
    virtual ~IKELDatabase() = default;
    IKELDatabase(const IKELDatabase&) = delete;
    IKELDatabase& operator=(const IKELDatabase&) = delete;

    // The connection's state; Closed without a connection.
    [[nodiscard]] virtual ConnectionState State() const = 0;
    // Opens the connection (or counts one more use of an open one); false when it cannot be
    // opened, in which case nothing is counted.
    virtual bool Open() = 0;
    // Ends one use; closes the connection when the last use ends. True only when this call
    // closed it.
    virtual bool Close() = 0;
    // Registers the statement text under the id; false, keeping the first text, when the id
    // already has one.
    virtual bool PrepareQuery(const structure::Key& a_id, std::string a_query) = 0;
    // Runs a query and fills the expected properties from its first row.
    [[nodiscard]] virtual std::shared_ptr<IKELDatabaseReadResult> Read(
        const structure::Key& a_queryId, const PropertyList& a_params,
        const PropertyList& a_expected) = 0;
    // Runs a query and gives one new list of properties per row.
    [[nodiscard]] virtual std::shared_ptr<IKELDatabaseReadResults> ReadMultiple(
        const structure::Key& a_queryId, const PropertyList& a_params,
        const PropertyList& a_expected) = 0;
    // Runs an inserting statement; the result carries the new row id.
    [[nodiscard]] virtual std::shared_ptr<IKELDatabaseInsertResult> Insert(
        const structure::Key& a_queryId, const PropertyList& a_params) = 0;
    // Runs a changing statement.
    [[nodiscard]] virtual std::shared_ptr<IKELDatabaseBoolResult> Update(
        const structure::Key& a_queryId, const PropertyList& a_params) = 0;

protected:
    IKELDatabase() = default;
};

}  // namespace kel::db
