/*
 * Turns the engine's pointer and submit callbacks into ButtonState objects and hands them to the
 * bound button and to the view's own signal. The handlers only choose the signal key and build the
 * state; setState is the gate they share. That gate depends on m_button and m_widget, which
 * initComponent fills, so input arriving before a successful binding has no effect.
 */
#include "ui/ui/engine/ButtonKBehavior.h"

#include <memory>

#include "core/basic/Box.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Keys.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;
using structure::Key;

ButtonKBehavior::ButtonKBehavior()
    : m_active(AddViewProperty(*this, Keys::Item::Button().Active, true)),
      m_inputStateChangedSignal(std::make_shared<basic::Signal>(this)) {
    m_kObject->AddSignal(Keys::Signal::Input().State, m_inputStateChangedSignal);
}

void ButtonKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::Button>(Id()));
    }
}

void ButtonKBehavior::RemoveComponent() {
    // Cleared ahead of the base tear-down, so input that arrives during it is already dropped by
    // setState. m_widget is kept and serves the next binding.
    m_button = nullptr;
    KComponentKBehavior::RemoveComponent();
}

bool ButtonKBehavior::refuse(const mvc::KComponentPtr& a_component, const char* a_kind) const {
    return RefuseComponent(*this, *a_component, a_kind);
}

bool ButtonKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    // The cast also resets m_button when the component is of another kind, so a refused component
    // leaves no earlier button behind.
    m_button = std::dynamic_pointer_cast<ui::Button>(a_component);
    if (m_button == nullptr) {
        return refuse(a_component, "Button");
    }
    // A widget given through SetWidget wins; the scene object is searched only when the reference
    // reads none.
    if (m_widget.Get() == nullptr) {
        m_widget = Object().GetBehavior<platform::ButtonWidget>();
    }
    const Key& active = Keys::Item::Button().Active;
    BindIntoView(*this, m_button, active);
    // Runs before activeSlot is connected, so a change of Active made inside this call does not
    // reach the widget through the slot.
    m_button->InitButton(isActive());
    // After the binding: the slot reads the value the binding has just copied.
    (void)m_button->Connect(this, active, SlotDelegate(this, &ButtonKBehavior::activeSlot));
    return true;
}

void ButtonKBehavior::activeSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::ButtonWidget* widget = m_widget.Get()) {
        widget->SetInteractable(m_active->Value());
    }
}

bool ButtonKBehavior::isActive() const {
    if (const platform::ButtonWidget* widget = m_widget.Get()) {
        return widget->Interactable();
    }
    return Enabled();
}

void ButtonKBehavior::setState(const ButtonStatePtr& a_state) {
    if (m_button == nullptr || !isActive()) {
        return;
    }
    (void)m_button->TrySetProperty(Keys::Signal::Input().State, Box(a_state));
    // Emitted after the button has been handed the state, and whatever TrySetProperty returned.
    m_inputStateChangedSignal->Emit(a_state);
}

Key ButtonKBehavior::inputButtonEnumToKey(platform::PointerButton a_button) {
    const Keys::Item::ButtonKeys& keys = Keys::Item::Button();
    switch (a_button) {
        case platform::PointerButton::Left:
            return keys.ButtonLeft;
        case platform::PointerButton::Right:
            return keys.ButtonRight;
        case platform::PointerButton::Middle:
            return keys.ButtonMiddle;
    }
    // Reached only by a value outside the three enumerators; the state then carries the null key
    // as its button.
    return Key::Null();
}

ButtonStatePtr ButtonKBehavior::stateOf(const Key& a_signal,
                                        const platform::PointerEventData& a_event) const {
    // The sender is a raw pointer and is null while unbound; setState discards such a state before
    // anyone sees it.
    return std::make_shared<const ButtonState>(m_button.get(), a_signal, a_event.position,
                                               a_event.delta, inputButtonEnumToKey(a_event.button));
}

void ButtonKBehavior::OnPointerClick(const platform::PointerEventData& a_event) {
    setState(stateOf(Keys::Signal::Input().Clicked, a_event));
}

void ButtonKBehavior::OnPointerDown(const platform::PointerEventData& a_event) {
    setState(stateOf(Keys::Signal::Input().Pressed, a_event));
}

void ButtonKBehavior::OnPointerEnter(const platform::PointerEventData& a_event) {
    setState(stateOf(Keys::Signal::Input().Entered, a_event));
}

void ButtonKBehavior::OnPointerExit(const platform::PointerEventData& a_event) {
    setState(stateOf(Keys::Signal::Input().Exited, a_event));
}

void ButtonKBehavior::OnPointerUp(const platform::PointerEventData& a_event) {
    const ButtonStatePtr state = stateOf(Keys::Signal::Input().Released, a_event);
    // A press that ends as a drag gives Pressed without Released, so listeners cannot count on
    // pairs. A close button, which waits for Released, stays quiet then.
    if (!a_event.dragging) {
        setState(state);
    }
}

void ButtonKBehavior::OnSubmit(const platform::SubmitEventData& a_event) {
    platform::Vector2 at;
    if (a_event.selected != nullptr) {
        // An object at (3, 4, 9) gives (3, 4) as both position and delta; z is dropped.
        const platform::Vector3 position = a_event.selected->Position();
        at = {position.x, position.y};
    }
    setState(std::make_shared<const ButtonState>(m_button.get(), Keys::Signal::Input().Clicked, at,
                                                 at, Keys::Item::Button().ButtonLeft));
}

}  // namespace kel::ui::engine
