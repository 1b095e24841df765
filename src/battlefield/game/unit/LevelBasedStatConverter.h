#pragma once
// LevelBasedStatConverter: a stat set that shows per-level stats under their plain key. For
// each plain key it is given ("Damage"), while the target holds any of that key's per-level
// stats ("Damage.Level1" up to the maximum level), it keeps a mirrored int stat "Damage" whose
// value is the target's per-level value at the level used: the override when it is above 0,
// else the target's int "Level" property, else 1. A missing per-level stat at that level
// leaves the mirrored value as it was.
//
// The mirrored stats live in the converter (add-to-self) or are added to the target. The
// converter follows the target's "CountChanged" (stats added or removed later), its "Level"
// and each per-level stat it found; a per-level stat the target drops is followed again when
// it comes back. The converter only watches its target (a unit holds its converter as one of
// its stat sets); the target reference is kept after a detach.
//
// Make converters with KObject::Make<LevelBasedStatConverter>(...).

#include <cstdint>
#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/db/generic/OrderedKeyMap.h"

namespace kel::game::unit {

class LevelBasedStatConverter : public stats::StatSet {
public:
    // The id of every converter, "ActorLevelBasedStatConverter".
    static const structure::Key& k_id() {
        return structure::StaticKey<"ActorLevelBasedStatConverter">();
    }

    // A detached converter over the plain keys (in that order), looking at levels 1 to the
    // maximum level.
    LevelBasedStatConverter(std::vector<structure::Key> a_statKeys, std::int32_t a_maxLevel,
                            bool a_forceAddStatsToSelf);
    // The same, attached to the target at once.
    LevelBasedStatConverter(const stats::StatSetPtr& a_target,
                            std::vector<structure::Key> a_statKeys, std::int32_t a_maxLevel,
                            bool a_forceAddStatsToSelf);

    // Detaches from the current target, then attaches to the new one unless it is none.
    void Convert(const stats::StatSetPtr& a_target);
    // Sets the fixed level (0 or less: follow the target again) and updates every mirrored
    // stat.
    void OverrideLevel(std::int32_t a_level);
    // Disconnects from the target and removes every mirrored stat; the target is kept.
    // Nothing happens while detached.
    void RemoveActor();

    // The target; none before the first Convert or once it is gone.
    [[nodiscard]] stats::StatSetPtr Target() const { return m_target.lock(); }
    [[nodiscard]] std::int32_t LevelOverride() const noexcept { return m_levelOverride; }
    // The mirrored stat of the plain key, or none.
    [[nodiscard]] stats::StatIntPtr MirroredStat(const structure::Key& a_key) const;

    // Forgets a per-level connection that the target ended (it dropped that stat), so that
    // the next rebuild follows the stat again when it comes back.
    bool DisconnectedFrom(basic::ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const basic::SlotDelegate& a_slot) override;

private:
    // The level the mirrored stats show.
    [[nodiscard]] std::int32_t levelUsed(const stats::StatSet& a_target) const;
    void rebuild();
    void update(const structure::Key& a_key);
    void updateAll();
    void addMirrored(const stats::StatIntPtr& a_stat, stats::StatSet& a_target);
    void removeMirrored(const stats::StatIntPtr& a_stat, stats::StatSet& a_target);
    void onCountChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void onLevelChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    std::weak_ptr<stats::StatSet> m_target;
    std::vector<structure::Key> m_filteredStatKeys;
    std::int32_t m_maxLevel = -1;
    std::int32_t m_levelOverride = -1;
    db::generic::OrderedKeyMap<stats::StatIntPtr> m_addedStats;
    db::generic::OrderedKeyMap<basic::SlotDelegate> m_connection;
    bool m_forceAddStatsToSelf;
    bool m_attached = false;
    bool m_levelConnected = false;
};

using LevelBasedStatConverterPtr = std::shared_ptr<LevelBasedStatConverter>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::LevelBasedStatConverter, "KEL.Lib.Game.Unit.LevelBasedStatConverter")
