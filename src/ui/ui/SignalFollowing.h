#pragma once
// Following a signal that an object may or may not have (a CountChanged, a ChangedSignal
// of a shown object): one call connects or disconnects the slot.

#include "core/basic/ISignalSubscriber.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"

namespace kel::ui {

// Connects (a_follow) or disconnects the subscriber's slot on the publisher's signal
// under the key; false, doing nothing, when there is no publisher or it has no such
// signal, else the publisher's answer.
inline bool FollowSignal(basic::KObject* a_publisher, basic::ISignalSubscriber* a_subscriber,
                         const structure::Key& a_signal, const basic::SlotDelegate& a_slot,
                         bool a_follow) {
    if (a_publisher == nullptr || !a_publisher->HasSignal(a_signal)) {
        return false;
    }
    return a_follow ? a_publisher->Connect(a_subscriber, a_signal, a_slot)
                    : a_publisher->Disconnect(a_subscriber, a_signal, a_slot);
}

}  // namespace kel::ui
