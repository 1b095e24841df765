/*
 * Prices the Rad products for the base manager and credits the Rad when a purchase completes.
 * Prices and amounts sit in two tables with the same keys, so a new product needs a row in each.
 */
#include "headquarters/iapsytem/RadStoreIAP.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "headquarters/iapsytem/Keys.h"

namespace vandrel::iapsytem {

using kel::structure::Key;

namespace {

// A free function, because the base constructor takes the prices before this class's own members
// exist.
kel::game::stat::iap::IAPManager::PriceTable Prices() {
    const auto& rad = Keys::Rad();
    return {{rad.Rad500, 2.0F}, {rad.Rad1500, 4.0F}, {rad.Rad3500, 6.0F}};
}

}  // namespace

RadStoreIAP::RadStoreIAP(kel::game::stat::iap::RadAmountManagerPtr a_radManager)
    : IAPManager(Prices()),
      m_radValues{{Keys::Rad().Rad500, 500}, {Keys::Rad().Rad1500, 1500}, {Keys::Rad().Rad3500, 3500}},
      m_radManager(std::move(a_radManager)) {}

std::int32_t RadStoreIAP::Rad(const Key& a_product) const {
    const auto found = m_radValues.find(a_product);
    if (found == m_radValues.end()) {
        kel::debug::Logger::Error("RadStoreIAP",
                                  kel::Format("Cant find rad value for product {0}", a_product));
        return -1;
    }
    return found->second;
}

void RadStoreIAP::buyCompleted(const Key& a_product,
                               const kel::basic::StateCompleteablePtr& a_state) {
    const std::int32_t amount = Rad(a_product);
    // The balance is noted first because GenerateRad's answer alone does not prove a credit:
    // starting at 1000, "Rad500" counts as bought only if the balance is no longer 1000
    // afterwards.
    const std::int32_t before = m_radManager != nullptr ? m_radManager->Rad() : 0;
    // The tests run left to right: an unknown product gives -1 and stops before GenerateRad, and
    // the balance is compared only after the credit was tried.
    if (amount <= 0 || m_radManager == nullptr || !m_radManager->GenerateRad(amount) ||
        m_radManager->Rad() == before) {
        a_state->SignalizeFail();
        return;
    }
    IAPManager::buyCompleted(a_product, a_state);
}

}  // namespace vandrel::iapsytem
