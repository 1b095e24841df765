#pragma once
// The mount protocol shared by units, equipment and parts, generic over the holder T and the
// mounted thing K: one mounted thing per slot, a mounted thing in one place at a time.
// - ISlotHolder: the slots something offers (holders) or fits (mountables).
// - IMountable<T, K>: a thing that records where it is mounted (MountConfig).
// - IMountHolder<T, K>: a holder with one mounted thing per slot.
// - IMountExtender: equipment that brings slots of its own, which a unit that mounts it
//   adds to its own.
// - Mounted<T, K>: the record of one mount; it watches holder and mountable without owning
//   them (the holder owns what it mounts, and the mountable keeps its own record).

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/SlotId.h"
#include "core/basic/Liveness.h"

namespace kel::game::crafting {

class ISlotHolder {
public:
    virtual ~ISlotHolder() = default;
    // True when the slot is among the supported slots (slot id equality; none never is).
    [[nodiscard]] virtual bool SupportsSlot(const SlotIdPtr& a_slot) const = 0;
    // The supported slots, in order.
    [[nodiscard]] virtual std::vector<SlotIdPtr> SupportedSlots() const = 0;

protected:
    ISlotHolder() = default;
    ISlotHolder(const ISlotHolder&) = default;
    ISlotHolder& operator=(const ISlotHolder&) = default;
};

template <class T, class K>
class Mounted {
public:
    // The record of the mountable in the holder's slot (both must have Liveness()).
    Mounted(T* a_holder, K* a_mountable, SlotIdPtr a_slot)
        : m_holder(a_holder), m_mountable(a_mountable), m_slot(std::move(a_slot)) {}

    // The holder and the mounted thing; none once gone.
    [[nodiscard]] T* Holder() const noexcept { return m_holder.Get(); }
    [[nodiscard]] K* Mountable() const noexcept { return m_mountable.Get(); }
    [[nodiscard]] const SlotIdPtr& Slot() const noexcept { return m_slot; }

private:
    basic::Watched<T> m_holder;
    basic::Watched<K> m_mountable;
    SlotIdPtr m_slot;
};

template <class T, class K>
class IMountable : public virtual ISlotHolder {
public:
    // Where the thing is mounted; none while free.
    [[nodiscard]] virtual const std::optional<Mounted<T, K>>& MountConfig() const = 0;
    // Records the mount in the holder's slot; false when mounted already or the slot is not
    // supported.
    virtual bool MountTo(T* a_holder, const SlotIdPtr& a_slot) = 0;
    // Forgets the mount; false (nothing changed) unless it is recorded for that very holder
    // and an equal slot.
    virtual bool UnmountFrom(const T* a_holder, const SlotIdPtr& a_slot) = 0;
};

template <class T, class K>
class IMountHolder : public virtual ISlotHolder {
public:
    // The thing mounted in the slot; none when the slot is empty or not offered.
    [[nodiscard]] virtual std::shared_ptr<K> Slot(const SlotIdPtr& a_slot) const = 0;
    // Mounts the thing in the slot; false (nothing changed) when refused.
    virtual bool Mount(const std::shared_ptr<K>& a_mountable, const SlotIdPtr& a_slot) = 0;
    // Unmounts the thing from the slot; false (nothing changed) when refused.
    virtual bool Unmount(const std::shared_ptr<K>& a_mountable, const SlotIdPtr& a_slot) = 0;
};

class IMountExtender : public virtual ISlotHolder {};

}  // namespace kel::game::crafting
