#pragma once
// BattleView: the battlefield's views the in-game UI drives, over the match's camera system and
// the UI's target selection: the weapon selection is made over both. The move area is the
// hero's empty side nodes or any other unit's empty forward branch; the chosen path, target
// unit and target are the target selection's.
//
// The camera system is watched (a scene behaviour); the target selection is held.

#include <memory>
#include <vector>

#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "battlefield/game/target/TargetSelectionSystem.h"
#include "battlefield/game/unit/WeaponSelectionSystem.h"
#include "gameflow/gameui/IGameHud.h"
#include "platform/engine/Ref.h"

namespace vandrel::gameui {

class BattleView : public IBattleView {
public:
    BattleView(kel::game::map::engine::CameraModeSystem* a_cameraSystem,
               std::shared_ptr<kel::game::target::TargetSelectionSystem> a_targetSelection);

    [[nodiscard]] const std::shared_ptr<kel::game::target::TargetSelectionSystem>& TargetSelection()
        const noexcept {
        return m_targetSelection;
    }
    [[nodiscard]] kel::game::unit::WeaponSelectionSystem& WeaponSelection() noexcept {
        return m_weaponSelection;
    }

    [[nodiscard]] CameraView Camera() const override;
    void ShowDirection(const kel::structure::Key& a_mapDirection) override;
    void BeginNodeSlotTransition() override;
    void NodeSlotTransition(kel::game::map::NodeSlot* a_target, float a_amount) override;
    void ReturnNodeSlotTransition() override;
    void LoadOverviewTargets(const std::vector<kel::game::unit::ActorPtr>& a_units) override;
    void CameraToNodeMode() override;
    void CameraToOverview(const kel::structure::Key& a_forward) override;
    void ShowNodeSlot(kel::game::map::NodeSlot* a_slot) override;
    void HideTargets() override;
    std::int32_t LoadMoveArea(const kel::game::unit::ActorPtr& a_actor, std::int32_t a_actions,
                              bool a_hero) override;
    [[nodiscard]] std::vector<kel::game::map::Node*> MoveArea() const override;
    [[nodiscard]] const kel::game::map::Path* SelectedPath() const override;
    bool ShowWeapons(const kel::game::input::IInputSystemPtr& a_input) override;
    void HideWeapons() override;
    [[nodiscard]] kel::game::crafting::WeaponPtr SelectedWeapon() const override;
    [[nodiscard]] kel::game::unit::ActorPtr SelectedTargetActor() const override;
    void LoadUnitTargetsOnLane(const kel::game::unit::ActorPtr& a_actor, std::int32_t a_range,
                               const kel::game::target::ITargetFilter* a_filter) override;
    void LoadNodeTargets(const kel::game::unit::ActorPtr& a_actor, std::int32_t a_range,
                         const kel::game::target::ITargetFilter* a_filter) override;
    void LoadLaneTargets(kel::game::map::NodeSlot* a_slot) override;
    [[nodiscard]] kel::game::target::ITarget* SelectedTarget() const override;

private:
    platform::Ref<kel::game::map::engine::CameraModeSystem> m_cameraSystem;
    std::shared_ptr<kel::game::target::TargetSelectionSystem> m_targetSelection;
    kel::game::unit::WeaponSelectionSystem m_weaponSelection;
};

}  // namespace vandrel::gameui
