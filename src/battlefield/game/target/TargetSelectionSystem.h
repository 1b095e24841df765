#pragma once
// TargetSelectionSystem: one target system of each kind, of which at most one is active (its
// views on screen; the others' views are pooled), and the active selection mirrored in its own
// "Selected". The unit and overview offers load before the previously active system is hidden,
// so a failed unit search keeps the previous offer on screen; the node and lane offers hide
// first. Offering the unit system, or the overview, again while it is the active one hides it
// first, so the fresh views stay. The arrows follow the unit offers.
//
// Made once per match by the game UI with the template factory of the level's target views;
// KObject::Make<TargetSelectionSystem>(template factory).

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/target/AbstractTargetSystem.h"
#include "battlefield/game/target/ActorTargetSystem.h"
#include "battlefield/game/target/ArrowTargetSystem.h"
#include "battlefield/game/target/ITargetFilter.h"
#include "battlefield/game/target/ITargetSystems.h"
#include "battlefield/game/target/LaneTargetSystem.h"
#include "battlefield/game/target/NodeMovementTargetSystem.h"
#include "battlefield/game/target/NodeTargetSystem.h"
#include "battlefield/game/target/OverviewTargetSystem.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::target {

class TargetSelectionSystem : public basic::KObject {
public:
    explicit TargetSelectionSystem(const TemplateFactoryRef& a_templateFactory);

    // The type key "TargetSelectionSystem".
    static const structure::Key& k_TargetSelectionSystem() {
        return structure::StaticKey<"TargetSelectionSystem">();
    }
    [[nodiscard]] basic::MetaType Type() const override;

    [[nodiscard]] const std::shared_ptr<target::ArrowTargetSystem>& ArrowTargetSystem() const {
        return m_arrowTargetSystem;
    }
    [[nodiscard]] IActorTargetSystem& ActorTargetSystem() const { return *m_actorTargetSystem; }
    [[nodiscard]] IActorTargetSystem& OverviewTargetSystem() const {
        return *m_overviewTargetSystem;
    }
    [[nodiscard]] INodeTargetSystem& NodeTargetSystem() const { return *m_nodeTargetSystem; }
    [[nodiscard]] INodeMovementTargetSystem& NodeMovementTargetSystem() const {
        return *m_nodeMovementTargetSystem;
    }
    [[nodiscard]] ILaneTargetSystem& LaneTargetSystem() const { return *m_laneTargetSystem; }
    // The active system; none when no system is active.
    [[nodiscard]] const AbstractTargetSystemPtr& ActiveTargetSystem() const noexcept {
        return m_activeTargetSystem;
    }
    // The mirrored selection (the selected view of the system that changed last).
    [[nodiscard]] TargetViewPtr SelectedTargetView() const { return m_selected->Value(); }

    // What the active system's selected view offers; none without either.
    [[nodiscard]] ITarget* Selected() const;

    // The overview offer becomes active (always true).
    bool LoadOverviewTargets(const std::vector<std::shared_ptr<unit::Actor>>& a_units);
    // The unit offer with its arrows becomes active; false, nothing else changed, when the
    // search finds no unit.
    bool LoadUnitTargetsOnLane(const std::shared_ptr<unit::Actor>& a_actor, std::int32_t a_range,
                               const ITargetFilter* a_filter);
    void LoadNodeTargets(const std::shared_ptr<unit::Actor>& a_actor, std::int32_t a_range,
                         const ITargetFilter* a_filter);
    void LoadEmptyForwardNodeBranch(const std::shared_ptr<unit::Actor>& a_actor,
                                    std::int32_t a_range);
    void LoadEmptySideNodes(const std::shared_ptr<unit::Actor>& a_actor, std::int32_t a_range);
    void LoadLaneTargets(map::NodeSlot* a_sourceSlot);
    // Removes the active system's views (the arrows first when it is the unit system); then no
    // system is active and "Selected" is none. Nothing when no system is active.
    void Hide();

private:
    // "Selected" := the view.
    void onTargetChanged(const TargetViewPtr& a_view);
    // Hide, then the system is active.
    void setActiveTargetSystem(const AbstractTargetSystemPtr& a_system);
    // Mirrors the system's selection from now on.
    void follow(const AbstractTargetSystemPtr& a_system);

    std::shared_ptr<target::ArrowTargetSystem> m_arrowTargetSystem;
    std::shared_ptr<target::OverviewTargetSystem> m_overviewTargetSystem;
    std::shared_ptr<target::ActorTargetSystem> m_actorTargetSystem;
    std::shared_ptr<target::NodeTargetSystem> m_nodeTargetSystem;
    std::shared_ptr<target::NodeMovementTargetSystem> m_nodeMovementTargetSystem;
    std::shared_ptr<target::LaneTargetSystem> m_laneTargetSystem;
    AbstractTargetSystemPtr m_activeTargetSystem;
    basic::SignalizingPropertyPtr<TargetViewPtr> m_selected;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::TargetSelectionSystem, "KEL.Lib.Game.Target.TargetSelectionSystem")
