/*
 * Keeps the look of a street piece in step with the two nodes it joins. Enabling looks up three
 * node views and connects one handler to the "State" signal of both ends; the handler ignores the
 * signal's parameter, reads both states afresh and drives the piece's own view. Disabling undoes
 * the connections and forgets the views of the ends, so the next enable has to find them again.
 */
#include "battlefield/game/map/NodeConnection.h"

#include "battlefield/game/map/engine/NodeViewKBehavior.h"
#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::map {

using engine::NodeViewKBehavior;
using structure::Key;

namespace {

NodeViewKBehavior* ViewBelow(const Node* a_node) {
    return a_node != nullptr ? a_node->Object().GetBehaviorInChildren<NodeViewKBehavior>()
                             : nullptr;
}

}  // namespace

NodeViewKBehavior* NodeConnection::OwnNodeView() const {
    return m_ownNodeView.Get();
}

NodeViewKBehavior* NodeConnection::NodeAView() const {
    return m_nodeAView.Get();
}

NodeViewKBehavior* NodeConnection::NodeBView() const {
    return m_nodeBView.Get();
}

void NodeConnection::OnEnable() {
    KComponentKBehavior::OnEnable();
    m_ownNodeView = Object().GetBehaviorInChildren<NodeViewKBehavior>();
    m_nodeAView = ViewBelow(NodeA());
    m_nodeBView = ViewBelow(NodeB());
    // Tested before the two ends, so a connection without a street returns silently even when an
    // end has no view; the error below is kept for a street that cannot be driven.
    if (m_ownNodeView.Get() == nullptr) {
        return;
    }
    NodeViewKBehavior* a = m_nodeAView.Get();
    NodeViewKBehavior* b = m_nodeBView.Get();
    if (a == nullptr || b == nullptr) {
        debug::Logger::Error(
            Object().Name(),
            Format("NodeConnection {0} misses the node view of a node", Object().Name()));
        return;
    }
    const Key& state = basic::Keys::Command().State;
    (void)a->Connect(this, state,
                     basic::SlotDelegate::Member<&NodeConnection::onNodeStateChanged>(this));
    (void)b->Connect(this, state,
                     basic::SlotDelegate::Member<&NodeConnection::onNodeStateChanged>(this));
}

void NodeConnection::OnDisable() {
    unfollow();
    KComponentKBehavior::OnDisable();
}

// Disconnect gets the same receiver, key and member function as Connect in OnEnable. The views are
// reset after the loop because it still needs them; a view that is none is skipped.
void NodeConnection::unfollow() {
    const Key& state = basic::Keys::Command().State;
    for (NodeViewKBehavior* view : {m_nodeAView.Get(), m_nodeBView.Get()}) {
        if (view != nullptr) {
            (void)view->Disconnect(
                this, state,
                basic::SlotDelegate::Member<&NodeConnection::onNodeStateChanged>(this));
        }
    }
    m_nodeAView = nullptr;
    m_nodeBView = nullptr;
}

void NodeConnection::onNodeStateChanged(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    evaluateState();
}

void NodeConnection::evaluateState() {
    NodeViewKBehavior* own = m_ownNodeView.Get();
    NodeViewKBehavior* a = m_nodeAView.Get();
    NodeViewKBehavior* b = m_nodeBView.Get();
    if (own == nullptr || a == nullptr || b == nullptr) {
        return;
    }
    const basic::Keys::SignalKeys& states = basic::Keys::Signal();
    const Key stateA = a->State();
    const Key stateB = b->State();
    if (stateA == stateB) {
        // Example: A turns Selected while B is still Deselected, so a street without materials
        // stays untouched. When B turns Selected too, the street takes A's materials here and is
        // selected below. Without a switcher on A both materials are null.
        if (own->StreetMaterialSwitcher() == nullptr) {
            const basic::renderer::MaterialSwitcher* materials = a->StreetMaterialSwitcher();
            own->Init(materials != nullptr ? materials->GetMaterial(states.Selected) : nullptr,
                      materials != nullptr ? materials->GetMaterial(states.Loaded) : nullptr);
        }
        if (stateA == states.Selected) {
            own->Select();
        } else if (stateA == states.Deselected) {
            own->Deselect();
        } else if (stateA == states.Loaded) {
            own->Load();
        }
        return;
    }
    // Without materials of its own the street has nothing to show yet; it gets them the first time
    // both ends agree.
    if (own->StreetMaterialSwitcher() == nullptr) {
        return;
    }
    // One Loaded end is enough to load the street, but one Selected end does not select it:
    // Selected with Loaded gives Load, Selected with Deselected gives Deselect.
    if (stateA == states.Loaded || stateB == states.Loaded) {
        own->Load();
    } else {
        own->Deselect();
    }
}

}  // namespace kel::game::map
