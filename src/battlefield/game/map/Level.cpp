/*
 * Builds the map graph of a match from the behaviors below the level, then answers queries on it.
 * Init has to run first: it has the lanes wire their nodes, records the node connections in a
 * table and derives sideways neighbours from that table. The lanes come first because a connected
 * node is told apart as left or right by the lane it belongs to. The stored configuration serves
 * the rotations, which follow a player's forward direction.
 */
#include "battlefield/game/map/Level.h"

#include <cstddef>
#include <utility>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/NodeConnection.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"

namespace kel::game::map {

using structure::Key;

namespace {

const Key& LevelTag() {
    return structure::StaticKey<"Level">();
}

}  // namespace

void Level::Init(std::shared_ptr<const IGameConfiguration> a_configuration) {
    m_configuration = std::move(a_configuration);

    m_lanes.clear();
    const std::vector<Lane*> lanes = Object().GetBehaviorsInChildren<Lane>();
    m_lanes.assign(lanes.begin(), lanes.end());
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        lanes[i]->Init(this, i > 0 ? lanes[i - 1] : nullptr,
                       i + 1 < lanes.size() ? lanes[i + 1] : nullptr);
    }

    // The loop below appends to the lists, so without this a repeated Init would keep old
    // connections and list current ones twice.
    m_nodeConnections.clear();
    for (const NodeConnection* connection : Object().GetBehaviorsInChildren<NodeConnection>()) {
        Node* a = connection->NodeA();
        Node* b = connection->NodeB();
        if (a == nullptr || b == nullptr) {
            debug::Logger::Error(LevelTag(), Format("Level skips the node connection {0}; it "
                                                    "misses a node",
                                                    connection->Object().Name()));
            continue;
        }
        // Entered from both ends, so either node can be looked up: connections A-B and A-C give A
        // the list B, C, and give B and C the list A each.
        m_nodeConnections[a].emplace_back(b);
        m_nodeConnections[b].emplace_back(a);
    }

    // Runs once the table is complete, since a later connection can replace the neighbour an
    // earlier one would give.
    for (const auto& [entry, list] : m_nodeConnections) {
        Node* node = entry.Get();
        const Lane* lane = node != nullptr ? node->Parent() : nullptr;
        if (lane == nullptr) {
            continue;
        }
        node->InitConnection(lastConnectedIn(list, lane->Left()),
                             lastConnectedIn(list, lane->Right()));
    }
}

Node* Level::lastConnectedIn(const std::vector<platform::Ref<Node>>& a_list, const Lane* a_lane) {
    // An outermost lane has no neighbour on one side. Without this check a listed node that has no
    // lane would match the absent lane and be returned.
    if (a_lane == nullptr) {
        return nullptr;
    }
    Node* found = nullptr;
    for (const platform::Ref<Node>& entry : a_list) {
        Node* node = entry.Get();
        if (node != nullptr && node->Parent() == a_lane) {
            // The loop goes on after a match so that the last one wins: of B1, C1, B2, lane B gets
            // B2.
            found = node;
        }
    }
    return found;
}

std::vector<Lane*> Level::Lanes() const {
    return LiveBehaviors(m_lanes);
}

bool Level::ConnectionNode(const Node* a_node) const {
    return m_nodeConnections.contains(const_cast<Node*>(a_node));
}

bool Level::ConnectingLanes(const Node* a_a, const Node* a_b) const {
    // One lookup is enough for either order of the two nodes, because Init enters each connection
    // at both ends.
    const auto found = m_nodeConnections.find(const_cast<Node*>(a_a));
    if (found == m_nodeConnections.end()) {
        return false;
    }
    for (const platform::Ref<Node>& node : found->second) {
        if (node.Get() == a_b) {
            return true;
        }
    }
    return false;
}

platform::Quaternion Level::RotationFromDirection(const Key& a_direction) {
    if (a_direction == Keys::Direction().Backward) {
        return platform::Quaternion::AngleAxis(180.0F, platform::Vector3{0.0F, 1.0F, 0.0F});
    }
    return platform::Quaternion::Identity();
}

platform::Quaternion Level::RotationForPlayer(const Key& a_playerId) const {
    const std::shared_ptr<const IPlayerConfiguration> player =
        m_configuration != nullptr ? m_configuration->Player(a_playerId) : nullptr;
    if (player == nullptr) {
        debug::Logger::Error(LevelTag(),
                             Format("Level has no player {0} in its configuration", a_playerId));
        return platform::Quaternion::Identity();
    }
    return RotationFromDirection(player->ForwardDirection());
}

void Level::TurnNodeSlotsForPlayer(const Key& a_playerId) const {
    // Worked out once before the loops, so an unknown player logs one error and not one per slot;
    // the slots are then still set, to the identity rotation.
    const platform::Quaternion rotation = RotationForPlayer(a_playerId);
    for (const Lane* lane : Lanes()) {
        for (const Node* node : lane->Nodes()) {
            for (NodeSlot* slot : node->NodeSlots()) {
                slot->Object().SetRotation(rotation);
            }
        }
    }
}

}  // namespace kel::game::map
