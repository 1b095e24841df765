/*
 * Keeps one shared template per name: the name is checked before anything is built, so a refused
 * call leaves the map unchanged.
 */
#include "platform/engine/TemplateRegistry.h"

#include <utility>

#include "platform/Log.h"

namespace platform {

std::shared_ptr<Template> TemplateRegistry::Register(std::string a_name,
                                                     TemplateBuilder a_builder) {
    if (m_templates.contains(a_name)) {
        LogError("Template '" + a_name + "' is already registered");
        return nullptr;
    }
    auto made = std::make_shared<Template>(a_name, std::move(a_builder));
    // The name is moved only here, after the template has taken its own copy.
    m_templates.emplace(std::move(a_name), made);
    return made;
}

std::shared_ptr<Template> TemplateRegistry::Find(std::string_view a_name) const {
    const auto found = m_templates.find(a_name);
    return found != m_templates.end() ? found->second : nullptr;
}

}  // namespace platform
