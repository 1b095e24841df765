/*
 * Checks what a signal promises while it emits: slot order, the sender it names, and what happens
 * when slots change connections, emit again, throw, lose their target or destroy the signal. The
 * tests connect closures that write to locals of the test body, emit, and compare what was written
 * with the expected sequence. Those closures hold references, so the locals must live as long as
 * the signal can still emit. Connections here use a null first argument and an empty second one,
 * so only the slot tells one connection from another.
 */
#include "core/basic/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ObjectMocks.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::ISignalPublisher;
using kel::basic::KObject;
using kel::basic::Signal;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;
using objecttest::MockKObject;

namespace {

// Records the order in which named slots ran.
struct Trace {
    std::vector<std::string> calls;
    // The closure stores this, so the Trace must stay in place for as long as a slot made from it
    // can run. Each call builds a new closure, and closures equal only their own copies: a test
    // that wants to disconnect a slot has to keep the delegate, since asking again with the same
    // name gives a different slot.
    SlotDelegate Slot(std::string a_name) {
        return SlotDelegate([this, name = std::move(a_name)](const BasicSignalParameterPtr&) {
            calls.push_back(name);
        });
    }
};

}  // namespace

TEST(Signal, SlotsRunInConnectionOrderAndATwiceConnectedSlotRunsTwiceUntilOneDisconnect) {
    Signal signal;
    Trace trace;
    const SlotDelegate a = trace.Slot("a");
    const SlotDelegate b = trace.Slot("b");
    EXPECT_TRUE(signal.Connect(nullptr, {}, a));
    EXPECT_TRUE(signal.Connect(nullptr, {}, b));
    EXPECT_TRUE(signal.Connect(nullptr, {}, a));
    signal.Emit();
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"a", "b", "a"}));

    trace.calls.clear();
    // With a, b, a connected, taking out the first a would leave b, a; the expected a, b proves
    // that the later one went.
    EXPECT_TRUE(signal.Disconnect(nullptr, {}, a));  // the last occurrence goes
    signal.Emit();
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"a", "b"}));

    // This delegate equals no connected slot. Disconnect still returns true, so its result does
    // not tell whether something was removed; the count of 2 does.
    EXPECT_TRUE(signal.Disconnect(nullptr, {}, trace.Slot("never connected")));
    EXPECT_EQ(signal.SlotCount(), 2u);
}

TEST(Signal, EmissionNamesTheParentAsSenderOrTheSignalItself) {
    auto parent = KObject::Make<MockKObject>();
    Signal withParent(parent.get());
    Signal withoutParent;
    // The pointers are held as ISignalPublisher, the type Sender() is compared with, so the check
    // is about identity and not about equal content.
    struct Case {
        Signal* signal;
        const ISignalPublisher* expected;
    } cases[] = {{&withParent, parent.get()}, {&withoutParent, &withoutParent}};
    for (const Case& c : cases) {
        // Starts at null so that a slot that never ran fails the comparison. The slot refers to
        // this iteration's variable and stays connected afterwards, which works because each case
        // has its own signal and emits it only here.
        const ISignalPublisher* sender = nullptr;
        const SlotDelegate slot(
            [&](const BasicSignalParameterPtr& a_parameter) { sender = a_parameter->Sender(); });
        c.signal->Connect(nullptr, {}, slot);
        c.signal->Emit();
        EXPECT_EQ(sender, c.expected);
    }
}

TEST(Signal, ChangesDuringAnEmissionOnlyAffectLaterEmissions) {
    Signal signal;
    Trace trace;
    const SlotDelegate late = trace.Slot("late");
    const SlotDelegate added = trace.Slot("added");
    // A closure cannot name the delegate that is being built from it, so it refers to this
    // variable, which receives a copy of the delegate below.
    SlotDelegate self;
    const SlotDelegate first([&](const BasicSignalParameterPtr&) {
        trace.calls.push_back("first");
        // late is removed before its turn and still runs in this emission, as the first
        // expectation shows: the running emission keeps to the slots it started with.
        signal.Disconnect(nullptr, {}, late);
        signal.Disconnect(nullptr, {}, self);
        signal.Connect(nullptr, {}, added);
    });
    // Has to happen before Emit, so that the Disconnect inside the closure names a copy equal to
    // the connected slot.
    self = first;
    signal.Connect(nullptr, {}, first);
    signal.Connect(nullptr, {}, late);

    signal.Emit();
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"first", "late"}));

    trace.calls.clear();
    // The first emission left only added connected: first and late were removed and added was
    // appended once. Had first stayed, it would run again here and connect added a second time.
    signal.Emit();
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"added"}));
}

