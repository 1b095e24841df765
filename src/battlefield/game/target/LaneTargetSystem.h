#pragma once
// LaneTargetSystem: offers the lane of a unit's node for an ability, with the enemies ahead of
// the unit in its side's forward direction (as far as the lane view's reach). The view is not
// connected to deaths.

#include <memory>

#include "battlefield/game/target/AbstractTargetSystem.h"
#include "battlefield/game/target/ITargetSystems.h"
#include "battlefield/game/target/LaneTargetView.h"
#include "core/basic/TypeName.h"

namespace kel::game::map {
class NodeSlot;
}

namespace kel::game::target {

class LaneTargetSystem : public AbstractTargetSystem, public virtual ILaneTargetSystem {
public:
    explicit LaneTargetSystem(TemplateFactoryRef a_templateFactory);

    // The payload of the selected view when it is a lane view; none otherwise.
    [[nodiscard]] map::Lane* SelectedTargetLane() const override;

    // Removes the current views, then offers the lane of the slot's node for the slot's unit;
    // a slot without unit or node offers nothing.
    void LoadLaneTargets(map::NodeSlot* a_sourceSlot);

protected:
    [[nodiscard]] TargetViewPtr create(const structure::Key& a_id) override;

private:
    resource::ResourceLinksPtr m_links;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::LaneTargetSystem, "KEL.Lib.Game.Target.LaneTargetSystem")
