#pragma once
// BasicRequirement: the Rad cost of an equipment per level, kept in its stats
// "RadCost.Level1" to "RadCost.Level3", which Init adds to the equipment (and so, through
// it, to the unit that mounts it). The cost of level N:
//   actions = the owner's int property "Action" (1 while the equipment has no owner, or an
//             owner without that property; OverrideAction changes the 1);
//   armor, damage, radGain = the sums of the level-N stats ("Armor.LevelN", ...) over the
//             connected objects (the equipment) that have them; range = the largest
//             "Range" among them, and 0 when none is larger;
//   value = actions x (armor + damage x range + 2 x radGain), in 32-bit integers that wrap;
//   cost  = value as a single-precision float times the coefficient (0.5 for a hero, 0.25
//           for any other unit), rounded up and held to the 32-bit integer range.

#include <cstdint>
#include <memory>

#include "battlefield/game/crafting/Requirement.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatInt.h"

namespace kel::game::crafting {

class BasicRequirement : public Requirement {
public:
    static constexpr std::int32_t s_radGain_coef = 2;
    static constexpr float s_value_coef = 0.5F;
    static constexpr float s_value_unit_coef = 0.5F;
    static constexpr float s_value_hero_coef = 1.0F;

    // The requirement of a hero's or another unit's equipment, with its three cost stats (0).
    explicit BasicRequirement(bool a_hero);

    // Binds the requirement to the equipment, then adds it to the equipment's stat sets.
    void Init(crafting::Equipment& a_equipment) override;
    // The number of actions used while the equipment has no owner (1 by default).
    void OverrideAction(std::int32_t a_actions) noexcept { m_actionOverride = a_actions; }

    // The coefficient the value is multiplied by.
    [[nodiscard]] float ValueCoefficient() const noexcept { return m_valueCoef; }
    // The cost of a value: value x coefficient in single precision, rounded up towards
    // positive infinity and held to the 32-bit integer range.
    [[nodiscard]] static std::int32_t RadCostOf(std::int32_t a_value, float a_coefficient) noexcept;

protected:
    // Computes the three costs, then stores them in level order.
    void updateStats(const basic::BasicSignalParameterPtr& a_parameter) override;

private:
    [[nodiscard]] std::int32_t actions() const;
    [[nodiscard]] std::int32_t costOfLevel(std::int32_t a_level, std::int32_t a_actions) const;

    float m_valueCoef;
    std::shared_ptr<stats::StatInt> m_requirementRADLevel1;
    std::shared_ptr<stats::StatInt> m_requirementRADLevel2;
    std::shared_ptr<stats::StatInt> m_requirementRADLevel3;
    std::int32_t m_actionOverride = 1;
};

}  // namespace kel::game::crafting

KEL_TYPE_NAME(kel::game::crafting::BasicRequirement, "KEL.Lib.Game.Crafting.BasicRequirement")
