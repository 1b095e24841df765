#pragma once
// LaneTargetView: a lane on offer for an ability, seen from one of its nodes. It names the
// lane in two labels, lists the enemies in reach in its description, and sizes a cube over
// the reach: the start node and the nodes ahead of it in the side's forward direction (that
// many nodes: the node count minus the index facing Forward, the index + 1 facing Backward).
// The cube is shown while the view is selected; the engine side places it at LaneCenter.
// The lane is watched (a behaviour of the level scene).

#include <memory>
#include <vector>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/target/LabelledTargetView.h"
#include "core/basic/TypeName.h"
#include "core/mvc/Item.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Vector.h"

namespace kel::game::map {
class Lane;
class Node;
}  // namespace kel::game::map

namespace kel::game::unit {
class Actor;
class Faction;
}  // namespace kel::game::unit

namespace kel::game::target {

class LaneTargetView : public LabelledTargetView {
public:
    explicit LaneTargetView(structure::Key a_id);

    // The view kind "LaneTargetView".
    static const structure::Key& k_Kind() { return structure::StaticKey<"LaneTargetView">(); }

    // The lane on offer; none before Load or once destroyed.
    [[nodiscard]] map::Lane* Payload() const;
    [[nodiscard]] ITarget* Target() const override;
    [[nodiscard]] const platform::Vector3& LaneCenter() const noexcept { return m_laneCenter; }

    // Offers the start node's lane to the side with the enemies in reach (see the class
    // comment); a start node without lane loads nothing.
    void Load(map::Node* a_startNode, const unit::Faction* a_faction,
              const std::vector<std::shared_ptr<unit::Actor>>& a_enemies);
    // The base step, then the cube disabled.
    void Deselect() override;

    // The number of nodes a lane offer from the node reaches for the forward direction: the
    // node count minus the node's index facing Forward, the index + 1 otherwise.
    [[nodiscard]] static int ReachOf(const map::Node* a_startNode,
                                     const structure::Key& a_forwardDirection);

protected:
    // The base step, then the cube enabled.
    void onSelectionButtonClickedSlot(const basic::BasicSignalParameterPtr& a_parameter) override;

private:
    BehaviorLink<map::Lane> m_payload;
    platform::Vector3 m_laneCenter;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::LaneTargetView, "KEL.Lib.Game.Target.LaneTargetView")
