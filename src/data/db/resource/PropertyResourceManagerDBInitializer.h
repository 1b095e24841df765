#pragma once
// PropertyResourceManagerDBInitializer: fills a property resource manager with the
// resources of one kind ("Stat", "Parameter", "Tag") that a game database controller reads.
// Callers make it and call Init at once, inside an Open/Close bracket of their own.

#include <memory>

#include "core/structure/Key.h"
#include "data/db/resource/IResourceLinksDBController.h"
#include "data/resource/PropertyResourceManager.h"

namespace kel::db::resource {

class PropertyResourceManagerDBInitializer {
public:
    PropertyResourceManagerDBInitializer(
        structure::Key a_resourceId, std::shared_ptr<IResourceLinksDBController> a_dbController,
        std::shared_ptr<kel::resource::PropertyResourceManager> a_resourceManager);
    virtual ~PropertyResourceManagerDBInitializer() = default;
    PropertyResourceManagerDBInitializer(const PropertyResourceManagerDBInitializer&) = delete;
    PropertyResourceManagerDBInitializer& operator=(const PropertyResourceManagerDBInitializer&) =
        delete;

    // Has the controller read the kind when it has not yet, and adds its resources to the
    // manager; without resources, logs an error and leaves the manager as it was.
    virtual void Init();

protected:
    // Init for one kind.
    void initResource(const structure::Key& a_resourceId);

    structure::Key m_resourceId;
    std::shared_ptr<IResourceLinksDBController> m_dbController;
    std::shared_ptr<kel::resource::PropertyResourceManager> m_resourceManager;
};

}  // namespace kel::db::resource
