#pragma once
// RadBuyWindow: the Rad shop's frame. One offer control per product of IAPSytem.Keys.Rad, in
// the order "Rad500", "Rad1500", "Rad3500": its Rad label the product's Rad and " RAD" (500
// RAD), its price label the shop's price text ($2). Its button buys the product: the window
// hides, the shop credits the Rad to the faction's balance (which writes it), the scene
// "RadBuyWindow" is popped with Hide (it stays loaded, so the screen beneath is the top again
// and a later push shows the shop again), and the observer is completed with the purchase's
// state (Succeeded, or Failed for a purchase that credited nothing).
//
// The observer is the completable of the screen that asked for Rad (ExlusiveObserve); each
// call replaces it. A purchase with no observer still credits its Rad once; it is logged
// ("RadBuyWindow has no observer for {0}", tag "RadBuyWindow") and nobody is told.
//
// Make it with KObject::Make<RadBuyWindow>(id, shop).

#include <memory>
#include <vector>

#include "core/basic/StateCompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/iapsytem/RadBuyControl.h"
#include "headquarters/iapsytem/RadStoreIAP.h"
#include "ui/ui/Frame.h"

namespace vandrel::iapsytem {

class RadBuyWindow : public kel::ui::Frame {
public:
    // The scene of the shop, "RadBuyWindow".
    static const kel::structure::Key& kRadBuyWindow();

    // The shop is held for as long as the window shows its offers.
    RadBuyWindow(kel::structure::Key a_id, std::shared_ptr<RadStoreIAP> a_store);

    [[nodiscard]] const RadBuyControlPtr& Rad500BuyControl() const noexcept { return m_offers[0]; }
    [[nodiscard]] const RadBuyControlPtr& Rad1500BuyControl() const noexcept { return m_offers[1]; }
    [[nodiscard]] const RadBuyControlPtr& Rad3500BuyControl() const noexcept { return m_offers[2]; }
    // The offers in their order.
    [[nodiscard]] const std::vector<RadBuyControlPtr>& Offers() const noexcept { return m_offers; }

    // Sets the observer the next purchase completes (none: nobody is told).
    void ExlusiveObserve(kel::basic::StateCompleteablePtr a_observer);
    [[nodiscard]] const kel::basic::StateCompleteablePtr& Observer() const noexcept {
        return m_observer;
    }

    // Buys the product as its offer's button does (see the class comment).
    void Buy(const kel::structure::Key& a_product);

private:
    RadBuyControlPtr makeOffer(const kel::structure::Key& a_product);
    void radBought(const kel::basic::StateCompleteable& a_result);

    std::shared_ptr<RadStoreIAP> m_store;
    std::vector<RadBuyControlPtr> m_offers;
    kel::basic::StateCompleteablePtr m_observer;
};

using RadBuyWindowPtr = std::shared_ptr<RadBuyWindow>;

}  // namespace vandrel::iapsytem

KEL_TYPE_NAME(vandrel::iapsytem::RadBuyWindow, "KEL.Game.Vandrel.IAPSytem.RadBuyWindow")
