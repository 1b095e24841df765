// One frame: Step and its phases.

#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"

namespace platform {
namespace {

// Sums of frame times are compared with this slack, so that e.g. five frames of 0.02 s make
// exactly five fixed steps of 0.02 s despite rounding.
constexpr double kTimeSlack = 1e-9;

}  // namespace

void Engine::Step() {
    Step(m_time.DefaultFrameTime());
}

// Runs the phases in order, setting m_phase before each. The frame count and times advance first,
// because due completions and routine waits are measured against them.
void Engine::Step(double a_deltaTime) {
    if (m_phase != FramePhase::Idle || m_callbackDepth > 0 || m_buildDepth > 0) {
        LogError("Engine::Step was called from inside a frame; the call is ignored");
        return;
    }
    // The negated comparison rejects NaN as well as negative values; isfinite adds infinity.
    if (!(a_deltaTime >= 0.0) || !std::isfinite(a_deltaTime)) {
        LogError("The frame time must be a finite, non-negative number of seconds; stepping 0");
        a_deltaTime = 0.0;
    }
    // Resets the phase and the fixed-step flag even if an exception leaves the frame; otherwise
    // later Steps would be refused.
    struct BackToIdle {
        Engine& engine;
        ~BackToIdle() {
            engine.m_phase = FramePhase::Idle;
            engine.m_time.m_inFixedStep = false;
        }
    } const backToIdle{*this};

    m_phase = FramePhase::Time;
    ++m_time.m_frameCount;
    m_time.m_unscaledDeltaTime = a_deltaTime;
    m_time.m_deltaTime = a_deltaTime * m_time.m_timeScale;
    m_time.m_unscaledTime += a_deltaTime;
    m_time.m_time += m_time.m_deltaTime;

    m_phase = FramePhase::Completions;
    RunCompletions();

    m_phase = FramePhase::Input;
    m_input.BeginFrame();
    m_events.ProcessFrameInput(m_input);

    m_phase = FramePhase::FixedStep;
    RunFixedSteps();

    m_phase = FramePhase::Start;
    RunStarts();

    m_phase = FramePhase::Update;
    RunBehaviors(&Behavior::Update);

    m_phase = FramePhase::Routines;
    ResumeRoutines(Routine::Wait::NextFrame);

    m_phase = FramePhase::LateUpdate;
    RunBehaviors(&Behavior::LateUpdate);

    m_phase = FramePhase::EndOfFrame;
    // Counted before the resume, so a routine that yielded earlier in this frame is due now, while
    // one that yields again during this pass carries the new count and waits for the next.
    ++m_endOfFramePasses;
    ResumeRoutines(Routine::Wait::EndOfFrame);
    // The mixer gets the unscaled frame time, so the time scale does not change the length of
    // sound rendered.
    m_audio.Mix(a_deltaTime, m_time.m_frameCount);

    m_phase = FramePhase::Destruction;
    RunDestructions();

    m_phase = FramePhase::Idle;
    FlushDestroyed();
}

void Engine::ScheduleCompletion(std::int64_t a_dueFrame, std::function<void()> a_complete) {
    m_completions.push_back({a_dueFrame, std::move(a_complete)});
}

void Engine::RunCompletions() {
    std::vector<Completion> due;
    std::vector<Completion> later;
    for (Completion& completion : m_completions) {
        (completion.dueFrame <= m_time.m_frameCount ? due : later).push_back(std::move(completion));
    }
    // Stored before any callback runs: a completion requested by one of them lands in
    // m_completions and waits for the next frame, even if already due.
    m_completions = std::move(later);
    for (Completion& completion : due) {
        Invoke(nullptr, [&] { completion.complete(); });
    }
}

// Spends the scaled time saved up so far in whole fixed steps and keeps the rest. With a step of
// 0.02, a frame of 0.05 runs two steps and carries 0.01 over. This phase precedes Start, so a
// behaviour started in this frame gets its first FixedUpdate in a later one.
void Engine::RunFixedSteps() {
    m_time.m_fixedAccumulator += m_time.m_deltaTime;
    while (m_time.m_fixedAccumulator + kTimeSlack >= m_time.m_fixedDeltaTime) {
        const double step = m_time.m_fixedDeltaTime;
        m_time.m_fixedAccumulator -= step;
        ++m_time.m_fixedStepCount;
        m_time.m_fixedTime += step;
        m_time.m_inFixedStep = true;
        RunBehaviors(&Behavior::FixedUpdate);
        ResumeRoutines(Routine::Wait::FixedStep);
        m_time.m_inFixedStep = false;
    }
    // The slack can let a step run slightly too early and leave a tiny negative rest, which is
    // dropped here.
    if (m_time.m_fixedAccumulator < 0.0) {
        m_time.m_fixedAccumulator = 0.0;
    }
}

void Engine::RunStarts() {
    // Behaviors enabled by a Start are started in this same phase.
    for (std::size_t i = 0; i < m_startQueue.size(); ++i) {
        Behavior* behaviour = m_startQueue[i].Get();
        if (behaviour == nullptr) {
            continue;
        }
        // Cleared before the test below, so that a behaviour skipped as disabled can enter the
        // queue again.
        behaviour->m_startQueued = false;
        if (behaviour->m_started || !behaviour->m_enabledState) {
            continue;  // a behaviour disabled meanwhile is queued again when enabled
        }
        behaviour->m_started = true;
        Invoke(behaviour, [behaviour] { behaviour->Start(); });
    }
    m_startQueue.clear();
}

// Calls one callback on each started and enabled behaviour in creation order. Destroyed ones keep
// their slot until FlushDestroyed, so indices stay valid while callbacks destroy objects.
void Engine::RunBehaviors(void (Behavior::*a_callback)()) {
    // Behaviors added meanwhile have not started, so the count taken now covers every
    // behaviour this phase calls.
    const std::size_t count = m_behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behavior* behaviour = m_behaviours[i];
        if (behaviour->IsDestroyed() || !behaviour->m_started || !behaviour->m_enabledState) {
            continue;
        }
        Invoke(behaviour, [behaviour, a_callback] { (behaviour->*a_callback)(); });
    }
}

