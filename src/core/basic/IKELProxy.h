#pragma once
// IKELProxy: an object that stands for another one (an engine behaviour carrying a model
// object). Connecting with a proxy as subscriber records the carried object instead.

#include <memory>

#include "core/basic/IKELObject.h"

namespace kel::basic {

class IKELProxy : public virtual IKELObject {
public:
    // The object this one stands for; none when it carries none.
    [[nodiscard]] virtual std::shared_ptr<IKELObject> KObject() const = 0;
    // This object.
    [[nodiscard]] IKELProxy* AsProxy() noexcept final { return this; }
};

// The object a subscriber stands for: the carried object of a proxy (none when it
// carries none), else the subscriber itself.
ISignalSubscriber* ResolveProxy(ISignalSubscriber* a_subscriber);

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::IKELProxy, "KEL.Lib.Basic.IKELProxy")
