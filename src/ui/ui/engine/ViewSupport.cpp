/*
 * Helpers with which a view refuses a wrong component and passes its model's parts on to child
 * views. The list versions pair views and parts by index and leave the null checks to the single
 * versions.
 */
#include "ui/ui/engine/ViewSupport.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::ui::engine {

// The constant false lets a caller log and refuse in one return statement.
bool RefuseComponent(const basic::IKELType& a_view, const basic::IKELType& a_component,
                     const char* a_kind) {
    debug::Logger::Error(a_view.Type().ObjectName(),
                         Format("cant set component of {0} with {1}; it is no {2}",
                                a_view.Type().ObjectName(), a_component.Type().ObjectName(),
                                a_kind));
    return false;
}

void BindChild(mvc::engine::KComponentKBehavior* a_view, const mvc::KComponentPtr& a_child) {
    if (a_view != nullptr && a_child != nullptr) {
        a_view->SetComponent(a_child);
    }
}

void BindChildAsModel(mvc::engine::KComponentKBehavior* a_view, const mvc::KComponentPtr& a_child) {
    if (a_view == nullptr || a_child == nullptr) {
        return;
    }
    // The mode must be on while SetComponent runs; the view's own setting is put back afterwards.
    const bool modelMode = a_view->ModelMode();
    a_view->SetModelMode(true);
    a_view->SetComponent(a_child);
    a_view->SetModelMode(modelMode);
}

void UnbindChild(mvc::engine::KComponentKBehavior* a_view, const mvc::KComponentPtr& a_child) {
    // A view that has since been bound to another component is left alone.
    if (a_view != nullptr && a_child != nullptr && a_view->KComponent() == a_child) {
        a_view->RemoveComponent();
    }
}

void BindChildren(ChildViews a_views, const std::vector<mvc::KComponentPtr>& a_children) {
    // With three views and two parts, indexes 0 and 1 are bound and the third view is untouched.
    for (std::size_t i = 0; i < a_views.size() && i < a_children.size(); ++i) {
        BindChild(a_views[i].Get(), a_children[i]);
    }
}

void UnbindChildren(ChildViews a_views, const std::vector<mvc::KComponentPtr>& a_children) {
    for (std::size_t i = 0; i < a_views.size() && i < a_children.size(); ++i) {
        UnbindChild(a_views[i].Get(), a_children[i]);
    }
}

}  // namespace kel::ui::engine
