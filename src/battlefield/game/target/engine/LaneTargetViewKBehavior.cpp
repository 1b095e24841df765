/*
 * Extends the target view's binding and frame step for lanes. Binding runs the base first, then
 * narrows the component to a lane view and binds its parts; unbinding goes the other way round,
 * with the base last. The frame step depends on the lane view kept in between.
 */
#include "battlefield/game/target/engine/LaneTargetViewKBehavior.h"

#include "platform/engine/SceneObject.h"

namespace kel::game::target::engine {

void LaneTargetViewKBehavior::SetLabels(mvc::engine::KComponentKBehavior* a_overViewLabel,
                                        mvc::engine::KComponentKBehavior* a_detailLabel,
                                        mvc::engine::KComponentKBehavior* a_detailDescription) {
    m_overViewLabel = a_overViewLabel;
    m_detailLabel = a_detailLabel;
    m_detailDescription = a_detailDescription;
}

bool LaneTargetViewKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!TargetViewKBehavior::initComponent(a_component)) {
        return false;
    }
    // The base succeeds only for a TargetView, so the component is not null here and may be
    // dereferenced for the error.
    m_laneView = std::dynamic_pointer_cast<LaneTargetView>(a_component);
    if (m_laneView == nullptr) {
        return refuse(*a_component, "LaneTargetView");
    }
    bindPart(m_overViewLabel.Get(), m_laneView->OverViewNameLabel());
    bindPart(m_detailLabel.Get(), m_laneView->DetailNameLabel());
    bindPart(m_detailDescription.Get(), m_laneView->DetailDescription());
    bindPart(m_cube.Get(), m_laneView->TargetCube());
    return true;
}

void LaneTargetViewKBehavior::RemoveComponent() {
    unbindPart(m_overViewLabel.Get());
    unbindPart(m_detailLabel.Get());
    unbindPart(m_detailDescription.Get());
    unbindPart(m_cube.Get());
    m_laneView = nullptr;
    TargetViewKBehavior::RemoveComponent();
}

void LaneTargetViewKBehavior::Update() {
    TargetViewKBehavior::Update();
    // The cube is placed in the world, apart from the widget's screen rectangle, so it still moves
    // when the base step found no camera.
    if (m_laneView != nullptr && m_cube.Get() != nullptr) {
        m_cube->Object().SetPosition(m_laneView->LaneCenter());
    }
}

}  // namespace kel::game::target::engine
