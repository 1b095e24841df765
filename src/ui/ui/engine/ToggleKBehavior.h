#pragma once
// ToggleKBehavior: the view of a Toggle over the toggle widget of its scene object (or the
// one set). Binding initialises the toggle from the widget (InitToggle with its flag) and
// the view's own IsOn too, then binds the model's IsOn one way into the own one; a change of
// the own IsOn sets the widget when its flag differs from the model's, and the widget's
// changes set the model's IsOn.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ToggleWidget.h"
#include "ui/ui/Keys.h"
#include "ui/ui/Toggle.h"
#include "ui/ui/engine/UIItemKBehavior.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

class ToggleKBehavior : public UIItemKBehavior {
public:
    ToggleKBehavior();

    // The toggle key table (Lib.UI.Keys.Item.Toggle).
    static const Keys::Item::ToggleKeys& k_Keys() { return Keys::Item::Toggle(); }

    // The bound toggle; none while unbound.
    [[nodiscard]] const TogglePtr& Toggle() const noexcept { return m_toggle; }
    [[nodiscard]] platform::ToggleWidget* Widget() const noexcept { return m_widget.Get(); }
    void SetWidget(platform::ToggleWidget* a_widget) { m_widget = a_widget; }

    // Makes a Toggle with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    // Takes its listener back from the widget, forgets the toggle, then the base tear-down.
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void isOnSlot(const basic::BasicSignalParameterPtr& a_parameter);

    basic::SignalizingPropertyPtr<bool> m_isOn;
    TogglePtr m_toggle;
    platform::Ref<platform::ToggleWidget> m_widget;
    WidgetListener m_valueChanged;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ToggleKBehavior, "KEL.Lib.UI.Engine.ToggleKBehavior")
