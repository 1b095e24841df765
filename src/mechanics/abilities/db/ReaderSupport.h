#pragma once
// Helpers the ability readers share: a read that turns a database error into a logged
// refusal, and the key value of a resource property.

#include <exception>
#include <optional>
#include <string_view>

#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"

namespace kel::game::capability::db {

// Runs the read; false, with the error "{tag} cannot read {kind}: {what}", when it raised
// (a missing table or column, a database SQLite cannot read). What it appended stays.
template <class Read>
bool GuardedRead(std::string_view a_tag, const structure::Key& a_kind, Read&& a_read) {
    try {
        a_read();
        return true;
    } catch (const std::exception& error) {
        debug::Logger::Error(a_tag,
                             Format("{0} cannot read {1}: {2}", a_tag, a_kind, error.what()));
        return false;
    }
}

// The value of the key property under the key; none when missing or of another kind.
[[nodiscard]] inline std::optional<structure::Key> KeyValue(
    const basic::PropertyCollection& a_properties, const structure::Key& a_key) {
    if (!a_properties.HasProperty(a_key)) {
        return std::nullopt;
    }
    auto typed = basic::TypedProperty<structure::Key>(a_properties.Property(a_key));
    if (typed == nullptr || !typed->Value()) {
        return std::nullopt;
    }
    return typed->Value();
}

}  // namespace kel::game::capability::db
