#pragma once
// KComponentEffectController: plays an enable effect when the followed component is
// switched on and a disable effect when it is switched off. It listens to its view's
// "ObjectEnabled" (the view re-emits the component's changes after applying them); a
// component whose ObjectEnabled property is missing counts as switched off. Each effect
// runs through an ActionState, so the controller knows whether it still plays: enabling
// stops a disable effect still playing first, and the other way round.
//
// When the controller is disabled (its object deactivated), a disable effect still playing
// is skipped to its end, after the reset of AbstractEffectController.

#include <memory>

#include "battlefield/game/actionsystem/ActionState.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/mvc/effects/AbstractEffectController.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"

namespace kel::mvc::effects {

class KComponentEffectController : public AbstractEffectController {
public:
    KComponentEffectController() = default;

    // Stops the disable effect when it plays, then plays the enable effect.
    void Enable();
    // Stops the enable effect when it plays, then plays the disable effect.
    void Disable();

    // The effects' proxies, made by init; none before or without the action.
    [[nodiscard]] const std::shared_ptr<game::actionsystem::ActionState>& EnableAction()
        const noexcept {
        return m_enableActionState;
    }
    [[nodiscard]] const std::shared_ptr<game::actionsystem::ActionState>& DisableAction()
        const noexcept {
        return m_disableActionState;
    }

    // Scene values: the two effects.
    void SetEnableAction(platform::Ref<game::actionsystem::engine::ActionKBehavior> a_action) {
        m_enableAction = a_action;
    }
    void SetDisableAction(platform::Ref<game::actionsystem::engine::ActionKBehavior> a_action) {
        m_disableAction = a_action;
    }

protected:
    void OnDisable() override;
    // Initialises both actions and wraps each in an ActionState.
    void init() override;
    void connectToTarget() override;
    void disconnectFromTarget() override;

private:
    void onObjectEnabled(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<game::actionsystem::engine::ActionKBehavior> m_enableAction;
    platform::Ref<game::actionsystem::engine::ActionKBehavior> m_disableAction;
    std::shared_ptr<game::actionsystem::ActionState> m_enableActionState;
    std::shared_ptr<game::actionsystem::ActionState> m_disableActionState;
};

}  // namespace kel::mvc::effects

KEL_TYPE_NAME(kel::mvc::effects::KComponentEffectController,
              "KEL.Lib.Mvc.Effects.KComponentEffectController")
