#pragma once
// IActionTargetAccess: a read-only table of timeline tracks by track key, each naming the
// engine object a timeline binds to that track (weapon views and actor controllers offer
// their tracks this way). ActionTrack is one entry: the track key, the object to bind and
// whether the track's root motion starts where the unit stands (RootOverride).
// IActionTargetAccessTaker is an action that binds to such a table: an action table built
// with a target access hands it to each of its actions that takes one, before initialising
// them (the engine side's TargetAccessAction is one).

#include <vector>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem {

struct ActionTrack {
    structure::Key Track;
    platform::Ref<platform::EngineObject> Target;
    bool RootOverride = false;
};

// The tracks of a table in their order; one track per key.
using ActionTracks = std::vector<ActionTrack>;

// The track under the key, or null.
[[nodiscard]] inline const ActionTrack* FindTrack(const ActionTracks& a_tracks,
                                                  const structure::Key& a_key) {
    for (const ActionTrack& track : a_tracks) {
        if (track.Track == a_key) {
            return &track;
        }
    }
    return nullptr;
}

class IActionTargetAccess {
public:
    virtual ~IActionTargetAccess() = default;
    // The tracks by track key.
    [[nodiscard]] virtual const ActionTracks& Tracks() const = 0;

protected:
    IActionTargetAccess() = default;
    IActionTargetAccess(const IActionTargetAccess&) = default;
    IActionTargetAccess& operator=(const IActionTargetAccess&) = default;
};

class IActionTargetAccessTaker {
public:
    virtual ~IActionTargetAccessTaker() = default;
    // Keeps the access's tracks to bind them.
    virtual void SetTargetAccess(const IActionTargetAccess& a_target) = 0;

protected:
    IActionTargetAccessTaker() = default;
    IActionTargetAccessTaker(const IActionTargetAccessTaker&) = default;
    IActionTargetAccessTaker& operator=(const IActionTargetAccessTaker&) = default;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::IActionTargetAccess,
              "KEL.Lib.Game.ActionSystem.IActionTargetAccess")
KEL_TYPE_NAME(kel::game::actionsystem::IActionTargetAccessTaker,
              "KEL.Lib.Game.ActionSystem.IActionTargetAccessTaker")
