#pragma once
// NodeTargetSystem: offers nodes (the nodes of the units an ability can reach), each once.
// NodeMovementTargetSystem builds the move offers on it.

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/target/AbstractTargetSystem.h"
#include "battlefield/game/target/ITargetFilter.h"
#include "battlefield/game/target/ITargetSystems.h"
#include "battlefield/game/target/NodeTargetView.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::map {
class NodeSlot;
}

namespace kel::game::target {

class NodeTargetSystem : public AbstractTargetSystem, public virtual INodeTargetSystem {
public:
    explicit NodeTargetSystem(TemplateFactoryRef a_templateFactory);

    // The payload of the selected view when it is a node view; none otherwise.
    [[nodiscard]] map::Node* SelectedTargetNode() const override;

    // Offers the nodes of the units the unit search finds (as the unit offer searches: the
    // actor's node, then Forward, Left and Right within the range), each once in order of first
    // appearance, with area range 1. No actor or filter: the views go and nothing is offered.
    void LoadNodeTargets(const std::shared_ptr<unit::Actor>& a_actor, std::int32_t a_range,
                         const ITargetFilter* a_filter);

protected:
    // Removes the current views, then offers each distinct node of the list (first appearance
    // order) with the whole list as search space; with exclude start, the start slot's node's
    // view hides its parts (it stays listed).
    virtual void showNodeTargets(map::NodeSlot* a_start, const structure::Key& a_forwardDirection,
                                 const std::vector<map::Node*>& a_nodes, std::int32_t a_areaRange,
                                 bool a_excludeStart);
    [[nodiscard]] TargetViewPtr create(const structure::Key& a_id) override;

private:
    resource::ResourceLinksPtr m_links;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::NodeTargetSystem, "KEL.Lib.Game.Target.NodeTargetSystem")
