// The play-mode table: a sequence or a parallel with one entry, played, then interrupted one
// way, then left to run three frames. Each row gives the entry's mode and timing and the
// interruption, and pins what the entry went through, when the collection completed and
// what was logged.
//
// Timing: the stub completes inside its Play (Instant), one frame later (Delayed) or never.
// Interruption, right after the play: Stop or Skip of the collection; Revert: the collection
// is the OptionalRevert entry of an outer sequence, and the outer sequence is stopped (the
// collection is stopped, then cannot be reset, as no collection is resettable); Replay: the
// collection is played again.
//
// Columns: entry = the stub's calls; done = the collection's completions, one letter each,
// P inside the first Play, O inside the interruption, F in the frames after; logs = the
// warnings and errors, by a distinctive part of each.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/actionsystem/ActionParallel.h"
#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/KObject.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::CompletionCounter;
using battlefieldtest::StoppableStubAction;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::actionsystem::ActionCollection;
using kel::game::actionsystem::ActionParallel;
using kel::game::actionsystem::ActionPlayMode;
using kel::game::actionsystem::ActionSequence;
using kel::structure::Key;

enum class Kind { Seq, Par };
enum class Op { Stop, Skip, Revert, Replay };
enum class Timing { Instant, Delayed, Never };

constexpr ActionPlayMode W = ActionPlayMode::Wait;
constexpr ActionPlayMode N = ActionPlayMode::NonWaiting;
constexpr ActionPlayMode O = ActionPlayMode::Optional;
constexpr ActionPlayMode S = ActionPlayMode::OptionalSkip;
constexpr ActionPlayMode R = ActionPlayMode::OptionalRevert;

// The distinctive parts of the three messages a row can log.
constexpr const char* kReset = "Action Collection with mode OptionalRevert cant be reseted";
constexpr const char* kReplay = "Collection action collection still has actions in play list";
constexpr const char* kTwice = "is allready connected to signal Completed";

struct Row {
    Kind kind;
    ActionPlayMode mode;
    Timing timing;
    Op op;
    const char* entry;
    const char* done;
    std::vector<const char*> logs;
};

std::string NameOf(const Row& a_row) {
    static const char* kinds[] = {"sequence", "parallel"};
    static const char* ops[] = {"Stop", "Skip", "Revert", "Replay"};
    static const char* timings[] = {"instant", "delayed", "never"};
    return std::string(kinds[static_cast<int>(a_row.kind)]) + " " + ToString(a_row.mode) + " " +
           timings[static_cast<int>(a_row.timing)] + " " + ops[static_cast<int>(a_row.op)];
}

StubTiming StubTimingOf(Timing a_timing) {
    switch (a_timing) {
        case Timing::Instant:
            return StubTiming::Instant();
        case Timing::Delayed:
            return StubTiming::Frames(1);
        case Timing::Never:
            break;
    }
    return StubTiming::Never();
}

