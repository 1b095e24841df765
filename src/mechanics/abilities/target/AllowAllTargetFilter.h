#pragma once
// AllowAllTargetFilter: a unit filter that allows every target, none included, without asking
// a filter it decorates.

#include "battlefield/game/target/ActorTargetFilter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::target {

class AllowAllTargetFilter : public ActorTargetFilter {
public:
    AllowAllTargetFilter() = default;

    // The class-wide type key "AllowAllTargetFilter".
    static const structure::Key& k_type() { return structure::StaticKey<"AllowAllTargetFilter">(); }

    // True.
    [[nodiscard]] bool Allow(const ITarget* /*a_target*/) const override { return true; }
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::AllowAllTargetFilter, "KEL.Lib.Game.Target.AllowAllTargetFilter")
