#pragma once
// WeaponKBehavior: the crafting view of a weapon model, which also carries the weapon's
// actions (firing effects, timeline tracks). When a component is bound it builds its track
// table from the scene's track holders and its action table from the scene's action
// behaviours, the timeline actions among them getting the weapon's tracks. When it is
// mounted, every weapon action of its table (IWeaponReceiver) gets this weapon.
//
// The scene's track holders and actions are kept as engine references; the tables keep
// what was live when the component was bound.

#include <vector>

#include "battlefield/game/actionsystem/ActionAccess.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/IActionAccess.h"
#include "battlefield/game/actionsystem/IActionTargetAccess.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/game/actionsystem/engine/ActionTargetAccess.h"
#include "battlefield/game/actionsystem/engine/TimelineActionTargetHolder.h"
#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::crafting::engine {

class WeaponKBehavior : public CraftingKBehavior,
                        public actionsystem::IActionTargetAccess,
                        public actionsystem::IActionAccess {
public:
    WeaponKBehavior() = default;

    // The action table (id -> actions in insertion order).
    [[nodiscard]] const actionsystem::ActionTable& Actions() const override {
        return m_actionAccess.Actions();
    }
    // The track table.
    [[nodiscard]] const actionsystem::ActionTracks& Tracks() const override {
        return m_actionTargetAccess.Tracks();
    }
    // Inserts more actions into the table (initialised as they are inserted).
    void ExtendActions(const std::vector<actionsystem::ActionRef>& a_actions);

    // The crafting step, then every weapon action of the table gets this weapon.
    void MountTo(engine::SlotHolder* a_holder) override;

    // Scene values.
    [[nodiscard]] bool IsTurret() const noexcept { return m_isTurret; }
    void SetIsTurret(bool a_isTurret) noexcept { m_isTurret = a_isTurret; }
    // The end of the barrel, where shots leave; none when unset (or destroyed).
    [[nodiscard]] platform::SceneObject* BarrelEnd() const noexcept { return m_barrelEnd.Get(); }
    void SetBarrelEnd(platform::SceneObject* a_barrelEnd) { m_barrelEnd = a_barrelEnd; }
    void SetTracks(const std::vector<actionsystem::engine::TimelineActionTargetHolder*>& a_tracks);
    void SetActions(const std::vector<actionsystem::engine::ActionKBehavior*>& a_actions);

protected:
    // The crafting step, then the track table over the scene's track holders and the action
    // table over the scene's actions, with the weapon as their target access.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    actionsystem::ActionAccess m_actionAccess;
    actionsystem::engine::ActionTargetAccess m_actionTargetAccess;
    std::vector<platform::Ref<actionsystem::engine::TimelineActionTargetHolder>> m_tracksSerialized;
    std::vector<platform::Ref<actionsystem::engine::ActionKBehavior>> m_actionsSerialized;
    bool m_isTurret = false;
    platform::Ref<platform::SceneObject> m_barrelEnd;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::WeaponKBehavior,
              "KEL.Lib.Game.Crafting.Engine.WeaponKBehavior")
