#pragma once
// The views of the call-out and the news ticker.
//
// SpecKBehavior: binding runs the item view's binding, then the call-out's InitSpec; the view
// mirrors the call-out's "Label" and "StartPos" one way into properties of its own, and every
// change of its "StartPos" draws the call-out: the line's three points start at (0, 0, -1),
// point 1 runs from point 2 to the corner (-50, 70, -1), then point 0 from there to the end
// (-100, 70, -1), each phase over about half a second of fixed steps; then the label is typed
// into the text widget, one character a frame and 0.1 s apart. The start position only
// triggers a drawing: the line's points are fixed.
//
// TickerKBehavior: the item view's binding, then the text widget shows the ticker's text on
// each change of "TickerText". Once a frame the text moves left by at most the frame time x
// TickerSpeed x 100 units towards minus its width; once it has run its width, it starts again
// at the spawn position.

#include "content/ui/control/Spec.h"
#include "content/ui/control/Ticker.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ui/LineWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace vandrel::ui::control::engine {

class SpecKBehavior : public kel::ui::engine::UIItemKBehavior {
public:
    SpecKBehavior();

    void SetLabel(platform::TextWidget* a_label) { m_engineLabel = a_label; }
    void SetLine(platform::LineWidget* a_line) { m_lineRenderer = a_line; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    void startPosSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    platform::Routine drawSpec();
    platform::Routine typeLabel();

    platform::Ref<platform::TextWidget> m_engineLabel;
    platform::Ref<platform::LineWidget> m_lineRenderer;
    kel::basic::SignalizingPropertyPtr<std::string> m_label;
    kel::basic::SignalizingPropertyPtr<platform::Vector3> m_startPos;
    SpecPtr m_callOut;
};

class TickerKBehavior : public kel::ui::engine::UIItemKBehavior {
public:
    TickerKBehavior() = default;

    float TickerSpeed = 3.0F;
    void SetTickerLabel(platform::TextWidget* a_label) { m_tickerLabel = a_label; }
    void SetSpawnPosition(platform::RectTransform* a_spawn) { m_spawnPos = a_spawn; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;
    void Update() override;

private:
    void textSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<platform::TextWidget> m_tickerLabel;
    platform::Ref<platform::RectTransform> m_spawnPos;
    TickerPtr m_ticker;
};

}  // namespace vandrel::ui::control::engine

KEL_TYPE_NAME(vandrel::ui::control::engine::SpecKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.SpecKBehavior")
KEL_TYPE_NAME(vandrel::ui::control::engine::TickerKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.TickerKBehavior")
