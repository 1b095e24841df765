#pragma once
// ButtonKBehavior: the view of a Button, where pointer input enters the UI model. Every
// pointer event the engine delivers (click, down, enter, exit, up, submit) becomes a new
// ButtonState whose sender is the bound button; setState writes it into the button's State
// (the button then emits the signal the state names) and re-emits it on the view's own
// signal "State". Input is dropped while no button is bound and while the view is not
// active: the button widget's interactable flag, or without a widget the behaviour's
// enabled flag.
//
//   engine event                        state signal   position          delta
//   click / down / enter / exit         Clicked / Pressed / Entered / Exited, the pointer's
//   up, not dragging                    Released       the pointer's
//   up while dragging                   (dropped)
//   submit                              Clicked        the selected object's world x, y (both)
//
// The pointer button becomes ButtonLeft, ButtonRight or ButtonMiddle (submit: ButtonLeft).
// Binding binds the button's Active one way into the view's own Active, initialises the
// button from the view (InitButton(isActive())) and then lets each change of the button's
// Active set the widget's interactable flag from the own Active, which the binding,
// connected first, has already copied. Unbinding drops the button: later input is dropped.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/PointerEvents.h"
#include "ui/ui/Button.h"
#include "ui/ui/ButtonState.h"

namespace kel::ui::engine {

class ButtonKBehavior : public mvc::engine::KComponentKBehavior,
                        public platform::IPointerClickHandler,
                        public platform::IPointerDownHandler,
                        public platform::IPointerEnterHandler,
                        public platform::IPointerExitHandler,
                        public platform::IPointerUpHandler,
                        public platform::ISubmitHandler {
public:
    ButtonKBehavior();

    // The bound button; none while unbound.
    [[nodiscard]] const ButtonPtr& Button() const noexcept { return m_button; }
    // The button widget found at binding (or set); may be none.
    [[nodiscard]] platform::ButtonWidget* Widget() const noexcept { return m_widget.Get(); }
    void SetWidget(platform::ButtonWidget* a_widget) { m_widget = a_widget; }

    // Makes a Button with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    // Forgets the button, then the base tear-down.
    void RemoveComponent() override;

    void OnPointerClick(const platform::PointerEventData& a_event) override;
    void OnPointerDown(const platform::PointerEventData& a_event) override;
    void OnPointerEnter(const platform::PointerEventData& a_event) override;
    void OnPointerExit(const platform::PointerEventData& a_event) override;
    void OnPointerUp(const platform::PointerEventData& a_event) override;
    void OnSubmit(const platform::SubmitEventData& a_event) override;

    // The widget's interactable flag; without a widget, whether the behaviour is enabled.
    [[nodiscard]] virtual bool isActive() const;
    // While a button is bound and the view is active: writes the state into the button's
    // State and emits it on the view's own "State"; nothing otherwise.
    void setState(const ButtonStatePtr& a_state);
    // ButtonLeft, ButtonRight, ButtonMiddle (Lib.UI.Keys.Item.Button) by the pointer button.
    [[nodiscard]] static structure::Key inputButtonEnumToKey(platform::PointerButton a_button);

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    // A new state of the signal for the pointer event, sent by the bound button.
    [[nodiscard]] ButtonStatePtr stateOf(const structure::Key& a_signal,
                                         const platform::PointerEventData& a_event) const;
    // Logs that the view cannot show the component and gives false.
    bool refuse(const mvc::KComponentPtr& a_component, const char* a_kind) const;

private:
    void activeSlot(const basic::BasicSignalParameterPtr& a_parameter);

    basic::SignalizingPropertyPtr<bool> m_active;
    std::shared_ptr<basic::Signal> m_inputStateChangedSignal;
    ButtonPtr m_button;
    platform::Ref<platform::ButtonWidget> m_widget;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ButtonKBehavior, "KEL.Lib.UI.Engine.ButtonKBehavior")
