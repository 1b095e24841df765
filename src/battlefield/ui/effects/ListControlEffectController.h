#pragma once
// ListControlEffectController: lets the item views of a list control's view appear one after
// another. It follows the owning list view's own "Loaded" (the view rebuilt its item views)
// and "CountChanged" (the view added or removed one) signals.
//
// On "Loaded", and when the controller is enabled with PlayOnEnable set and a view known:
// when the list view is active in the hierarchy and holds an item view, the "FadeIn"
// sequence is rebuilt and played: for every item of the list control, in the list's order,
// whose view (the component view below the list view bound to that item) carries a
// KComponentEffectController, a wait of DelayInbetween seconds (awaited), then that
// controller's enable effect (not awaited). So item k's effect starts k x DelayInbetween
// seconds after the load, and the sequence completes once the last effect has started.
//
// On "CountChanged" with the list model's change parameter of kind Insert, while the list
// view is active in the hierarchy, the inserted item's view, when it carries a
// KComponentEffectController, plays its enable effect at once. Removals play nothing.
//
// Disabling the controller resets it (with ResetOnDisable), then stops the sequence.

#include <memory>

#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/actionsystem/ActionState.h"
#include "battlefield/mvc/effects/AbstractEffectController.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"

namespace kel::ui::effects {

class ListControlEffectController : public mvc::effects::AbstractEffectController {
public:
    // Scene values: seconds between two items' effects (1 by default); whether enabling the
    // controller plays the sequence.
    void SetDelayInbetween(float a_seconds) noexcept { m_delayInbetween = a_seconds; }
    void SetPlayOnEnable(bool a_play) noexcept { m_playOnEnable = a_play; }

    // The sequence and its proxy, made by init; none before.
    [[nodiscard]] const std::shared_ptr<game::actionsystem::ActionSequence>& Sequence()
        const noexcept {
        return m_sequence;
    }
    [[nodiscard]] const std::shared_ptr<game::actionsystem::ActionState>& SequenceState()
        const noexcept {
        return m_sequenceState;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void init() override;
    void connectToTarget() override;
    void disconnectFromTarget() override;

private:
    void onLoaded(const basic::BasicSignalParameterPtr& a_parameter);
    void onCountChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void playSequence();

    float m_delayInbetween = 1.0F;
    bool m_playOnEnable = false;
    std::shared_ptr<game::actionsystem::ActionSequence> m_sequence;
    std::shared_ptr<game::actionsystem::ActionState> m_sequenceState;
};

}  // namespace kel::ui::effects

KEL_TYPE_NAME(kel::ui::effects::ListControlEffectController,
              "KEL.Lib.UI.Effects.ListControlEffectController")
