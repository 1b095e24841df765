/*
 * Exercises a sequence that calls its step factories one after another and follows the completable
 * each one returns. Execute calls a factory; a step that is already complete lets the next factory
 * run in the same call, while an open one makes the sequence wait for its Completed signal. After
 * the last step the sequence emits its own Completed. The Steps helper logs the factory calls and
 * keeps the completables made, so a test decides when an open step ends. Other tests use weak
 * pointers to see how long a waiting sequence and its step live.
 */
#include "core/basic/CompletableSequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ObjectMocks.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/Keys.h"
#include "support/TestEnvironment.h"

using kel::basic::CompletableSequence;
using kel::basic::Completeable;
using kel::basic::CompletedCompleteable;
using kel::basic::ICompleteable;
using kel::basic::KObject;
using objecttest::Counter;
using objecttest::MockKObject;

namespace {

const kel::structure::Key& Completed() {
    return kel::basic::Keys::Signal().Completed;
}

// A sequence whose steps record when their factory runs and hand out completables the
// test completes: 'c' gives a complete step, 'o' an open one.
struct Steps {
    std::shared_ptr<CompletableSequence> sequence = KObject::Make<CompletableSequence>();
    // Connect takes a raw pointer to the subscriber, so the helper holds it as long as the
    // sequence.
    std::shared_ptr<MockKObject> subscriber = KObject::Make<MockKObject>();
    Counter completions;
    std::vector<std::shared_ptr<Completeable>> made;  // one per factory call
    std::string calls;                                // the kinds of the factories called

    explicit Steps(const std::string& a_kinds) {
        // Connected before anything can run, because a sequence of complete steps finishes inside
        // Execute and its one emission would otherwise be missed.
        sequence->Connect(subscriber.get(), Completed(), completions.Slot());
        for (const char kind : a_kinds) {
            Add(kind);
        }
    }
    void Add(char a_kind) {
        // The factory captures this, so a Steps object must stay where it was built until the last
        // factory has run. The kind is captured by value because the parameter is gone by then.
        sequence->AddCompletable([this, a_kind]() -> std::shared_ptr<ICompleteable> {
            calls += a_kind;
            made.push_back(KObject::Make<Completeable>());
            // Completed before it is returned, so the emission is over when the sequence receives
            // the step; the sequence has to look at its state instead of waiting for a signal.
            if (a_kind == 'c') {
                made.back()->SignalizeComplete();
            }
            return made.back();
        });
    }
};

}  // namespace

struct SequenceCase {
    const char* name;
    std::string steps;
};
void PrintTo(const SequenceCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class SequenceSteps : public testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceSteps, CallsEachFactoryOnlyAfterThePreviousStepCompletedAndThenCompletes) {
    const std::string& kinds = GetParam().steps;
    Steps steps(kinds);
    // Up to and including the next open step, everything runs in one go.
    const auto runsUpTo = [&kinds](std::size_t a_from) {
        // For "coc", starting at 0 finds the open step at 1 and gives 2, so "co" has been called.
        // Starting again at 2 finds no open step and gives 3, the whole string.
        const std::size_t open = kinds.find('o', a_from);
        return open == std::string::npos ? kinds.size() : open + 1;
    };
    steps.sequence->Execute();
    std::size_t expected = runsUpTo(0);
    EXPECT_EQ(steps.calls, kinds.substr(0, expected));
    // The second condition covers a sequence that ends in an open step: for "o" the expected count
    // is already 1, the full size, but the sequence still waits. For "" and "ccc" the body is not
    // entered.
    while (expected < kinds.size() || !steps.sequence->Completed()) {
        ASSERT_EQ(steps.completions.calls, 0);
        ASSERT_FALSE(steps.sequence->Completed());
        // The last completable made is the open one, since no factory behind it has run yet.
        steps.made.back()->SignalizeComplete();
        expected = runsUpTo(expected);
        EXPECT_EQ(steps.calls, kinds.substr(0, expected));
    }
    EXPECT_EQ(steps.completions.calls, 1);
    EXPECT_FALSE(steps.sequence->Running());
}

// The case name becomes part of the test name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceSteps,
    testing::Values(SequenceCase{"Empty", ""}, SequenceCase{"AllComplete", "ccc"},
                    SequenceCase{"OneOpen", "o"}, SequenceCase{"OpenBetweenComplete", "coc"},
                    SequenceCase{"OpenSteps", "oco"}),
    [](const testing::TestParamInfo<SequenceCase>& a_info) { return a_info.param.name; });

TEST(CompletableSequence, AFinishedStepThatCompletesAgainDoesNotStartTheNextStep) {
    Steps steps("ooo");
    steps.sequence->Execute();
    steps.made[0]->SignalizeComplete();
    ASSERT_EQ(steps.calls, "oo");
    steps.made[0]->SignalizeComplete();  // a plain completeable emits again
    // Had the sequence still been listening to step 0, this second emission would have started
    // step 2 and given "ooo".
    EXPECT_EQ(steps.calls, "oo");
    EXPECT_TRUE(steps.made[0]->PublishingBookkeeper().IsEmpty());
    steps.made[1]->SignalizeComplete();
    EXPECT_EQ(steps.calls, "ooo");
    steps.made[2]->SignalizeComplete();
    EXPECT_EQ(steps.completions.calls, 1);
}

