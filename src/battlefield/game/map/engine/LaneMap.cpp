/*
 * Builds the object tree of a lane map, spreads its pieces in space and sets up the two players of
 * a match. BuildMap creates the objects with their behaviours and records them in MapHandles;
 * PlaceMap reads those handles and writes local positions, so it has to run after BuildMap. The
 * index lookups of MapHandles answer null outside the map, and BuildMap uses one of them itself to
 * resolve the ends of connections. The match part stands apart from the scene: start positions
 * taken from a map configuration decide which way each player faces.
 */
#include "battlefield/game/map/engine/LaneMap.h"

#include <cstddef>
#include <optional>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/NodeConnection.h"
#include "battlefield/game/map/NodeSubSlot.h"
#include "battlefield/game/map/Position.h"
#include "core/structure/KeyHolderWriter.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::map::engine {

using structure::Key;
using structure::KeyHolderWriter;

namespace {

std::string LaneName(int a_lane) {
    return "Lane" + std::to_string(a_lane);
}

// A node object with its key holder and slots.
Node* MakeNode(platform::SceneObject& a_lane, const std::string& a_name, int a_slots) {
    platform::Engine& engine = a_lane.GetEngine();
    platform::SceneObject* object = engine.CreateObject(a_name, &a_lane);
    object->AddBehavior<KeyHolderWriter>(Key(a_name));
    auto* node = object->AddBehavior<Node>();
    // Slot names start again at "Slot0" under each node, so a slot's key identifies it only
    // together with its node.
    for (int s = 0; s < a_slots; ++s) {
        const std::string slotName = "Slot" + std::to_string(s);
        platform::SceneObject* slot = engine.CreateObject(slotName, object);
        slot->AddBehavior<KeyHolderWriter>(Key(slotName));
        slot->AddBehavior<NodeSlot>();
        engine.CreateObject("SubSlot", slot)->AddBehavior<NodeSubSlot>();
    }
    return node;
}

// Bounds-checked lookup: in a list of five, index 4 is the last piece, while 5 and -1 both give
// null. The sign is tested before the cast, so only non-negative values are converted.
template <class T>
T* At(const std::vector<platform::Ref<T>>& a_list, int a_index) {
    return a_index >= 0 && static_cast<std::size_t>(a_index) < a_list.size()
               ? a_list[static_cast<std::size_t>(a_index)].Get()
               : nullptr;
}

}  // namespace

Lane* MapHandles::LaneAt(int a_lane) const {
    return At(lanes, a_lane);
}
Node* MapHandles::NodeAt(int a_lane, int a_node) const {
    // The lane has to be checked here, because nodes[a_lane] is evaluated before At can check
    // anything; At then covers only the node index.
    return a_lane >= 0 && static_cast<std::size_t>(a_lane) < nodes.size()
               ? At(nodes[static_cast<std::size_t>(a_lane)], a_node)
               : nullptr;
}
NodeSlot* MapHandles::SlotAt(int a_lane, int a_node, int a_slot) const {
    const Node* node = NodeAt(a_lane, a_node);
    if (node == nullptr) {
        return nullptr;
    }
    // The slots come from the node's own list, not from the handles, so a node that has not
    // collected its slots yet gives null for each index.
    const std::vector<NodeSlot*> slots = node->NodeSlots();
    return a_slot >= 0 && static_cast<std::size_t>(a_slot) < slots.size()
               ? slots[static_cast<std::size_t>(a_slot)]
               : nullptr;
}
Node* MapHandles::BeginEntry(int a_lane) const {
    return At(beginEntries, a_lane);
}
Node* MapHandles::EndEntry(int a_lane) const {
    return At(endEntries, a_lane);
}

void BuildMap(platform::Scene& a_scene, const MapLayout& a_layout, MapHandles& a_handles) {
    platform::Engine& engine = a_scene.GetEngine();
    platform::SceneObject* root = a_scene.CreateObject("Level");
    a_handles.level = root->AddBehavior<Level>();
    // The handles are emptied first, so after a repeated call they describe only the latest build.
    a_handles.lanes.clear();
    // The node lists are written by lane index below, so one empty list per lane must exist before
    // the loop. The other lists grow by one entry per lane, which keeps their index equal to the
    // lane number.
    a_handles.nodes.assign(static_cast<std::size_t>(a_layout.lanes), {});
    a_handles.beginEntries.clear();
    a_handles.endEntries.clear();
    for (int l = 0; l < a_layout.lanes; ++l) {
        const std::string name = LaneName(l);
        platform::SceneObject* laneObject = engine.CreateObject(name, root);
        auto* lane = laneObject->AddBehavior<Lane>();
        lane->SetName(name);
        Node* begin = MakeNode(*laneObject, name + ".Begin", a_layout.slots);
        std::vector<Node*> nodes;
        for (int n = 0; n < a_layout.nodes; ++n) {
            nodes.push_back(
                MakeNode(*laneObject, name + ".Node" + std::to_string(n), a_layout.slots));
            a_handles.nodes[static_cast<std::size_t>(l)].emplace_back(nodes.back());
        }
        Node* end = MakeNode(*laneObject, name + ".End", a_layout.slots);
        // The entry nodes are handed over separately and stay out of the node list. Index 0 is
        // therefore the first ordinary node, and NodeAt does not return an entry.
        lane->SetNodes(nodes);
        lane->SetBeginEntryNode(begin);
        lane->SetEndEntryNode(end);
        a_handles.lanes.emplace_back(lane);
        a_handles.beginEntries.emplace_back(begin);
        a_handles.endEntries.emplace_back(end);
    }
    platform::SceneObject* connections = engine.CreateObject("Connections", root);
    // Connections wait until all lanes are built, because an end may lie in a later lane: the
    // default {0, 2, 1, 2} needs node 2 of lane 1, which does not exist while lane 0 is being
    // made. An end outside the map is passed on as null.
    for (std::size_t i = 0; i < a_layout.connections.size(); ++i) {
        const ConnectionLayout& ends = a_layout.connections[i];
        auto* connection = engine.CreateObject("Connection" + std::to_string(i), connections)
                               ->AddBehavior<NodeConnection>();
        connection->SetNodeA(a_handles.NodeAt(ends.laneA, ends.nodeA));
        connection->SetNodeB(a_handles.NodeAt(ends.laneB, ends.nodeB));
    }
}

