/*
 * Exercises the basic completable, its variants and the helper that waits on them. A Completeable
 * emits Completed once it has been flagged with SignalizeComplete and its conditions are complete,
 * in whichever order these happen. StateCompleteable adds a result key and a stored argument, and
 * CompletedCompleteable is complete from the start and does not emit. WhenCompleted hides the
 * difference from its caller: it runs the slot at once on a complete operation and connects it to
 * an open one. The Listener records the arguments delivered, so the tests can check the number of
 * emissions as well as their sender and argument.
 */
#include "core/basic/Completeable.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ObjectMocks.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/Keys.h"
#include "core/basic/StateCompleteable.h"
#include "core/basic/WhenCompleted.h"

using kel::basic::BasicSignalParameter;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::Completeable;
using kel::basic::CompletedCompleteable;
using kel::basic::ICompleteable;
using kel::basic::ISignalPublisher;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::basic::StateCompleteable;
using kel::basic::WhenCompleted;
using kel::structure::Key;
using objecttest::MockKObject;

namespace {

const Key& Completed() {
    return kel::basic::Keys::Signal().Completed;
}
const kel::basic::Keys::CompleteableStateKeys& States() {
    return kel::basic::Keys::CompleteableState();
}

// Records the arguments a Completed signal delivers.
struct Listener {
    std::shared_ptr<MockKObject> subscriber = KObject::Make<MockKObject>();
    // Keeps the arguments themselves, so sender and identity can still be compared after the
    // emission is over.
    std::vector<BasicSignalParameterPtr> received;

    SlotDelegate Slot() {
        // The slot captures this, so the Listener must stay in place while a connection can still
        // call it.
        return SlotDelegate([this](const BasicSignalParameterPtr& a_parameter) {
            received.push_back(a_parameter);
        });
    }
    // Passes on the result of Connect, which says whether the connection was accepted.
    bool ListenTo(ICompleteable& a_completable) {
        return a_completable.Connect(subscriber.get(), Completed(), Slot());
    }
    // Cast to int so that comparing with plain literals does not mix signed and unsigned values.
    [[nodiscard]] int Calls() const { return static_cast<int>(received.size()); }
};

}  // namespace

// Events: 'F' flags the completable (SignalizeComplete), 'A' and 'B' complete one of its
// two conditions (again when repeated). After each event the completable has emitted
// the given number of times in all.
struct CompletionCase {
    const char* name;
    std::string events;
    // One running total per event, so it must be as long as the events string; the test reads it
    // by the event's index.
    std::vector<int> emittedAfter;
};
void PrintTo(const CompletionCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class CompleteableCompletion : public testing::TestWithParam<CompletionCase> {};

TEST_P(CompleteableCompletion, EmitsWhenFlaggedAndEveryConditionCompleteAndAgainOnEachLaterPass) {
    const CompletionCase& c = GetParam();
    auto completeable = KObject::Make<Completeable>();
    auto a = KObject::Make<Completeable>();
    auto b = KObject::Make<Completeable>();
    // Both conditions are open when added, so both hold the completion back.
    completeable->WaitFor(a);
    completeable->WaitFor(b);
    Listener listener;
    ASSERT_TRUE(listener.ListenTo(*completeable));
    for (std::size_t i = 0; i < c.events.size(); ++i) {
        switch (c.events[i]) {
            case 'F':
                completeable->SignalizeComplete();
                break;
            case 'A':
                a->SignalizeComplete();
                break;
            case 'B':
                b->SignalizeComplete();
                break;
        }
        EXPECT_EQ(listener.Calls(), c.emittedAfter[i]) << "after event " << i;
        // Once the first emission has happened the completable stays complete, whatever is
        // signalled later.
        EXPECT_EQ(completeable->Completed(), c.emittedAfter[i] > 0) << "after event " << i;
    }
    ASSERT_FALSE(listener.received.empty());
    // The sender is the completable itself, even where a condition's signal set off the emission.
    EXPECT_EQ(listener.received.back()->Sender(), completeable.get());
}

// In "FABA" the flag and 'A' give nothing, 'B' completes the set and gives 1, and the repeated 'A'
// finds everything complete and gives 2. In "FAAB" the second 'A' does not stand in for the
// missing 'B', so the total stays 0 until the last event.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompleteableCompletion,
    testing::Values(CompletionCase{"FlaggedFirst", "FAB", {0, 0, 1}},
                    CompletionCase{"FlaggedLast", "ABF", {0, 0, 1}},
                    CompletionCase{"FlaggedBetween", "AFB", {0, 0, 1}},
                    CompletionCase{"FlaggedAgain", "FABF", {0, 0, 1, 2}},
                    CompletionCase{"ConditionCompletesAgain", "FABA", {0, 0, 1, 2}},
                    CompletionCase{"ConditionRepeatsBeforeTheOther", "FAAB", {0, 0, 0, 1}}),
    [](const testing::TestParamInfo<CompletionCase>& a_info) { return a_info.param.name; });

