#include "headquarters/iapsytem/RadBuyWindowSceneEntry.h"

#include <vector>

#include "core/basic/CompleteableCompressor.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "headquarters/base/BaseResourceController.h"

namespace vandrel::iapsytem {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;

std::shared_ptr<kel::basic::ICompleteable> RadBuyWindowSceneEntry::Load() {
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

void RadBuyWindowSceneEntry::onLoaded() {
    if (m_window != nullptr) {
        return;
    }
    base::BaseResourceController* controller = base::BaseResourceController::Instance();
    const base::BaseStateManagerPtr state =
        controller != nullptr ? controller->BaseStateManager() : nullptr;
    if (state == nullptr) {
        kel::debug::Logger::Error("RadBuyWindow", "RadBuyWindow has no headquarters state");
        return;
    }
    // The shop lives in the state: the window holds the state while it holds the shop.
    m_window = kel::basic::KObject::Make<iapsytem::RadBuyWindow>(
        kel::structure::StaticKey<"HeroSelectionWindow">(),
        std::shared_ptr<RadStoreIAP>(state, &state->RadStoreIAP()));
    if (auto* view = m_view.Get()) {
        view->SetComponent(m_window);
    }
}

void RadBuyWindowSceneEntry::Unload() {
    if (auto* view = m_view.Get(); view != nullptr && m_window != nullptr &&
                                   view->KComponent() == m_window) {
        view->RemoveComponent();
    }
}

void RadBuyWindowSceneEntry::Hide() {
    if (m_window != nullptr) {
        m_window->Hide();
    }
}

void RadBuyWindowSceneEntry::Show() {
    if (m_window != nullptr) {
        m_window->Show();
    }
}

void RadBuyWindowSceneEntry::ExlusiveObserve(kel::basic::StateCompleteablePtr a_observer) {
    if (m_window != nullptr) {
        m_window->ExlusiveObserve(std::move(a_observer));
    } else if (a_observer != nullptr && !a_observer->Completed()) {
        a_observer->SignalizeFail();
    }
}

}  // namespace vandrel::iapsytem
