#include "data/resource/CombinedResourceLinksListModel.h"

#include <vector>

namespace kel::resource {

using structure::Key;

namespace {

// The first entry's links of the category in the model, or none.
ResourceLinksPtr FirstOfCategory(const ResourceLinksListModel& a_model, const Key& a_category) {
    for (const ResourceLinksPtr& links : a_model.Values()) {
        if (links != nullptr && links->Category() == a_category) {
            return links;
        }
    }
    return nullptr;
}

// Inserts every filled resource of the source into the target, in link order. The
// resources are taken first, so combining links with themselves changes nothing.
void GiveResources(const ResourceLinks& a_source, ResourceLinks& a_target) {
    const std::vector<IResourcePtr> resources = a_source.Resources().Values();
    for (const IResourcePtr& resource : resources) {
        if (resource != nullptr) {
            a_target.InsertResource(resource);
        }
    }
}

}  // namespace

void CombinedResourceLinksListModel::CombineWithModel(const ResourceLinksListModel& a_other) {
    const std::vector<ResourceLinksPtr> others = a_other.Values();
    for (const ResourceLinksPtr& other : others) {
        if (other == nullptr) {
            continue;
        }
        if (const ResourceLinksPtr own = FirstOfCategory(*this, other->Category())) {
            GiveResources(*other, *own);
        }
    }
}

void CombinedResourceLinksListModel::CombineWithModel(const ResourceLinksListModel& a_other,
                                                      const CategoryMapping& a_mapping) {
    const std::vector<ResourceLinksPtr> owns = Values();
    for (const ResourceLinksPtr& own : owns) {
        if (own == nullptr) {
            continue;
        }
        const auto mapped = a_mapping.find(own->Category());
        if (mapped == a_mapping.end()) {
            continue;
        }
        if (const ResourceLinksPtr other = FirstOfCategory(a_other, mapped->second)) {
            GiveResources(*other, *own);
        }
    }
}

}  // namespace kel::resource
