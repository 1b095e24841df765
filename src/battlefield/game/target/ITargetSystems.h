#pragma once
// What the target systems give of their selection: the selected unit, node, path or lane,
// each none unless the system's selected view is of its own kind.

#include <memory>
#include <optional>
#include <vector>

#include "battlefield/game/map/Path.h"
#include "core/basic/TypeName.h"

namespace kel::game::map {
class Lane;
class Node;
}  // namespace kel::game::map

namespace kel::game::unit {
class Actor;
}

namespace kel::game::target {

class IActorTargetSystem {
public:
    virtual ~IActorTargetSystem() = default;
    [[nodiscard]] virtual std::shared_ptr<unit::Actor> SelectedTargetActor() const = 0;

protected:
    IActorTargetSystem() = default;
    IActorTargetSystem(const IActorTargetSystem&) = default;
    IActorTargetSystem& operator=(const IActorTargetSystem&) = default;
};

class INodeTargetSystem {
public:
    virtual ~INodeTargetSystem() = default;
    [[nodiscard]] virtual map::Node* SelectedTargetNode() const = 0;

protected:
    INodeTargetSystem() = default;
    INodeTargetSystem(const INodeTargetSystem&) = default;
    INodeTargetSystem& operator=(const INodeTargetSystem&) = default;
};

class INodeMovementTargetSystem : public virtual INodeTargetSystem {
public:
    // The path to the selected node; none while nothing reachable is selected.
    [[nodiscard]] virtual const std::optional<map::Path>& SelectedPath() const = 0;
    // The nodes on offer (live ones, in offer order).
    [[nodiscard]] virtual std::vector<map::Node*> PathArea() const = 0;
};

class ILaneTargetSystem {
public:
    virtual ~ILaneTargetSystem() = default;
    [[nodiscard]] virtual map::Lane* SelectedTargetLane() const = 0;

protected:
    ILaneTargetSystem() = default;
    ILaneTargetSystem(const ILaneTargetSystem&) = default;
    ILaneTargetSystem& operator=(const ILaneTargetSystem&) = default;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::IActorTargetSystem, "KEL.Lib.Game.Target.IActorTargetSystem")
KEL_TYPE_NAME(kel::game::target::INodeTargetSystem, "KEL.Lib.Game.Target.INodeTargetSystem")
KEL_TYPE_NAME(kel::game::target::INodeMovementTargetSystem,
              "KEL.Lib.Game.Target.INodeMovementTargetSystem")
KEL_TYPE_NAME(kel::game::target::ILaneTargetSystem, "KEL.Lib.Game.Target.ILaneTargetSystem")
