#include "headquarters/researchsystem/ResearchOverviewSceneEntry.h"

#include <vector>

#include "core/basic/CompleteableCompressor.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "headquarters/base/BaseResourceController.h"

namespace vandrel::researchsystem {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;

const kel::structure::Key& ResearchOverviewSceneEntry::kResearchOverview() {
    return kel::structure::StaticKey<"ResearchOverview">();
}

std::shared_ptr<kel::basic::ICompleteable> ResearchOverviewSceneEntry::Load() {
    base::BaseResourceController* controller = base::BaseResourceController::Instance();
    std::vector<std::shared_ptr<kel::basic::ICompleteable>> steps;
    if (controller != nullptr) {
        steps.push_back(controller->LoadProgressSystem());
    }
    auto compressor = kel::basic::KObject::Make<kel::basic::CompleteableCompressor>(steps);
    (void)kel::basic::WhenCompleted(
        compressor, this,
        SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) { onLoaded(); }));
    return compressor;
}

void ResearchOverviewSceneEntry::onLoaded() {
    if (m_window != nullptr) {
        return;
    }
    base::BaseResourceController* controller = base::BaseResourceController::Instance();
    base::BaseStateManagerPtr state =
        controller != nullptr ? controller->BaseStateManager() : nullptr;
    if (state == nullptr) {
        kel::debug::Logger::Error("ResearchOverviewWindow",
                                  "ResearchOverview has no headquarters state");
        return;
    }
    m_window = kel::basic::KObject::Make<ResearchOverviewWindow>(kResearchOverview(),
                                                                 std::move(state));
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
