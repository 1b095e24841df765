/*
 * Fills and drives the view of one offered node. Load stores the links and names the view, but the
 * units are read only on a tap, so the description shows who occupies the slots at that moment.
 * The tap enables the cube for an area range above 1, and Deselect disables it again together with
 * the path mark. Start slot, direction and search space are merely kept here for the path search.
 */
#include "battlefield/game/target/NodeTargetView.h"

#include <string>

#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/target/Keys.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/KObject.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::target {

using structure::Key;

namespace {
// The unit type of each occupant of the node, slot by slot, each followed by a line break.
std::string OccupantsOf(const map::Node& a_node) {
    std::string list;
    for (const map::NodeSlot* slot : a_node.NodeSlots()) {
        if (slot->Actor() != nullptr) {
            list += slot->Actor()->UnitType().FullPath() + "\n";
        }
    }
    return list;
}
}  // namespace

NodeTargetView::NodeTargetView(Key a_id) : LabelledTargetView(std::move(a_id)) {
    m_intermediateNode = mvc::AddSignalizingProperty(*this, Keys::View().IntermediateNode, false);
}

map::Node* NodeTargetView::Payload() const {
    return m_payload.Get();
}

ITarget* NodeTargetView::Target() const {
    return Payload();
}

map::NodeSlot* NodeTargetView::StartSlot() const {
    return m_startSlot.Get();
}

std::vector<map::Node*> NodeTargetView::SearchSpace() const {
    return LiveBehaviors(m_searchSpace);
}

void NodeTargetView::Load(map::Node* a_node, map::NodeSlot* a_startSlot, const Key& a_forward,
                          const std::vector<map::Node*>& a_searchSpace, std::int32_t a_areaRange) {
    if (a_node == nullptr) {
        return;
    }
    m_payload = a_node;
    m_startSlot = a_startSlot;
    m_forwardDirection = a_forward;
    // Assigning replaces the whole list, so nothing of an earlier Load remains in it.
    m_searchSpace.assign(a_searchSpace.begin(), a_searchSpace.end());
    m_areaRange = a_areaRange;
    SetPosition(a_node->Object().Position());
    // A node with index 2 in a lane with index 1 is named "N2.L1", and its detail label reads
    // "Node N2.L1".
    const Key name("N" + std::to_string(map::MapHelper::Index(a_node)) + ".L" +
                   std::to_string(map::MapHelper::Index(a_node->Parent())));
    OverViewNameLabel()->SetText(name.FullPath());
    DetailNameLabel()->SetText("Node " + name.FullPath());
    // Emitted last, so listeners find the view completely filled.
    emitLoaded();
}

void NodeTargetView::HideUI() {
    OverView()->SetObjectEnabled(false);
    DetailView()->SetObjectEnabled(false);
}

void NodeTargetView::Deselect() {
    TargetView::Deselect();
    SetIntermediateNode(false);
    TargetCube()->SetObjectEnabled(false);
}

void NodeTargetView::onSelectionButtonClickedSlot(
    const basic::BasicSignalParameterPtr& a_parameter) {
    TargetView::onSelectionButtonClickedSlot(a_parameter);
    // The link is watched, so the node can be gone since Load; the base step has then run, but the
    // description stays as it was.
    map::Node* node = Payload();
    if (node == nullptr) {
        return;
    }
    std::string description;
    if (m_areaRange > 1) {
        // An area range of 2 gives a depth of 2 * 200 + 100 = 500 and collects the nodes within 1;
        // a range of 3 gives 700 and collects within 2.
        TargetCube()->SetScale(
            platform::Vector3{100.0F, 75.0F, static_cast<float>(m_areaRange * 200 + 100)});
        TargetCube()->SetObjectEnabled(true);
        for (map::Node* around :
             map::MapHelper::CollectNodesInRange(node, m_areaRange - 1, false)) {
            description += OccupantsOf(*around);
        }
    } else {
        description = OccupantsOf(*node);
    }
    // Set even when no unit was found, so the empty text replaces the list of an earlier
    // selection.
    DetailDescription()->SetText(description);
}

}  // namespace kel::game::target
