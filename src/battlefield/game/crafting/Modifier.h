#pragma once
// Modifier: a timed change of a unit's stats, made by an ability for a number of rounds. Its
// own stats are modifying stats ("Damage.Modify", "Range.Modify", "Armor.Modify",
// "Action.Modify", "RadGain.Modify"). From them it builds, once, on first use, the stat set
// that goes onto every weapon of the unit and the one that goes onto the unit itself; later
// changes of its own stats do not reach them. Deplete emits "Completed".
//
// Make modifiers with KObject::Make<Modifier>(id, active rounds).

#include <cstdint>
#include <memory>

#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"

namespace kel::game::crafting {

class Modifier : public stats::StatSet {
public:
    Modifier(structure::Key a_id, std::int32_t a_roundsActive);

    [[nodiscard]] std::int32_t RoundsActive() const noexcept { return m_roundsActive; }
    void SetRoundsActive(std::int32_t a_rounds) noexcept { m_roundsActive = a_rounds; }
    [[nodiscard]] bool Depleted() const noexcept { return m_depleted; }
    void SetDepleted(bool a_depleted) noexcept { m_depleted = a_depleted; }

    // The weapon part (with the modifier's id): for "Damage.Modify" the int stats
    // "Damage.Level1" to "Damage.Level3", for "Range.Modify" the int stat "Range", each with
    // the modifying value.
    [[nodiscard]] const stats::StatSetPtr& WeaponStatSet();
    // The unit part (with the modifier's id): for "Armor.Modify", "Action.Modify" and
    // "RadGain.Modify", in that order, the three per-level int stats of the stat it changes,
    // each with the modifying value.
    [[nodiscard]] const stats::StatSetPtr& GenericStatSet();

    // One round less; depletes when none is left.
    void NextRound();
    // Marks the modifier depleted and emits "Completed" (Sender the modifier); may run more
    // than once.
    void Deplete();

private:
    // Adds the three per-level stats of the stat the modifying stat changes, when the
    // modifier has the modifying stat.
    void addPerLevel(stats::StatSet& a_set, const structure::Key& a_modifying) const;

    std::int32_t m_roundsActive;
    bool m_depleted = false;
    basic::Signal m_completed;
    stats::StatSetPtr m_generic;
    stats::StatSetPtr m_weapon;
};

using ModifierPtr = std::shared_ptr<Modifier>;

}  // namespace kel::game::crafting

KEL_TYPE_NAME(kel::game::crafting::Modifier, "KEL.Lib.Game.Crafting.Modifier")
