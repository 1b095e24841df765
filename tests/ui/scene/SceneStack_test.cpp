// The scene stack over asynchronous scene loads: one scripted table of pushes, pops and
// replaces, each row checking the engine's scenes, the active one, the stack and its top, the
// loaded entries, the indicator, the entries' calls and the analytics; run with loads that
// take one frame and three. Then what the table cannot show: the active scene kept, an
// entry taken from the scene just loaded, the top of an empty stack, an entry that goes away.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "SceneStackFixture.h"
#include "core/basic/Keys.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"
#include "ui/scene/SceneRequests.h"

namespace {

using scenetest::SceneStackTest;
using scenetest::Strings;
using kel::structure::Key;
using PushMode = kel::scene::SceneStack::PushMode;
using PopMode = kel::scene::SceneStack::PopMode;

// One step of a row's script, carried out by Run. A step reads just the fields its kind needs:
// Push takes id, push and configure, Pop takes id and pop, Replace takes id, other and pop, and
// UntilLoaded takes id; Settle, Clear and SquareScreen read none. The helpers below fill the
// fields by position, so their order here is part of what those helpers rely on.
struct Op {
    enum class Kind { Push, Pop, Replace, Settle, UntilLoaded, Clear, SquareScreen };
    Kind kind;
    // For Push and Replace this is the id to bring up, for Pop the one to take down, for
    // UntilLoaded the one to wait for.
    const char* id = "";
    const char* other = "";  // the id to replace
    PushMode push = PushMode::Additive;
    // Also read by Replace, where it says how the replaced entry goes: hidden and kept loaded, or
    // unloaded.
    PopMode pop = PopMode::Unload;
    // Asks for the scene form that fits the screen: with it, id "Menu" loads
    // "Menu.Landscape.Touch" at 1920 x 1080, while the stack still knows the entry as "Menu".
    bool configure = false;
};

Op Add(const char* a_id) {
    return {Op::Kind::Push, a_id};
}
Op Single(const char* a_id) {
    return {Op::Kind::Push, a_id, "", PushMode::Single};
}
// The defaults are spelled out because the braces fill Op by position and configure comes last.
Op Configured(const char* a_id) {
    return {Op::Kind::Push, a_id, "", PushMode::Additive, PopMode::Unload, true};
}
Op Pop(const char* a_id, PopMode a_mode) {
    return {Op::Kind::Pop, a_id, "", PushMode::Additive, a_mode};
}
// The new id comes first and the one to go second, as in SceneStack::Replace.
Op Replace(const char* a_id, const char* a_old, PopMode a_mode) {
    return {Op::Kind::Replace, a_id, a_old, PushMode::Additive, a_mode};
}
// Steps until nothing is pending and the unloads asked for are done.
const Op kSettle{Op::Kind::Settle};
// Steps until the id's entry is among the loaded ones.
Op UntilLoaded(const char* a_id) {
    return {Op::Kind::UntilLoaded, a_id};
}
// Forgets the journal and the analytics so far.
const Op kClear{Op::Kind::Clear};
// Makes the screen 1080 x 1080.
const Op kSquareScreen{Op::Kind::SquareScreen};

// A script and the state it must end in. The checks run once, after the last step, so a row that
// ends without a Settle looks at what holds at once or while a load is still running. Journal and
// analytics cover the calls since the last Clear step, or since the fixture's own SetUp if there
// is none, so the first push of Main never appears in them.
struct Row {
    const char* name;
    std::vector<Op> script;
    // These are scene names, while stack and loaded hold entry ids. The two differ for configured
    // scenes, and for the popped last scene, which the engine keeps although its entry is gone
    // from both lists.
    Strings engineScenes;  // in load order
    const char* active;
    Strings stack;  // bottom first: the last is the top
    // Includes entries off the stack whose scene stays: after a pop with Hide an entry is still
    // here but no longer in stack.
    Strings loaded;
    // True only for rows that stop while a push is pending, such as one ending in
    // UntilLoaded("Slow").
    bool indicator;
    Strings journal;
    Strings analytics;
    // Matched as a part of the log. Null skips the check; it does not demand an empty log.
    const char* logged = nullptr;  // a text the log must hold
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing row would be shown as a dump of its bytes.
void PrintTo(const Row& a_row, std::ostream* a_out) {
    *a_out << a_row.name;
}

// Each push is settled before the next, so the load order and the stack are both Main, A, B, C,
// and each visit starts from the entry pushed before. The closing Clear leaves a row that builds
// on this with only the calls of its own steps.
const std::vector<Op> kABC{Add("A"), kSettle, Add("B"), kSettle, Add("C"), kSettle, kClear};

// Takes the first script by value, so the shared kABC is copied and stays as it is for the next
// row.
std::vector<Op> Then(std::vector<Op> a_first, const std::vector<Op>& a_then) {
    a_first.insert(a_first.end(), a_then.begin(), a_then.end());
    return a_first;
}

// The table, built on first use. Each name becomes part of a test name, so it must be unique and
// made of letters, digits and underscores only. The order within a journal matters. For Add("A"),
// Add("Slow"), Add("B") it is A.Load, A.Show, Slow.Load, B.Load, B.Show, Slow.Show: Slow's Load
// needs two more frames and B overtakes it, yet the stack keeps the order of the pushes. The
// visits of those three all come from Main, since none of them was on the stack when the others
// were asked for.
const std::vector<Row>& Rows() {
    static const std::vector<Row> s_rows{
        {"AdditiveOverSingle",
         {Single("A"), kSettle, Add("B"), kSettle},
         {"A", "B"}, "A", {"A", "B"}, {"A", "B"}, false,
         {"Main.Unload", "A.Load", "A.Show", "B.Load", "B.Show"},
         {"visit A from Main", "visit B from A"}},
        {"SingleOverAdditives",
         {Add("A"), Add("B"), kSettle, Single("C"), kSettle},
         {"C"}, "C", {"C"}, {"C"}, false,
         {"A.Load", "A.Show", "B.Load", "B.Show", "Main.Unload", "A.Unload", "B.Unload", "C.Load",
          "C.Show"},
         {"visit A from Main", "visit B from Main", "visit C from B"}},
        {"PopOfTheOnlyScene",
         {Pop("Main", PopMode::Unload), kSettle},
         {"Main"}, "Main", {}, {}, false,
         {"Main.Unload", "Main.Popped"},
         {"close Main"},
         "Unloading the last loaded scene 'Main' is not supported"},
        {"PopWithUnloadSingleHidesTheEntriesAbove",
         Then(kABC, {Pop("A", PopMode::UnloadSingle), kSettle}),
         {"Main", "B", "C"}, "Main", {"Main"}, {"Main", "B", "C"}, false,
         {"C.Hide", "C.Popped", "B.Hide", "B.Popped", "A.Unload", "A.Popped"},
         {"close A"}},
        {"PopWithUnloadUnloadsFromTheTop",
         Then(kABC, {Pop("B", PopMode::Unload), kSettle}),
         {"Main", "A"}, "Main", {"Main", "A"}, {"Main", "A"}, false,
         {"C.Unload", "C.Popped", "B.Unload", "B.Popped"},
         {"close B"}},
        {"PopWithHideKeepsTheEntriesLoaded",
         Then(kABC, {Pop("B", PopMode::Hide), kSettle}),
         {"Main", "A", "B", "C"}, "Main", {"Main", "A"}, {"Main", "A", "B", "C"}, false,
         {"C.Hide", "C.Popped", "B.Hide", "B.Popped"},
         {"close B"}},
        {"AHiddenEntryComesBackAtOnceWithoutALoad",
         Then(kABC, {Pop("B", PopMode::Hide), kClear, Add("B")}),
         {"Main", "A", "B", "C"}, "Main", {"Main", "A", "B"}, {"Main", "A", "B", "C"}, false,
         {"B.Show"},
         {"visit B from A"}},
        {"APushOfAnEntryOnTheStackOnlyShowsItAgain",
         Then(kABC, {Add("A")}),
         {"Main", "A", "B", "C"}, "Main", {"Main", "A", "B", "C"}, {"Main", "A", "B", "C"}, false,
         {"A.Show"},
         {"visit A from C"}},
        {"PopOfAnIdOffTheStackDoesNothing",
         Then(kABC, {Pop("C", PopMode::Hide), kClear, Pop("C", PopMode::Unload),
                     Pop("Nowhere", PopMode::Unload), kSettle}),
         {"Main", "A", "B", "C"}, "Main", {"Main", "A", "B"}, {"Main", "A", "B", "C"}, false,
         {},
         {}},
        {"ReplaceWithHidePopsTheMarkedEntryOnceTheNewSceneIsThere",
         {Add("Old"), kSettle, kClear, Replace("N", "Old", PopMode::Hide), kSettle},
         {"Main", "Old", "N"}, "Main", {"Main", "N"}, {"Main", "Old", "N"}, false,
         {"Old.Hide", "Old.Popped", "N.Load", "N.Show"},
         {"visit N from Old", "close Old"}},
        {"ReplaceWithUnload",
         {Add("Old"), kSettle, kClear, Replace("N", "Old", PopMode::Unload), kSettle},
         {"Main", "N"}, "Main", {"Main", "N"}, {"Main", "N"}, false,
         {"Old.Unload", "Old.Popped", "N.Load", "N.Show"},
         {"visit N from Old", "close Old"}},
        {"ReplaceByALoadedEntryPopsAtOnce",
         {Add("N"), kSettle, Pop("N", PopMode::Hide), Add("Old"), kSettle, kClear,
          Replace("N", "Old", PopMode::Unload)},
         {"Main", "N", "Old"}, "Main", {"Main", "N"}, {"Main", "N"}, false,
         {"Old.Unload", "Old.Popped", "N.Show"},
         {"visit N from Old", "close Old"}},
        {"ReplaceByAnEntryBelowTheMarkedOnePutsItOnTop",
         {Add("N"), kSettle, Add("Old"), kSettle, kClear, Replace("N", "Old", PopMode::Hide)},
         {"Main", "N", "Old"}, "Main", {"Main", "N"}, {"Main", "N", "Old"}, false,
         {"Old.Hide", "Old.Popped", "N.Show"},
         {"visit N from Old", "close Old"}},
        {"ReplaceOfAnIdThatIsNotLoadedOnlyPushes",
         {Replace("N", "Nowhere", PopMode::Hide), kSettle},
         {"Main", "N"}, "Main", {"Main", "N"}, {"Main", "N"}, false,
         {"N.Load", "N.Show"},
         {"visit N from Main"},
         "Nowhere is not loaded"},
        {"PushesWhileALoadIsInFlight",
         {Add("A"), Add("Slow"), Add("B"), kSettle},
         {"Main", "A", "Slow", "B"}, "Main", {"Main", "A", "Slow", "B"},
         {"Main", "A", "Slow", "B"}, false,
         {"A.Load", "A.Show", "Slow.Load", "B.Load", "B.Show", "Slow.Show"},
         {"visit A from Main", "visit Slow from Main", "visit B from Main"}},
        {"TheIndicatorStaysWhileAnyPushIsPending",
         {Add("A"), Add("Slow"), Add("B"), UntilLoaded("B")},
         {"Main", "A", "Slow", "B"}, "Main", {"Main", "A", "Slow", "B"},
         {"Main", "A", "Slow", "B"}, true,
         {"A.Load", "A.Show", "Slow.Load", "B.Load", "B.Show"},
         {"visit A from Main", "visit Slow from Main", "visit B from Main"}},
        {"APushOfAnIdInFlightJoinsItsLoad",
         {Add("Slow"), Add("Slow"), kSettle},
         {"Main", "Slow"}, "Main", {"Main", "Slow"}, {"Main", "Slow"}, false,
         {"Slow.Load", "Slow.Show", "Slow.Show"},
         {"visit Slow from Main", "visit Slow from Main"}},
        {"AnEntryIsOnTheStackWhileItsLoadRuns",
         {Add("Slow"), UntilLoaded("Slow")},
         {"Main", "Slow"}, "Main", {"Main", "Slow"}, {"Main", "Slow"}, true,
         {"Slow.Load"},
         {"visit Slow from Main"}},
        {"AnEntryPoppedWhileItsLoadRunsIsNotShown",
         {Add("Slow"), UntilLoaded("Slow"), Pop("Slow", PopMode::Hide), kSettle},
         {"Main", "Slow"}, "Main", {"Main"}, {"Main", "Slow"}, false,
         {"Slow.Load", "Slow.Hide", "Slow.Popped"},
         {"visit Slow from Main", "close Slow"}},
        {"ASceneThatLacksItsEntryFailsAndIsUnloadedAgain",
         {Add("Bare"), kSettle},
         {"Main"}, "Main", {"Main"}, {"Main"}, false,
         {},
         {"visit Bare from Main"},
         "Scene Bare has no active entry Bare; nothing is pushed"},
        {"ASingleSceneThatLacksItsEntryLeavesAnEmptyStack",
         {Single("Bare"), kSettle},
         {"Bare"}, "Bare", {}, {}, false,
         {"Main.Unload"},
         {"visit Bare from Main"},
         "Scene Bare has no active entry Bare; nothing is pushed"},
        {"AReplaceWhoseSceneLacksItsEntryKeepsTheMarkedOne",
         {Add("Old"), kSettle, kClear, Replace("Bare", "Old", PopMode::Unload), kSettle, Add("A"),
          kSettle},
         {"Main", "Old", "A"}, "Main", {"Main", "Old", "A"}, {"Main", "Old", "A"}, false,
         {"A.Load", "A.Show"},
         {"visit Bare from Old", "visit A from Old"}},
        {"AnUnknownSceneFails",
         {Add("Nowhere"), kSettle},
         {"Main"}, "Main", {"Main"}, {"Main"}, false,
         {},
         {"visit Nowhere from Main"},
         "Scene Nowhere cannot be loaded; Nowhere is not pushed"},
        {"AConfiguredPushLoadsTheOrientedTouchScene",
         {Configured("Menu"), kSettle},
         {"Main", "Menu.Landscape.Touch"}, "Main", {"Main", "Menu"}, {"Main", "Menu"}, false,
         {"Menu.Load", "Menu.Show"},
         {"visit Menu from Main"}},
        {"AConfiguredPushOnASquareScreenLoadsThePortraitScene",
         {kSquareScreen, Configured("Menu"), kSettle},
         {"Main", "Menu.Portrait.Touch"}, "Main", {"Main", "Menu"}, {"Main", "Menu"}, false,
         {"Menu.Load", "Menu.Show"},
         {"visit Menu from Main"}},
        {"AConfiguredSceneIsUnloadedUnderItsName",
         {Configured("Menu"), kSettle, Pop("Menu", PopMode::Unload), kSettle},
         {"Main"}, "Main", {"Main"}, {"Main"}, false,
         {"Menu.Load", "Menu.Show", "Menu.Unload", "Menu.Popped"},
         {"visit Menu from Main", "close Menu"}},
    };
    return s_rows;
}

// Runs each row with both load latencies against the same expectations, so a row may not depend on
// how many frames a scene takes to load.
class SceneStackScript : public SceneStackTest,
                         public ::testing::WithParamInterface<std::tuple<Row, int>> {
protected:
    void SetUp() override {
        // Set before the base SetUp, which already pushes Main and settles, so that this load too
        // takes the row's number of frames.
        Engine().Scenes().SetLoadLatency(std::get<1>(GetParam()));
        SceneStackTest::SetUp();
    }
    // Turns one step into one call. Only Settle and UntilLoaded step frames; pushes written side
    // by side are therefore all asked for before the first of them can load. It returns void
    // because the ASSERT macros need that, and a failed ASSERT leaves only this function, not the
    // test that called it.
    void Run(const Op& a_op) {
        switch (a_op.kind) {
        case Op::Kind::Push:
            Stack().Push(Key(a_op.id), a_op.configure, a_op.push);
            break;
        case Op::Kind::Pop:
            Stack().Pop(Key(a_op.id), a_op.pop);
            break;
        case Op::Kind::Replace:
            // A replace is not configured and takes no push mode; the step's mode applies to the
            // old entry.
            Stack().Replace(Key(a_op.id), false, Key(a_op.other), a_op.pop);
            break;
        case Op::Kind::Settle:
            Settle();
            break;
        // An entry counts as loaded as soon as its scene is there, even while its own Load still
        // runs. For Slow the wait thus ends after Slow.Load and before Slow.Show.
        case Op::Kind::UntilLoaded: {
            const auto loaded = [&] {
                // Kept in a local so that begin and end belong to one vector; each call of
                // LoadedIds returns a new one.
                const Strings ids = LoadedIds();
                return std::find(ids.begin(), ids.end(), a_op.id) != ids.end();
            };
            ASSERT_TRUE(StepUntil(loaded, 30)) << a_op.id;
            break;
        }
        case Op::Kind::Clear:
            Clear();
            break;
        case Op::Kind::SquareScreen:
            // Width equal to height is the edge case of the orientation choice; the row that uses
            // it expects the portrait scene.
            Engine().Screen().SetSize(1080, 1080);
            break;
        }
    }
};

TEST_P(SceneStackScript, EndsInTheScenesStackAndIndicatorOfItsRow) {
    const Row& row = std::get<0>(GetParam());
    for (const Op& op : row.script) {
        Run(op);
        // A fatal failure inside Run, such as a wait that ran out of frames, does not stop this
        // loop by itself. Going on would run the remaining steps from the wrong state and bury the
        // first failure under others.
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(EngineScenes(), row.engineScenes);
    EXPECT_EQ(Engine().Scenes().ActiveScene().Name(), row.active);
    EXPECT_EQ(StackIds(), row.stack);
    // Asked for once, before the branch, because on an empty stack this call is what writes the
    // log line checked below, besides returning null.
    kel::scene::AbstractSceneEntry* top = Stack().Top();
    if (row.stack.empty()) {
        EXPECT_EQ(top, nullptr);
        EXPECT_TRUE(testsupport::EngineLogContains("Top of an empty scene stack"));
    } else {
        // Fatal, since the next line dereferences the pointer.
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->Id().FullPath(), row.stack.back());
    }
    EXPECT_EQ(LoadedIds(), row.loaded);
    EXPECT_EQ(IndicatorShown(), row.indicator);
    EXPECT_EQ(JournalLines(), row.journal);
    EXPECT_EQ(AnalyticsLines(), row.analytics);
    if (row.logged != nullptr) {
        EXPECT_TRUE(testsupport::EngineLogContains(row.logged)) << row.logged;
    }
}

// Every row is paired with loads of one and of three frames. The lambda names each pair, for
// example "ReplaceWithUnload_LoadsIn3Frames", so a failing one can be picked out with a test
// filter.
INSTANTIATE_TEST_SUITE_P(
    Rows, SceneStackScript, ::testing::Combine(::testing::ValuesIn(Rows()), ::testing::Values(1, 3)),
    [](const ::testing::TestParamInfo<std::tuple<Row, int>>& a_info) {
        return std::string(std::get<0>(a_info.param).name) + "_LoadsIn" +
               std::to_string(std::get<1>(a_info.param)) + "Frames";
    });

}  // namespace

namespace {

using kel::scene::AbstractSceneEntry;
using kel::scene::SceneLoadStatePtr;

// Follows one push through its two waits: first for the scene, which brings the entry, then for
// the entry's own Load, which completes the state. Slow is used because its two-frame Load keeps
// these moments apart. The second half does the same for a push that fails.
TEST_F(SceneStackTest, TheStateCompletesOnceWhenTheEntryIsOnTheStackAndLoaded) {
    const SceneLoadStatePtr state = Stack().Push(Key("Slow"), false, PushMode::Additive);
    int completions = 0;
    // Connected after the push has returned, which is early enough here because Slow cannot
    // complete before frames are stepped.
    state->Connect(scenetest::TheJournal().get(), kel::basic::Keys::Signal().Completed,
                   kel::basic::SlotDelegate(kel::basic::SlotGuard(scenetest::TheJournal()),
                                            [&](const kel::basic::BasicSignalParameterPtr& a_p) {
                                                ++completions;
                                                EXPECT_EQ(a_p->Sender(), state.get());
                                            }));
    // No frame has been stepped, so the scene is not loaded and there is no entry to hand out.
    EXPECT_EQ(state->SceneEntry(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return state->SceneEntry() != nullptr; }, 10));
    // The entry is known and already on the stack, but its Load is still running. Code that waits
    // for a usable screen must look at Completed, not at SceneEntry.
    EXPECT_FALSE(state->Completed());
    EXPECT_EQ(StackIds(), (Strings{"Main", "Slow"}));
    ASSERT_TRUE(StepUntil([&] { return state->Completed(); }, 10));
    // The 2 is the frame count the fixture gives Slow: its Update takes m_framesLeft from 2 to 1
    // to 0 and completes at 0. The stack must pass this on in the same frame.
    EXPECT_EQ(FramesStepped(), 2);
    // Extra frames, so that a second completion would have time to arrive and be counted.
    StepFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(state->Failed());
    EXPECT_EQ(state->SceneEntry()->Id(), Key("Slow"));

