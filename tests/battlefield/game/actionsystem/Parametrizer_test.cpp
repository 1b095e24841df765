// Parametrizers with target and signal parameters, the target forwarder, command actions,
// action commands and the sequence system.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/actionsystem/ActionCommand.h"
#include "battlefield/game/actionsystem/ActionParallel.h"
#include "battlefield/game/actionsystem/ActionParametrizer.h"
#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/actionsystem/ActionTargetForwarder.h"
#include "battlefield/game/actionsystem/CommandAction.h"
#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/target/ITargetReceiver.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/AbstractCommand.h"
#include "core/basic/ISignalConnectionReceiver.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::CompletionCounter;
using battlefieldtest::StoppableStubAction;
using battlefieldtest::StubAction;
using battlefieldtest::StubListener;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::actionsystem::ActionCommand;
using kel::game::actionsystem::ActionParallel;
using kel::game::actionsystem::ActionParametrizer;
using kel::game::actionsystem::ActionPlayMode;
using kel::game::actionsystem::ActionRef;
using kel::game::actionsystem::ActionSequenceSystem;
using kel::game::actionsystem::ActionTargetForwarder;
using kel::game::actionsystem::CommandAction;
using kel::structure::Key;

// Checks the wrappers that stand between an action and its caller: parametrizers that hand over
// targets and signals before a play, a forwarder that spreads one target over a collection, the
// two adapters between commands and actions, and the system that owns a sequence. Small receivers,
// targets and commands record what reaches them, so a trace shows both the values and their order.
// Errors are checked by counting lines in the log file.
class Target : public KObject, public virtual kel::game::target::ITarget {
public:
    explicit Target(Key a_id) : m_id(std::move(a_id)) {}
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"Target">());
    }
    [[nodiscard]] Key Id() const override { return m_id; }

private:
    Key m_id;
};

// A stub that takes targets and signals, recording what it was given, and may refuse.
class ReceivingStub : public StoppableStubAction,
                      public virtual kel::game::target::ITargetReceiver,
                      public virtual kel::basic::ISignalConnectionReceiver {
public:
    // Instant timing makes the stub complete inside Play, so no frames have to be stepped. The
    // answer to targets and signals is fixed for its whole life.
    ReceivingStub(Key a_id, bool a_accept)
        : StoppableStubAction(std::move(a_id), StubTiming::Instant()), m_accept(a_accept) {}
    // Recorded before answering, so a refused target shows up in the trace as well. A null target
    // leaves the name empty.
    bool SetTarget(kel::game::target::ITarget* a_target) override {
        Core().Record("Target " + (a_target != nullptr ? a_target->Id().FullPath() : ""));
        return m_accept;
    }
    // A missing publisher adds " none", so a trace of plain "Signal Died" also proves that a
    // publisher was passed.
    bool SetSignal(kel::basic::ISignalPublisher* a_publisher, const Key& a_signal) override {
        Core().Record("Signal " + a_signal.FullPath() + (a_publisher != nullptr ? "" : " none"));
        return m_accept;
    }

private:
    bool m_accept;
};

class Command : public kel::basic::AbstractCommand {
public:
    Command(Key a_id, bool a_canExecute) : AbstractCommand(std::move(a_id)) {
        setCanExecute(a_canExecute);
    }
    // Counts without asking whether execution is allowed, so a count of 0 shows that the caller
    // checked first.
    bool Execute() override {
        ++executed;
        return true;
    }
    int executed = 0;
};

// Counts in the whole file, which may hold lines from earlier cases. Callers either compare with a
// count taken before or use a message that occurs once.
std::size_t Logged(const std::string& a_tag, const std::string& a_message) {
    kel::debug::Logger::Flush();
    const std::string file = testsupport::ReadFile(kel::debug::Logger::LogFilePath());
    std::size_t count = 0;
    // The search goes on one character after the last hit. Starting at the hit itself would find
    // it again and never end.
    for (std::size_t at = file.find("] " + a_tag + " : " + a_message); at != std::string::npos;
         at = file.find("] " + a_tag + " : " + a_message, at + 1)) {
        ++count;
    }
    return count;
}

