#include "battlefield/game/target/engine/LaneTargetViewKBehavior.h"

#include "platform/engine/SceneObject.h"

namespace kel::game::target::engine {

bool LaneTargetViewKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!TargetViewKBehavior::initComponent(a_component)) {
        return false;
    }
    m_laneView = std::dynamic_pointer_cast<LaneTargetView>(a_component);
    if (m_laneView == nullptr) {
        return refuse(*a_component, "LaneTargetView");
    }
    bindLabels(*m_laneView);
    return true;
}

void LaneTargetViewKBehavior::RemoveComponent() {
    unbindLabels();
    m_laneView = nullptr;
    TargetViewKBehavior::RemoveComponent();
}

void LaneTargetViewKBehavior::Update() {
    TargetViewKBehavior::Update();
    if (m_laneView != nullptr && cube() != nullptr) {
        cube()->Object().SetPosition(m_laneView->LaneCenter());
    }
}

}  // namespace kel::game::target::engine
