/*
 * Collects hash, name and optional namespace in one pass over a row and builds the key as soon as
 * the needed parts are there. The columns may come in any order, and a property of an unexpected
 * type counts as missing.
 */
#include "data/db/exension/KeyHelper.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/db/RowReading.h"

namespace kel::db::exension {

structure::Key KeyHelper::CreateKey(const structure::Key& a_hashColumn,
                                    const structure::Key& a_nameColumn, const PropertyList& a_row,
                                    const structure::Key& a_namespaceColumn) {
    std::optional<std::string> name;
    if (!a_nameColumn.HasValue()) {
        debug::Logger::Error("KeyHelper", Format("Key {0} has no table name!", a_hashColumn));
        name = std::string();
    }
    // Stands for a hash not seen yet; the HashOfStored check below has to turn it down for a row
    // without the column to give no key.
    std::int64_t hash = -1;
    std::optional<std::string> namespaceText;
    const bool withNamespace = a_namespaceColumn.HasValue();
    for (const auto& property : a_row) {
        if (property == nullptr) {
            continue;
        }
        const structure::Key& id = property->Id();
        if (id == a_hashColumn) {
            if (const auto* typed =
                    dynamic_cast<const kel::basic::Property<std::int64_t>*>(property.get())) {
                hash = typed->Value();
            }
        }
        // Without a name column the name is already the empty text, and this test keeps a property
        // with an empty id from overwriting it.
        if (a_nameColumn.HasValue() && id == a_nameColumn) {
            if (const auto* typed =
                    dynamic_cast<const kel::basic::Property<std::string>*>(property.get())) {
                name = typed->Value();
            }
        }
        if (withNamespace && id == a_namespaceColumn) {
            if (const auto* typed =
                    dynamic_cast<const kel::basic::Property<std::string>*>(property.get())) {
                namespaceText = typed->Value();
            }
        }
        // Tested after each property: in a row of name, then hash, the key is made at the second
        // one and the rest is not looked at.
        if (HashOfStored(hash) && name.has_value()) {
            if (!withNamespace) {
                return KeyFromStored(*name, hash);
            }
            if (namespaceText.has_value()) {
                return KeyFromStored(*name, hash, structure::Key(*namespaceText));
            }
        }
    }
    // Reached when a needed part never turned up, including a requested namespace.
    return {};
}

}  // namespace kel::db::exension
