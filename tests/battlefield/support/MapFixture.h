#pragma once
// The battlefield tests' map: a level of lanes x nodes x slots (3 x 5 x 3 by default) with
// an entry node at each end of every lane, node connections, and a match of two players,
// "Player0" starting at node 0 of lane 1 (facing Forward) and "Player1" at node 4 of lane 1
// (facing Backward). The scene builder lays it out as the level scene would; MapTest loads
// it in the test's engine and initialises the level.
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
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "support/EngineTest.h"

namespace battlefieldtest {

// A sideways connection between node a of lane a and node b of lane b.
struct ConnectionLayout {
    int laneA;
    int nodeA;
    int laneB;
    int nodeB;
};

// The size of the fixture map and its sideways connections.
struct MapLayout {
    int lanes = 3;
    int nodes = 5;
    int slots = 3;
    // Lane 0 and lane 1 meet at node 2, lane 1 and lane 2 at node 3.
    std::vector<ConnectionLayout> connections = {{0, 2, 1, 2}, {1, 3, 2, 3}};
};

// The built map, for the tests to reach its pieces. Filled by the scene builder.
struct MapHandles {
    platform::Ref<kel::game::map::Level> level;
    std::vector<platform::Ref<kel::game::map::Lane>> lanes;
    std::vector<std::vector<platform::Ref<kel::game::map::Node>>> nodes;  // [lane][node]
    std::vector<platform::Ref<kel::game::map::Node>> beginEntries;        // [lane]
    std::vector<platform::Ref<kel::game::map::Node>> endEntries;          // [lane]

    [[nodiscard]] kel::game::map::Level& Level() const { return *level; }
    [[nodiscard]] kel::game::map::Lane* LaneAt(int a_lane) const;
    [[nodiscard]] kel::game::map::Node* NodeAt(int a_lane, int a_node) const;
    [[nodiscard]] kel::game::map::NodeSlot* SlotAt(int a_lane, int a_node, int a_slot) const;
    [[nodiscard]] kel::game::map::Node* BeginEntry(int a_lane) const;
    [[nodiscard]] kel::game::map::Node* EndEntry(int a_lane) const;
};

// Lays the map out in the scene and fills the handles.
void BuildMap(platform::Scene& a_scene, const MapLayout& a_layout, MapHandles& a_handles);

// A player of the match as the map sees it.
class TestPlayer : public kel::game::map::IPlayerConfiguration {
public:
    TestPlayer(kel::structure::Key a_id, kel::structure::Key a_forwardDirection)
        : m_id(std::move(a_id)), m_forwardDirection(std::move(a_forwardDirection)) {}
    [[nodiscard]] const kel::structure::Key& PlayerId() const noexcept { return m_id; }
    [[nodiscard]] kel::structure::Key ForwardDirection() const override {
        return m_forwardDirection;
    }

private:
    kel::structure::Key m_id;
    kel::structure::Key m_forwardDirection;
};

// The match's configuration as the map sees it: players in order.
class TestGameConfiguration : public kel::game::map::IGameConfiguration {
public:
    void AddPlayer(const kel::structure::Key& a_id, const kel::structure::Key& a_forward);
    [[nodiscard]] std::shared_ptr<const kel::game::map::IPlayerConfiguration> Player(
        const kel::structure::Key& a_playerId) const override;

private:
    std::vector<std::shared_ptr<const TestPlayer>> m_players;
};

// "Player0" and "Player1".
const kel::structure::Key& Player0();
const kel::structure::Key& Player1();
// Two players, start positions (1, 0, 0) and (1, 4, 0), 100 Rad, 30 seconds a turn, 3 x 5 x 3.
std::shared_ptr<kel::game::map::MapConfiguration> TwoPlayerMapConfiguration();
// Player0 facing Forward, Player1 facing Backward: the forward direction of each start
// position (node 0 gives Forward).
std::shared_ptr<TestGameConfiguration> TwoPlayerGameConfiguration();

// A bare object that subscribes to signals in tests.
class Listener : public kel::basic::KObject {
public:
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"Listener">());
    }
};

// A side whose built units the tests enter themselves (unit building does it in a match).
// MakeFaction's sides have no deck and no unit loader, so they build nothing.
class TestFaction : public kel::game::unit::Faction {
public:
    using Faction::Faction;
    // Enters the unit among the built units; false for an id entered already.
    bool Enter(const kel::game::unit::ActorPtr& a_actor) { return addBuildUnit(a_actor); }
    // Removes the unit of the id from the built units.
    bool Leave(const kel::structure::Key& a_id) { return removeBuildUnit(a_id); }
};

// A new side of the player, a human one without deck, Rad or unit loader.
std::shared_ptr<TestFaction> MakeFaction(const kel::structure::Key& a_playerId);

// A unit named after the text, of no unit type and without slots, owned by the faction (none:
// no faction) and entered among a test faction's built units.
kel::game::unit::ActorPtr MakeActor(const char* a_name,
                                    const kel::game::unit::FactionPtr& a_faction = nullptr);

class MapTest : public testsupport::EngineTest {
protected:
    // Loads a map laid out as given; unless told otherwise, initialises the level with the
    // two-player configuration.
    MapHandles& LoadMap(const MapLayout& a_layout = {}, bool a_initLevel = true);
    [[nodiscard]] MapHandles& Map() { return *m_handles; }
    [[nodiscard]] const std::shared_ptr<TestGameConfiguration>& Configuration() const {
        return m_configuration;
    }

private:
    std::shared_ptr<MapHandles> m_handles = std::make_shared<MapHandles>();
    std::shared_ptr<TestGameConfiguration> m_configuration = TwoPlayerGameConfiguration();
};

}  // namespace battlefieldtest
