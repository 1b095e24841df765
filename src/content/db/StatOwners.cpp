/*
 * Joins stat groups to their owners by hash, in two passes over one map. The first makes a
 * resource for each key that has a group and removes that group; the second warns about what
 * remains.
 */
#include "content/db/StatOwners.h"

#include "core/basic/Format.h"
#include "core/basic/PropertyCollection.h"
#include "core/debug/Logger.h"
#include "data/resource/Keys.h"

namespace vandrel::db::detail {

using kel::structure::Key;

std::vector<kel::resource::PropertyResourcePtr> StatResourcesOfOwners(
    kel::db::generic::StatDB::StatMap a_groups, const std::vector<Key>& a_keys,
    std::string_view a_reader, const Key& a_table, std::string_view a_what) {
    std::vector<kel::resource::PropertyResourcePtr> resources;
    for (const Key& owner : a_keys) {
        const auto found = a_groups.find(Key(std::string_view(), owner.Hash()));
        if (found == a_groups.end()) {
            continue;
        }
        resources.push_back(std::make_shared<kel::resource::PropertyResource>(
            kel::resource::MakeResourceId(kel::resource::Keys::Entry().Stat, owner),
            kel::basic::PropertyCollection(found->second)));
        // Erasing works on the by-value parameter. With keys A, B, A and groups A, C, the result
        // is one resource for A and one warning for C.
        a_groups.erase(found);
    }
    for (const auto& [owner, stats] : a_groups) {
        kel::debug::Logger::Warning(
            a_reader, kel::Format("{0} skips the {1} stats of IdKey {2} in {3}: it names no {4}",
                                  a_reader, stats.size(), owner.Hash(), a_table, a_what));
    }
    return resources;
}

}  // namespace vandrel::db::detail
