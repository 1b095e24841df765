#pragma once
// Position: a place on the map by index: lane, node in the lane, slot in the node.

#include <cstdint>
#include <string>

#include "core/basic/TypeName.h"

namespace kel::game::map {

class Lane;
class Level;
class Node;

struct Position {
    Position() = default;
    Position(std::int32_t a_laneIndex, std::int32_t a_nodeIndex, std::int32_t a_nodeSlotIndex)
        : LaneIndex(a_laneIndex), NodeIndex(a_nodeIndex), NodeSlotIndex(a_nodeSlotIndex) {}

    // The level's lane at LaneIndex; none, with an error, when the index is outside the
    // level's lanes.
    [[nodiscard]] map::Lane* Lane(const Level& a_level) const;
    // That lane's node at NodeIndex; none, with an error, when either index is outside.
    [[nodiscard]] map::Node* Node(const Level& a_level) const;

    // "(lane, node, slot)".
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const Position&, const Position&) = default;

    std::int32_t LaneIndex = 0;
    std::int32_t NodeIndex = 0;
    std::int32_t NodeSlotIndex = 0;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::Position, "KEL.Lib.Game.Map.Position")
