/*
 * Moves scene models between slot holders as child views are mounted and unmounted. Binding a
 * component collects the view's own holders; Mount appends the child's holders to a second list
 * that findSlotHolder searches first, and records the child under its slot id, which is how
 * Unmount finds it again. Both shift slot contents between parent and child through moveContents.
 * Holders and children are engine references, so they are read through Get and tested for null
 * before use.
 */
#include "battlefield/game/crafting/engine/CraftingKBehavior.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/basic/IncrementalId.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::crafting::engine {
namespace {

bool SameSlot(const engine::SlotHolder& a_holder, const SlotIdPtr& a_slot) {
    return basic::IncrementalId::AreEqual(a_holder.SlotId().get(), a_slot.get());
}

std::vector<engine::SlotHolder*> Live(
    const std::vector<platform::Ref<engine::SlotHolder>>& a_refs) {
    std::vector<engine::SlotHolder*> live;
    for (const auto& ref : a_refs) {
        if (engine::SlotHolder* holder = ref.Get()) {
            live.push_back(holder);
        }
    }
    return live;
}

}  // namespace

std::vector<engine::SlotHolder*> CraftingKBehavior::SlotHolder() const {
    return Live(m_slotHolder);
}

std::vector<engine::SlotHolder*> CraftingKBehavior::SlotHolderOverrride() const {
    return Live(m_slotHolderOverride);
}

bool CraftingKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!AbstractResourceLinkHolderKBehavior::initComponent(a_component)) {
        return false;
    }
    // Emptied first so that binding a second component does not list the same holders twice.
    m_slotHolder.clear();
    for (engine::SlotHolder* holder : Object().GetBehaviorsInChildren<engine::SlotHolder>(true)) {
        m_slotHolder.emplace_back(holder);
    }
    return true;
}

engine::SlotHolder* CraftingKBehavior::findSlotHolder(const SlotIdPtr& a_slot) const {
    for (const Holders* holders : {&m_slotHolderOverride, &m_slotHolder}) {
        for (const auto& ref : *holders) {
            engine::SlotHolder* holder = ref.Get();
            if (holder != nullptr && SameSlot(*holder, a_slot)) {
                return holder;
            }
        }
    }
    return nullptr;
}

void CraftingKBehavior::moveContents(const Holders& a_givers, const Holders& a_receivers) {
    for (engine::SlotHolder* receiver : Live(a_receivers)) {
        for (engine::SlotHolder* giver : Live(a_givers)) {
            // Givers that hold nothing are passed over. With givers A (empty) and B (holding a
            // scope) of one id, a receiver of that id takes the scope from B.
            if (giver->Mounted() != nullptr && SameSlot(*giver, receiver->SlotId())) {
                // Taken before the giver lets go, because the receiver still needs the object.
                platform::SceneObject* content = giver->Mounted();
                giver->Unmount();
                receiver->Mount(content);
                break;
            }
        }
    }
}

void CraftingKBehavior::Mount(const SlotIdPtr& a_slot, CraftingKBehavior* a_child) {
    if (a_child == nullptr) {
        return;
    }
    // Searched before the child's holders join the override list, so a newly mounted child is not
    // offered one of its own holders.
    engine::SlotHolder* holder = findSlotHolder(a_slot);
    if (holder == nullptr) {
        debug::Logger::Error(Id(), Format("CraftingKBehavior cant find SlotHolder {0} of "
                                          "CraftingKBehavior {1} id",
                                          a_slot, a_child->Id()));
        return;
    }
    // Must run before the child is mounted below: an own holder already carrying the child would
    // count as a giver, and the child could be moved into its own holder of that id.
    moveContents(m_slotHolder, a_child->m_slotHolder);
    m_slotHolderOverride.insert(m_slotHolderOverride.end(), a_child->m_slotHolder.begin(),
                                a_child->m_slotHolder.end());
    const platform::Ref<CraftingKBehavior> child(a_child);
    const auto recorded =
        std::find_if(m_mounted.begin(), m_mounted.end(), [&](const auto& a_entry) {
            return basic::IncrementalId::AreEqual(a_entry.first.get(), a_slot.get());
        });
    if (recorded != m_mounted.end()) {
        recorded->second = child;
    } else {
        m_mounted.emplace_back(a_slot, child);
    }
    holder->Mount(&a_child->Object());
    a_child->MountTo(holder);
}

CraftingKBehavior* CraftingKBehavior::Unmount(const SlotIdPtr& a_slot) {
    const auto recorded =
        std::find_if(m_mounted.begin(), m_mounted.end(), [&](const auto& a_entry) {
            return basic::IncrementalId::AreEqual(a_entry.first.get(), a_slot.get());
        });
    CraftingKBehavior* child = recorded != m_mounted.end() ? recorded->second.Get() : nullptr;
    if (child == nullptr) {
        // A child destroyed meanwhile leaves nothing to unmount.
        if (recorded != m_mounted.end()) {
            m_mounted.erase(recorded);
        }
        debug::Logger::Error(Id(),
                             Format("CraftingKBehavior cant find mounted of SlotId {0}", a_slot));
        return nullptr;
    }
    engine::SlotHolder* holder = findSlotHolder(a_slot);
    if (holder != nullptr) {
        holder->Unmount();
    }
    // Only references to this child's holders go; those added by other mounted children stay in
    // the search.
    std::erase_if(m_slotHolderOverride, [child](const platform::Ref<engine::SlotHolder>& a_held) {
        return std::find(child->m_slotHolder.begin(), child->m_slotHolder.end(), a_held) !=
               child->m_slotHolder.end();
    });
    // Invalidates recorded; child was copied out as a plain pointer beforehand and stays usable.
    m_mounted.erase(recorded);
    child->UnmountFrom(holder);
    // The same move as in Mount with the roles swapped. A content whose id has no holder in this
    // view stays in the child and leaves with it.
    moveContents(child->m_slotHolder, m_slotHolder);
    return child;
}

CraftingKBehavior* CraftingKBehavior::FindEquipmentKBehavior(
    const mvc::KComponent* a_equipment) const {
    if (a_equipment == nullptr) {
        return nullptr;
    }
    for (const auto& [slot, ref] : m_mounted) {
        CraftingKBehavior* child = ref.Get();
        // Looks at direct children only; a model mounted inside a child is not searched for here.
        if (child != nullptr && child->KComponent() != nullptr &&
            child->KComponent()->Equals(a_equipment)) {
            return child;
        }
    }
    return nullptr;
}

void CraftingKBehavior::MountTo(engine::SlotHolder* a_holder) {
    m_mountedSlot = a_holder;
    Object().SetActive(true);
}

void CraftingKBehavior::UnmountFrom(engine::SlotHolder*) {
    m_mountedSlot = nullptr;
    Object().SetActive(false);
}

}  // namespace kel::game::crafting::engine
