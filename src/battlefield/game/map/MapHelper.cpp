/*
 * Answers questions about indices, distances, directions and paths by reading the lanes, nodes and
 * slots afresh on each call. Index underlies most of it and marks something outside its parent's
 * list with -1, which callers must check before using it as a position. FindNextNode reckons by
 * index alone, while FindNodePath steps through the neighbours the nodes themselves report and
 * takes index distances just as an estimate.
 */
#include "battlefield/game/map/MapHelper.h"

#include <algorithm>
#include <cstdlib>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/unit/Actor.h"

namespace kel::game::map {

using structure::Key;

namespace {

// Compares addresses in a linear search, so the cost of each index grows with the length of the
// list.
template <class T>
std::int32_t IndexIn(const std::vector<T*>& a_list, const T* a_entry) {
    const auto found = std::find(a_list.begin(), a_list.end(), a_entry);
    return found != a_list.end() ? static_cast<std::int32_t>(found - a_list.begin()) : -1;
}

using Entry = std::shared_ptr<MapHelper::NodePathCost>;

// The entry of the list that names the node, or none.
Entry FindEntry(const std::vector<Entry>& a_list, const Node* a_node) {
    const auto found = std::find_if(a_list.begin(), a_list.end(), [a_node](const Entry& a_entry) {
        return a_entry->Node == a_node;
    });
    return found != a_list.end() ? *found : nullptr;
}

}  // namespace

std::vector<Node*> MapHelper::NodePathCost::ToList() const {
    // Qualified with the namespace because the member Node hides the type's name inside this
    // class.
    std::vector<map::Node*> nodes;
    // Climbs from this entry to the start, so the nodes come out backwards: C with parent B and
    // grandparent A collects C, B, A, which the reversal turns into A, B, C.
    for (const NodePathCost* entry = this; entry != nullptr; entry = entry->Parent.get()) {
        nodes.push_back(entry->Node);
    }
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

std::int32_t MapHelper::Index(const Node* a_node) {
    const Lane* lane = a_node != nullptr ? a_node->Parent() : nullptr;
    return lane != nullptr ? IndexIn(lane->Nodes(), a_node) : -1;
}

std::int32_t MapHelper::Index(const Lane* a_lane) {
    const Level* level = a_lane != nullptr ? a_lane->Parent() : nullptr;
    return level != nullptr ? IndexIn(level->Lanes(), a_lane) : -1;
}

std::int32_t MapHelper::Index(const NodeSlot* a_slot) {
    const Node* node = a_slot != nullptr ? a_slot->Parent() : nullptr;
    return node != nullptr ? IndexIn(node->NodeSlots(), a_slot) : -1;
}

std::int32_t MapHelper::NodeFlightDistance(const Node* a_a, const Node* a_b) {
    const Lane* laneA = a_a != nullptr ? a_a->Parent() : nullptr;
    const Lane* laneB = a_b != nullptr ? a_b->Parent() : nullptr;
    // Node 1 of lane 0 and node 3 of lane 2 are 2 + 2 = 4 apart. An index of -1 enters the sum
    // like any other, so no result marks a missing node, unlike in ConnectedNodeDistance.
    return std::abs(Index(a_b) - Index(a_a)) + std::abs(Index(laneB) - Index(laneA));
}

std::int32_t MapHelper::ConnectedNodeDistance(const Node* a_a, const Node* a_b) {
    const Lane* laneA = a_a != nullptr ? a_a->Parent() : nullptr;
    const Lane* laneB = a_b != nullptr ? a_b->Parent() : nullptr;
    // Must come before the comparison below, where two nodes without a lane would count as sharing
    // one.
    if (laneA == nullptr || laneB == nullptr) {
        return -1;
    }
    if (laneA == laneB) {
        return std::abs(Index(a_b) - Index(a_a));
    }
    // Node 2 of lane 0 and node 2 of lane 3 are 3 apart; node 2 of lane 0 and node 1 of lane 1
    // share neither lane nor index and give -1.
    if (Index(a_a) == Index(a_b)) {
        return std::abs(Index(laneB) - Index(laneA));
    }
    return -1;
}

bool MapHelper::InRange(const unit::Actor& a_source, std::int32_t a_range,
                        const unit::Actor& a_target) {
    const std::int32_t distance =
        ConnectedNodeDistance(a_source.CurrentNode(), a_target.CurrentNode());
    // The lower bound is needed because -1, the mark for no distance, would otherwise pass for a
    // range of 0 or more.
    return distance >= 0 && distance <= a_range;
}

NodeSlot* MapHelper::NodeSlotInDirection(const NodeSlot* a_slot, const Key& a_slotDirection,
                                         const SlotCondition& a_condition, bool a_skipFirst) {
    const Keys::DirectionKeys& directions = Keys::Direction();
    const bool left = a_slotDirection == directions.Left;
    if (!left && !(a_slotDirection == directions.Right)) {
        return nullptr;
    }
    const std::int32_t index = Index(a_slot);
    // An index of 0 or more also proves that the slot and its node exist, which the use of
    // Parent() below relies on.
    if (index < 0) {
        return nullptr;
    }
    const std::vector<NodeSlot*> slots = a_slot->Parent()->NodeSlots();
    const std::int32_t step = left ? -1 : 1;
    const std::int32_t count = static_cast<std::int32_t>(slots.size());
    // Both bounds are tested because the step can go either way. Among four slots, Left from index
    // 2 with the first skipped tries 1 and 0 and ends at -1; from index 0 it tries nothing.
    for (std::int32_t i = a_skipFirst ? index + step : index; i >= 0 && i < count; i += step) {
        NodeSlot* slot = slots[static_cast<std::size_t>(i)];
        if (a_condition(slot)) {
            return slot;
        }
    }
    return nullptr;
}

NodeSlot* MapHelper::NodeSlotOccupiedInDirection(const NodeSlot* a_slot, const Key& a_slotDirection,
                                                 bool a_skipFirst) {
    return NodeSlotInDirection(
        a_slot, a_slotDirection,
        [](const NodeSlot* a_candidate) { return a_candidate->Occupied(); }, a_skipFirst);
}

Node* MapHelper::FindNextNode(const Key& a_direction, Node* a_current) {
    Lane* lane = a_current != nullptr ? a_current->Parent() : nullptr;
    if (lane == nullptr) {
        return nullptr;
    }
    const Keys::DirectionKeys& directions = Keys::Direction();
    std::int32_t laneStep = 0;
    std::int32_t nodeStep = 0;
    if (a_direction == directions.Forward) {
        nodeStep = 1;
    } else if (a_direction == directions.Backward) {
        nodeStep = -1;
    } else if (a_direction == directions.Right) {
        laneStep = 1;
    } else if (a_direction == directions.Left) {
        laneStep = -1;
    } else {
        return a_current;
    }
    const Level* level = lane->Parent();
    if (laneStep != 0) {
        if (level == nullptr) {
            return nullptr;
        }
        const std::vector<Lane*> lanes = level->Lanes();
        const std::int32_t laneIndex = Index(lane) + laneStep;
        // The lane's own index is tested apart from the sum: for a lane that is not in the list, a
        // step Right gives -1 + 1 = 0 and would pass as the first lane.
        if (Index(lane) < 0 || laneIndex < 0 ||
            laneIndex >= static_cast<std::int32_t>(lanes.size())) {
            return nullptr;
        }
        lane = lanes[static_cast<std::size_t>(laneIndex)];
    }
    const std::vector<Node*> nodes = lane->Nodes();
    // The index comes from the current node's own lane but is applied to the lane chosen above, so
    // a shorter neighbour lane may have no node there and gives none.
    const std::int32_t nodeIndex = Index(a_current) + nodeStep;
    if (nodeIndex < 0 || nodeIndex >= static_cast<std::int32_t>(nodes.size())) {
        return nullptr;
    }
    return nodes[static_cast<std::size_t>(nodeIndex)];
}

Key MapHelper::PlayerToMapDirection(const Key& a_forwardDirection, const Key& a_direction) {
    const Keys::DirectionKeys& directions = Keys::Direction();
    // The swap undoes itself when applied twice, so the same call also turns a map direction back
    // into the player's.
    if (!(a_forwardDirection == directions.Backward)) {
        return a_direction;
    }
    if (a_direction == directions.Forward) {
        return directions.Backward;
    }
    if (a_direction == directions.Backward) {
        return directions.Forward;
    }
    if (a_direction == directions.Left) {
        return directions.Right;
    }
    if (a_direction == directions.Right) {
        return directions.Left;
    }
    return a_direction;
}

std::optional<Path> MapHelper::FindNodePath(NodeSlot* a_start, const Node* a_target,
                                            const Key& a_forwardDirection,
                                            const std::vector<Node*>& a_searchSpace) {
    Node* startNode = a_start != nullptr ? a_start->Parent() : nullptr;
    if (startNode == nullptr || a_target == nullptr) {
        return std::nullopt;
    }
    const Keys::DirectionKeys& directions = Keys::Direction();
    // An A* search: open holds the nodes reached but not yet expanded, cheapest first, and closed
    // those already expanded. The start's estimate can be 0 because it is alone in the list when
    // taken.
    std::vector<Entry> open{std::make_shared<NodePathCost>(startNode, nullptr, 0, 0)};
    std::vector<Entry> closed;
    while (!open.empty()) {
        const Entry current = open.front();
        open.erase(open.begin());
        // Closed before its neighbours are looked at, so no later step can put the node back into
        // open; this is what ends the search on a map with loops.
        closed.push_back(current);
        if (current->Node == a_target) {
            std::vector<Node*> route = current->ToList();
            // The chain begins with the start node, which the path already covers through the
            // start slot. When the start node is the target, the route is left empty.
            route.erase(route.begin());
            return Path::Make(a_start, route);
        }
        // The order matters: forward is entered first, and the stable sort keeps it ahead of a
        // sideways step of equal cost.
        for (const Key* direction : {&a_forwardDirection, &directions.Right, &directions.Left}) {
            Node* candidate = current->Node->NodeInDirection(*direction);
            // The start node is not tested against the search space, but a target other than the
            // start node has to be in it to be reached.
            if (candidate == nullptr || std::find(a_searchSpace.begin(), a_searchSpace.end(),
                                                  candidate) == a_searchSpace.end()) {
                continue;
            }
            if (FindEntry(closed, candidate) != nullptr) {
                continue;
            }
            const std::int32_t gCost = current->GCost + 1;
            const std::int32_t hCost = NodeFlightDistance(candidate, a_target);
            if (const Entry stored = FindEntry(open, candidate)) {
                // The estimate depends on just the node and the target, so this comes down to
                // comparing step counts. The entry is changed in place, which keeps one entry per
                // node in open.
                if (gCost + hCost < stored->Cost()) {
                    stored->GCost = gCost;
                    stored->HCost = hCost;
                    stored->Parent = current;
                }
                continue;
            }
            open.push_back(std::make_shared<NodePathCost>(candidate, current, gCost, hCost));
            // With the target two nodes ahead in the same lane, the next node costs 1 + 1 = 2 and
            // the node beside the start, at the same index, 1 + 3 = 4, so the one ahead is
            // expanded first.
            std::stable_sort(open.begin(), open.end(),
                             [](const Entry& a_left, const Entry& a_right) {
                                 return a_left->Cost() < a_right->Cost();
                             });
        }
    }
    return std::nullopt;
}

}  // namespace kel::game::map
