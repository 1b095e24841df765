#pragma once
// StatKey: a key stat that joins: it reads its own key joined with every sub-stat's key
// in turn by Key's + (an empty side yields the other side; else the interned key
// "left.right"). Without a sub-stat table it reads its own key.

#include <memory>

#include "core/basic/ISignalPublisher.h"
#include "core/basic/MetaType.h"
#include "core/stats/Stat.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::stats {

class StatKey : public Stat<structure::Key> {
public:
    StatKey(structure::Key a_id, structure::Key a_value, basic::ISignalPublisher* a_owner = nullptr)
        : Stat<structure::Key>(std::move(a_id), std::move(a_value), a_owner) {}

    // The type key "StatKey".
    static const structure::Key& k_StatKey() { return structure::StaticKey<"StatKey">(); }

    // A new description with the type key "StatKey".
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_StatKey()); }
    // The own key joined with the sub-stats' keys.
    [[nodiscard]] structure::Key Value() const override;
};

using StatKeyPtr = std::shared_ptr<StatKey>;

}  // namespace kel::stats

KEL_TYPE_NAME(kel::stats::StatKey, "KEL.Lib.Stats.StatKey")
