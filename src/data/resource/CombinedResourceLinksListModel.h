#pragma once
// CombinedResourceLinksListModel: a list model of resource links that can take in the
// resources of another model's entries of the same (or a mapped) category. Combining
// adds no entry and never replaces a resource already linked under an id.

#include <memory>
#include <unordered_map>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinksListModel.h"

namespace kel::resource {

class CombinedResourceLinksListModel : public ResourceLinksListModel {
public:
    // Own category -> the category of the other model's entry that gives its resources.
    using CategoryMapping =
        std::unordered_map<structure::Key, structure::Key, structure::KeyHasher>;

    // For each entry of the other model in its order, the first own entry of the same
    // Category takes every resource the other entry holds, in link order, by
    // InsertResource; other entries are ignored.
    void CombineWithModel(const ResourceLinksListModel& a_other);
    // For each own entry in order whose Category is mapped, the first entry of the other
    // model whose Category is the mapped one gives its resources the same way.
    void CombineWithModel(const ResourceLinksListModel& a_other, const CategoryMapping& a_mapping);
};

using CombinedResourceLinksListModelPtr = std::shared_ptr<CombinedResourceLinksListModel>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::CombinedResourceLinksListModel,
              "KEL.Lib.Resource.CombinedResourceLinksListModel")
