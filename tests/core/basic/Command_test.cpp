/*
 * Checks the commands, from a single one up to the collection that runs several as one, along with
 * the store that keeps them by id, the condition checker and the scheduler's intervals. Commands
 * publish whether they can execute and which state they are in as properties, so the tests attach
 * a counter and check when a change is signalled. Fake commands return a preset result and count
 * their runs, which shows which command really ran and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CommandMocks.h"
#include "ObjectMocks.h"
#include "core/basic/CommandAccess.h"
#include "core/basic/CommandCollection.h"
#include "core/basic/CompleteableCommand.h"
#include "core/basic/ConditionChecker.h"
#include "core/basic/EmptyCommand.h"
#include "core/basic/Keys.h"
#include "core/basic/Scheduler.h"
#include "core/basic/WhenCompleted.h"

using commandtest::FakeCommand;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::CommandAccess;
using kel::basic::CommandCollection;
using kel::basic::CompleteableCommand;
using kel::basic::ConditionChecker;
using kel::basic::EmptyCommand;
using kel::basic::KObject;
using kel::basic::MakeIncrementalId;
using kel::basic::Scheduler;
using kel::basic::SlotDelegate;
using kel::structure::Key;
using objecttest::Counter;
using objecttest::MockKObject;

namespace {

const kel::basic::Keys::CommandKeys& CommandKeys() {
    return kel::basic::Keys::Command();
}

// A command that completes when told to.
class LaterCommand : public CompleteableCommand {
public:
    LaterCommand() : CompleteableCommand(Key("Later")) {}
    // Succeeds without completing, so that a test can tell having executed from having completed.
    // Only Finish completes the command.
    bool Execute() override { return true; }
    void Finish() { complete(); }
};

}  // namespace

// Members as pairs (can execute, Execute result).
struct CollectionCase {
    const char* name;
    std::vector<std::pair<bool, bool>> members;
    bool canExecute;
    bool result;
};
// GoogleTest finds this function by the argument's type and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CollectionCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class CommandCollectionMembers : public testing::TestWithParam<CollectionCase> {};

TEST_P(CommandCollectionMembers, CanExecuteAndResultAreTheAndOfEveryMemberAndAllMembersRun) {
    const CollectionCase& c = GetParam();
    auto collection = KObject::Make<CommandCollection>(Key("Rewards"));
    // Shared by all members, each of which appends its id when run. Three members in the right
    // order give 012.
    std::string order;
    std::vector<std::shared_ptr<FakeCommand>> members;
    for (std::size_t i = 0; i < c.members.size(); ++i) {
        members.push_back(KObject::Make<FakeCommand>(Key(std::to_string(i)), c.members[i].first,
                                                     c.members[i].second, &order));
        collection->Push(members.back());
    }
    // A null member is ignored: the expected values below are the same as without it, even for the
    // collection that is otherwise empty.
    collection->Push(nullptr);
    EXPECT_EQ(collection->CanExecute(), c.canExecute);
    // A failing member does not stop the run. In MiddleFails the second member returns false, yet
    // the third still runs and the order is 012, while the overall result is false.
    EXPECT_EQ(collection->Execute(), c.result);
    std::string expectedOrder;
    for (std::size_t i = 0; i < c.members.size(); ++i) {
        expectedOrder += std::to_string(i);
        EXPECT_EQ(members[i]->executions, 1);
    }
    EXPECT_EQ(order, expectedOrder);
}

// Empty gives true for both values, as an AND over no members does. OneCannotExecute shows that
// Execute does not ask CanExecute first: the member that can not execute is run all the same, and
// the result is true.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandCollectionMembers,
    testing::Values(
        CollectionCase{"Empty", {}, true, true},
        CollectionCase{"AllSucceed", {{true, true}, {true, true}}, true, true},
        CollectionCase{"MiddleFails", {{true, true}, {true, false}, {true, true}}, true, false},
        CollectionCase{
            "OneCannotExecute", {{true, true}, {false, true}, {true, true}}, false, true}),
    [](const testing::TestParamInfo<CollectionCase>& a_info) { return a_info.param.name; });

TEST(CommandCollection, FollowsAMembersCanExecuteOnlyOnPushOrEvaluateAndSignalsTheChange) {
    auto collection = KObject::Make<CommandCollection>(Key("Rewards"));
    auto member = KObject::Make<FakeCommand>(Key("Rad"));
    auto subscriber = KObject::Make<MockKObject>();
    Counter changes;
    ASSERT_TRUE(collection->Connect(subscriber.get(), CommandKeys().CanExecute, changes.Slot()));
    collection->Push(member);
    // Pushing evaluates the members, but a value that stays true is no change and emits nothing.
    EXPECT_EQ(changes.calls, 0);  // still true

    // The collection does not listen to its members, so it goes on reporting true until
    // EvaluateExecute asks them again. Code that changes a member has to call that itself.
    member->SetCanExecute(false);
    EXPECT_TRUE(collection->CanExecute());
    collection->EvaluateExecute();
    EXPECT_FALSE(collection->CanExecute());
    EXPECT_EQ(changes.calls, 1);
}

TEST(AbstractCommand, PublishesCanExecuteAndItsStateAsSignalizingProperties) {
    auto command = KObject::Make<FakeCommand>(Key("Rad"), false);
    EXPECT_EQ(command->State(), nullptr);
    EXPECT_TRUE(command->HasProperty(CommandKeys().CanExecute));
    EXPECT_TRUE(command->HasSignal(CommandKeys().ExcutionState));
    EXPECT_EQ(command->Type().Type().FullPath(), "Command");
    auto subscriber = KObject::Make<MockKObject>();
    Counter changes;
    ASSERT_TRUE(command->Connect(subscriber.get(), CommandKeys().ExcutionState, changes.Slot()));
    command->SetState(MakeIncrementalId(Key("Running")));
    // A separate id object with the same key. The property compares the ids and not the pointers,
    // so the counter stays at 1.
    command->SetState(MakeIncrementalId(Key("Running")));  // an equal id is no change
    EXPECT_EQ(changes.calls, 1);
    EXPECT_EQ(command->State()->Id(), Key("Running"));
}

TEST(EmptyCommand, CanExecuteDoesNothingAndReadsAsTheEmptyText) {
    auto command = KObject::Make<EmptyCommand>(Key("Nothing"));
    EXPECT_TRUE(command->CanExecute());
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(command->ToString(), "");
    EXPECT_EQ(command->Id(), Key("Nothing"));
}

TEST(CompleteableCommand, CompletesWhenItsWorkSaysSoAndEmitsWithItselfAsSender) {
    auto command = KObject::Make<LaterCommand>();
    auto subscriber = KObject::Make<MockKObject>();
    // Has to be connected before Finish, since the signal goes out at the moment of completion.
    EXPECT_TRUE(WhenCompleted(command, subscriber.get(),
                              SlotDelegate(subscriber.get(), &MockKObject::OnSignal)));
    EXPECT_FALSE(command->Completed());
    command->Finish();
    EXPECT_TRUE(command->Completed());
    ASSERT_EQ(subscriber->calls, 1);
    EXPECT_EQ(subscriber->lastParameter->Sender(),
              static_cast<kel::basic::ISignalPublisher*>(command.get()));
}

TEST(CommandAccess, HoldsOneCommandPerIdAndRefusesTheRest) {
    CommandAccess access;
    auto first = KObject::Make<FakeCommand>(Key("Push"), true, true);
    // Returns false where the first command returns true, so the true from ExecuteCommand below
    // can only come from the first one.
    auto second = KObject::Make<FakeCommand>(Key("Push"), true, false);
    EXPECT_TRUE(access.AddCommand(first));
    EXPECT_FALSE(access.AddCommand(second));
    EXPECT_FALSE(access.AddCommand(nullptr));
    EXPECT_TRUE(access.HasCommand(Key("Push")));
    EXPECT_EQ(access.Command(Key("Push")), first);
    EXPECT_TRUE(access.ExecuteCommand(Key("Push")));
    EXPECT_EQ(second->executions, 0);

    EXPECT_EQ(access.Command(Key("Pop")), nullptr);
    // An unknown id gives the same false as a command that ran and failed. Callers who need the
    // difference must ask HasCommand.
    EXPECT_FALSE(access.ExecuteCommand(Key("Pop")));
    EXPECT_FALSE(access.RemoveCommand(Key("Pop")));
    EXPECT_TRUE(access.RemoveCommand(Key("Push")));
    EXPECT_FALSE(access.HasCommand(Key("Push")));
    // The id is free again after the removal, so the command refused earlier is now accepted.
    EXPECT_TRUE(access.AddCommand(second));
}

TEST(ConditionChecker, PassesByDefaultOrWithoutAPredicateAndElseAsksIt) {
    ConditionChecker checker;
    EXPECT_TRUE(checker.Check());
    checker.Set(nullptr);
    EXPECT_TRUE(checker.Check());
    bool answer = false;
    // The predicate reads answer by reference and is asked on each Check, so the changed value
    // shows at once without another Set.
    checker.Set([&answer] { return answer; });
    EXPECT_FALSE(checker.Check());
    answer = true;
    EXPECT_TRUE(checker.Check());
    // Set back to false first. Were the predicate still in use after Default, the last check would
    // fail.
    answer = false;
    checker.Default();
    EXPECT_TRUE(checker.Check());
}

TEST(Scheduler, NextUpdateByPriority) {
    // The last two entries are no real priorities. Both get 0.1 seconds, the same interval as
    // High, and not zero or an error.
    const std::vector<std::pair<Key, float>> cases = {{Scheduler::Priority::k_Low(), 0.5F},
                                                      {Scheduler::Priority::k_Medium(), 0.2F},
                                                      {Scheduler::Priority::k_High(), 0.1F},
                                                      {Scheduler::k_NoUpdate(), 0.1F},
                                                      {Key(), 0.1F}};
    for (const auto& [priority, seconds] : cases) {
        EXPECT_FLOAT_EQ(Scheduler::NextUpdate(priority), seconds) << priority.FullPath();
    }
}
