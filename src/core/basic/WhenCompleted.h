#pragma once
// WhenCompleted: runs a slot once an operation is complete. A complete operation may
// never emit again (a compressor over complete parts never does), so a caller that
// only connected could wait forever; this tests Completed first.

#include <memory>

#include "core/basic/ICompleteable.h"
#include "core/basic/ISignalSubscriber.h"
#include "core/basic/SlotDelegate.h"

namespace kel::basic {

// When the completable is complete, calls the slot at once with the argument its
// Completed signal would carry (a StateCompleteable's stored parameter, else a new one
// whose Sender is the completable) and returns true; otherwise connects the slot to its
// Completed signal for the subscriber and returns the Connect result. False, doing
// nothing, when the completable or the slot is none.
bool WhenCompleted(ICompleteable* a_completable, ISignalSubscriber* a_subscriber,
                   const SlotDelegate& a_slot);
inline bool WhenCompleted(const std::shared_ptr<ICompleteable>& a_completable,
                          ISignalSubscriber* a_subscriber, const SlotDelegate& a_slot) {
    return WhenCompleted(a_completable.get(), a_subscriber, a_slot);
}

}  // namespace kel::basic
