// Sequences and parallels with several entries: the order they start their entries in,
// when they complete, what a stop takes out and preempts, the exact messages and their
// tags, re-entrant plays, and completions that come from an earlier play.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/actionsystem/ActionParallel.h"
#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::CompletionCounter;
using battlefieldtest::StopOnlyStubAction;
using battlefieldtest::StoppableStubAction;
using battlefieldtest::StubAction;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::actionsystem::ActionCollection;
using kel::game::actionsystem::ActionParallel;
using kel::game::actionsystem::ActionPlayMode;
using kel::game::actionsystem::ActionSequence;
using kel::structure::Key;

// Drives sequences and parallels of stub actions by hand and compares what the stubs recorded with
// the completions the collection emitted. A test pushes stubs with play modes, plays the
// collection, then moves it on through Complete, Stop or StepFrames and reads Trace, PlayList and
// a CompletionCounter. The counter has to exist before the play it measures, because an instant
// stub completes inside Play. The fixture shares one piece of state, a position in the engine log,
// from which Problems collects warnings and errors. ForgetProblems moves that position forward, so
// it goes directly before the step whose messages matter.
class Collections : public testsupport::EngineTest {
protected:
    // Entries already in the engine log when the fixture is built lie before this position, so
    // messages of earlier tests do not count as problems here.
    Collections() : m_logStart(testsupport::EngineLog().size()) {}

    // With the default timing the stub stays running until the test calls Complete, which lets a
    // test look at the collection between two steps.
    static std::shared_ptr<StoppableStubAction> Stub(const char* a_id,
                                                     StubTiming a_timing = StubTiming::Never()) {
        return KObject::Make<StoppableStubAction>(Key(a_id), a_timing);
    }
    // The id given here is also the tag under which the collection logs, so tests that look for a
    // tag pass their own name.
    template <class C>
    static std::shared_ptr<C> Collection(const char* a_id = "Collection") {
        return KObject::Make<C>(Key(a_id));
    }
    // Stubs that never complete by themselves, pushed with the modes, named A, B, C, ...
    static std::vector<std::shared_ptr<StoppableStubAction>> PushStubs(
        ActionCollection& a_collection, const std::vector<ActionPlayMode>& a_modes) {
        std::vector<std::shared_ptr<StoppableStubAction>> stubs;
        for (const ActionPlayMode mode : a_modes) {
            // The letter follows from the number of stubs made so far: with none it is 'A', with
            // two it is 'C'. The terminating zero makes the array a valid C string for Stub.
            const char name[] = {static_cast<char>('A' + stubs.size()), '\0'};
            stubs.push_back(Stub(name));
            a_collection.Push(stubs.back(), mode);
        }
        return stubs;
    }
    // Problems() leaves out what was logged so far.
    void ForgetProblems() { m_logStart = testsupport::EngineLog().size(); }
    // The warnings and errors logged since the test began (or ForgetProblems).
    [[nodiscard]] std::vector<std::string> Problems() const {
        std::vector<std::string> found;
        const auto& log = testsupport::EngineLog();
        // The position is an index, not a count: with 5 entries at the start and 7 now, entries 5
        // and 6 are looked at. If the log became shorter than the position, the result would be
        // empty.
        for (std::size_t i = m_logStart; i < log.size(); ++i) {
            const auto& entry = log[i];
            if (entry.type == platform::LogType::Warning ||
                entry.type == platform::LogType::Error) {
                found.push_back(entry.text);
            }
        }
        return found;
    }
    // True when the log file holds a line with the tag and the start of the message.
    static bool LoggedWithTag(const std::string& a_tag, const std::string& a_message) {
        // The file is read right after this, so lines still held by the logger have to be written
        // out first or the search would miss them.
        kel::debug::Logger::Flush();
        const std::string file = testsupport::ReadFile(kel::debug::Logger::LogFilePath());
        // The text is matched as a prefix, so a_message may stop before a line break or the end of
        // the message. The search covers the whole file, not just the lines since m_logStart.
        return file.find("] " + a_tag + " : " + a_message) != std::string::npos;
    }

private:
    // Index of the first engine log entry that Problems looks at.
    std::size_t m_logStart;
};

