/*
 * Connects to the enabled flag of each child it is given and, when one turns true, sets the flag
 * of the others to false.
 */
#include "ui/scene/ExclusiveGroup.h"

#include "core/basic/IKELType.h"
#include "core/basic/PropertyChangedSignalParam.h"
#include "core/basic/SlotDelegate.h"

namespace kel::scene {

ExclusiveGroup::ExclusiveGroup(structure::Key a_id, std::vector<mvc::KComponentPtr> a_children)
    : Group(std::move(a_id), std::move(a_children)) {}

void ExclusiveGroup::Add(const mvc::KComponentPtr& a_child) {
    Group::Add(a_child);
    if (a_child != nullptr) {
        a_child->Connect(this, k_Keys().ObjectEnabled,
                         basic::SlotDelegate(this, &ExclusiveGroup::childEnabledSlot));
    }
}

void ExclusiveGroup::onGroupEnabledSlot(const basic::BasicSignalParameterPtr&) {}

void ExclusiveGroup::childEnabledSlot(const basic::BasicSignalParameterPtr& a_parameter) {
    const auto* change =
        dynamic_cast<const basic::PropertyChangedSignalParam<bool>*>(a_parameter.get());
    // Switching the others off comes back here with false and ends, so the slot does not loop:
    // with A on, enabling B sets A and C to false, and A's change returns at this test.
    if (change == nullptr || !change->Value()) {
        return;
    }
    // The sender is the child whose flag changed (the owner of its property).
    const void* enabled = basic::ObjectIdentity(change->Sender());
    // A copy, since slots run by the changes may add children.
    const std::vector<mvc::KComponentPtr> children = m_children;
    for (const mvc::KComponentPtr& child : children) {
        if (child != nullptr && basic::ObjectIdentity(child.get()) != enabled) {
            child->SetObjectEnabled(false);
        }
    }
}

}  // namespace kel::scene
