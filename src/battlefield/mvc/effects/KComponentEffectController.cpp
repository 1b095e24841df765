/*
 * Turns the view's ObjectEnabled signal into one of two opposing effects. init wraps the assigned
 * actions in proxies, connectToTarget subscribes to the view, and each signal then leads to Enable
 * or Disable, which stops the opposite effect before playing its own. The signal serves only as a
 * trigger: the value is read from the followed component.
 */
#include "battlefield/mvc/effects/KComponentEffectController.h"

#include <typeinfo>

#include "core/basic/IProperty.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/Keys.h"

namespace kel::mvc::effects {

using game::actionsystem::ActionRef;
using game::actionsystem::ActionState;
using game::actionsystem::engine::ActionKBehavior;

namespace {

// The action initialised and wrapped in a proxy; none without an action.
std::shared_ptr<ActionState> Proxy(ActionKBehavior* a_action) {
    if (a_action == nullptr) {
        return nullptr;
    }
    a_action->Init();
    return basic::KObject::Make<ActionState>(ActionRef(a_action));
}

// True when the component has a truth-valued ObjectEnabled property that is set.
bool ObjectEnabledOf(const KComponent* a_component) {
    const structure::Key& key = Keys::Component().ObjectEnabled;
    if (a_component == nullptr || !a_component->HasProperty(key)) {
        return false;
    }
    const basic::IPropertyPtr property = a_component->Property(key);
    // A property of another type counts as off, like a missing one; the check must precede the
    // typed access below.
    if (property == nullptr || property->ValueTypeInfo() != typeid(bool)) {
        return false;
    }
    return basic::TypedProperty<bool>(property)->Value();
}

// Stops the effect when its proxy plays.
void StopPlaying(const std::shared_ptr<ActionState>& a_effect) {
    if (a_effect != nullptr && a_effect->Playing()) {
        a_effect->Stop();
    }
}

}  // namespace

void KComponentEffectController::init() {
    m_enableActionState = Proxy(m_enableAction.Get());
    m_disableActionState = Proxy(m_disableAction.Get());
}

void KComponentEffectController::Enable() {
    StopPlaying(m_disableActionState);
    // The local copy keeps the proxy alive until Play returns, whatever its listeners do.
    if (const std::shared_ptr<ActionState> effect = m_enableActionState) {
        effect->Play();
    }
}

void KComponentEffectController::Disable() {
    StopPlaying(m_enableActionState);
    if (const std::shared_ptr<ActionState> effect = m_disableActionState) {
        effect->Play();
    }
}

void KComponentEffectController::connectToTarget() {
    // The subscription sits on the view, not the component, so Own must come before SetTarget or
    // nothing is connected.
    if (engine::KComponentKBehavior* view = TargetBehavior()) {
        view->Connect(
            this, Keys::Component().ObjectEnabled,
            basic::SlotDelegate::Member<&KComponentEffectController::onObjectEnabled>(this));
    }
}

void KComponentEffectController::disconnectFromTarget() {
    if (engine::KComponentKBehavior* view = TargetBehavior()) {
        // Names the same receiver, key and method as connectToTarget; keep the two in step.
        view->Disconnect(
            this, Keys::Component().ObjectEnabled,
            basic::SlotDelegate::Member<&KComponentEffectController::onObjectEnabled>(this));
    }
}

void KComponentEffectController::onObjectEnabled(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (ObjectEnabledOf(Target())) {
        Enable();
    } else {
        Disable();
    }
}

void KComponentEffectController::OnDisable() {
    // The reset goes first, so where both touch the same object the end of the skipped disable
    // effect is what remains. An enable effect still playing is not skipped here.
    AbstractEffectController::OnDisable();
    if (m_disableActionState != nullptr && m_disableActionState->Playing()) {
        const std::shared_ptr<ActionState> effect = m_disableActionState;
        effect->Skip();
    }
}

}  // namespace kel::mvc::effects