// No frame is stepped here, so each count shows that the completion came before Play returned. The
// second play is as quiet as the first, since nothing was left pending.
TEST_F(Collections, AnEmptyCollectionCompletesInsideEachPlay) {
    for (const bool sequence : {true, false}) {
        // Both branches are converted to the base pointer by hand because the conditional operator
        // finds no common type for pointers to two sibling classes.
        std::shared_ptr<ActionCollection> empty =
            sequence ? std::shared_ptr<ActionCollection>(Collection<ActionSequence>())
                     : std::shared_ptr<ActionCollection>(Collection<ActionParallel>());
        const CompletionCounter completed(*empty);
        empty->Play();
        EXPECT_EQ(completed.Count(), 1) << sequence;
        empty->Play();
        EXPECT_EQ(completed.Count(), 2) << sequence;
    }
    EXPECT_TRUE(Problems().empty());
}

// A Wait entry completing inside its own Play, then a NonWaiting entry: the play completes
// once, a later stop preempts nothing, and the parallel keeps its completion.
TEST_F(Collections, AWaitEntryCompletingInsideItsPlayThenANonWaitingEntryCompleteThePlayOnce) {
    // The late stub completes either inside its own Play or one frame later. The expectations are
    // the same for both, since a NonWaiting entry does not hold the collection.
    for (const StubTiming late : {StubTiming::Instant(), StubTiming::Frames(1)}) {
        SCOPED_TRACE(late.Name());
        auto sequence = Collection<ActionSequence>("Sequence");
        auto parallel = Collection<ActionParallel>("Parallel");
        std::vector<std::shared_ptr<StoppableStubAction>> stubs;
        for (const std::shared_ptr<ActionCollection>& collection :
             std::vector<std::shared_ptr<ActionCollection>>{sequence, parallel}) {
            auto first = Stub("A", StubTiming::Instant());
            auto second = Stub("B", late);
            collection->Push(first, ActionPlayMode::Optional);
            collection->Push(second, ActionPlayMode::NonWaiting);
            stubs.insert(stubs.end(), {first, second});
        }
        const CompletionCounter sequenceCompleted(*sequence);
        const CompletionCounter parallelCompleted(*parallel);
        sequence->Play();
        parallel->Play();
        // Checked before any frame is stepped: with Frames(1) B is still running at this point,
        // and both collections have completed already.
        EXPECT_EQ(sequenceCompleted.Count(), 1);
        EXPECT_EQ(parallelCompleted.Count(), 1);
        EXPECT_FALSE(sequence->CurrentAction().has_value());
        // These stops come after the completion. The traces below hold no "Stop", so B is left
        // alone even where it still runs.
        sequence->Stop();
        parallel->Stop();
        // Gives the Frames(1) stub time to complete, so that its late completion would show up as
        // a second count if the collection still listened for it.
        StepFrames(2);
        EXPECT_EQ(sequenceCompleted.Count(), 1);
        EXPECT_EQ(parallelCompleted.Count(), 1);
        for (const auto& stub : stubs) {
            EXPECT_EQ(stub->Trace(), "Play Completed") << stub->Id().FullPath();
        }
    }
    EXPECT_TRUE(Problems().empty());
}

TEST_F(Collections, ASequencePassesNonWaitingEntriesAndWaitsForTheOthersInPushOrder) {
    auto sequence = Collection<ActionSequence>();
    const auto stubs = PushStubs(
        *sequence, {ActionPlayMode::Wait, ActionPlayMode::NonWaiting, ActionPlayMode::Wait});
    const auto& a = stubs[0];
    const auto& b = stubs[1];
    const auto& c = stubs[2];
    const CompletionCounter completed(*sequence);
    sequence->Play();
    EXPECT_EQ(a->Trace(), "Play");
    EXPECT_EQ(b->Trace(), "");
    // One completion moves the sequence over two entries: B starts and, being NonWaiting, is
    // passed at once, so C starts too before Complete returns.
    a->Complete();
    EXPECT_EQ(b->Trace(), "Play");
    EXPECT_EQ(c->Trace(), "Play");
    EXPECT_EQ(completed.Count(), 0);
    c->Complete();
    EXPECT_EQ(completed.Count(), 1) << "whether or not B has completed";
    // B completes after the play has ended, and this must not count as another completion of the
    // sequence.
    b->Complete();
    EXPECT_EQ(completed.Count(), 1);
}

TEST_F(Collections, AParallelStartsEveryEntryAtOnceAndCompletesWithTheLastAwaitedOne) {
    auto parallel = Collection<ActionParallel>();
    const auto stubs = PushStubs(
        *parallel, {ActionPlayMode::NonWaiting, ActionPlayMode::Wait, ActionPlayMode::Optional});
    const auto& a = stubs[0];
    const auto& b = stubs[1];
    const auto& c = stubs[2];
    const CompletionCounter completed(*parallel);
    // The stubs never complete by themselves, so three "Play" traces show that no entry waited for
    // another one.
    parallel->Play();
    for (const auto& stub : stubs) {
        EXPECT_EQ(stub->Trace(), "Play");
    }
    EXPECT_EQ(parallel->PlayList().size(), 2U) << "the NonWaiting entry left at its start";
    // The Optional entry is awaited like the Wait entry, but B is still in the play list, so the
    // parallel goes on. B's completion then empties the list and ends the play.
    c->Complete();
    EXPECT_EQ(completed.Count(), 0);
    b->Complete();
    EXPECT_EQ(completed.Count(), 1) << "whatever A does";
    a->Complete();
    c->Complete();  // a completion after the play completed emits nothing
    EXPECT_EQ(completed.Count(), 1);
}

