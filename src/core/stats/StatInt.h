#pragma once
// The integer stats. StatInt sums: it reads its own value plus every sub-stat's value
// (32-bit wrap-around). StatIntMax reads the largest sub-stat value, never less than 0;
// StatIntMin the smallest sub-stat value that is 1 or more (2147483647 when there is
// none). Max and min ignore their own value once a sub-stat was ever added. Without a
// sub-stat table every kind reads its own value. Sub-stats of the integer kinds are
// integer stats; a sub-stat of another value type makes the read throw.

#include <cstdint>
#include <memory>

#include "core/basic/ISignalPublisher.h"
#include "core/basic/MetaType.h"
#include "core/stats/Stat.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::stats {

class StatInt : public Stat<std::int32_t> {
public:
    StatInt(structure::Key a_id, std::int32_t a_value, basic::ISignalPublisher* a_owner = nullptr)
        : Stat<std::int32_t>(std::move(a_id), a_value, a_owner) {}

    // The type key "StatInt" (also of StatIntMax and StatIntMin).
    static const structure::Key& k_StatInt() { return structure::StaticKey<"StatInt">(); }

    // A new description with the type key "StatInt".
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_StatInt()); }
    // The own value plus the sum of the sub-stats' values.
    [[nodiscard]] std::int32_t Value() const override;
};

class StatIntMax : public StatInt {
public:
    StatIntMax(structure::Key a_id, std::int32_t a_value,
               basic::ISignalPublisher* a_owner = nullptr)
        : StatInt(std::move(a_id), a_value, a_owner) {}

    // The own value without sub-stat table; else the largest sub-stat value, at least 0.
    [[nodiscard]] std::int32_t Value() const override;
};

class StatIntMin : public StatInt {
public:
    StatIntMin(structure::Key a_id, std::int32_t a_value,
               basic::ISignalPublisher* a_owner = nullptr)
        : StatInt(std::move(a_id), a_value, a_owner) {}

    // The own value without sub-stat table; else the smallest sub-stat value that is at
    // least 1, or 2147483647 when there is none.
    [[nodiscard]] std::int32_t Value() const override;
};

using StatIntPtr = std::shared_ptr<StatInt>;

}  // namespace kel::stats

KEL_TYPE_NAME(kel::stats::StatInt, "KEL.Lib.Stats.StatInt")
KEL_TYPE_NAME(kel::stats::StatIntMax, "KEL.Lib.Stats.StatIntMax")
KEL_TYPE_NAME(kel::stats::StatIntMin, "KEL.Lib.Stats.StatIntMin")