TEST(Signal, ASlotEmittingTheSameSignalRunsTheNestedEmissionFirst) {
    Signal signal;
    std::vector<std::string> calls;
    int depth = 0;
    const SlotDelegate outer([&](const BasicSignalParameterPtr&) {
        calls.push_back("outer" + std::to_string(depth));
        // The increment lets only the first call emit again, which ends the recursion after one
        // nested emission.
        if (depth++ == 0) {
            signal.Emit();
        }
    });
    const SlotDelegate second(
        [&](const BasicSignalParameterPtr&) { calls.push_back("second" + std::to_string(depth)); });
    signal.Connect(nullptr, {}, outer);
    signal.Connect(nullptr, {}, second);
    signal.Emit();
    // Outer records 0, raises depth to 1 and emits; the nested outer records 1 and raises it to 2.
    // The nested second then records 2, and only afterwards does the first emission go on to its
    // own second, which also records 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer0", "outer1", "second2", "second2"}));
}

TEST(Signal, AnExceptionFromASlotEndsTheEmissionAndReachesTheCaller) {
    Signal signal;
    Trace trace;
    const SlotDelegate thrower(
        [](const BasicSignalParameterPtr&) { throw std::runtime_error("slot failed"); });
    signal.Connect(nullptr, {}, trace.Slot("before"));
    signal.Connect(nullptr, {}, thrower);
    signal.Connect(nullptr, {}, trace.Slot("after"));
    EXPECT_THROW(signal.Emit(), std::runtime_error);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"before"}));

    // The signal is usable afterwards and changes apply at once.
    signal.Disconnect(nullptr, {}, thrower);
    trace.calls.clear();
    // If the thrower were still connected, this call would throw out of the test.
    signal.Emit();
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"before", "after"}));
}

// Covers three ways to tie a slot to a lifetime: a member function on a KObject, a closure guarded
// by a KObject, and a closure guarded by a shared_ptr.
TEST(Signal, ASlotWhoseTargetIsGoneIsSkipped) {
    Signal signal;
    auto target = KObject::Make<MockKObject>();
    auto sharedTarget = std::make_shared<int>(0);
    int guardedCalls = 0;
    int sharedCalls = 0;
    signal.Connect(nullptr, {}, SlotDelegate(target.get(), &MockKObject::OnSignal));
    signal.Connect(nullptr, {},
                   SlotDelegate(SlotGuard(target.get()),
                                [&](const BasicSignalParameterPtr&) { ++guardedCalls; }));
    signal.Connect(nullptr, {},
                   SlotDelegate(SlotGuard(sharedTarget),
                                [&](const BasicSignalParameterPtr&) { ++sharedCalls; }));
    signal.Emit();
    EXPECT_EQ(target->calls, 1);
    EXPECT_EQ(guardedCalls, 1);
    EXPECT_EQ(sharedCalls, 1);

    // The connections are left in place; only the targets go. The member slot's counter lived in
    // the dead object, so afterwards just the two local counters can be compared.
    target.reset();
    sharedTarget.reset();
    signal.Emit();  // the sanitizer build reports a call on the dead target
    EXPECT_EQ(guardedCalls, 1);
    EXPECT_EQ(sharedCalls, 1);
}