TEST(Parametrizers, ParametersAccumulateOnOneParametrizerAndReachTheActionInOrderAtEveryPlay) {
    auto action = KObject::Make<ReceivingStub>(Key("Attack"), true);
    auto first = KObject::Make<Target>(Key("Unit1"));
    auto second = KObject::Make<Target>(Key("Unit2"));
    auto publisher = KObject::Make<StubListener>();
    // A bare action is wrapped in a new parametrizer, which answers with the id of the action.
    auto parametrizer = ActionSequenceSystem::SetActionTarget(action, first);
    ASSERT_NE(parametrizer, nullptr);
    EXPECT_EQ(parametrizer->Id(), Key("Attack"));
    // The type question is answered for the wrapped action, not for the parametrizer.
    EXPECT_TRUE(parametrizer->Is<ReceivingStub>());
    EXPECT_FALSE(parametrizer->Is<ActionParallel>());
    // Given a parametrizer, the call adds to it and returns the same one, so parameters collect in
    // one place and wrappers do not nest.
    EXPECT_EQ(ActionSequenceSystem::SetActionTarget(parametrizer, second), parametrizer);
    EXPECT_EQ(ActionSequenceSystem::SetSignalPublisher(parametrizer, publisher, Key("Died")),
              parametrizer);
    // Without an action there is nothing to wrap, and the result is null.
    EXPECT_EQ(ActionSequenceSystem::SetActionTarget(ActionRef(), first), nullptr);
    EXPECT_EQ(ActionSequenceSystem::SetSignalPublisher(nullptr, publisher, Key("Died")), nullptr);
    EXPECT_EQ(ActionSequenceSystem::Parametrizer(nullptr), nullptr);
    // Counts on the parametrizer, which has to pass on the completion of the action inside it.
    const CompletionCounter completed(*parametrizer);
    parametrizer->Init();
    parametrizer->Play();
    parametrizer->Play();
    // Init arrives once, while the parameters are handed over again before each of the two plays,
    // in the order they were added.
    EXPECT_EQ(action->Trace(),
              "Init Target Unit1 Target Unit2 Signal Died Play Completed "
              "Target Unit1 Target Unit2 Signal Died Play Completed");
    EXPECT_EQ(completed.Count(), 2);
}

