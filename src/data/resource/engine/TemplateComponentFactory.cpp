/*
 * Builds the view table of the factory from the templates of a manager view among its children.
 * The view is found first, then given a manager if it has none, and only then are the templates
 * read, since binding is what turns the view's records into resources.
 */
#include "data/resource/engine/TemplateComponentFactory.h"

#include <vector>

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "data/resource/TemplateResourceManager.h"
#include "data/resource/engine/TemplateCreatorComponentKBehaviorDB.h"
#include "platform/engine/SceneObject.h"

namespace kel::resource::engine {

std::shared_ptr<mvc::engine::IComponentKBehaviorDB> TemplateComponentFactory::createDB() {
    // The view found is kept, so the children are searched again only when the reference reads
    // none.
    if (m_templateResourceManager.Get() == nullptr) {
        m_templateResourceManager =
            Object().GetBehaviorInChildren<TemplateResourceManagerKBehavior>();
    }
    TemplateResourceManagerKBehavior* managerView = m_templateResourceManager.Get();
    if (managerView == nullptr) {
        debug::Logger::Error(tag(), Format("TemplateComponentFactory {0} finds no "
                                           "TemplateResourceManagerKBehavior among its children",
                                           tag()));
        // An empty table rather than a null one: later lookups then simply find no view.
        return std::make_shared<TemplateCreatorComponentKBehaviorDB>(
            std::vector<TemplateResourcePtr>(), &Object());
    }
    // A manager that is already bound is used as it is, so its resources are not converted anew.
    if (managerView->ResourceManager() == nullptr) {
        managerView->SetComponent(basic::KObject::Make<TemplateResourceManager>(managerView->Id()));
    }
    std::vector<TemplateResourcePtr> templates;
    // Asked again because the binding may have been refused; the table then starts without
    // templates.
    if (const auto& manager = managerView->ResourceManager()) {
        templates = manager->TypedResources();
    }
    return std::make_shared<TemplateCreatorComponentKBehaviorDB>(templates, &Object());
}

}  // namespace kel::resource::engine
