#pragma once
// TransformTargetReceiver: takes a target for what needs a place in the scene (the action that
// instantiates an effect on its target): a unit gives the scene object of the slot it stands
// in, a node its own object, a transform holder (a TransformTarget, a unit's engine-side
// controller) the object it names. A model target (unit, TransformTarget) is held, an
// engine-side one watched; the transform is watched and reads none once destroyed.

#include <memory>

#include "battlefield/game/target/ITargetReceiver.h"
#include "core/basic/Liveness.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::target {

class TransformTargetReceiver : public virtual ITargetReceiver {
public:
    TransformTargetReceiver() = default;

    // The tag of the receiver's errors, "TransformTargetReceiver".
    static const structure::Key& k_tag() {
        return structure::StaticKey<"TransformTargetReceiver">();
    }

    // The target taken last; none before, or once an engine-side target is gone.
    [[nodiscard]] ITarget* Target() const;
    // The transform of the target taken last; none before or once destroyed.
    [[nodiscard]] platform::SceneObject* TargetTransform() const { return m_targetTransform.Get(); }

    // Takes a unit, a node or a transform holder (see the class comment) and gives true; any
    // other target logs "TransformTargetReceiver does not support target {0} or type {1}" and
    // gives false, as none does silently. A refused target changes nothing.
    bool SetTarget(ITarget* a_target) override;

private:
    std::shared_ptr<ITarget> m_heldTarget;
    basic::Watched<ITarget> m_watchedTarget;
    platform::Ref<platform::SceneObject> m_targetTransform;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::TransformTargetReceiver,
              "KEL.Lib.Game.Target.TransformTargetReceiver")
