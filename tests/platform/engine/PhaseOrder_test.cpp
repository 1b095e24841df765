// The frame's phase order, and when the callbacks of an object created in each phase run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AssetKinds.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"

namespace {

using platform::Behavior;
using platform::FramePhase;

// Checks in which phase of a frame the engine runs its callbacks, by comparing one shared trace of
// strings. Maker creates a Probe in a chosen phase, and the Probe notes its callbacks relative to
// the frame it was made in; PhaseRecorder instead notes the phase that is current when its hooks
// and waiting routines run. The tests step the engine by hand and compare the whole trace, so an
// extra or missing callback fails as well as a wrong order. The trace is a function-local static
// that lasts across tests, so a test has to clear it before the part it compares.
std::vector<std::string>& Trace() {
    static std::vector<std::string> s_trace;
    return s_trace;
}

// Notes each callback as "+<frames since it was made> <callback>".
class Probe final : public Behavior {
public:
    // The frame count is read at construction so that later notes can be relative: made in frame 2
    // and started in frame 3 gives "+1 Start".
    Probe() : m_madeIn(GetEngine().Time().FrameCount()) {}
    [[nodiscard]] std::int64_t MadeIn() const { return m_madeIn; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }

private:
    void Note(const char* a_what) {
        Trace().push_back("+" + std::to_string(GetEngine().Time().FrameCount() - m_madeIn) + " " +
                          a_what);
    }
    std::int64_t m_madeIn;
};

// Maker makes the probe for the values it has a hook or routine for; BetweenFrames and Completion
// match none of these and are served by the test body.
enum class MadeIn {
    BetweenFrames,
    Completion,
    FixedUpdate,
    Start,
    Update,
    Routine,
    LateUpdate,
    EndOfFrame,
    Destruction
};

// Does nothing when a probe exists, because Maker's update hooks come again in later frames and a
// second probe would write into the same trace.
void MakeProbe(platform::Engine& a_engine) {
    if (a_engine.FindObjectOfType<Probe>() == nullptr) {
        a_engine.CreateObject("Probe")->AddBehavior<Probe>();
    }
}

// Makes the probe the first time its phase comes.
class Maker final : public Behavior {
public:
    explicit Maker(MadeIn a_when) : m_when(a_when) {}

protected:
    void Start() override {
        At(MadeIn::Start);
        // A routine runs up to its first wait inside StartRoutine, so the probe is made when the
        // wait is over: in the next frame's Routines phase for NextFrame, at the end of the
        // current frame for WaitForEndOfFrame.
        if (m_when == MadeIn::Routine) {
            StartRoutine(Later(platform::NextFrame{}));
        }
        if (m_when == MadeIn::EndOfFrame) {
            StartRoutine(Later(platform::WaitForEndOfFrame{}));
        }
    }
    void FixedUpdate() override { At(MadeIn::FixedUpdate); }
    void Update() override { At(MadeIn::Update); }
    void LateUpdate() override { At(MadeIn::LateUpdate); }
    void OnDestroy() override { At(MadeIn::Destruction); }

private:
    template <class Wait>
    platform::Routine Later(Wait a_wait) {
        co_yield a_wait;
        MakeProbe(GetEngine());
    }
    void At(MadeIn a_phase) {
        if (a_phase == m_when) {
            MakeProbe(GetEngine());
        }
    }
    MadeIn m_when;
};

struct Case {
    const char* name;
    MadeIn when;
    bool startsInSameFrame;
};

class ObjectMadeInPhase : public testsupport::EngineTest,
                          public ::testing::WithParamInterface<Case> {};

TEST_P(ObjectMadeInPhase, GetsItsCallbacksInTheDocumentedFrames) {
    Trace().clear();
    const Case c = GetParam();
    Engine().Time().SetFixedDeltaTime(0.02F);  // with frames of 0.02 s: one fixed step a frame
    Maker* maker = Engine().CreateObject("Maker")->AddBehavior<Maker>(c.when);
    if (c.when == MadeIn::BetweenFrames) {
        MakeProbe(Engine());
    }
    if (c.when == MadeIn::Completion) {
        Engine().Assets().Add("Clip", std::make_shared<platform::AudioClip>("Clip", 1.0F));
        Engine().Assets().LoadAsync<platform::AudioClip>("Clip")->OnCompleted(
            [this](platform::AsyncOperation&) { MakeProbe(Engine()); });
    }
    // Destroy is deferred, so OnDestroy, and with it the making of the probe, comes in the
    // Destruction phase of the first step, although the maker never started.
    if (c.when == MadeIn::Destruction) {
        Engine().Destroy(&maker->Object());
    }
    Probe* probe = nullptr;
    // Looks before it steps, so a probe made between frames is found without a step. A maker that
    // acts in FixedUpdate needs two steps, as its first FixedUpdate comes in the frame after its
    // Start. The limit turns a probe that is never made into a failure instead of an endless loop.
    for (int frame = 0; frame < 5 && probe == nullptr; ++frame) {
        probe = Engine().FindObjectOfType<Probe>();
        if (probe == nullptr) {
            Engine().Step(0.02);
        }
    }
    ASSERT_NE(probe, nullptr);
    while (Engine().Time().FrameCount() < probe->MadeIn() + 2) {
        Engine().Step(0.02);
    }

    // There is no "+0 FixedUpdate" even for a probe made in Completions, ahead of the fixed steps:
    // FixedUpdate is held back until Start has run, and the Start phase comes after FixedStep.
    const std::vector<std::string> sameFrame = {"+0 Awake",  "+0 OnEnable",   "+0 Start",
                                                "+0 Update", "+0 LateUpdate", "+1 FixedUpdate",
                                                "+1 Update", "+1 LateUpdate", "+2 FixedUpdate",
                                                "+2 Update", "+2 LateUpdate"};
    // Awake and OnEnable still run at the making itself. Start waits for the next frame, where it
    // again comes after FixedStep, so the first FixedUpdate is at +2.
    const std::vector<std::string> nextFrame = {"+0 Awake",  "+0 OnEnable",   "+1 Start",
                                                "+1 Update", "+1 LateUpdate", "+2 FixedUpdate",
                                                "+2 Update", "+2 LateUpdate"};
    EXPECT_EQ(Trace(), c.startsInSameFrame ? sameFrame : nextFrame);
}

// The flag is true for phases within a frame up to and including Start. BetweenFrames is false
// because the frame count rises in the step that follows: made at count 0, started at count 1.
INSTANTIATE_TEST_SUITE_P(Phases, ObjectMadeInPhase,
                         ::testing::Values(Case{"BetweenFrames", MadeIn::BetweenFrames, false},
                                           Case{"Completion", MadeIn::Completion, true},
                                           Case{"FixedUpdate", MadeIn::FixedUpdate, true},
                                           Case{"Start", MadeIn::Start, true},
                                           Case{"Update", MadeIn::Update, false},
                                           Case{"Routine", MadeIn::Routine, false},
                                           Case{"LateUpdate", MadeIn::LateUpdate, false},
                                           Case{"EndOfFrame", MadeIn::EndOfFrame, false},
                                           Case{"Destruction", MadeIn::Destruction, false}),
                         [](const ::testing::TestParamInfo<Case>& a_info) {
                             return std::string(a_info.param.name);
                         });

// Records the phase in which each of its hooks runs (into Trace(), which outlives it).
class PhaseRecorder final : public Behavior {
protected:
    // The frame's FixedStep is already over when Start runs, so the fixed-step wait resumes in the
    // following frame, while the end-of-frame wait still resumes in this one.
    void Start() override {
        Note("Start");
        StartRoutine(Wait(platform::WaitForFixedStep{}, "after FixedUpdate"));
        StartRoutine(Wait(platform::NextFrame{}, "next frame"));
        StartRoutine(Wait(platform::WaitForSeconds{0.01}, "seconds"));
        StartRoutine(Wait(platform::WaitForEndOfFrame{}, "end of frame"));
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

public:
    // The table is indexed by the numeric value of the phase, so it has to keep the order of
    // FramePhase, from Idle at 0 to Destruction at 10. A phase added to the enum needs an entry at
    // the same place, or notes get the wrong name or read past the end.
    void Note(const std::string& a_what) {
        static const char* const kNames[] = {"Idle",       "Time",       "Completions", "Input",
                                             "FixedStep",  "Start",      "Update",      "Routines",
                                             "LateUpdate", "EndOfFrame", "Destruction"};
        Trace().push_back(a_what + " in " + kNames[static_cast<int>(GetEngine().Phase())]);
    }

private:
    // The label is taken by value because it is read after the wait, when the caller's temporary
    // string is gone.
    platform::Routine Wait(auto a_wait, std::string a_what) {
        co_yield a_wait;
        Note(a_what);
    }
};

class FrameOrder : public testsupport::EngineTest {};

TEST_F(FrameOrder, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    PhaseRecorder* recorder = Engine().CreateObject("Recorder")->AddBehavior<PhaseRecorder>();
    Engine().Step(0.02);  // Start (and the routines that wait)
    Trace().clear();

    Engine().Assets().Add("Clip", std::make_shared<platform::AudioClip>("Clip", 1.0F));
    Engine().Assets().LoadAsync<platform::AudioClip>("Clip")->OnCompleted(
        [recorder](platform::AsyncOperation&) { recorder->Note("load completed"); });
    // Destroying before the step still leaves the object its whole last frame. The load callback
    // can therefore use the bare recorder pointer: Completions comes before Destruction.
    Engine().Destroy(&recorder->Object());
    Engine().Step(0.02);

    // The 0.01 s wait is over after one frame of 0.02 s, so it resumes right after the next-frame
    // wait, in the order they were started. The end-of-frame wait is absent because it resumed in
    // the first step, before the trace was cleared.
    const std::vector<std::string> expected = {
        "load completed in Completions",  "FixedUpdate in FixedStep",
        "after FixedUpdate in FixedStep", "Update in Update",
        "next frame in Routines",         "seconds in Routines",
        "LateUpdate in LateUpdate",       "OnDestroy in Destruction"};
    EXPECT_EQ(Trace(), expected);
}

TEST_F(FrameOrder, EndOfFrameWaitStartedBeforeTheEndOfAFrameResumesInThatFrame) {
    Trace().clear();
    Engine().CreateObject("Recorder")->AddBehavior<PhaseRecorder>();
    Engine().Step(0.02);
    const std::vector<std::string> expected = {"Start in Start", "Update in Update",
                                               "LateUpdate in LateUpdate",
                                               "end of frame in EndOfFrame"};
    EXPECT_EQ(Trace(), expected);
}

}  // namespace
