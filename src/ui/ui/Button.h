#pragma once
// Button: a component (no UIItem) that turns pointer states into signals. Its view writes
// a new ButtonState into the property "State" for every pointer event (by the input key
// "State", which is the button key "State"); every written state is a change, and the
// button emits the signal its Signal names: "Clicked", "Pressed", "Released", "Entered"
// or "Exited", with the state as argument. Other kinds, and none, emit nothing. "Active"
// (true at first) tells the view whether the button takes input.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/ui/ButtonState.h"

namespace kel::ui {

class Button : public mvc::KComponent {
public:
    explicit Button(structure::Key a_id);

    // The last state written; none at first.
    [[nodiscard]] ButtonStatePtr State() const;
    [[nodiscard]] bool Active() const;
    void SetActive(bool a_active);
    // Sets Active; emits only when it changes.
    void InitButton(bool a_active);

protected:
    // Runs on every change of State.
    virtual void stateChanged(const basic::BasicSignalParameterPtr& a_parameter);

private:
    basic::SignalizingPropertyPtr<ButtonStatePtr> m_state;
    basic::SignalizingPropertyPtr<bool> m_active;
    basic::Signal m_clicked;
    basic::Signal m_entered;
    basic::Signal m_exited;
    basic::Signal m_released;
    basic::Signal m_pressed;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::Button, "KEL.Lib.UI.Button")
