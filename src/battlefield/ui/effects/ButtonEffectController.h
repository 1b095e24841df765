#pragma once
// ButtonEffectController: plays a press effect and a release effect on a button's view. It
// follows the view's own "State" signal (so only input the view accepted counts) and reads the
// kind of the button's current state:
// - Pressed: the pressed effect still running (current state Pressed) or the released one
//   (current state Released) is stopped, where it can be stopped; the pressed effect plays;
//   the current state becomes Pressed;
// - Released: while the controller's object is active in the hierarchy, a pressed effect
//   still running is stopped (where it can be) and the released effect plays; either way the
//   current state becomes Released;
// - any other kind changes nothing.
// An effect that completes while its state is current makes the current state none. A new
// target starts from Idle. Disabling the controller stops a released effect that is current
// (where it can be), then does what KComponentEffectController does. Besides, the enable and
// disable effects of KComponentEffectController play as there.

#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/mvc/effects/KComponentEffectController.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"

namespace kel::ui::effects {

class ButtonEffectController : public mvc::effects::KComponentEffectController {
public:
    // Scene values.
    void SetPressedAction(game::actionsystem::engine::ActionKBehavior* a_action) {
        m_pressedAction = a_action;
    }
    void SetReleasedAction(game::actionsystem::engine::ActionKBehavior* a_action) {
        m_releasedAction = a_action;
    }

    // The kind of the last button state acted on (Idle, Pressed, Released), or none.
    [[nodiscard]] const structure::Key& CurrentState() const noexcept { return m_currentState; }

protected:
    void OnDisable() override;
    void init() override;
    void connectToTarget() override;
    void disconnectFromTarget() override;

private:
    void onState(const basic::BasicSignalParameterPtr& a_parameter);
    void onPressedCompleted(const basic::BasicSignalParameterPtr& a_parameter);
    void onReleasedCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<game::actionsystem::engine::ActionKBehavior> m_pressedAction;
    platform::Ref<game::actionsystem::engine::ActionKBehavior> m_releasedAction;
    structure::Key m_currentState;
};

}  // namespace kel::ui::effects

KEL_TYPE_NAME(kel::ui::effects::ButtonEffectController, "KEL.Lib.UI.Effects.ButtonEffectController")
