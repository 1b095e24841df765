// MapHelper: choices among units and the orderings.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"

namespace kel::game::map {

using structure::Key;
using unit::ActorPtr;

namespace {

// SearchOptimalEnemy divides by a cost that can be zero. IEEE arithmetic defines that as infinity,
// or NaN for 0/0, and both fail the less-than test there. Without this guarantee the division
// itself would be undefined.
static_assert(std::numeric_limits<float>::is_iec559, "the Rad cost ratio relies on IEEE floats");

// True when the faction of a unit is an enemy of the side; a unit without a faction is the
// enemy of every side.
bool IsEnemyOfSide(const unit::Actor& a_actor, const unit::Faction* a_side) {
    const unit::FactionPtr faction = a_actor.Faction();
    // With a null side the answer is false for a unit without a faction, while a unit with a
    // faction leaves the decision to IsEnemyOf.
    return faction != nullptr ? faction->IsEnemyOf(a_side) : a_side != nullptr;
}

bool HasActionsLeft(const unit::Actor& a_actor) {
    return a_actor.CurrentAction() > 0;
}

// The units stably ordered by the key of each, ascending or descending.
template <class K, class F>
std::vector<ActorPtr> OrderBy(std::vector<ActorPtr> a_actors, bool a_ascending, F&& a_key) {
    // Each key is computed once and stored beside its unit, so the sort compares plain values
    // instead of calling a_key for every comparison.
    std::vector<std::pair<K, ActorPtr>> keyed;
    keyed.reserve(a_actors.size());
    for (ActorPtr& actor : a_actors) {
        // The order in which the two arguments are evaluated does not matter: std::move is only a
        // cast, and the pointer is emptied inside emplace_back, after the key has been computed.
        keyed.emplace_back(a_key(actor.get()), std::move(actor));
    }
    // Descending swaps the operands instead of reversing the result, which keeps the comparison
    // strict and leaves equal keys in their incoming order both ways. Units A, B, C with keys 2,
    // 1, 2 become B, A, C ascending and A, C, B descending.
    std::stable_sort(
        keyed.begin(), keyed.end(), [a_ascending](const auto& a_left, const auto& a_right) {
            return a_ascending ? a_left.first < a_right.first : a_right.first < a_left.first;
        });
    std::vector<ActorPtr> ordered;
    ordered.reserve(keyed.size());
    for (auto& entry : keyed) {
        ordered.push_back(std::move(entry.second));
    }
    return ordered;
}

}  // namespace

// Picks the weapon and enemy in reach whose cost is relatively closest to the unit's own. With an
// own cost of 100, an enemy of 80 scores |1.25 - 1| = 0.25 and one of 125 scores about 0.2, so the
// latter wins. a_ratio is also an input: only a score below the caller's value is taken, and
// otherwise all three outputs keep what they held.
bool MapHelper::SearchOptimalEnemy(const unit::Actor& a_actor, ActorPtr& a_bestEnemy,
                                   std::shared_ptr<crafting::Weapon>& a_bestWeapon,
                                   float& a_ratio) {
    const auto ownCost = static_cast<float>(a_actor.RadCost());
    for (const crafting::WeaponPtr& weapon : a_actor.Weapons()) {
        for (const ActorPtr& enemy : SearchEnemiesInRange(a_actor, weapon->Range(), false)) {
            // A free enemy gives an infinite or NaN ratio, which never wins.
            const float ratio = std::fabs(ownCost / static_cast<float>(enemy->RadCost()) - 1.0F);
            // The comparison is strict, so on equal scores the earlier weapon and the earlier
            // enemy stay, and an enemy listed twice changes nothing.
            if (ratio < a_ratio) {
                a_ratio = ratio;
                a_bestWeapon = weapon;
                a_bestEnemy = enemy;
            }
        }
    }
    // This tests the outputs themselves, so pointers the caller passed in already set count as a
    // result too.
    return a_bestWeapon != nullptr && a_bestEnemy != nullptr;
}

// Compares every node of the start's lane by index, in both directions and including the start,
// where an enemy gives distance 0. On a tie the node listed earlier in the lane wins.
Node* MapHelper::ClosestEnemyNode(Node* a_start, const unit::Faction* a_side) {
    const Lane* lane = a_start != nullptr ? a_start->Parent() : nullptr;
    if (lane == nullptr) {
        return nullptr;
    }
    const std::int32_t startIndex = Index(a_start);
    Node* closest = nullptr;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (Node* node : lane->Nodes()) {
        // The first occupant alone decides whose node this is, so a node is expected to hold units
        // of one side.
        const NodeSlot* first = node->FirstOccupied();
        if (first == nullptr || !IsEnemyOfSide(*first->Actor(), a_side)) {
            continue;
        }
        // Widening to 64 bits before subtracting keeps the difference of two 32-bit indices from
        // overflowing.
        const std::int64_t distance = std::llabs(std::int64_t{Index(node)} - startIndex);
        if (distance < best) {
            best = distance;
            closest = node;
        }
    }
    return closest;
}

std::int32_t MapHelper::ClosestEnemyDistance(Node* a_start, const unit::Faction* a_side) {
    const Node* closest = ClosestEnemyNode(a_start, a_side);
    // -1 covers a null start, a start without a lane and a lane without enemies, so callers must
    // test for it before comparing distances.
    return closest != nullptr ? ConnectedNodeDistance(closest, a_start) : -1;
}

// Units standing on the start node come first, in slot order. Only when none of them qualifies are
// all units of the side ranked by flight distance. Usable means having actions left and not being
// a_exclude.
ActorPtr MapHelper::ClosestUsableUnit(Node* a_start, const unit::Faction* a_side,
                                      const unit::Actor* a_exclude) {
    const auto usable = [a_exclude](const ActorPtr& a_actor) {
        return a_actor.get() != a_exclude && HasActionsLeft(*a_actor);
    };
    if (a_start != nullptr) {
        for (const NodeSlot* slot : a_start->NodeSlots()) {
            const ActorPtr& actor = slot->Actor();
            if (actor != nullptr && actor->Faction().get() == a_side && usable(actor)) {
                return actor;
            }
        }
    }
    // The pass over the start node works with a null side as well, where it matches units without
    // a faction. From here on the side is dereferenced.
    if (a_side == nullptr) {
        return nullptr;
    }
    std::vector<ActorPtr> candidates;
    for (const auto& [id, actor] : a_side->BuildUnits()) {
        if (actor != nullptr && usable(actor)) {
            candidates.push_back(actor);
        }
    }
    // front() on an empty vector is undefined, so the empty case has to leave here.
    if (candidates.empty()) {
        return nullptr;
    }
    // Among equally distant units the stable order keeps the one BuildUnits lists first. The
    // returned pointer is copied before the temporary vector is destroyed.
    return OrderBy<std::int32_t>(std::move(candidates), true,
                                 [a_start](const unit::Actor* a_actor) {
                                     return NodeFlightDistance(a_start, a_actor->CurrentNode());
                                 })
        .front();
}

// Looks no further than the nearest occupied node in the direction. If its first occupant is not
// owned by the side, the way counts as blocked and the result is null.
ActorPtr MapHelper::FirstUsableUnitWithoutEnemiesInbetween(Node* a_start, const Key& a_direction,
                                                           const unit::Faction* a_side) {
    const Node* node = FirstOccupiedNodeInDirection(a_start, a_direction);
    if (node == nullptr || a_side == nullptr) {
        return nullptr;
    }
    const ActorPtr& first = node->FirstOccupied()->Actor();
    if (!a_side->OwnsUnit(first.get())) {
        return nullptr;
    }
    const Keys::DirectionKeys& directions = Keys::Direction();
    const bool left = a_direction == directions.Left;
    // For directions other than Left and Right the first occupant is returned at once, whether or
    // not it has actions left.
    if (!left && !(a_direction == directions.Right)) {
        return first;
    }
    // The scan starts at the end that makes it pass every slot of the node, whichever way
    // the side faces.
    const std::vector<NodeSlot*> slots = node->NodeSlots();
    // front() and back() are valid because this node was found through an occupied slot, so the
    // list is not empty.
    const NodeSlot* scanStart = left ? slots.back() : slots.front();
    const auto owned = [a_side](const NodeSlot* a_slot) {
        return a_slot->Occupied() && a_side->OwnsUnit(a_slot->Actor().get());
    };
    const NodeSlot* found = NodeSlotInDirection(
        scanStart, a_direction,
        [&owned](const NodeSlot* a_slot) {
            return owned(a_slot) && HasActionsLeft(*a_slot->Actor());
        },
        false);
    // When no owned unit on the node has actions left, the second scan accepts one without, so
    // callers cannot take remaining actions for granted.
    if (found == nullptr) {
        found = NodeSlotInDirection(scanStart, a_direction, owned, false);
    }
    return found != nullptr ? found->Actor() : nullptr;
}

std::vector<ActorPtr> MapHelper::OrderByNodeDistance(const NodeSlot* a_start,
                                                     std::vector<ActorPtr> a_actors,
                                                     bool a_ascending) {
    // A null start slot is passed on as a null node, so NodeFlightDistance decides the keys in
    // that case.
    const Node* startNode = a_start != nullptr ? a_start->Parent() : nullptr;
    return OrderBy<std::int32_t>(std::move(a_actors), a_ascending,
                                 [startNode](const unit::Actor* a_actor) {
                                     return NodeFlightDistance(a_actor->CurrentNode(), startNode);
                                 });
}

std::vector<ActorPtr> MapHelper::OrderByDistance(const NodeSlot* a_start,
                                                 std::vector<ActorPtr> a_actors, bool a_ascending) {
    // Units without a slot get infinity, which puts them last ascending and first descending. With
    // a null start every key is infinite and the incoming order is kept.
    const auto farthest = std::numeric_limits<float>::infinity();
    return OrderBy<float>(std::move(a_actors), a_ascending,
                          [a_start, farthest](const unit::Actor* a_actor) {
                              const NodeSlot* slot = a_actor->CurrentSlot();
                              if (slot == nullptr || a_start == nullptr) {
                                  return farthest;
                              }
                              const platform::Vector3 offset =
                                  slot->Object().Position() - a_start->Object().Position();
                              // The squared length gives the same order as the length without a
                              // square root; an offset of (3, 0, 4) yields the key 25.
                              return platform::Dot(offset, offset);
                          });
}

}  // namespace kel::game::map
