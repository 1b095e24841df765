#pragma once
// FriendActorTargetFilter: a unit filter that, after the filter it decorates (when there is
// one), lets through only units that are not enemies of the owner's side: units of the owner's
// own side, the owner included. A unit without a side counts as an enemy; an owner without a
// side (or none) has no friends.

#include "battlefield/game/target/ActorTargetFilter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::target {

class FriendActorTargetFilter : public ActorTargetFilter {
public:
    FriendActorTargetFilter() = default;

    // The class-wide type key "FriendActorTargetFilter" (the stored filter type).
    static const structure::Key& k_type() {
        return structure::StaticKey<"FriendActorTargetFilter">();
    }

    [[nodiscard]] bool Allow(const ITarget* a_target) const override;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::FriendActorTargetFilter,
              "KEL.Lib.Game.Target.FriendActorTargetFilter")
