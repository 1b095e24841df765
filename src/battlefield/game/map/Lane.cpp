/*
 * Wires one lane into the map graph. Init links the lane to its level and neighbour lanes, then
 * joins the nodes set by then into a chain that can be walked both ways, with an entry node
 * leading in at either end. It works in passes, entry nodes first and transitions between the
 * lane's own nodes last, because a transition depends on the state its target node has at that
 * moment.
 */
#include "battlefield/game/map/Lane.h"

#include <algorithm>
#include <cstddef>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Level.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::map {

basic::MetaType Lane::Type() const {
    return basic::MetaType(Keys::Type().Lane);
}

void Lane::Init(Level* a_level, Lane* a_left, Lane* a_right) {
    m_parent = a_level;
    m_left = a_left;
    m_right = a_right;

    const std::vector<Node*> nodes = Nodes();
    if (nodes.empty()) {
        debug::Logger::Error(Keys::Type().Lane, Format("Lane {0} has no nodes", m_name));
    }
    // A node listed twice would chain the lane into a loop, in which every step search runs
    // to its bound: the lane's nodes are then left unwired.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The search covers just the nodes before i, so a first occurrence passes and a repeat is
        // caught: for A, B, A it finds A at position 0 when i is 2. Parent and neighbours are
        // already stored by then and stay set.
        if (std::find(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(i), nodes[i]) !=
            nodes.begin() + static_cast<std::ptrdiff_t>(i)) {
            debug::Logger::Error(Keys::Type().Lane,
                                 Format("Lane {0} lists node {1} twice; the lane is refused",
                                        m_name, nodes[i]->Object().Name()));
            return;
        }
    }
    Node* first = nodes.empty() ? nullptr : nodes.front();
    Node* last = nodes.empty() ? nullptr : nodes.back();
    const Keys::DirectionKeys& directions = Keys::Direction();
    Node* begin = BeginEntryNode();
    Node* end = EndEntryNode();
    if (begin == nullptr || end == nullptr) {
        debug::Logger::Error(Keys::Type().Lane, Format("Lane {0} misses an entry node", m_name));
    }
    if (begin != nullptr) {
        begin->Init(this, first, nullptr);
    }
    if (end != nullptr) {
        // The lane node an entry node leads to goes into the argument that holds the next node for
        // ordinary nodes, although from this end it lies backward.
        end->Init(this, last, nullptr);
    }
    if (begin != nullptr) {
        begin->InitTransitions(first, directions.Forward);
    }
    if (end != nullptr) {
        end->InitTransitions(last, directions.Backward);
    }

    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->Init(this, i + 1 < nodes.size() ? nodes[i + 1] : nullptr,
                       i > 0 ? nodes[i - 1] : nullptr);
    }
    // A separate pass, so that both ends of a transition have been initialised; in a single loop
    // node 0 would be matched against node 1 before node 1's Init.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i + 1 < nodes.size()) {
            nodes[i]->InitTransitions(nodes[i + 1], directions.Forward);
        }
        if (i > 0) {
            nodes[i]->InitTransitions(nodes[i - 1], directions.Backward);
        }
    }
}

Level* Lane::Parent() const {
    return m_parent.Get();
}
Lane* Lane::Left() const {
    return m_left.Get();
}
Lane* Lane::Right() const {
    return m_right.Get();
}

std::vector<Node*> Lane::Nodes() const {
    return LiveBehaviors(m_nodes);
}

void Lane::SetNodes(const std::vector<Node*>& a_nodes) {
    m_nodes.assign(a_nodes.begin(), a_nodes.end());
}

}  // namespace kel::game::map
