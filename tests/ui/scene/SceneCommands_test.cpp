// The scene commands over the scene stack, and the behaviours that carry them: pushing and
// completing at once, pushing and waiting for the pop, popping; when they can execute.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneStackFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"
#include "ui/UITestSupport.h"
#include "ui/scene/SceneLoadAndWaitCommand.h"
#include "ui/scene/SceneLoadCommand.h"
#include "ui/scene/ScenePopCommand.h"
#include "ui/scene/engine/SceneLoadAndWaitCommandKBehavior.h"
#include "ui/scene/engine/SceneLoadCommandKBehavior.h"
#include "ui/scene/engine/ScenePopCommandKBehavior.h"

namespace {

using kel::basic::KObject;
using kel::scene::SceneLoadAndWaitCommand;
using kel::scene::SceneLoadCommand;
using kel::scene::ScenePopCommand;
using kel::structure::Key;
using scenetest::SceneStackTest;
using scenetest::Strings;
using PushMode = kel::scene::SceneStack::PushMode;
using PopMode = kel::scene::SceneStack::PopMode;

// The name under which the listener counts the Completed signal.
const std::string kCompleted = "Completed";

class SceneCommands : public SceneStackTest {
protected:
    // Counts the command's Completed signals.
    std::shared_ptr<uitest::Listener> Listen(KObject& a_command) {
        auto listener = uitest::MakeListener();
        listener->Listen(a_command, kel::basic::Keys::Signal().Completed);
        return listener;
    }
    // True while the command holds a connection to the entry of the id.
    bool ConnectedToEntry(const SceneLoadAndWaitCommand& a_command, const char* a_id) {
        // Searches the loaded scenes and not the stack, so an entry that was hidden but stayed
        // loaded is still examined. False can mean either no connection or no loaded entry of that
        // id.
        for (kel::scene::AbstractSceneEntry* entry : Stack().LoadedScenes()) {
            if (entry->Id() == Key(a_id) &&
                a_command.SubscribingBookkeeper().ContainsPublisher(entry->KObject().get())) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(SceneCommands, ALoadCommandCompletesWhenExecuteReturnsWhileItsSceneStillLoads) {
    // Until Configure has named a scene the command cannot execute: it returns false, logs its own
    // key and leaves no push pending.
    const auto command = KObject::Make<SceneLoadCommand>(Key("OpenA"));
    EXPECT_FALSE(command->CanExecute());
    EXPECT_FALSE(command->Execute());
    EXPECT_TRUE(testsupport::EngineLogContains("OpenA cannot push"));
    EXPECT_EQ(Stack().PendingCount(), 0U);

    const auto listener = Listen(*command);
    // The flag comes last here, whereas Stack().Push takes it before the mode.
    command->Configure(Key("A"), PushMode::Additive, false);
    EXPECT_TRUE(command->CanExecute());
    EXPECT_TRUE(command->Execute());
    EXPECT_TRUE(command->Completed());
    EXPECT_EQ(listener->Count(kCompleted), 1U);
    // One push is pending and Main is still the one loaded scene, which proves that completion did
    // not wait for the load. A appears on the stack once the load has settled.
    EXPECT_EQ(Stack().PendingCount(), 1U);
    EXPECT_EQ(LoadedIds(), (Strings{"Main"}));
    Settle();
    EXPECT_EQ(StackIds(), (Strings{"Main", "A"}));

    EXPECT_TRUE(command->Execute());  // each execution completes anew
    EXPECT_EQ(listener->Count(kCompleted), 2U);
}

// One way for the awaited entry to be popped. A new row also needs a name that is valid as part of
// a test name.
struct WaitCase {
    const char* name;
    bool onStackAlready;  // the scene is loaded and on the stack before the command runs
    PopMode pop;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes, so it must stay in the namespace of WaitCase.
void PrintTo(const WaitCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class LoadAndWait : public SceneCommands, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(LoadAndWait, CompletesOnTheEntrysPopOnceAndThenLetsGoOfIt) {
    // Settling here makes sure the entry exists before the command runs, so the command can
    // connect to it at once.
    if (GetParam().onStackAlready) {
        Stack().Push(Key("A"), false, PushMode::Additive);
        Settle();
    }
    const auto command = KObject::Make<SceneLoadAndWaitCommand>(Key("OpenA"));
    command->Configure(Key("A"), PushMode::Additive, false);
    const auto listener = Listen(*command);
    EXPECT_TRUE(command->Execute());
    EXPECT_FALSE(command->Completed());
    // While the scene is still loading there is no entry to connect to, so the connection is made
    // later, when the load has settled. Either way it must be there before the pop.
    EXPECT_EQ(ConnectedToEntry(*command, "A"), GetParam().onStackAlready);
    Settle();
    EXPECT_TRUE(ConnectedToEntry(*command, "A"));
    EXPECT_FALSE(command->Completed());

    Stack().Pop(Key("A"), GetParam().pop);
    // Checked without a Settle in between: the pop itself completes the command, whichever mode it
    // uses.
    EXPECT_TRUE(command->Completed());
    EXPECT_EQ(listener->Count(kCompleted), 1U);
    EXPECT_FALSE(ConnectedToEntry(*command, "A"));
    EXPECT_EQ(command->WaitedEntry(), nullptr);

    // The same entry pushed and popped again (when it stayed loaded) completes nothing more.
    Stack().Push(Key("A"), false, PushMode::Additive);
    Settle();
    Stack().Pop(Key("A"), PopMode::Hide);
    EXPECT_EQ(listener->Count(kCompleted), 1U);
}

// The names become the ends of the test names, as in LoadingHide, so they must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Pops, LoadAndWait,
    ::testing::Values(WaitCase{"LoadingUnload", false, PopMode::Unload},
                      WaitCase{"LoadingUnloadSingle", false, PopMode::UnloadSingle},
                      WaitCase{"LoadingHide", false, PopMode::Hide},
                      WaitCase{"OnStackUnload", true, PopMode::Unload},
                      WaitCase{"OnStackHide", true, PopMode::Hide}),
    [](const ::testing::TestParamInfo<WaitCase>& a_info) { return a_info.param.name; });

TEST_F(SceneCommands, ALoadAndWaitLetsGoOfAnEntryThatIsDestroyedWithoutAPop) {
    const auto command = KObject::Make<SceneLoadAndWaitCommand>(Key("OpenA"));
    command->Configure(Key("A"), PushMode::Additive, false);
    command->Execute();
    Settle();
    kel::scene::AbstractSceneEntry* entry = command->WaitedEntry();
    ASSERT_NE(entry, nullptr);
    // Keeps the entry's KObject alive beyond the unload, so its address can still be looked up
    // afterwards. The entry pointer itself must not be used after the next push.
    const auto publisher = entry->KObject();
    ASSERT_TRUE(command->SubscribingBookkeeper().ContainsPublisher(publisher.get()));

    Stack().Push(Key("B"), false, PushMode::Single);  // unloads A's scene: no Popped
    Settle();
    EXPECT_EQ(command->WaitedEntry(), nullptr);
    EXPECT_FALSE(command->SubscribingBookkeeper().ContainsPublisher(publisher.get()));
    // Losing the entry this way ends the wait without completing it, since completion stands for a
    // pop.
    EXPECT_FALSE(command->Completed());
}

TEST_F(SceneCommands, ALoadAndWaitWhosePushFailsCompletes) {
    const auto command = KObject::Make<SceneLoadAndWaitCommand>(Key("OpenBare"));
    command->Configure(Key("Bare"), PushMode::Additive, false);
    command->Execute();
    Settle();
    // A failed push leaves no entry that could ever be popped, so the command completes instead of
    // waiting forever, and it keeps no connection.
    EXPECT_TRUE(command->Completed());
    EXPECT_TRUE(command->SubscribingBookkeeper().IsEmpty());
}

TEST_F(SceneCommands, ALoadAndWaitExecutedAgainWaitsOnlyForItsLastPush) {
    const auto command = KObject::Make<SceneLoadAndWaitCommand>(Key("Open"));
    const auto listener = Listen(*command);
    command->Configure(Key("A"), PushMode::Additive, false);
    command->Execute();
    Settle();
    command->Configure(Key("B"), PushMode::Additive, false);
    // The second execution replaces the wait for A, although A is still on the stack. Popping B
    // gives the one completion, and popping A afterwards adds none.
    command->Execute();
    Settle();
    Stack().Pop(Key("B"), PopMode::Hide);
    EXPECT_EQ(listener->Count(kCompleted), 1U);
    Stack().Pop(Key("A"), PopMode::Hide);
    EXPECT_EQ(listener->Count(kCompleted), 1U);
}

TEST_F(SceneCommands, APopCommandPopsWithItsModeAndCompletes) {
    Stack().Push(Key("A"), false, PushMode::Additive);
    Stack().Push(Key("B"), false, PushMode::Additive);
    Settle();
    const auto command = KObject::Make<ScenePopCommand>(Key("CloseA"));
    // Without Configure the pop command refuses to execute, like the load command above.
    EXPECT_FALSE(command->Execute());
    command->Configure(Key("A"), PopMode::UnloadSingle);
    EXPECT_TRUE(command->Execute());
    EXPECT_TRUE(command->Completed());
    // A lies below B, so popping it takes B off the stack as well. UnloadSingle unloads A's scene
    // alone, which is why B is gone from the stack but still loaded.
    EXPECT_EQ(StackIds(), (Strings{"Main"}));
    EXPECT_EQ(LoadedIds(), (Strings{"Main", "B"}));
}

// A scene object carrying a command behaviour, with a key holder of the id unless it is empty.
template <class T>
T* MakeBehavior(platform::Engine& a_engine, const char* a_id) {
    // The key holder is added before the behaviour, which takes its scene id from the same object.
    // An empty id leaves the holder out, the case in which a behaviour cannot execute; a_id must
    // not be null.
    platform::SceneObject* object = a_engine.CreateObject("Command");
    if (*a_id != '\0') {
        object->AddBehavior<kel::structure::KeyHolderWriter>(Key(a_id));
    }
    return object->AddBehavior<T>();
}

TEST_F(SceneCommands, BehaviorsRunTheirCommandOnTheirOwnIdAndNeedOne) {
    using kel::scene::engine::SceneLoadAndWaitCommandKBehavior;
    using kel::scene::engine::SceneLoadCommandKBehavior;
    using kel::scene::engine::ScenePopCommandKBehavior;

    EXPECT_FALSE(MakeBehavior<SceneLoadCommandKBehavior>(Engine(), "")->CanExecute());
    EXPECT_FALSE(MakeBehavior<SceneLoadAndWaitCommandKBehavior>(Engine(), "")->CanExecute());
    EXPECT_FALSE(MakeBehavior<ScenePopCommandKBehavior>(Engine(), "")->CanExecute());

    auto* load = MakeBehavior<SceneLoadCommandKBehavior>(Engine(), "Menu");
    load->SetPushMode(PushMode::Additive);
    load->SetConfigureScene(true);
    ASSERT_TRUE(load->CanExecute());
    EXPECT_TRUE(load->Execute());
    EXPECT_NE(dynamic_cast<SceneLoadCommand*>(load->Command().get()), nullptr);
    EXPECT_TRUE(load->Command()->CanExecute());
    Settle();
    // The engine scene has a longer name, for orientation and input, while the stack knows the
    // entry simply as Menu.
    EXPECT_EQ(EngineScenes(), (Strings{"Main", "Menu.Landscape.Touch"}));

    auto* wait = MakeBehavior<SceneLoadAndWaitCommandKBehavior>(Engine(), "A");
    wait->SetPushMode(PushMode::Additive);
    EXPECT_TRUE(wait->Execute());
    auto* waiting = dynamic_cast<SceneLoadAndWaitCommand*>(wait->Command().get());
    ASSERT_NE(waiting, nullptr);
    Settle();
    EXPECT_FALSE(waiting->Completed());

    // This behaviour sits on another object than the waiting one. They share just the id A, so the
    // wait ends through the scene stack and not through a direct link.
    auto* pop = MakeBehavior<ScenePopCommandKBehavior>(Engine(), "A");
    pop->SetPopMode(PopMode::Hide);
    EXPECT_TRUE(pop->Execute());
    EXPECT_TRUE(waiting->Completed());
    EXPECT_EQ(StackIds(), (Strings{"Main", "Menu"}));
    // Hide takes A off the stack but leaves its scene loaded.
    EXPECT_EQ(LoadedIds(), (Strings{"Main", "Menu", "A"}));
}

}  // namespace
