#pragma once
// ActionPlayer: plays an action when its object is enabled and stops it when the object is
// disabled (both by default). Its state says how: Idle completes the player at once without
// playing; Once and LoopAuto play the action and complete the player when it completes;
// Loop plays the action again on every completion and so never completes while the action
// keeps completing. An action that completes inside its own Play is played again by a Loop
// player in the next frame, not from inside that Play.
//
// The action is the action behaviour set in the editor (taken at Init) or one given by
// SetAction, initialised once when it is set (unless InitAction is cleared).

#include <cstdint>

#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem::engine {

class ActionPlayer : public ActionKBehavior, public virtual IActionStoppable {
public:
    enum class PlayMode : std::int32_t { Idle = 0, Once = 1, Loop = 2, LoopAuto = 3 };

    ActionPlayer() = default;

    // SetAction of the action behaviour set in the editor, when there is one.
    void Init() override;
    // ChangeState with the configured state.
    void Play() override;
    // Stops the action when it can be stopped.
    void Stop() override;

    // Nothing when it is the current action; else follows the new one instead of the
    // current one and initialises it once when InitAction is set.
    void SetAction(ActionRef a_action);
    // Stores the state: Idle completes the player at once, the others play the action.
    void ChangeState(PlayMode a_mode);

    [[nodiscard]] PlayMode State() const noexcept { return m_state; }
    [[nodiscard]] const ActionRef& Action() const noexcept { return m_action; }
    [[nodiscard]] bool ActionInitialized() const noexcept { return m_actionInitialized; }

    // Scene values.
    void SetState(PlayMode a_state) noexcept { m_state = a_state; }
    void SetPlayOnEnable(bool a_play) noexcept { m_playOnEnable = a_play; }
    void SetStopOnDisable(bool a_stop) noexcept { m_stopyOnDisable = a_stop; }
    void SetInitAction(bool a_init) noexcept { m_initAction = a_init; }
    void SetActionBehavior(platform::Ref<ActionKBehavior> a_action) { m_actionBehavior = a_action; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void onActionCompleted(const basic::BasicSignalParameterPtr& a_parameter);
    void playAction();

    PlayMode m_state = PlayMode::Idle;
    bool m_playOnEnable = true;
    bool m_stopyOnDisable = true;
    bool m_initAction = true;
    bool m_actionInitialized = false;
    platform::Ref<ActionKBehavior> m_actionBehavior;
    ActionRef m_action;
    bool m_insidePlay = false;     // the action's Play is running
    bool m_replayPending = false;  // a Loop replay waits for the next frame
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::ActionPlayer,
              "KEL.Lib.Game.ActionSystem.Engine.ActionPlayer")
