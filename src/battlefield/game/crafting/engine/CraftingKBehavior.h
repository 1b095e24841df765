#pragma once
// CraftingKBehavior: the view of a crafting model that can carry others (a unit body, a weapon
// with parts) and be carried. Its own mount points are the slot holders on its scene object
// and its descendants (taken when a component is bound). Mounting a child model at a slot id
// parents the child under the holder of that id; while mounted, the child's holders take
// part in the search first (SlotHolderOverrride), so later mounts at those ids land in the
// child, and the contents of this model's holders of the same ids move into the child's
// holders (and back when the child is unmounted). A mounted model is active, an unmounted
// one inactive.
//
// Children are kept as engine references (read as none once destroyed), one per slot id.

#include <utility>
#include <vector>

#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "data/resource/engine/AbstractResourceLinkHolderKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::crafting::engine {

class CraftingKBehavior : public resource::engine::AbstractResourceLinkHolderKBehavior {
public:
    CraftingKBehavior() = default;

    // The holder this model is mounted at; none while unmounted (or once it is gone).
    [[nodiscard]] engine::SlotHolder* MountedSlot() const noexcept { return m_mountedSlot.Get(); }
    // The own slot holders, in scene order (those still existing).
    [[nodiscard]] std::vector<engine::SlotHolder*> SlotHolder() const;
    // The slot holders of the mounted children, searched first, in mount order.
    [[nodiscard]] std::vector<engine::SlotHolder*> SlotHolderOverrride() const;

    // Mounts the child model at the slot id: the first holder of that id among the children's
    // holders, else among the own ones, takes the child's object; the contents of own holders
    // move into the child's holders of the same ids; the child is recorded for the slot id
    // (replacing an earlier child) and told MountTo. Without a holder of the id the error
    // "CraftingKBehavior cant find SlotHolder {0} of CraftingKBehavior {1} id" is logged and
    // nothing changes; nothing for none.
    void Mount(const SlotIdPtr& a_slot, CraftingKBehavior* a_child);
    // Unmounts the child recorded for the slot id and gives it back (its holder lets it go, its
    // holders leave the search, it is told UnmountFrom and the contents move back); none, with
    // the error "CraftingKBehavior cant find mounted of SlotId {0}", without one.
    CraftingKBehavior* Unmount(const SlotIdPtr& a_slot);
    // The mounted child whose component equals the equipment (by id); none when there is none.
    [[nodiscard]] CraftingKBehavior* FindEquipmentKBehavior(
        const mvc::KComponent* a_equipment) const;

    // Records the holder it is mounted at and activates its scene object.
    virtual void MountTo(engine::SlotHolder* a_holder);
    // Forgets the holder and deactivates its scene object.
    virtual void UnmountFrom(engine::SlotHolder* a_holder);

protected:
    // The base binding, then the own slot holders are taken from the scene object and its
    // descendants (inactive ones included).
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

    // The holder of the slot id: the first of the children's holders, else the first own one.
    [[nodiscard]] engine::SlotHolder* findSlotHolder(const SlotIdPtr& a_slot) const;

private:
    using Holders = std::vector<platform::Ref<engine::SlotHolder>>;

    // For each holder of the receivers, the first holder of the givers with an equal slot id
    // that holds a model hands it over.
    static void moveContents(const Holders& a_givers, const Holders& a_receivers);

    platform::Ref<engine::SlotHolder> m_mountedSlot;
    Holders m_slotHolder;
    Holders m_slotHolderOverride;
    std::vector<std::pair<SlotIdPtr, platform::Ref<CraftingKBehavior>>> m_mounted;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::CraftingKBehavior,
              "KEL.Lib.Game.Crafting.Engine.CraftingKBehavior")