void Engine::RunDestructions() {
    // Objects given to Destroy by the destructions of this phase go in this same phase.
    for (std::size_t i = 0; i < m_destroyQueue.size(); ++i) {
        // Reads null if the object was already destroyed, for example together with a parent
        // earlier in the queue.
        if (SceneObject* object = m_destroyQueue[i].Get()) {
            DestroyNow(*object);
        }
    }
    m_destroyQueue.clear();
}

// Advances the routines whose wait matches this point of the frame, in start order. Routines
// started during the pass lie beyond the count and are not looked at.
void Engine::ResumeRoutines(Routine::Wait a_wait) {
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference stays valid when m_routines grows, because the vector holds pointers to
        // the records.
        RoutineRecord& record = *m_routines[i];
        if (record.finished || record.running || record.stack.empty()) {
            continue;
        }
        bool due = false;
        switch (a_wait) {
            case Routine::Wait::NextFrame:
                // Waits in seconds are checked here too. The frame comparison holds for both: a
                // routine that yielded in frame 7 resumes in frame 8 at the earliest, however
                // short its wait.
                due = (record.wait == Routine::Wait::NextFrame ||
                       (record.wait == Routine::Wait::Seconds &&
                        m_time.m_time + kTimeSlack >= record.resumeAt)) &&
                      m_time.m_frameCount > record.waitMark;
                break;
            case Routine::Wait::FixedStep:
                due = record.wait == Routine::Wait::FixedStep &&
                      m_time.m_fixedStepCount > record.waitMark;
                break;
            case Routine::Wait::EndOfFrame:
                due = record.wait == Routine::Wait::EndOfFrame &&
                      m_endOfFramePasses > record.waitMark;
                break;
            default:
                break;
        }
        if (due) {
            Advance(record);
        }
    }
}

}  // namespace platform
