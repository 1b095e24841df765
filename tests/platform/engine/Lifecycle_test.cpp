// Waking, enabling, disabling and destroying behaviours; exceptions from callbacks.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using enginetest::Recorder;
using enginetest::Trace;
using platform::Ref;
using platform::SceneObject;
using Strings = std::vector<std::string>;

// Drives behaviours through waking, enabling, updating and destruction and compares the exact
// order of their callbacks. Recorder behaviours append "Object.Callback" entries to the shared
// Trace, which a test clears after its setup so that the comparison covers one action alone.
// Objects change state through SetActive, SetEnabled, Destroy or DestroyImmediate, and frames run
// through StepFrames or Step. The EngineLifetime tests build their own engine in an inner block
// instead, because they check what its end does. The last part throws from one chosen callback at
// a time and counts the logged exceptions.
class Lifecycle : public testsupport::EngineTest {
protected:
    // Trace is shared by the tests, so entries left by an earlier one would break the exact
    // comparisons.
    Lifecycle() { Trace().clear(); }
};

TEST_F(Lifecycle, BehaviorOnAnInactiveObjectIsWokenWhenTheObjectIsFirstActivated) {
    SceneObject* parent = Engine().CreateObject("Parent");
    // The parent is switched off before the child exists, so the child is inactive through its
    // parent from the start and adding the behaviour wakes nothing.
    parent->SetActive(false);
    SceneObject* child = Engine().CreateObject("Child", parent);
    child->AddBehavior<Recorder>();
    StepFrames(2);
    EXPECT_TRUE(Trace().empty());

    parent->SetActive(true);
    EXPECT_EQ(Trace(), (Strings{"Child.Awake", "Child.OnEnable"}));
    // A second round of off and on shows that Awake is not repeated, while OnDisable and OnEnable
    // follow every change.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Trace(),
              (Strings{"Child.Awake", "Child.OnEnable", "Child.OnDisable", "Child.OnEnable"}));
}

