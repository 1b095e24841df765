/*
 * Checks that a command behaviour makes its command lazily, once, and then passes calls and
 * connections on to it. The fixture builds a scene object with a key, and a test adds a behaviour
 * whose command is a fake it can inspect. Settings on that behaviour are copied into the command
 * when it is made, so they have to be set before anything asks for the command. The collection
 * tests build a command out of other behaviours' commands in the same lazy way.
 */
#include "core/basic/engine/AbstractCommandKBehavior.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../CommandMocks.h"
#include "../ObjectMocks.h"
#include "core/basic/CommandCollection.h"
#include "core/basic/Keys.h"
#include "core/basic/engine/CommandCollectionKBehavior.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

using commandtest::FakeCommand;
using kel::basic::CommandCollection;
using kel::basic::ICommandPtr;
using kel::basic::KObject;
using kel::basic::engine::AbstractCommandKBehavior;
using kel::basic::engine::CommandCollectionKBehavior;
using kel::structure::Key;
using kel::structure::KeyHolderWriter;
using objecttest::Counter;
using objecttest::MockKObject;

namespace {

// A command behaviour whose command is a FakeCommand with the behaviour's id.
class FakeCommandKBehavior : public AbstractCommandKBehavior {
public:
    bool canExecute = true;
    bool result = true;
    // Makes createCommand return null, to show how the behaviour answers when it has no command.
    bool makesNone = false;
    // Counts the attempts, including those that return null.
    int made = 0;
    // Not owned; the string must outlive the commands that were given it.
    std::string* log = nullptr;

protected:
    // Runs after the behaviour has been added to its object, so Id() can already be asked for
    // here. canExecute and result are read at this moment; changing them later does not reach a
    // command that exists.
    ICommandPtr createCommand() override {
        ++made;
        if (makesNone) {
            return nullptr;
        }
        return KObject::Make<FakeCommand>(Id(), canExecute, result, log);
    }
};

class CommandKBehaviorTest : public testsupport::EngineTest {
protected:
    // A scene object with a key holder of the given key.
    platform::SceneObject* Named(const std::string& a_key) {
        // The object's name and its key are the same text. The key holder goes on before the
        // caller adds its behaviour, which the tests then expect to report that key as its Id().
        platform::SceneObject* object = Engine().CreateObject(a_key);
        object->AddBehavior<KeyHolderWriter>(Key(a_key));
        return object;
    }
};

}  // namespace

TEST_F(CommandKBehaviorTest, MakesItsCommandOnFirstUseEvenWhenStateIsReadFirstAndKeepsIt) {
    auto* behaviour = Named("Reward")->AddBehavior<FakeCommandKBehavior>();
    EXPECT_EQ(behaviour->made, 0);
    // The fake command has no state, so null is the right answer and no sign of a missing command;
    // the counter shows that asking made one.
    EXPECT_EQ(behaviour->State(), nullptr);
    EXPECT_EQ(behaviour->made, 1);
    EXPECT_TRUE(behaviour->CanExecute());
    EXPECT_TRUE(behaviour->Execute());
    behaviour->EvaluateExecute();
    EXPECT_EQ(behaviour->made, 1);

    // The raw pointer stays usable because the behaviour keeps the command it made.
    auto* command = dynamic_cast<FakeCommand*>(behaviour->Command().get());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(behaviour->KObject(), behaviour->Command());
    EXPECT_EQ(command->executions, 1);
    EXPECT_EQ(command->Id(), Key("Reward"));
    EXPECT_EQ(behaviour->Id(), Key("Reward"));
}

TEST_F(CommandKBehaviorTest, ConnectionsMadeToTheBehaviorGoToTheCommand) {
    auto* behaviour = Named("Reward")->AddBehavior<FakeCommandKBehavior>();
    auto subscriber = KObject::Make<MockKObject>();
    Counter changes;
    // This is the first use of the behaviour, so connecting has to make the command as well.
    ASSERT_TRUE(behaviour->Connect(subscriber.get(), kel::basic::Keys::Command().CanExecute,
                                   changes.Slot()));
    auto* command = dynamic_cast<FakeCommand*>(behaviour->Command().get());
    ASSERT_NE(command, nullptr);
    // The connection is found in the command's own bookkeeping, not merely relayed by the
    // behaviour.
    EXPECT_FALSE(command->PublishingBookkeeper().IsEmpty());
    // The command was made with canExecute true, so this is a real change and the slot is called
    // once.
    command->SetCanExecute(false);
    EXPECT_EQ(changes.calls, 1);
    EXPECT_FALSE(behaviour->CanExecute());
}

TEST_F(CommandKBehaviorTest, WithoutACommandItAnswersFalseOrNone) {
    auto* behaviour = Named("Broken")->AddBehavior<FakeCommandKBehavior>();
    behaviour->makesNone = true;
    EXPECT_EQ(behaviour->State(), nullptr);
    EXPECT_FALSE(behaviour->CanExecute());
    EXPECT_FALSE(behaviour->Execute());
    // There is no result to compare: the call only has to get by without a command.
    behaviour->EvaluateExecute();
    EXPECT_EQ(behaviour->KObject(), nullptr);
    EXPECT_FALSE(behaviour->HasSignal(kel::basic::Keys::Command().CanExecute));
}

TEST_F(CommandKBehaviorTest, ACollectionHoldsTheListedCommandsInOrderAndSkipsMissingEntries) {
    std::string order;
    auto* first = Named("A")->AddBehavior<FakeCommandKBehavior>();
    auto* gone = Named("Gone")->AddBehavior<FakeCommandKBehavior>();
    auto* last = Named("B")->AddBehavior<FakeCommandKBehavior>();
    first->log = &order;
    gone->log = &order;
    last->log = &order;
    // Set before the first use of the collection, because that is when the member commands are
    // made.
    last->result = false;
    auto* collection = Named("Rewards")->AddBehavior<CommandCollectionKBehavior>();
    collection->SetCommands({first, nullptr, gone, last});
    // The object goes after it was listed but before the collection makes its command, so the list
    // then holds a null and a destroyed entry. gone must not be used from here on.
    Engine().DestroyImmediate(&gone->Object());

    EXPECT_TRUE(collection->CanExecute());
    // A runs and succeeds, then B runs and fails, so the log reads AB and the whole collection
    // reports false.
    EXPECT_FALSE(collection->Execute());
    EXPECT_EQ(order, "AB");
    auto* command = dynamic_cast<CommandCollection*>(collection->Command().get());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Id(), Key("Rewards"));
    ASSERT_EQ(command->Commands().size(), 2u);
    EXPECT_EQ(command->Commands()[0], first->Command());
    EXPECT_EQ(command->Commands()[1], last->Command());
}

TEST_F(CommandKBehaviorTest, ACollectionListingItselfLogsAnErrorAndLeavesItselfOut) {
    auto* member = Named("A")->AddBehavior<FakeCommandKBehavior>();
    // The false expected from the collection comes from this member, which shows that it is still
    // consulted although the entry before it was left out.
    member->canExecute = false;
    auto* collection = Named("Loop")->AddBehavior<CommandCollectionKBehavior>();
    // Making the collection's command asks each entry for its command, and the first entry is the
    // collection itself, still in the middle of making it.
    collection->SetCommands({collection, member});
    EXPECT_FALSE(collection->CanExecute());
    auto* command = dynamic_cast<CommandCollection*>(collection->Command().get());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Commands().size(), 1u);
    // Exactly one message although the command was used twice, so the second use did not try to
    // make it again.
    EXPECT_EQ(testsupport::EngineLogCount("command Loop is asked for while it is made"), 1u);
}
