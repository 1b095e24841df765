#pragma once
// LabelKBehavior: the view of a Label over a text widget: the rich-text widget of its
// scene object, else its plain text widget (or the one set).
//
// Binding follows Text, LineSpacing, BestFit and Color first, then synchronises once:
// with the init-from-behaviour flag the label takes the widget's text, line spacing,
// best-fit flag and colour; without it the widget takes the label's text and, in model
// mode only, its line spacing and colour (best fit is not written at binding). Later
// changes of the four reach the widget; nothing flows back.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/Label.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace kel::ui::engine {

class LabelKBehavior : public UIItemKBehavior {
public:
    LabelKBehavior() = default;

    // The bound label; none while unbound.
    [[nodiscard]] const LabelPtr& Label() const noexcept { return m_label; }
    // The widget written to; none until set or bound.
    [[nodiscard]] platform::TextGraphic* Text() const noexcept { return m_text.Get(); }
    void SetText(platform::TextGraphic* a_text) { m_text = a_text; }

    // Makes a Label with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void textSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void lineSpacingSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void bestFitSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void colorSlot(const basic::BasicSignalParameterPtr& a_parameter);

    LabelPtr m_label;
    platform::Ref<platform::TextGraphic> m_text;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::LabelKBehavior, "KEL.Lib.UI.Engine.LabelKBehavior")
