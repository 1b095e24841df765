#pragma once
// LaneMap: the scene builder of a lane map: a level of lanes x nodes x slots (3 x 5 x 3 by
// default) with an entry node at each end of every lane, node connections, and the match of
// two players, "Player0" starting at node 0 of lane 1 (facing Forward) and "Player1" at node 4
// of lane 1 (facing Backward). It lays the map out as the level scene would; the headless
// match, its simulator and the tests play on it.
//
// Layout: "Level" (Level) > "Lane<l>" (Lane, named "Lane<l>") > "Lane<l>.Begin",
// "Lane<l>.Node<n>", "Lane<l>.End" (Node, key "Lane<l>.Node<n>", ...) > "Slot<s>" (NodeSlot,
// key "Slot<s>") > "SubSlot" (NodeSubSlot); "Level" > "Connections" > "Connection<i>"
// (NodeConnection). Entry nodes have as many slots as the others.

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/IGameConfiguration.h"
#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/MapConfiguration.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

namespace kel::game::map::engine {
// A sideways connection between node a of lane a and node b of lane b.
struct ConnectionLayout {
    int laneA;
    int nodeA;
    int laneB;
    int nodeB;
};

// The size of the map and its sideways connections.
struct MapLayout {
    int lanes = 3;
    int nodes = 5;
    int slots = 3;
    // Lane 0 and lane 1 meet at node 2, lane 1 and lane 2 at node 3.
    std::vector<ConnectionLayout> connections = {{0, 2, 1, 2}, {1, 3, 2, 3}};
};

// The built map, for its users to reach its pieces. Filled by the scene builder.
struct MapHandles {
    platform::Ref<map::Level> level;
    std::vector<platform::Ref<Lane>> lanes;
    std::vector<std::vector<platform::Ref<Node>>> nodes;  // [lane][node]
    std::vector<platform::Ref<Node>> beginEntries;        // [lane]
    std::vector<platform::Ref<Node>> endEntries;          // [lane]

    [[nodiscard]] map::Level& Level() const { return *level; }
    [[nodiscard]] Lane* LaneAt(int a_lane) const;
    [[nodiscard]] Node* NodeAt(int a_lane, int a_node) const;
    [[nodiscard]] NodeSlot* SlotAt(int a_lane, int a_node, int a_slot) const;
    [[nodiscard]] Node* BeginEntry(int a_lane) const;
    [[nodiscard]] Node* EndEntry(int a_lane) const;
};

// Lays the map out in the scene and fills the handles. Every piece stands at the origin until
// PlaceMap spreads them.
void BuildMap(platform::Scene& a_scene, const MapLayout& a_layout, MapHandles& a_handles);

// Where the pieces of a built map stand in the world, in world units: the ground is the x-z
// plane (y up). Lanes lie side by side along x, centred on x = 0; a lane's nodes follow each
// other along +z (its Forward), node 0 at z = 0, the begin entry one node spacing before it, the
// end entry one after the last node; a node's slots lie side by side along x, centred on it.
struct MapSpacing {
    float lane = 5.0F;
    float node = 3.5F;
    float slot = 1.1F;
};

// Puts every lane, node and slot of the handles' map at its place (local positions, so the
// world follows the hierarchy).
void PlaceMap(const MapHandles& a_handles, const MapSpacing& a_spacing);

// A player of the match as the map sees it.
class MatchPlayer : public IPlayerConfiguration {
public:
    MatchPlayer(structure::Key a_id, structure::Key a_forwardDirection)
        : m_id(std::move(a_id)), m_forwardDirection(std::move(a_forwardDirection)) {}
    [[nodiscard]] const structure::Key& PlayerId() const noexcept { return m_id; }
    [[nodiscard]] structure::Key ForwardDirection() const override { return m_forwardDirection; }

private:
    structure::Key m_id;
    structure::Key m_forwardDirection;
};

// The match's configuration as the map sees it: players in order.
class MatchGameConfiguration : public IGameConfiguration {
public:
    void AddPlayer(const structure::Key& a_id, const structure::Key& a_forward);
    [[nodiscard]] std::shared_ptr<const IPlayerConfiguration> Player(
        const structure::Key& a_playerId) const override;

private:
    std::vector<std::shared_ptr<const MatchPlayer>> m_players;
};

// "Player0" and "Player1".
const structure::Key& Player0();
const structure::Key& Player1();
// Two players, start positions (1, 0, 0) and (1, 4, 0), 100 Rad, 30 seconds a turn, 3 x 5 x 3.
std::shared_ptr<MapConfiguration> TwoPlayerMapConfiguration();
// Player0 facing Forward, Player1 facing Backward: the forward direction of each start
// position (node 0 gives Forward).
std::shared_ptr<MatchGameConfiguration> TwoPlayerGameConfiguration();

}  // namespace kel::game::map::engine
