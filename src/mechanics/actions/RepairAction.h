#pragma once
// RepairAction: the model action that repairs its target unit. On Play the target's armour
// damage is reduced by the repair value (Actor::RepairDamage, never above undamaged); without
// a target it logs "No target set in action {0}". It completes at once in both cases.
//
// The repair property is shared with its maker (a repair module's "Armor" stat); none counts
// as 0. The target is watched.
//
// Make it with KObject::Make<RepairAction>(id, repair property).

#include <cstdint>
#include <memory>

#include "battlefield/game/actionsystem/Action.h"
#include "core/basic/MetaType.h"
#include "core/basic/Property.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/actions/WatchedActorTargetReceiver.h"

namespace kel::game::actionsystem {

class RepairAction : public Action, public WatchedActorTargetReceiver {
public:
    RepairAction(structure::Key a_id, std::shared_ptr<basic::Property<std::int32_t>> a_repairArmor);

    // The class-wide type key "RepairAction".
    static const structure::Key& k_type() { return structure::StaticKey<"RepairAction">(); }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }
    [[nodiscard]] structure::Key Id() const override { return Action::Id(); }

    // Does nothing.
    void Init() override {}
    // Repairs the target (see the class comment) and completes.
    void Play() override;

    [[nodiscard]] const std::shared_ptr<basic::Property<std::int32_t>>& RepairArmor()
        const noexcept {
        return m_repairArmor;
    }

private:
    std::shared_ptr<basic::Property<std::int32_t>> m_repairArmor;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::RepairAction, "KEL.Lib.Game.ActionSystem.RepairAction")
