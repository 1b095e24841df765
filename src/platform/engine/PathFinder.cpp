/*
 * Answers path requests with a straight line or an error, at once or some frames later. StartPath
 * marks a request pending and either calls Finish directly or schedules it as an engine
 * completion; Finish settles the outcome and hands it to PathRequest::Answer, which runs the
 * handler. m_pending holds the scheduled requests until their due frame, including those cancelled
 * in the meantime.
 */
#include "platform/engine/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {

bool IsFinite(Vector3 a_point) {
    return std::isfinite(a_point.x) && std::isfinite(a_point.y) && std::isfinite(a_point.z);
}

std::string Text(Vector3 a_point) {
    return "(" + std::to_string(a_point.x) + ", " + std::to_string(a_point.y) + ", " +
           std::to_string(a_point.z) + ")";
}

}  // namespace

// Cancelling drops the handlers, so holders of an open request find it cancelled rather than
// pending for ever.
PathFinder::~PathFinder() {
    for (const auto& request : m_pending) {
        request->Cancel();
    }
}

bool PathFinder::StartPath(const std::shared_ptr<PathRequest>& a_request) {
    if (!a_request || a_request->Cancelled()) {
        return false;
    }
    if (a_request->State() != PathRequestState::Created) {
        LogWarning("The path request from " + Text(a_request->Start()) + " to " +
                   Text(a_request->End()) + " was started before");
        return false;
    }
    // Must come before Finish, which ignores a request in any other state.
    a_request->m_state = PathRequestState::Pending;
    if (m_latency == 0) {
        // The parameter may refer to a pointer that the handler resets; this copy keeps the
        // request alive until Finish returns.
        const std::shared_ptr<PathRequest> kept = a_request;
        Finish(kept);
        return true;
    }
    m_pending.push_back(a_request);
    // Never due before an earlier scheduled request, even if the latency was lowered: after one
    // due in frame 15, a request made in frame 11 with latency 1 waits until 15, not 12. Requests
    // answered at latency 0 do not wait for them.
    m_lastDueFrame = std::max(m_engine.Time().FrameCount() + m_latency, m_lastDueFrame);
    m_engine.ScheduleCompletion(m_lastDueFrame, [this, a_request] {
        std::erase(m_pending, a_request);
        Finish(a_request);
    });
    return true;
}

void PathFinder::SetAnswerLatency(int a_frames) {
    if (a_frames < 0) {
        LogError("The path answer latency cannot be negative; got " + std::to_string(a_frames));
        return;
    }
    // Applies to requests started from now on; those already scheduled keep their due frame.
    m_latency = a_frames;
}

std::size_t PathFinder::PendingCount() const {
    // Counts by state because a cancelled request stays in the list until its completion runs.
    return static_cast<std::size_t>(std::count_if(
        m_pending.begin(), m_pending.end(),
        [](const auto& a_request) { return a_request->State() == PathRequestState::Pending; }));
}

void PathFinder::Finish(const std::shared_ptr<PathRequest>& a_request) {
    PathRequest& request = *a_request;
    if (request.State() != PathRequestState::Pending) {
        return;  // cancelled meanwhile
    }
    // A request whose owner is gone ends as cancelled, so its handler is not called.
    if (request.OwnerGone()) {
        request.Cancel();
        return;
    }
    const Vector3 start = request.Start();
    const Vector3 end = request.End();
    if (!IsFinite(start) || !IsFinite(end)) {
        const std::string error =
            "The path from " + Text(start) + " to " + Text(end) + " has a point that is not finite";
        LogError(error);
        // The non-empty error text is what makes Answer record a failure.
        request.Answer({}, error);
        return;
    }
    if (m_failureRule && m_failureRule(request)) {
        request.Answer({}, "No path from " + Text(start) + " to " + Text(end));
        return;
    }
    // The empty error marks success; start and end serve as both the points and the nodes.
    request.Answer({{start, end}, {PathNode{start}, PathNode{end}}}, {});
}

}  // namespace platform
