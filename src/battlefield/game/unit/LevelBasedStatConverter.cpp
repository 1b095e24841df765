/*
 * Copies the target's stat for the level in use into one plain stat per key and keeps that copy
 * current through signals. Convert attaches and runs rebuild, which looks for per-level stats,
 * creates or drops mirrored stats and connects a slot to each per-level stat it finds. Those slots
 * call update for a single key, while a changed level or override goes through updateAll. A count
 * change runs rebuild again, so rebuild has to tolerate repetition and being entered during its
 * own additions and removals. RemoveActor empties the two tables that rebuild fills.
 */
#include "battlefield/game/unit/LevelBasedStatConverter.h"

#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "core/basic/Keys.h"

namespace kel::game::unit {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;
using crafting::StatHelper;
using structure::Key;

LevelBasedStatConverter::LevelBasedStatConverter(std::vector<Key> a_statKeys,
                                                 std::int32_t a_maxLevel,
                                                 bool a_forceAddStatsToSelf)
    : StatSet(k_id()),
      m_filteredStatKeys(std::move(a_statKeys)),
      m_maxLevel(a_maxLevel),
      m_forceAddStatsToSelf(a_forceAddStatsToSelf) {}

LevelBasedStatConverter::LevelBasedStatConverter(const stats::StatSetPtr& a_target,
                                                 std::vector<Key> a_statKeys,
                                                 std::int32_t a_maxLevel,
                                                 bool a_forceAddStatsToSelf)
    : LevelBasedStatConverter(std::move(a_statKeys), a_maxLevel, a_forceAddStatsToSelf) {
    Convert(a_target);
}

// Returns an owning pointer rather than a reference into the table, so rebuild can remove the
// entry and still use the stat.
stats::StatIntPtr LevelBasedStatConverter::MirroredStat(const Key& a_key) const {
    const stats::StatIntPtr* stat = m_addedStats.Find(a_key);
    return stat != nullptr ? *stat : nullptr;
}

void LevelBasedStatConverter::Convert(const stats::StatSetPtr& a_target) {
    // Must come before m_target changes, because the old connections and mirrored stats can only
    // be taken off the target they belong to.
    RemoveActor();
    if (a_target == nullptr) {
        return;
    }
    m_target = a_target;
    m_attached = true;
    // Needs the target and the attached flag set above, or it returns at once. Running it before
    // CountChanged is connected keeps stats added to the target here from calling back into
    // rebuild.
    rebuild();
    a_target->Connect(this, basic::Keys::Signal().CountChanged,
                      SlotDelegate::Member<&LevelBasedStatConverter::onCountChangedSlot>(this));
    const Key& level = crafting::Keys::Stat().Level;
    // A plain "Level" property (no signal) is read, not followed.
    if (a_target->HasProperty(level) && a_target->HasSignal(level)) {
        m_levelConnected = a_target->Connect(
            this, level, SlotDelegate::Member<&LevelBasedStatConverter::onLevelChangedSlot>(this));
    }
}

void LevelBasedStatConverter::OverrideLevel(std::int32_t a_level) {
    m_levelOverride = a_level;
    updateAll();
}

void LevelBasedStatConverter::RemoveActor() {
    if (!m_attached) {
        return;
    }
    // Cleared before anything is taken down, so a rebuild set off by the steps below returns
    // without recreating stats.
    m_attached = false;
    const stats::StatSetPtr target = m_target.lock();
    // The table is emptied first: each disconnection below is reported back to the converter.
    const db::generic::OrderedKeyMap<SlotDelegate> connections = std::move(m_connection);
    m_connection.Clear();
    const db::generic::OrderedKeyMap<stats::StatIntPtr> added = std::move(m_addedStats);
    m_addedStats.Clear();
    const bool levelConnected = std::exchange(m_levelConnected, false);
    if (target == nullptr) {
        return;  // a target that went away took its connections with it
    }
    target->Disconnect(this, basic::Keys::Signal().CountChanged,
                       SlotDelegate::Member<&LevelBasedStatConverter::onCountChangedSlot>(this));
    if (levelConnected) {
        target->Disconnect(
            this, crafting::Keys::Stat().Level,
            SlotDelegate::Member<&LevelBasedStatConverter::onLevelChangedSlot>(this));
    }
    // Hands back the stored delegates: these slots are lambdas made in rebuild, not member slots
    // that can be named again here.
    for (const auto& [key, slot] : connections) {
        target->Disconnect(this, key, slot);
    }
    for (const auto& [key, stat] : added) {
        removeMirrored(stat, *target);
    }
}

bool LevelBasedStatConverter::DisconnectedFrom(basic::ISignalPublisher* a_publisher,
                                               const Key& a_signal, const SlotDelegate& a_slot) {
    const bool result = StatSet::DisconnectedFrom(a_publisher, a_signal, a_slot);
    // The slot is compared as well as the signal, so the end of another connection under the same
    // key leaves the entry alone.
    if (const SlotDelegate* held = m_connection.Find(a_signal);
        held != nullptr && *held == a_slot) {
        (void)m_connection.Remove(a_signal);
    }
    return result;
}

// An override of 3 wins over a target Level of 5; with an override of 0 the result is 5, or 1 if
// the target has no int Level.
std::int32_t LevelBasedStatConverter::levelUsed(const stats::StatSet& a_target) const {
    if (m_levelOverride > 0) {
        return m_levelOverride;
    }
    const auto level = StatHelper::IntProperty(a_target, crafting::Keys::Stat().Level);
    return level != nullptr ? level->Value() : 1;
}

void LevelBasedStatConverter::rebuild() {
    const stats::StatSetPtr target = m_target.lock();
    if (!m_attached || target == nullptr) {
        return;
    }
    for (const Key& key : m_filteredStatKeys) {
        std::vector<Key> held;
        // With a maximum of 3 and only Damage.Level1 and Damage.Level3 present, held gets those
        // two keys. A maximum below 1 finds nothing.
        for (std::int32_t level = 1; level <= m_maxLevel; ++level) {
            Key levelKey = StatHelper::StatLevelKey(key, level);
            if (target->HasProperty(levelKey)) {
                held.push_back(std::move(levelKey));
            }
        }
        if (held.empty()) {
            if (const stats::StatIntPtr stat = MirroredStat(key)) {
                // Forgotten first: the removal may run a rebuild again.
                (void)m_addedStats.Remove(key);
                removeMirrored(stat, *target);
            }
            continue;
        }
        if (!m_addedStats.Contains(key)) {
            // Starts at 0 and stays there while the level in use has no stat, as with only
            // Damage.Level2 present at level 1. It is entered in the table before being added, so
            // a nested rebuild doesn't create a second one.
            const auto stat = std::make_shared<stats::StatInt>(key, 0, this);
            (void)m_addedStats.TryAdd(key, stat);
            addMirrored(stat, *target);
        }
        for (const Key& levelKey : held) {
            if (m_connection.Contains(levelKey)) {
                continue;
            }
            // The key is captured by value because the slot outlives this loop.
            const SlotDelegate slot(basic::SlotGuard(this),
                                    [this, key](const BasicSignalParameterPtr&) { update(key); });
            // Recorded only on success, so a failed connection is tried again by the next rebuild.
            if (target->Connect(this, levelKey, slot)) {
                (void)m_connection.TryAdd(levelKey, slot);
            }
        }
        update(key);
    }
}

void LevelBasedStatConverter::update(const Key& a_key) {
    const stats::StatSetPtr target = m_target.lock();
    const stats::StatIntPtr stat = MirroredStat(a_key);
    if (target == nullptr || stat == nullptr) {
        return;
    }
    // At level 2 the key Damage reads Damage.Level2, whichever per-level stat sent the signal.
    const auto value =
        StatHelper::IntProperty(*target, StatHelper::StatLevelKey(a_key, levelUsed(*target)));
    if (value != nullptr) {
        stat->SetValue(value->Value());
    }
}

void LevelBasedStatConverter::updateAll() {
    for (const Key& key : m_filteredStatKeys) {
        update(key);
    }
}

void LevelBasedStatConverter::addMirrored(const stats::StatIntPtr& a_stat,
                                          stats::StatSet& a_target) {
    if (m_forceAddStatsToSelf) {
        (void)AddStat(a_stat);
    } else {
        (void)a_target.AddStat(a_stat);
    }
}

void LevelBasedStatConverter::removeMirrored(const stats::StatIntPtr& a_stat,
                                             stats::StatSet& a_target) {
    // Must use the same flag as addMirrored, so the stat leaves the set it was put in.
    if (!m_forceAddStatsToSelf) {
        (void)a_target.RemoveStat(a_stat);
    } else if (HasProperty(a_stat->Id())) {
        (void)RemoveStat(a_stat);
    }
}

void LevelBasedStatConverter::onCountChangedSlot(const BasicSignalParameterPtr&) {
    rebuild();
}

void LevelBasedStatConverter::onLevelChangedSlot(const BasicSignalParameterPtr&) {
    // A fixed level hides the target's own level, so its changes can't alter any mirrored value
    // until the override is 0 or less.
    if (m_levelOverride <= 0) {
        updateAll();
    }
}

}  // namespace kel::game::unit
