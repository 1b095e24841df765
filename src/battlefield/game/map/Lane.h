#pragma once
// Lane: one row of nodes; node index = position in Nodes(). Its two entry nodes, through
// which a new unit walks into the lane, are not among the nodes (they have no node index);
// their parent is the lane. Left and Right are the neighbour lanes. Its id is a
// namespace-less key made from its name on each call.

#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/target/ITarget.h"
#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"

namespace kel::game::map {

class Level;

class Lane : public basic::DefaultKObjectBehavior, public virtual target::ITarget {
public:
    Lane() = default;

    // The type key "Lane" (Map.Keys.Type).
    [[nodiscard]] basic::MetaType Type() const override;

    // Stores parent and neighbours, then initialises the entry nodes (before the lane's own
    // nodes collect their slots: their transitions are matched against the slots the first
    // and the last node hold at that moment), then the nodes and their transitions. A lane
    // without nodes, or without an entry node, is logged as an error and initialises what it
    // has. A lane that lists one node twice is refused: "Lane {0} lists node {1} twice; the
    // lane is refused" ({1} the node's object name) is logged and neither its nodes nor its
    // entry nodes are wired (chained, they would form a loop).
    void Init(Level* a_level, Lane* a_left, Lane* a_right);

    // A new namespace-less key made from the name.
    [[nodiscard]] structure::Key Id() const override { return structure::Key(m_name); }
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }

    [[nodiscard]] Level* Parent() const;
    [[nodiscard]] Lane* Left() const;
    [[nodiscard]] Lane* Right() const;

    // The lane's nodes in order (destroyed ones left out) (scene data).
    [[nodiscard]] std::vector<Node*> Nodes() const;
    void SetNodes(const std::vector<Node*>& a_nodes);
    // The entry nodes (scene data); none once destroyed or when unset.
    [[nodiscard]] Node* BeginEntryNode() const { return m_beginEntryNode.Get(); }
    void SetBeginEntryNode(Node* a_node) { m_beginEntryNode = a_node; }
    [[nodiscard]] Node* EndEntryNode() const { return m_endEntryNode.Get(); }
    void SetEndEntryNode(Node* a_node) { m_endEntryNode = a_node; }

private:
    std::string m_name;
    std::vector<platform::Ref<Node>> m_nodes;
    platform::Ref<Node> m_beginEntryNode;
    platform::Ref<Node> m_endEntryNode;
    BehaviorLink<Level> m_parent;
    BehaviorLink<Lane> m_left;
    BehaviorLink<Lane> m_right;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::Lane, "KEL.Lib.Game.Map.Lane")
