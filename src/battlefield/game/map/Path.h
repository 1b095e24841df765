#pragma once
// Path: the node slots a unit walks through, in order, its own slot first. A path never
// holds a none slot: the makers give none, with an error, for a slot or a node without a
// free slot that would put one in, and for an empty list. (Slots destroyed later read as
// none through the stored references.)

#include <cstdint>
#include <optional>
#include <vector>

#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"

namespace kel::game::map {

class Path {
public:
    // The start slot, then each node's first free slot, in order.
    [[nodiscard]] static std::optional<Path> Make(NodeSlot* a_start,
                                                  const std::vector<Node*>& a_nodes);
    // The start slot and the target node's first free slot.
    [[nodiscard]] static std::optional<Path> Make(NodeSlot* a_start, Node* a_target);
    // The slots as given (a peer's move replayed in a network game).
    [[nodiscard]] static std::optional<Path> Make(const std::vector<NodeSlot*>& a_slots);
    // The two slots.
    [[nodiscard]] static std::optional<Path> Make(NodeSlot* a_start, NodeSlot* a_target);

    // The slots in walking order.
    [[nodiscard]] const std::vector<platform::Ref<NodeSlot>>& NodeSlots() const noexcept {
        return m_nodeSlots;
    }
    // The number of slots, the start included.
    [[nodiscard]] std::int32_t Lenght() const noexcept {
        return static_cast<std::int32_t>(m_nodeSlots.size());
    }
    // The number of moves: Lenght() - 1.
    [[nodiscard]] std::int32_t MoveDistance() const noexcept { return Lenght() - 1; }
    // The first and the last slot.
    [[nodiscard]] NodeSlot* Start() const { return m_nodeSlots.front().Get(); }
    [[nodiscard]] NodeSlot* Target() const { return m_nodeSlots.back().Get(); }

private:
    explicit Path(const std::vector<NodeSlot*>& a_slots);

    std::vector<platform::Ref<NodeSlot>> m_nodeSlots;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::Path, "KEL.Lib.Game.Map.Path")
