#pragma once
// HeroDetailWindowKBehavior: the view of a hero detail window: the frame's binding, then the
// detail text view is bound to DetailText (and every change of its "Text" scrolls the
// description back to its start), the image view to DetailImage, and the name view and the
// unit type list view, when the scene data has them, to NameLabel and UnitTypeList. A scroll
// area view without a component gets a ScrollArea "ScrollArea" of its own. Unbinding releases
// the frame, then each child view, then scrolls back to the start. Scrolling back sets both
// normalized positions of the scroll area to 1.

#include "content/herosystem/HeroDetailWindow.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/FrameKBehavior.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/ScrollAreaKBehavior.h"

namespace vandrel::herosystem::engine {

class HeroDetailWindowKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    HeroDetailWindowKBehavior() = default;

    void SetNameLabel(kel::ui::engine::LabelKBehavior* a_view) { m_nameLabel = a_view; }
    void SetDetailText(kel::ui::engine::LabelKBehavior* a_view) { m_detailText = a_view; }
    void SetDetailTextScrollArea(kel::ui::engine::ScrollAreaKBehavior* a_view) {
        m_detailTextScrollArea = a_view;
    }
    void SetDetailImage(kel::ui::engine::ImageKBehavior* a_view) { m_detailImage = a_view; }
    void SetUnitTypeList(kel::mvc::engine::KComponentKBehavior* a_view) { m_unitTypeList = a_view; }

    [[nodiscard]] const HeroDetailWindowPtr& DetailWindow() const noexcept {
        return m_heroDetailWindow;
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    void detailTextSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void resetScrolling();

    platform::Ref<kel::ui::engine::LabelKBehavior> m_nameLabel;
    platform::Ref<kel::ui::engine::LabelKBehavior> m_detailText;
    platform::Ref<kel::ui::engine::ScrollAreaKBehavior> m_detailTextScrollArea;
    platform::Ref<kel::ui::engine::ImageKBehavior> m_detailImage;
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_unitTypeList;
    HeroDetailWindowPtr m_heroDetailWindow;
};

}  // namespace vandrel::herosystem::engine

KEL_TYPE_NAME(vandrel::herosystem::engine::HeroDetailWindowKBehavior,
              "KEL.Game.Vandrel.HeroSystem.Engine.HeroDetailWindowKBehavior")
