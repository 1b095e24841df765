#pragma once
// MapHelper: the questions the battle rules, the target offers, the gestures and the AI ask of
// the map. Pure reads of the map and its units; nothing is changed and nothing is logged.
// Absent results are none, -1 or an empty list. Callers pass nodes of a level.
//
// Conventions: node and lane indices are positions in Lane::Nodes and Level::Lanes (an entry
// node has node index -1); a node's first occupant is the unit of FirstOccupied(). Step
// searches go through Node::NodeInDirection, so sideways steps exist only across node
// connections, while the index-based operations (FindNextNode, the distances) ignore
// connections. A side's forward direction is the one the level's match configuration gives
// its player (the faction's id); a side the configuration does not know has none, and a
// search in that direction finds nothing.
//
// The bodies: indices, distances, directions, slots and the node path search in
// MapHelper.cpp; step searches and range collections in MapHelperSearch.cpp; the choices among
// units and the orderings in MapHelperChoice.cpp.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/Path.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::crafting {
class Weapon;
}

namespace kel::game::target {
class ITargetFilter;
}

namespace kel::game::unit {
class Actor;
class Faction;
}  // namespace kel::game::unit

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
    // The slot's index in its node's slots; -1 when it is none, has no node or is not among
    // them.
    [[nodiscard]] static std::int32_t Index(const NodeSlot* a_slot);
    // abs(node index difference) + abs(lane index difference).
    [[nodiscard]] static std::int32_t NodeFlightDistance(const Node* a_a, const Node* a_b);
    // In one lane the node index difference, across lanes at one node index the lane index
    // difference (both as absolute values); -1 otherwise and for none. Connections are not
    // consulted.
    [[nodiscard]] static std::int32_t ConnectedNodeDistance(const Node* a_a, const Node* a_b);
    // True when the connected node distance of the two units' nodes is 0 to the range.
    [[nodiscard]] static bool InRange(const unit::Actor& a_source, std::int32_t a_range,
                                      const unit::Actor& a_target);

    using SlotCondition = std::function<bool(NodeSlot*)>;
    using NodeCondition = std::function<bool(Node*)>;

    // Within the slot's node, from the slot's index (one further when skipping the first)
    // towards lower indices for Left and higher ones for Right: the first slot that meets the
    // condition; none when none does, and for any other direction.
    [[nodiscard]] static NodeSlot* NodeSlotInDirection(const NodeSlot* a_slot,
                                                       const structure::Key& a_slotDirection,
                                                       const SlotCondition& a_condition,
                                                       bool a_skipFirst);
    // The same, for the first slot that holds a unit.
    [[nodiscard]] static NodeSlot* NodeSlotOccupiedInDirection(
        const NodeSlot* a_slot, const structure::Key& a_slotDirection, bool a_skipFirst);
    // The neighbour by indices: Forward the next node of the lane, Backward the previous one,
    // Right and Left the node of the same index in the next higher or lower lane; the node
    // itself for any other key; none outside the level.
    [[nodiscard]] static Node* FindNextNode(const structure::Key& a_direction, Node* a_current);

    // Steps from the start through its neighbours in the direction: returns the first node
    // that meets the find condition (asked first) and stops at the first one that meets
    // neither it nor the skip condition (none). The range counts the steps taken.
    [[nodiscard]] static Node* SearchInDirection(Node* a_start, const structure::Key& a_direction,
                                                 const NodeCondition& a_skip,
                                                 const NodeCondition& a_find,
                                                 std::int32_t& a_range);
    // The search to the Left, then to the Right, with the same predicates: the found one with
    // fewer steps wins, Right on a tie. False, with the direction none and the range 0, when
    // neither finds a node.
    [[nodiscard]] static bool SelectLeftOrRightDirection(Node* a_start, const NodeCondition& a_skip,
                                                         const NodeCondition& a_find,
                                                         structure::Key& a_direction,
                                                         std::int32_t& a_range);
    // The first node holding a unit, stepping from the start (excluded) in the direction.
    [[nodiscard]] static Node* FirstOccupiedNodeInDirection(Node* a_start,
                                                            const structure::Key& a_direction);

    // The range collections visit steps 1 to the range in each direction (the start never;
    // a range of 0 or less visits nothing).
    // The nodes Forward, then (unless only forward) Backward.
    [[nodiscard]] static std::vector<Node*> CollectNodesInRange(Node* a_source,
                                                                std::int32_t a_range,
                                                                bool a_onlyForward);
    // The nodes in the direction that hold no unit, or have a free slot and a first occupant
    // the faction owns; the search ends before the first node that is full or held by
    // another side.
    [[nodiscard]] static std::vector<Node*> CollectFriendlyNodesInRange(
        Node* a_source, const unit::Faction* a_faction, const structure::Key& a_direction,
        std::int32_t a_range);
    // The enemies of the unit's side, every occupant in slot order: in the side's forward
    // direction, then (unless only forward) Left, then Right. Units do not block. None
    // without a side or a node.
    [[nodiscard]] static std::vector<std::shared_ptr<unit::Actor>> SearchEnemiesInRange(
        const unit::Actor& a_actor, std::int32_t a_range, bool a_onlyForward);
    // Unless the start is excluded, the first occupant of the unit's own node that the filter
    // allows (the unit itself included); then every occupant the filter allows, in slot order,
    // in each direction in order (Forward stands for the side's forward direction, other keys
    // are map directions). A unit may be listed twice.
    [[nodiscard]] static std::vector<std::shared_ptr<unit::Actor>> SearchInRange(
        const unit::Actor& a_actor, std::int32_t a_range, const target::ITargetFilter& a_filter,
        const std::vector<structure::Key>& a_directions, bool a_excludeStart);
    // The nodes reached by turning sideways off the row of forward nodes (the i-th is i + 1
    // steps from the source) and going on forward, within the range in all; may hold
    // duplicates.
    [[nodiscard]] static std::vector<Node*> BranchFriendlyNodesInRange(
        const std::vector<Node*>& a_forwardNodes, const unit::Faction* a_faction,
        const structure::Key& a_sideDirection, const structure::Key& a_forwardDirection,
        std::int32_t a_range);

    // The AI's choice: over the unit's weapons in order and the enemies in each one's range,
    // the pair whose Rad cost ratio x = abs(own / enemy - 1), in single precision, is below
    // the ratio (strictly; NaN never is), which it then becomes; the first found wins ties.
    // True when an enemy and a weapon are set, counting what the caller passed in.
    [[nodiscard]] static bool SearchOptimalEnemy(const unit::Actor& a_actor,
                                                 std::shared_ptr<unit::Actor>& a_bestEnemy,
                                                 std::shared_ptr<crafting::Weapon>& a_bestWeapon,
                                                 float& a_ratio);
    // The node of the start's lane (the start included) nearest by node index whose first
    // occupant is the side's enemy; the lower index wins ties; none for a none start.
    [[nodiscard]] static Node* ClosestEnemyNode(Node* a_start, const unit::Faction* a_side);
    // The connected node distance from the start to that node; -1 without one.
    [[nodiscard]] static std::int32_t ClosestEnemyDistance(Node* a_start,
                                                           const unit::Faction* a_side);
    // The next unit offered after an action: on the start node the first unit in slot order,
    // other than the excluded one, of the side with action points left; else the side's built
    // unit with points left (the excluded one dropped) nearest to the start by flight
    // distance, the earlier built on ties; none without one.
    [[nodiscard]] static std::shared_ptr<unit::Actor> ClosestUsableUnit(
        Node* a_start, const unit::Faction* a_side, const unit::Actor* a_exclude);
    // The unit a swipe in the map direction selects: on the first occupied node in that
    // direction, when the side owns its first occupant: that occupant for Forward and
    // Backward; for Left and Right, scanning the node's slots in the direction from the end
    // that passes them all, the first unit of the side with points left, else the first unit
    // of the side. None otherwise.
    [[nodiscard]] static std::shared_ptr<unit::Actor> FirstUsableUnitWithoutEnemiesInbetween(
        Node* a_start, const structure::Key& a_direction, const unit::Faction* a_side);

    // Stable orderings (equal keys keep their order; descending unless ascending): by the
    // flight distance of each unit's node to the start slot's node; by the squared world
    // distance of each unit's slot to the start slot (a unit without a slot counts as
    // farthest).
    [[nodiscard]] static std::vector<std::shared_ptr<unit::Actor>> OrderByNodeDistance(
        const NodeSlot* a_start, std::vector<std::shared_ptr<unit::Actor>> a_actors,
        bool a_ascending);
    [[nodiscard]] static std::vector<std::shared_ptr<unit::Actor>> OrderByDistance(
        const NodeSlot* a_start, std::vector<std::shared_ptr<unit::Actor>> a_actors,
        bool a_ascending);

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

    // The side's forward direction as the match configuration of the node's level gives it;
    // none when unknown (no side, no level or configuration, a player it does not know).
    [[nodiscard]] static structure::Key ForwardDirectionOf(const unit::Faction* a_side,
                                                           const Node* a_node);

private:
    // Collects, at each node of the steps 1 to the range in the direction, the occupants that
    // the condition allows, in slot order.
    static void collectOccupantsInRange(Node* a_start, const structure::Key& a_direction,
                                        std::int32_t a_range,
                                        const std::function<bool(const unit::Actor&)>& a_condition,
                                        std::vector<std::shared_ptr<unit::Actor>>& a_found);
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::MapHelper, "KEL.Lib.Game.Map.MapHelper")
KEL_TYPE_NAME(kel::game::map::MapHelper::NodePathCost, "KEL.Lib.Game.Map.MapHelper.NodePathCost")
