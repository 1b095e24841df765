#pragma once
// SentBy: whether a signal came from an object. A connection made through a proxy (an engine
// behaviour carrying a model object) is recorded by the carried object, which is then the one
// that emits, so the sender of such a signal is the carried object, not the proxy.

#include "core/basic/IKELObject.h"
#include "core/basic/ISignalPublisher.h"

namespace kel::basic {

// True when the sender is the object or, for a proxy, the object it carries; false for no
// sender or no object.
[[nodiscard]] bool IsSentBy(const ISignalPublisher* a_sender, IKELObject* a_object);

}  // namespace kel::basic
