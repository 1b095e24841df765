// MapHelper: step searches and range collections.

#include <cstdint>
#include <limits>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/target/ITargetFilter.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"

namespace kel::game::map {

using structure::Key;
using unit::ActorPtr;

namespace {

// Visits the nodes of steps 1 to the range in the direction; the visit says whether to go on.
// The range is counted down by the find condition, read before each count.
void VisitInRange(Node* a_start, const Key& a_direction, std::int32_t a_range,
                  const MapHelper::NodeCondition& a_visit) {
    // With range 2 the find condition reads 2, then 1, and lets both nodes be visited; at the
    // third node it reads 0 and ends the walk. Zero or a negative range therefore visits nothing.
    // The 64-bit counter can be decremented even from the lowest 32-bit range without overflowing.
    std::int64_t remaining = a_range;
    std::int32_t steps = 0;
    (void)MapHelper::SearchInDirection(
        a_start, a_direction, a_visit, [&remaining](Node*) { return remaining-- <= 0; }, steps);
}

}  // namespace

// Forward depends on the player: it is read from the level configuration by the faction's id. If
// any link from node to lane, level, configuration or player is missing, the result is a default
// Key, which callers pass to the walk unchecked.
Key MapHelper::ForwardDirectionOf(const unit::Faction* a_side, const Node* a_node) {
    const Lane* lane = a_node != nullptr ? a_node->Parent() : nullptr;
    const Level* level = lane != nullptr ? lane->Parent() : nullptr;
    if (a_side == nullptr || level == nullptr || level->Configuration() == nullptr) {
        return Key();
    }
    const std::shared_ptr<const IPlayerConfiguration> player =
        level->Configuration()->Player(a_side->Id());
    return player != nullptr ? player->ForwardDirection() : Key();
}

// Walks neighbour by neighbour and returns the first node that a_find accepts. The start itself is
// not tested before the first step. a_range receives the step count: for A, B, C in a row, finding
// C from A gives 2. After a failed search it only tells where the walk ended, so check the
// returned pointer first.
Node* MapHelper::SearchInDirection(Node* a_start, const Key& a_direction,
                                   const NodeCondition& a_skip, const NodeCondition& a_find,
                                   std::int32_t& a_range) {
    a_range = 1;
    Node* current = a_start;
    // The count bounds the walk should scene data ever chain nodes into a loop.
    while (current != nullptr && a_range < std::numeric_limits<std::int32_t>::max()) {
        current = current->NodeInDirection(a_direction);
        if (current != nullptr) {
            // a_find must run before a_skip. A target that may not be skipped is still found this
            // way, and VisitInRange relies on it to stop before visiting a node beyond its range.
            if (a_find(current)) {
                return current;
            }
            // A node that is neither the target nor skippable blocks the way, and nothing behind
            // it is looked at.
            if (!a_skip(current)) {
                return nullptr;
            }
        }
        ++a_range;
    }
    return nullptr;
}

// Runs the same search both ways and keeps the shorter result. Both conditions are called for both
// directions, so they should not carry state from one walk to the other.
bool MapHelper::SelectLeftOrRightDirection(Node* a_start, const NodeCondition& a_skip,
                                           const NodeCondition& a_find, Key& a_direction,
                                           std::int32_t& a_range) {
    const Keys::DirectionKeys& directions = Keys::Direction();
    std::int32_t leftRange = 0;
    std::int32_t rightRange = 0;
    const Node* left = SearchInDirection(a_start, directions.Left, a_skip, a_find, leftRange);
    const Node* right = SearchInDirection(a_start, directions.Right, a_skip, a_find, rightRange);
    // The pointers are tested before the ranges because a failed search leaves a nonzero range
    // too. Left needs strictly fewer steps: 1 against 3 picks Left, 2 against 2 picks Right.
    if (left != nullptr && (right == nullptr || leftRange < rightRange)) {
        a_direction = directions.Left;
        a_range = leftRange;
        return true;
    }
    if (right != nullptr) {
        a_direction = directions.Right;
        a_range = rightRange;
        return true;
    }
    a_direction = Key();
    a_range = 0;
    return false;
}

// Every unoccupied node may be skipped, so the walk ends only at an occupied node or where the
// links or the step bound end. Occupants of the start node do not count.
Node* MapHelper::FirstOccupiedNodeInDirection(Node* a_start, const Key& a_direction) {
    std::int32_t steps = 0;
    return SearchInDirection(
        a_start, a_direction, [](Node*) { return true; },
        [](const Node* a_node) { return a_node->OneOccupied(); }, steps);
}

// The result lists the forward nodes nearest first, then the backward ones nearest first, without
// the source. Forward here is the fixed key that follows the Front links, not the direction a
// faction faces.
std::vector<Node*> MapHelper::CollectNodesInRange(Node* a_source, std::int32_t a_range,
                                                  bool a_onlyForward) {
    std::vector<Node*> found;
    const auto collect = [&found](Node* a_node) {
        found.push_back(a_node);
        return true;
    };
    const Keys::DirectionKeys& directions = Keys::Direction();
    VisitInRange(a_source, directions.Forward, a_range, collect);
    if (!a_onlyForward) {
        VisitInRange(a_source, directions.Backward, a_range, collect);
    }
    return found;
}

std::vector<Node*> MapHelper::CollectFriendlyNodesInRange(Node* a_source,
                                                          const unit::Faction* a_faction,
                                                          const Key& a_direction,
                                                          std::int32_t a_range) {
    std::vector<Node*> found;
    VisitInRange(a_source, a_direction, a_range, [&found, a_faction](Node* a_node) {
        const NodeSlot* first = a_node->FirstOccupied();
        // An empty node qualifies for everyone. An occupied one needs a free slot left and a first
        // occupant owned by the faction, so with a null faction only empty nodes pass.
        const bool friendly = first == nullptr || (a_node->OneFree() && a_faction != nullptr &&
                                                   a_faction->OwnsUnit(first->Actor().get()));
        if (friendly) {
            found.push_back(a_node);
        }
        // Stopping at the first unfriendly node leaves no gaps, so the entry at index i lies
        // exactly i + 1 steps from the source. BranchFriendlyNodesInRange computes its budgets
        // from that.
        return friendly;
    });
    return found;
}

// Appends to a_found without clearing it, so callers can gather several directions in one list.
// Occupants do not block the walk, whether they match or not, and units met in two calls are
// listed twice.
void MapHelper::collectOccupantsInRange(Node* a_start, const Key& a_direction, std::int32_t a_range,
                                        const std::function<bool(const unit::Actor&)>& a_condition,
                                        std::vector<ActorPtr>& a_found) {
    VisitInRange(a_start, a_direction, a_range, [&a_condition, &a_found](const Node* a_node) {
        for (const NodeSlot* slot : a_node->NodeSlots()) {
            if (slot->Occupied() && a_condition(*slot->Actor())) {
                a_found.push_back(slot->Actor());
            }
        }
        return true;
    });
}

// Collects along the side's own forward direction first and, unless a_onlyForward is set, then
// along Left and Right. Enemies on the unit's own node are not included, because the walk begins
// one step away.
std::vector<ActorPtr> MapHelper::SearchEnemiesInRange(const unit::Actor& a_actor,
                                                      std::int32_t a_range, bool a_onlyForward) {
    std::vector<ActorPtr> found;
    Node* start = a_actor.CurrentNode();
    const unit::FactionPtr side = a_actor.Faction();
    // Without a node there is nowhere to start, and without a faction nobody can be judged an
    // enemy, so the result is empty.
    if (start == nullptr || side == nullptr) {
        return found;
    }
    const auto enemy = [&side](const unit::Actor& a_other) {
        return side->IsEnemyOf(a_other.Faction().get());
    };
    collectOccupantsInRange(start, ForwardDirectionOf(side.get(), start), a_range, enemy, found);
    if (!a_onlyForward) {
        const Keys::DirectionKeys& directions = Keys::Direction();
        collectOccupantsInRange(start, directions.Left, a_range, enemy, found);
        collectOccupantsInRange(start, directions.Right, a_range, enemy, found);
    }
    return found;
}

std::vector<ActorPtr> MapHelper::SearchInRange(const unit::Actor& a_actor, std::int32_t a_range,
                                               const target::ITargetFilter& a_filter,
                                               const std::vector<Key>& a_directions,
                                               bool a_excludeStart) {
    std::vector<ActorPtr> found;
    Node* start = a_actor.CurrentNode();
    if (start == nullptr) {
        return found;
    }
    const auto allowed = [&a_filter](const unit::Actor& a_other) {
        return a_filter.Allow(&a_other);
    };
    // The start node adds at most one unit, the first occupant the filter allows. That can be
    // a_actor itself if the filter accepts it.
    if (!a_excludeStart) {
        for (const NodeSlot* slot : start->NodeSlots()) {
            if (slot->Occupied() && allowed(*slot->Actor())) {
                found.push_back(slot->Actor());
                break;
            }
        }
    }
    const Key& forward = Keys::Direction().Forward;
    for (const Key& direction : a_directions) {
        // The Forward key stands for the direction the unit's faction faces and is translated for
        // the map; other keys are used as given. Results follow the order of a_directions.
        const Key mapDirection =
            direction == forward ? ForwardDirectionOf(a_actor.Faction().get(), start) : direction;
        collectOccupantsInRange(start, mapDirection, a_range, allowed, found);
    }
    return found;
}

// Collects nodes reached by turning sideways off a forward path and then alternating between
// forward and sideways, with every step paid from one range. a_forwardNodes must be gapless and
// nearest first, as CollectFriendlyNodesInRange returns them. They are not part of the result
// themselves, and a node reached by two routes is listed twice.
std::vector<Node*> MapHelper::BranchFriendlyNodesInRange(const std::vector<Node*>& a_forwardNodes,
                                                         const unit::Faction* a_faction,
                                                         const Key& a_sideDirection,
                                                         const Key& a_forwardDirection,
                                                         std::int32_t a_range) {
    std::vector<Node*> found;
    const auto append = [&found](const std::vector<Node*>& a_nodes) {
        found.insert(found.end(), a_nodes.begin(), a_nodes.end());
    };
    for (std::size_t i = 0; i < a_forwardNodes.size(); ++i) {
        // Reaching node i has already cost i + 1 steps. With range 4, the first node leaves 3
        // steps for the side. Signed 64-bit arithmetic lets the budget go below zero, where
        // unsigned arithmetic would wrap to a huge value.
        const std::int64_t sideBudget = std::int64_t{a_range} - static_cast<std::int64_t>(i) - 1;
        if (sideBudget < 1) {
            continue;
        }
        const std::vector<Node*> side = CollectFriendlyNodesInRange(
            a_forwardNodes[i], a_faction, a_sideDirection, static_cast<std::int32_t>(sideBudget));
        append(side);
        for (std::size_t j = 0; j < side.size(); ++j) {
            // Side node j costs another j + 1 steps. Continuing the example, the first side node
            // leaves 2 steps ahead and the second leaves 1.
            const std::int64_t budget = sideBudget - 1 - static_cast<std::int64_t>(j);
            if (budget < 1) {
                continue;
            }
            const auto range = static_cast<std::int32_t>(budget);
            const std::vector<Node*> ahead =
                CollectFriendlyNodesInRange(side[j], a_faction, a_forwardDirection, range);
            append(ahead);
            // The nodes just found ahead become the forward path of the next round. The range
            // passed down is at least 2 smaller than a_range, so the recursion ends.
            append(BranchFriendlyNodesInRange(ahead, a_faction, a_sideDirection, a_forwardDirection,
                                              range));
        }
    }
    return found;
}

}  // namespace kel::game::map
