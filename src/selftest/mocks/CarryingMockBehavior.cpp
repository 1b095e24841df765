/*
 * Stands in for a model object by passing signal, connection and property calls straight to the
 * carried m_object. The constructor sets up two references: m_object, which shares ownership of
 * the model object, and m_self, which points back at the behaviour without owning it. Teardown
 * goes through release(), reached from OnDestroy or from the destructor, whichever comes first.
 * m_object stays set after release(), so the forwarding calls still have a target between
 * OnDestroy and destruction.
 */
#include "selftest/mocks/CarryingMockBehavior.h"

#include <stdexcept>
#include <utility>

namespace kel::testing {

using structure::Key;

// The empty deleter makes m_self a handle that never deletes the behaviour, so a strong copy of it
// doesn't keep the behaviour alive. A null object throws from the constructor body; the destructor
// then doesn't run, and release() never meets a null m_object.
CarryingMockBehavior::CarryingMockBehavior(std::shared_ptr<basic::KObject> a_object)
    : m_object(std::move(a_object)),
      m_self(static_cast<basic::IKELObject*>(this), [](basic::IKELObject*) {}) {
    if (m_object == nullptr) {
        throw std::invalid_argument("A carrying mock needs an object to carry");
    }
}

CarryingMockBehavior::~CarryingMockBehavior() {
    release();
}

void CarryingMockBehavior::OnDestroy() {
    release();
}

void CarryingMockBehavior::release() {
    // m_self doubles as the "already released" mark: after OnDestroy has run, the destructor's
    // call returns here and the connections aren't ended twice.
    if (m_self == nullptr) {
        return;
    }
    // Must come before the reset, while weak references to the behaviour can still be locked by
    // whoever is told of the disconnection.
    m_object->DisconnectEstablishedConnections();
    m_self.reset();
}

bool CarryingMockBehavior::HasSignal(const Key& a_key) const {
    return m_object->HasSignal(a_key);
}

bool CarryingMockBehavior::Connect(basic::ISignalSubscriber* a_subscriber, const Key& a_signal,
                                   const basic::SlotDelegate& a_slot) {
    return m_object->Connect(a_subscriber, a_signal, a_slot);
}

bool CarryingMockBehavior::Disconnect(basic::ISignalSubscriber* a_subscriber, const Key& a_signal,
                                      const basic::SlotDelegate& a_slot) {
    return m_object->Disconnect(a_subscriber, a_signal, a_slot);
}

void CarryingMockBehavior::DisconnectEstablishedConnections() {
    m_object->DisconnectEstablishedConnections();
}

bool CarryingMockBehavior::ConnectedTo(basic::ISignalPublisher* a_publisher, const Key& a_signal,
                                       const basic::SlotDelegate& a_slot) {
    return m_object->ConnectedTo(a_publisher, a_signal, a_slot);
}

bool CarryingMockBehavior::DisconnectedFrom(basic::ISignalPublisher* a_publisher,
                                            const Key& a_signal,
                                            const basic::SlotDelegate& a_slot) {
    return m_object->DisconnectedFrom(a_publisher, a_signal, a_slot);
}

bool CarryingMockBehavior::HasProperty(const Key& a_key) const {
    return m_object->HasProperty(a_key);
}

basic::IPropertyPtr CarryingMockBehavior::Property(const Key& a_key) const {
    return m_object->Property(a_key);
}

bool CarryingMockBehavior::TrySetProperty(const Key& a_key, const Box& a_value) {
    return m_object->TrySetProperty(a_key, a_value);
}

bool CarryingMockBehavior::AddProperty(basic::IPropertyPtr a_property) {
    return m_object->AddProperty(std::move(a_property));
}

bool CarryingMockBehavior::RemoveProperty(const Key& a_key) {
    return m_object->RemoveProperty(a_key);
}

}  // namespace kel::testing
