#pragma once
// OneDirectionalBinding: copies every change of a signalizing property of one object
// (the publisher) into a property of another (the subscriber), through the subscribing
// property's TrySetValue, synchronously inside the set that changed it. Nothing is
// copied when the binding is made.
//
// The binding watches its publisher without owning it; the bound properties are kept
// alive by the binding. The binding is not copyable or movable: the publisher records
// it by identity.

#include <memory>

#include "core/basic/BindingEnd.h"
#include "core/basic/IKELObject.h"
#include "core/basic/IProperty.h"
#include "core/basic/IPropertyBinding.h"
#include "core/basic/Liveness.h"
#include "core/basic/MetaType.h"
#include "core/basic/ReadonlyProperty.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"

namespace kel::basic {

class OneDirectionalBinding final : public IPropertyBinding {
public:
    // Binds the publishing property of the publisher to the subscribing property of the
    // subscriber. A refusal logs an error and leaves the binding unconnected.
    OneDirectionalBinding(const IKELObjectPtr& a_publisher, IPropertyPtr a_publishingProperty,
                          const IKELObjectPtr& a_subscriber, IPropertyPtr a_subscribingProperty);
    // Binds the properties under the key of the two objects; a missing one logs
    // "KObject {0} or {1} has no {2} Property" and leaves the binding unconnected.
    OneDirectionalBinding(const IKELObjectPtr& a_publisher, const IKELObjectPtr& a_subscriber,
                          const structure::Key& a_property);
    // Ends the binding's connection.
    ~OneDirectionalBinding() override;
    OneDirectionalBinding(const OneDirectionalBinding&) = delete;
    OneDirectionalBinding& operator=(const OneDirectionalBinding&) = delete;

    // The bound property key; absent while the binding never connected.
    [[nodiscard]] structure::Key Id() const override;
    // Accepts every connection (true).
    bool ConnectedTo(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                     const SlotDelegate& a_slot) override;
    // True when the publisher is this binding's publisher; IsConnected is not changed.
    bool DisconnectedFrom(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const SlotDelegate& a_slot) override;
    // A new description with the type key "OneDirectionalBinding".
    [[nodiscard]] MetaType Type() const override;
    // When connected: marks the binding unconnected and disconnects its slot from the
    // publisher. Nothing otherwise.
    void DisconnectEstablishedConnections() override;

    // True from a successful construction until DisconnectEstablishedConnections.
    [[nodiscard]] bool IsConnected() const noexcept { return m_connected; }

private:
    void bind(const IKELObjectPtr& a_publisher, IPropertyPtr a_publishingProperty,
              const IKELObjectPtr& a_subscriber, IPropertyPtr a_subscribingProperty);

    LivenessToken m_liveness;  // the copying slot watches the binding
    // The binding's identity: the bound key under the component key "Id"; made on connecting.
    std::shared_ptr<ReadonlyProperty<structure::Key>> m_id;
    detail::BindingEnd m_publisher;
    structure::Key m_bindedPropertyKey;
    IPropertyPtr m_publishingProperty;
    IPropertyPtr m_subscribingProperty;
    SlotDelegate m_bindSlot;
    bool m_connected = false;
    bool m_attached = false;  // the slot is on the publisher
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::OneDirectionalBinding, "KEL.Lib.Basic.OneDirectionalBinding")
