#pragma once
// TemplateRegistry: the engine's templates by name.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Template.h"

namespace platform {

class TemplateRegistry {
public:
    // Registers a template under its name and returns it; a name already taken is refused
    // with an engine error (the first template stays) and gives none.
    std::shared_ptr<Template> Register(std::string a_name, TemplateBuilder a_builder);
    // The template of that name, or none.
    [[nodiscard]] std::shared_ptr<Template> Find(std::string_view a_name) const;

private:
    std::map<std::string, std::shared_ptr<Template>, std::less<>> m_templates;
};

}  // namespace platform
