#pragma once
// ActionSequence: plays its entries one after another. Each entry becomes the current one
// and is played; a NonWaiting entry is passed at once, any other is awaited (its
// "Completed" moves the sequence on, also from inside its own Play). With the play list
// empty the sequence clears its current entry and completes.
//
// Stop takes every queued entry that is not Wait out of the play list (queued Wait entries
// still play) and preempts the current entry unless it is Wait; it emits nothing itself:
// the sequence goes on when the current entry completes.
//
// Only the current entry moves the sequence on: once the sequence has gone past an entry
// (it completed inside its Play, or the sequence completed), nothing of that play continues
// from there, and the completion of an action that is no longer current (one left running
// by Clear and a new Play) only ends that action's connection. So a play completes once.

#include <cstdint>
#include <optional>

#include "battlefield/game/actionsystem/ActionCollection.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::actionsystem {

class ActionSequence : public ActionCollection {
public:
    explicit ActionSequence(structure::Key a_id);

    // Does nothing.
    void Init() override {}
    void Play() override;
    void Stop() override;

    // The entry started last while the sequence waits for it; none otherwise.
    [[nodiscard]] const std::optional<ActionEntry>& CurrentAction() const noexcept {
        return m_currentAction;
    }

private:
    void playNext();
    void playNextSlot(const basic::BasicSignalParameterPtr& a_parameter);

    std::optional<ActionEntry> m_currentAction;
    std::uint64_t m_currentTurn = 0;  // counts the entries made current
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::ActionSequence, "KEL.Lib.Game.ActionSystem.ActionSequence")
