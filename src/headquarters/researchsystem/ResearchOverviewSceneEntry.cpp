/*
 * Opens the research screen in two steps: Load starts building the headquarters state, and
 * onLoaded makes the window when that state arrives. Until then Show and Hide do nothing.
 */
#include "headquarters/researchsystem/ResearchOverviewSceneEntry.h"

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "headquarters/base/HeadquartersLoad.h"

namespace vandrel::researchsystem {

using kel::basic::SlotGuard;

const kel::structure::Key& ResearchOverviewSceneEntry::kResearchOverview() {
    return kel::structure::StaticKey<"ResearchOverview">();
}

std::shared_ptr<kel::basic::ICompleteable> ResearchOverviewSceneEntry::Load() {
    return base::LoadHeadquartersState(
        this, SlotGuard(this), kResearchOverview(), "ResearchOverviewWindow",
        [this](const base::BaseStateManagerPtr& a_state) { onLoaded(a_state); });
}

void ResearchOverviewSceneEntry::onLoaded(const base::BaseStateManagerPtr& a_state) {
    // A window already made is kept, so a repeated load doesn't replace it.
    if (m_window != nullptr || a_state == nullptr) {
        return;
    }
    m_window = kel::basic::KObject::Make<ResearchOverviewWindow>(kResearchOverview(), a_state);
    // The view is bound before the window loads, so it is attached when the content arrives.
    // Without a view the window still loads.
    if (auto* view = m_view.Get()) {
        view->SetComponent(m_window);
    }
    m_window->Load();
}

void ResearchOverviewSceneEntry::Hide() {
    if (m_window != nullptr) {
        m_window->Hide();
    }
}

void ResearchOverviewSceneEntry::Show() {
    if (m_window != nullptr) {
        m_window->Show();
    }
}

}  // namespace vandrel::researchsystem
