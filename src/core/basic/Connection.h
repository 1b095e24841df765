#pragma once
// Connection: the record of one connection: which publisher, which subscriber, under
// which signal key, with which slot. Records compare by the identity of the two ends,
// the key (Key equality) and the slot.

#include <cstddef>

#include "core/basic/ISignalPublisher.h"
#include "core/basic/ISignalSubscriber.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"

namespace kel::basic {

class Connection {
public:
    Connection() = default;
    Connection(ISignalPublisher* a_publisher, structure::Key a_signal,
               ISignalSubscriber* a_subscriber, SlotDelegate a_slot)
        : m_publisher(a_publisher),
          m_subscriber(a_subscriber),
          m_signal(std::move(a_signal)),
          m_slot(std::move(a_slot)) {}

    [[nodiscard]] ISignalPublisher* Publisher() const noexcept { return m_publisher; }
    void SetPublisher(ISignalPublisher* a_publisher) noexcept { m_publisher = a_publisher; }
    [[nodiscard]] ISignalSubscriber* Subscriber() const noexcept { return m_subscriber; }
    void SetSubscriber(ISignalSubscriber* a_subscriber) noexcept { m_subscriber = a_subscriber; }
    [[nodiscard]] const structure::Key& Signal() const noexcept { return m_signal; }
    void SetSignal(structure::Key a_signal) { m_signal = std::move(a_signal); }
    [[nodiscard]] const SlotDelegate& Slot() const noexcept { return m_slot; }
    void SetSlot(SlotDelegate a_slot) { m_slot = std::move(a_slot); }

    // The same publisher and subscriber objects, equal keys and equal slots.
    friend bool operator==(const Connection& a_left, const Connection& a_right) noexcept {
        return ObjectIdentity(a_left.m_publisher) == ObjectIdentity(a_right.m_publisher) &&
               ObjectIdentity(a_left.m_subscriber) == ObjectIdentity(a_right.m_subscriber) &&
               a_left.m_signal == a_right.m_signal && a_left.m_slot == a_right.m_slot;
    }

    // The exclusive or of the hashes of publisher, subscriber, key and slot.
    [[nodiscard]] std::size_t GetHashCode() const noexcept;
    // Asks the publisher to disconnect the slot for the subscriber; false without
    // publisher or subscriber, else the publisher's answer.
    bool Disconnect() const;
    // True when the key's full path is empty and there is no slot.
    [[nodiscard]] bool IsEmpty() const noexcept { return m_signal.IsEmpty() && !m_slot; }

private:
    ISignalPublisher* m_publisher = nullptr;
    ISignalSubscriber* m_subscriber = nullptr;
    structure::Key m_signal;
    SlotDelegate m_slot;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::Connection, "KEL.Lib.Basic.Connection")
