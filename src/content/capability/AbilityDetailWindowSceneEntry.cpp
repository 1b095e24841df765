/*
 * Ties the window to its scene: Load makes the window and gives it to the view, and Show and Hide
 * then act on it, doing nothing before that. Each Show reads the transfer store again, so the same
 * window can display another ability.
 */
#include "content/capability/AbilityDetailWindowSceneEntry.h"

#include "core/basic/CompletedCompleteable.h"
#include "core/basic/KObject.h"

namespace vandrel::capability {

kel::structure::Key AbilityDetailWindowSceneEntry::Id() const {
    return AbilityDetailWindow::k_AbilityDetailWindow();
}

std::shared_ptr<kel::basic::ICompleteable> AbilityDetailWindowSceneEntry::Load() {
    m_abilityDetailWindow = kel::basic::KObject::Make<AbilityDetailWindow>(
        AbilityDetailWindow::k_AbilityDetailWindow());
    // Without a view the window is still made and the load still completes.
    if (auto* view = m_abilityDetailWindowKBehavior.Get()) {
        view->SetComponent(m_abilityDetailWindow);
    }
    return kel::basic::CompletedCompleteable::Make();
}

void AbilityDetailWindowSceneEntry::Hide() {
    if (m_abilityDetailWindow != nullptr) {
        m_abilityDetailWindow->Hide();
    }
}

void AbilityDetailWindowSceneEntry::Show() {
    if (m_abilityDetailWindow != nullptr) {
        (void)m_abilityDetailWindow->ShowStoredAbility();
    }
}

}  // namespace vandrel::capability
