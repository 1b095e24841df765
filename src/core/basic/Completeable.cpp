/*
 * Combines the owner's own "done" flag with a list of awaited conditions. SignalizeComplete and
 * each condition's Completed signal lead to the same evaluation, which emits only when both sides
 * are satisfied, so they may finish in either order.
 */
#include "core/basic/Completeable.h"

#include <algorithm>

#include "core/basic/Keys.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

Completeable::Completeable() : m_completedSignal(this) {
    addSignal(Keys::Signal().Completed, m_completedSignal);
}

MetaType Completeable::Type() const {
    return MetaType(structure::StaticKey<"Completeable">());
}

void Completeable::WaitFor(std::shared_ptr<ICompleteable> a_condition) {
    if (a_condition == nullptr || a_condition->Completed()) {
        return;
    }
    m_waitConditions.push_back(a_condition);
    a_condition->Connect(this, Keys::Signal().Completed,
                         SlotDelegate::Member<&Completeable::onConditionCompleted>(this));
}

void Completeable::SignalizeComplete() {
    m_internalCompleted = true;
    evaluateCompletion();
}

void Completeable::evaluateCompletion() {
    // With two conditions and the flag set, the first to complete still leaves waiting true and
    // nothing happens; the second lets the evaluation pass. With no conditions any_of is false, so
    // the flag alone decides.
    const bool waiting =
        std::any_of(m_waitConditions.begin(), m_waitConditions.end(),
                    [](const std::shared_ptr<ICompleteable>& a_c) { return !a_c->Completed(); });
    if (waiting || !m_internalCompleted) {
        return;
    }
    // Set before emitting, so a listener that reads Completed() from its slot already gets true.
    m_completed = true;
    // A listener may drop the last other reference to this object.
    const std::shared_ptr<KObject> keep = Self();
    emitComplete();
}

void Completeable::emitComplete() {
    m_completedSignal.Emit();
}

void Completeable::onConditionCompleted(const BasicSignalParameterPtr&) {
    evaluateCompletion();
}

}  // namespace kel::basic
