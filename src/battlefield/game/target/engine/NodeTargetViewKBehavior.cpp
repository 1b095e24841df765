/*
 * Connects a node view's signals to the street of the node it offers. "Loaded" finds the street
 * below the node's object and keeps a reference to it; the selection handlers then switch that
 * street between its selected and loaded states through showStreet. They read the state from the
 * bound view and ignore the signal's parameter. As the street belongs to the node and not to this
 * widget, unbinding has to deselect it explicitly.
 */
#include "battlefield/game/target/engine/NodeTargetViewKBehavior.h"

#include <utility>

#include "battlefield/game/map/Node.h"
#include "battlefield/game/target/Keys.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::target::engine {

using map::engine::NodeViewKBehavior;

void NodeTargetViewKBehavior::SetMaterials(MaterialPtr a_selectedMaterial,
                                           MaterialPtr a_loadedMaterial) {
    m_selectedMaterial = std::move(a_selectedMaterial);
    m_loadedMaterial = std::move(a_loadedMaterial);
}

bool NodeTargetViewKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!TargetViewKBehavior::initComponent(a_component)) {
        return false;
    }
    m_nodeTargetView = std::dynamic_pointer_cast<NodeTargetView>(a_component);
    if (m_nodeTargetView == nullptr) {
        return refuse(*a_component, "NodeTargetView");
    }
    bindLabels(*m_nodeTargetView);
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    using Self = NodeTargetViewKBehavior;
    (void)m_nodeTargetView->Connect(this, signals.Loaded,
                                    basic::SlotDelegate::Member<&Self::onLoaded>(this));
    (void)m_nodeTargetView->Connect(this, signals.Unloaded,
                                    basic::SlotDelegate::Member<&Self::onUnloaded>(this));
    (void)m_nodeTargetView->Connect(this, signals.Selected,
                                    basic::SlotDelegate::Member<&Self::onSelectedChanged>(this));
    (void)m_nodeTargetView->Connect(
        this, Keys::View().IntermediateNode,
        basic::SlotDelegate::Member<&Self::onIntermediateNodeChanged>(this));
    return true;
}

void NodeTargetViewKBehavior::RemoveComponent() {
    // The street is still referenced after "Unloaded", so unbinding later deselects it a second
    // time. A street destroyed meanwhile reads as null and is skipped.
    if (NodeViewKBehavior* street = m_nodeView.Get()) {
        street->Deselect();
    }
    unbindLabels();
    m_nodeTargetView = nullptr;
    TargetViewKBehavior::RemoveComponent();
}

void NodeTargetViewKBehavior::Update() {
    TargetViewKBehavior::Update();
    // A bound view may have no node as payload; the cube then stays where it was.
    const map::Node* node = m_nodeTargetView != nullptr ? m_nodeTargetView->Payload() : nullptr;
    if (node != nullptr && cube() != nullptr) {
        cube()->Object().SetPosition(node->Object().Position());
    }
}

void NodeTargetViewKBehavior::onLoaded(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    const map::Node* node = m_nodeTargetView != nullptr ? m_nodeTargetView->Payload() : nullptr;
    NodeViewKBehavior* street =
        node != nullptr ? node->Object().GetBehaviorInChildren<NodeViewKBehavior>() : nullptr;
    // Stored even when null: if the new node has no street, later selection signals must not
    // recolour the previous node's street.
    m_nodeView = street;
    if (street == nullptr) {
        return;
    }
    // The materials are handed over before the street is asked to show its loaded state.
    street->Init(m_selectedMaterial, m_loadedMaterial);
    street->Load();
}

void NodeTargetViewKBehavior::onUnloaded(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (NodeViewKBehavior* street = m_nodeView.Get()) {
        street->Deselect();
    }
}

void NodeTargetViewKBehavior::onSelectedChanged(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_nodeTargetView != nullptr) {
        showStreet(m_nodeTargetView->Selected());
    }
}

void NodeTargetViewKBehavior::onIntermediateNodeChanged(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_nodeTargetView != nullptr) {
        // Selection outlasts the intermediate mark: when the mark goes false while the view is
        // selected, false || true keeps the street selected. With both false it falls back to
        // loaded.
        showStreet(m_nodeTargetView->IntermediateNode() || m_nodeTargetView->Selected());
    }
}

void NodeTargetViewKBehavior::showStreet(bool a_selected) const {
    NodeViewKBehavior* street = m_nodeView.Get();
    if (street == nullptr) {
        return;
    }
    if (a_selected) {
        street->Select();
    } else {
        street->Load();
    }
}

}  // namespace kel::game::target::engine
