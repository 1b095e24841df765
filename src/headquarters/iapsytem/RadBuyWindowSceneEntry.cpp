/*
 * Ties the shop window to the life of its scene. Load requests the headquarters state with
 * onLoaded as its callback, and onLoaded makes the window and binds it to the view. Hide, Show and
 * ExlusiveObserve then forward to that window, with a null m_window meaning that there is no shop
 * to act on.
 */
#include "headquarters/iapsytem/RadBuyWindowSceneEntry.h"

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "headquarters/base/HeadquartersLoad.h"

namespace vandrel::iapsytem {

using kel::basic::SlotGuard;

std::shared_ptr<kel::basic::ICompleteable> RadBuyWindowSceneEntry::Load() {
    return base::LoadHeadquartersState(
        this, SlotGuard(this), RadBuyWindow::kRadBuyWindow(), "RadBuyWindow",
        [this](const base::BaseStateManagerPtr& a_state) { onLoaded(a_state); });
}

void RadBuyWindowSceneEntry::onLoaded(const base::BaseStateManagerPtr& a_state) {
    // A repeated load keeps the window already made, with its offers and observer.
    if (m_window != nullptr || a_state == nullptr) {
        return;
    }
    // The shop lives in the state: the window holds the state while it holds the shop.
    m_window = kel::basic::KObject::Make<iapsytem::RadBuyWindow>(
        kel::structure::StaticKey<"HeroSelectionWindow">(),
        std::shared_ptr<RadStoreIAP>(a_state, &a_state->RadStoreIAP()));
    // The view is optional here: without one the window still exists and can take an observer.
    if (auto* view = m_view.Get()) {
        view->SetComponent(m_window);
    }
}

void RadBuyWindowSceneEntry::Unload() {
    // The view is released only if it still shows this window; another component bound to it
    // meanwhile stays. The window itself is kept.
    if (auto* view = m_view.Get();
        view != nullptr && m_window != nullptr && view->KComponent() == m_window) {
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
