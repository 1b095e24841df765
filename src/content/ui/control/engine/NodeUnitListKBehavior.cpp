/*
 * Binds every icon of a node unit list to two views, an outer one and an image view below it, and
 * takes them back on release. The units must be set before binding, since their number is compared
 * with the icons there. A flag records whether the icons were really bound, and the release relies
 * on it.
 */
#include "content/ui/control/engine/NodeUnitListKBehavior.h"

#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::ui::control::engine {

using kel::ui::engine::BindChild;
using kel::ui::engine::UnbindChild;

void NodeUnitListKBehavior::SetUnits(
    const std::vector<kel::mvc::engine::KComponentKBehavior*>& a_units) {
    m_units.clear();
    for (auto* view : a_units) {
        // The image view is left empty here and looked up at binding.
        m_units.push_back({view, nullptr});
    }
}

bool NodeUnitListKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_list = std::dynamic_pointer_cast<NodeUnitList>(a_component);
    if (m_list == nullptr) {
        return kel::ui::engine::RefuseComponent(*this, *a_component, "NodeUnitList");
    }
    const auto& icons = m_list->Icons();
    if (m_units.size() != icons.size()) {
        kel::debug::Logger::Error(NodeUnitList::k_tag(),
                                  "The length of Image and Behaviors are different!");
        // Binding still succeeds: with 3 views and 4 icons the list is kept, but the flag stays
        // false and the release unbinds nothing.
        return true;
    }
    m_bound = true;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Unit& unit = m_units[i];
        if (auto* view = unit.view.Get()) {
            unit.image =
                view->Object().GetBehaviorInChildren<kel::ui::engine::ImageKBehavior>(true);
            if (unit.image.Get() == view) {
                unit.image = nullptr;  // the outer view itself is no child image view
            }
        }
        BindChild(unit.view.Get(), icons[i]);
        BindChild(unit.image.Get(), icons[i]);
    }
    return true;
}

void NodeUnitListKBehavior::RemoveComponent() {
    const NodeUnitListPtr list = std::move(m_list);
    m_list = nullptr;
    const bool bound = m_bound;
    m_bound = false;
    KComponentKBehavior::RemoveComponent();
    if (list == nullptr || !bound) {
        return;
    }
    const auto& icons = list->Icons();
    // Checks both sizes because SetUnits may have changed the units since binding. Views are
    // released in the reverse of the binding order, image first.
    for (std::size_t i = 0; i < icons.size() && i < m_units.size(); ++i) {
        UnbindChild(m_units[i].image.Get(), icons[i]);
        UnbindChild(m_units[i].view.Get(), icons[i]);
    }
}

}  // namespace vandrel::ui::control::engine
