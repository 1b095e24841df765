#pragma once
// ITargetReceiver: something that takes a target (actions, target systems). The typed
// variants take a target of one kind. A target is handed over as a plain pointer, valid for
// the call: a receiver that keeps it keeps what suits the kind (a unit's shared reference,
// a platform::Ref to a behaviour).

#include <memory>

#include "battlefield/game/target/ITarget.h"
#include "core/basic/TypeName.h"

namespace kel::game::unit {
class Actor;
}
namespace kel::game::map {
class Lane;
class Node;
}  // namespace kel::game::map

namespace kel::game::target {

class ITargetReceiver {
public:
    virtual ~ITargetReceiver() = default;
    // Takes the target; false when the receiver refuses it.
    virtual bool SetTarget(ITarget* a_target) = 0;

protected:
    ITargetReceiver() = default;
    ITargetReceiver(const ITargetReceiver&) = default;
    ITargetReceiver& operator=(const ITargetReceiver&) = default;
};

// Takes unit targets.
class IActorTargetReceiver : public virtual ITargetReceiver {
public:
    using ITargetReceiver::SetTarget;
    // The unit taken last; none before.
    [[nodiscard]] virtual std::shared_ptr<unit::Actor> TargetActor() const = 0;
    // Takes the unit; false when the receiver refuses it.
    virtual bool SetTarget(const std::shared_ptr<unit::Actor>& a_actor) = 0;
};

// Takes node targets.
class INodeTargetReceiver : public virtual ITargetReceiver {
public:
    using ITargetReceiver::SetTarget;
    // The node taken last; none before or once it was destroyed.
    [[nodiscard]] virtual map::Node* TargetNode() const = 0;
    // Takes the node; false when the receiver refuses it.
    virtual bool SetTarget(map::Node* a_node) = 0;
};

// Takes lane targets.
class ILaneTargetReceiver : public virtual ITargetReceiver {
public:
    using ITargetReceiver::SetTarget;
    // The lane taken last; none before or once it was destroyed.
    [[nodiscard]] virtual map::Lane* TargetLane() const = 0;
    // Takes the lane; false when the receiver refuses it.
    virtual bool SetTarget(map::Lane* a_lane) = 0;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::ITargetReceiver, "KEL.Lib.Game.Target.ITargetReceiver")
KEL_TYPE_NAME(kel::game::target::IActorTargetReceiver, "KEL.Lib.Game.Target.IActorTargetReceiver")
KEL_TYPE_NAME(kel::game::target::INodeTargetReceiver, "KEL.Lib.Game.Target.INodeTargetReceiver")
KEL_TYPE_NAME(kel::game::target::ILaneTargetReceiver, "KEL.Lib.Game.Target.ILaneTargetReceiver")
