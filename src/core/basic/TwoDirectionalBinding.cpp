/*
 * Keeps one property of two objects in step by connecting a slot to each, which writes the changed
 * value into the other. The constructor checks both ends before it connects anything. After that
 * m_connected tells whether the pair works as a whole, while m_attached_A and m_attached_B tell
 * which slots still have to be removed. Losing one end takes down the other, and m_connected is
 * cleared before Disconnect is called so that the resulting callbacks do not start the teardown
 * again.
 */
#include "core/basic/TwoDirectionalBinding.h"

#include "core/basic/Format.h"
#include "core/basic/ISignalPublisher.h"
#include "core/debug/Logger.h"
#include "core/mvc/Keys.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

using debug::Logger;
using detail::ObjectNameOf;
using structure::Key;

// Every early return comes before the first Connect, so a rejected pair leaves no slot behind. No
// value is copied here: the two properties may differ until one of them changes.
TwoDirectionalBinding::TwoDirectionalBinding(const IKELObjectPtr& a_objectA,
                                             const IKELObjectPtr& a_objectB,
                                             const Key& a_property) {
    // Within a constructor this virtual call resolves to this class's Type(), even when a subclass
    // is being built.
    const Key tag = Type().ObjectName();
    if (a_objectA == nullptr || a_objectB == nullptr || !a_objectA->HasProperty(a_property) ||
        !a_objectB->HasProperty(a_property)) {
        Logger::Error(
            tag, Format("KObject {0} or {1} has no {2} Property", ObjectNameOf(a_objectA.get()),
                        ObjectNameOf(a_objectB.get()), a_property));
        return;
    }
    IPropertyPtr propertyA = a_objectA->Property(a_property);
    IPropertyPtr propertyB = a_objectB->Property(a_property);
    if (propertyA == nullptr || propertyB == nullptr) {
        return;
    }
    // Each slot hands one property's boxed value to the other, so both must hold the same type.
    if (!(propertyA->GetValueType() == propertyB->GetValueType())) {
        Logger::Error(tag, Format("Property {0} and Property {1} have different Types",
                                  propertyA->GetValueType(), propertyB->GetValueType()));
        return;
    }
    // A property that publishes no signal could never trigger the copying; the binding gives up
    // without logging.
    if (dynamic_cast<ISignalPublisher*>(propertyA.get()) == nullptr ||
        dynamic_cast<ISignalPublisher*>(propertyB.get()) == nullptr) {
        return;
    }
    m_publisher_A = detail::BindingEnd(a_objectA);
    m_publisher_B = detail::BindingEnd(a_objectB);
    m_bindedPropertyKey = a_property;
    m_property_A = std::move(propertyA);
    m_property_B = std::move(propertyB);
    // The closures can use raw pointers because m_property_A and m_property_B keep the properties
    // alive for the binding. Shared pointers in them could form a cycle with a property whose
    // signal stores the closure.
    IProperty* rawA = m_property_A.get();
    IProperty* rawB = m_property_B.get();
    // Ties both closures to m_liveness, which the destructor ends before anything else.
    const SlotGuard guard{m_liveness.Handle()};
    m_slot_A = SlotDelegate(guard, [rawA, rawB](const BasicSignalParameterPtr&) {
        rawB->RawTrySetValue(rawA->ValueObject());
    });
    m_slot_B = SlotDelegate(guard, [rawA, rawB](const BasicSignalParameterPtr&) {
        rawA->RawTrySetValue(rawB->ValueObject());
    });

    m_connected = a_objectA->Connect(this, m_bindedPropertyKey, m_slot_A);
    // Recorded apart from m_connected: if A connects and B does not, m_connected is false but
    // m_attached_A stays true, so the destructor still removes A's slot.
    m_attached_A = m_connected;
    if (m_connected) {
        m_connected = a_objectB->Connect(this, m_bindedPropertyKey, m_slot_B);
        m_attached_B = m_connected;
        // Set once A is connected, even if B then fails.
        m_id =
            std::make_shared<ReadonlyProperty<Key>>(mvc::Keys::Component().Id, m_bindedPropertyKey);
        if (!m_connected) {
            Logger::Error(tag, "Second Property could not connect");
        }
    } else {
        Logger::Error(tag, "First Property could not connect");
    }
    Logger::Log(tag, Format("TwoDirectionalBinding connected: {0}", m_connected));
}

