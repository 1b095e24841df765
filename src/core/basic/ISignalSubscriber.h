#pragma once
// ISignalSubscriber: an object whose slots are connected to publishers. A publisher that
// keeps books tells the subscriber after it connected or disconnected one of its slots,
// so that the subscriber records the connection too.

#include "core/basic/IKELType.h"
#include "core/basic/ISignalDisconnectable.h"
#include "core/structure/Key.h"

namespace kel::basic {

class IKELProxy;
class ISignalPublisher;
class SlotDelegate;

class ISignalSubscriber : public virtual IKELType, public virtual ISignalDisconnectable {
public:
    // The publisher connected the slot under the key; false when the subscriber refuses.
    virtual bool ConnectedTo(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                             const SlotDelegate& a_slot) = 0;
    // The publisher disconnected the slot under the key; false when refused.
    virtual bool DisconnectedFrom(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                                  const SlotDelegate& a_slot) = 0;
    // This subscriber as an object that stands for another one (IKELProxy), or null: the
    // test Connect and Disconnect make on every subscriber, cheaper than a cast.
    [[nodiscard]] virtual IKELProxy* AsProxy() noexcept { return nullptr; }
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::ISignalSubscriber, "KEL.Lib.Basic.ISignalSubscriber")
