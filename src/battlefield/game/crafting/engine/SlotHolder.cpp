/*
 * Gives a mount point its slot id and moves models under it and back. The id is worked out once,
 * on waking or on the first read, whichever comes first. Mount and Unmount work as a pair over the
 * remembered model and its former parent.
 */
#include "battlefield/game/crafting/engine/SlotHolder.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::crafting::engine {

const SlotIdPtr& SlotHolder::SlotId() const {
    makeSlotId();
    return m_slotId;
}

void SlotHolder::Awake() {
    makeSlotId();
}

void SlotHolder::makeSlotId() const {
    if (m_slotIdMade) {
        return;
    }
    // The flag is separate from the id because null is also a result: a failed attempt is logged
    // once and not repeated. A key holder set after this point no longer changes the id.
    m_slotIdMade = true;
    if (m_keyHolder.Get() == nullptr) {
        m_keyHolder = Object().GetBehavior<structure::KeyHolder>();
    }
    m_slotId = createSlotId();
}

SlotIdPtr SlotHolder::createSlotId() const {
    if (const structure::KeyHolder* holder = m_keyHolder.Get()) {
        return MakeSlotId(holder->Key());
    }
    debug::Logger::Error("SlotHolder", Format("cant create SlotId with {0}", Object().Name()));
    return nullptr;
}

void SlotHolder::Mount(platform::SceneObject* a_transform) {
    if (a_transform == nullptr) {
        return;
    }
    platform::SceneObject* parent = a_transform->Parent();
    // The engine refuses (and reports) a holder inside the mounted object's own subtree.
    if (a_transform->SetParent(&Object(), false)) {
        // Stored only once the move has succeeded, with the parent read before it, since
        // afterwards the parent would be this holder.
        m_oldParent = parent;
        m_mounted = a_transform;
    }
}

void SlotHolder::Unmount() {
    if (platform::SceneObject* mounted = m_mounted.Get()) {
        (void)mounted->SetParent(m_oldParent.Get(), false);
    }
    m_mounted = nullptr;
    m_oldParent = nullptr;
}

}  // namespace kel::game::crafting::engine
