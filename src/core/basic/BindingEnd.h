#pragma once
// BindingEnd: one object a binding is connected to, watched without being owned. It
// recognises the object both as itself and, for a proxy, as the object it carries (the
// one that actually records the connection and later reports its end).
//
// The binding ends its connection on the recording object: for a proxy, the object it
// carried when the binding was made. That object may outlive the proxy (a behaviour
// destroyed while its model object lives on), and it would otherwise keep a record of a
// binding that is gone.

#include <memory>

#include "core/basic/IKELObject.h"
#include "core/basic/IKELProxy.h"

namespace kel::basic::detail {

class BindingEnd {
public:
    BindingEnd() = default;
    explicit BindingEnd(const IKELObjectPtr& a_object)
        : m_recorder(a_object), m_identity(ObjectIdentity(a_object.get())) {
        if (IKELProxy* proxy = a_object != nullptr ? a_object->AsProxy() : nullptr) {
            IKELObjectPtr carried = proxy->KObject();
            m_carriedIdentity = ObjectIdentity(carried.get());
            m_recorder = carried;
        }
    }

    // The object that records the binding's connection (a proxy's carried object, else the
    // object itself), or none once it is gone.
    [[nodiscard]] IKELObjectPtr Lock() const { return m_recorder.lock(); }
    // True when the publisher is this object or the object it carries.
    [[nodiscard]] bool Is(const ISignalPublisher* a_publisher) const noexcept {
        const void* identity = ObjectIdentity(a_publisher);
        return identity != nullptr && (identity == m_identity || identity == m_carriedIdentity);
    }

private:
    std::weak_ptr<IKELObject> m_recorder;
    const void* m_identity = nullptr;
    const void* m_carriedIdentity = nullptr;
};

// The object name of an object (the empty key for none).
inline structure::Key ObjectNameOf(const IKELType* a_object) {
    return a_object != nullptr ? a_object->Type().ObjectName() : structure::Key();
}

}  // namespace kel::basic::detail
