#pragma once
// IAction: something that can be initialised and played and that reports its end: an
// action completes by emitting its signal under "Completed" (ActionSystem.Keys.ActionStates,
// the same key as Basic.Keys.Signal.Completed) with itself as the sender; subscribers
// connect to it like to any signal. Model-side actions are KObjects; engine-side actions
// are behaviours (engine/ActionKBehavior.h). Both kinds mix freely in collections.
//
// ActionRef is how actions are kept: a model action by its shared reference, an engine-side
// action watched (it reads none once its scene object destroyed it).
//
// IActionStoppable and IActionSkippable are the two ways a collection interrupts an entry.

#include "core/basic/IKELObject.h"
#include "core/basic/SharedOrWatched.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::actionsystem {

class IAction : public virtual basic::IKELObject {
public:
    // The action's id.
    [[nodiscard]] virtual structure::Key Id() const = 0;
    // Prepares the action for playing.
    virtual void Init() = 0;
    // Plays the action; it completes by emitting "Completed", possibly inside this call.
    virtual void Play() = 0;
};

using ActionRef = basic::SharedOrWatched<IAction>;

class IActionStoppable : public virtual IAction {
public:
    // Interrupts the action; whether it then completes is the action's own rule.
    virtual void Stop() = 0;
};

class IActionSkippable : public virtual IAction {
public:
    // Brings the action to its end at once.
    virtual void Skip() = 0;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::IAction, "KEL.Lib.Game.ActionSystem.IAction")
KEL_TYPE_NAME(kel::game::actionsystem::IActionStoppable,
              "KEL.Lib.Game.ActionSystem.IActionStoppable")
KEL_TYPE_NAME(kel::game::actionsystem::IActionSkippable,
              "KEL.Lib.Game.ActionSystem.IActionSkippable")
