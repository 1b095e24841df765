/*
 * Keeps child components in a table by Id and mirrors each one as a property of the container. Add
 * fills both, while HasComponent and Component read only the table, so they find a child even if
 * its property was refused.
 */
#include "core/mvc/Container.h"

#include <stdexcept>

#include "core/basic/Format.h"
#include "core/basic/SignalizingProperty.h"

namespace kel::mvc {

using structure::Key;

Container::Container(Key a_id) : KComponent(std::move(a_id)) {}

void Container::Add(const KComponentPtr& a_component) {
    if (a_component == nullptr) {
        throw std::invalid_argument("Container cannot add a missing component");
    }
    const Key id = a_component->Id();
    // emplace leaves the table untouched when the Id is taken, so the throw comes before any
    // property is added.
    if (!m_content.emplace(id, a_component).second) {
        throw std::invalid_argument(
            Format("Container {0} already holds a component with Key {1}", Id(), id));
    }
    AddProperty(std::make_shared<basic::SignalizingProperty<KComponentPtr>>(id, a_component, this));
}

bool Container::HasComponent(const Key& a_id) const {
    return m_content.find(a_id) != m_content.end();
}

KComponentPtr Container::Component(const Key& a_id) const {
    const auto found = m_content.find(a_id);
    return found != m_content.end() ? found->second : nullptr;
}

}  // namespace kel::mvc
