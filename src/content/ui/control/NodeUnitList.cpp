/*
 * Mirrors the units on one map node in a fixed row of icons. Load records the slot and its node,
 * connects to the node's change signal and draws once; each later signal runs the same
 * evaluateNode. Every evaluation starts from the empty look and overwrites only the icons of
 * occupied slots, so no earlier unit's picture remains. Slot and node are held as references that
 * are checked for null before use, and Unload undoes the connection made by Load.
 */
#include "content/ui/control/NodeUnitList.h"

#include <string>
#include <vector>

#include "battlefield/game/unit/Actor.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "data/resource/Keys.h"
#include "data/resource/ResourceLinks.h"

namespace vandrel::ui::control {

using kel::basic::KObject;
using kel::game::map::Node;
using kel::game::map::NodeSlot;
using kel::structure::Key;

NodeUnitList::NodeUnitList(Key a_id, kel::ui::SpriteResourcePtr a_emptyIcon)
    : KComponent(a_id), m_emptyNodeSlot(std::move(a_emptyIcon)) {
    // The icons are made once here and reused for every node, so the other methods can use them
    // without null checks.
    for (std::size_t i = 0; i < kIconCount; ++i) {
        m_icons[i] = KObject::Make<kel::ui::Image>(
            kel::ui::UIItem::ChildId(a_id, Key("Unit" + std::to_string(i))));
    }
}

void NodeUnitList::Load(NodeSlot* a_currentSlot) {
    // Also when the followed slot is gone but its node lives: the node is listened to once.
    Unload();
    if (a_currentSlot == nullptr) {
        return;
    }
    m_currentNodeSlot = a_currentSlot;
    Node* node = a_currentSlot->Parent();
    // Without a node the slot stays recorded, but m_followedNode remains null, so evaluateNode
    // below leaves the icons empty.
    if (node == nullptr) {
        kel::debug::Logger::Error(
            k_tag(), kel::Format("NodeSlot {0} belongs to no node", a_currentSlot->Id()));
    } else {
        m_followedNode = node;
        (void)node->Connect(this, kel::basic::Keys::Signal().ChangedSignal,
                            kel::basic::SlotDelegate(this, &NodeUnitList::onNodeChanged));
    }
    evaluateNode();
}

void NodeUnitList::Unload() {
    // The node is remembered apart from the slot, so the connection can still be removed after the
    // slot is gone.
    if (Node* node = m_followedNode.Get()) {
        (void)node->Disconnect(this, kel::basic::Keys::Signal().ChangedSignal,
                               kel::basic::SlotDelegate(this, &NodeUnitList::onNodeChanged));
    }
    m_followedNode = nullptr;
    m_currentNodeSlot = nullptr;
    emptyList();
}

void NodeUnitList::onNodeChanged(const kel::basic::BasicSignalParameterPtr&) {
    evaluateNode();
}

void NodeUnitList::emptyList() {
    for (const kel::ui::ImagePtr& icon : m_icons) {
        icon->Load(m_emptyNodeSlot);
        icon->SetColor(k_unselected());
    }
}

void NodeUnitList::evaluateNode() {
    emptyList();
    NodeSlot* current = m_currentNodeSlot.Get();
    Node* node = m_followedNode.Get();
    // Reached with the icons already emptied, so a vanished slot or node leaves no unit on
    // display.
    if (current == nullptr || node == nullptr) {
        return;
    }
    const std::vector<NodeSlot*> slots = node->NodeSlots();
    const Key& typeIcon = kel::resource::Keys::Sprite().TypeIcon;
    for (std::size_t i = 0; i < kIconCount; ++i) {
        const kel::ui::ImagePtr& icon = m_icons[i];
        // A node with two slots disables icons 2 and 3.
        if (i >= slots.size()) {
            icon->SetObjectEnabled(false);
            continue;
        }
        // Needed after a node with fewer slots, because emptyList resets picture and colour but
        // not the enabled flag.
        icon->SetObjectEnabled(true);
        NodeSlot* slot = slots[i];
        if (!slot->Occupied()) {
            continue;  // emptyList showed it empty and unselected
        }
        const auto& actor = slot->Actor();
        const kel::resource::ResourceLinksPtr resources = actor->Resources();
        auto sprite = std::dynamic_pointer_cast<kel::resource::IResourceOf<platform::Picture>>(
            resources != nullptr ? resources->FindResource(typeIcon) : nullptr);
        // Covers both missing resources and a resource of another type, as the cast gives null for
        // either. The icon keeps its empty look and the loop goes on with the next slot.
        if (sprite == nullptr) {
            kel::debug::Logger::Error(
                k_tag(), kel::Format("Cannot find resource on actor {0}", actor->Id()));
            continue;
        }
        icon->Load(sprite);
        // Compared by address: only the very slot passed to Load gets the selected colour.
        icon->SetColor(slot == current ? k_selected() : k_unselected());
    }
}

}  // namespace vandrel::ui::control
