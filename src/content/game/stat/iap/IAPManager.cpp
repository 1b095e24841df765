/*
 * Answers price questions from a table and settles a purchase inside the call that starts it. Buy
 * creates the completable, passes it to the virtual buyCompleted for a listed product, and
 * completes it as Failed itself otherwise. Nothing in Buy completes the state after buyCompleted
 * returns, so an override has to do that or call the base.
 */
#include "content/game/stat/iap/IAPManager.h"

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/Text.h"
#include "core/debug/Logger.h"

namespace kel::game::stat::iap {
namespace {

constexpr const char* kTag = "IAPManager";
constexpr const char* kCurrency = "$";

}  // namespace

IAPManager::IAPManager(PriceTable a_products) : m_products(std::move(a_products)) {}

// A caller has to test for a negative result before calculating with it; a listed price of 0 stays
// distinct from a missing one.
float IAPManager::Price(const structure::Key& a_product) const {
    const auto found = m_products.find(a_product);
    if (found == m_products.end()) {
        debug::Logger::Error(kTag, Format("Cant find the price of product {0}", a_product));
        return -1.0F;
    }
    return found->second;
}

std::string IAPManager::PriceCurrencyString(const structure::Key& a_product) const {
    const std::string price = ToText(Price(a_product));
    return m_prependCurrency ? kCurrency + price : price + kCurrency;
}

basic::StateCompleteablePtr IAPManager::Buy(const structure::Key& a_product) {
    auto state = basic::KObject::Make<basic::StateCompleteable>();
    // This test runs before the virtual call, so through Buy an override only receives keys the
    // table contains.
    if (m_products.contains(a_product)) {
        buyCompleted(a_product, state);
    } else {
        debug::Logger::Error(kTag, Format("Cant find product {0} to buy", a_product));
        state->SignalizeComplete(basic::Keys::CompleteableState().Failed, nullptr);
    }
    return state;
}

void IAPManager::buyCompleted(const structure::Key& /*a_product*/,
                              const basic::StateCompleteablePtr& a_state) {
    a_state->SignalizeComplete(basic::Keys::CompleteableState().Succeeded, nullptr);
}

}  // namespace kel::game::stat::iap
