/*
 * Runs the slot inside the call when the operation is already complete, and otherwise leaves it to
 * the Completed signal.
 */
#include "core/basic/WhenCompleted.h"

#include <memory>

#include "core/basic/Keys.h"
#include "core/basic/StateCompleteable.h"

namespace kel::basic {

bool WhenCompleted(ICompleteable* a_completable, ISignalSubscriber* a_subscriber,
                   const SlotDelegate& a_slot) {
    if (a_completable == nullptr || !a_slot) {
        return false;
    }
    if (!a_completable->Completed()) {
        return a_completable->Connect(a_subscriber, Keys::Signal().Completed, a_slot);
    }
    // On this path nothing is connected and the subscriber is not used, so there is nothing to
    // disconnect later.
    if (const auto* state = dynamic_cast<const StateCompleteable*>(a_completable)) {
        a_slot(state->Parameter());
    } else {
        a_slot(std::make_shared<const BasicSignalParameter>(a_completable));
    }
    return true;
}

}  // namespace kel::basic
