/*
 * Resolves stored map indices to the live lane and node of a given level. Node goes through Lane
 * first, and both use At for the bounds test, so an index outside its list gives null and a log
 * line. Nothing is cached: each call reads the level's current lists.
 */
#include "battlefield/game/map/Position.h"

#include <cstddef>
#include <vector>

#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/Node.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

namespace kel::game::map {

namespace {

const structure::Key& PositionTag() {
    return structure::StaticKey<"Position">();
}

// The entry at the index, or none when the index is outside the list.
template <class T>
T* At(const std::vector<T*>& a_list, std::int32_t a_index) {
    // In a list of three, index 2 gives the last entry, while 3 and -1 give null. The sign is
    // tested before the cast because -1 would turn into a huge unsigned value.
    return a_index >= 0 && static_cast<std::size_t>(a_index) < a_list.size()
               ? a_list[static_cast<std::size_t>(a_index)]
               : nullptr;
}

}  // namespace

map::Lane* Position::Lane(const Level& a_level) const {
    const std::vector<map::Lane*> lanes = a_level.Lanes();
    map::Lane* lane = At(lanes, LaneIndex);
    if (lane == nullptr) {
        debug::Logger::Error(PositionTag(), Format("Position {0} names no lane of the {1} lanes",
                                                   *this, lanes.size()));
    }
    return lane;
}

map::Node* Position::Node(const Level& a_level) const {
    const map::Lane* lane = Lane(a_level);
    // Lane has already logged the bad index, so a failure there produces one error, not two.
    if (lane == nullptr) {
        return nullptr;
    }
    const std::vector<map::Node*> nodes = lane->Nodes();
    // NodeSlotIndex plays no part in the lookup; a position with an unusable slot index still
    // resolves to its node.
    map::Node* node = At(nodes, NodeIndex);
    if (node == nullptr) {
        debug::Logger::Error(
            PositionTag(), Format("Position {0} names no node of the {1} nodes of lane {2}", *this,
                                  nodes.size(), lane->Name()));
    }
    return node;
}

std::string Position::ToString() const {
    return Format("({0}, {1}, {2})", LaneIndex, NodeIndex, NodeSlotIndex);
}

}  // namespace kel::game::map
