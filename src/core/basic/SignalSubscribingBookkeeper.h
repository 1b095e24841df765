#pragma once
// SignalSubscribingBookkeeper: the subscriber side's record of connections: per
// publisher (by object identity, in the order publishers first connected), the list of
// the owner's connections to it, oldest first.

#include <optional>
#include <vector>

#include "core/basic/Connection.h"
#include "core/basic/ConnectionTable.h"
#include "core/basic/ISignalSubscriber.h"
#include "core/basic/MetaType.h"

namespace kel::basic {

class SignalSubscribingBookkeeper : public virtual ISignalSubscriber {
public:
    // Records connections of the owner (the bookkeeper itself when none is given).
    explicit SignalSubscribingBookkeeper(ISignalSubscriber* a_owner = nullptr);
    SignalSubscribingBookkeeper(const SignalSubscribingBookkeeper&) = delete;
    SignalSubscribingBookkeeper& operator=(const SignalSubscribingBookkeeper&) = delete;

    // Records (publisher, owner, key, slot) at the end of the publisher's list; an equal
    // record already there logs "is allready connected to signal of {0} with slot {1}"
    // and gives false.
    bool ConnectedTo(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                     const SlotDelegate& a_slot) override;
    // Forgets the equal record; false when the publisher has no entry, else true (also
    // when no record matched).
    bool DisconnectedFrom(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const SlotDelegate& a_slot) override;
    // The type key "SignalSubscribingBookkeeper".
    [[nodiscard]] MetaType Type() const override;
    // Asks each recorded publisher to disconnect the owner's slot (in the order the
    // records were made), then forgets everything.
    void DisconnectEstablishedConnections() override;

    // True when the publisher has an entry.
    [[nodiscard]] bool ContainsPublisher(const ISignalPublisher* a_publisher) const;
    // True when an equal record exists.
    [[nodiscard]] bool ContainsConnection(ISignalPublisher* a_publisher,
                                          const structure::Key& a_signal,
                                          const SlotDelegate& a_slot) const;
    // The first record under the publisher with an equal key and slot, or none.
    [[nodiscard]] std::optional<Connection> Find(const ISignalPublisher* a_publisher,
                                                 const structure::Key& a_signal,
                                                 const SlotDelegate& a_slot) const;
    // The first record under the publisher with an equal key, or none.
    [[nodiscard]] std::optional<Connection> FindFirst(const ISignalPublisher* a_publisher,
                                                      const structure::Key& a_signal) const;
    // The publishers with records, in table order.
    [[nodiscard]] std::vector<ISignalPublisher*> Pusblishers() const;
    // Their record lists, in the same order.
    [[nodiscard]] std::vector<std::vector<Connection>> Connections() const;
    // True when no record is held.
    [[nodiscard]] bool IsEmpty() const noexcept { return m_publishers.IsEmpty(); }

private:
    using Table = detail::ConnectionTable<ISignalPublisher>;

    [[nodiscard]] const Table::Entry* entryOf(const ISignalPublisher* a_publisher) const {
        return m_publishers.Find(ObjectIdentity(a_publisher));
    }

    ISignalSubscriber* m_owner;
    Table m_publishers;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::SignalSubscribingBookkeeper, "KEL.Lib.Basic.SignalSubscribingBookkeeper")