TEST_F(Collections, ASequenceStopDropsQueuedOptionalEntriesAndPreemptsTheCurrentByItsMode) {
    struct Case {
        ActionPlayMode current;
        // The trace of the current entry right after the stop, before the test completes it by
        // hand.
        const char* currentTrace;
    };
    // The mode decides what the stop does to the running entry: Optional is stopped, Wait is left
    // to finish.
    for (const Case& c : std::vector<Case>{{ActionPlayMode::Optional, "Play Stop"},
                                           {ActionPlayMode::Wait, "Play"}}) {
        SCOPED_TRACE(ToString(c.current));
        auto sequence = Collection<ActionSequence>();
        auto current = Stub("Current");
        auto optional = Stub("Optional");
        auto wait = Stub("Wait");
        auto skip = Stub("Skip");
        sequence->Push(current, c.current);
        sequence->Push(optional, ActionPlayMode::Optional);
        sequence->Push(wait, ActionPlayMode::Wait);
        sequence->Push(skip, ActionPlayMode::OptionalSkip);
        const CompletionCounter completed(*sequence);
        sequence->Play();
        sequence->Stop();
        EXPECT_EQ(current->Trace(), c.currentTrace);
        // Of the four entries pushed, the first has started and is no longer in the list, and the
        // Optional and OptionalSkip ones were dropped. That leaves the Wait entry, and the check
        // guards the front() below.
        ASSERT_EQ(sequence->PlayList().size(), 1U);
        EXPECT_EQ(sequence->PlayList().front().Action, wait);
        EXPECT_EQ(completed.Count(), 0) << "a stop emits nothing itself";
        // The stub does not complete when it is stopped, so the sequence still waits for this
        // completion before it starts the next entry, also in the case where the current entry was
        // preempted.
        current->Complete();
        EXPECT_EQ(wait->Trace(), "Play") << "a queued Wait entry still plays";
        wait->Complete();
        EXPECT_EQ(completed.Count(), 1);
        EXPECT_EQ(optional->Trace(), "");
        EXPECT_EQ(skip->Trace(), "");
    }
    EXPECT_TRUE(Problems().empty());
}

