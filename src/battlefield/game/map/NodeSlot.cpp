/*
 * Holds the unit standing at one place of a node and signals its changes. The change signal is
 * registered on construction, so it can be followed before Init, which gathers the key holder,
 * sub-slots and parent. The slot shares ownership of its unit until Free or the next Occupy.
 */
#include "battlefield/game/map/NodeSlot.h"

#include <utility>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSubSlot.h"
#include "core/basic/Keys.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::map {

NodeSlot::NodeSlot() : m_onChanged(std::make_shared<basic::Signal>(this)) {
    m_kObject->AddSignal(basic::Keys::Signal().ChangedSignal, m_onChanged);
}

basic::MetaType NodeSlot::Type() const {
    return basic::MetaType(Keys::Type().NodeSlot);
}

void NodeSlot::Init(Node* a_parent) {
    m_keyHolder = Object().GetBehavior<structure::KeyHolder>();
    // Emptied first, so that a repeated Init does not list the sub-slots twice.
    m_subSlots.clear();
    for (NodeSubSlot* subSlot : Object().GetBehaviorsInChildren<NodeSubSlot>()) {
        m_subSlots.emplace_back(subSlot);
    }
    m_parent = a_parent;
}

structure::Key NodeSlot::Id() const {
    // Before Init (a slot list the scene data set) the holder is looked up on the object.
    const structure::KeyHolder* holder = m_keyHolder.Get();
    if (holder == nullptr) {
        // The holder found here is not stored, so the search is repeated on each call until Init
        // has taken it.
        holder = Object().GetBehavior<structure::KeyHolder>();
    }
    return holder != nullptr ? holder->Key() : structure::Key::Null();
}

Node* NodeSlot::Parent() const {
    return m_parent.Get();
}

std::vector<NodeSubSlot*> NodeSlot::SubSlots() const {
    return LiveBehaviors(m_subSlots);
}

void NodeSlot::Occupy(std::shared_ptr<unit::Actor> a_actor) {
    // Stored before the signal, so listeners already read the new occupant; Free keeps the same
    // order.
    m_actor = std::move(a_actor);
    m_onChanged->Emit();
}

void NodeSlot::Free() {
    m_actor = nullptr;
    m_onChanged->Emit();
}

}  // namespace kel::game::map
