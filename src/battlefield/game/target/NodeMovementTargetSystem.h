#pragma once
// NodeMovementTargetSystem: offers the nodes a unit can move to (the forward branch with its
// side branches, or the side nodes) and keeps the path to the selected one. Selecting a node
// marks the views of the nodes the path passes (the start node's hidden view too) as
// intermediate; a node without a path cannot be selected: the system's selection stays (the
// tapped view still shows itself selected, so tapping it again changes nothing).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/target/ITargetSystems.h"
#include "battlefield/game/target/NodeTargetSystem.h"
#include "core/basic/TypeName.h"

namespace kel::game::target {

class NodeMovementTargetSystem : public NodeTargetSystem, public virtual INodeMovementTargetSystem {
public:
    explicit NodeMovementTargetSystem(TemplateFactoryRef a_templateFactory);

    [[nodiscard]] const std::optional<map::Path>& SelectedPath() const override {
        return m_selectedPath;
    }
    [[nodiscard]] std::vector<map::Node*> PathArea() const override;

    // The actor's node, the friendly nodes forward within the range, then the side branches
    // off that row to the Left and to the Right within the range + 1; the actor's node's view
    // is hidden.
    void LoadEmptyForwardNodeBranch(const std::shared_ptr<unit::Actor>& a_actor,
                                    std::int32_t a_range);
    // The actor's node, then the friendly nodes to the Right and to the Left within the range;
    // the actor's node's view is hidden.
    void LoadEmptySideNodes(const std::shared_ptr<unit::Actor>& a_actor, std::int32_t a_range);

protected:
    // SelectedPath := none, PathArea := the nodes, then the base offer.
    void showNodeTargets(map::NodeSlot* a_start, const structure::Key& a_forwardDirection,
                         const std::vector<map::Node*>& a_nodes, std::int32_t a_areaRange,
                         bool a_excludeStart) override;
    // See the class comment; none clears the marks and the path and deselects.
    void setSelected(const TargetViewPtr& a_view) override;

private:
    std::optional<map::Path> m_selectedPath;
    std::vector<BehaviorLink<map::Node>> m_pathArea;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::NodeMovementTargetSystem,
              "KEL.Lib.Game.Target.NodeMovementTargetSystem")
