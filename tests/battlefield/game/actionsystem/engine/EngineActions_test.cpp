// Engine-side actions: scene-configured collections, action players, timeline actions and
// their target tracks, stop actions, command actions and signal listeners, mixed with
// model-side collections.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/actionsystem/ActionAccess.h"
#include "battlefield/game/actionsystem/ActionRandomizer.h"
#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/actionsystem/engine/ActionCollectionKBehavior.h"
#include "battlefield/game/actionsystem/engine/ActionCommandKBehavior.h"
#include "battlefield/game/actionsystem/engine/ActionPlayer.h"
#include "battlefield/game/actionsystem/engine/ActionSignalListener.h"
#include "battlefield/game/actionsystem/engine/ActionTargetAccess.h"
#include "battlefield/game/actionsystem/engine/CommandActionKBehavior.h"
#include "battlefield/game/actionsystem/engine/StopAction.h"
#include "battlefield/game/actionsystem/engine/TargetAccessAction.h"
#include "battlefield/game/actionsystem/engine/TimelineActionTargetHolder.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/AbstractCommand.h"
#include "core/basic/KObject.h"
#include "core/basic/engine/AbstractCommandKBehavior.h"
#include "core/debug/Logger.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/ManualKeyHolder.h"
#include "core/structure/ObjectNameKeyHolder.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TimelinePlayer.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::CompletionCounter;
using battlefieldtest::StubActionKBehavior;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::actionsystem::ActionAccess;
using kel::game::actionsystem::ActionPlayMode;
using kel::game::actionsystem::ActionRandomizer;
using kel::game::actionsystem::ActionRef;
using kel::game::actionsystem::ActionSequence;
using kel::game::actionsystem::ActionTrack;
using kel::game::actionsystem::ActionTracks;
using kel::game::actionsystem::IActionTargetAccess;
using kel::game::actionsystem::engine::ActionCommandKBehavior;
using kel::game::actionsystem::engine::ActionKBehavior;
using kel::game::actionsystem::engine::ActionParallelKBehavior;
using kel::game::actionsystem::engine::ActionPlayer;
using kel::game::actionsystem::engine::ActionSequenceKBehavior;
using kel::game::actionsystem::engine::ActionSignalListener;
using kel::game::actionsystem::engine::ActionTargetAccess;
using kel::game::actionsystem::engine::CommandActionKBehavior;
using kel::game::actionsystem::engine::StopAction;
using kel::game::actionsystem::engine::TargetAccessAction;
using kel::game::actionsystem::engine::TimelineAction;
using kel::game::actionsystem::engine::TimelineActionTargetHolder;
using kel::structure::Key;
using platform::SceneObject;

// A timeline action that binds tracks on request, as the slot transitions will.
class BindingTimeline : public TargetAccessAction {
public:
    using TargetAccessAction::setBinding;
    using TargetAccessAction::setBindings;
};

// Counts its executions, so a test can tell whether playing an action reached the command. It is
// executable from construction on, and Execute always reports success.
class Counter : public kel::basic::AbstractCommand {
public:
    explicit Counter(Key a_id) : AbstractCommand(std::move(a_id)) { setCanExecute(true); }
    bool Execute() override {
        ++executed;
        return true;
    }
    int executed = 0;
};

// Gives the command its own id, which is why an action made from the behaviour named Reward
// carries that id further down.
class CounterKBehavior : public kel::basic::engine::AbstractCommandKBehavior {
protected:
    kel::basic::ICommandPtr createCommand() override { return KObject::Make<Counter>(Id()); }
};

