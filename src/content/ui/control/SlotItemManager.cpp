/*
 * Keeps an ordered list of slot and marker pairs plus a current marker, stored both as pointer and
 * as index. AddSlot and RemoveSlot change the list first and emit their signal afterwards, so
 * listeners see the finished list. The stepping methods switch the old marker's camera off and
 * hand the new index to makeCurrent, the one place that sets a current marker. RemoveSlot keeps
 * pointer and index in step when entries shift.
 */
#include "content/ui/control/SlotItemManager.h"

#include "content/ui/control/Keys.h"
#include "core/basic/KObject.h"

namespace vandrel::ui::control {

using kel::basic::KObject;
using kel::game::crafting::SlotIdPtr;
using kel::structure::Key;

SlotItemManager::SlotItemManager(Key a_id)
    : UIItem(std::move(a_id)), m_slotAdded(this), m_slotRemoved(this) {
    const Keys::SlotItemManagerKeys& keys = Keys::SlotItemManager();
    addSignal(keys.SlotAddedSignal, m_slotAdded);
    addSignal(keys.SlotRemovedSignal, m_slotRemoved);
}

void SlotItemManager::AddSlot(const SlotIdPtr& a_slotId) {
    // Refusing a slot already present keeps each slot at one entry, which lets indexOf stop at the
    // first match.
    if (a_slotId == nullptr || indexOf(a_slotId) >= 0) {
        return;
    }
    auto item = KObject::Make<SlotItem>(a_slotId->Id());
    m_slotItems.emplace_back(a_slotId, item);
    m_slotAdded.Emit(std::make_shared<const SlotItemParameter>(this, a_slotId->Id(), item));
}

void SlotItemManager::RemoveSlot(const SlotIdPtr& a_slotId) {
    const SlotItemPtr item = Item(a_slotId);
    if (item == nullptr) {
        return;
    }
    // Copied before the erase because the signal still needs it, even if the caller passed a
    // reference into the list.
    const Key slotKey = a_slotId->Id();
    item->SetObjectEnabled(true);
    const int index = indexOf(a_slotId);  // looked up again: listeners of the change ran
    if (index < 0) {
        return;
    }
    m_slotItems.erase(m_slotItems.begin() + index);
    // The index follows the current marker; a removed current marker leaves none current.
    if (item == m_currentSlotItem) {
        m_currentSlotItem = nullptr;
        m_currentSlotIndex = 0;
    } else if (index < m_currentSlotIndex) {
        // With marker 3 current, removing entry 1 moves it to position 2; removing a later entry
        // leaves the index alone.
        --m_currentSlotIndex;
    }
    m_slotRemoved.Emit(std::make_shared<const SlotItemParameter>(this, slotKey, nullptr));
}

void SlotItemManager::ResetSlots() {
    // Iterates over a copy, since RemoveSlot erases from m_slotItems and would invalidate the
    // loop's iterators.
    const auto present = m_slotItems;
    for (const auto& entry : present) {
        RemoveSlot(entry.first);
    }
}

void SlotItemManager::UpdateSlots(const std::vector<SlotIdPtr>& a_slotIds,
                                  const SlotPositions& a_slotPositions) {
    // Leaves no marker current, so stepping works again only after GetFirstSlotId.
    ResetSlots();
    for (const SlotIdPtr& slot : a_slotIds) {
        const auto position = a_slotPositions.find(slot);
        if (slot == nullptr || position == a_slotPositions.end()) {
            continue;
        }
        AddSlot(slot);
        if (const SlotItemPtr item = Item(slot)) {
            item->SetPosition(position->second);
        }
    }
}

Key SlotItemManager::GetFirstSlotId() {
    if (m_slotItems.empty()) {
        return Key::Null();
    }
    // Skipped when the first marker is already current, as makeCurrent turns its camera on anyway.
    if (m_currentSlotItem != nullptr && m_currentSlotItem != m_slotItems.front().second) {
        m_currentSlotItem->DeactiveCamera();
    }
    return makeCurrent(0);
}

Key SlotItemManager::NextSlot() {
    if (m_currentSlotItem == nullptr || m_slotItems.empty()) {
        return Key::Null();
    }
    m_currentSlotItem->DeactiveCamera();
    const int next = m_currentSlotIndex + 1;
    if (next >= static_cast<int>(m_slotItems.size())) {
        // Wraps to the start. With a single slot, the marker switched off above is switched on
        // again here.
        return GetFirstSlotId();
    }
    return makeCurrent(next);
}

Key SlotItemManager::PreviousSlot() {
    if (m_currentSlotItem == nullptr || m_slotItems.empty()) {
        return Key::Null();
    }
    m_currentSlotItem->DeactiveCamera();
    const int previous = m_currentSlotIndex - 1;
    // From index 0 of four slots, previous is -1 and index 3 is taken.
    return makeCurrent(previous < 0 ? static_cast<int>(m_slotItems.size()) - 1 : previous);
}

SlotItemPtr SlotItemManager::Item(const SlotIdPtr& a_slotId) const {
    const int index = indexOf(a_slotId);
    return index >= 0 ? m_slotItems[static_cast<std::size_t>(index)].second : nullptr;
}

// Compares with AreEqual instead of by pointer, so separate SlotId objects that it deems equal
// find the same marker. The result is -1 when nothing matches.
int SlotItemManager::indexOf(const SlotIdPtr& a_slotId) const {
    for (std::size_t i = 0; i < m_slotItems.size(); ++i) {
        if (kel::basic::IncrementalId::AreEqual(m_slotItems[i].first.get(), a_slotId.get())) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Key SlotItemManager::makeCurrent(int a_index) {
    // Needs an index within the list. The pair is copied, so slot and item stay valid even if
    // enabling the camera leads to a change of the list.
    const auto [slot, item] = m_slotItems[static_cast<std::size_t>(a_index)];
    m_currentSlotIndex = a_index;
    m_currentSlotItem = item;
    item->ActiveCamera();
    return slot->Id();
}

}  // namespace vandrel::ui::control
