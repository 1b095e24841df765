/*
 * Subscribes a stat set to the objects its stats depend on and routes their signals into the
 * virtual updateStats. A connection is known to the publisher, to m_statSetBookkeeper and, when
 * made by ConnectToKObject, to m_connectedKObjects. The connect and disconnect methods update
 * these in turn; DisconnectedFrom clears the set's side when the publisher ends a connection,
 * which can happen in the middle of a disconnect call.
 */
#include "core/stats/AbstractAdaptingStatSet.h"

#include <algorithm>
#include <optional>

#include "core/basic/Connection.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace kel::stats {

using basic::Connection;
using basic::SlotDelegate;
using structure::Key;

AbstractAdaptingStatSet::AbstractAdaptingStatSet(Key a_id)
    : StatSet(std::move(a_id)), m_statSetBookkeeper(this) {}

bool AbstractAdaptingStatSet::ConnectToKObject(basic::IKELObject* a_object) {
    // Any recorded connection to the object blocks this one, even under another key: after
    // ConnectToPublisher on the same object this returns false, while the opposite order works.
    if (a_object == nullptr || m_statSetBookkeeper.ContainsPublisher(a_object)) {
        return false;
    }
    const Key& changed = basic::Keys::Signal().ChangedSignal;
    const SlotDelegate slot(this, &AbstractAdaptingStatSet::updateStats);
    if (!a_object->Connect(this, changed, slot)) {
        return false;
    }
    if (!m_statSetBookkeeper.ConnectedTo(a_object, changed, slot)) {
        return false;
    }
    m_connectedKObjects.push_back(a_object);
    return true;
}

bool AbstractAdaptingStatSet::DisconnectFromKObject(basic::IKELObject* a_object) {
    if (a_object == nullptr || !m_statSetBookkeeper.ContainsPublisher(a_object)) {
        return false;
    }
    const Key& changed = basic::Keys::Signal().ChangedSignal;
    const std::optional<Connection> record = m_statSetBookkeeper.FindFirst(a_object, changed);
    if (!record) {
        return false;
    }
    // The record goes before the object is told, so if the object calls DisconnectedFrom back, no
    // record is found there and the list entry is left for the last step here.
    if (!m_statSetBookkeeper.DisconnectedFrom(a_object, changed, record->Slot())) {
        return false;
    }
    if (!a_object->Disconnect(this, changed, record->Slot())) {
        return false;
    }
    forgetConnectedKObject(a_object);
    return true;
}

bool AbstractAdaptingStatSet::ConnectToPublisher(basic::ISignalPublisher* a_publisher,
                                                 const Key& a_statId) {
    // Only the same publisher and key pair is refused, so a set can follow several signals of one
    // publisher; a repeated pair would be a second subscription to the same signal.
    if (a_publisher == nullptr || m_statSetBookkeeper.FindFirst(a_publisher, a_statId)) {
        return false;
    }
    const SlotDelegate slot(this, &AbstractAdaptingStatSet::updateStats);
    if (!a_publisher->Connect(this, a_statId, slot)) {
        return false;
    }
    return m_statSetBookkeeper.ConnectedTo(a_publisher, a_statId, slot);
}

bool AbstractAdaptingStatSet::DisconnectFromPublisher(basic::ISignalPublisher* a_publisher,
                                                      const Key& a_statId) {
    if (a_publisher == nullptr || !m_statSetBookkeeper.ContainsPublisher(a_publisher)) {
        return false;
    }
    const std::optional<Connection> record = m_statSetBookkeeper.FindFirst(a_publisher, a_statId);
    if (!record) {
        return false;
    }
    // The publisher is told first here. The record is held by value, so its slot stays usable even
    // after a callback has erased the bookkeeper's entry.
    if (!a_publisher->Disconnect(this, a_statId, record->Slot())) {
        return false;
    }
    // A publisher that tells its subscriber has made DisconnectedFrom forget the record.
    return !m_statSetBookkeeper.ContainsConnection(a_publisher, a_statId, record->Slot()) ||
           m_statSetBookkeeper.DisconnectedFrom(a_publisher, a_statId, record->Slot());
}

bool AbstractAdaptingStatSet::DisconnectedFrom(basic::ISignalPublisher* a_publisher,
                                               const Key& a_signal, const SlotDelegate& a_slot) {
    // The result is the base set's answer alone; clearing the set's own record does not alter it.
    const bool result = StatSet::DisconnectedFrom(a_publisher, a_signal, a_slot);
    if (a_publisher != nullptr &&
        m_statSetBookkeeper.ContainsConnection(a_publisher, a_signal, a_slot)) {
        (void)m_statSetBookkeeper.DisconnectedFrom(a_publisher, a_signal, a_slot);
        if (a_signal == basic::Keys::Signal().ChangedSignal) {
            forgetConnectedKObject(a_publisher);
        }
    }
    return result;
}

// Compares object identities, because pointers to different base classes of one object can differ
// in address. Finding nothing is normal: a "ChangedSignal" connection made by ConnectToPublisher
// is never listed. Erasing keeps the others in connection order.
void AbstractAdaptingStatSet::forgetConnectedKObject(const basic::ISignalPublisher* a_object) {
    const void* identity = basic::ObjectIdentity(a_object);
    const auto found = std::find_if(m_connectedKObjects.begin(), m_connectedKObjects.end(),
                                    [identity](const basic::IKELObject* a_connected) {
                                        return basic::ObjectIdentity(a_connected) == identity;
                                    });
    if (found != m_connectedKObjects.end()) {
        m_connectedKObjects.erase(found);
    }
}

}  // namespace kel::stats
