/*
 * Turns the node slots of the unit's path into walking. onMove creates and starts the requests,
 * onPathCompleted counts the answers, and endMove closes the move, handing the joined path to the
 * agent if the unit is to walk. m_completedPaths is both counter and state: -1 means idle, 0 or
 * more a move in progress. A started move has to finish through endMove, which restores -1, or
 * later moves would be ignored.
 */
#include "battlefield/game/unit/engine/SingleActorController.h"

#include <utility>

#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/Path.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::unit::engine {

void SingleActorController::Init(const ActorPtr& a_actor, ActorKBehavior* a_behavior) {
    ActorController::Init(a_actor, a_behavior);
    cancelMove();
    m_ai = Object().GetBehavior<platform::PathAgent>();
    // Init can run more than once, so the flag keeps the arrival listener from being added twice.
    // Without an agent it stays false and a later Init tries again.
    if (platform::PathAgent* agent = m_ai.Get(); agent != nullptr && !m_listening) {
        (void)agent->OnArrived().AddListener([this] { m_targetReached = true; });
        m_listening = true;
    }
}

void SingleActorController::onMove() {
    const ActorPtr& actor = Actor();
    const auto& path = actor != nullptr ? actor->CurrentPath() : std::nullopt;
    if (!path.has_value() || path->NodeSlots().empty() || path->Start() == nullptr ||
        MoveInProgress()) {
        return;
    }
    m_completedPaths = 0;
    m_targetReached = false;
    std::vector<platform::Vector3> positions;
    for (const auto& slot : path->NodeSlots()) {
        if (const map::NodeSlot* alive = slot.Get()) {
            positions.push_back(alive->Object().Position());
        }
    }
    // Slots that no longer exist were skipped above, so a longer path with fewer than two slots
    // left ends up here too.
    if (positions.size() < 2) {
        // Nothing to walk: the model stands at the target at once.
        if (const map::NodeSlot* target = path->Target()) {
            Object().SetPosition(target->Object().Position());
        }
        m_targetReached = true;
        endMove(false);
        return;
    }
    m_paths.clear();
    // Four positions give three requests: 0 to 1, 1 to 2 and 2 to 3. The list is filled before any
    // request starts, because onPathCompleted compares its count with the list's size and an
    // immediate answer could otherwise end the move early.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        m_paths.push_back(platform::PathRequest::Create(
            positions[i], positions[i + 1],
            [this](platform::PathRequest& a_request) { onPathCompleted(a_request); }, this));
    }
    // An answer given at once may end the move (and clear the list) while this loop runs.
    const std::vector<std::shared_ptr<platform::PathRequest>> requests = m_paths;
    for (const auto& request : requests) {
        (void)platform::Engine::Current().Paths().StartPath(request);
    }
}

void SingleActorController::onPathCompleted(platform::PathRequest& a_request) {
    // An answer that comes after the move ended must not raise the counter from -1, or the idle
    // controller would look busy.
    if (!MoveInProgress()) {
        return;
    }
    if (a_request.Failed()) {
        cancelMove();
        return;
    }
    ++m_completedPaths;
    if (m_completedPaths >= static_cast<std::int32_t>(m_paths.size())) {
        endMove(true);
    }
}

void SingleActorController::cancelMove() {
    // Cancelling drops each request's handler; the list goes with the move.
    for (const auto& request : m_paths) {
        (void)request->Cancel();
    }
    endMove(false);
}

void SingleActorController::endMove(bool a_walk) {
    // The list is taken over and the state set to idle before the agent is called, so the
    // controller can already accept a new move by then.
    std::vector<std::shared_ptr<platform::PathRequest>> requests = std::move(m_paths);
    m_paths.clear();
    m_completedPaths = -1;
    if (!a_walk) {
        return;
    }
    platform::PlannedPath joined;
    for (const auto& request : requests) {
        for (const platform::Vector3& point : request->Path().points) {
            // Only the last point taken is compared: A, B, C followed by C, D gives A, B, C, D,
            // while a point visited again later is kept.
            if (joined.points.empty() || !(joined.points.back() == point)) {
                joined.points.push_back(point);
            }
        }
        for (const platform::PathNode& node : request->Path().nodes) {
            if (joined.nodes.empty() || !(joined.nodes.back() == node)) {
                joined.nodes.push_back(node);
            }
        }
    }
    if (platform::PathAgent* agent = m_ai.Get()) {
        agent->SetPath(std::move(joined));
    }
}

}  // namespace kel::game::unit::engine
