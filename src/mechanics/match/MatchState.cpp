/*
 * Takes a snapshot of a running match and reduces it to a text and a hash for comparison.
 * ForEachSlot fixes one walk over the map, by lane, node and slot; Capture and PlaceOf both number
 * places through it, so they agree on every index. Capture fills the state from that walk and from
 * the sides' built units, ToText writes the state out in its stored order, and Hash reads nothing
 * but that text.
 */
#include "mechanics/match/MatchState.h"

#include <cstddef>
#include <cstdio>
#include <unordered_map>

#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Actor.h"

namespace kel::match {

namespace {

using game::map::Level;
using game::map::Node;
using game::map::NodeSlot;

// Every node of the lane with its index: the begin entry -1, the nodes 0.., the end entry last.
template <class F>
void ForEachNode(const game::map::Lane& a_lane, F&& a_visit) {
    const std::vector<Node*> nodes = a_lane.Nodes();
    if (Node* begin = a_lane.BeginEntryNode()) {
        a_visit(*begin, -1);
    }
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        // A missing node is skipped but still uses up its index, so the nodes after it keep their
        // numbers.
        if (nodes[n] != nullptr) {
            a_visit(*nodes[n], static_cast<int>(n));
        }
    }
    if (Node* end = a_lane.EndEntryNode()) {
        // In a lane of five nodes these are 0 to 4 and the end entry is 5.
        a_visit(*end, static_cast<int>(nodes.size()));
    }
}

template <class F>
void ForEachSlot(const Level& a_level, F&& a_visit) {
    const std::vector<game::map::Lane*> lanes = a_level.Lanes();
    for (std::size_t l = 0; l < lanes.size(); ++l) {
        ForEachNode(*lanes[l], [&](const Node& a_node, int a_index) {
            const std::vector<NodeSlot*> slots = a_node.NodeSlots();
            for (std::size_t s = 0; s < slots.size(); ++s) {
                a_visit(*slots[s], Place{static_cast<int>(l), a_index, static_cast<int>(s)});
            }
        });
    }
}

std::string PlaceText(const Place& a_place) {
    return std::to_string(a_place.lane) + "/" + std::to_string(a_place.node) + "/" +
           std::to_string(a_place.slot);
}

}  // namespace

// The pointer goes into the units vector, so it holds only while the state lives and that vector
// is not changed.
const UnitState* MatchState::Unit(const std::string& a_id) const {
    for (const UnitState& unit : units) {
        if (unit.id == a_id) {
            return &unit;
        }
    }
    return nullptr;
}

const FactionState* MatchState::Faction(const std::string& a_id) const {
    for (const FactionState& faction : factions) {
        if (faction.id == a_id) {
            return &faction;
        }
    }
    return nullptr;
}

// Every field of the state appears here because Hash sees only this text: a new field left out
// would count in operator== but not in the hash. Changing the wording or the order changes every
// hash.
std::string MatchState::ToText() const {
    std::string text;
    for (const FactionState& faction : factions) {
        text += "side " + faction.id + " rad " + std::to_string(faction.rad) + "\n";
    }
    for (const UnitState& unit : units) {
        text += "unit " + unit.id + " of " + unit.owner + (unit.hero ? " hero" : "") + " at " +
                PlaceText(unit.place) + " armour " + std::to_string(unit.armour) + " points " +
                std::to_string(unit.points) + "/" + std::to_string(unit.maxPoints) + " level " +
                std::to_string(unit.level) + " cost " + std::to_string(unit.radCost) + "\n";
    }
    for (const SlotState& slot : slots) {
        text += "slot " + PlaceText(slot.place) + " " + slot.unit + "\n";
    }
    text += "active " + active + "\n";
    return text;
}

std::uint64_t MatchState::Hash() const {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : ToText()) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

Place PlaceOf(const Level& a_level, const NodeSlot* a_slot) {
    Place found;
    if (a_slot == nullptr) {
        return found;
    }
    ForEachSlot(a_level, [&](const NodeSlot& a_candidate, const Place& a_place) {
        if (&a_candidate == a_slot) {
            found = a_place;
        }
    });
    return found;
}

MatchState Capture(const Level& a_level, const std::vector<game::unit::FactionPtr>& a_factions,
                   const std::string& a_active) {
    MatchState state;
    state.active = a_active;
    std::unordered_map<const NodeSlot*, Place> places;
    // Records empty slots as well as occupied ones, so each unit's place below is a lookup instead
    // of another walk of the map.
    ForEachSlot(a_level, [&](const NodeSlot& a_slot, const Place& a_place) {
        places.emplace(&a_slot, a_place);
        if (a_slot.Occupied()) {
            state.slots.push_back({a_place, a_slot.Actor()->Id().FullPath()});
        }
    });
    const auto placeOf = [&places](const NodeSlot* a_slot) {
        // A unit without a slot, or in one outside this level, is not found and gets the place
        // -1/-1/-1.
        const auto found = places.find(a_slot);
        return found != places.end() ? found->second : Place{};
    };
    for (const game::unit::FactionPtr& faction : a_factions) {
        if (faction == nullptr) {
            continue;
        }
        const std::string owner = faction->Id().FullPath();
        state.factions.push_back({owner, faction->RAD()});
        for (const auto& [id, actor] : faction->BuildUnits()) {
            if (actor == nullptr) {
                continue;
            }
            // The values must follow the field order of UnitState: armour and the numbers after it
            // share one type, so a swap would still compile.
            state.units.push_back({id.FullPath(), owner, actor == faction->Hero(),
                                   placeOf(actor->CurrentSlot()), actor->Armor(),
                                   actor->CurrentAction(), actor->Action(), actor->Level(),
                                   actor->RadCost()});
        }
    }
    return state;
}

std::string HexHash(std::uint64_t a_hash) {
    // Sixteen digits and the terminating null; the zero padding turns 255 into 00000000000000ff.
    char text[17];
    (void)std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(a_hash));
    return text;
}

}  // namespace kel::match
