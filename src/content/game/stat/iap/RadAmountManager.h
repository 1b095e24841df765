#pragma once
// RadAmountManager: one faction's Rad balance, the signalizing int property "Rad", so that the
// screens that show it and the store that keeps it follow every change (a change signals once;
// a set to the same balance signals nothing). The balance stays within 0 and the 32-bit
// maximum: spending never takes more than the balance, earning stops at the maximum, and a
// negative amount is refused by both.
//
// Make it with KObject::Make<RadAmountManager>(id, start Rad).

#include <cstdint>
#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"

namespace kel::game::stat::iap {

class RadAmountManager : public stats::StatSet {
public:
    RadAmountManager(structure::Key a_id, std::int32_t a_startRad);

    // The balance.
    [[nodiscard]] std::int32_t Rad() const { return m_rad->Value(); }

    // Takes the amount from the balance; false, with nothing changed, when the balance is
    // smaller than the amount or the amount is negative (logged).
    [[nodiscard]] bool ConsumeRad(std::int32_t a_amount);
    // Adds the amount, held to the 32-bit maximum; false, with nothing changed, for a negative
    // amount (logged).
    bool GenerateRad(std::int32_t a_amount);

private:
    std::shared_ptr<basic::SignalizingProperty<std::int32_t>> m_rad;
};

using RadAmountManagerPtr = std::shared_ptr<RadAmountManager>;

}  // namespace kel::game::stat::iap

KEL_TYPE_NAME(kel::game::stat::iap::RadAmountManager, "KEL.Lib.Game.Stat.IAP.RadAmountManager")
