/*
 * Works out where a unit enters a lane and which transitions join two nodes, and passes the
 * resulting moves to the unit's actor. EnterLane chains the rest: EntryNode picks the node to
 * start from, Path::Make picks the free target slot, and Move hands the finished path to the
 * actor. Apart from that, actions turns the order of two nodes or lanes into a direction key, and
 * AnyActionNodesFree uses its result to test for a free slot. The static and const queries change
 * no unit, so they can be asked before a move is ordered.
 */
#include "battlefield/game/map/NodeTransitionSystem.h"

#include <optional>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::map {

using structure::Key;

NodeTransitionSystem::NodeTransitionSystem(Level* a_level) : m_level(a_level) {}

basic::MetaType NodeTransitionSystem::Type() const {
    return basic::MetaType(k_NodeTransitionSystem());
}

Node* NodeTransitionSystem::EntryNode(const Node* a_target) {
    const Lane* lane = a_target != nullptr ? a_target->Parent() : nullptr;
    if (lane == nullptr) {
        return nullptr;
    }
    const std::vector<Node*> nodes = lane->Nodes();
    // With nodes A, B, C in the lane, target C gives the end entry node and A or B the begin entry
    // node. In a lane of one node that node is also the last, so the end entry node is chosen.
    return !nodes.empty() && nodes.back() == a_target ? lane->EndEntryNode()
                                                      : lane->BeginEntryNode();
}

bool NodeTransitionSystem::EnterLane(unit::engine::ActorController* a_controller, Node* a_target) {
    const unit::ActorPtr actor = a_controller != nullptr ? a_controller->Actor() : nullptr;
    const Node* entry = EntryNode(a_target);
    const std::vector<NodeSlot*> entrySlots =
        entry != nullptr ? entry->NodeSlots() : std::vector<NodeSlot*>{};
    // An entry node that is none and an entry node without slots both arrive here as an empty
    // list, so this one test covers them and front() below has an element.
    if (actor == nullptr || entrySlots.empty()) {
        debug::Logger::Error(k_NodeTransitionSystem(),
                             Format("NodeTransitionSystem cannot enter Node {0}: {1}",
                                    a_target != nullptr ? a_target->Id() : Key::Null(),
                                    actor == nullptr ? "no unit" : "no entry slot"));
        return false;
    }
    NodeSlot* start = entrySlots.front();
    // The path is made before anything moves: a target without a free slot leaves the unit
    // where it was rather than on the entry node.
    const std::optional<Path> path = Path::Make(start, a_target);
    if (!path.has_value()) {
        return false;
    }
    a_controller->Object().SetPosition(start->Object().Position());
    // The path begins at this slot, so the unit has to be in it before the path is walked.
    if (!actor->Move(start)) {
        return false;
    }
    return Move(a_controller, *path);
}

bool NodeTransitionSystem::Move(unit::engine::ActorController* a_controller, const Path& a_path) {
    const unit::ActorPtr actor = a_controller != nullptr ? a_controller->Actor() : nullptr;
    const NodeSlot* target = a_path.Target();
    // A path stores the slot that was free when it was made. Occupancy is read again here because
    // another unit may have taken the slot since then.
    if (actor == nullptr || target == nullptr || target->Occupied()) {
        return false;
    }
    return actor->Move(a_path);
}

std::vector<NodeSlotTransitionAction*> NodeTransitionSystem::actions(
    const Node* a_target, const Node* a_source, const Key& a_sourceSlotId) const {
    const Keys::DirectionKeys& directions = Keys::Direction();
    const Lane* sourceLane = a_source != nullptr ? a_source->Parent() : nullptr;
    const Lane* targetLane = a_target != nullptr ? a_target->Parent() : nullptr;
    const Key* direction = nullptr;
    if (sourceLane != nullptr && targetLane != nullptr) {
        // Within one lane the indices of the two nodes are compared, across lanes the indices of
        // the lanes. Source node 2 and target node 0 of one lane give Backward; a source in lane 0
        // and a target in lane 1 give Right, whatever their node indices.
        const std::int32_t source =
            sourceLane == targetLane ? MapHelper::Index(a_source) : MapHelper::Index(sourceLane);
        const std::int32_t target =
            sourceLane == targetLane ? MapHelper::Index(a_target) : MapHelper::Index(targetLane);
        const bool sameLane = sourceLane == targetLane;
        // A negative index on either side leaves the direction unset, as do equal indices, so
        // asking for the way from a node to itself ends in the error below.
        if (source >= 0 && target >= 0 && source < target) {
            direction = sameLane ? &directions.Forward : &directions.Right;
        } else if (source >= 0 && target >= 0 && source > target) {
            direction = sameLane ? &directions.Backward : &directions.Left;
        }
    }
    if (direction == nullptr) {
        debug::Logger::Error(
            k_NodeTransitionSystem(),
            Format("NodeTransitionSystem: ConfigureMove cannot find direction from Node {0} to "
                   "Node {1}",
                   a_source != nullptr ? a_source->Id() : Key::Null(),
                   a_target != nullptr ? a_target->Id() : Key::Null()));
        return {};
    }
    // A direction is set only when both nodes are non-null and have a lane, so a_source can be
    // dereferenced here.
    return a_source->Transitions(a_target, *direction, a_sourceSlotId);
}

bool NodeTransitionSystem::AnyActionNodesFree(const Node* a_source, const Node* a_target) const {
    // No source slot id is passed, so the default key applies and the search isn't narrowed to one
    // slot. If no direction exists, actions has logged the error and returned an empty list; the
    // loop body, which dereferences a_target, then never runs.
    for (const NodeSlotTransitionAction* transition : actions(a_target, a_source)) {
        // Transitions names only slots of the target, so this finds one for each.
        if (const NodeSlot* slot = a_target->Slot(transition->TargetNodeSlotId());
            slot != nullptr && !slot->Occupied()) {
            return true;
        }
    }
    return false;
}

}  // namespace kel::game::map
