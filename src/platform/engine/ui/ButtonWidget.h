#pragma once
// ButtonWidget: a clickable widget. A click or a submit raises OnClick while the button
// is interactable.

#include "platform/engine/Behavior.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/WidgetEvent.h"

namespace platform {

class ButtonWidget final : public Behavior, public IPointerClickHandler, public ISubmitHandler {
public:
    // True when added.
    [[nodiscard]] bool Interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool a_interactable) noexcept { m_interactable = a_interactable; }
    [[nodiscard]] WidgetEvent<>& OnClick() noexcept { return m_onClick; }

    void OnPointerClick(const PointerEventData& a_event) override;
    void OnSubmit(const SubmitEventData& a_event) override;

private:
    bool m_interactable = true;
    WidgetEvent<> m_onClick;
};

}  // namespace platform
