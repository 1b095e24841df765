#pragma once
// NodeConnection: joins two nodes of neighbouring lanes sideways (scene data). The level
// reads its two nodes when it builds the map.
//
// Its street piece follows the node views of its two ends: while enabled it follows the
// "State" of the node view below NodeA and below NodeB and sets its own node view (on its own
// object or below it) after each change:
// - both ends in one state: its own view is first initialised with node A's "Selected" and
//   "Loaded" materials when it has no material switcher yet; then "Selected" selects it,
//   "Deselected" deselects it, "Loaded" loads it, and any other state leaves it;
// - the ends differ: nothing while its own view has no material switcher; else "Loaded" when
//   one end is Loaded, else deselected.
// A connection without a street (no own view) follows nothing; one with a street whose end
// lacks a node view logs an error and follows nothing.

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/map/Node.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::map {

namespace engine {
class NodeViewKBehavior;
}

class NodeConnection : public mvc::engine::KComponentKBehavior {
public:
    NodeConnection() = default;

    // The two nodes (scene values); none once destroyed or when unset.
    [[nodiscard]] Node* NodeA() const { return m_nodeA.Get(); }
    void SetNodeA(Node* a_node) { m_nodeA = a_node; }
    [[nodiscard]] Node* NodeB() const { return m_nodeB.Get(); }
    void SetNodeB(Node* a_node) { m_nodeB = a_node; }

    // The street piece's own view and the views of the two ends found when enabled; none
    // before, or when missing.
    [[nodiscard]] engine::NodeViewKBehavior* OwnNodeView() const;
    [[nodiscard]] engine::NodeViewKBehavior* NodeAView() const;
    [[nodiscard]] engine::NodeViewKBehavior* NodeBView() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onNodeStateChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void evaluateState();
    // Ends the connections to the two ends' views and forgets them.
    void unfollow();

    platform::Ref<Node> m_nodeA;
    platform::Ref<Node> m_nodeB;
    BehaviorLink<engine::NodeViewKBehavior> m_ownNodeView;
    BehaviorLink<engine::NodeViewKBehavior> m_nodeAView;
    BehaviorLink<engine::NodeViewKBehavior> m_nodeBView;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::NodeConnection, "KEL.Lib.Game.Map.NodeConnection")
