/*
 * Fills one property resource manager from several resource kinds by running the base's
 * initResource for each entry of m_resourceIds. The kinds are handled in list order, and an empty
 * list reads nothing and logs nothing.
 */
#include "data/db/resource/AbilityPropertyResourceManagerDBInitializer.h"

namespace kel::db::resource {

AbilityPropertyResourceManagerDBInitializer::AbilityPropertyResourceManagerDBInitializer(
    std::vector<structure::Key> a_resourceIds,
    std::shared_ptr<IResourceLinksDBController> a_dbController,
    std::shared_ptr<kel::resource::PropertyResourceManager> a_resourceManager)
    : PropertyResourceManagerDBInitializer(structure::Key(), std::move(a_dbController),
                                           std::move(a_resourceManager)),
      m_resourceIds(std::move(a_resourceIds)) {}

// The reference is copied twice, into the base and into the one-element list, so Init runs the
// same loop here as it does for a list of kinds.
AbilityPropertyResourceManagerDBInitializer::AbilityPropertyResourceManagerDBInitializer(
    const structure::Key& a_resourceId, std::shared_ptr<IResourceLinksDBController> a_dbController,
    std::shared_ptr<kel::resource::PropertyResourceManager> a_resourceManager)
    : PropertyResourceManagerDBInitializer(a_resourceId, std::move(a_dbController),
                                           std::move(a_resourceManager)),
      m_resourceIds{a_resourceId} {}

void AbilityPropertyResourceManagerDBInitializer::Init() {
    for (const structure::Key& resourceId : m_resourceIds) {
        initResource(resourceId);
    }
}

}  // namespace kel::db::resource
