/*
 * Prices an equipment at three levels from the stats of the objects connected to it. Init makes
 * the requirement one of the equipment's own stat sets, so the cost stats travel with it. An
 * update reads the action count once, runs costOfLevel for each level and stores the results.
 * costOfLevel gathers integers through IntValue, combines them in wrapping arithmetic and leaves
 * scaling and clamping to RadCostOf.
 */
#include "battlefield/game/crafting/BasicRequirement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/StatHelper.h"

namespace kel::game::crafting {

using structure::Key;

namespace {

// The int value of the object's property under the key; none when it has none (or it is
// no int property).
std::optional<std::int32_t> IntValue(const basic::IPropertyAccess& a_object, const Key& a_key) {
    const auto property = StatHelper::IntProperty(a_object, a_key);
    return property != nullptr ? std::optional<std::int32_t>(property->Value()) : std::nullopt;
}

}  // namespace

BasicRequirement::BasicRequirement(bool a_hero)
    : m_valueCoef(s_value_coef * (a_hero ? s_value_hero_coef : s_value_unit_coef)),
      m_requirementRADLevel1(std::make_shared<stats::StatInt>(Keys::Stat().RadCostLvl1, 0)),
      m_requirementRADLevel2(std::make_shared<stats::StatInt>(Keys::Stat().RadCostLvl2, 0)),
      m_requirementRADLevel3(std::make_shared<stats::StatInt>(Keys::Stat().RadCostLvl3, 0)) {
    AddStat(m_requirementRADLevel1);
    AddStat(m_requirementRADLevel2);
    AddStat(m_requirementRADLevel3);
}

void BasicRequirement::Init(crafting::Equipment& a_equipment) {
    Requirement::Init(a_equipment);
    (void)a_equipment.AddStatSet(SelfAs<stats::StatSet>());
}

std::int32_t BasicRequirement::RadCostOf(std::int32_t a_value, float a_coefficient) noexcept {
    // A value of 7 at 0.25 gives 1.75 and costs 2; -7 gives -1.75 and costs -1.
    const float cost = std::ceil(static_cast<float>(a_value) * a_coefficient);
    // NaN fails both range checks below, and converting it to an integer is undefined, so it needs
    // its own exit.
    if (std::isnan(cost)) {
        return 0;
    }
    // 2^31 is exact in a float; every float below it converts without overflow.
    if (cost >= 2147483648.0F) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (cost <= -2147483648.0F) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(cost);
}

std::int32_t BasicRequirement::actions() const {
    const stats::StatComponent* owner = Equipment() != nullptr ? Equipment()->Owner() : nullptr;
    if (owner == nullptr) {
        return m_actionOverride;
    }
    // A stored Action of 0 counts as a value: it makes the cost 0 instead of bringing in the
    // override.
    return IntValue(*owner, Keys::Stat().Action).value_or(m_actionOverride);
}

std::int32_t BasicRequirement::costOfLevel(std::int32_t a_level, std::int32_t a_actions) const {
    const Keys::StatKeys& stat = Keys::Stat();
    const Key armorKey = StatHelper::StatLevelKey(stat.Armor, a_level);
    const Key damageKey = StatHelper::StatLevelKey(stat.Damage, a_level);
    const Key radGainKey = StatHelper::StatLevelKey(stat.RadGain, a_level);
    // Sums and products wrap around in 32 bits, as the stored values do.
    std::uint32_t armor = 0;
    std::uint32_t damage = 0;
    std::uint32_t radGain = 0;
    std::int32_t range = 0;
    for (const basic::IKELObject* object : ConnectedKObjects()) {
        // Unsigned arithmetic keeps overflow defined and still handles negative stats: -3 becomes
        // 2^32 - 3, and adding 5 wraps to 2.
        armor += static_cast<std::uint32_t>(IntValue(*object, armorKey).value_or(0));
        damage += static_cast<std::uint32_t>(IntValue(*object, damageKey).value_or(0));
        radGain += static_cast<std::uint32_t>(IntValue(*object, radGainKey).value_or(0));
        // Range is read without a level, so all three costs share it. At range 0 damage drops out
        // of the sum.
        range = std::max(range, IntValue(*object, stat.Range).value_or(0));
    }
    const std::uint32_t sum = armor + damage * static_cast<std::uint32_t>(range) +
                              static_cast<std::uint32_t>(s_radGain_coef) * radGain;
    // With 2 actions, armor 3, damage 4, range 2 and radGain 1 the sum is 3 + 8 + 2 = 13 and the
    // value 26: cost 13 for a hero, 7 (6.5 rounded up) for another unit. A product of 2^31 or more
    // turns negative here.
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(a_actions) * sum);
    return RadCostOf(value, m_valueCoef);
}

void BasicRequirement::updateStats(const basic::BasicSignalParameterPtr&) {
    const std::int32_t actionCount = actions();
    // All three costs are worked out before the first is stored, so nothing set off by storing one
    // can alter the inputs of the others.
    const std::int32_t level1 = costOfLevel(1, actionCount);
    const std::int32_t level2 = costOfLevel(2, actionCount);
    const std::int32_t level3 = costOfLevel(3, actionCount);
    m_requirementRADLevel1->SetValue(level1);
    m_requirementRADLevel2->SetValue(level2);
    m_requirementRADLevel3->SetValue(level3);
}

}  // namespace kel::game::crafting
