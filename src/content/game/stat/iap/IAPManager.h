#pragma once
// IAPManager: a table of purchasable products (Rad packages) with their prices. There is no
// store and no payment: a purchase of a listed product completes at once, Succeeded, after the
// derived shop's buyCompleted step (which credits the Rad); an unlisted one completes Failed.
// The table is fixed at construction. Messages are tagged "IAPManager".

#include <string>
#include <unordered_map>

#include "core/basic/StateCompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::stat::iap {

class IAPManager {
public:
    // Product key to price, in the store's currency.
    using PriceTable = std::unordered_map<structure::Key, float, structure::KeyHasher>;

    explicit IAPManager(PriceTable a_products);
    virtual ~IAPManager() = default;
    IAPManager(const IAPManager&) = delete;
    IAPManager& operator=(const IAPManager&) = delete;

    // The product's price; -1, with the error "Cant find the price of product {0}", for a
    // product not listed.
    [[nodiscard]] float Price(const structure::Key& a_product) const;
    // "$" and the price in the shortest general form (2 is "$2", 4.5 "$4.5"); "$-1" after the
    // price error for a product not listed.
    [[nodiscard]] std::string PriceCurrencyString(const structure::Key& a_product) const;
    // A completable that is already complete when returned: for a listed product buyCompleted
    // has run (the base completes it Succeeded); for any other, the error "Cant find product
    // {0} to buy" and the state Failed.
    basic::StateCompleteablePtr Buy(const structure::Key& a_product);

protected:
    // Completes the purchase of a listed product; the base completes the state Succeeded.
    virtual void buyCompleted(const structure::Key& a_product,
                              const basic::StateCompleteablePtr& a_state);

private:
    PriceTable m_products;
    bool m_prependCurrency = true;
};

}  // namespace kel::game::stat::iap

KEL_TYPE_NAME(kel::game::stat::iap::IAPManager, "KEL.Lib.Game.Stat.IAP.IAPManager")
