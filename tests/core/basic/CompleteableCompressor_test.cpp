/*
 * Exercises a compressor that turns a list of completables into one, which completes when the last
 * open part does. With no open part it is complete from construction and emits nothing, so a
 * listener learns of that through WhenCompleted or Completed() instead of the signal. The tests
 * complete parts in chosen orders, repeat some completions, and count what a subscriber receives.
 * They also check that the compressor drops its connections on completing and that it lives by
 * itself just as long as it is waiting.
 */
#include "core/basic/CompleteableCompressor.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ObjectMocks.h"
#include "core/basic/Completeable.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/Keys.h"
#include "core/basic/WhenCompleted.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::Completeable;
using kel::basic::CompleteableCompressor;
using kel::basic::CompletedCompleteable;
using kel::basic::ICompleteable;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using objecttest::Counter;
using objecttest::MockKObject;

namespace {

const kel::structure::Key& Completed() {
    return kel::basic::Keys::Signal().Completed;
}

// Has no conditions, so the flag completes it at once.
std::shared_ptr<Completeable> Done() {
    auto done = KObject::Make<Completeable>();
    done->SignalizeComplete();
    return done;
}

}  // namespace

// Parts given as 'o' (open, completed by the test in order), 'c' (a complete
// Completeable) or 'C' (a CompletedCompleteable).
struct CompressorCase {
    const char* name;
    std::string parts;
};
void PrintTo(const CompressorCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class CompressorParts : public testing::TestWithParam<CompressorCase> {};

TEST_P(CompressorParts, EmitsOnceWhenTheLastOpenPartCompletesAndNeverWhenNoneIsOpen) {
    const std::string& parts = GetParam().parts;
    // The list keeps the order given in the case, while the two vectors below keep the parts that
    // the test signals itself.
    std::vector<std::shared_ptr<ICompleteable>> list;
    std::vector<std::shared_ptr<Completeable>> open;
    std::vector<std::shared_ptr<Completeable>> complete;
    for (const char part : parts) {
        if (part == 'o') {
            open.push_back(KObject::Make<Completeable>());
            list.push_back(open.back());
        } else if (part == 'c') {
            complete.push_back(Done());
            list.push_back(complete.back());
        } else {
            list.push_back(CompletedCompleteable::Make());
        }
    }
    auto compressor = KObject::Make<CompleteableCompressor>(list);
    auto subscriber = KObject::Make<MockKObject>();
    Counter counter;
    // The compressor looked at its parts on construction, before this connection. With no open
    // part it is therefore complete already and the counter stays at 0.
    compressor->Connect(subscriber.get(), Completed(), counter.Slot());
    EXPECT_EQ(compressor->Completed(), open.empty());

    for (std::size_t i = 0; i < open.size(); ++i) {
        for (const auto& part : complete) {
            part->SignalizeComplete();  // complete parts that emit again change nothing
        }
        EXPECT_EQ(counter.calls, 0);
        open[i]->SignalizeComplete();
        // For "oo" this is false after the first part and true after the second; for "cocC" the
        // single open part is enough.
        EXPECT_EQ(compressor->Completed(), i + 1 == open.size());
    }
    EXPECT_EQ(counter.calls, open.empty() ? 0 : 1);
    EXPECT_TRUE(compressor->Completed());

    // Complete now: disconnected from everything; later emissions and listeners see nothing.
    EXPECT_TRUE(compressor->SubscribingBookkeeper().IsEmpty());
    for (const auto& part : open) {
        part->SignalizeComplete();
    }
    for (const auto& part : complete) {
        part->SignalizeComplete();
    }
    // A listener that connects after completion is accepted but not called for what has already
    // happened.
    Counter late;
    compressor->Connect(subscriber.get(), Completed(), late.Slot());
    EXPECT_EQ(counter.calls, open.empty() ? 0 : 1);
    EXPECT_EQ(late.calls, 0);
}

// Covers an empty list, complete parts alone, open parts alone, and an open part between complete
// ones of both kinds.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompressorParts,
    testing::Values(CompressorCase{"Empty", ""}, CompressorCase{"AllComplete", "ccC"},
                    CompressorCase{"OneOpen", "o"}, CompressorCase{"TwoOpen", "oo"},
                    CompressorCase{"OpenAmongComplete", "cocC"}),
    [](const testing::TestParamInfo<CompressorCase>& a_info) { return a_info.param.name; });

