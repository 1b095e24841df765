// Scene loading and unloading: latency, single and additive mode, kept objects, the
// active scene and its change event, unknown names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using enginetest::Recorder;
using enginetest::Trace;
using platform::LoadSceneMode;
using platform::Scene;
using platform::SceneObject;
using Strings = std::vector<std::string>;

// A value an editor would have set, and what Awake saw of it.
class Configured final : public platform::Behavior {
public:
    // Zero means the builder set nothing; the scene builders below overwrite it with 7 after the
    // behaviour has been added.
    int value = 0;
    // Starts at -1 so that a failed check tells two cases apart: -1 means Awake never ran, 0 means
    // it ran before the builder had set the value.
    int seenInAwake = -1;

protected:
    void Awake() override { seenInAwake = value; }
};

class SceneLoading : public testsupport::EngineTest {
protected:
    SceneLoading() {
        // The trace is reached through a free function and not through the fixture, so it is
        // emptied here; entries left by an earlier test would otherwise end up in this test's
        // exact comparisons.
        Trace().clear();
        for (const char* name : {"Level", "Menu"}) {
            // The builder is stored now and runs when the scene loads, long after this loop has
            // ended, so it captures the pointer by value. The pointer stays valid because it
            // refers to a string literal. Loading "Level" yields the root "LevelEntry" with
            // "LevelChild" below it, and one Configured per loaded scene.
            AddScene(name, [name](Scene& a_scene) {
                SceneObject* entry = a_scene.CreateObject(std::string(name) + "Entry");
                entry->AddBehavior<Configured>()->value = 7;
                a_scene.CreateObject(std::string(name) + "Child")->SetParent(entry);
            });
        }
    }
    // Returns the names in the order the manager lists its scenes, which the tests compare
    // exactly. The scene of kept objects is not in that list, even when it holds objects.
    std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (const Scene* scene : Engine().Scenes().LoadedScenes()) {
            names.push_back(scene->Name());
        }
        return names;
    }
};

class LoadLatency : public SceneLoading, public ::testing::WithParamInterface<int> {};

TEST_P(LoadLatency, LoadCompletesInTheFrameTheLatencyNames) {
    const int latency = GetParam();
    Engine().Scenes().SetLoadLatency(latency);
    const auto load = Engine().Scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
    EXPECT_FALSE(load->IsDone());
    // With latency 1 this steps no frame, so the checks below repeat the one right after the
    // request. With latency 3 two frames pass with the load still pending, and the single step
    // further down is the third.
    StepFrames(latency - 1);
    EXPECT_FALSE(load->IsDone());
    // The scene must stay invisible to lookups until the operation is done; a half-loaded scene is
    // never handed out by name.
    EXPECT_EQ(Engine().Scenes().FindScene("Level"), nullptr);
    StepFrames(1);
    ASSERT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Succeeded());
    ASSERT_NE(load->GetScene(), nullptr);
    EXPECT_EQ(load->GetScene()->Name(), "Level");
    const auto* entry = Engine().FindObjectOfType<Configured>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->seenInAwake, 7);  // the builder's values are in place before Awake
    EXPECT_TRUE(entry->HasStarted());  // loaded in the completion phase: started that frame
}

// One is the shortest latency that still leaves the request unfinished when it returns; three adds
// frames in which the load is merely waiting.
INSTANTIATE_TEST_SUITE_P(Frames, LoadLatency, ::testing::Values(1, 3));