// The rows of one timing in which every interruption finds the collection complete, as it
// completed inside Play: nothing happens but the replay, which plays the entry again.
std::vector<Row> CompletedInsidePlay(Kind a_kind, ActionPlayMode a_mode, Timing a_timing,
                                     const char* a_entry, const char* a_replayedEntry) {
    return {{a_kind, a_mode, a_timing, Op::Stop, a_entry, "P", {}},
            {a_kind, a_mode, a_timing, Op::Skip, a_entry, "P", {}},
            {a_kind, a_mode, a_timing, Op::Revert, a_entry, "P", {}},
            {a_kind, a_mode, a_timing, Op::Replay, a_replayedEntry, "PO", {}}};
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    const auto add = [&rows](std::vector<Row> a_rows) {
        rows.insert(rows.end(), a_rows.begin(), a_rows.end());
    };
    for (const Kind kind : {Kind::Seq, Kind::Par}) {
        // Instant: every play completes inside Play, whatever the mode.
        for (const ActionPlayMode mode : {W, N, O, S, R}) {
            add(CompletedInsidePlay(kind, mode, Timing::Instant, "Play Completed",
                                    "Play Completed Play Completed"));
        }
        // A NonWaiting entry is passed at once: the collection completes inside Play and
        // the entry runs on by itself.
        add(CompletedInsidePlay(kind, N, Timing::Delayed, "Play Completed", "Play Play Completed"));
        add(CompletedInsidePlay(kind, N, Timing::Never, "Play", "Play Play"));
    }
    const Kind q = Kind::Seq;
    const Kind p = Kind::Par;
    const Timing d = Timing::Delayed;
    const Timing x = Timing::Never;
    add({
        // A sequence's stop preempts its current entry and emits nothing itself: it goes on
        // when the entry completes, so a stopped entry that does not complete holds it.
        // Replaying while the entry runs starts it again (it is connected already).
        {q, W, d, Op::Stop, "Play Completed", "F", {}},
        {q, W, d, Op::Skip, "Play Completed", "F", {}},
        {q, W, d, Op::Revert, "Play Completed", "F", {kReset}},
        {q, W, d, Op::Replay, "Play Play Completed", "F", {kTwice}},
        {q, O, d, Op::Stop, "Play Stop", "", {}},
        {q, O, d, Op::Skip, "Play Stop", "", {}},
        {q, O, d, Op::Revert, "Play Stop", "", {kReset}},
        {q, O, d, Op::Replay, "Play Play Completed", "F", {kTwice}},
        {q, S, d, Op::Stop, "Play Skip Completed", "O", {}},
        {q, S, d, Op::Skip, "Play Skip Completed", "O", {}},
        {q, S, d, Op::Revert, "Play Skip Completed", "O", {kReset}},
        {q, S, d, Op::Replay, "Play Play Completed", "F", {kTwice}},
        {q, R, d, Op::Stop, "Play Stop Reset", "", {}},
        {q, R, d, Op::Skip, "Play Stop Reset", "", {}},
        {q, R, d, Op::Revert, "Play Stop Reset", "", {kReset}},
        {q, R, d, Op::Replay, "Play Play Completed", "F", {kTwice}},
        {q, W, x, Op::Stop, "Play", "", {}},
        {q, W, x, Op::Skip, "Play", "", {}},
        {q, W, x, Op::Revert, "Play", "", {kReset}},
        {q, W, x, Op::Replay, "Play Play", "", {kTwice}},
        {q, O, x, Op::Stop, "Play Stop", "", {}},
        {q, O, x, Op::Skip, "Play Stop", "", {}},
        {q, O, x, Op::Revert, "Play Stop", "", {kReset}},
        {q, O, x, Op::Replay, "Play Play", "", {kTwice}},
        {q, S, x, Op::Stop, "Play Skip Completed", "O", {}},
        {q, S, x, Op::Skip, "Play Skip Completed", "O", {}},
        {q, S, x, Op::Revert, "Play Skip Completed", "O", {kReset}},
        {q, S, x, Op::Replay, "Play Play", "", {kTwice}},
        {q, R, x, Op::Stop, "Play Stop Reset", "", {}},
        {q, R, x, Op::Skip, "Play Stop Reset", "", {}},
        {q, R, x, Op::Revert, "Play Stop Reset", "", {kReset}},
        {q, R, x, Op::Replay, "Play Play", "", {kTwice}},
        // A parallel's stop takes its optional entries out and completes once nothing is
        // left waiting, whether or not the stopped entry completes; a Wait entry is still
        // awaited. Replaying while an entry is awaited logs the play-list error and starts
        // every entry of the play list, the old one too.
        {p, W, d, Op::Stop, "Play Completed", "F", {}},
        {p, W, d, Op::Skip, "Play Completed", "F", {}},
        {p, W, d, Op::Revert, "Play Completed", "F", {kReset}},
        {p, W, d, Op::Replay, "Play Play Play Completed", "F", {kReplay, kTwice, kTwice}},
        {p, O, d, Op::Stop, "Play Stop", "O", {}},
        {p, O, d, Op::Skip, "Play Stop", "O", {}},
        {p, O, d, Op::Revert, "Play Stop", "O", {kReset}},
        {p, O, d, Op::Replay, "Play Play Play Completed", "F", {kReplay, kTwice, kTwice}},
        {p, S, d, Op::Stop, "Play Skip Completed", "O", {}},
        {p, S, d, Op::Skip, "Play Skip Completed", "O", {}},
        {p, S, d, Op::Revert, "Play Skip Completed", "O", {kReset}},
        {p, S, d, Op::Replay, "Play Play Play Completed", "F", {kReplay, kTwice, kTwice}},
        {p, R, d, Op::Stop, "Play Stop Reset", "O", {}},
        {p, R, d, Op::Skip, "Play Stop Reset", "O", {}},
        {p, R, d, Op::Revert, "Play Stop Reset", "O", {kReset}},
        {p, R, d, Op::Replay, "Play Play Play Completed", "F", {kReplay, kTwice, kTwice}},
        {p, W, x, Op::Stop, "Play", "", {}},
        {p, W, x, Op::Skip, "Play", "", {}},
        {p, W, x, Op::Revert, "Play", "", {kReset}},
        {p, W, x, Op::Replay, "Play Play Play", "", {kReplay, kTwice, kTwice}},
        {p, O, x, Op::Stop, "Play Stop", "O", {}},
        {p, O, x, Op::Skip, "Play Stop", "O", {}},
        {p, O, x, Op::Revert, "Play Stop", "O", {kReset}},
        {p, O, x, Op::Replay, "Play Play Play", "", {kReplay, kTwice, kTwice}},
        {p, S, x, Op::Stop, "Play Skip Completed", "O", {}},
        {p, S, x, Op::Skip, "Play Skip Completed", "O", {}},
        {p, S, x, Op::Revert, "Play Skip Completed", "O", {kReset}},
        {p, S, x, Op::Replay, "Play Play Play", "", {kReplay, kTwice, kTwice}},
        {p, R, x, Op::Stop, "Play Stop Reset", "O", {}},
        {p, R, x, Op::Skip, "Play Stop Reset", "O", {}},
        {p, R, x, Op::Revert, "Play Stop Reset", "O", {kReset}},
        {p, R, x, Op::Replay, "Play Play Play", "", {kReplay, kTwice, kTwice}},
    });
    return rows;
}