TwoDirectionalBinding::~TwoDirectionalBinding() {
    // Ending the liveness first stops the slots from running during the teardown, and clearing
    // m_connected makes DisconnectedFrom() return at once when Disconnect reports back.
    m_liveness.End();
    m_connected = false;
    if (m_attached_A) {
        // An object that is already gone has nothing to detach from.
        if (IKELObjectPtr objectA = m_publisher_A.Lock()) {
            objectA->Disconnect(this, m_bindedPropertyKey, m_slot_A);
        }
    }
    if (m_attached_B) {
        if (IKELObjectPtr objectB = m_publisher_B.Lock()) {
            objectB->Disconnect(this, m_bindedPropertyKey, m_slot_B);
        }
    }
}

// An empty key means that a check failed or that the first object refused the connection.
Key TwoDirectionalBinding::Id() const {
    return m_id != nullptr ? m_id->Value() : Key();
}

// Accepts any connection; the constructor does the bookkeeping from the results of Connect.
bool TwoDirectionalBinding::ConnectedTo(ISignalPublisher*, const Key&, const SlotDelegate&) {
    return true;
}

// Called when a publisher drops this subscriber. The first such call for a working binding also
// disconnects the opposite end, so the copying does not go on in one direction.
bool TwoDirectionalBinding::DisconnectedFrom(ISignalPublisher* a_publisher, const Key&,
                                             const SlotDelegate&) {
    const bool fromA = m_publisher_A.Is(a_publisher);
    // If both ends are the same object, the call counts as coming from A.
    const bool fromB = !fromA && m_publisher_B.Is(a_publisher);
    if (fromA) {
        m_attached_A = false;
    } else if (fromB) {
        m_attached_B = false;
    }
    // Already being taken down, or never fully connected: only the attachment flag needed
    // updating.
    if (!m_connected) {
        return true;
    }
    m_connected = false;  // the calls below report back here; they must not act again
    if (!fromA && !fromB) {
        return false;
    }
    const detail::BindingEnd& other = fromA ? m_publisher_B : m_publisher_A;
    const SlotDelegate& otherSlot = fromA ? m_slot_B : m_slot_A;
    IKELObjectPtr otherObject = other.Lock();
    // A vanished object counts as a failure and is logged; the flag is cleared either way, so the
    // destructor does not try again.
    const bool disconnected =
        otherObject != nullptr && otherObject->Disconnect(this, m_bindedPropertyKey, otherSlot);
    (fromA ? m_attached_B : m_attached_A) = false;
    if (!disconnected) {
        Logger::Error(Type().ObjectName(), Format(fromA ? "Publsiher B {0} could not disconnect"
                                                        : "Publsiher A {0} could not disconnect",
                                                  ObjectNameOf(otherObject.get())));
    }
    return disconnected;
}

MetaType TwoDirectionalBinding::Type() const {
    return MetaType(structure::StaticKey<"TwoDirectionalBinding">());
}

void TwoDirectionalBinding::DisconnectEstablishedConnections() {
    if (!m_connected) {
        return;
    }
    m_connected = false;
    IKELObjectPtr objectA = m_publisher_A.Lock();
    IKELObjectPtr objectB = m_publisher_B.Lock();
    // Both results are computed before either is examined, so a failure at A does not keep B from
    // being disconnected.
    const bool disconnectedA =
        objectA != nullptr && objectA->Disconnect(this, m_bindedPropertyKey, m_slot_A);
    const bool disconnectedB =
        objectB != nullptr && objectB->Disconnect(this, m_bindedPropertyKey, m_slot_B);
    m_attached_A = false;
    m_attached_B = false;
    const Key tag = Type().ObjectName();
    if (!disconnectedA) {
        Logger::Error(tag,
                      Format("Publsiher {0} could not disconnect", ObjectNameOf(objectA.get())));
    }
    if (!disconnectedB) {
        Logger::Error(tag,
                      Format("Publsiher {0} could not disconnect", ObjectNameOf(objectB.get())));
    }
}

}  // namespace kel::basic