TEST_F(SceneLoading, SingleModeDestroysEveryObjectExceptTheKeptOnes) {
    Engine().CreateObject("Plain")->AddBehavior<Recorder>();
    SceneObject* kept = Engine().CreateObject("Kept");
    kept->AddBehavior<Recorder>();
    Engine().CreateObject("KeptChild", kept)->AddBehavior<Recorder>();
    Engine().Scenes().KeepAcrossSceneLoads(*kept);
    // Gives the later single load two scenes to remove: "Untitled", which holds Plain, and "Menu"
    // with its own entry object.
    Engine().Scenes().LoadSceneAsync("Menu", LoadSceneMode::Additive);
    StepFrames(1);
    // Drops the callbacks from creation and from the first frame, so that the comparison below
    // covers the frame of the single load alone.
    Trace().clear();

    Engine().Scenes().LoadSceneAsync("Level");
    StepFrames(1);
    EXPECT_EQ(LoadedNames(), (Strings{"Level"}));
    EXPECT_EQ(Engine().Scenes().ActiveScene().Name(), "Level");
    // Plain gets no FixedUpdate in this frame because the old scenes are torn down before the
    // frame's update callbacks begin. The kept objects show neither OnDisable nor OnEnable: moving
    // them to the kept scene and switching scenes does not interrupt them.
    EXPECT_EQ(Trace(), (Strings{"Plain.OnDisable", "Plain.OnDestroy", "Kept.FixedUpdate",
                                "KeptChild.FixedUpdate", "Kept.Update", "KeptChild.Update",
                                "Kept.LateUpdate", "KeptChild.LateUpdate"}));
    // KeptChild travelled along below its parent, so the kept scene has one root although two
    // objects were kept.
    EXPECT_EQ(Engine().Scenes().KeptScene().RootCount(), 1U);
    EXPECT_EQ(Engine().Scenes().KeptScene().Root(0), kept);
    // The one left belongs to LevelEntry; the one on MenuEntry went away with its scene.
    EXPECT_EQ(Engine().FindObjectsOfType<Configured>().size(), 1U);
}

TEST_F(SceneLoading, OnlyRootObjectsCanBeKeptAcrossSceneLoads) {
    SceneObject* parent = Engine().CreateObject("Parent");
    SceneObject* child = Engine().CreateObject("Child", parent);
    // The request is refused with a log entry and has no partial effect: the parent is not kept in
    // the child's place.
    Engine().Scenes().KeepAcrossSceneLoads(*child);
    EXPECT_TRUE(testsupport::EngineLogContains("KeepAcrossSceneLoads only works for root objects"));
    EXPECT_EQ(Engine().Scenes().KeptScene().RootCount(), 0U);
}

TEST_F(SceneLoading, ActiveSceneChangesAreAnnouncedWithThePreviousAndTheNextScene) {
    Strings changes;
    Engine().Scenes().OnActiveSceneChanged([&changes](Scene& a_previous, Scene& a_next) {
        // The names are copied into text at once, because the previous scene may be unloaded
        // before the list is compared, as "Untitled" is by the single load below.
        changes.push_back(a_previous.Name() + " -> " + a_next.Name());
    });
    Engine().Scenes().LoadSceneAsync("Menu", LoadSceneMode::Additive);
    StepFrames(1);
    EXPECT_TRUE(changes.empty());  // an additive load leaves the active scene

    // No mode is given, so this is a single load: it makes Level active and also removes the Menu
    // loaded above, which is why Menu is loaded again before it can be activated.
    Engine().Scenes().LoadSceneAsync("Level");
    StepFrames(1);
    Engine().Scenes().LoadSceneAsync("Menu", LoadSceneMode::Additive);
    StepFrames(1);
    ASSERT_TRUE(Engine().Scenes().SetActiveScene(*Engine().Scenes().FindScene("Menu")));
    // Menu is active at this point, so the manager has to pick another active scene itself. Level
    // is the one remaining, which gives the third announcement.
    Engine().Scenes().UnloadSceneAsync("Menu");
    StepFrames(1);
    EXPECT_EQ(changes, (Strings{"Untitled -> Level", "Level -> Menu", "Menu -> Level"}));
    // The scene of kept objects is refused as the active scene, although it exists for as long as
    // the manager offers it.
    EXPECT_FALSE(Engine().Scenes().SetActiveScene(Engine().Scenes().KeptScene()));
}

