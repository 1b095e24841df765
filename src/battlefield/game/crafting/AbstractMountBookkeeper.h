#pragma once
// AbstractMountBookkeeper<T, K>: the slot table of one holder, one mounted thing per slot.
// It keeps the supported slots as given and watches its holder; the derived table decides
// what a slot holds (Slot, SupportsSlot, SupportsSlotMount, addSlot, removeSlotContent,
// setSlot). Its constructor cannot reach the derived table, so the derived constructor ends
// with addSupportedSlots(), which runs addSlot for every supported slot in order.
//
// Mount and Unmount keep the mountable's own record and the table in step; a refusal
// changes neither.

#include <memory>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/MountInterfaces.h"
#include "battlefield/game/crafting/SlotId.h"
#include "core/basic/Liveness.h"

namespace kel::game::crafting {

template <class T, class K>
class AbstractMountBookkeeper : public IMountHolder<T, K> {
public:
    [[nodiscard]] std::vector<SlotIdPtr> SupportedSlots() const override {
        return m_supportedSlots;
    }

    // False when the mountable does not support the slot or SupportsSlotMount refuses;
    // otherwise the mountable records the mount and the slot takes it. When the mountable
    // refuses (it is mounted elsewhere), its UnmountFrom(holder, slot) is asked, which
    // changes nothing unless its record names this holder and slot, and the result is false.
    bool Mount(const std::shared_ptr<K>& a_mountable, const SlotIdPtr& a_slot) override {
        T* holder = m_parent.Get();
        if (a_mountable == nullptr || holder == nullptr || !a_mountable->SupportsSlot(a_slot) ||
            !SupportsSlotMount(a_mountable, a_slot)) {
            return false;
        }
        if (a_mountable->MountTo(holder, a_slot)) {
            return setSlot(a_mountable, a_slot);
        }
        (void)a_mountable->UnmountFrom(holder, a_slot);
        return false;
    }
    // False unless the mountable is the slot's content (that very object) and forgets its
    // mount here; then the slot is emptied.
    bool Unmount(const std::shared_ptr<K>& a_mountable, const SlotIdPtr& a_slot) override {
        if (a_mountable == nullptr || this->Slot(a_slot) != a_mountable ||
            !a_mountable->UnmountFrom(m_parent.Get(), a_slot)) {
            return false;
        }
        return removeSlotContent(a_slot);
    }

    // True when the slot is offered and can take the mountable now.
    [[nodiscard]] virtual bool SupportsSlotMount(const std::shared_ptr<K>& a_mountable,
                                                 const SlotIdPtr& a_slot) const = 0;

protected:
    AbstractMountBookkeeper(T* a_parent, std::vector<SlotIdPtr> a_supportedSlots)
        : m_supportedSlots(std::move(a_supportedSlots)), m_parent(a_parent) {}

    // Runs addSlot for every supported slot, in order; the derived constructor's last step.
    void addSupportedSlots() {
        for (const SlotIdPtr& slot : m_supportedSlots) {
            (void)addSlot(slot);
        }
    }

    // Offers the slot, empty; false when it is offered already.
    virtual bool addSlot(const SlotIdPtr& a_slot) = 0;
    // Empties the slot; false when it is empty.
    virtual bool removeSlotContent(const SlotIdPtr& a_slot) = 0;
    // Puts the mountable into the slot when SupportsSlotMount allows it; false otherwise.
    virtual bool setSlot(const std::shared_ptr<K>& a_mountable, const SlotIdPtr& a_slot) = 0;

    [[nodiscard]] const std::vector<SlotIdPtr>& supportedSlots() const noexcept {
        return m_supportedSlots;
    }

private:
    std::vector<SlotIdPtr> m_supportedSlots;
    basic::Watched<T> m_parent;
};

}  // namespace kel::game::crafting
