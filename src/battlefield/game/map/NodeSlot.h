#pragma once
// NodeSlot: one place of a node, holding at most one unit. Its id is the key of the key
// holder on its scene object; its "ChangedSignal" (registered on its carried object, Sender
// the slot) is emitted by every Occupy and Free. Occupy and Free do not look at the
// previous occupant: keeping a unit's node-slot property and the slot in step is the unit's
// work when it moves.

#include <memory>
#include <vector>

#include "battlefield/game/BehaviorLink.h"
#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Ref.h"

namespace kel::game::unit {
class Actor;
}

namespace kel::game::map {

class Node;
class NodeSubSlot;

class NodeSlot : public basic::DefaultKObjectBehavior {
public:
    NodeSlot();

    // The type key "NodeSlot" (Map.Keys.Type).
    [[nodiscard]] basic::MetaType Type() const override;

    // Takes the key holder on the slot's object and the sub-slots on it and below it (active
    // ones, depth first in child order), and stores the parent.
    void Init(Node* a_parent);

    // The key of the key holder on the object (taken at Init); Key::Null() without one.
    [[nodiscard]] structure::Key Id() const;
    // The node the slot belongs to; none before Init.
    [[nodiscard]] Node* Parent() const;
    // The squad places inside the slot, as found by Init (destroyed ones left out).
    [[nodiscard]] std::vector<NodeSubSlot*> SubSlots() const;

    // The unit standing here, or none.
    [[nodiscard]] const std::shared_ptr<unit::Actor>& Actor() const noexcept { return m_actor; }
    // True when a unit stands here.
    [[nodiscard]] bool Occupied() const noexcept { return m_actor != nullptr; }
    // Stores the unit (replacing any occupant) and emits "ChangedSignal".
    void Occupy(std::shared_ptr<unit::Actor> a_actor);
    // Clears the unit (also when there is none) and emits "ChangedSignal".
    void Free();

private:
    platform::Ref<structure::KeyHolder> m_keyHolder;
    std::shared_ptr<unit::Actor> m_actor;
    BehaviorLink<Node> m_parent;
    std::vector<BehaviorLink<NodeSubSlot>> m_subSlots;
    // Shared with the carried object's signal table, which outlives the behaviour's members.
    std::shared_ptr<basic::Signal> m_onChanged;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::NodeSlot, "KEL.Lib.Game.Map.NodeSlot")