TEST(Completeable, WaitForACompleteConditionAddsNothingAndAFlagAloneCompletesAtOnce) {
    auto completeable = KObject::Make<Completeable>();
    auto done = KObject::Make<Completeable>();
    done->SignalizeComplete();
    // A condition that is already complete has nothing left to signal, so no connection is made; a
    // null condition is ignored in the same way.
    completeable->WaitFor(done);
    completeable->WaitFor(CompletedCompleteable::Make());
    completeable->WaitFor(nullptr);
    // Checked from both ends: the waiting side has recorded no subscription and the condition has
    // recorded no subscriber.
    EXPECT_TRUE(completeable->SubscribingBookkeeper().IsEmpty());
    EXPECT_TRUE(done->PublishingBookkeeper().IsEmpty());

    Listener listener;
    listener.ListenTo(*completeable);
    completeable->SignalizeComplete();
    EXPECT_TRUE(completeable->Completed());
    EXPECT_EQ(listener.Calls(), 1);
    EXPECT_EQ(completeable->Type().Type().FullPath(), "Completeable");
}

TEST(Completeable, AListenerThatDropsTheLastReferenceDuringTheEmissionIsSafe) {
    auto completeable = KObject::Make<Completeable>();
    std::weak_ptr<Completeable> watch = completeable;
    // After the next line holder is the one strong reference left, so resetting it gives up the
    // object.
    std::shared_ptr<Completeable> holder = completeable;
    completeable.reset();
    auto subscriber = KObject::Make<MockKObject>();
    holder->Connect(subscriber.get(), Completed(),
                    SlotDelegate([&holder](const BasicSignalParameterPtr&) { holder.reset(); }));
    // Taken beforehand because holder becomes empty in the middle of the call. The object has to
    // keep itself alive until its emission has returned, and the expired watch then shows that it
    // went away afterwards.
    Completeable* raw = holder.get();
    raw->SignalizeComplete();
    EXPECT_TRUE(watch.expired());
}

