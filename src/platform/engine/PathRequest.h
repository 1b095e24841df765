#pragma once
// PathRequest: one point-to-point request to the path-finding service (PathFinder,
// Engine::Paths()) and its answer, a planned path.
//
// A request is made with its two world points and a completion handler, then handed to
// the service, which answers it once: succeeded with a plan, or failed with an error text.
// The handler is called with the request on the main thread, in the frame loop (or inside
// PathFinder::StartPath when the service answers at once). A cancelled request is never
// answered and its handler never called; a request made for an owner behaviour is
// cancelled when the owner is destroyed before the answer. Once answered or cancelled the
// request drops its handler (and what the handler holds).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform {

// A node of the path-finding graph that a plan passes through. The planner puts a node at
// every point it plans through, so a node is named by its world position: two nodes are
// one when their positions are equal.
struct PathNode {
    Vector3 position;

    friend bool operator==(const PathNode&, const PathNode&) = default;
};

// A planned path: world points in walking order and the graph nodes along it.
struct PlannedPath {
    std::vector<Vector3> points;
    std::vector<PathNode> nodes;
};

enum class PathRequestState {
    Created,    // made, not handed to the service
    Pending,    // handed over, waiting for its answer
    Succeeded,  // answered with a plan
    Failed,     // answered with an error
    Cancelled,  // cancelled before an answer; never answered
};

class PathRequest {
    struct PassKey {};

public:
    using Handler = std::function<void(PathRequest&)>;

    // A request from a_start to a_end whose answer goes to the handler (an empty handler is
    // allowed). With an owner, the request is cancelled when the owner is destroyed first.
    [[nodiscard]] static std::shared_ptr<PathRequest> Create(Vector3 a_start, Vector3 a_end,
                                                             Handler a_onCompleted,
                                                             Behavior* a_owner = nullptr);

    PathRequest(PassKey, Vector3 a_start, Vector3 a_end, Handler a_onCompleted, Behavior* a_owner);
    PathRequest(const PathRequest&) = delete;
    PathRequest& operator=(const PathRequest&) = delete;

    [[nodiscard]] Vector3 Start() const noexcept { return m_start; }
    [[nodiscard]] Vector3 End() const noexcept { return m_end; }
    [[nodiscard]] PathRequestState State() const noexcept { return m_state; }
    // True once answered or cancelled.
    [[nodiscard]] bool IsDone() const noexcept {
        return m_state != PathRequestState::Created && m_state != PathRequestState::Pending;
    }
    [[nodiscard]] bool Succeeded() const noexcept { return m_state == PathRequestState::Succeeded; }
    [[nodiscard]] bool Failed() const noexcept { return m_state == PathRequestState::Failed; }
    [[nodiscard]] bool Cancelled() const noexcept { return m_state == PathRequestState::Cancelled; }
    // Why the request failed; empty unless it failed.
    [[nodiscard]] const std::string& Error() const noexcept { return m_error; }
    // The plan; empty unless the request succeeded.
    [[nodiscard]] const PlannedPath& Path() const noexcept { return m_path; }

    // Cancels a request not answered yet: it is never answered and its handler is dropped.
    // False, and nothing changes, once it was answered or cancelled.
    bool Cancel();

private:
    friend class PathFinder;

    // True when the request was made for an owner that is gone.
    [[nodiscard]] bool OwnerGone() const noexcept { return m_hasOwner && !m_owner; }
    // Stores the answer (an empty error: succeeded with the plan) and calls the handler.
    void Answer(PlannedPath a_path, std::string a_error);

    Vector3 m_start;
    Vector3 m_end;
    Handler m_onCompleted;
    Ref<Behavior> m_owner;
    bool m_hasOwner;
    PathRequestState m_state = PathRequestState::Created;
    std::string m_error;
    PlannedPath m_path;
};

}  // namespace platform
