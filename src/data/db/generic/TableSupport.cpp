/*
 * Builds keys from table rows for the generic tables. AutoKey makes one from a numeric row id and
 * the full path of a type key, while KeyColumns derives a hash and a name column from one base
 * column, adds both to the expected properties before a read, and makes the key from the row
 * afterwards.
 */
#include "data/db/generic/TableSupport.h"

#include "data/db/RowReading.h"
#include "data/db/exension/KeyHelper.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/generic/Keys.h"

namespace kel::db::generic::detail {

using structure::Key;

Key AutoKey(const Key& a_idColumn, const Key& a_type, const PropertyList& a_row) {
    const auto id = exension::PropertyHelper::FindProperty<std::int64_t>(a_idColumn, a_row);
    if (id == nullptr) {
        return {};
    }
    return KeyFromStored(a_type.FullPath(), id->Value(), Keys::Resource().Auto);
}

KeyColumns::KeyColumns(const Key& a_column)
    : hash(a_column + Keys::KeyDB().Hash), name(a_column + Keys::KeyDB().Name) {}

void KeyColumns::Expect(PropertyList& a_expected) const {
    a_expected.push_back(MakeProperty<std::int64_t>(hash, 0));
    a_expected.push_back(MakeProperty<std::string>(name, ""));
}

Key KeyColumns::Of(const PropertyList& a_row) const {
    return exension::KeyHelper::CreateKey(hash, name, a_row);
}

}  // namespace kel::db::generic::detail
