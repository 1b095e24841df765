/*
 * Keeps a balance in one signalizing property that the constructor also registers with the stat
 * set, so Rad() and the set's property are the same object. Both operations pass the amount
 * through AcceptsAmount before they touch the balance, then write the result with a single
 * SetValue.
 */
#include "content/game/stat/iap/RadAmountManager.h"

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/unit/SaturatedSum.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::stat::iap {
namespace {

constexpr const char* kTag = "RadAmountManager";

// False, with an error naming the operation, for a negative amount.
bool AcceptsAmount(const structure::Key& a_id, const char* a_operation, std::int32_t a_amount) {
    if (a_amount >= 0) {
        return true;
    }
    debug::Logger::Error(
        kTag, Format("{0} of {1} refuses the negative amount {2}", a_operation, a_id, a_amount));
    return false;
}

}  // namespace

RadAmountManager::RadAmountManager(structure::Key a_id, std::int32_t a_startRad)
    : StatSet(std::move(a_id)),
      m_rad(std::make_shared<basic::SignalizingProperty<std::int32_t>>(crafting::Keys::Stat().Rad,
                                                                       a_startRad, this)) {
    AddProperty(m_rad);
}

bool RadAmountManager::ConsumeRad(std::int32_t a_amount) {
    // The sign test is needed as well as the balance test: with a balance of 10, an amount of -5
    // would pass the second and raise the balance to 15.
    if (!AcceptsAmount(Id(), "ConsumeRad", a_amount) || Rad() < a_amount) {
        return false;
    }
    m_rad->SetValue(Rad() - a_amount);
    return true;
}

bool RadAmountManager::GenerateRad(std::int32_t a_amount) {
    if (!AcceptsAmount(Id(), "GenerateRad", a_amount)) {
        return false;
    }
    // From a balance of 2147483640, earning 100 gives 2147483647 instead of overflowing.
    m_rad->SetValue(unit::detail::SaturatedSum(Rad(), a_amount));
    return true;
}

}  // namespace kel::game::stat::iap
