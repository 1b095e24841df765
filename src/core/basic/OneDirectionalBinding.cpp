/*
 * Checks two properties, then connects a slot to the publisher that copies the value across on
 * each change. Both constructors end in bind(), which stores its members only after every check
 * has passed, so a refused binding stays empty. Two flags then track the connection: m_connected
 * is what callers see, while m_attached tells the destructor whether a slot is still there to
 * remove.
 */
#include "core/basic/OneDirectionalBinding.h"

#include "core/basic/Format.h"
#include "core/basic/ISignalPublisher.h"
#include "core/debug/Logger.h"
#include "core/mvc/Keys.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

using debug::Logger;
using detail::ObjectNameOf;
using structure::Key;

OneDirectionalBinding::OneDirectionalBinding(const IKELObjectPtr& a_publisher,
                                             IPropertyPtr a_publishingProperty,
                                             const IKELObjectPtr& a_subscriber,
                                             IPropertyPtr a_subscribingProperty) {
    bind(a_publisher, std::move(a_publishingProperty), a_subscriber,
         std::move(a_subscribingProperty));
}

OneDirectionalBinding::OneDirectionalBinding(const IKELObjectPtr& a_publisher,
                                             const IKELObjectPtr& a_subscriber,
                                             const Key& a_property) {
    IPropertyPtr publishing = a_publisher != nullptr ? a_publisher->Property(a_property) : nullptr;
    IPropertyPtr subscribing =
        a_subscriber != nullptr ? a_subscriber->Property(a_property) : nullptr;
    if (publishing == nullptr || subscribing == nullptr) {
        Logger::Error(Type().ObjectName(), Format("KObject {0} or {1} has no {2} Property",
                                                  ObjectNameOf(a_publisher.get()),
                                                  ObjectNameOf(a_subscriber.get()), a_property));
        return;
    }
    bind(a_publisher, std::move(publishing), a_subscriber, std::move(subscribing));
}

OneDirectionalBinding::~OneDirectionalBinding() {
    // The handle expires first, so the copying slot's guard has already lapsed while the binding
    // is being taken apart.
    m_liveness.End();
    // Tests m_attached and not m_connected, because a publisher that has dropped the connection
    // through DisconnectedFrom() clears only the former.
    if (m_attached) {
        if (IKELObjectPtr publisher = m_publisher.Lock()) {
            publisher->Disconnect(this, m_bindedPropertyKey, m_bindSlot);
        }
    }
}

void OneDirectionalBinding::bind(const IKELObjectPtr& a_publisher,
                                 IPropertyPtr a_publishingProperty,
                                 const IKELObjectPtr& a_subscriber,
                                 IPropertyPtr a_subscribingProperty) {
    const Key tag = Type().ObjectName();
    if (a_publishingProperty == nullptr || a_subscribingProperty == nullptr ||
        a_publisher == nullptr || a_subscriber == nullptr) {
        Logger::Error(
            tag, Format("KObject {0} or {1} has no {2} Property", ObjectNameOf(a_publisher.get()),
                        ObjectNameOf(a_subscriber.get()),
                        a_publishingProperty != nullptr ? a_publishingProperty->Id() : Key()));
        return;
    }
    // Property<T> accepts only a boxed value of exactly its own type, so an int source with a
    // float target would have every copy refused. The mismatch is reported once here instead.
    if (!(a_publishingProperty->GetValueType() == a_subscribingProperty->GetValueType())) {
        Logger::Error(tag, Format("Property {0} and Property {1} have different Types",
                                  a_publishingProperty->Type().ObjectName(),
                                  a_subscribingProperty->Type().ObjectName()));
        return;
    }
    // Looks up by key only: each object must have a property under that id, but it is not compared
    // with the one passed in.
    if (!a_publisher->HasProperty(a_publishingProperty->Id()) ||
        !a_subscriber->HasProperty(a_subscribingProperty->Id())) {
        Logger::Error(
            tag, Format("KObject {0} or {1} has no {2} Property", ObjectNameOf(a_publisher.get()),
                        ObjectNameOf(a_subscriber.get()), a_publishingProperty->Id()));
        return;
    }
    if (dynamic_cast<ISignalPublisher*>(a_publishingProperty.get()) == nullptr) {
        Logger::Error(
            tag, Format("Can not bind non-SignalizingProperty {0}", a_publishingProperty->Id()));
        return;
    }
    // The members are filled before Connect() because the publisher is given this binding and its
    // slot. The slot is kept because Disconnect() needs it again.
    m_publisher = detail::BindingEnd(a_publisher);
    m_bindedPropertyKey = a_publishingProperty->Id();
    m_publishingProperty = std::move(a_publishingProperty);
    m_subscribingProperty = std::move(a_subscribingProperty);
    // The slot captures plain pointers and so owns neither property. They stay valid because the
    // binding holds both, and the slot is guarded by the binding's liveness.
    IProperty* publishing = m_publishingProperty.get();
    IProperty* subscribing = m_subscribingProperty.get();
    m_bindSlot = SlotDelegate(SlotGuard(m_liveness.Handle()),
                              [publishing, subscribing](const BasicSignalParameterPtr&) {
                                  // Reads the source's current value and ignores the signal's
                                  // argument. The result is dropped, so a refused value is not
                                  // reported here.
                                  subscribing->TrySetValue(publishing->ValueObject());
                              });
    m_connected = a_publisher->Connect(this, m_bindedPropertyKey, m_bindSlot);
    m_attached = m_connected;
    if (m_connected) {
        m_id =
            std::make_shared<ReadonlyProperty<Key>>(mvc::Keys::Component().Id, m_bindedPropertyKey);
    } else {
        Logger::Error(tag, Format("OneDirectionalBinding connected: {0}", m_connected));
    }
}

Key OneDirectionalBinding::Id() const {
    return m_id != nullptr ? m_id->Value() : Key();
}

bool OneDirectionalBinding::ConnectedTo(ISignalPublisher*, const Key&, const SlotDelegate&) {
    return true;
}

bool OneDirectionalBinding::DisconnectedFrom(ISignalPublisher* a_publisher, const Key&,
                                             const SlotDelegate&) {
    // A call naming another publisher changes nothing. For the right one, clearing m_attached
    // spares the destructor a second Disconnect().
    if (!m_publisher.Is(a_publisher)) {
        return false;
    }
    m_attached = false;
    return true;
}

MetaType OneDirectionalBinding::Type() const {
    return MetaType(structure::StaticKey<"OneDirectionalBinding">());
}

void OneDirectionalBinding::DisconnectEstablishedConnections() {
    if (!m_connected) {
        return;
    }
    // Cleared before Disconnect(), so a nested call to this method returns at once.
    m_connected = false;
    // A publisher that is already gone gives null and needs no disconnecting; the flags are
    // cleared either way.
    if (IKELObjectPtr publisher = m_publisher.Lock()) {
        publisher->Disconnect(this, m_bindedPropertyKey, m_bindSlot);
    }
    m_attached = false;
}

}  // namespace kel::basic
