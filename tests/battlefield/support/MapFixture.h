#pragma once
// The battlefield tests' map: the library's lane map (battlefield/game/map/engine/LaneMap.h),
// a level of lanes x nodes x slots (3 x 5 x 3 by default) with a match of two players,
// "Player0" starting at node 0 of lane 1 (facing Forward) and "Player1" at node 4 of lane 1
// (facing Backward). MapTest loads it in the test's engine and initialises the level.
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
#include "battlefield/game/map/engine/LaneMap.h"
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

// The map itself is the library's lane map (battlefield/game/map/engine/LaneMap.h); the
// names below forward to it.
using kel::game::map::engine::BuildMap;
using kel::game::map::engine::ConnectionLayout;
using kel::game::map::engine::MapHandles;
using kel::game::map::engine::MapLayout;
using kel::game::map::engine::Player0;
using kel::game::map::engine::Player1;
using kel::game::map::engine::TwoPlayerGameConfiguration;
using kel::game::map::engine::TwoPlayerMapConfiguration;
using TestPlayer = kel::game::map::engine::MatchPlayer;
using TestGameConfiguration = kel::game::map::engine::MatchGameConfiguration;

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
