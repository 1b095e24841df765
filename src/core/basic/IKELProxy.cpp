/*
 * Replaces a proxy by its carried object; null stays null and other subscribers pass unchanged.
 */
#include "core/basic/IKELProxy.h"

namespace kel::basic {

ISignalSubscriber* ResolveProxy(ISignalSubscriber* a_subscriber) {
    if (IKELProxy* proxy = a_subscriber != nullptr ? a_subscriber->AsProxy() : nullptr) {
        return proxy->KObject().get();
    }
    return a_subscriber;
}

}  // namespace kel::basic
