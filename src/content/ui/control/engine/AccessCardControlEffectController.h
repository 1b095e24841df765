#pragma once
// AccessCardControlEffectController: the effect controller of the card views. As the selectable
// item's controller it plays its select effect each time the card becomes selected (and the
// enable and disable effects as there); besides it keeps the card it follows and that card's
// view while connected, and forgets both when it leaves the card. A target that is no card, or
// a view that is no card view, is kept as none.

#include "battlefield/ui/effects/SelectableItemEffectController.h"
#include "content/ui/control/AccessCardControl.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "core/basic/SharedOrWatched.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"

namespace vandrel::ui::control::engine {

class AccessCardControlEffectController : public kel::ui::effects::SelectableItemEffectController {
public:
    // The card followed; none while connected to none (or to something else).
    [[nodiscard]] AccessCardControl* Card() const { return m_card.Get(); }
    // The followed card's view; none as for Card.
    [[nodiscard]] AccessCardControlKBehavior* CardView() const { return m_cardView.Get(); }

protected:
    void connectToTarget() override;
    void disconnectFromTarget() override;

private:
    kel::basic::SharedOrWatched<AccessCardControl> m_card;
    platform::Ref<AccessCardControlKBehavior> m_cardView;
};

}  // namespace vandrel::ui::control::engine

KEL_TYPE_NAME(vandrel::ui::control::engine::AccessCardControlEffectController,
              "KEL.Game.Vandrel.UI.Control.Engine.AccessCardControlEffectController")
