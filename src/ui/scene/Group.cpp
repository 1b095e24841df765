/*
 * Holds a list of components and passes the group's own enabled flag on to them whenever it
 * changes.
 */
#include "ui/scene/Group.h"

#include "core/basic/SlotDelegate.h"

namespace kel::scene {

Group::Group(structure::Key a_id, std::vector<mvc::KComponentPtr> a_children)
    : KComponent(std::move(a_id)), m_given(std::move(a_children)) {}

void Group::PostConstruct() {
    KComponent::PostConstruct();
    // Added here and not in the constructor, where a virtual call would not reach a derived Add.
    const std::vector<mvc::KComponentPtr> given = std::move(m_given);
    m_given.clear();
    for (const mvc::KComponentPtr& child : given) {
        Add(child);
    }
    Connect(this, k_Keys().ObjectEnabled, basic::SlotDelegate(this, &Group::onGroupEnabledSlot));
}

void Group::Add(const mvc::KComponentPtr& a_child) {
    m_children.push_back(a_child);
}

void Group::onGroupEnabledSlot(const basic::BasicSignalParameterPtr&) {
    const bool enabled = ObjectEnabled();
    // A copy keeps the loop valid if a slot adds a child meanwhile.
    const std::vector<mvc::KComponentPtr> children = m_children;
    for (const mvc::KComponentPtr& child : children) {
        if (child != nullptr) {
            child->SetObjectEnabled(enabled);
        }
    }
}

}  // namespace kel::scene
