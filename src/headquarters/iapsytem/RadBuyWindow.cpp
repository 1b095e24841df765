/*
 * Turns the store's products into offers and carries a purchase from the button to the observer. A
 * released button calls Buy, which starts the purchase, requests the scene's pop and watches the
 * result; radBought then passes the state and parameter on. The observer is read only when the
 * result arrives, so it must be set by then.
 */
#include "headquarters/iapsytem/RadBuyWindow.h"

#include <string>

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "headquarters/iapsytem/Keys.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"

namespace vandrel::iapsytem {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;
using kel::basic::StateCompleteable;
using kel::basic::StateCompleteablePtr;
using kel::structure::Key;

const Key& RadBuyWindow::kRadBuyWindow() {
    return kel::structure::StaticKey<"RadBuyWindow">();
}

RadBuyWindow::RadBuyWindow(Key a_id, std::shared_ptr<RadStoreIAP> a_store)
    : Frame(a_id), m_store(std::move(a_store)) {
    const auto& products = Keys::Rad();
    // The order here fixes what m_offers[0] to m_offers[2] are, and the named getters index them
    // without a bounds check.
    for (const Key* product : {&products.Rad500, &products.Rad1500, &products.Rad3500}) {
        m_offers.push_back(makeOffer(*product));
    }
}

// Without a store the labels get no text here, but the button is still connected and its purchase
// ends as failed.
RadBuyControlPtr RadBuyWindow::makeOffer(const Key& a_product) {
    auto offer = KObject::Make<RadBuyControl>(a_product);
    if (m_store != nullptr) {
        offer->PriceLabel()->SetText(m_store->PriceCurrencyString(a_product));
        offer->RadLabel()->SetText(std::to_string(m_store->Rad(a_product)) + " RAD");
    }
    (void)offer->Button()->Connect(
        this, kel::ui::Keys::Signal::Input().Released,
        SlotDelegate(SlotGuard(this),
                     [this, a_product](const BasicSignalParameterPtr&) { Buy(a_product); }));
    return offer;
}

void RadBuyWindow::ExlusiveObserve(StateCompleteablePtr a_observer) {
    m_observer = std::move(a_observer);
}

void RadBuyWindow::Buy(const Key& a_product) {
    Hide();
    StateCompleteablePtr result;
    if (m_store != nullptr) {
        result = m_store->Buy(a_product);
    } else {
        // With no store a completable is made and failed at once, so the failure reaches the
        // observer by the same route as a real result.
        result = KObject::Make<StateCompleteable>();
        result->SignalizeFail();
    }
    // The pop is requested before the result is watched, so the observer hears of the purchase
    // only after that request.
    kel::scene::SceneRequests::Pop(kRadBuyWindow(), kel::scene::PopMode::Hide);
    // The handler holds the result weakly: a strong capture in a handler kept by the result itself
    // could form a cycle.
    const std::weak_ptr<StateCompleteable> watched = result;
    (void)kel::basic::WhenCompleted(
        result, this,
        SlotDelegate(SlotGuard(this), [this, watched](const BasicSignalParameterPtr&) {
            if (const StateCompleteablePtr completed = watched.lock()) {
                radBought(*completed);
            }
        }));
}

void RadBuyWindow::radBought(const StateCompleteable& a_result) {
    if (m_observer == nullptr) {
        kel::debug::Logger::Warning(
            "RadBuyWindow", kel::Format("RadBuyWindow has no observer for {0}", a_result.State()));
        return;
    }
    // A completable completes once: the observer is the one of the opening that asked.
    const StateCompleteablePtr observer = m_observer;
    // The local copy keeps the observer alive even if its handlers replace m_observer. The member
    // stays set afterwards, so a later purchase that finds it completed leaves it alone.
    if (!observer->Completed()) {
        observer->SignalizeComplete(a_result.State(), a_result.Parameter());
    }
}

}  // namespace vandrel::iapsytem
