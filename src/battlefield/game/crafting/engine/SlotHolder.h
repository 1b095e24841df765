#pragma once
// SlotHolder: a mount point of a crafting model (a unit body, a weapon with parts). Its slot
// id is its key holder's key (the one set in the scene data, else the first on its own scene
// object), made when the object wakes (or on the first read before that) and kept. A model
// mounted here is re-parented under the holder keeping its local placement, and goes back
// under its former parent, the same way, when it is unmounted.

#include <string>

#include "battlefield/game/crafting/SlotId.h"
#include "core/basic/TypeName.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::crafting::engine {

class SlotHolder : public platform::Behavior {
public:
    SlotHolder() = default;

    // The slot id; none (after the error of createSlotId) without a key holder.
    [[nodiscard]] const SlotIdPtr& SlotId() const;
    // The model mounted here; none when there is none (or it was destroyed).
    [[nodiscard]] platform::SceneObject* Mounted() const noexcept { return m_mounted.Get(); }

    // Remembers the object's parent and re-parents it under the holder (local placement
    // kept); nothing for none or when the engine refuses the parent.
    void Mount(platform::SceneObject* a_transform);
    // Puts the mounted object back under its remembered parent (local placement kept) and
    // forgets both; nothing when nothing is mounted.
    void Unmount();

    // Scene values: the key holder of the slot key (none: the one on the object) and the
    // object a slot description points at instead of the holder.
    void SetKeyHolder(structure::KeyHolder* a_holder) { m_keyHolder = a_holder; }
    [[nodiscard]] platform::SceneObject* SlotPositionOverride() const noexcept {
        return m_slotPositionOverride.Get();
    }
    void SetSlotPositionOverride(platform::SceneObject* a_object) {
        m_slotPositionOverride = a_object;
    }

protected:
    void Awake() override;
    // The slot id of the key holder's key; none, with the error "cant create SlotId with {0}"
    // ({0} the scene object's name), without a key holder.
    [[nodiscard]] virtual SlotIdPtr createSlotId() const;

private:
    void makeSlotId() const;

    mutable SlotIdPtr m_slotId;
    mutable bool m_slotIdMade = false;
    mutable platform::Ref<structure::KeyHolder> m_keyHolder;
    platform::Ref<platform::SceneObject> m_slotPositionOverride;
    platform::Ref<platform::SceneObject> m_mounted;
    platform::Ref<platform::SceneObject> m_oldParent;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::SlotHolder, "KEL.Lib.Game.Crafting.Engine.SlotHolder")
