#pragma once
// ISignalConnectionReceiver: an object that accepts a publisher and the key of the
// signal it is to follow.

#include "core/structure/Key.h"

namespace kel::basic {

class ISignalPublisher;

class ISignalConnectionReceiver {
public:
    virtual ~ISignalConnectionReceiver() = default;

    // Follows the signal under the key on the publisher; false when refused.
    virtual bool SetSignal(ISignalPublisher* a_publisher, const structure::Key& a_signal) = 0;

protected:
    ISignalConnectionReceiver() = default;
    ISignalConnectionReceiver(const ISignalConnectionReceiver&) = default;
    ISignalConnectionReceiver& operator=(const ISignalConnectionReceiver&) = default;
};

}  // namespace kel::basic
