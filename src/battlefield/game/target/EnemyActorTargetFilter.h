#pragma once
// EnemyActorTargetFilter: a unit filter that, after the filter it decorates (when there is one),
// lets through only units whose side is an enemy of the owner's side (Faction::IsEnemyOf). A
// unit without a side counts as an enemy; an owner without a side (or none) has no enemies.
// The battle mechanics chain it in abilities; the weapon selection uses it on its own, after
// Init with the attacking unit.

#include "battlefield/game/target/ActorTargetFilter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::target {

class EnemyActorTargetFilter : public ActorTargetFilter {
public:
    EnemyActorTargetFilter() = default;

    // The class-wide type key "EnemyActorTargetFilter".
    static const structure::Key& k_type() {
        return structure::StaticKey<"EnemyActorTargetFilter">();
    }

    [[nodiscard]] bool Allow(const ITarget* a_target) const override;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::EnemyActorTargetFilter,
              "KEL.Lib.Game.Target.EnemyActorTargetFilter")
