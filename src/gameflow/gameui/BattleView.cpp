/*
 * Turns the UI's requests into calls on the camera system, the target selection and the weapon
 * selection. The camera is looked up afresh by each method that needs it; when it is gone, camera
 * requests do nothing and the view reads as Node. The target selection is used without a check, so
 * it must be given at construction. Loading and reading belong together: a Load call offers
 * targets, the Selected getters then report the choice, and HideTargets closes the offer.
 */
#include "gameflow/gameui/BattleView.h"

#include <utility>

#include "battlefield/game/target/ITargetSystems.h"
#include "mechanics/input/IInputSystem.h"

namespace vandrel::gameui {

using kel::game::map::engine::CameraModeSystem;

// The weapon selection is built from the member, since the parameter is empty after the move; this
// relies on m_targetSelection being declared before m_weaponSelection.
BattleView::BattleView(CameraModeSystem* a_cameraSystem,
                       std::shared_ptr<kel::game::target::TargetSelectionSystem> a_targetSelection)
    : m_cameraSystem(a_cameraSystem),
      m_targetSelection(std::move(a_targetSelection)),
      m_weaponSelection(a_cameraSystem, m_targetSelection) {}

IBattleView::CameraView BattleView::Camera() const {
    const CameraModeSystem* cameras = m_cameraSystem.Get();
    if (cameras == nullptr) {
        return CameraView::Node;
    }
    // A mode outside the three cases also ends at the Node result below.
    switch (cameras->CameraMode()) {
        case CameraModeSystem::Mode::Overview:
            return CameraView::Overview;
        case CameraModeSystem::Mode::Single:
            return CameraView::Single;
        case CameraModeSystem::Mode::Node:
            break;
    }
    return CameraView::Node;
}

void BattleView::ShowDirection(const kel::structure::Key& a_mapDirection) {
    if (CameraModeSystem* cameras = m_cameraSystem.Get(); cameras != nullptr) {
        cameras->ShowDirection(a_mapDirection, false);
    }
}

void BattleView::BeginNodeSlotTransition() {
    if (CameraModeSystem* cameras = m_cameraSystem.Get(); cameras != nullptr) {
        cameras->BeginNodeSlotTransition();
    }
}

void BattleView::NodeSlotTransition(kel::game::map::NodeSlot* a_target, float a_amount) {
    if (CameraModeSystem* cameras = m_cameraSystem.Get(); cameras != nullptr) {
        cameras->NodeSlotTransition(a_target, a_amount);
    }
}

void BattleView::ReturnNodeSlotTransition() {
    if (CameraModeSystem* cameras = m_cameraSystem.Get(); cameras != nullptr) {
        cameras->ReturnNodeSlotTransition();
    }
}

void BattleView::LoadOverviewTargets(const std::vector<kel::game::unit::ActorPtr>& a_units) {
    (void)m_targetSelection->LoadOverviewTargets(a_units);
}

void BattleView::CameraToNodeMode() {
    if (CameraModeSystem* cameras = m_cameraSystem.Get(); cameras != nullptr) {
        cameras->NodeCameraMode();
    }
}

void BattleView::CameraToOverview(const kel::structure::Key& a_forward) {
    if (CameraModeSystem* cameras = m_cameraSystem.Get(); cameras != nullptr) {
        cameras->OverviewCameraMode(a_forward);
    }
}

// A null slot is ignored, so callers can pass on the current slot of an input that has none.
void BattleView::ShowNodeSlot(kel::game::map::NodeSlot* a_slot) {
    CameraModeSystem* cameras = m_cameraSystem.Get();
    if (cameras != nullptr && a_slot != nullptr) {
        cameras->ShowNodeSlot(a_slot);
    }
}

void BattleView::HideTargets() {
    m_targetSelection->Hide();
}

// The result is the size of the area just loaded; GameUIController gives up the move when it is 1
// or less.
std::int32_t BattleView::LoadMoveArea(const kel::game::unit::ActorPtr& a_actor,
                                      std::int32_t a_actions, bool a_hero) {
    if (a_hero) {
        m_targetSelection->LoadEmptySideNodes(a_actor, a_actions);
    } else {
        m_targetSelection->LoadEmptyForwardNodeBranch(a_actor, a_actions);
    }
    return static_cast<std::int32_t>(
        m_targetSelection->NodeMovementTargetSystem().PathArea().size());
}

std::vector<kel::game::map::Node*> BattleView::MoveArea() const {
    return m_targetSelection->NodeMovementTargetSystem().PathArea();
}

// Null when no path is chosen. The pointer leads into the target selection, so a caller that goes
// on to hide the targets copies the path first.
const kel::game::map::Path* BattleView::SelectedPath() const {
    const auto& path = m_targetSelection->NodeMovementTargetSystem().SelectedPath();
    return path.has_value() ? &*path : nullptr;
}

// Load comes first so that Show works on the current unit's weapons and not on those loaded
// before. False, also given for a null input, makes GameUIController give up Attack mode.
bool BattleView::ShowWeapons(const kel::game::input::IInputSystemPtr& a_input) {
    if (a_input == nullptr) {
        return false;
    }
    m_weaponSelection.Load(a_input->CurrentActorController());
    return m_weaponSelection.Show(a_input);
}

void BattleView::HideWeapons() {
    m_weaponSelection.Hide();
}

kel::game::crafting::WeaponPtr BattleView::SelectedWeapon() const {
    return m_weaponSelection.SelectedWeapon();
}

// Asks the unit targets alone; SelectedTarget asks the whole selection, where a node or lane can
// be the answer too.
kel::game::unit::ActorPtr BattleView::SelectedTargetActor() const {
    return m_targetSelection->ActorTargetSystem().SelectedTargetActor();
}

void BattleView::LoadUnitTargetsOnLane(const kel::game::unit::ActorPtr& a_actor,
                                       std::int32_t a_range,
                                       const kel::game::target::ITargetFilter* a_filter) {
    (void)m_targetSelection->LoadUnitTargetsOnLane(a_actor, a_range, a_filter);
}

void BattleView::LoadNodeTargets(const kel::game::unit::ActorPtr& a_actor, std::int32_t a_range,
                                 const kel::game::target::ITargetFilter* a_filter) {
    m_targetSelection->LoadNodeTargets(a_actor, a_range, a_filter);
}

void BattleView::LoadLaneTargets(kel::game::map::NodeSlot* a_slot) {
    m_targetSelection->LoadLaneTargets(a_slot);
}

kel::game::target::ITarget* BattleView::SelectedTarget() const {
    return m_targetSelection->Selected();
}

}  // namespace vandrel::gameui
