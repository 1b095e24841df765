/*
 * Forwards the object operations to whatever KObject() returns at the moment of the call; nothing
 * about the carried object is cached here, so a derived class may return a different one next
 * time. Liveness() and Shared() work apart from the carried object: they ask IsDestroyed() first
 * and then the token, so either one is enough to make them give nothing.
 */
#include "core/basic/KObjectBehavior.h"

#include <utility>

namespace kel::basic {

using structure::Key;

MetaType KObjectBehavior::DefaultKObject::Type() const {
    if (!m_type) {
        m_type.emplace(KObjectBehavior::k_type());
    }
    // Returned by value, so a caller that sets an object name on the result leaves the kept
    // description unchanged.
    return *m_type;
}

KObjectBehavior::~KObjectBehavior() {
    // Expires the handles before members and bases are torn down, so a watcher no longer finds a
    // half-destroyed behaviour.
    m_liveness.End();
}

std::weak_ptr<const void> KObjectBehavior::Liveness() const {
    // The token ends only in the destructor, so this test covers a behaviour already destroyed for
    // the engine while its C++ object still exists.
    if (IsDestroyed()) {
        return {};
    }
    return m_liveness.Handle();
}

std::shared_ptr<IKELObject> KObjectBehavior::Shared() const {
    if (IsDestroyed()) {
        return nullptr;
    }
    // The reference handed out is to a non-const object, so const is cast away. The pointer is
    // converted to the interface before Share() pairs it with the token.
    auto* self = const_cast<KObjectBehavior*>(this);
    return m_liveness.Share(static_cast<IKELObject*>(self));
}

bool KObjectBehavior::HasSignal(const Key& a_key) const {
    // KObject() is asked once and its result held, so the null test and the call see the same
    // object, which stays alive until the call returns. The other forwarding methods do the same.
    const auto carried = KObject();
    return carried != nullptr && carried->HasSignal(a_key);
}

MetaType KObjectBehavior::Type() const {
    const auto carried = KObject();
    return carried != nullptr ? carried->Type() : MetaType(k_type());
}

bool KObjectBehavior::Connect(ISignalSubscriber* a_subscriber, const Key& a_signal,
                              const SlotDelegate& a_slot) {
    const auto carried = KObject();
    return carried != nullptr && carried->Connect(a_subscriber, a_signal, a_slot);
}

bool KObjectBehavior::Disconnect(ISignalSubscriber* a_subscriber, const Key& a_signal,
                                 const SlotDelegate& a_slot) {
    const auto carried = KObject();
    return carried != nullptr && carried->Disconnect(ResolveProxy(a_subscriber), a_signal, a_slot);
}

void KObjectBehavior::DisconnectEstablishedConnections() {
    if (const auto carried = KObject()) {
        carried->DisconnectEstablishedConnections();
    }
}

bool KObjectBehavior::ConnectedTo(ISignalPublisher* a_publisher, const Key& a_signal,
                                  const SlotDelegate& a_slot) {
    const auto carried = KObject();
    return carried != nullptr && carried->ConnectedTo(a_publisher, a_signal, a_slot);
}

bool KObjectBehavior::DisconnectedFrom(ISignalPublisher* a_publisher, const Key& a_signal,
                                       const SlotDelegate& a_slot) {
    const auto carried = KObject();
    return carried != nullptr && carried->DisconnectedFrom(a_publisher, a_signal, a_slot);
}

bool KObjectBehavior::HasProperty(const Key& a_key) const {
    const auto carried = KObject();
    return carried != nullptr && carried->HasProperty(a_key);
}

IPropertyPtr KObjectBehavior::Property(const Key& a_key) const {
    const auto carried = KObject();
    return carried != nullptr ? carried->Property(a_key) : nullptr;
}

bool KObjectBehavior::TrySetProperty(const Key& a_key, const Box& a_value) {
    const auto carried = KObject();
    return carried != nullptr && carried->TrySetProperty(a_key, a_value);
}

bool KObjectBehavior::AddProperty(IPropertyPtr a_property) {
    const auto carried = KObject();
    return carried != nullptr && carried->AddProperty(std::move(a_property));
}

bool KObjectBehavior::RemoveProperty(const Key& a_key) {
    const auto carried = KObject();
    return carried != nullptr && carried->RemoveProperty(a_key);
}

}  // namespace kel::basic
