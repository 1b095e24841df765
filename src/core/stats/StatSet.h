#pragma once
// StatSet: a component holding an ordered list of stats, each also registered as one of
// its properties (so changes of a stat are repeated on the set's "ChangedSignal"). The
// set owns the stats it holds (it is Sender of their changes) and announces every
// addition and removal on "CountChanged" with a CountChangedSignalParameter<IStatPtr>
// naming the one stat added or removed.

#include <memory>
#include <vector>

#include "core/basic/CountChangedSignalParameter.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/mvc/KComponent.h"
#include "core/stats/IStat.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::stats {

using StatCountChangedSignalParameter = basic::CountChangedSignalParameter<IStatPtr>;

class StatSet : public mvc::KComponent {
public:
    // An empty set.
    explicit StatSet(structure::Key a_id);
    // Gives up the ownership of the stats it still owns.
    ~StatSet() override;

    // The class-wide type key "StatSet".
    static const structure::Key& k_StatSet() { return structure::StaticKey<"StatSet">(); }

    // A new description with the type key "StatSet" and no object name.
    [[nodiscard]] basic::MetaType Type() const override;

    // The stats in the order of addition.
    [[nodiscard]] const std::vector<IStatPtr>& Stats() const noexcept { return m_stats; }
    // Adds the stat as property and to the list, owns it and emits "CountChanged"; false
    // (nothing changed) for no stat or when a property with its Id is held (after
    // KObject's warning).
    bool AddStat(const IStatPtr& a_stat);
    // Removes the stat from the properties and the list, gives up its ownership and
    // emits "CountChanged". False, with a warning, when a different stat holds its Id;
    // false, with KObject's warning, when no property holds its Id.
    bool RemoveStat(const IStatPtr& a_stat);
    // Removes the first stat in list order whose Id equals the key; false, silently,
    // when there is none.
    bool RemoveStat(const structure::Key& a_id);

private:
    void emitCountChanged(const IStatPtr& a_stat, bool a_added);

    std::vector<IStatPtr> m_stats;
    basic::Signal m_onStatCountChanged;
};

using StatSetPtr = std::shared_ptr<StatSet>;

}  // namespace kel::stats

KEL_TYPE_NAME(kel::stats::StatSet, "KEL.Lib.Stats.StatSet")
