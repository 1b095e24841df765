#pragma once
// ITransformHolder: an engine-side target that is placed by its own scene object, such as a
// unit's engine-side controller. Transform receivers take that object as the target's
// transform.

#include "battlefield/game/target/ITarget.h"
#include "core/basic/TypeName.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::target {

class ITransformHolder : public virtual ITarget {
public:
    // The scene object that places the target; none once it is gone.
    [[nodiscard]] virtual platform::SceneObject* TargetTransform() const = 0;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::ITransformHolder, "KEL.Lib.Game.Target.ITransformHolder")
