#pragma once
// Level: the battlefield of a match, on the level's root scene object. Init wires the lanes,
// nodes and slots found below it into the map graph, once per match, and keeps the match's
// configuration, of which the map reads only each player's forward direction.
//
// The connection table holds, for every node a node connection names, the nodes connected
// to it (a pair named twice is listed twice). A node's sideways neighbours come from it: a
// connection between lanes that are not neighbours is recorded but gives no neighbour.

#include <memory>
#include <unordered_map>
#include <vector>

#include "battlefield/game/map/IGameConfiguration.h"
#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Node.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"

namespace kel::game::map {

class Level : public mvc::engine::KComponentKBehavior {
public:
    Level() = default;

    // In this order: stores the configuration (none is allowed); takes every active lane
    // below the level (depth first in child order) and initialises lane i with lanes i-1 and
    // i+1 as its left and right; enters both ends of every active node connection below the
    // level in the connection table (a connection missing a node is logged and skipped);
    // then gives every node of the table its left and right neighbour: the last node of its
    // list whose lane is its own lane's left lane, and the last one in the right lane.
    void Init(std::shared_ptr<const IGameConfiguration> a_configuration);

    // The lanes in order (destroyed ones left out); lane index = position.
    [[nodiscard]] std::vector<Lane*> Lanes() const;
    // The match's configuration; none before Init or when none was given.
    [[nodiscard]] const std::shared_ptr<const IGameConfiguration>& Configuration() const noexcept {
        return m_configuration;
    }

    // True when the node has an entry in the connection table.
    [[nodiscard]] bool ConnectionNode(const Node* a_node) const;
    // True when a has an entry and b is in a's list.
    [[nodiscard]] bool ConnectingLanes(const Node* a_a, const Node* a_b) const;

    // Backward gives a turn of 180 degrees about the vertical axis; every other key none.
    [[nodiscard]] static platform::Quaternion RotationFromDirection(
        const structure::Key& a_direction);
    // The rotation of the player's forward direction; none, with an error, when the level
    // has no configuration or the configuration no such player.
    [[nodiscard]] platform::Quaternion RotationForPlayer(const structure::Key& a_playerId) const;
    // Turns every slot of every lane node (entry nodes excepted) to the player's rotation,
    // in world space.
    void TurnNodeSlotsForPlayer(const structure::Key& a_playerId) const;

private:
    using ConnectionTable =
        std::unordered_map<platform::Ref<Node>, std::vector<platform::Ref<Node>>>;

    // The node's sideways neighbour in the lane: the last node of its list in that lane.
    [[nodiscard]] static Node* lastConnectedIn(const std::vector<platform::Ref<Node>>& a_list,
                                               const Lane* a_lane);

    std::shared_ptr<const IGameConfiguration> m_configuration;
    std::vector<platform::Ref<Lane>> m_lanes;
    ConnectionTable m_nodeConnections;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::Level, "KEL.Lib.Game.Map.Level")