TEST_F(Lifecycle, DeactivationDisablesTheSubtreeInPreOrderAndActivationEnablesItAgain) {
    SceneObject* a = Engine().CreateObject("A");
    SceneObject* b = Engine().CreateObject("B", a);
    // The recorders are added in the order C, D, A, so a trace that starts with A follows the
    // hierarchy and not the order of adding.
    Engine().CreateObject("C", b)->AddBehavior<Recorder>();
    Engine().CreateObject("D", a)->AddBehavior<Recorder>();
    a->AddBehavior<Recorder>();
    b->SetActive(false);  // C is disabled; D and A stay
    Trace().clear();

    a->SetActive(false);
    // C is missing because switching off B had already disabled it; a behaviour gets no second
    // OnDisable.
    EXPECT_EQ(Trace(), (Strings{"A.OnDisable", "D.OnDisable"}));
    Trace().clear();
    // This changes B's own flag, which takes effect when A is activated: C is then enabled along
    // with A and D.
    b->SetActive(true);  // still inside an inactive parent
    EXPECT_TRUE(Trace().empty());
    a->SetActive(true);
    EXPECT_EQ(Trace(), (Strings{"A.OnEnable", "C.OnEnable", "D.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviorStartsOnlyAfterItIsEnabledAgain) {
    auto* recorder = Engine().CreateObject("R")->AddBehavior<Recorder>();
    // Awake and OnEnable have already run inside AddBehavior, but Start waits for a frame, so
    // disabling here holds it back.
    recorder->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(Trace(), (Strings{"R.Awake", "R.OnEnable", "R.OnDisable"}));
    Trace().clear();

    recorder->SetEnabled(true);
    Engine().Step(0.01);
    // Start comes in the first frame after enabling, just before that frame's Update; Awake does
    // not come again.
    EXPECT_EQ(Trace(), (Strings{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

// Destroys another object in its Update and looks for it afterwards.
class Destroyer final : public platform::Behavior {
public:
    // A Ref reads none once its object is destroyed, so Update can test it in later frames without
    // a dangling pointer.
    Ref<SceneObject> target;
    std::vector<bool> foundAfter;

protected:
    void Update() override {
        // The object is still found after Destroy until the frame ends, so the mark has to be
        // checked as well as null to avoid asking twice.
        if (SceneObject* doomed = target.Get();
            doomed != nullptr && !doomed->IsMarkedForDestroy()) {
            GetEngine().Destroy(doomed);
        }
    }
    // Runs after Update in the same frame, so the first entry tells whether a marked object can
    // still be found.
    void LateUpdate() override {
        foundAfter.push_back(GetEngine().FindObjectOfType<Recorder>() != nullptr);
    }
};

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTheObjectStaysFindableUntilThen) {
    Engine().CreateObject("Doomed")->AddBehavior<Recorder>();
    auto* destroyer = Engine().CreateObject("Destroyer")->AddBehavior<Destroyer>();
    // Doomed was created first and is therefore root 0; Destroyer is root 1.
    destroyer->target = Engine().Scenes().ActiveScene().Root(0);
    Engine().Step(0.01);

    // LateUpdate still reaches Doomed after it was marked in the Update phase; OnDisable and
    // OnDestroy follow at the end of the frame.
    EXPECT_EQ(Trace(), (Strings{"Doomed.Awake", "Doomed.OnEnable", "Doomed.Start", "Doomed.Update",
                                "Doomed.LateUpdate", "Doomed.OnDisable", "Doomed.OnDestroy"}));
    EXPECT_EQ(destroyer->foundAfter, (std::vector<bool>{true}));
    EXPECT_FALSE(destroyer->target);
    // The target now reads none, so Update does nothing and LateUpdate adds false.
    Engine().Step(0.01);
    EXPECT_EQ(destroyer->foundAfter, (std::vector<bool>{true, false}));
}

TEST_F(Lifecycle, DestroyImmediateDisablesThenDestroysTheSubtreeAndItsHandlesReadNone) {
    SceneObject* parent = Engine().CreateObject("Parent");
    parent->AddBehavior<Recorder>();
    SceneObject* child = Engine().CreateObject("Child", parent);
    Ref<Recorder> childRecorder = child->AddBehavior<Recorder>();
    const Ref<SceneObject> parentRef = parent;
    const Ref<SceneObject> childRef = child;
    Trace().clear();

    Engine().DestroyImmediate(parent);
    // Destruction makes two passes over the subtree, parent before child in both: all OnDisable
    // calls come before the first OnDestroy.
    EXPECT_EQ(Trace(), (Strings{"Parent.OnDisable", "Child.OnDisable", "Parent.OnDestroy",
                                "Child.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childRecorder);
    // The root has left the scene by the time the call returns, without waiting for a frame.
    EXPECT_EQ(Engine().Scenes().ActiveScene().RootCount(), 0U);

    // A later object may reuse the slot; the old handle still reads none.
    SceneObject* later = Engine().CreateObject("Later");
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(Ref<SceneObject>(later).Get(), later);
}

// Destroys its own object inside its Update and goes on using itself.
class SelfDestroyer final : public Recorder {
protected:
    void Update() override {
        // OnDisable and OnDestroy run inside this call, which is why "after" is the last entry in
        // the trace.
        GetEngine().DestroyImmediate(&Object());
        Note("after");  // the object is gone, its memory not yet
    }
};

TEST_F(Lifecycle, CallbackMayDestroyItsOwnObjectAtOnce) {
    Engine().CreateObject("Self")->AddBehavior<SelfDestroyer>();
    StepFrames(2);
    // No LateUpdate follows in the first frame and nothing at all in the second, as the destroyed
    // behaviour is no longer called.
    EXPECT_EQ(Trace(), (Strings{"Self.Awake", "Self.OnEnable", "Self.Start", "Self.OnDisable",
                                "Self.OnDestroy", "Self.after"}));
}

TEST(EngineLifetime, EndingTheEngineDestroysEveryObjectAsOnQuit) {
    Trace().clear();
    {
        platform::Engine engine;
        SceneObject* kept = engine.CreateObject("Kept");
        kept->AddBehavior<Recorder>();
        engine.Scenes().KeepAcrossSceneLoads(*kept);
        engine.CreateObject("Plain")->AddBehavior<Recorder>();
        // One engine may exist at a time: a second constructor throws, and the failed attempt must
        // leave the first as the current one.
        EXPECT_THROW(platform::Engine(), std::logic_error);
        EXPECT_EQ(&platform::Engine::Current(), &engine);
        Trace().clear();
    }
    // Kept was created first but goes last, because objects kept across scene loads are destroyed
    // after those of the loaded scenes.
    EXPECT_EQ(Trace(),
              (Strings{"Plain.OnDisable", "Plain.OnDestroy", "Kept.OnDisable", "Kept.OnDestroy"}));
    EXPECT_EQ(platform::Engine::TryCurrent(), nullptr);
}

// Notes, when destroyed, how many roots its scene still holds, then makes a new root.
class CountsRootsAndMakesARoot final : public Recorder {
protected:
    void OnDestroy() override {
        // The roots are counted before the new one is made. A has already left the scene and B is
        // still in it, which gives 1.
        Note("OnDestroy with " + std::to_string(Object().GetScene().RootCount()) + " roots");
        // Late wakes although the engine is ending, so its Awake and OnEnable appear right after
        // this note.
        GetEngine().CreateObject("Late")->AddBehavior<Recorder>();
    }
};

TEST(EngineLifetime, EndingTheEngineDestroysRootsInSceneOrderEachSubtreeDisabledFirst) {
    Trace().clear();
    {
        platform::Engine engine;
        SceneObject* a = engine.CreateObject("A");
        a->AddBehavior<Recorder>();
        engine.CreateObject("A1", a)->AddBehavior<Recorder>();
        engine.CreateObject("B")->AddBehavior<CountsRootsAndMakesARoot>();
        SceneObject* kept = engine.CreateObject("K");
        kept->AddBehavior<Recorder>();
        engine.Scenes().KeepAcrossSceneLoads(*kept);
        engine.Scenes().Register("Level", [](platform::Scene& a_scene) {
            a_scene.CreateObject("C")->AddBehavior<Recorder>();
        });
        // Additive loading leaves A and B in place, so two loaded scenes and the kept object exist
        // when the engine ends.
        const auto load =
            engine.Scenes().LoadSceneAsync("Level", platform::LoadSceneMode::Additive);
        // The frame limit keeps a load that never finishes from hanging the test; the assertion
        // after the loop then reports it.
        for (int frame = 0; frame < 5 && !load->IsDone(); ++frame) {
            engine.Step();
        }
        ASSERT_TRUE(load->Succeeded());
        Trace().clear();
    }
    // The loaded scenes in load order, then the kept scene; a root leaves its scene once
    // destroyed; a root made meanwhile goes in a later round.
    EXPECT_EQ(Trace(), (Strings{"A.OnDisable", "A1.OnDisable", "A.OnDestroy", "A1.OnDestroy",
                                "B.OnDisable", "B.OnDestroy with 1 roots", "Late.Awake",
                                "Late.OnEnable", "C.OnDisable", "C.OnDestroy", "K.OnDisable",
                                "K.OnDestroy", "Late.OnDisable", "Late.OnDestroy"}));
}

TEST_F(Lifecycle, BehaviorThatNeverWokeGetsNoOnDisableAndNoOnDestroy) {
    SceneObject* sleeping = Engine().CreateObject("Sleeping");
    sleeping->SetActive(false);
    // An inactive object does not wake an added behaviour, and without Awake there is nothing for
    // OnDisable or OnDestroy to pair with.
    sleeping->AddBehavior<Recorder>();
    Engine().DestroyImmediate(sleeping);
    EXPECT_TRUE(Trace().empty());
}

// Adds a behaviour and a child to its own object while that object is being destroyed.
class AddsInOnDestroy final : public platform::Behavior {
public:
    // The handles are static because the behaviour that fills them is gone when the test reads
    // them.
    static inline Ref<Recorder> s_added;
    static inline Ref<SceneObject> s_child;

protected:
    void OnDestroy() override {
        s_added = Object().AddBehavior<Recorder>();
        SceneObject* child = GetEngine().CreateObject("Late", &Object());
        child->AddBehavior<Recorder>();
        s_child = child;
    }
};

TEST_F(Lifecycle, WhatIsAddedToAnObjectBeingDestroyedNeverWakesAndGoesWithIt) {
    SceneObject* object = Engine().CreateObject("Object");
    object->AddBehavior<AddsInOnDestroy>();
    Engine().DestroyImmediate(object);
    // Both late recorders would have noted an Awake, so an empty trace shows that neither woke.
    EXPECT_TRUE(Trace().empty());
    EXPECT_FALSE(AddsInOnDestroy::s_added);
    EXPECT_FALSE(AddsInOnDestroy::s_child);
    EXPECT_TRUE(testsupport::EngineLogContains("which is being destroyed; it never wakes"));
    EXPECT_TRUE(testsupport::EngineLogContains("it is destroyed at once"));
}

TEST_F(Lifecycle, BehaviorMadeOutsideAddBehaviorIsAProgrammingError) {
    struct Loose final : platform::Behavior {};
    // AddBehavior is what gives a behaviour its owner; constructing one directly throws instead of
    // leaving it without an object.
    EXPECT_THROW(Loose(), std::logic_error);
}

TEST_F(Lifecycle, OwnerIsKnownInsideTheBehaviorsConstructor) {
    struct Named final : platform::Behavior {
        // Object() is already usable in the initializer list, so the owner must be set before the
        // constructor runs.
        Named() : name(Object().Name()) {}
        std::string name;
    };
    EXPECT_EQ(Engine().CreateObject("Owner")->AddBehavior<Named>()->name, "Owner");
}

// Throws from the callback it is told to; counts its updates.
class Thrower final : public platform::Behavior {
public:
    // Takes the name of the callback that shall throw; a name that matches none, such as
    // "nowhere", gives a behaviour that never throws.
    explicit Thrower(std::string a_in) : m_in(std::move(a_in)) {}
    int updates = 0;

protected:
    void Awake() override { Throw("Awake"); }
    void OnEnable() override { Throw("OnEnable"); }
    // The throw comes before StartRoutine, so in the "Start" case the routine never begins and
    // adds no second exception.
    void Start() override {
        Throw("Start");
        StartRoutine(Routine());
    }
    void FixedUpdate() override { Throw("FixedUpdate"); }
    void Update() override {
        // Counted before the throw, so an update that throws still counts.
        ++updates;
        Throw("Update");
    }
    void LateUpdate() override { Throw("LateUpdate"); }
    void OnDisable() override { Throw("OnDisable"); }
    void OnDestroy() override { Throw("OnDestroy"); }

private:
    platform::Routine Routine() {
        // Waiting a frame first makes the exception come from the resumed routine and not from
        // inside Start.
        co_yield platform::NextFrame{};
        Throw("Routine");
    }
    void Throw(const std::string& a_where) {
        if (a_where == m_in) {
            throw std::runtime_error("thrown in " + a_where);
        }
    }
    std::string m_in;
};

class ExceptionInCallback : public testsupport::EngineTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(ExceptionInCallback, IsLoggedAndTheLoopGoesOn) {
    const std::string where = GetParam();
    // The log may hold entries from before this test, so counting begins at its present end.
    const std::size_t logStart = testsupport::EngineLog().size();
    auto* thrower = Engine().CreateObject("Thrower")->AddBehavior<Thrower>(where);
    auto* bystander = Engine().CreateObject("Bystander")->AddBehavior<Thrower>("nowhere");
    for (int i = 0; i < 3; ++i) {
        Engine().Step(0.02);
    }
    EXPECT_EQ(bystander->updates, 3);
    EXPECT_EQ(thrower->updates, 3);  // a throwing behaviour keeps being called
    // This triggers OnDisable and OnDestroy; it must come before the count, or those two cases
    // would find no exception.
    Engine().DestroyImmediate(&thrower->Object());

    std::size_t exceptions = 0;
    for (std::size_t i = logStart; i < testsupport::EngineLog().size(); ++i) {
        const testsupport::LogEntry& entry = testsupport::EngineLog()[i];
        if (entry.type == platform::LogType::Exception) {
            ++exceptions;
            EXPECT_EQ(entry.text, "thrown in " + where);
        }
    }
    // Three frames: Update and LateUpdate in each, FixedUpdate from the second on (the first
    // frame's fixed step comes before Start).
    const std::size_t expected = where == "Update" || where == "LateUpdate" ? 3U
                                 : where == "FixedUpdate"                   ? 2U
                                                                            : 1U;
    EXPECT_EQ(exceptions, expected);
}

// Each name must equal the text that callback hands to Throw; otherwise nothing throws and the
// expected count fails.
INSTANTIATE_TEST_SUITE_P(Callbacks, ExceptionInCallback,
                         ::testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update",
                                           "LateUpdate", "Routine", "OnDisable", "OnDestroy"));

}  // namespace
