#pragma once
// The action test harness: stand-in actions whose completion timing a test chooses, so that
// game logic can be run both with actions that complete inside their Play ("instant") and
// with actions that complete only after stepped frames ("delayed"), as animations do.
//
// - StubTiming: Instant (completes inside Play), Frames(n) (completes in the n-th frame
//   stepped after the Play, counted by the engine's frame count; needs an EngineTest) or
//   Never (completes only when the test calls Complete()). BothTimings() gives the instant
//   and a delayed timing for parametrised tests; its name suits a test name.
// - StubAction (model-side, an IAction only), StoppableStubAction (also stoppable, skippable
//   and resettable) and StopOnlyStubAction (stoppable only): make them with
//   KObject::Make<T>(id, timing). StubActionKBehavior is the engine-side stub, stoppable,
//   skippable and resettable, added to a scene object like any action behaviour.
// - Every stub records its calls in order: "Init", "Play", "Stop", "Skip", "Reset" and its
//   own "Completed" (Trace() joins them with blanks). Stop and ResetIt cancel a pending
//   completion without completing (as a wait does; SetStopCompletes makes Stop complete at
//   once, as a timeline does); Skip completes at once. Playing again restarts the timing.
// - CompletionCounter counts an action's "Completed" emissions and the frames they came in;
//   StubListener is a plain subscriber for a test's own slots.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/actionsystem/Action.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/IResetable.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace battlefieldtest {

struct StubTiming {
    enum class Kind { Instant, Frames, Never };

    Kind kind = Kind::Instant;
    int frames = 0;

    static StubTiming Instant() { return {Kind::Instant, 0}; }
    static StubTiming Frames(int a_frames) { return {Kind::Frames, a_frames}; }
    static StubTiming Never() { return {Kind::Never, 0}; }
    // "Instant", "DelayedN" or "Never".
    [[nodiscard]] std::string Name() const;
};

// The instant timing and a delay of the frames given.
std::vector<StubTiming> BothTimings(int a_frames = 2);

// The calls and the timing shared by the model-side and the engine-side stubs.
class StubCore {
public:
    explicit StubCore(StubTiming a_timing) : m_timing(a_timing) {}

    void Record(std::string a_call) { m_calls.push_back(std::move(a_call)); }
    // Starts a play of the timing: completes at once, schedules the completion, or waits.
    // `a_life` guards the scheduled completion.
    void Play(std::weak_ptr<const void> a_life, const std::function<void()>& a_complete);
    // Forgets a pending completion.
    void Cancel() { m_pending = false; }
    [[nodiscard]] bool Pending() const noexcept { return m_pending; }
    [[nodiscard]] const std::vector<std::string>& Calls() const noexcept { return m_calls; }
    [[nodiscard]] std::string Trace() const;
    [[nodiscard]] int Count(const std::string& a_call) const;
    [[nodiscard]] StubTiming Timing() const noexcept { return m_timing; }
    // The timing of the next plays.
    void SetTiming(StubTiming a_timing) noexcept { m_timing = a_timing; }

private:
    StubTiming m_timing;
    std::vector<std::string> m_calls;
    bool m_pending = false;
    std::uint64_t m_play = 0;  // counts the plays; a scheduled completion names its play
};

class StubAction : public kel::game::actionsystem::Action {
public:
    StubAction(kel::structure::Key a_id, StubTiming a_timing)
        : Action(std::move(a_id)), m_core(a_timing) {}

    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"StubAction">());
    }
    void Init() override { m_core.Record("Init"); }
    void Play() override;
    // Completes now (when nothing is pending, too).
    void Complete();

    [[nodiscard]] StubCore& Core() noexcept { return m_core; }
    [[nodiscard]] std::string Trace() const { return m_core.Trace(); }
    [[nodiscard]] int Count(const std::string& a_call) const { return m_core.Count(a_call); }
    [[nodiscard]] bool Pending() const noexcept { return m_core.Pending(); }
    void SetStopCompletes(bool a_completes) noexcept { m_stopCompletes = a_completes; }

protected:
    // The stop of the stoppable kinds.
    void stop();

private:
    StubCore m_core;
    bool m_stopCompletes = false;
};

class StopOnlyStubAction : public StubAction,
                           public virtual kel::game::actionsystem::IActionStoppable {
public:
    using StubAction::StubAction;
    void Stop() override { stop(); }
};

class StoppableStubAction : public StubAction,
                            public virtual kel::game::actionsystem::IActionStoppable,
                            public virtual kel::game::actionsystem::IActionSkippable,
                            public virtual kel::basic::IResetable {
public:
    using StubAction::StubAction;
    void Stop() override { stop(); }
    void Skip() override;
    void ResetIt() override;
};

class StubActionKBehavior : public kel::game::actionsystem::engine::ActionKBehavior,
                            public virtual kel::game::actionsystem::IActionStoppable,
                            public virtual kel::game::actionsystem::IActionSkippable,
                            public virtual kel::basic::IResetable {
public:
    explicit StubActionKBehavior(StubTiming a_timing = StubTiming::Instant()) : m_core(a_timing) {}

    void Init() override { m_core.Record("Init"); }
    void Play() override;
    void Stop() override;
    void Skip() override;
    void ResetIt() override;
    void Complete();

    [[nodiscard]] StubCore& Core() noexcept { return m_core; }
    [[nodiscard]] std::string Trace() const { return m_core.Trace(); }
    [[nodiscard]] int Count(const std::string& a_call) const { return m_core.Count(a_call); }

private:
    StubCore m_core;
};

// A plain subscriber for the slots a test connects.
class StubListener : public kel::basic::KObject {
public:
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"StubListener">());
    }
};

// Counts an object's "Completed" emissions and the engine frames they came in (0 without a
// running engine).
class CompletionCounter {
public:
    explicit CompletionCounter(kel::basic::IKELObject& a_action);

    [[nodiscard]] int Count() const { return static_cast<int>(m_frames->size()); }
    [[nodiscard]] const std::vector<std::int64_t>& Frames() const { return *m_frames; }

private:
    std::shared_ptr<kel::basic::KObject> m_listener;
    std::shared_ptr<std::vector<std::int64_t>> m_frames;
};

}  // namespace battlefieldtest