// A listener that keeps one scene active (as the scene stack does) cannot hold on to that scene
// while it is being unloaded: the active scene is always a loaded one.
TEST_F(SceneLoading, AListenerCannotMakeASceneActiveWhileItIsBeingUnloaded) {
    platform::SceneManager& scenes = Engine().Scenes();
    Strings refused;
    scenes.OnActiveSceneChanged([&](Scene&, Scene& a_next) {
        Scene* menu = scenes.FindScene("Menu");
        // Setting the active scene from inside the listener announces a change again. The test
        // against the next scene ends that recursion: once Menu is the next scene, the listener
        // does nothing.
        if (menu != nullptr && &a_next != menu && !scenes.SetActiveScene(*menu)) {
            refused.push_back(menu->Name());
        }
    });
    scenes.LoadSceneAsync("Menu", LoadSceneMode::Additive);
    StepFrames(1);
    // Here the next scene is Menu itself, so the listener stays idle and the list of refusals is
    // still empty before the unload.
    ASSERT_TRUE(scenes.SetActiveScene(*scenes.FindScene("Menu")));

    scenes.UnloadSceneAsync("Menu");  // unloading the active scene
    StepFrames(1);
    EXPECT_EQ(LoadedNames(), (Strings{"Untitled"}));
    EXPECT_EQ(scenes.ActiveScene().Name(), "Untitled");
    EXPECT_TRUE(scenes.ActiveScene().IsLoaded());
    // During the unload the active scene moves from Menu to Untitled and the listener is called.
    // It still finds Menu by name and asks for it back, and the manager refuses; that happens
    // exactly once.
    EXPECT_EQ(refused, Strings{"Menu"});

    scenes.LoadSceneAsync("Menu", LoadSceneMode::Additive);
    StepFrames(1);
    scenes.LoadSceneAsync("Level");  // single: makes Level active, then unloads Menu
    StepFrames(1);
    EXPECT_EQ(LoadedNames(), (Strings{"Level"}));
    EXPECT_EQ(&scenes.ActiveScene(), scenes.FindScene("Level"));
    // A new object without a parent goes into the active scene, so this shows that creation
    // follows Level and not a scene that is already gone.
    SceneObject* made = Engine().CreateObject("AfterTheLoad");
    EXPECT_EQ(&made->GetScene(), scenes.FindScene("Level"));
}

TEST_F(SceneLoading, UnknownSceneNameCompletesAsFailedWithAnEngineError) {
    const auto load = Engine().Scenes().LoadSceneAsync("Nowhere");
    // The error is logged by the request itself, while the operation reports its failure a frame
    // later, so callers can treat failed and successful loads alike.
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Scene 'Nowhere' couldn't be loaded because it is not registered"));
    EXPECT_FALSE(load->IsDone());
    StepFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
    EXPECT_EQ(load->GetScene(), nullptr);
    EXPECT_EQ(LoadedNames(), (Strings{"Untitled"}));
}

TEST_F(SceneLoading, UnloadDestroysTheScenesObjectsInALaterFrame) {
    Engine().Scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
    StepFrames(1);
    Configured* entry = Engine().FindObjectOfType<Configured>();
    ASSERT_NE(entry, nullptr);
    entry->Object().AddBehavior<Recorder>();
    // The Recorder was added to an object that is already awake, so its first callbacks are
    // discarded to leave just those of the unload.
    Trace().clear();
    const auto unload = Engine().Scenes().UnloadSceneAsync("Level");
    EXPECT_FALSE(unload->IsDone());
    EXPECT_EQ(Trace(), Strings{});
    // This step destroys the entry object, so the entry pointer must not be used after it.
    StepFrames(1);
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_EQ(Trace(), (Strings{"LevelEntry.OnDisable", "LevelEntry.OnDestroy"}));
    EXPECT_EQ(LoadedNames(), (Strings{"Untitled"}));
}

TEST_F(SceneLoading, TheLastLoadedSceneCannotBeUnloaded) {
    // "Untitled" is the sole loaded scene at the start of a test. Unloading it would leave no
    // scene to be active, so the operation completes as failed and the scene stays.
    const auto unload = Engine().Scenes().UnloadSceneAsync("Untitled");
    StepFrames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(unload->Succeeded());
    EXPECT_TRUE(testsupport::EngineLogContains("Unloading the last loaded scene 'Untitled'"));
    EXPECT_EQ(LoadedNames(), (Strings{"Untitled"}));
}

TEST_F(SceneLoading, LoadsCompleteInRequestOrder) {
    Strings order;
    for (const char* name : {"Menu", "Level", "Nowhere"}) {
        Engine()
            .Scenes()
            .LoadSceneAsync(name, LoadSceneMode::Additive)
            ->OnCompleted([&order, name](platform::AsyncOperation&) { order.emplace_back(name); });
    }
    StepFrames(1);
    // "Nowhere" is in the completion order but not among the loaded scenes: a failed load also
    // calls its completion callback, and in its turn.
    EXPECT_EQ(order, (Strings{"Menu", "Level", "Nowhere"}));
    EXPECT_EQ(LoadedNames(), (Strings{"Untitled", "Menu", "Level"}));
}

}  // namespace
