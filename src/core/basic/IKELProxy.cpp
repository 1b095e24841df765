#include "core/basic/IKELProxy.h"

namespace kel::basic {

ISignalSubscriber* ResolveProxy(ISignalSubscriber* a_subscriber) {
    if (auto* proxy = dynamic_cast<IKELProxy*>(a_subscriber)) {
        return proxy->KObject().get();
    }
    return a_subscriber;
}

}  // namespace kel::basic
