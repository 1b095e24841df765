#pragma once
// SettledAction: wraps an action that changes the model (a damage or repair entry of an
// attack) so that it runs exactly once, at a point that does not depend on animation time:
// either when its sequence reaches it, or earlier through Settle(). Settle plays the wrapped
// action now; a later Play then only waits for (or passes on) its completion, without playing
// it again. Its id is the wrapped action's.
//
// Make it with KObject::Make<SettledAction>(action).

#include "battlefield/game/actionsystem/Action.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::actionsystem {

class SettledAction : public Action {
public:
    explicit SettledAction(ActionRef a_settled);

    // The class-wide type key "SettledAction".
    static const structure::Key& k_type() { return structure::StaticKey<"SettledAction">(); }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }

    // Initialises the wrapped action.
    void Init() override;
    // Plays the wrapped action unless it was settled already; completes when it has completed
    // (at once when it completed before).
    void Play() override;
    // Plays the wrapped action now unless it was played already; false when there was nothing
    // left to play.
    bool Settle();
    // True once the wrapped action was played.
    [[nodiscard]] bool Settled() const noexcept { return m_played; }
    // The wrapped action.
    [[nodiscard]] const ActionRef& Wrapped() const noexcept { return m_settled; }

private:
    void onSettledCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    ActionRef m_settled;
    bool m_played = false;
    bool m_completed = false;  // the wrapped action completed
    bool m_awaited = false;    // a Play waits for that completion
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::SettledAction, "KEL.Lib.Game.ActionSystem.SettledAction")