TEST_F(Collections, APreemptionTheEntryCannotTakeIsLoggedUnderTheCollectionsId) {
    struct Case {
        const char* name;
        ActionPlayMode mode;
        // A factory instead of a finished action, so an entry is built when its case runs. The
        // common base type lets the cases use stubs with different abilities.
        std::function<std::shared_ptr<StubAction>()> make;
        const char* trace;
        const char* message;
    };
    // OptionalRevert needs a stop and then a reset: the stop-only stub takes the first, so its
    // trace has "Stop" and the reset is logged. OptionalSkip finds no skip to call and Optional no
    // stop, so those traces end at "Play". The messages are compared letter by letter, spelling
    // included.
    const std::vector<Case> cases = {
        {"stoppable only, reverted", ActionPlayMode::OptionalRevert,
         [] { return KObject::Make<StopOnlyStubAction>(Key("Entry"), StubTiming::Never()); },
         "Play Stop", "Action Entry with mode OptionalRevert cant be reseted"},
        {"stoppable only, skipped", ActionPlayMode::OptionalSkip,
         [] { return KObject::Make<StopOnlyStubAction>(Key("Entry"), StubTiming::Never()); },
         "Play", "Action Entry with mode OptionalSkip cant be preemted"},
        {"not stoppable", ActionPlayMode::Optional,
         [] { return KObject::Make<StubAction>(Key("Entry"), StubTiming::Never()); }, "Play",
         "Action Entry with mode Optional cant be preemted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture. Without this the second case would find two messages and
        // fail the comparison with a single one.
        ForgetProblems();
        auto sequence = Collection<ActionSequence>("Holder");
        auto entry = c.make();
        sequence->Push(entry, c.mode);
        sequence->Play();
        sequence->Stop();
        EXPECT_EQ(entry->Trace(), c.trace);
        // Comparing whole vectors checks the full text and also that nothing else was logged.
        EXPECT_EQ(Problems(), std::vector<std::string>{c.message});
        // The engine log entry holds the bare message, so the tag has to be looked up in the log
        // file.
        EXPECT_TRUE(LoggedWithTag("Holder", c.message));
    }
}

// An entry that runs a callback after its play.
struct CallingStub : StoppableStubAction {
    using StoppableStubAction::StoppableStubAction;
    // Has to be set before the entry is played, since calling an empty std::function throws.
    std::function<void()> onPlay;
    // The base play runs first, so the callback meets an action that has already recorded its
    // play.
    void Play() override {
        StoppableStubAction::Play();
        onPlay();
    }
};

// While the Play of a NonWaiting entry runs, that entry is still the current one, so a stop from
// inside it tries to preempt it. Its mode forbids this even though the stub itself could be
// stopped.
TEST_F(Collections, StoppingFromInsideANonWaitingEntrysPlayLogsThatItCannotBePreemted) {
    auto holder = Collection<ActionSequence>("Holder");
    auto stopper = KObject::Make<CallingStub>(Key("Entry"), StubTiming::Never());
    auto after = Stub("After");
    // Captured by reference, so the entry does not own the collection that plays it. The holder is
    // a local of this test and outlives the play.
    stopper->onPlay = [&holder] { holder->Stop(); };
    holder->Push(stopper, ActionPlayMode::NonWaiting);
    holder->Push(after, ActionPlayMode::Optional);
    const CompletionCounter completed(*holder);
    holder->Play();
    EXPECT_EQ(Problems(),
              std::vector<std::string>{"Action Entry with mode NonWaiting cant be preemted"});
    EXPECT_EQ(after->Trace(), "") << "the stop took the queued Optional entry out";
    // The entry itself never completes. The play ends because a NonWaiting entry is not awaited
    // and the stop left nothing behind it.
    EXPECT_EQ(completed.Count(), 1);
}

TEST_F(Collections, PlayingAgainWhileEntriesArePendingLogsTheTwoLineErrorAndAppendsThemAgain) {
    auto parallel = Collection<ActionParallel>("Parallel");
    auto entry = Stub("Entry");
    parallel->Push(entry, ActionPlayMode::Wait);
    parallel->Play();
    // Drops anything logged by the first play, so the front of Problems below belongs to the
    // second one.
    ForgetProblems();
    parallel->Play();
    // The message spans two lines, the second indented by 57 spaces. The file check further down
    // uses the part before the line break.
    const std::string message = "Parallel action collection still has actions in play list; \r\n" +
                                std::string(57, ' ') + "stop before playing again!";
    const std::vector<std::string> problems = Problems();
    // Guards front(), which must not be called on an empty vector.
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front(), message);
    EXPECT_TRUE(
        LoggedWithTag("Parallel", "Parallel action collection still has actions in play list; "));
    // One entry played twice gives two items: the second play logs the error and still appends, it
    // does not replace what is pending.
    EXPECT_EQ(parallel->PlayList().size(), 2U);
    const CompletionCounter completed(*parallel);
    entry->Complete();
    EXPECT_EQ(completed.Count(), 1) << "both entries were the one action";
}

// A completion handler that plays the collection again: the new play runs inside the
// handler, and the play that emitted does not go on after it.
TEST_F(Collections, ACompletionHandlerMayPlayTheCollectionAgain) {
    // Instant completions nest the second play inside the first Play call, while Frames(1) brings
    // it from a later frame. Both collection types have to cope with either.
    for (const StubTiming timing : {StubTiming::Instant(), StubTiming::Frames(1)}) {
        for (const bool sequence : {true, false}) {
            SCOPED_TRACE(timing.Name() + (sequence ? " sequence" : " parallel"));
            std::shared_ptr<ActionCollection> collection =
                sequence ? std::shared_ptr<ActionCollection>(Collection<ActionSequence>())
                         : std::shared_ptr<ActionCollection>(Collection<ActionParallel>());
            auto first = Stub("First", timing);
            auto second = Stub("Second", timing);
            collection->Push(first, ActionPlayMode::Wait);
            collection->Push(second, ActionPlayMode::Optional);
            auto listener = KObject::Make<battlefieldtest::StubListener>();
            int replays = 0;
            // The delegate captures locals by reference and the listener is passed as a raw
            // pointer, so all of them have to stay alive until the last completion.
            collection->Connect(listener.get(),
                                kel::game::actionsystem::Keys::ActionStates().Completed,
                                kel::basic::SlotDelegate([&](const auto&) {
                                    // The first call sees 0 and plays again, the second sees 1 and
                                    // does nothing. Without this limit instant stubs would recurse
                                    // without end.
                                    if (replays++ == 0) {
                                        collection->Play();
                                    }
                                }));
            collection->Play();
            // In the timed sequence the two entries run one after the other in both plays, four
            // waits in total, and six frames cover them.
            StepFrames(6);
            // One completion for each of the two plays. A first play that went on after its
            // handler would show up here or as extra items in the traces.
            EXPECT_EQ(replays, 2);
            EXPECT_EQ(first->Trace(), "Play Completed Play Completed");
            EXPECT_EQ(second->Trace(), "Play Completed Play Completed");
            EXPECT_TRUE(collection->PlayList().empty());
        }
    }
    EXPECT_TRUE(Problems().empty());
}

