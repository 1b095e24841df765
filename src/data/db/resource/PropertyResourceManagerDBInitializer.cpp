/*
 * Moves the resources of a kind from a database controller into a property resource manager. Init
 * passes the stored kind to initResource, which asks the controller to read the kind if it has not
 * yet, fetches the resources, and hands them on. A null controller ends in the same logged error
 * as a kind without resources.
 */
#include "data/db/resource/PropertyResourceManagerDBInitializer.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::db::resource {

PropertyResourceManagerDBInitializer::PropertyResourceManagerDBInitializer(
    structure::Key a_resourceId, std::shared_ptr<IResourceLinksDBController> a_dbController,
    std::shared_ptr<kel::resource::PropertyResourceManager> a_resourceManager)
    : m_resourceId(std::move(a_resourceId)),
      m_dbController(std::move(a_dbController)),
      m_resourceManager(std::move(a_resourceManager)) {}

void PropertyResourceManagerDBInitializer::Init() {
    initResource(m_resourceId);
}

void PropertyResourceManagerDBInitializer::initResource(const structure::Key& a_resourceId) {
    std::optional<std::vector<kel::resource::PropertyResourcePtr>> resources;
    if (m_dbController != nullptr) {
        if (!m_dbController->IsRead(a_resourceId)) {
            (void)m_dbController->Read(a_resourceId);
        }
        // The result of Read is dropped on purpose: a failed read shows here as missing or empty
        // resources.
        resources = m_dbController->Resources(a_resourceId);
    }
    if (!resources.has_value() || resources->empty()) {
        debug::Logger::Error(
            "PropertyResourceManagerDBInitializer",
            Format("PropertyResourceManagerDBInitializer resource {0} can not be found ",
                   a_resourceId));
        return;
    }
    if (m_resourceManager != nullptr) {
        m_resourceManager->InitResources(*resources);
    }
}

}  // namespace kel::db::resource
