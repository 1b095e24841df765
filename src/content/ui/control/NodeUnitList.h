#pragma once
// NodeUnitList: four small icons showing which units stand on the node of the followed node
// slot. Icon i is an Image with the id of the list joined with "Unit<i>" (Unit0 to Unit3).
// An occupied slot shows its unit's type icon ("TypeIcon" among the unit's resources), grey
// "GrayScale.Selected" for the followed slot and "GrayScale.Unselected" for the others; a free
// slot shows the empty icon; icons beyond the node's slot count are disabled (ObjectEnabled
// false), and a node of more than four slots shows its first four. The list follows the node's
// "ChangedSignal" while it follows one of its slots.
//
// The empty icon is given by the list's maker (the game's "UI.Empty" icon); none shows nothing.

#include <array>
#include <cstddef>
#include <memory>

#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"
#include "ui/ui/Image.h"

namespace vandrel::ui::control {

class NodeUnitList : public kel::mvc::KComponent {
public:
    static constexpr std::size_t kIconCount = 4;

    NodeUnitList(kel::structure::Key a_id, kel::ui::SpriteResourcePtr a_emptyIcon);

    static const kel::structure::Key& k_tag() {
        return kel::structure::StaticKey<"NodeUnitList">();
    }
    // The colour names of the icons.
    static const kel::structure::Key& k_selected() {
        return kel::structure::StaticKey<"GrayScale.Selected">();
    }
    static const kel::structure::Key& k_unselected() {
        return kel::structure::StaticKey<"GrayScale.Unselected">();
    }

    // Unloads a followed slot first, then follows the slot, listens to its node and shows the
    // node. None acts as Unload.
    void Load(kel::game::map::NodeSlot* a_currentSlot);
    // Stops listening to the followed slot's node, forgets the slot and shows every icon
    // empty and unselected.
    void Unload();

    // The followed slot; none when none is followed (or it was destroyed).
    [[nodiscard]] kel::game::map::NodeSlot* CurrentNodeSlot() const {
        return m_currentNodeSlot.Get();
    }
    [[nodiscard]] const std::array<kel::ui::ImagePtr, kIconCount>& Icons() const noexcept {
        return m_icons;
    }

private:
    void onNodeChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void emptyList();
    void evaluateNode();

    std::array<kel::ui::ImagePtr, kIconCount> m_icons;
    platform::Ref<kel::game::map::NodeSlot> m_currentNodeSlot;
    platform::Ref<kel::game::map::Node> m_followedNode;  // the node listened to
    kel::ui::SpriteResourcePtr m_emptyNodeSlot;
};

using NodeUnitListPtr = std::shared_ptr<NodeUnitList>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::NodeUnitList, "KEL.Game.Vandrel.UI.Control.NodeUnitList")
