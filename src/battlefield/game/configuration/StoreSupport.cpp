/*
 * Reads keys and texts out of result rows and brackets a group of writes in one transaction. The
 * readers warn about a column they cannot use and give an empty result, so the caller decides
 * whether to skip the row. The bracket turns an exception or a failed step into a reason text.
 */
#include "battlefield/game/configuration/StoreSupport.h"

#include <exception>

#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/Transaction.h"
#include "data/db/exension/PropertyHelper.h"

namespace kel::game::configuration::detail {

using db::exension::PropertyHelper;
using structure::Key;

Key StoredKeyOf(const db::PropertyList& a_row, const Key& a_column, const Key& a_read) {
    const auto value = PropertyHelper::FindProperty<std::int64_t>(a_column, a_row);
    if (value == nullptr) {
        db::WarnNullColumn(a_read, a_column);
        return {};
    }
    // A value that is no key hash still ends in a return: the key then has no value, which callers
    // test with HasValue.
    Key key = db::KeyFromStored("", value->Value());
    if (!key.HasValue()) {
        db::WarnNoKeyHash(a_read, a_column, value->Value());
    }
    return key;
}

std::optional<std::string> StoredTextOf(const db::PropertyList& a_row, const Key& a_column,
                                        const Key& a_read) {
    const auto value = PropertyHelper::FindProperty<std::string>(a_column, a_row);
    if (value == nullptr) {
        db::WarnNullColumn(a_read, a_column);
        return std::nullopt;
    }
    return value->Value();
}

std::string HashText(const Key& a_key) {
    return std::to_string(a_key.Hash());
}

std::optional<std::string> RunInTransaction(db::sqlite::SqliteDatabase& a_db,
                                            const std::function<bool()>& a_steps) {
    const db::OpenScope scope(a_db);
    if (!scope.Opened()) {
        return "the database cannot be opened";
    }
    try {
        // Declared after the scope, so it is destroyed first: a rollback still finds the database
        // open.
        db::Transaction transaction(a_db);
        if (!a_steps()) {
            return "a statement failed";  // the transaction rolls back
        }
        transaction.Commit();
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

}  // namespace kel::game::configuration::detail