TEST_F(Collections, AfterClearTheActionLeftRunningCompletesTheOldPlayButNotANewOne) {
    auto sequence = Collection<ActionSequence>();
    auto old = Stub("Old");
    sequence->Push(old, ActionPlayMode::Wait);
    const CompletionCounter completed(*sequence);
    sequence->Play();
    // Clear empties the entries and the play list while the action is still running, so its
    // completion can arrive later.
    sequence->Clear();
    EXPECT_TRUE(sequence->Actions().empty());
    old->Complete();
    EXPECT_EQ(completed.Count(), 1) << "its completion finds the play list empty";

    auto running = Stub("Running");
    auto next = Stub("Next");
    sequence->Push(running, ActionPlayMode::Wait);
    sequence->Play();
    sequence->Clear();
    sequence->Push(next, ActionPlayMode::Wait);
    // Play logs no error although Running has not completed, because Clear emptied the play list.
    // Playing again without Clear would report pending entries.
    sequence->Play();
    running->Complete();
    EXPECT_EQ(completed.Count(), 1) << "the action of the cleared play moves nothing";
    // Guards the access to the optional in the next line.
    ASSERT_TRUE(sequence->CurrentAction().has_value());
    EXPECT_EQ(sequence->CurrentAction()->Action, next);
    next->Complete();
    EXPECT_EQ(completed.Count(), 2);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(Collections, AParallelStopCompletesThePlayOnceAlsoWhenTheStoppedEntryCompletes) {
    for (const bool stopCompletes : {false, true}) {
        SCOPED_TRACE(stopCompletes);
        auto parallel = Collection<ActionParallel>();
        auto optional = Stub("Optional");
        auto revert = Stub("Revert");
        // When set, the completion arrives while the parallel is still carrying out its own Stop,
        // the case in which it could be counted twice.
        optional->SetStopCompletes(stopCompletes);
        parallel->Push(optional, ActionPlayMode::Optional);
        parallel->Push(revert, ActionPlayMode::OptionalRevert);
        const CompletionCounter completed(*parallel);
        // This stop does not reach the entries either: the trace of Revert checked at the end
        // begins with "Play".
        parallel->Stop();
        EXPECT_EQ(completed.Count(), 0) << "a parallel not in play completes nothing";
        parallel->Play();
        parallel->Stop();
        EXPECT_EQ(completed.Count(), 1);
        EXPECT_FALSE(parallel->InPlay());
        // Late completions and another stop after the play has ended must leave the count at 1.
        optional->Complete();
        revert->Complete();
        parallel->Stop();
        EXPECT_EQ(completed.Count(), 1);
        // OptionalRevert means Stop followed by Reset. The final "Completed" comes from the direct
        // Complete call above, and the single "Stop" shows that the other two stops passed the
        // entry by.
        EXPECT_EQ(revert->Trace(), "Play Stop Reset Completed");
    }
}

TEST_F(Collections, ActionsListsTheEntriesInPushOrderAndClearForgetsThem) {
    auto sequence = Collection<ActionSequence>();
    auto a = Stub("A");
    auto b = Stub("B");
    sequence->Push(a, ActionPlayMode::Wait);
    sequence->Push(b, ActionPlayMode::NonWaiting);
    // The same action is pushed a second time with another mode. Entries are kept per push, so the
    // list has three items and not two.
    sequence->Push(a, ActionPlayMode::Optional);
    const auto actions = sequence->Actions();
    // Guards the indexed accesses below.
    ASSERT_EQ(actions.size(), 3U);
    EXPECT_EQ(actions[0], a);
    EXPECT_EQ(actions[1], b);
    EXPECT_EQ(actions[2], a);
    sequence->Clear();
    EXPECT_TRUE(sequence->Entries().empty());
    EXPECT_TRUE(sequence->PlayList().empty());
}

}  // namespace
