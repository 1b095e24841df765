#pragma once
// IKELObject: the whole object interface: a type, a publisher with named signals, a
// subscriber that keeps books, and property access.

#include "core/basic/IKELType.h"
#include "core/basic/IPropertyAccess.h"
#include "core/basic/ISignalDisconnectable.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/ISignalSubscriber.h"
#include "core/structure/Key.h"

namespace kel::basic {

class IKELObject : public virtual ISignalPublisher,
                   public virtual ISignalSubscriber,
                   public virtual IPropertyAccess {
public:
    // True when a signal is registered under the key.
    [[nodiscard]] virtual bool HasSignal(const structure::Key& a_key) const = 0;
};

using IKELObjectPtr = std::shared_ptr<IKELObject>;

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::IKELObject, "KEL.Lib.Basic.IKELObject")
