#pragma once
// ViewProxyAction: an engine-side action that can stand between a component's property and
// the view showing it, to animate the value on its way: it takes over the view's binding of
// that property (proxyBinding), relaying through a BindingProxy from the action's own
// property to the view's. The action needs a property of that key and type on itself. The
// view and the component it works with are set by SetTarget; the view is watched, the
// component held while set.

#include <utility>

#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/BindingProxy.h"
#include "core/basic/KObject.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"

namespace kel::mvc {

class ViewProxyAction : public game::actionsystem::engine::ActionKBehavior {
public:
    // Stores the view and its component.
    void SetTarget(engine::KComponentKBehavior* a_view, KComponentPtr a_component) {
        m_targetKBehavior = a_view;
        m_target = std::move(a_component);
    }
    [[nodiscard]] engine::KComponentKBehavior* TargetKBehavior() const {
        return m_targetKBehavior.Get();
    }
    [[nodiscard]] const KComponentPtr& Target() const noexcept { return m_target; }

protected:
    ViewProxyAction() = default;

    // Removes the view's binding of the property; false, changing nothing, when the view
    // has none (or no view is set). Else adds to the view a BindingProxy<T> from this action
    // to the view for the property and gives the result of adding it.
    template <class T>
    bool proxyBinding(const structure::Key& a_property) {
        engine::KComponentKBehavior* view = m_targetKBehavior.Get();
        if (view == nullptr || !view->RemoveBinding(a_property)) {
            return false;
        }
        return view->AddBinding(
            basic::KObject::Make<basic::BindingProxy<T>>(Shared(), view->Shared(), a_property));
    }

private:
    platform::Ref<engine::KComponentKBehavior> m_targetKBehavior;
    KComponentPtr m_target;
};

}  // namespace kel::mvc

KEL_TYPE_NAME(kel::mvc::ViewProxyAction, "KEL.Lib.Mvc.ViewProxyAction")
