#pragma once
// NodeTargetView: a node on offer (a move, an ability's node). It is named "N{node}.L{lane}"
// by the indices of the node and its lane; its overview label shows the name, its detail label
// "Node " and the name, and on selection its description lists the units in reach slot by
// slot (of the node itself, or for an area range above 1 of the nodes around it, with the
// cube sized over that area). It keeps what the movement system asks for a path: the start
// slot, the forward direction and the search space. "IntermediateNode" marks a node on the
// selected path. "Loaded" is emitted by Load. Node, slot and search space are watched.

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/target/LabelledTargetView.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/Item.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::map {
class Node;
class NodeSlot;
}  // namespace kel::game::map

namespace kel::game::target {

class NodeTargetView : public LabelledTargetView {
public:
    explicit NodeTargetView(structure::Key a_id);

    // The view kind "NodeTargetView".
    static const structure::Key& k_Kind() { return structure::StaticKey<"NodeTargetView">(); }

    // The node on offer; none before Load or once destroyed.
    [[nodiscard]] map::Node* Payload() const;
    [[nodiscard]] ITarget* Target() const override;
    [[nodiscard]] map::NodeSlot* StartSlot() const;
    [[nodiscard]] const structure::Key& ForwardDirection() const noexcept {
        return m_forwardDirection;
    }
    // The live nodes of the search space, in order.
    [[nodiscard]] std::vector<map::Node*> SearchSpace() const;
    [[nodiscard]] std::int32_t AreaRange() const noexcept { return m_areaRange; }

    [[nodiscard]] bool IntermediateNode() const { return m_intermediateNode->Value(); }
    void SetIntermediateNode(bool a_intermediate) { m_intermediateNode->SetValue(a_intermediate); }

    // Stores what it is given, Position := the node's world position, names the view and emits
    // "Loaded". A node none loads nothing.
    void Load(map::Node* a_node, map::NodeSlot* a_startSlot, const structure::Key& a_forward,
              const std::vector<map::Node*>& a_searchSpace, std::int32_t a_areaRange);
    // Overview and detail parts disabled; the view stays where it is listed.
    void HideUI();
    // The base step, then IntermediateNode := false and the cube disabled.
    void Deselect() override;

protected:
    // The base step, then the description of the units in reach (see the class comment).
    void onSelectionButtonClickedSlot(const basic::BasicSignalParameterPtr& a_parameter) override;

private:
    basic::SignalizingPropertyPtr<bool> m_intermediateNode;
    BehaviorLink<map::Node> m_payload;
    BehaviorLink<map::NodeSlot> m_startSlot;
    structure::Key m_forwardDirection;
    std::vector<BehaviorLink<map::Node>> m_searchSpace;
    std::int32_t m_areaRange = 0;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::NodeTargetView, "KEL.Lib.Game.Target.NodeTargetView")