TEST(CompletableSequence, ExecuteWhileAStepIsOpenOrBeingMadeRunsNothingMore) {
    Steps steps("o");
    // Added by hand between 'o' and 'c' because it calls Execute on the sequence that is just
    // calling it.
    steps.sequence->AddCompletable([&steps]() -> std::shared_ptr<ICompleteable> {
        steps.calls += 'x';
        steps.sequence->Execute();  // from inside a factory
        // Complete from the start, so the sequence moves on to 'c' without another signal.
        return CompletedCompleteable::Make();
    });
    steps.Add('c');
    steps.sequence->Execute();
    EXPECT_TRUE(steps.sequence->Running());
    steps.sequence->Execute();
    EXPECT_EQ(steps.calls, "o");
    steps.made[0]->SignalizeComplete();
    // One letter per factory in the order added: the nested Execute neither repeated 'x' nor ran
    // 'c' early.
    EXPECT_EQ(steps.calls, "oxc");
    EXPECT_EQ(steps.completions.calls, 1);
}

TEST(CompletableSequence, KeepsItselfAndItsStepAliveWhileWaitingAndLetsGoOnceComplete) {
    auto condition = KObject::Make<Completeable>();
    auto subscriber = KObject::Make<MockKObject>();
    Counter completions;
    // Weak pointers declared outside the block watch both objects without keeping them alive.
    std::weak_ptr<CompletableSequence> sequence;
    std::weak_ptr<Completeable> step;
    {
        auto made = KObject::Make<CompletableSequence>();
        made->Connect(subscriber.get(), Completed(), completions.Slot());
        made->AddCompletable([&condition, &step]() -> std::shared_ptr<ICompleteable> {
            // Completes through the condition; only the sequence holds it.
            auto waiting = KObject::Make<Completeable>();
            // Waiting first and flagging second leaves the step open until the condition
            // completes; flagged without a condition it would complete at once.
            waiting->WaitFor(condition);
            waiting->SignalizeComplete();
            step = waiting;
            return waiting;
        });
        made->Execute();
        sequence = made;
    }
    // The block's strong references are gone, so the waiting sequence is held by its own
    // arrangement alone.
    EXPECT_FALSE(sequence.expired());
    EXPECT_FALSE(step.expired());
    condition->SignalizeComplete();
    EXPECT_EQ(completions.calls, 1);
    EXPECT_TRUE(sequence.expired());
    EXPECT_TRUE(step.expired());
}

TEST(CompletableSequence, LetsGoWhenTheFollowedStepEndsTheConnectionWithoutCompleting) {
    std::weak_ptr<CompletableSequence> sequence;
    std::shared_ptr<Completeable> step = KObject::Make<Completeable>();
    {
        auto made = KObject::Make<CompletableSequence>();
        made->AddCompletable([&step]() -> std::shared_ptr<ICompleteable> { return step; });
        made->Execute();
        sequence = made;
    }
    ASSERT_FALSE(sequence.expired());
    // Ends the connection with no Completed emission. The sequence can then no longer be woken, so
    // it has to drop its hold on itself here or it would stay alive for good.
    step->DisconnectEstablishedConnections();
    EXPECT_TRUE(sequence.expired());
}

TEST(CompletableSequence, AStepWithoutACompletableIsLoggedAndTheNextStepFollows) {
    Steps steps("");
    // Two ways to have no completable: a factory that returns null, and an empty factory. Both log
    // the same message, hence the count of 2 below.
    steps.sequence->AddCompletable([]() -> std::shared_ptr<ICompleteable> { return nullptr; });
    steps.sequence->AddCompletable(nullptr);
    steps.Add('c');
    steps.sequence->Execute();
    EXPECT_EQ(steps.calls, "c");
    EXPECT_EQ(steps.completions.calls, 1);
    EXPECT_EQ(testsupport::EngineLogCount("a step gave no completable"), 2u);
    EXPECT_EQ(steps.sequence->Type().Type().FullPath(), "CompletableSequence");
}

TEST(CompletableSequence, StepsAddedAfterCompletingRunOnTheNextExecuteAndItCompletesAgain) {
    Steps steps("c");
    steps.sequence->Execute();
    steps.Add('o');
    steps.sequence->Execute();
    // The finished 'c' is not run again, which would have given "cco".
    EXPECT_EQ(steps.calls, "co");
    // Still the first completion, since the added step is open.
    EXPECT_EQ(steps.completions.calls, 1);
    steps.made.back()->SignalizeComplete();
    EXPECT_EQ(steps.completions.calls, 2);
}
