#pragma once
// SlotItemManager: one marker (SlotItem, whose id is the slot's key) per equipment slot of a
// unit, in the order added, and a current marker that the player steps through; the current
// marker shows its camera part, every other marker its graphics. Adding and removing a slot
// emit "SlotAddedSignal" and "SlotRemovedSignal" (UI.Control.Keys.SlotItemManager) with a
// SlotItemParameter; the manager's view makes and destroys the marker objects on them.
//
// Stepping needs a current marker (GetFirstSlotId makes the first one current): without one,
// and without slots, the stepping operations answer Key::Null() and change nothing. Removing
// the current marker leaves none current.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/SlotId.h"
#include "content/ui/control/SlotItem.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/structure/Key.h"
#include "platform/engine/Vector.h"
#include "ui/ui/UIItem.h"

namespace vandrel::ui::control {

class SlotItemManager : public kel::ui::UIItem {
public:
    // The argument of both signals: the slot's key and its marker (none when removed).
    class SlotItemParameter : public kel::basic::BasicSignalParameter {
    public:
        SlotItemParameter(kel::basic::ISignalPublisher* a_sender, kel::structure::Key a_slotId,
                          kel::ui::UIItemPtr a_item)
            : BasicSignalParameter(a_sender),
              m_slotId(std::move(a_slotId)),
              m_item(std::move(a_item)) {}

        [[nodiscard]] const kel::structure::Key& SlotId() const noexcept { return m_slotId; }
        [[nodiscard]] const kel::ui::UIItemPtr& UIItem() const noexcept { return m_item; }

    private:
        kel::structure::Key m_slotId;
        kel::ui::UIItemPtr m_item;
    };

    using SlotPositions =
        std::unordered_map<kel::game::crafting::SlotIdPtr, platform::Vector3,
                           kel::game::crafting::SlotIdHash, kel::game::crafting::SlotIdEqual>;

    explicit SlotItemManager(kel::structure::Key a_id);

    // Appends a marker for the slot and emits "SlotAddedSignal"; nothing for a slot present
    // (or none).
    void AddSlot(const kel::game::crafting::SlotIdPtr& a_slotId);
    // Enables the slot's marker again (ObjectEnabled), removes it and emits
    // "SlotRemovedSignal" without item; nothing for a slot absent.
    void RemoveSlot(const kel::game::crafting::SlotIdPtr& a_slotId);
    // Removes every slot, one by one, in order.
    void ResetSlots();
    // Resets the slots, then adds each slot of the list that has a position, in list order,
    // and puts its marker at that position; slots without a position are left out.
    void UpdateSlots(const std::vector<kel::game::crafting::SlotIdPtr>& a_slotIds,
                     const SlotPositions& a_slotPositions);

    // Makes the first marker current (the previous current one shows its graphics again) and
    // shows its camera; its slot's key, or Key::Null() without slots.
    kel::structure::Key GetFirstSlotId();
    // The next marker becomes current, the first after the last; its slot's key.
    kel::structure::Key NextSlot();
    // The previous marker becomes current, the last before the first; its slot's key.
    kel::structure::Key PreviousSlot();

    // The markers with their slots, in order.
    [[nodiscard]] const std::vector<std::pair<kel::game::crafting::SlotIdPtr, SlotItemPtr>>&
    SlotItems() const noexcept {
        return m_slotItems;
    }
    // The marker of the slot; none when absent.
    [[nodiscard]] SlotItemPtr Item(const kel::game::crafting::SlotIdPtr& a_slotId) const;
    // The current marker; none before GetFirstSlotId and after it was removed.
    [[nodiscard]] const SlotItemPtr& CurrentSlotItem() const noexcept { return m_currentSlotItem; }
    // The current marker's position in SlotItems() (0 while none is current).
    [[nodiscard]] int CurrentSlotIndex() const noexcept { return m_currentSlotIndex; }

private:
    [[nodiscard]] int indexOf(const kel::game::crafting::SlotIdPtr& a_slotId) const;
    // Makes the marker at the index current and shows its camera; its slot's key.
    kel::structure::Key makeCurrent(int a_index);

    std::vector<std::pair<kel::game::crafting::SlotIdPtr, SlotItemPtr>> m_slotItems;
    int m_currentSlotIndex = 0;
    SlotItemPtr m_currentSlotItem;
    kel::basic::Signal m_slotAdded;
    kel::basic::Signal m_slotRemoved;
};

using SlotItemManagerPtr = std::shared_ptr<SlotItemManager>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::SlotItemManager, "KEL.Game.Vandrel.UI.Control.SlotItemManager")
KEL_TYPE_NAME(vandrel::ui::control::SlotItemManager::SlotItemParameter,
              "KEL.Game.Vandrel.UI.Control.SlotItemManager.SlotItemParameter")
