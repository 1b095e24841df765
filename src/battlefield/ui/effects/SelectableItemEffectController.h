#pragma once
// SelectableItemEffectController: plays a selection effect when the followed selectable item
// becomes selected (a change of its "Select" property to true): a selection effect still
// playing is stopped first (where it can be). A deselection, or a set that changes nothing,
// plays nothing. The effect runs through an ActionState made at init. Besides, the enable and
// disable effects of KComponentEffectController play as there.

#include <memory>

#include "battlefield/game/actionsystem/ActionState.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/mvc/effects/KComponentEffectController.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"

namespace kel::ui::effects {

class SelectableItemEffectController : public mvc::effects::KComponentEffectController {
public:
    // Scene value.
    void SetSelectAction(game::actionsystem::engine::ActionKBehavior* a_action) {
        m_selectAction = a_action;
    }
    // The effect's proxy, made by init; none before or without the action.
    [[nodiscard]] const std::shared_ptr<game::actionsystem::ActionState>& SelectActionState()
        const noexcept {
        return m_selectActionState;
    }

protected:
    void init() override;
    void connectToTarget() override;
    void disconnectFromTarget() override;

private:
    void onSelectChanged(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<game::actionsystem::engine::ActionKBehavior> m_selectAction;
    std::shared_ptr<game::actionsystem::ActionState> m_selectActionState;
};

}  // namespace kel::ui::effects

KEL_TYPE_NAME(kel::ui::effects::SelectableItemEffectController,
              "KEL.Lib.UI.Effects.SelectableItemEffectController")