namespace {

// The offset of piece a_index of a_count centred on 0, a_spacing apart.
float Centred(std::size_t a_index, std::size_t a_count, float a_spacing) {
    // Three pieces 5 apart land at -5, 0 and 5; two land at -2.5 and 2.5. The count must be at
    // least 1, since 0 - 1 would wrap around; the callers ask only from inside a loop over the
    // pieces.
    return (static_cast<float>(a_index) - static_cast<float>(a_count - 1) * 0.5F) * a_spacing;
}

void PlaceNode(Node* a_node, float a_z, float a_slotSpacing) {
    if (a_node == nullptr) {
        return;
    }
    a_node->Object().SetLocalPosition({0.0F, 0.0F, a_z});
    // The node collects its slots at Init; a map just built has them only as children.
    const std::vector<NodeSlot*> slots = a_node->Object().GetBehaviorsInChildren<NodeSlot>(true);
    // Offsets are relative to the node: three slots at a spacing of 1.1 stand at x = -1.1, 0 and
    // 1.1.
    for (std::size_t s = 0; s < slots.size(); ++s) {
        slots[s]->Object().SetLocalPosition({Centred(s, slots.size(), a_slotSpacing), 0.0F, 0.0F});
    }
}

}  // namespace

void PlaceMap(const MapHandles& a_handles, const MapSpacing& a_spacing) {
    const std::size_t lanes = a_handles.lanes.size();
    for (std::size_t l = 0; l < lanes; ++l) {
        Lane* lane = a_handles.lanes[l].Get();
        // A missing lane is skipped but still counts in the centring, so the remaining lanes keep
        // their places and a gap stays.
        if (lane == nullptr) {
            continue;
        }
        lane->Object().SetLocalPosition({Centred(l, lanes, a_spacing.lane), 0.0F, 0.0F});
        // Handles with fewer node lists than lanes count as having no nodes there, instead of
        // being read past the end.
        const std::size_t count = l < a_handles.nodes.size() ? a_handles.nodes[l].size() : 0;
        for (std::size_t n = 0; n < count; ++n) {
            PlaceNode(a_handles.nodes[l][n].Get(), static_cast<float>(n) * a_spacing.node,
                      a_spacing.slot);
        }
        // With five nodes at a spacing of 3.5 the nodes stand at z = 0 to 14, the begin entry at
        // -3.5 and the end entry at 5 * 3.5 = 17.5. In a lane without nodes the end entry stands
        // at 0.
        PlaceNode(a_handles.BeginEntry(static_cast<int>(l)), -a_spacing.node, a_spacing.slot);
        PlaceNode(a_handles.EndEntry(static_cast<int>(l)),
                  static_cast<float>(count) * a_spacing.node, a_spacing.slot);
    }
}

void MatchGameConfiguration::AddPlayer(const Key& a_id, const Key& a_forward) {
    m_players.push_back(std::make_shared<const MatchPlayer>(a_id, a_forward));
}

std::shared_ptr<const IPlayerConfiguration> MatchGameConfiguration::Player(
    const Key& a_playerId) const {
    // Searches in the order of adding, so if an id was added twice the first entry wins; an
    // unknown id gives null.
    for (const auto& player : m_players) {
        if (player->PlayerId() == a_playerId) {
            return player;
        }
    }
    return nullptr;
}

const Key& Player0() {
    return structure::StaticKey<"Player0">();
}
const Key& Player1() {
    return structure::StaticKey<"Player1">();
}

std::shared_ptr<MapConfiguration> TwoPlayerMapConfiguration() {
    return std::make_shared<MapConfiguration>(
        2, 100, Position(3, 5, 3), std::vector<Position>{Position(1, 0, 0), Position(1, 4, 0)},
        30.0F);
}

std::shared_ptr<MatchGameConfiguration> TwoPlayerGameConfiguration() {
    const auto& directions = map::Keys::Direction();
    auto configuration = std::make_shared<MatchGameConfiguration>();
    // This configuration is used only inside this function, so the start positions taken from it
    // remain free in the one a match creates for itself.
    const auto map = TwoPlayerMapConfiguration();
    for (const Key& player : {Player0(), Player1()}) {
        // Each pass takes the next free start position, so the order of the players matters. A
        // start at node 0 gives Forward; node 4, or no free position at all, gives Backward.
        const std::optional<Position> start = map->NextFreeStartPosition();
        configuration->AddPlayer(player, start.has_value() && start->NodeIndex == 0
                                             ? directions.Forward
                                             : directions.Backward);
    }
    return configuration;
}

}  // namespace kel::game::map::engine
