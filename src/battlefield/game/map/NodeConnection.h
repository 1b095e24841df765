#pragma once
// NodeConnection: joins two nodes of neighbouring lanes sideways (scene data). The level
// reads its two nodes when it builds the map.

#include "battlefield/game/map/Node.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::map {

class NodeConnection : public mvc::engine::KComponentKBehavior {
public:
    NodeConnection() = default;

    // The two nodes (scene values); none once destroyed or when unset.
    [[nodiscard]] Node* NodeA() const { return m_nodeA.Get(); }
    void SetNodeA(Node* a_node) { m_nodeA = a_node; }
    [[nodiscard]] Node* NodeB() const { return m_nodeB.Get(); }
    void SetNodeB(Node* a_node) { m_nodeB = a_node; }

private:
    platform::Ref<Node> m_nodeA;
    platform::Ref<Node> m_nodeB;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::NodeConnection, "KEL.Lib.Game.Map.NodeConnection")
