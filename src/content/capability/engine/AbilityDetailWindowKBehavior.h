#pragma once
// AbilityDetailWindowKBehavior: the view of the ability detail window: the frame's binding,
// then the card view and the four text views (set in the scene data) are bound to Card,
// TypeText, CostText, EffectText and DetailText, in this order; unbinding releases them after
// the frame.

#include <cstddef>
#include <memory>

#include "content/capability/AbilityDetailWindow.h"
#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::capability::engine {

class AbilityDetailWindowKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    // In the order of binding.
    enum Part : std::size_t { Card, TypeText, CostText, EffectText, DetailText, PartCount };

    AbilityDetailWindowKBehavior();

    void SetPartView(Part a_part, kel::mvc::engine::KComponentKBehavior* a_view) {
        m_parts.Set(a_part, a_view);
    }
    [[nodiscard]] const AbilityDetailWindowPtr& Window() const noexcept { return m_window; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    ui::control::engine::ChildViews<AbilityDetailWindow, PartCount> m_parts;
    AbilityDetailWindowPtr m_window;
};

}  // namespace vandrel::capability::engine

KEL_TYPE_NAME(vandrel::capability::engine::AbilityDetailWindowKBehavior,
              "KEL.Game.Vandrel.Capability.Engine.AbilityDetailWindowKBehavior")
