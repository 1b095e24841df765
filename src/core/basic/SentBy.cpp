/*
 * Compares object identities, since the two pointers have different interface types, trying the
 * object itself before what it carries as a proxy.
 */
#include "core/basic/SentBy.h"

#include "core/basic/IKELProxy.h"

namespace kel::basic {

bool IsSentBy(const ISignalPublisher* a_sender, IKELObject* a_object) {
    const void* sender = ObjectIdentity(a_sender);
    if (sender == nullptr || a_object == nullptr) {
        return false;
    }
    if (sender == ObjectIdentity(a_object)) {
        return true;
    }
    IKELProxy* proxy = a_object->AsProxy();
    // Held in a local so the carried object outlives the comparison.
    const IKELObjectPtr carried = proxy != nullptr ? proxy->KObject() : nullptr;
    return carried != nullptr && sender == ObjectIdentity(carried.get());
}

}  // namespace kel::basic
