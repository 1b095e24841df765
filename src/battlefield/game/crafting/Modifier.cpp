/*
 * Turns the modifying stats of a modifier into plain stat sets that can be merged elsewhere, and
 * counts down the rounds it stays active. The weapon and generic sets are built on first request
 * from the stats present at that moment, then cached. NextRound leads to Deplete once no rounds
 * are left, which sets the flag and emits the completed signal.
 */
#include "battlefield/game/crafting/Modifier.h"

#include <limits>
#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/debug/Logger.h"
#include "core/stats/StatInt.h"

namespace kel::game::crafting {

using structure::Key;

Modifier::Modifier(Key a_id, std::int32_t a_roundsActive)
    : StatSet(std::move(a_id)), m_roundsActive(a_roundsActive), m_completed(this) {
    addSignal(basic::Keys::Signal().Completed, m_completed);
}

const stats::StatSetPtr& Modifier::WeaponStatSet() {
    // Once built, the set is kept, so modifying stats added to this modifier later do not reach
    // it.
    if (m_weapon == nullptr) {
        m_weapon = basic::KObject::Make<stats::StatSet>(Id());
        const Keys::StatKeys& stat = Keys::Stat();
        if (const auto damage = StatHelper::IntProperty(*this, stat.DamageModify)) {
            // A Damage.Modify of 5 becomes 5 at Damage.Level1, Level2 and Level3; a modifier
            // without that stat adds no damage entries.
            for (const Key& key : {stat.DamageLvl1, stat.DamageLvl2, stat.DamageLvl3}) {
                m_weapon->AddStat(std::make_shared<stats::StatInt>(key, damage->Value()));
            }
        }
        if (const auto range = StatHelper::IntProperty(*this, stat.RangeModify)) {
            m_weapon->AddStat(std::make_shared<stats::StatInt>(stat.Range, range->Value()));
        }
    }
    return m_weapon;
}

const stats::StatSetPtr& Modifier::GenericStatSet() {
    if (m_generic == nullptr) {
        m_generic = basic::KObject::Make<stats::StatSet>(Id());
        const Keys::StatKeys& stat = Keys::Stat();
        // A modifying stat that is absent is passed over in addPerLevel, so the set may stay
        // empty.
        for (const Key& modifying : {stat.ArmorModify, stat.ActionModify, stat.RadGainModify}) {
            addPerLevel(*m_generic, modifying);
        }
    }
    return m_generic;
}

void Modifier::addPerLevel(stats::StatSet& a_set, const Key& a_modifying) const {
    const auto value = StatHelper::IntProperty(*this, a_modifying);
    if (value == nullptr) {
        return;
    }
    const Key base = Keys::Stat().ModifyStatBasicKey(a_modifying);
    if (!base.HasValue()) {
        debug::Logger::Error("Modifier", Format("Stat modifier {0} is not supported", a_modifying));
        return;
    }
    // Gives all three levels the same value: an Armor.Modify of 2 becomes 2 at Armor.Level1 to
    // Armor.Level3.
    for (std::int32_t level = 1; level <= 3; ++level) {
        a_set.AddStat(std::make_shared<stats::StatInt>(StatHelper::StatLevelKey(base, level),
                                                       value->Value()));
    }
}

void Modifier::NextRound() {
    // Stops at the lowest value, because decrementing it would overflow a signed integer, which is
    // undefined.
    if (m_roundsActive > std::numeric_limits<std::int32_t>::min()) {
        --m_roundsActive;
    }
    // With two rounds, the first call leaves 1 and the second reaches 0 and depletes. Later calls
    // emit the signal again.
    if (m_roundsActive <= 0) {
        Deplete();
    }
}

void Modifier::Deplete() {
    // Set before the signal goes out, so a handler run by Emit already finds the modifier
    // depleted.
    m_depleted = true;
    m_completed.Emit();
}

}  // namespace kel::game::crafting
