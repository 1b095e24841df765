/*
 * Binds the research frame's sprite and type label on top of the base view's binding, and undoes
 * both on removal.
 */
#include "headquarters/researchsystem/engine/ResearchBuildingFrameKBehavior.h"

#include <memory>

#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::researchsystem::engine {

bool ResearchBuildingFrameKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    // The base view binds first; if it refuses, nothing is bound here.
    if (!ProgressBuildingFrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_frame = std::dynamic_pointer_cast<ResearchBuildingFrame>(a_component);
    if (m_frame == nullptr) {
        return refuse(a_component, "ResearchBuildingFrame");
    }
    kel::ui::engine::BindChild(m_detailSprite.Get(), m_frame->DetailSprite());
    kel::ui::engine::BindChild(m_typeLabel.Get(), m_frame->TypeLabel());
    return true;
}

void ResearchBuildingFrameKBehavior::RemoveComponent() {
    // The local pointer keeps the frame alive through the base removal, so its children can still
    // be reached for unbinding, while m_frame is already empty.
    const ResearchBuildingFramePtr frame = std::move(m_frame);
    m_frame = nullptr;
    ProgressBuildingFrameKBehavior::RemoveComponent();
    if (frame != nullptr) {
        kel::ui::engine::UnbindChild(m_detailSprite.Get(), frame->DetailSprite());
        kel::ui::engine::UnbindChild(m_typeLabel.Get(), frame->TypeLabel());
    }
}

}  // namespace vandrel::researchsystem::engine
