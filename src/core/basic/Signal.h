#pragma once
// Signal: a multicast publisher. Slots are called synchronously, in connection order,
// with one argument whose Sender is the signal's parent publisher.
//
// An emission runs over the slot list as it was when the emission started: connecting
// or disconnecting during an emission changes only later emissions (the list is copied
// on write while an emission holds it). A slot whose target is gone is skipped. An
// exception from a slot ends the emission and reaches the emitter's caller. A slot may
// emit the same signal again; the nested emission runs first. The signal may even be
// destroyed by one of its slots: the running emission keeps its own list.
//
// Emit() makes its argument once and hands the same object to later emissions while no
// slot kept it: a slot that keeps its argument keeps an object of its own, which no
// later emission touches, and a nested emission gets an argument of its own.
//
// A signal keeps no books: Connect and Disconnect ignore the subscriber and the key.
// Used on the main thread only.

#include <cstddef>
#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/Liveness.h"
#include "core/basic/MetaType.h"
#include "core/basic/SlotDelegate.h"

namespace kel::basic {

class Signal : public virtual ISignalPublisher {
public:
    // A signal whose emissions name the parent as sender (the signal itself when none).
    explicit Signal(ISignalPublisher* a_parent = nullptr);
    ~Signal() override;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Appends the slot (the same slot twice is called twice); always true.
    bool Connect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                 const SlotDelegate& a_slot) override;
    // Removes the last occurrence of an equal slot, if any; always true.
    bool Disconnect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                    const SlotDelegate& a_slot) override;
    // The type key "Signal", no object name.
    [[nodiscard]] MetaType Type() const override;
    // Removes every slot.
    void DisconnectEstablishedConnections() override;

    // Calls every slot with an argument whose Sender is the parent: the one of the last
    // emission when no slot kept it and no emission is running, else a new one. With no
    // slot connected nothing is made or called.
    void Emit();
    // Calls every slot with the given argument (held until the emission ends).
    void Emit(BasicSignalParameterPtr a_parameter);

    // The publisher named as sender.
    [[nodiscard]] ISignalPublisher* Parent() const noexcept { return m_parent; }
    // The number of connected slots.
    [[nodiscard]] std::size_t SlotCount() const noexcept;
    // A weak handle that expires when the signal is destroyed (made on first use).
    [[nodiscard]] std::weak_ptr<const void> Liveness() const;

private:
    struct SlotList;

    ISignalPublisher* m_parent;
    SlotList* m_slots = nullptr;  // shared with running emissions; copied on write
    LivenessToken m_liveness;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::Signal, "KEL.Lib.Basic.Signal")
