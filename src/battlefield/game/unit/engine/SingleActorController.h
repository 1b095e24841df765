#pragma once
// SingleActorController: the controller of a unit of one model, which walks along the node
// slots of the unit's path with the path-finding service. A move asks for one point-to-point
// path per consecutive pair of slots (slot i to slot i + 1), all handed over at once in order;
// when every answer is in, their points are joined in request order (a point equal to the last
// one taken is left out, so the shared end and start of neighbouring requests appear once), so
// are their graph nodes, and the unit's agent walks the joined path. An error answer cancels
// every request of the move, which ends without motion. While a move is in progress a new one
// is ignored (the model still records it). A path of fewer than two slots needs no request: the
// model is placed at the target at once.
//
// Requests are made with the controller as owner, so none is answered once it is gone.

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/unit/engine/ActorController.h"
#include "core/basic/TypeName.h"
#include "platform/engine/PathAgent.h"
#include "platform/engine/PathRequest.h"
#include "platform/engine/Ref.h"

namespace kel::game::unit::engine {

class SingleActorController : public ActorController {
public:
    SingleActorController() = default;

    // True once the agent reached the end of the last move; cleared when a move starts.
    [[nodiscard]] bool TargetReached() const noexcept { return m_targetReached; }
    // True while requests of a move are waiting for answers.
    [[nodiscard]] bool MoveInProgress() const noexcept { return m_completedPaths >= 0; }

    // The base Init; a move still waiting for answers is cancelled and the agent taken.
    void Init(const ActorPtr& a_actor, ActorKBehavior* a_behavior) override;

protected:
    void onMove() override;

private:
    void onPathCompleted(platform::PathRequest& a_request);
    void cancelMove();
    void endMove(bool a_walk);

    bool m_targetReached = false;
    platform::Ref<platform::PathAgent> m_ai;
    bool m_listening = false;
    std::vector<std::shared_ptr<platform::PathRequest>> m_paths;
    std::int32_t m_completedPaths = -1;
};

}  // namespace kel::game::unit::engine

KEL_TYPE_NAME(kel::game::unit::engine::SingleActorController,
              "KEL.Lib.Game.Unit.Engine.SingleActorController")
