/*
 * Builds paths from slots or nodes and rejects input that would leave a gap in them. The overloads
 * that take a start slot turn their arguments into a slot list and pass it to the overload taking
 * only a list, which holds the checks on the slots and makes the object. A rule added there
 * therefore applies to every path.
 */
#include "battlefield/game/map/Path.h"

#include <algorithm>
#include <cstddef>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

namespace kel::game::map {

namespace {

const structure::Key& PathTag() {
    return structure::StaticKey<"Path">();
}

}  // namespace

// The range constructor turns each raw pointer into a Ref, so the path refers to the slots without
// owning them.
Path::Path(const std::vector<NodeSlot*>& a_slots) : m_nodeSlots(a_slots.begin(), a_slots.end()) {}

std::optional<Path> Path::Make(NodeSlot* a_start, const std::vector<Node*>& a_nodes) {
    // a_start isn't tested here; a null one is caught by the list overload at index 0. With no
    // nodes the result is a path of the start slot alone, whose MoveDistance() is 0.
    std::vector<NodeSlot*> slots{a_start};
    slots.reserve(a_nodes.size() + 1);
    for (const Node* node : a_nodes) {
        NodeSlot* free = node != nullptr ? node->FirstFree() : nullptr;
        if (free == nullptr) {
            debug::Logger::Error(PathTag(),
                                 Format("Path cannot be made; node {0} has no free slot",
                                        node != nullptr ? node->Id() : structure::Key()));
            return std::nullopt;
        }
        slots.push_back(free);
    }
    return Make(slots);
}

std::optional<Path> Path::Make(NodeSlot* a_start, Node* a_target) {
    return Make(a_start, std::vector<Node*>{a_target});
}

std::optional<Path> Path::Make(const std::vector<NodeSlot*>& a_slots) {
    if (a_slots.empty()) {
        debug::Logger::Error(PathTag(), "Path cannot be made without a node slot");
        return std::nullopt;
    }
    // The index in the message counts from the start slot: for {start, nullptr} it logs 1.
    const auto none = std::find(a_slots.begin(), a_slots.end(), nullptr);
    if (none != a_slots.end()) {
        debug::Logger::Error(PathTag(), Format("Path cannot be made; node slot {0} is none",
                                               static_cast<std::size_t>(none - a_slots.begin())));
        return std::nullopt;
    }
    // The list has at least one slot here, which Start() and Target() rely on when they call
    // front() and back().
    return Path(a_slots);
}

std::optional<Path> Path::Make(NodeSlot* a_start, NodeSlot* a_target) {
    return Make(std::vector<NodeSlot*>{a_start, a_target});
}

}  // namespace kel::game::map
