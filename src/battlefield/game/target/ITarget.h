#pragma once
// ITarget: something that can be targeted (a unit, a lane, a node, an actor's engine-side
// controller, a point in the scene). It is a whole object (signals, properties) with an id.

#include "core/basic/IKELObject.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::target {

class ITarget : public virtual basic::IKELObject {
public:
    // The target's id.
    [[nodiscard]] virtual structure::Key Id() const = 0;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::ITarget, "KEL.Lib.Game.Target.ITarget")
