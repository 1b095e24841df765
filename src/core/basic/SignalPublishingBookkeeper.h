#pragma once
// SignalPublishingBookkeeper: the publisher side's record of connections: per
// subscriber (by object identity, in the order subscribers first connected), the list
// of its connections to the owner, oldest first.

#include <vector>

#include "core/basic/Connection.h"
#include "core/basic/ConnectionTable.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/MetaType.h"

namespace kel::basic {

class SignalPublishingBookkeeper : public virtual ISignalPublisher {
public:
    // Records connections to the owner (the bookkeeper itself when none is given).
    explicit SignalPublishingBookkeeper(ISignalPublisher* a_owner = nullptr);
    SignalPublishingBookkeeper(const SignalPublishingBookkeeper&) = delete;
    SignalPublishingBookkeeper& operator=(const SignalPublishingBookkeeper&) = delete;

    // Records (owner, subscriber, key, slot) at the end of the subscriber's list; an equal
    // record already there logs "is allready connected to signal {0} with slot {1}" and
    // gives false.
    bool Connect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                 const SlotDelegate& a_slot) override;
    // Forgets the equal record; false when the subscriber has no entry, else true (also
    // when no record matched).
    bool Disconnect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                    const SlotDelegate& a_slot) override;
    // The type key "SignalPublishingBookkeeper".
    [[nodiscard]] MetaType Type() const override;
    // Asks each record's publisher to disconnect it (per subscriber newest first; when the
    // publisher refuses, the subscriber is told directly), then forgets everything.
    void DisconnectEstablishedConnections() override;

    // Every record whose key equals the given key (subscribers in table order).
    [[nodiscard]] std::vector<Connection> ConnectionsToSignal(const structure::Key& a_signal) const;
    // The subscribers with records, in table order.
    [[nodiscard]] std::vector<ISignalSubscriber*> Subscribers() const;
    // Their record lists, in the same order.
    [[nodiscard]] std::vector<std::vector<Connection>> Connections() const;
    // True when no record is held.
    [[nodiscard]] bool IsEmpty() const noexcept { return m_subscribers.IsEmpty(); }

private:
    using Table = detail::ConnectionTable<ISignalSubscriber>;

    ISignalPublisher* m_owner;
    Table m_subscribers;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::SignalPublishingBookkeeper, "KEL.Lib.Basic.SignalPublishingBookkeeper")