TEST(Signal, ASlotMayDestroyTheSignalItIsCalledFrom) {
    auto parent = KObject::Make<MockKObject>();
    auto signal = std::make_unique<Signal>(parent.get());
    Trace trace;
    const ISignalPublisher* senderAfter = nullptr;
    // The delegate is passed as a temporary, so the test holds no copy that would keep the closure
    // alive while it destroys the signal it is connected to.
    signal->Connect(nullptr, {}, SlotDelegate([&](const BasicSignalParameterPtr&) {
                        trace.calls.push_back("destroyer");
                        signal.reset();
                    }));
    signal->Connect(nullptr, {}, SlotDelegate([&](const BasicSignalParameterPtr& a_parameter) {
                        trace.calls.push_back("after");
                        senderAfter = a_parameter->Sender();  // the argument outlives the signal
                    }));
    signal->Emit();
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"destroyer", "after"}));
    // The parent outlives the signal, so the sender is still a valid object here. A signal without
    // a parent would have named itself, which is gone by now.
    EXPECT_EQ(senderAfter, parent.get());
}

TEST(Signal, EmitReusesItsArgumentOnlyWhileNoSlotKeptItAndNoEmissionUsesIt) {
    Signal signal;
    std::vector<const kel::basic::BasicSignalParameter*> seen;
    BasicSignalParameterPtr kept;
    bool keep = false;
    bool nest = false;
    const SlotDelegate slot([&](const BasicSignalParameterPtr& a_parameter) {
        seen.push_back(a_parameter.get());
        // Reading and clearing the flag in one step makes it act on a single emission. For nest
        // this also stops the recursion, because the nested call finds the flag already false.
        if (std::exchange(keep, false)) {
            kept = a_parameter;
        }
        if (std::exchange(nest, false)) {
            signal.Emit();
        }
    });
    signal.Connect(nullptr, {}, slot);

    signal.Emit();
    signal.Emit();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);  // nobody kept the first: the second emission reuses it

    keep = true;
    signal.Emit();
    signal.Emit();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(kept.get(), seen[2]);
    // Comparing addresses is meaningful because kept holds the third argument alive, so its memory
    // cannot be handed out again for the fourth.
    EXPECT_NE(seen[3], seen[2]);  // the kept argument stays the slot's own
    // The later emission has not changed the argument that the slot kept.
    EXPECT_EQ(kept->Sender(), &signal);

    nest = true;
    signal.Emit();
    ASSERT_EQ(seen.size(), 6u);
    // seen[4] belongs to the outer emission, which is still running when the nested one adds
    // seen[5]. Sharing one object would let the nested emission touch an argument still in use.
    EXPECT_NE(seen[4], seen[5]);  // the nested emission has an argument of its own
}

TEST(Signal, EmitWithAParameterHandsEverySlotThatSameParameter) {
    Signal signal;
    std::vector<const kel::basic::BasicSignalParameter*> seen;
    const SlotDelegate slot(
        [&](const BasicSignalParameterPtr& a_parameter) { seen.push_back(a_parameter.get()); });
    signal.Connect(nullptr, {}, slot);
    // The same slot is connected twice, so each emission adds two entries to seen.
    signal.Connect(nullptr, {}, slot);
    const auto parameter = std::make_shared<const kel::basic::BasicSignalParameter>(nullptr);
    signal.Emit(parameter);
    // An explicit null is handed on as null; it is not replaced by an argument of the signal's
    // own, as a call without arguments would supply.
    signal.Emit(nullptr);
    EXPECT_EQ(seen, (std::vector<const kel::basic::BasicSignalParameter*>{
                        parameter.get(), parameter.get(), nullptr, nullptr}));
}

TEST(Signal, DisconnectEstablishedConnectionsRemovesEverySlot) {
    Signal signal;
    Trace trace;
    signal.Connect(nullptr, {}, trace.Slot("a"));
    signal.Connect(nullptr, {}, trace.Slot("b"));
    signal.DisconnectEstablishedConnections();
    signal.Emit();
    EXPECT_TRUE(trace.calls.empty());
    EXPECT_EQ(signal.SlotCount(), 0u);
    EXPECT_EQ(signal.Type().Type(), kel::structure::Key("Signal"));
}
