#pragma once
// ScrollAreaKBehavior: the view of a ScrollArea over the scroll view of its scene object (or
// the one set). It follows the model's two positions (into the widget's vertical and
// horizontal normalised positions) and Scrollable (into the widget's enabled flag); in
// model mode binding applies the three, Scrollable first. The user's scrolling reaches the
// model through RawSetScrollPosition, which stores both positions without a change, so
// nothing travels back to the widget.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "ui/ui/ScrollArea.h"
#include "ui/ui/engine/UIItemKBehavior.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

class ScrollAreaKBehavior : public UIItemKBehavior {
public:
    ScrollAreaKBehavior() = default;

    // The bound scroll area; none while unbound.
    [[nodiscard]] const ScrollAreaPtr& ScrollArea() const noexcept { return m_scrollArea; }
    [[nodiscard]] platform::ScrollViewWidget* Widget() const noexcept { return m_widget.Get(); }
    void SetWidget(platform::ScrollViewWidget* a_widget) { m_widget = a_widget; }

    // Makes a ScrollArea with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void verticalSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void horizontalSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void scrollableSlot(const basic::BasicSignalParameterPtr& a_parameter);

    ScrollAreaPtr m_scrollArea;
    platform::Ref<platform::ScrollViewWidget> m_widget;
    WidgetListener m_valueChanged;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ScrollAreaKBehavior, "KEL.Lib.UI.Engine.ScrollAreaKBehavior")
