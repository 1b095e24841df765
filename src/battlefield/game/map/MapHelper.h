#pragma once
// MapHelper: questions asked of the map: indices and distances, the player-to-map direction
// swap and the node path search. Pure reads; nothing is changed and nothing is logged.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/Path.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::map {

class MapHelper {
public:
    // One entry of the node path search: a node reached from Parent (none for the start),
    // GCost moves from the start and an estimate HCost of the moves still needed.
    class NodePathCost {
    public:
        NodePathCost(map::Node* a_node, std::shared_ptr<const NodePathCost> a_parent,
                     std::int32_t a_gCost, std::int32_t a_hCost)
            : Node(a_node), Parent(std::move(a_parent)), GCost(a_gCost), HCost(a_hCost) {}

        [[nodiscard]] std::int32_t Cost() const noexcept { return GCost + HCost; }
        // The nodes of the parent chain and this entry, the chain's first entry first.
        [[nodiscard]] std::vector<map::Node*> ToList() const;

        // Entries are equal when they name the same node; an absent entry names no node.
        [[nodiscard]] static bool Equals(const NodePathCost* a_left, const NodePathCost* a_right) {
            return (a_left != nullptr ? a_left->Node : nullptr) ==
                   (a_right != nullptr ? a_right->Node : nullptr);
        }
        friend bool operator==(const NodePathCost& a_left, const NodePathCost& a_right) {
            return Equals(&a_left, &a_right);
        }
        // The node's hash.
        [[nodiscard]] std::size_t GetHashCode() const noexcept {
            return std::hash<const map::Node*>()(Node);
        }

        map::Node* Node;
        std::shared_ptr<const NodePathCost> Parent;
        std::int32_t GCost;
        std::int32_t HCost;
    };

    // The node's index in its lane's nodes; -1 when it is none, has no lane or is not among
    // them (an entry node).
    [[nodiscard]] static std::int32_t Index(const Node* a_node);
    // The lane's index in its level's lanes; -1 when it is none, has no level or is not
    // among them.
    [[nodiscard]] static std::int32_t Index(const Lane* a_lane);
    // abs(node index difference) + abs(lane index difference).
    [[nodiscard]] static std::int32_t NodeFlightDistance(const Node* a_a, const Node* a_b);

    // The map direction meant by a player's direction: unchanged unless the player's
    // forward direction is Backward, which swaps Forward and Backward, Left and Right (other
    // keys pass unchanged).
    [[nodiscard]] static structure::Key PlayerToMapDirection(
        const structure::Key& a_forwardDirection, const structure::Key& a_direction);

    // The route of a move from the start slot to the target node through nodes of the search
    // space, stepping forward (the player's forward direction, a map direction), Right or
    // Left, never backward: the path of the start slot and the first free slot of each node
    // of the route; none when the target cannot be reached (or a node of the route has no
    // free slot). Entries of equal cost keep their order in the open list, so the result is
    // deterministic.
    [[nodiscard]] static std::optional<Path> FindNodePath(NodeSlot* a_start, const Node* a_target,
                                                          const structure::Key& a_forwardDirection,
                                                          const std::vector<Node*>& a_searchSpace);
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::MapHelper, "KEL.Lib.Game.Map.MapHelper")
KEL_TYPE_NAME(kel::game::map::MapHelper::NodePathCost, "KEL.Lib.Game.Map.MapHelper.NodePathCost")
