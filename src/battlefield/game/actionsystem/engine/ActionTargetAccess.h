#pragma once
// ActionTargetAccess: a track table filled from timeline target holders, one track per
// holder under the holder's key, in the holders' order. Holders that are none are left out;
// a key used twice is an error of the scene data, logged, and the first holder kept.

#include <vector>

#include "battlefield/game/actionsystem/IActionTargetAccess.h"
#include "battlefield/game/actionsystem/engine/TimelineActionTargetHolder.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem::engine {

class ActionTargetAccess : public IActionTargetAccess {
public:
    ActionTargetAccess() = default;
    explicit ActionTargetAccess(const std::vector<const TimelineActionTargetHolder*>& a_holders);

    [[nodiscard]] const ActionTracks& Tracks() const override { return m_tracks; }

private:
    ActionTracks m_tracks;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::ActionTargetAccess,
              "KEL.Lib.Game.ActionSystem.Engine.ActionTargetAccess")
