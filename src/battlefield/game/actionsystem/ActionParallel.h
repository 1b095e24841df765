#pragma once
// ActionParallel: starts all its entries at once, in push order. A NonWaiting entry leaves
// the play list when it is started; every other entry is awaited, and the parallel
// completes when the last awaited entry has completed (at once when none is awaited, or
// all of them completed inside their Play).
//
// Play walks a copy of the play list: it starts only the entries still in the list when
// their turn comes (a stop or a completion may take some out meanwhile), and ends the walk
// when a new Play begins from inside it. Stop takes every entry that is not Wait out of the
// play list and preempts it, and completes the play when nothing is left waiting.
//
// Each play completes once: the completion of an entry after the play has completed (one
// preempted by a stop, finishing later) and a stop of a parallel not in play emit nothing.

#include <cstdint>

#include "battlefield/game/actionsystem/ActionCollection.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::actionsystem {

class ActionParallel : public ActionCollection {
public:
    explicit ActionParallel(structure::Key a_id);

    // Does nothing.
    void Init() override {}
    void Play() override;
    void Stop() override;

    // True from Play until that play completed.
    [[nodiscard]] bool InPlay() const noexcept { return m_playOpen; }

private:
    void checkFinished(const basic::BasicSignalParameterPtr& a_parameter);
    void completePlay();

    std::uint64_t m_playTurn = 0;  // counts the plays
    bool m_playOpen = false;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::ActionParallel, "KEL.Lib.Game.ActionSystem.ActionParallel")