std::shared_ptr<ActionCollection> MakeCollection(Kind a_kind) {
    if (a_kind == Kind::Seq) {
        return KObject::Make<ActionSequence>(Key("Collection"));
    }
    return KObject::Make<ActionParallel>(Key("Collection"));
}

class PlayModeTable : public testsupport::EngineTest {};

TEST_F(PlayModeTable, EveryModeTimingAndInterruptionCompletesEmitsAndLogsAsPinned) {
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2U * 5U * 3U * 4U);
    for (const Row& row : rows) {
        SCOPED_TRACE(NameOf(row));
        const std::size_t logStart = testsupport::EngineLog().size();
        auto entry = KObject::Make<StoppableStubAction>(Key("Entry"), StubTimingOf(row.timing));
        auto collection = MakeCollection(row.kind);
        collection->Push(entry, row.mode);
        auto outer = KObject::Make<ActionSequence>(Key("Outer"));
        outer->Push(collection, ActionPlayMode::OptionalRevert);
        const CompletionCounter completed(*collection);
        std::string done;
        const auto mark = [&](char a_letter, int a_before) {
            done.append(static_cast<std::size_t>(completed.Count() - a_before), a_letter);
            return completed.Count();
        };

        if (row.op == Op::Revert) {
            outer->Play();
        } else {
            collection->Play();
        }
        int count = mark('P', 0);
        switch (row.op) {
            case Op::Stop:
                collection->Stop();
                break;
            case Op::Skip:
                collection->Skip();
                break;
            case Op::Revert:
                outer->Stop();
                break;
            case Op::Replay:
                collection->Play();
                break;
        }
        count = mark('O', count);
        StepFrames(3);
        mark('F', count);

        EXPECT_EQ(entry->Trace(), row.entry);
        EXPECT_EQ(done, row.done);
        const auto& log = testsupport::EngineLog();
        std::vector<std::string> logged;
        for (std::size_t i = logStart; i < log.size(); ++i) {
            if (log[i].type == platform::LogType::Warning ||
                log[i].type == platform::LogType::Error) {
                logged.push_back(log[i].text);
            }
        }
        ASSERT_EQ(logged.size(), row.logs.size());
        for (std::size_t i = 0; i < logged.size(); ++i) {
            EXPECT_NE(logged[i].find(row.logs[i]), std::string::npos) << logged[i];
        }
        entry->Complete();  // ends what a row left running, so nothing waits for ever
    }
}

}  // namespace
