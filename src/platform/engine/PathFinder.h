#pragma once
// PathFinder (Engine::Paths()): the path-finding service that plans world-space motion
// between two points.
//
// The planner is deliberately simple and deterministic: the plan of a request from A to B
// is the straight walk [A, B] with the nodes [A, B]. Requests are answered in request
// order, each AnswerLatency() frames after StartPath in the completions phase of that
// frame, or inside StartPath when the latency is 0. The failure rule, when set, decides
// which requests are answered with an error instead (at the same time); a request with a
// point that is not finite always fails, with an engine error. Together the two knobs give
// the answers tests need: at once, next frame, after n frames, and errors.
//
// Everything happens on the main thread; nothing blocks. Requests still pending when the
// engine ends are cancelled.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/PathRequest.h"

namespace platform {

class Engine;

class PathFinder {
public:
    using FailureRule = std::function<bool(const PathRequest&)>;

    explicit PathFinder(Engine& a_engine) : m_engine(a_engine) {}
    ~PathFinder();
    PathFinder(const PathFinder&) = delete;
    PathFinder& operator=(const PathFinder&) = delete;

    // Hands a created request to the service. False, and nothing happens, for none and for a
    // cancelled request; false with an engine warning for a request handed over before.
    bool StartPath(const std::shared_ptr<PathRequest>& a_request);

    // Frames from a request to its answer: 0 answers inside StartPath, n > 0 in the completions
    // phase n frames later (1 by default). A negative value is refused with an engine error.
    [[nodiscard]] int AnswerLatency() const noexcept { return m_latency; }
    void SetAnswerLatency(int a_frames);
    // Requests for which the rule holds are answered with an error; none (the default): every
    // request with finite points succeeds. The rule is asked when the request is answered.
    void SetFailureRule(FailureRule a_rule) { m_failureRule = std::move(a_rule); }

    // Requests handed over and neither answered nor cancelled.
    [[nodiscard]] std::size_t PendingCount() const;

private:
    void Finish(const std::shared_ptr<PathRequest>& a_request);

    Engine& m_engine;
    int m_latency = 1;
    std::int64_t m_lastDueFrame = 0;
    FailureRule m_failureRule;
    std::vector<std::shared_ptr<PathRequest>> m_pending;  // in request order
};

}  // namespace platform
