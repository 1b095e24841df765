#pragma once
// SignalFlashAction: an effect that stays on its target until a signal fires (a stat
// modifier's "Completed": a stat-modifying ability shows its effect until its modifier ends).
// SetSignal names the publisher and the signal; each copy placed by Play follows that signal
// and returns to its pool when it fires, dropping its connection. Without a publisher and a
// signal it logs the error "SignalFlashAction {0} has no publisher to wait for" (tag
// "SignalFlashAction", {0} the action's id). Either way the action completes at once.
//
// A copy placed on a unit is also released when the unit dies: a dead unit's modifiers never
// end, and the copy would otherwise stay in the scene, out of its pool, for good.
//
// The publisher and the unit are watched, not held (a model object through its own
// reference, a behaviour through its liveness; any other publisher counts as none): a
// publisher that is gone releases nothing and is not disconnected.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/basic/ISignalConnectionReceiver.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "mechanics/actions/engine/InstantiateOnTargetAction.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem::engine {

class SignalFlashAction : public InstantiateOnTargetAction,
                          public virtual basic::ISignalConnectionReceiver {
public:
    // The tag of the action's error, "SignalFlashAction".
    static const structure::Key& k_tag() { return structure::StaticKey<"SignalFlashAction">(); }

    // Stores the publisher and the signal key for the copies placed from now on; true.
    bool SetSignal(basic::ISignalPublisher* a_publisher, const structure::Key& a_signal) override;

    // The copies placed and not yet released.
    [[nodiscard]] std::size_t ShownCount() const noexcept { return m_shown.size(); }

protected:
    // Follows the signal (and the unit's death) for the copy, then completes.
    void instantiated(structure::engine::SceneObjectPoolEntry& a_entry) override;

private:
    // A connection to one end: its publisher (watched), the signal and the slot.
    struct Follow {
        basic::ISignalPublisher* publisher = nullptr;
        std::weak_ptr<const void> life;
        structure::Key signal;
        basic::SlotDelegate slot;
    };
    struct Shown {
        std::uint64_t id = 0;
        platform::Ref<structure::engine::SceneObjectPoolEntry> entry;
        Follow release;
        Follow died;
    };

    // Connects a slot that releases the copy of the id; false when refused.
    bool follow(Follow& a_follow, std::uint64_t a_id);
    // Returns the copy of the id to its pool and drops its connections.
    void release(std::uint64_t a_id);

    basic::ISignalPublisher* m_curentPublisher = nullptr;
    std::weak_ptr<const void> m_publisherLife;
    structure::Key m_currentSignalKey;
    std::vector<Shown> m_shown;
    std::uint64_t m_nextId = 1;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::SignalFlashAction,
              "KEL.Lib.Game.ActionSystem.Engine.SignalFlashAction")
