#pragma once
// ResearchBuildingFrameKBehavior: the view of the research building frame: the progress
// frame's view, then the detail sprite and type label views bound to the frame's DetailSprite
// and TypeLabel; unbinding releases the progress frame's view, then them.

#include "core/basic/TypeName.h"
#include "headquarters/researchsystem/ResearchBuildingFrame.h"
#include "headquarters/ui/engine/ProgressBuildingFrameKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace vandrel::researchsystem::engine {

class ResearchBuildingFrameKBehavior : public ui::engine::ProgressBuildingFrameKBehavior {
public:
    ResearchBuildingFrameKBehavior() = default;

    void SetDetailSprite(kel::ui::engine::ImageKBehavior* a_view) { m_detailSprite = a_view; }
    void SetTypeLabel(kel::ui::engine::LabelKBehavior* a_view) { m_typeLabel = a_view; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::ui::engine::ImageKBehavior> m_detailSprite;
    platform::Ref<kel::ui::engine::LabelKBehavior> m_typeLabel;
    ResearchBuildingFramePtr m_frame;
};

}  // namespace vandrel::researchsystem::engine

KEL_TYPE_NAME(vandrel::researchsystem::engine::ResearchBuildingFrameKBehavior,
              "KEL.Game.Vandrel.ResearchSystem.Engine.ResearchBuildingFrameKBehavior")