    // The only entry in scene Bare has the id "Stray", so the lookup fails. A failed push still
    // completes; otherwise whoever waits on the state would wait forever. Failed tells the two
    // outcomes apart, and the entry stays null.
    const SceneLoadStatePtr failed = Stack().Push(Key("Bare"), false, PushMode::Additive);
    ASSERT_TRUE(StepUntil([&] { return failed->Completed(); }, 10));
    EXPECT_TRUE(failed->Failed());
    EXPECT_EQ(failed->SceneEntry(), nullptr);
}

// The engine never unloads its last scene: a push after popping the only one loads a second
// scene of that name, whose entry is the one the stack must take.
TEST_F(SceneStackTest, ThePushedEntryIsTakenFromTheSceneJustLoaded) {
    Stack().Pop(Key("Main"), PopMode::Unload);
    Settle();
    // Looked up now, while the name still means one scene; after the push below two scenes are
    // called "Main".
    platform::Scene* stale = Engine().Scenes().FindScene("Main");
    ASSERT_NE(stale, nullptr);
    const SceneLoadStatePtr state = Stack().Push(Key("Main"), false, PushMode::Additive);
    Settle();
    ASSERT_TRUE(state->Completed());
    EXPECT_EQ(EngineScenes(), (Strings{"Main", "Main"}));
    ASSERT_NE(state->SceneEntry(), nullptr);
    // Compared by address, because the names are the same and would prove nothing.
    EXPECT_NE(&state->SceneEntry()->Object().GetScene(), stale);

    // And its pop unloads that scene, not the stale one of the same name.
    Stack().Pop(Key("Main"), PopMode::Unload);
    Settle();
    // Fatal, because front() of an empty list is undefined.
    ASSERT_EQ(Engine().Scenes().LoadedScenes().size(), 1U);
    EXPECT_EQ(Engine().Scenes().LoadedScenes().front(), stale);
}

// The stack's SetActive is a lasting wish, not a single call: it is applied again when something
// else picks another scene, rests while the scene is gone and applies once more when the scene
// returns.
TEST_F(SceneStackTest, SetActiveKeepsTheSceneActiveWhileItIsLoaded) {
    Stack().Push(Key("B"), false, PushMode::Additive);
    Stack().Push(Key("A"), false, PushMode::Additive);
    Settle();
    Stack().SetActive(Key("A"));
    platform::SceneManager& scenes = Engine().Scenes();
    EXPECT_EQ(scenes.ActiveScene().Name(), "A");
    // Goes to the engine directly, past the stack. The next line expects A back without a frame
    // stepped, so the stack must answer within this call.
    scenes.SetActiveScene(*scenes.FindScene("B"));
    EXPECT_EQ(scenes.ActiveScene().Name(), "A");

    // Once it goes, the engine's choice stands, with no complaint about the scene going; once
    // it is back, it is kept again.
    Stack().Pop(Key("A"), PopMode::Unload);
    Settle();
    EXPECT_EQ(scenes.ActiveScene().Name(), "Main");
    EXPECT_FALSE(testsupport::EngineLogContains("cannot be made active"));
    // The wish outlives the scene: the stack still names A although the engine's active scene is
    // Main.
    EXPECT_EQ(Stack().ActiveScene(), Key("A"));
    Stack().Push(Key("A"), false, PushMode::Additive);
    Settle();
    scenes.SetActiveScene(*scenes.FindScene("B"));
    EXPECT_EQ(scenes.ActiveScene().Name(), "A");

    // Must stay after the check that the log has no "cannot be made active", since this call
    // writes just that text.
    Stack().SetActive(Key("Nowhere"));
    EXPECT_TRUE(testsupport::EngineLogContains("Scene Nowhere cannot be made active"));
}

// A scene can be unloaded without a Pop. The stack must then drop the entry by itself, or Top and
// later pops would work with an entry that no longer exists.
TEST_F(SceneStackTest, AnEntryWhoseSceneWentAnotherWayLeavesTheStack) {
    Stack().Push(Key("A"), false, PushMode::Additive);
    Stack().Push(Key("B"), false, PushMode::Additive);
    Settle();
    Engine().Scenes().UnloadSceneAsync("B");
    // Exactly the load latency, without the extra frame Settle adds: the entry must be gone from
    // both lists as soon as the unload is done.
    StepFrames(Engine().Scenes().LoadLatency());
    EXPECT_EQ(StackIds(), (Strings{"Main", "A"}));
    EXPECT_EQ(LoadedIds(), (Strings{"Main", "A"}));
    Clear();
    // B has already left, so this pop must do nothing: no "close B" is noted and A stays on top.
    // The Clear before it removes the visits of the two pushes, which would otherwise fail the
    // empty check.
    Stack().Pop(Key("B"), PopMode::Unload);
    EXPECT_TRUE(AnalyticsLines().empty());
    EXPECT_EQ(Stack().Top()->Id(), Key("A"));
    EXPECT_EQ(kel::scene::SceneRequests::TopId(), Key("A")) << "the requests tell the same top";
}

}  // namespace

namespace {

// Models open and close screens through SceneRequests; the awake stack is what answers them.
TEST_F(SceneStackTest, SceneRequestsReachTheAwakeStack) {
    // The stack already exists, since SetUp pushed Main through it. The state that comes back is
    // used just like that of a direct push, and the results are read from the stack itself to show
    // that both work on the same one.
    const auto pushed = kel::scene::SceneRequests::Push(Key("A"), false, PushMode::Additive);
    ASSERT_NE(pushed, nullptr);
    Settle();
    EXPECT_TRUE(pushed->Completed());
    EXPECT_EQ(StackIds(), (Strings{"Main", "A"}));
    kel::scene::SceneRequests::SetActive(Key("A"));
    EXPECT_EQ(Stack().ActiveScene(), Key("A"));
    kel::scene::SceneRequests::Pop(Key("A"), PopMode::Unload);
    Settle();
    EXPECT_EQ(StackIds(), (Strings{"Main"}));
}

}  // namespace
