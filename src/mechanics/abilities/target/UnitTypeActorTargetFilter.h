#pragma once
// UnitTypeActorTargetFilter: a unit filter that, after the filter it decorates (when there is
// one), lets through only units whose unit type ("UnitType") equals one of the allowed types.

#include <vector>

#include "battlefield/game/target/ActorTargetFilter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::target {

class UnitTypeActorTargetFilter : public ActorTargetFilter {
public:
    explicit UnitTypeActorTargetFilter(std::vector<structure::Key> a_allowedUnitTypes)
        : m_allowedUnitTypes(std::move(a_allowedUnitTypes)) {}

    // The class-wide type key "UnitTypeActorTargetFilter" (the stored filter type).
    static const structure::Key& k_type() {
        return structure::StaticKey<"UnitTypeActorTargetFilter">();
    }

    [[nodiscard]] bool Allow(const ITarget* a_target) const override;

    [[nodiscard]] const std::vector<structure::Key>& AllowedUnitTypes() const noexcept {
        return m_allowedUnitTypes;
    }

private:
    std::vector<structure::Key> m_allowedUnitTypes;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::UnitTypeActorTargetFilter,
              "KEL.Lib.Game.Target.UnitTypeActorTargetFilter")
