/*
 * Adds press and release effects to the enable and disable effects of the base. The view's State
 * signal leads to onState, which reads the button's current state, stops the action it replaces
 * and plays the matching one. m_currentState remembers the last input handled and is emptied when
 * that input's action completes, so it tells later calls which action may still need stopping. The
 * completion handlers are connected once in init, the State handler for each followed component.
 */
#include "battlefield/ui/effects/ButtonEffectController.h"

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Button.h"
#include "ui/ui/Keys.h"

namespace kel::ui::effects {
namespace {

using game::actionsystem::IActionStoppable;
using game::actionsystem::engine::ActionKBehavior;

void StopIfStoppable(ActionKBehavior* a_action) {
    // The cast gives null for an unset action as well as for one that cannot be stopped, so
    // callers need no check.
    if (auto* stoppable = dynamic_cast<IActionStoppable*>(a_action)) {
        stoppable->Stop();
    }
}

const ui::Keys::Signal::InputKeys& Input() {
    return ui::Keys::Signal::Input();
}

}  // namespace

void ButtonEffectController::init() {
    KComponentEffectController::init();
    const structure::Key& completed = basic::Keys::Signal().Completed;
    if (ActionKBehavior* pressed = m_pressedAction.Get()) {
        pressed->Init();
        pressed->Connect(
            this, completed,
            basic::SlotDelegate::Member<&ButtonEffectController::onPressedCompleted>(this));
    }
    if (ActionKBehavior* released = m_releasedAction.Get()) {
        released->Init();
        released->Connect(
            this, completed,
            basic::SlotDelegate::Member<&ButtonEffectController::onReleasedCompleted>(this));
    }
}

void ButtonEffectController::connectToTarget() {
    KComponentEffectController::connectToTarget();
    // Idle matches neither branch that stops an action, so the first press on a new target stops
    // nothing.
    m_currentState = Input().Idle;
    if (mvc::engine::KComponentKBehavior* view = TargetBehavior()) {
        view->Connect(this, Input().State,
                      basic::SlotDelegate::Member<&ButtonEffectController::onState>(this));
    }
}

void ButtonEffectController::disconnectFromTarget() {
    KComponentEffectController::disconnectFromTarget();
    if (mvc::engine::KComponentKBehavior* view = TargetBehavior()) {
        view->Disconnect(this, Input().State,
                         basic::SlotDelegate::Member<&ButtonEffectController::onState>(this));
    }
}

void ButtonEffectController::onState(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    const auto* button = dynamic_cast<const ui::Button*>(Target());
    const ButtonStatePtr state = button != nullptr ? button->State() : nullptr;
    // Covers a target that is gone, one that is not a button and a button without a state. Kinds
    // other than Pressed and Released also fall through below, leaving m_currentState as it was.
    if (state == nullptr) {
        return;
    }
    const structure::Key& kind = state->Signal();
    if (kind == Input().Pressed) {
        // A second press while the first is still recorded restarts the pressed action: it is
        // stopped here, then played again below.
        if (m_currentState == Input().Pressed) {
            StopIfStoppable(m_pressedAction.Get());
        } else if (m_currentState == Input().Released) {
            StopIfStoppable(m_releasedAction.Get());
        }
        if (ActionKBehavior* pressed = m_pressedAction.Get()) {
            pressed->Play();
        }
        m_currentState = Input().Pressed;
    } else if (kind == Input().Released) {
        // On an inactive object no action is stopped or played, but the release is still recorded.
        if (Object().ActiveInHierarchy()) {
            if (m_currentState == Input().Pressed) {
                StopIfStoppable(m_pressedAction.Get());
            }
            if (ActionKBehavior* released = m_releasedAction.Get()) {
                released->Play();
            }
        }
        m_currentState = Input().Released;
    }
}

void ButtonEffectController::onPressedCompleted(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    // A pressed action that cannot be stopped may complete after the release; without this check
    // it would wipe the Released mark that OnDisable relies on.
    if (m_currentState == Input().Pressed) {
        m_currentState = structure::Key();
    }
}

void ButtonEffectController::onReleasedCompleted(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_currentState == Input().Released) {
        m_currentState = structure::Key();
    }
}

void ButtonEffectController::OnDisable() {
    // Only the released action is stopped here, before the base resets its objects and skips a
    // running disable effect.
    if (m_currentState == Input().Released) {
        StopIfStoppable(m_releasedAction.Get());
    }
    KComponentEffectController::OnDisable();
}

}  // namespace kel::ui::effects
