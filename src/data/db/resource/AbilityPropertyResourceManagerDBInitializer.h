#pragma once
// AbilityPropertyResourceManagerDBInitializer: a property resource manager initializer over
// several resource kinds, filled in the order given.

#include <memory>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/resource/PropertyResourceManagerDBInitializer.h"

namespace kel::db::resource {

class AbilityPropertyResourceManagerDBInitializer : public PropertyResourceManagerDBInitializer {
public:
    // Over the kinds given (the single kind of the base stays empty).
    AbilityPropertyResourceManagerDBInitializer(
        std::vector<structure::Key> a_resourceIds,
        std::shared_ptr<IResourceLinksDBController> a_dbController,
        std::shared_ptr<kel::resource::PropertyResourceManager> a_resourceManager);
    // Over one kind, which is also the base's kind.
    AbilityPropertyResourceManagerDBInitializer(
        const structure::Key& a_resourceId,
        std::shared_ptr<IResourceLinksDBController> a_dbController,
        std::shared_ptr<kel::resource::PropertyResourceManager> a_resourceManager);

    // The base's Init for each kind in order; a kind without resources logs its error and
    // the next one follows.
    void Init() override;

private:
    std::vector<structure::Key> m_resourceIds;
};

}  // namespace kel::db::resource
