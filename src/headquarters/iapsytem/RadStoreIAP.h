#pragma once
// RadStoreIAP: the Rad shop: three Rad packages ("Rad500" $2, "Rad1500" $4, "Rad3500" $6) whose
// purchase credits their Rad to the faction's account. A purchase whose credit does not reach
// the account (the balance did not change: a failed write was taken back, or the balance is at
// its maximum) completes Failed instead of Succeeded.

#include <cstdint>
#include <unordered_map>

#include "content/game/stat/iap/IAPManager.h"
#include "content/game/stat/iap/RadAmountManager.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace vandrel::iapsytem {

class RadStoreIAP : public kel::game::stat::iap::IAPManager {
public:
    explicit RadStoreIAP(kel::game::stat::iap::RadAmountManagerPtr a_radManager);

    // The Rad of the product; -1, with the error "Cant find rad value for product {0}" (tag
    // "RadStoreIAP"), for a product outside the table.
    [[nodiscard]] std::int32_t Rad(const kel::structure::Key& a_product) const;

protected:
    void buyCompleted(const kel::structure::Key& a_product,
                      const kel::basic::StateCompleteablePtr& a_state) override;

private:
    std::unordered_map<kel::structure::Key, std::int32_t, kel::structure::KeyHasher> m_radValues;
    kel::game::stat::iap::RadAmountManagerPtr m_radManager;
};

}  // namespace vandrel::iapsytem

KEL_TYPE_NAME(vandrel::iapsytem::RadStoreIAP, "KEL.Game.Vandrel.IAPSytem.RadStoreIAP")