TEST(Parametrizers, AParameterTheActionRefusesOrCannotTakeIsLoggedAndTheActionPlaysAnyway) {
    auto target = KObject::Make<Target>(Key("Unit1"));
    auto publisher = KObject::Make<StubListener>();
    struct Case {
        std::shared_ptr<StubAction> action;
        // Chooses between a signal and a target as the parameter under test.
        bool signal;
        const char* tag;
        const char* message;
    };
    // Two ways to fail for each kind of parameter: a receiver that answers false gives "cannot
    // set", an action that is no receiver at all gives "cannot cast".
    const std::vector<Case> cases = {
        {KObject::Make<ReceivingStub>(Key("Refuses"), false), false, "TargetActionParameter",
         "TargetActionParameter cannot set target of action Refuses for target Unit1"},
        {KObject::Make<StubAction>(Key("Plain"), StubTiming::Instant()), false,
         "TargetActionParameter",
         "TargetActionParameter cannot cast action Plain for actor target Unit1"},
        {KObject::Make<ReceivingStub>(Key("Refuses"), false), true, "SignalActionParameter",
         "SignalActionParameter cannot set signal of action Refuses for signal Died"},
        {KObject::Make<StubAction>(Key("Plain"), StubTiming::Instant()), true,
         "SignalActionParameter",
         "SignalActionParameter cannot cast action Plain for actor Signal Died"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto parametrizer =
            c.signal ? ActionSequenceSystem::SetSignalPublisher(c.action, publisher, Key("Died"))
                     : ActionSequenceSystem::SetActionTarget(c.action, target);
        // Taken before the play, so lines already in the file do not matter and exactly one new
        // line is expected.
        const std::size_t before = Logged(c.tag, c.message);
        parametrizer->Play();
        EXPECT_EQ(Logged(c.tag, c.message), before + 1);
        // The failed parameter does not keep the action from playing.
        EXPECT_EQ(c.action->Count("Play"), 1);
    }
}

TEST(Forwarders, AForwarderAroundACollectionCallsEveryReceiverAndAndsTheirAnswers) {
    auto target = KObject::Make<Target>(Key("Node"));
    struct Case {
        const char* name;
        std::vector<bool> receivers;  // one receiver per entry: does it accept?
        bool plain;                   // and a plain action besides
        bool expected;
    };
    // The answers are joined with "and": true and false give false. Plain actions are left out of
    // it, so a collection with no receiver answers true, as nothing refused.
    for (const Case& c : std::vector<Case>{{"one refuses", {true, false}, false, false},
                                           {"all accept", {true, true}, true, true},
                                           {"no receiver", {}, true, true}}) {
        SCOPED_TRACE(c.name);
        auto parallel = KObject::Make<ActionParallel>(Key("Parallel"));
        std::vector<std::shared_ptr<ReceivingStub>> receivers;
        for (const bool accept : c.receivers) {
            receivers.push_back(KObject::Make<ReceivingStub>(Key("Receiver"), accept));
            parallel->Push(receivers.back(), ActionPlayMode::Wait);
        }
        if (c.plain) {
            parallel->Push(KObject::Make<StubAction>(Key("Plain"), StubTiming::Instant()),
                           ActionPlayMode::Wait);
        }
        auto forwarder = KObject::Make<ActionTargetForwarder>(parallel);
        EXPECT_EQ(forwarder->SetTarget(target.get()), c.expected);
        for (const auto& receiver : receivers) {
            EXPECT_EQ(receiver->Trace(), "Target Node") << "every receiver is called";
        }
    }
    // Around a single receiver the answer is simply that of the receiver.
    auto single = KObject::Make<ReceivingStub>(Key("Single"), false);
    EXPECT_FALSE(KObject::Make<ActionTargetForwarder>(single)->SetTarget(target.get()));
    EXPECT_EQ(single->Trace(), "Target Node");
    auto plain = KObject::Make<StubAction>(Key("Plain"), StubTiming::Instant());
    auto forwarder = KObject::Make<ActionTargetForwarder>(plain);
    // A single action that cannot take a target gives false, unlike a collection without
    // receivers, which gives true.
    EXPECT_FALSE(forwarder->SetTarget(target.get()));
    const CompletionCounter completed(*forwarder);
    // Apart from targets the forwarder is transparent: Init and Play go through, and the
    // completion of the action comes out of the forwarder.
    forwarder->Init();
    forwarder->Play();
    EXPECT_EQ(plain->Trace(), "Init Play Completed");
    EXPECT_EQ(completed.Count(), 1);
}

TEST(CommandActions, ACommandActionExecutesItsCommandOrLogsAndNeverCompletes) {
    auto ready = KObject::Make<Command>(Key("Reward"), true);
    auto blocked = KObject::Make<Command>(Key("Locked"), false);
    auto action = KObject::Make<CommandAction>(Key("Give"), ready);
    auto refused = KObject::Make<CommandAction>(Key("Open"), blocked);
    auto system = KObject::Make<ActionSequenceSystem>();
    // The command runs inside Play, but its action emits no completion, so a Wait entry keeps the
    // sequence here and After never starts.
    system->EnqueueAction(action, ActionPlayMode::Wait);
    auto after = KObject::Make<StubAction>(Key("After"), StubTiming::Instant());
    system->EnqueueAction(after, ActionPlayMode::Wait);
    const CompletionCounter completed(*system->Sequence());
    system->Play();
    // Played directly and not through the system, where the first entry would have blocked it.
    refused->Play();
    EXPECT_EQ(ready->executed, 1);
    EXPECT_EQ(blocked->executed, 0);
    // The tag is the id of the action, while the message names both the action and its command.
    EXPECT_EQ(Logged("Open", "CommandAction's Open ICommand Locked is not executable"), 1U);
    EXPECT_EQ(after->Trace(), "") << "a command action in a Wait entry holds the sequence";
    EXPECT_EQ(completed.Count(), 0);
}

TEST(ActionCommands, ExecutingInitialisesWhenAskedPlaysAndAnswersTrue) {
    // With true the action gets Init before Play, with false it is expected to be initialised
    // elsewhere and the trace starts at "Play".
    for (const bool initOnExecute : {true, false}) {
        auto action = KObject::Make<StubAction>(Key("Shake"), StubTiming::Instant());
        auto command = KObject::Make<ActionCommand>(action, initOnExecute);
        EXPECT_EQ(command->Id(), Key("Shake"));
        EXPECT_TRUE(command->CanExecute());
        EXPECT_TRUE(command->Execute());
        EXPECT_EQ(action->Trace(), initOnExecute ? "Init Play Completed" : "Play Completed");
        EXPECT_EQ(command->State(), nullptr) << "the execution state does not change";
    }
    // A command without an action has nothing to play and answers false.
    EXPECT_FALSE(KObject::Make<ActionCommand>(ActionRef(), true)->Execute());
}

TEST(SequenceSystems, EnqueuedActionsPlayInOrderAndClearStopsBeforeForgetting) {
    auto system = KObject::Make<ActionSequenceSystem>();
    EXPECT_EQ(system->Type().Type(), Key("ActionPlaySystem"));
    // A system made without a sequence creates its own under this id.
    EXPECT_EQ(system->Sequence()->Id(), Key("ActionSequence"));
    auto running = KObject::Make<StoppableStubAction>(Key("Start"), StubTiming::Never());
    auto queued = KObject::Make<StoppableStubAction>(Key("End"), StubTiming::Instant());
    EXPECT_EQ(system->EnqueueAction(running, ActionPlayMode::Optional), running);
    // A null action is refused with an empty answer and not queued, which is why the count below
    // is 2 after three calls.
    EXPECT_FALSE(system->EnqueueAction(nullptr, ActionPlayMode::Wait));
    system->EnqueueAction(queued, ActionPlayMode::Wait);
    EXPECT_EQ(system->Sequence()->Actions().size(), 2U);
    system->Play();
    // Running is Optional, so the stop inside Clear reaches it. A stop alone would keep the queued
    // Wait entry, so the empty play list below comes from the clearing that follows.
    system->Clear();
    EXPECT_EQ(running->Trace(), "Play Stop");
    EXPECT_TRUE(system->Sequence()->Actions().empty());
    EXPECT_TRUE(system->Sequence()->PlayList().empty());

    auto given = KObject::Make<kel::game::actionsystem::ActionSequence>(Key("Attack"));
    // A sequence passed in is used as it is, not copied, so the caller and the system work on the
    // same object.
    EXPECT_EQ(KObject::Make<ActionSequenceSystem>(given)->Sequence(), given);
}

}  // namespace
