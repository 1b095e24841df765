/*
 * Searches a row from front to back, skipping null entries, so a later property with the same Id
 * is never reached.
 */
#include "data/db/exension/PropertyHelper.h"

namespace kel::db::exension {

basic::IPropertyPtr PropertyHelper::FindProperty(const structure::Key& a_key,
                                                 const PropertyList& a_row) {
    for (const auto& property : a_row) {
        if (property != nullptr && property->Id() == a_key) {
            return property;
        }
    }
    return nullptr;
}

}  // namespace kel::db::exension
