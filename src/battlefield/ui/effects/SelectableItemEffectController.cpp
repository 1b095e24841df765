/*
 * Adds a selection effect to the inherited enable and disable effects. init wraps the scene's
 * action in a state, the connection follows the item's select signal, and the handler plays that
 * state when the item turns out to be selected. A target that is not a selectable item gets the
 * inherited behaviour only.
 */
#include "battlefield/ui/effects/SelectableItemEffectController.h"

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "ui/ui/Keys.h"
#include "ui/ui/SelectableItem.h"

namespace kel::ui::effects {

using game::actionsystem::ActionRef;
using game::actionsystem::ActionState;

void SelectableItemEffectController::init() {
    KComponentEffectController::init();
    // Without a select action the state stays null, and the handler then returns early.
    if (game::actionsystem::engine::ActionKBehavior* action = m_selectAction.Get()) {
        action->Init();
        m_selectActionState = basic::KObject::Make<ActionState>(ActionRef(action));
    }
}

void SelectableItemEffectController::connectToTarget() {
    KComponentEffectController::connectToTarget();
    if (auto* item = dynamic_cast<ui::SelectableItem*>(Target())) {
        item->Connect(
            this, ui::Keys::Item::Button().Select,
            basic::SlotDelegate::Member<&SelectableItemEffectController::onSelectChanged>(this));
    }
}

void SelectableItemEffectController::disconnectFromTarget() {
    KComponentEffectController::disconnectFromTarget();
    // Repeats the cast made on connecting, so only a target that could have been connected is
    // disconnected.
    if (auto* item = dynamic_cast<ui::SelectableItem*>(Target())) {
        item->Disconnect(
            this, ui::Keys::Item::Button().Select,
            basic::SlotDelegate::Member<&SelectableItemEffectController::onSelectChanged>(this));
    }
}

void SelectableItemEffectController::onSelectChanged(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    const auto* item = dynamic_cast<const ui::SelectableItem*>(Target());
    const std::shared_ptr<ActionState> effect = m_selectActionState;
    // The item is asked for its selection instead of reading the parameter, so a signal sent on
    // deselection plays nothing.
    if (item == nullptr || !item->Selected() || effect == nullptr) {
        return;
    }
    // A selection that comes while the effect still runs ends that run first, so two runs don't
    // overlap.
    if (effect->Playing()) {
        effect->Stop();
    }
    effect->Play();
}

}  // namespace kel::ui::effects
