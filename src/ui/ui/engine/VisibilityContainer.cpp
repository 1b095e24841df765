/*
 * Shows one object or its replacement depending on whether an observed view has an enabled model.
 * OnEnable connects the slot to the views once, and each signal then makes the slot judge the
 * whole list afresh.
 */
#include "ui/ui/engine/VisibilityContainer.h"

#include "core/basic/SlotDelegate.h"
#include "core/mvc/Keys.h"

namespace kel::ui::engine {

void VisibilityContainer::SetObserved(std::vector<mvc::engine::KComponentKBehavior*> a_views) {
    m_observe.clear();
    for (mvc::engine::KComponentKBehavior* view : a_views) {
        m_observe.emplace_back(view);
    }
}

void VisibilityContainer::OnEnable() {
    // The slot switches this object off and on, which can enable it again; the guard prevents a
    // second connection to each view.
    if (m_init) {
        return;
    }
    m_init = true;
    for (const auto& observed : m_observe) {
        if (mvc::engine::KComponentKBehavior* view = observed.Get()) {
            (void)view->Connect(this, mvc::Keys::Component().ObjectEnabled,
                                basic::SlotDelegate(this, &VisibilityContainer::objectEnabledSlot));
        }
    }
}

void VisibilityContainer::objectEnabledSlot(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    bool shown = false;
    for (const auto& observed : m_observe) {
        const mvc::engine::KComponentKBehavior* view = observed.Get();
        // One enabled model is enough: with one disabled and one enabled, shown is true and the
        // replacement goes inactive.
        if (view != nullptr && view->KComponent() != nullptr &&
            view->KComponent()->ObjectEnabled()) {
            shown = true;
            break;
        }
    }
    Object().SetActive(shown);
    if (platform::SceneObject* replace = m_replace.Get()) {
        replace->SetActive(!shown);
    }
}

}  // namespace kel::ui::engine