// Builds the scene objects the tests work on and counts lines in the log file. The builders return
// raw pointers to behaviours that live on engine objects, so such a pointer must not be used once
// its object is destroyed.
class EngineActions : public testsupport::EngineTest {
protected:
    // A behaviour of kind T on a new object named after the id, whose key holder gives the id.
    // An inactive object wakes its behaviours only when activated (scene values first).
    template <class T, class... Args>
    T* Add(const char* a_id, bool a_active, Args&&... a_args) {
        SceneObject* object = Engine().CreateObject(a_id);
        // The active state is set before any behaviour is added, and the key holder goes on before
        // T. On an active object T therefore finds its id when it wakes.
        object->SetActive(a_active);
        object->AddBehavior<kel::structure::ObjectNameKeyHolder>();
        return object->template AddBehavior<T>(std::forward<Args>(a_args)...);
    }
    // The stub is awake but not initialised, so an Init in its trace comes from whatever is under
    // test.
    StubActionKBehavior* Stub(const char* a_id, StubTiming a_timing) {
        return Add<StubActionKBehavior>(a_id, true, a_timing);
    }
    // The player is added before the action, and the asset is set last. The behaviour is really a
    // BindingTimeline, which is what makes the downcasts in the tests valid. The duration is in
    // seconds, and each output name is a track that can be bound.
    TimelineAction* Timeline(const char* a_id, double a_duration,
                             std::vector<std::string> a_outputs = {}) {
        SceneObject* object = Engine().CreateObject(a_id);
        object->AddBehavior<kel::structure::ObjectNameKeyHolder>();
        object->AddBehavior<platform::TimelinePlayer>();
        auto* action = object->AddBehavior<BindingTimeline>();
        action->SetTimelineAsset(std::make_shared<platform::TimelineAsset>(
            a_id, a_duration, std::move(a_outputs), std::vector<std::string>{}));
        return action;
    }
    // Flushes first, as lines still held by the logger would not be in the file yet. The message
    // is matched as the beginning of a line's text, so a shortened message counts every line that
    // starts with it. The count covers the whole file, including what earlier steps logged.
    static std::size_t Logged(const std::string& a_tag, const std::string& a_message) {
        kel::debug::Logger::Flush();
        const std::string file = testsupport::ReadFile(kel::debug::Logger::LogFilePath());
        std::size_t count = 0;
        const std::string line = "] " + a_tag + " : " + a_message;
        for (auto at = file.find(line); at != std::string::npos; at = file.find(line, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(EngineActions, ACollectionBehaviorPushesItsActionsOnceWithWaitWhereTheModesRunOut) {
    for (const bool sequence : {true, false}) {
        SCOPED_TRACE(sequence ? "sequence" : "parallel");
        // The three timings differ so that the parallel sees its entries complete apart from each
        // other, while the sequence has to get past an instant entry between two delayed ones.
        auto* a = Stub("A", StubTiming::Frames(1));
        auto* b = Stub("B", StubTiming::Instant());
        auto* c = Stub("C", StubTiming::Frames(2));
        // Both branches of the conditional need one pointer type, so one of them is cast to the
        // shared base.
        kel::game::actionsystem::engine::ActionCollectionKBehavior* collection =
            sequence ? static_cast<kel::game::actionsystem::engine::ActionCollectionKBehavior*>(
                           Add<ActionSequenceKBehavior>("Collection", true))
                     : Add<ActionParallelKBehavior>("Collection", true);
        collection->SetActions({a, b, c});
        // One mode for three actions: A takes it, B and C fall back to Wait.
        collection->SetModes({ActionPlayMode::OptionalSkip});
        const std::string early = "Action collection Collection is played before Init";
        // Both rounds use the id Collection, so the second one finds the message of the first in
        // the file. Only the increase is checked.
        const std::size_t before = Logged("Collection", early);
        collection->Play();  // before Init: an error, nothing played
        EXPECT_EQ(Logged("Collection", early), before + 1);
        collection->Init();
        collection->Init();  // a second Init connects and pushes nothing again
        const auto& entries = collection->Collection()->Entries();
        ASSERT_EQ(entries.size(), 3U);
        EXPECT_EQ(entries[0].PlayMode, ActionPlayMode::OptionalSkip);
        EXPECT_EQ(entries[1].PlayMode, ActionPlayMode::Wait);
        EXPECT_EQ(entries[2].PlayMode, ActionPlayMode::Wait);
        EXPECT_EQ(collection->Collection()->Id(), Key("Collection"));
        EXPECT_EQ(collection->Actions().size(), 3U);
        const CompletionCounter completed(*collection);
        collection->Play();
        ASSERT_TRUE(StepUntil([&] { return completed.Count() > 0; }, 10));
        // Further frames after the first completion, so that a second one would be counted.
        StepFrames(3);
        EXPECT_EQ(completed.Count(), 1);
        for (const auto* stub : {a, b, c}) {
            EXPECT_EQ(stub->Trace(), "Init Play Completed");
        }
    }
}

TEST_F(EngineActions, AnActionSetToInitialiseItselfDoesSoOnItsFirstFrame) {
    auto* self = Stub("Self", StubTiming::Instant());
    auto* other = Stub("Other", StubTiming::Instant());
    // The stub is already awake at this point; the setting still counts, because it is looked at
    // on the first frame and not on waking.
    self->SetInitSelfOnStart(true);
    EXPECT_EQ(self->Trace(), "");
    // Two frames, to show that the second does not initialise it again.
    StepFrames(2);
    EXPECT_EQ(self->Trace(), "Init");
    EXPECT_EQ(other->Trace(), "");
    EXPECT_EQ(self->Id(), Key("Self"));
}

TEST_F(EngineActions, ModelAndEngineActionsMixAndADestroyedEngineActionIsPassedOver) {
    auto* inner = Add<ActionSequenceKBehavior>("Inner", true);
    auto* first = Stub("First", StubTiming::Frames(1));
    inner->SetActions({first});
    inner->Init();
    // This stub would never complete, and it is pushed with Wait. Had the sequence played it, the
    // sequence would be held for good, so the completion below proves it was passed over.
    auto* gone = Stub("Gone", StubTiming::Never());
    auto sequence = KObject::Make<ActionSequence>(Key("Outer"));
    sequence->Push(ActionRef(inner), ActionPlayMode::Optional);
    sequence->Push(ActionRef(gone), ActionPlayMode::Wait);
    const CompletionCounter completed(*sequence);
    // Destroyed after the push: the entry is still in the sequence and refers to an action that is
    // gone.
    Engine().DestroyImmediate(&gone->Object());
    sequence->Play();
    // First needs one frame, and the sequence can complete as soon as that entry is done.
    StepFrames(2);
    EXPECT_EQ(completed.Count(), 1);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Outer action collection passes over an action that was destroyed"));
}

TEST_F(EngineActions, APlayerRunsItsActionAsItsStateSays) {
    struct Case {
        ActionPlayer::PlayMode state;
        StubTiming timing;
        const char* trace;  // after four frames
        int completions;
    };
    // Idle initialises the action and completes without playing it. Once and LoopAuto give the
    // same result here, while Loop never completes. With Frames(2) the plays fall at activation,
    // frame 2 and frame 4, so the trace ends in a third Play still running. With Instant there is
    // one play at activation and one in each of the four frames, five in all.
    const std::vector<Case> cases = {
        {ActionPlayer::PlayMode::Idle, StubTiming::Frames(1), "Init", 1},
        {ActionPlayer::PlayMode::Once, StubTiming::Frames(1), "Init Play Completed", 1},
        {ActionPlayer::PlayMode::LoopAuto, StubTiming::Frames(1), "Init Play Completed", 1},
        {ActionPlayer::PlayMode::Loop, StubTiming::Frames(2),
         "Init Play Completed Play Completed Play", 0},
        // An action that completes inside its Play is replayed once per frame.
        {ActionPlayer::PlayMode::Loop, StubTiming::Instant(),
         "Init Play Completed Play Completed Play Completed Play Completed Play Completed", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        auto* action = Stub("Action", c.timing);
        // The player starts inactive so that its state, action and counter are all in place before
        // activation sets it going.
        auto* player = Add<ActionPlayer>("Player", false);
        player->SetState(c.state);
        player->SetActionBehavior(action);
        player->SetInitSelfOnStart(true);
        const CompletionCounter completed(*player);
        player->Object().SetActive(true);  // initialises and plays
        StepFrames(4);
        EXPECT_EQ(action->Trace(), c.trace);
        EXPECT_EQ(completed.Count(), c.completions);
        EXPECT_EQ(player->State(), c.state);
        // A Loop player goes on for ever, so both objects are removed before the next case creates
        // its own under the same names.
        Engine().DestroyImmediate(&player->Object());
        Engine().DestroyImmediate(&action->Object());
    }
}

TEST_F(EngineActions, DisablingAPlayersObjectStopsItsActionAndSetActionInitialisesOnce) {
    auto* action = Stub("Action", StubTiming::Never());
    auto* player = Add<ActionPlayer>("Player", false);
    player->SetState(ActionPlayer::PlayMode::Loop);
    player->SetActionBehavior(action);
    player->Init();
    // The trace below holds a single Init, so the second call did not reach the action.
    player->Init();
    EXPECT_TRUE(player->ActionInitialized());
    player->Object().SetActive(true);
    // Deactivating passes a Stop to the action at once, without a frame in between.
    player->Object().SetActive(false);
    EXPECT_EQ(action->Trace(), "Init Play Stop");

    auto* other = Stub("Other", StubTiming::Instant());
    // Without this, handing over an action would also initialise it. Here the new action must stay
    // untouched, with an empty trace.
    player->SetInitAction(false);
    player->SetAction(ActionRef(other));
    EXPECT_FALSE(player->ActionInitialized());
    EXPECT_EQ(other->Trace(), "");
    action->Complete();  // no longer followed: a Loop player would play it again
    EXPECT_EQ(action->Count("Play"), 1);
}

TEST_F(EngineActions, ATimelineCompletesOnEveryStopAndBindsOnlyTheOutputsItHas) {
    // 0.05 s is three frames of 1/60 s, so the four frames stepped after each play are enough for
    // the timeline to end.
    auto* timeline = Timeline("Die", 0.05, {"Body", "Turret"});
    auto* body = Engine().CreateObject("Body");
    timeline->Init();
    timeline->Init();  // once per object: one stop report, one completion
    const CompletionCounter completed(*timeline);
    EXPECT_EQ(timeline->AvailableBindings().Keys(), (std::vector<Key>{Key("Body"), Key("Turret")}));
    // The binding methods are called through the derived type, which makes them public. The cast
    // relies on Timeline having created exactly that type.
    auto* binder = static_cast<BindingTimeline*>(timeline);
    binder->setBinding(Key("Body"), body);
    // Wheel is not among the outputs Body and Turret: it is logged and the binding of Body stays
    // as it was.
    binder->setBinding(Key("Wheel"), body);
    EXPECT_EQ(timeline->Director()->Binding("Body"), body);
    EXPECT_EQ(Logged("Die", "Action Die has no binding Wheel"), 1U);
    timeline->Play();
    EXPECT_EQ(completed.Count(), 0) << "never inside Play";
    StepFrames(4);
    EXPECT_EQ(completed.Count(), 1);
    timeline->Play();
    StepFrames(4);
    // One completion for each play. Had the second Init connected once more, the count would be 4
    // here.
    EXPECT_EQ(completed.Count(), 2);
}

TEST_F(EngineActions, ATimelineWithoutAPlayerOrWithTwoOutputsOfOneNameIsLogged) {
    // This object has no TimelinePlayer. Init and Play both run without one, yet the message
    // appears only once.
    auto* lonely = Add<TargetAccessAction>("Lonely", true);
    lonely->Init();
    lonely->Play();
    EXPECT_EQ(Logged("Lonely", "Action Lonely has no timeline player"), 1U);
    auto* twice = Timeline("Twice", 1.0, {"Body", "Body"});
    twice->Init();
    // Two outputs of the same name become a single binding, so they cannot be bound to different
    // objects.
    EXPECT_EQ(twice->AvailableBindings().Count(), 1U);
    EXPECT_EQ(Logged("Twice", "Timeline of Twice has two outputs named Body; the first is kept"),
              1U);
}

TEST_F(EngineActions, TimelineActionsOfAnActionTableGetTheTracksOfItsTargetAccess) {
    auto* barrel = Engine().CreateObject("Barrel");
    auto* muzzle = Engine().CreateObject("Muzzle");
    std::vector<const TimelineActionTargetHolder*> holders;
    // Three holders for two tracks: the second Barrel points at the muzzle, so the target tells
    // which of the two was kept.
    for (auto [name, target] : std::vector<std::pair<const char*, SceneObject*>>{
             {"Barrel", barrel}, {"Muzzle", muzzle}, {"Barrel", muzzle}}) {
        SceneObject* object = Engine().CreateObject(std::string("Holder.") + name);
        auto* key = object->AddBehavior<kel::structure::ManualKeyHolder>();
        // The track name comes from the manual key; the object's own name, such as Holder.Barrel,
        // would match no output.
        key->SetManualKeyString(name);
        auto* holder = object->AddBehavior<TimelineActionTargetHolder>();
        holder->SetKeyHolder(key);
        holder->SetTarget(target);
        holder->SetRootOverride(std::string(name) == "Muzzle");
        holders.push_back(holder);
    }
    // A null holder is accepted and skipped: four entries go in and two tracks come out.
    holders.push_back(nullptr);
    const ActionTargetAccess access(holders);
    ASSERT_EQ(access.Tracks().size(), 2U) << "the second Barrel holder is an error, left out";
    EXPECT_EQ(Logged("ActionTargetAccess",
                     "ActionTargetAccess: track Barrel is held twice; the first is kept"),
              1U);
    EXPECT_EQ(access.Tracks()[0].Target.Get(), barrel);
    EXPECT_TRUE(access.Tracks()[1].RootOverride);

    auto* fire = Timeline("Fire", 0.1, {"Barrel", "Muzzle"});
    // The test never initialises fire or gives it tracks itself. Building the table with the
    // target access is enough to have both outputs bound.
    const ActionAccess table({ActionRef(fire)}, access);
    EXPECT_EQ(fire->Director()->Binding("Barrel"), barrel);
    EXPECT_EQ(fire->Director()->Binding("Muzzle"), muzzle);
    EXPECT_EQ(Logged("Fire", "Action Fire has no binding"), 0U);

    // SetTargetAccess is declared on the more derived type, while the helper returns a
    // TimelineAction.
    auto* later = static_cast<TargetAccessAction*>(Timeline("Later", 0.1, {"Muzzle"}));
    later->Init();
    // The access carries both tracks, whatever the timeline's outputs are, so Barrel is reported
    // for a timeline that has only Muzzle.
    later->SetTargetAccess(access);  // bound at once; Barrel is no output of this timeline
    EXPECT_EQ(later->Director()->Binding("Muzzle"), muzzle);
    EXPECT_EQ(Logged("Later", "Action Later has no binding Barrel"), 1U);
}

TEST_F(EngineActions, AStopActionStopsItsActionAndCompletesWithIt) {
    // Never completes by itself, so the test decides when the stopped action ends.
    auto* target = Stub("Fade", StubTiming::Never());
    auto* stop = Add<StopAction>("StopFade", true);
    stop->SetActionToStop(target);
    stop->Init();
    // A second connection to the target would show as two completions for the one Complete below.
    stop->Init();
    const CompletionCounter completed(*stop);
    stop->Play();
    // Playing the stop action only stops the target: it neither initialises nor plays it, and it
    // is not complete until the target is.
    EXPECT_EQ(target->Trace(), "Stop");
    target->Complete();
    EXPECT_EQ(completed.Count(), 1);

    auto* plain = Add<CommandActionKBehavior>("Plain", true);
    auto* refused = Add<StopAction>("StopPlain", true);
    refused->SetActionToStop(plain);
    // Stopping is refused because the action offers no way to be stopped; the request is logged
    // with both ids and nothing else happens.
    refused->Stop();
    EXPECT_EQ(Logged("StopPlain", "StopAction StopPlain cant stop Plain, as it is not stoppable"),
              1U);
}

TEST_F(EngineActions, CommandBehaviorsAndActionsTurnIntoEachOther) {
    auto* command = Add<CounterKBehavior>("Reward", true);
    auto* action = Add<CommandActionKBehavior>("Give", true);
    action->SetCommandKBehavior(command);
    // The single execution counted below belongs to the later Play, so this one did not reach the
    // command.
    action->Play();  // nothing before Init
    action->Init();
    action->Init();
    ASSERT_NE(action->Action(), nullptr);
    // The action made in Init is named after the command, not after the behaviour Give that holds
    // it.
    EXPECT_EQ(action->Action()->Id(), Key("Reward"));
    const CompletionCounter completed(*action);
    action->Play();
    // The cast to a reference throws if the behaviour made another kind of command, so a wrong
    // type cannot pass unnoticed.
    EXPECT_EQ(dynamic_cast<Counter&>(*command->Command()).executed, 1);
    // Executing is not completing: Counter emits nothing when it runs, and the action does not
    // complete on its behalf.
    EXPECT_EQ(completed.Count(), 0);

    auto* played = Stub("Shake", StubTiming::Instant());
    auto* asCommand = Add<ActionCommandKBehavior>("ShakeCommand", true);
    asCommand->SetActionKBehavior(played);
    // Makes Execute initialise the action before playing it, which is where the Init in the trace
    // comes from.
    asCommand->SetInitOnExecute(true);
    EXPECT_TRUE(asCommand->CanExecute());
    EXPECT_TRUE(asCommand->Execute());
    EXPECT_EQ(played->Trace(), "Init Play Completed");
}

TEST_F(EngineActions, ASignalListenerWaitingForTheFinishIgnoresSignalsUntilTheActionCompletes) {
    auto* view = Add<kel::mvc::engine::KComponentKBehavior>("View", true);
    auto* action = Stub("Pulse", StubTiming::Frames(2));
    auto* signalKey =
        Engine().CreateObject("Changed")->AddBehavior<kel::structure::ManualKeyHolder>();
    signalKey->SetManualKeyString("ChangedSignal");
    // Inactive until target, signal, action and waiting are set, as the listener starts working
    // once its object is activated.
    auto* listener = Add<ActionSignalListener>("Listener", false);
    listener->SetTargetBehavior(view);
    listener->SetSignalKeyHolder(signalKey);
    listener->SetAction(action);
    listener->SetWaitForFinish(true);
    listener->Object().SetActive(true);
    StepFrames(1);  // its first frame: the view has no component yet
    EXPECT_EQ(listener->Target(), nullptr);
    auto component = KObject::Make<kel::mvc::KComponent>(Key("Item"));
    // The component arrives after the listener's first frame. The listener has to take it as its
    // new target by itself, as nothing is set on it again.
    view->SetComponent(component);
    EXPECT_EQ(listener->Target(), component.get());

    // Changing the enabled state makes the component emit its changed signal, so each toggle is
    // one signal.
    const auto toggle = [&] { component->SetEnabled(!component->Enabled()); };
    toggle();
    EXPECT_EQ(action->Count("Play"), 1);
    EXPECT_TRUE(listener->Playing());
    toggle();
    EXPECT_EQ(action->Count("Play"), 1) << "ignored while the action plays";
    StepFrames(2);
    EXPECT_FALSE(listener->Playing());
    // The third signal leads to the second play: the one ignored meanwhile is dropped and not made
    // up for when the action completes.
    toggle();
    EXPECT_EQ(action->Count("Play"), 2);
}

TEST_F(EngineActions, ASignalListenerOnTheViewItselfPlaysOnEverySignal) {
    auto* view = Add<kel::mvc::engine::KComponentKBehavior>("View", true);
    auto* action = Stub("Pulse", StubTiming::Never());
    auto* signalKey =
        Engine().CreateObject("Changed")->AddBehavior<kel::structure::ManualKeyHolder>();
    signalKey->SetManualKeyString("ChangedSignal");
    auto* listener = Add<ActionSignalListener>("Listener", false);
    listener->SetTargetBehavior(view);
    // Keeps the listener on the view's own signals instead of those of the component the view
    // shows.
    listener->SetTargetComponent(false);
    listener->SetSignalKeyHolder(signalKey);
    listener->SetAction(action);
    listener->Object().SetActive(true);
    StepFrames(1);
    // The view is converted to the base type the target is held as, so that the two pointers can
    // be compared.
    EXPECT_EQ(listener->Target(), static_cast<kel::basic::IKELObject*>(view));
    view->SetComponent(
        KObject::Make<kel::mvc::KComponent>(Key("Item")));  // the view's ChangedSignal
    EXPECT_EQ(action->Count("Play"), 1);
    // The expectation after this covers two steps: neither the removal nor the new component leads
    // to another play.
    view->RemoveComponent();
    view->SetComponent(KObject::Make<kel::mvc::KComponent>(Key("Other")));
    EXPECT_EQ(action->Count("Play"), 1)
        << "removing its component ends every connection to the view";
}

TEST_F(EngineActions, TheFirstLiveActionOfAnIdIsTheRandomOne) {
    auto* gone = Stub("Hit", StubTiming::Instant());
    auto* live = Stub("Hit", StubTiming::Instant());
    // Both actions are alive when the table is built. The first is destroyed only afterwards, so
    // the choice must skip it at the time of asking.
    const ActionAccess access({ActionRef(gone), ActionRef(live)});
    Engine().DestroyImmediate(&gone->Object());
    EXPECT_EQ(ActionRandomizer::Random(&access, Key("Hit")).Get(), live);
}

}  // namespace
