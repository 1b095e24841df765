#pragma once
// ToggleWidget: an on/off switch; a click or a submit flips it. OnValueChanged gets the
// new flag whenever it changes.

#include "platform/engine/Behavior.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/WidgetEvent.h"

namespace platform {

class ToggleWidget final : public Behavior, public IPointerClickHandler, public ISubmitHandler {
public:
    // Off when added.
    [[nodiscard]] bool IsOn() const noexcept { return m_isOn; }
    void SetIsOn(bool a_isOn);
    [[nodiscard]] WidgetEvent<bool>& OnValueChanged() noexcept { return m_onValueChanged; }

    void OnPointerClick(const PointerEventData& a_event) override;
    void OnSubmit(const SubmitEventData& a_event) override;

private:
    bool m_isOn = false;
    WidgetEvent<bool> m_onValueChanged;
};

}  // namespace platform
