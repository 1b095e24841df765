/*
 * Presents a lane as a target, seen from the node a unit stands on. Load fills the labels, lists
 * the enemies it is given and derives the cube's length, the lane centre and the view's position
 * from the forward direction of the side. Selecting and deselecting only switch the cube on and
 * off.
 */
#include "battlefield/game/target/LaneTargetView.h"

#include <string>

#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/target/Keys.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "core/basic/KObject.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::target {

using platform::Vector3;
using structure::Key;

namespace {
Vector3 Midpoint(const Vector3& a_a, const Vector3& a_b) {
    return Vector3{(a_a.x + a_b.x) / 2.0F, (a_a.y + a_b.y) / 2.0F, (a_a.z + a_b.z) / 2.0F};
}
}  // namespace

LaneTargetView::LaneTargetView(Key a_id) : LabelledTargetView(std::move(a_id)) {}

map::Lane* LaneTargetView::Payload() const {
    return m_payload.Get();
}

ITarget* LaneTargetView::Target() const {
    return Payload();
}

// Counts the nodes from the start node to the lane's end in the given direction, the start node
// included. With 5 nodes and index 1, Forward gives 5 - 1 = 4 and any other direction gives 1 + 1
// = 2. No lane gives 0.
int LaneTargetView::ReachOf(const map::Node* a_startNode, const Key& a_forwardDirection) {
    const map::Lane* lane = a_startNode != nullptr ? a_startNode->Parent() : nullptr;
    if (lane == nullptr) {
        return 0;
    }
    const int index = map::MapHelper::Index(a_startNode);
    if (a_forwardDirection == map::Keys::Direction().Forward) {
        return static_cast<int>(lane->Nodes().size()) - index;
    }
    return index + 1;
}

void LaneTargetView::Load(map::Node* a_startNode, const unit::Faction* a_faction,
                          const std::vector<std::shared_ptr<unit::Actor>>& a_enemies) {
    map::Lane* lane = a_startNode != nullptr ? a_startNode->Parent() : nullptr;
    // Returns before anything is changed, so a view loaded earlier keeps its former lane and
    // texts.
    if (lane == nullptr) {
        return;
    }
    m_payload = lane;
    OverViewNameLabel()->SetText(lane->Object().Name());
    DetailNameLabel()->SetText(lane->Object().Name());
    std::string description;
    for (const std::shared_ptr<unit::Actor>& enemy : a_enemies) {
        if (enemy != nullptr) {
            description += enemy->UnitType().FullPath() + "\n";
        }
    }
    DetailDescription()->SetText(description);

    // Direction and reach come from the same calls LaneTargetSystem uses for its enemy search, so
    // the cube's length matches the range searched.
    const Key forwardDirection = map::MapHelper::ForwardDirectionOf(a_faction, a_startNode);
    const int reach = ReachOf(a_startNode, forwardDirection);
    // A reach of 4 gives a length of 600, a reach of 1 gives 300.
    TargetCube()->SetScale(Vector3{100.0F, 75.0F, static_cast<float>(reach * 100 + 200)});

    const bool forward = forwardDirection == map::Keys::Direction().Forward;
    const std::vector<map::Node*> nodes = lane->Nodes();
    const Vector3 start = a_startNode->Object().Position();
    // The end is the lane's last node when facing Forward and its first otherwise; the start node
    // stands in for an empty list.
    const map::Node* end = nodes.empty() ? a_startNode : (forward ? nodes.back() : nodes.front());
    m_laneCenter = Midpoint(start, end->Object().Position());
    // Shifts the centre 50 further along the facing: z of 0 and 400 average to 200 and become 250
    // when facing Forward.
    m_laneCenter.z += forward ? 50.0F : -50.0F;

    const map::Node* ahead = a_startNode->NodeInDirection(forwardDirection);
    // The view sits halfway to the next node ahead, or on the start node when the lane ends there.
    SetPosition(ahead != nullptr ? Midpoint(start, ahead->Object().Position()) : start);
}

void LaneTargetView::Deselect() {
    TargetView::Deselect();
    TargetCube()->SetObjectEnabled(false);
}

void LaneTargetView::onSelectionButtonClickedSlot(
    const basic::BasicSignalParameterPtr& a_parameter) {
    TargetView::onSelectionButtonClickedSlot(a_parameter);
    TargetCube()->SetObjectEnabled(true);
}

}  // namespace kel::game::target
