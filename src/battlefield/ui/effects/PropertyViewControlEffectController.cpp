/*
 * Adds two triggers to the inherited enable and disable effects by listening to the followed
 * component itself. The handlers ignore the signal's parameter and call the inherited Enable and
 * Disable, so the effects are chosen and played in one place, the base class. Connecting and
 * disconnecting must stay mirror images.
 */
#include "battlefield/ui/effects/PropertyViewControlEffectController.h"

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/KComponent.h"

namespace kel::ui::effects {

void PropertyViewControlEffectController::connectToTarget() {
    // The base's own connections are made here; without this call the inherited triggers would be
    // lost.
    KComponentEffectController::connectToTarget();
    if (mvc::KComponent* control = Target()) {
        control->Connect(
            this, basic::Keys::Signal().Loaded,
            basic::SlotDelegate::Member<&PropertyViewControlEffectController::onLoaded>(this));
        control->Connect(
            this, basic::Keys::Signal().Unloaded,
            basic::SlotDelegate::Member<&PropertyViewControlEffectController::onUnloaded>(this));
    }
}

void PropertyViewControlEffectController::disconnectFromTarget() {
    KComponentEffectController::disconnectFromTarget();
    // Target must still give the control that was connected, or these slots would stay attached to
    // the old one. Without a target there is nothing to undo.
    if (mvc::KComponent* control = Target()) {
        control->Disconnect(
            this, basic::Keys::Signal().Loaded,
            basic::SlotDelegate::Member<&PropertyViewControlEffectController::onLoaded>(this));
        control->Disconnect(
            this, basic::Keys::Signal().Unloaded,
            basic::SlotDelegate::Member<&PropertyViewControlEffectController::onUnloaded>(this));
    }
}

void PropertyViewControlEffectController::onLoaded(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    Enable();
}

void PropertyViewControlEffectController::onUnloaded(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    Disable();
}

}  // namespace kel::ui::effects
