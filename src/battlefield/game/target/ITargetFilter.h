#pragma once
// ITargetFilter: decides which targets qualify.

#include "battlefield/game/target/ITarget.h"
#include "core/basic/TypeName.h"

namespace kel::game::target {

class ITargetFilter {
public:
    virtual ~ITargetFilter() = default;
    // True when the target qualifies; a none target never does.
    [[nodiscard]] virtual bool Allow(const ITarget* a_target) const = 0;

protected:
    ITargetFilter() = default;
    ITargetFilter(const ITargetFilter&) = default;
    ITargetFilter& operator=(const ITargetFilter&) = default;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::ITargetFilter, "KEL.Lib.Game.Target.ITargetFilter")
