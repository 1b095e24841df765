#pragma once
// RadBuyWindowKBehavior: the view of the Rad shop's window: the frame's binding, then the three
// offer views bound to the window's offers in the order 500, 1500, 3500. Unbinding releases
// the frame, then the offer views.

#include <array>

#include "core/basic/TypeName.h"
#include "headquarters/iapsytem/RadBuyWindow.h"
#include "headquarters/iapsytem/engine/RadBuyControlKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::iapsytem::engine {

class RadBuyWindowKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    RadBuyWindowKBehavior() = default;

    // The view of the offer at the index (0: 500, 1: 1500, 2: 3500); other indexes are ignored.
    void SetOfferView(std::size_t a_index, RadBuyControlKBehavior* a_view);
    [[nodiscard]] RadBuyControlKBehavior* OfferView(std::size_t a_index) const;

    [[nodiscard]] const RadBuyWindowPtr& Window() const noexcept { return m_window; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    std::array<platform::Ref<RadBuyControlKBehavior>, 3> m_offers;
    RadBuyWindowPtr m_window;
};

}  // namespace vandrel::iapsytem::engine

KEL_TYPE_NAME(vandrel::iapsytem::engine::RadBuyWindowKBehavior,
              "KEL.Game.Vandrel.IAPSytem.Engine.RadBuyWindowKBehavior")
