#pragma once
// ISignalPublisher: an object that slots can be connected to, under a signal key.
//
// Subscribers and publishers are passed as plain pointers: a connection refers to the
// objects at its two ends without owning them. Every object that appears in a
// connection record tears its connections down before it is destroyed (see
// docs/DESIGN.md, "Objects, signals and properties"), so a recorded pointer is never
// left dangling.

#include "core/basic/IKELType.h"
#include "core/basic/ISignalDisconnectable.h"
#include "core/structure/Key.h"

namespace kel::basic {

class ISignalSubscriber;
class SlotDelegate;

class ISignalPublisher : public virtual IKELType, public virtual ISignalDisconnectable {
public:
    // Connects the slot to the signal under the key for the subscriber; false when refused.
    virtual bool Connect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                         const SlotDelegate& a_slot) = 0;
    // Undoes one Connect; false when refused.
    virtual bool Disconnect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                            const SlotDelegate& a_slot) = 0;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::ISignalPublisher, "KEL.Lib.Basic.ISignalPublisher")
