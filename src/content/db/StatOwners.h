#pragma once
// The stat resources of entities whose stats one stat table keeps by owner hash: one
// "Stat" resource per entity key that owns stats, in the order of the keys. A stat owner that
// is none of the keys is skipped with the warning "{reader} skips the {n} stats of IdKey {hash}
// in {table}: it names no {what}", never made into a resource without a category.

#include <string_view>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/generic/StatDB.h"
#include "data/resource/PropertyResource.h"

namespace vandrel::db::detail {

[[nodiscard]] std::vector<kel::resource::PropertyResourcePtr> StatResourcesOfOwners(
    kel::db::generic::StatDB::StatMap a_groups, const std::vector<kel::structure::Key>& a_keys,
    std::string_view a_reader, const kel::structure::Key& a_table, std::string_view a_what);

}  // namespace vandrel::db::detail