TEST(CompleteableCompressor, APartCompletingTwiceBeforeTheOthersDoesNotCompleteIt) {
    auto a = KObject::Make<Completeable>();
    auto b = KObject::Make<Completeable>();
    // The null entry counts as no part: once a and b are complete the compressor completes without
    // it.
    auto compressor = KObject::Make<CompleteableCompressor>(
        std::vector<std::shared_ptr<ICompleteable>>{a, b, nullptr});
    auto subscriber = KObject::Make<MockKObject>();
    Counter counter;
    compressor->Connect(subscriber.get(), Completed(), counter.Slot());
    a->SignalizeComplete();
    // Two completions for two open parts, yet both from a. A bare count of signals would reach 2
    // here and complete too early.
    a->SignalizeComplete();
    EXPECT_FALSE(compressor->Completed());
    b->SignalizeComplete();
    EXPECT_EQ(counter.calls, 1);
    // The compressor is still held here, so the empty record shows that completing ended the
    // connection, not destruction.
    EXPECT_TRUE(subscriber->SubscribingBookkeeper().IsEmpty());
    // The type key is spelled differently from the class name, so code that looks it up by text
    // needs this spelling.
    EXPECT_EQ(compressor->Type().Type().FullPath(), "CompletableCompressor");
}

TEST(CompleteableCompressor, KeepsItselfAndItsPartsAliveUntilCompleteAndThenLetsGo) {
    // The part completes through a condition the test holds; nobody else holds the part
    // or the compressor.
    auto condition = KObject::Make<Completeable>();
    std::weak_ptr<Completeable> part;
    std::weak_ptr<CompleteableCompressor> compressor;
    auto subscriber = KObject::Make<MockKObject>();
    Counter counter;
    {
        auto made = KObject::Make<Completeable>();
        // Flagged but waiting on the condition, so the part is still open when the compressor
        // receives it.
        made->WaitFor(condition);
        made->SignalizeComplete();
        part = made;
        auto madeCompressor = KObject::Make<CompleteableCompressor>(
            std::vector<std::shared_ptr<ICompleteable>>{made});
        // The compressor is open, so this connects the slot and returns true without calling it.
        // The call is unqualified and found through the namespace of its argument.
        EXPECT_TRUE(WhenCompleted(madeCompressor, subscriber.get(), counter.Slot()));
        compressor = madeCompressor;
    }
    // After the block, the waiting compressor holds itself and the part.
    EXPECT_FALSE(part.expired());
    EXPECT_FALSE(compressor.expired());
    condition->SignalizeComplete();
    EXPECT_EQ(counter.calls, 1);
    // Completion released both within the condition's emission, with no further call needed.
    EXPECT_TRUE(part.expired());
    EXPECT_TRUE(compressor.expired());
}

TEST(CompleteableCompressor, OverCompletePartsIsNotKeptAliveAndRunsWhenCompletedCallersAtOnce) {
    std::weak_ptr<CompleteableCompressor> watch;
    auto subscriber = KObject::Make<MockKObject>();
    Counter counter;
    {
        // Both parts are complete, so there is nothing to wait for and the compressor takes no
        // hold on itself.
        auto compressor = KObject::Make<CompleteableCompressor>(
            std::vector<std::shared_ptr<ICompleteable>>{Done(), CompletedCompleteable::Make()});
        watch = compressor;
        EXPECT_TRUE(WhenCompleted(compressor, subscriber.get(), counter.Slot()));
    }
    // The one call came from WhenCompleted directly, as the compressor itself emits nothing here.
    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(watch.expired());
}
