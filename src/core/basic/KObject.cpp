/*
 * Implements the connection and property handling shared by model objects. A connection is held in
 * three places, this object's books, the signal and the subscriber's books, and Connect,
 * Disconnect and the tear-down keep them in step. Properties sit in a second table; one that can
 * publish is also offered to the signal table under the same key, so removing it has to undo
 * connections before either entry goes.
 */
#include "core/basic/KObject.h"

#include <string>
#include <vector>

#include "core/basic/Connection.h"
#include "core/basic/Format.h"
#include "core/basic/IKELProxy.h"
#include "core/debug/Logger.h"

namespace kel::basic {

using debug::Logger;
using structure::Key;

namespace {

// The error of an impossible Connect: each line after a carriage return, a line feed
// and 45 spaces.
std::string ConnectErrorFormat() {
    const std::string lineStart = "\r\n" + std::string(45, ' ');
    return "Connection not possible; one of the paramters is null:" + lineStart + "Subscriper {0}" +
           lineStart + "Key {1}" + lineStart + "Slot {2}" + lineStart + "Has Signal {3}";
}

}  // namespace

KObject::KObject() : m_remoteSubscribers(this), m_remotePublishers(this) {}

// Normally finds both books empty after destroy(); the fallback is for an object deleted another
// way or one whose tear-down left records behind.
KObject::~KObject() {
    m_liveness.End();
    if (!m_remoteSubscribers.IsEmpty() || !m_remotePublishers.IsEmpty()) {
        forgetConnections();
    }
}

// Ends liveness and sets m_gone before the tear-down, so Liveness() hands out no live handle while
// it runs. The virtual call comes before delete, while derived parts still exist and their
// overrides can run.
void KObject::destroy(KObject* a_object) noexcept {
    a_object->m_liveness.End();
    a_object->m_gone = true;
    a_object->DisconnectEstablishedConnections();
    delete a_object;
}

void KObject::forgetConnections() noexcept {
    m_gone = true;
    for (const std::vector<Connection>& connections : m_remoteSubscribers.Connections()) {
        for (auto record = connections.rbegin(); record != connections.rend(); ++record) {
            m_remoteSubscribers.Disconnect(record->Subscriber(), record->Signal(), record->Slot());
            // The subscriber is called directly, as Disconnect would look up the signal and call
            // into it.
            record->Subscriber()->DisconnectedFrom(this, record->Signal(), record->Slot());
        }
    }
    m_remotePublishers.DisconnectEstablishedConnections();
}

std::weak_ptr<const void> KObject::Liveness() const {
    // An empty weak_ptr counts as expired, so a handle taken during the tear-down already shows
    // the object as gone.
    if (m_gone) {
        return {};
    }
    return m_liveness.Handle();
}

Key KObject::tag() const {
    return Type().ObjectName();
}

bool KObject::HasSignal(const Key& a_key) const {
    return m_signals.Contains(a_key);
}

bool KObject::addSignal(const Key& a_key, ISignalPublisher& a_signal) {
    // Not owned: an empty owner with the signal's address.
    return m_signals.Add(a_key,
                         std::shared_ptr<ISignalPublisher>(std::shared_ptr<void>(), &a_signal));
}

bool KObject::addSignal(const Key& a_key, std::shared_ptr<ISignalPublisher> a_signal) {
    if (a_signal == nullptr) {
        return false;
    }
    return m_signals.Add(a_key, std::move(a_signal));
}

// Works in three steps, own record, signal, subscriber, and rolls back those done when a later one
// refuses. For example, if the signal accepts but the subscriber's ConnectedTo answers false, the
// signal is disconnected, the record removed and false returned.
bool KObject::Connect(ISignalSubscriber* a_subscriber, const Key& a_signal,
                      const SlotDelegate& a_slot) {
    ISignalPublisher* signal = a_signal.HasValue() ? m_signals.Find(a_signal) : nullptr;
    ISignalSubscriber* subscriber = ResolveProxy(a_subscriber);
    if (a_subscriber == nullptr || subscriber == nullptr || !a_signal.HasValue() || !a_slot ||
        signal == nullptr) {
        static const std::string s_format = ConnectErrorFormat();
        Logger::Error(tag(), Format(s_format, a_subscriber, a_signal, a_slot, signal != nullptr));
        return false;
    }
    // A duplicate stops here, before the signal could take the same slot twice.
    if (!m_remoteSubscribers.Connect(subscriber, a_signal, a_slot)) {
        return false;
    }
    const bool accepted = signal->Connect(subscriber, a_signal, a_slot);
    // The subscriber is asked only once the signal has accepted, and is given this object, not the
    // signal, as the publisher to record.
    if (accepted && subscriber->ConnectedTo(this, a_signal, a_slot)) {
        return true;
    }
    const Key objectTag = tag();
    Logger::Warning(objectTag, Format("signal {0} of {1} was not connected", a_signal, objectTag));
    if (accepted) {
        signal->Disconnect(subscriber, a_signal, a_slot);
    }
    m_remoteSubscribers.Disconnect(subscriber, a_signal, a_slot);
    return false;
}

bool KObject::Disconnect(ISignalSubscriber* a_subscriber, const Key& a_signal,
                         const SlotDelegate& a_slot) {
    if (a_subscriber == nullptr || !a_signal.HasValue() || !a_slot) {
        Logger::Warning(tag(), Format("Disconnect not possible; on of the paramters is null:\n"
                                      "Subscriber {0}\nKey {1}\nSlot {2}",
                                      a_subscriber, a_signal, a_slot));
        return false;
    }
    ISignalPublisher* signal = m_signals.Find(a_signal);
    if (signal == nullptr) {
        return false;
    }
    // Connect recorded the resolved object, so the same resolution is needed here to match its
    // record.
    ISignalSubscriber* subscriber = ResolveProxy(a_subscriber);
    if (subscriber == nullptr) {
        return false;
    }
    m_remoteSubscribers.Disconnect(subscriber, a_signal, a_slot);
    if (signal->Disconnect(subscriber, a_signal, a_slot)) {
        (void)subscriber->DisconnectedFrom(this, a_signal, a_slot);
        return true;
    }
    const Key objectTag = tag();
    Logger::Warning(objectTag, Format("signal {0} of {1} to {2} was not disconnected", a_signal,
                                      objectTag, subscriber->Type().ObjectName()));
    return false;
}

void KObject::DisconnectEstablishedConnections() {
    m_remoteSubscribers.DisconnectEstablishedConnections();
    m_remotePublishers.DisconnectEstablishedConnections();
}

// Answers for this object as the subscriber; false makes a KObject publisher's Connect roll the
// connection back.
bool KObject::ConnectedTo(ISignalPublisher* a_publisher, const Key& a_signal,
                          const SlotDelegate& a_slot) {
    if (a_publisher == nullptr || !a_signal.HasValue() || !a_slot) {
        Logger::Warning(tag(), Format("ConnectionTo not possible; on of the paramters is null:\n"
                                      "Publisher {0}\nKey {1}\nSlot {2}",
                                      a_publisher, a_signal, a_slot));
        return false;
    }
    return m_remotePublishers.ConnectedTo(a_publisher, a_signal, a_slot);
}

bool KObject::DisconnectedFrom(ISignalPublisher* a_publisher, const Key& a_signal,
                               const SlotDelegate& a_slot) {
    if (a_publisher == nullptr || !a_signal.HasValue() || !a_slot) {
        Logger::Warning(tag(),
                        Format("DisconnectedFrom not possible; on of the paramters is null:\n"
                               "Publisher {0}\nKey {1}\nSlot {2}",
                               a_publisher, a_signal, a_slot));
        return false;
    }
    (void)m_remotePublishers.DisconnectedFrom(a_publisher, a_signal, a_slot);
    // Succeeds even if no such record was held, since the book's answer is dropped.
    return true;
}

bool KObject::HasProperty(const Key& a_key) const {
    return m_properties.Contains(a_key);
}

IPropertyPtr KObject::Property(const Key& a_key) const {
    if (const IPropertyPtr* found = m_properties.FindShared(a_key)) {
        return *found;
    }
    const Key objectTag = tag();
    Logger::Log(objectTag,
                Format("cant find property {0} from {1}; Property not found", a_key, objectTag));
    return nullptr;
}

bool KObject::TrySetProperty(const Key& a_key, const Box& a_value) {
    const IPropertyPtr property = Property(a_key);
    return property != nullptr && property->TrySetValue(a_value);
}

bool KObject::AddProperty(IPropertyPtr a_property) {
    if (a_property == nullptr) {
        return false;
    }
    // Stays usable after a_property is moved from: the move hands over the pointer and leaves the
    // property itself in place.
    const Key& id = a_property->Id();
    if (m_properties.Contains(id)) {
        const Key objectTag = tag();
        Logger::Warning(objectTag, Format("cant add property {0} to {1}; Property already present",
                                          id, objectTag));
        return false;
    }
    // If the key already names a signal, addSignal refuses and that signal stays, yet the property
    // is still added; RemoveProperty allows for this by comparing identities.
    if (auto publisher = std::dynamic_pointer_cast<ISignalPublisher>(a_property)) {
        addSignal(id, std::move(publisher));
    }
    m_properties.Add(id, std::move(a_property));
    return true;
}

bool KObject::RemoveProperty(const Key& a_key) {
    const IPropertyPtr* found = m_properties.FindShared(a_key);
    if (found == nullptr) {
        const Key objectTag = tag();
        Logger::Warning(objectTag, Format("cant remove property {0} from {1}; Property not found",
                                          a_key, objectTag));
        return false;
    }
    // The found pointer leads into the table and is not for use after Remove; this copy keeps the
    // property, and the publisher seen through it, alive to the end.
    const IPropertyPtr property = *found;
    if (const auto* publisher = dynamic_cast<const ISignalPublisher*>(property.get())) {
        // Must come before the signal leaves the table: Disconnect looks it up by key and, finding
        // none, would return false with the records still in place.
        for (const Connection& record : m_remoteSubscribers.ConnectionsToSignal(a_key)) {
            Disconnect(record.Subscriber(), record.Signal(), record.Slot());
        }
        const Key& id = property->Id();
        // Drops the signal entry only if it is this very property. Identities are compared because
        // interface pointers to one object can differ in address.
        if (ObjectIdentity(m_signals.Find(id)) == ObjectIdentity(publisher)) {
            m_signals.Remove(id);
        }
    }
    m_properties.Remove(a_key);
    return true;
}

}  // namespace kel::basic