// What completes a StateCompleteable, and the state and argument it ends with.
struct StateCase {
    const char* name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*complete)(StateCompleteable&, const BasicSignalParameterPtr&);
    // A function instead of a stored Key, so that the key is asked for when the test runs and not
    // when the table is built.
    Key (*expectedState)();
    // False for the ways of completing that take no argument; the listener then receives null.
    bool passesParameter;
};
void PrintTo(const StateCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class StateCompleteableCompletion : public testing::TestWithParam<StateCase> {};

TEST_P(StateCompleteableCompletion, EndsInTheExpectedStateWithTheStoredParameter) {
    const StateCase& c = GetParam();
    auto state = KObject::Make<StateCompleteable>();
    EXPECT_EQ(state->State(), States().Unknown);
    Listener listener;
    listener.ListenTo(*state);
    // A fresh object whose address identifies it: the comparison at the end is between pointers,
    // so an equal copy would not pass.
    auto parameter = std::make_shared<const BasicSignalParameter>(nullptr);
    c.complete(*state, parameter);
    EXPECT_TRUE(state->Completed());
    EXPECT_EQ(state->State(), c.expectedState());
    ASSERT_EQ(listener.Calls(), 1);
    EXPECT_EQ(listener.received[0], c.passesParameter ? parameter : nullptr);
}

// A given state is kept if it is Failed or a key of the caller's own, such as "Cancelled". Unknown
// is also the state before completion, so it cannot serve as a result and becomes Succeeded, just
// as with a plain complete.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateCompleteableCompletion,
    testing::Values(StateCase{"PlainCompleteSucceeds",
                              [](StateCompleteable& a_s, const BasicSignalParameterPtr&) {
                                  a_s.SignalizeComplete();
                              },
                              [] { return States().Succeeded; }, false},
                    StateCase{"FailStaysFailed",
                              [](StateCompleteable& a_s, const BasicSignalParameterPtr&) {
                                  a_s.SignalizeFail();
                              },
                              [] { return States().Failed; }, false},
                    StateCase{"GivenFailedKeepsFailed",
                              [](StateCompleteable& a_s, const BasicSignalParameterPtr& a_p) {
                                  a_s.SignalizeComplete(States().Failed, a_p);
                              },
                              [] { return States().Failed; }, true},
                    StateCase{"GivenUnknownBecomesSucceeded",
                              [](StateCompleteable& a_s, const BasicSignalParameterPtr& a_p) {
                                  a_s.SignalizeComplete(States().Unknown, a_p);
                              },
                              [] { return States().Succeeded; }, true},
                    StateCase{"GivenCallerKeyIsKept",
                              [](StateCompleteable& a_s, const BasicSignalParameterPtr& a_p) {
                                  a_s.SignalizeComplete(Key("Cancelled"), a_p);
                              },
                              [] { return Key("Cancelled"); }, true},
                    StateCase{"CopiesAnotherState",
                              [](StateCompleteable& a_s, const BasicSignalParameterPtr& a_p) {
                                  // The other object is local to the lambda. Both its state and
                                  // its argument must be taken over, as the case expects Failed
                                  // together with the same parameter.
                                  auto other = KObject::Make<StateCompleteable>();
                                  other->SignalizeComplete(States().Failed, a_p);
                                  a_s.SignalizeComplete(*other);
                              },
                              [] { return States().Failed; }, true}),
    [](const testing::TestParamInfo<StateCase>& a_info) { return a_info.param.name; });

TEST(CompletedCompleteable, IsCompleteAcceptsConnectionsAndNeverCallsThem) {
    auto completed = CompletedCompleteable::Make();
    Listener listener;
    EXPECT_TRUE(completed->Completed());
    // Connecting reports success although no call will follow, so the return value alone does not
    // promise a later signal.
    EXPECT_TRUE(listener.ListenTo(*completed));
    EXPECT_EQ(listener.Calls(), 0);
}

TEST(WhenCompleted, RunsTheSlotAtOnceOnACompleteOperationWithItsArgument) {
    Listener listener;
    auto completed = CompletedCompleteable::Make();
    EXPECT_TRUE(WhenCompleted(completed, listener.subscriber.get(), listener.Slot()));
    ASSERT_EQ(listener.Calls(), 1);
    // The cast compares both sides as pointers to the same base, the type in which the sender is
    // handed out.
    EXPECT_EQ(listener.received[0]->Sender(), static_cast<ISignalPublisher*>(completed.get()));

    auto state = KObject::Make<StateCompleteable>();
    auto parameter = std::make_shared<const BasicSignalParameter>(nullptr);
    // Completed before anyone listens. WhenCompleted can therefore deliver this argument only
    // because the object stored it.
    state->SignalizeComplete(States().Failed, parameter);
    EXPECT_TRUE(WhenCompleted(state, listener.subscriber.get(), listener.Slot()));
    ASSERT_EQ(listener.Calls(), 2);
    EXPECT_EQ(listener.received[1], parameter);
}

TEST(WhenCompleted, ConnectsToAnOpenOperationAndRefusesNone) {
    Listener listener;
    auto open = KObject::Make<Completeable>();
    EXPECT_TRUE(WhenCompleted(open, listener.subscriber.get(), listener.Slot()));
    EXPECT_EQ(listener.Calls(), 0);
    open->SignalizeComplete();
    EXPECT_EQ(listener.Calls(), 1);

    // Nothing to wait for, so the call returns false and leaves the slot alone.
    EXPECT_FALSE(WhenCompleted(nullptr, listener.subscriber.get(), listener.Slot()));
    // By now the operation is complete, so a usable slot would run at once; an empty one is
    // refused before that.
    EXPECT_FALSE(WhenCompleted(open, listener.subscriber.get(), SlotDelegate()));
    EXPECT_EQ(listener.Calls(), 1);
}
