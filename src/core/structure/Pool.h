#pragma once
// Pool: first-in first-out queues of reusable entries, one per IncrementalId. Retrieve hands
// out the entry returned longest ago (activated), or makes a new one when the queue is
// empty; Return resets an entry and queues it. The pool never owns or destroys entries:
// an entry that died while queued (its scene object was destroyed) is dropped when met.
//
// Main thread only.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>

#include "core/basic/IncrementalId.h"
#include "core/basic/Liveness.h"
#include "core/basic/TypeName.h"
#include "core/structure/IPoolEntry.h"

namespace kel::structure {

class Pool {
public:
    using CreateFunction = std::function<IPoolEntry*()>;

    Pool() = default;
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // The oldest living queued entry of the id, activated; without one, a new entry from
    // the creation function, initialised with the id and this pool, and activated. None when
    // the creation function gives none.
    IPoolEntry* Retrieve(const basic::IncrementalIdPtr& a_id, const CreateFunction& a_create);
    // Resets the entry and appends it to the queue of its PoolId; an entry already queued
    // there is left alone. None is ignored.
    void Return(IPoolEntry* a_entry);

    // The number of living entries queued under the id.
    [[nodiscard]] std::size_t QueuedCount(const basic::IncrementalIdPtr& a_id) const;

    // A weak handle that expires when the pool is destroyed; entries watch it.
    [[nodiscard]] std::weak_ptr<const void> Liveness() const;

private:
    struct Queued {
        IPoolEntry* entry = nullptr;
        std::weak_ptr<const void> life;
    };
    // The entries in the order they were returned, and which of them are queued (by address,
    // with the liveness of the entry that was queued there), so that a return costs the same
    // however long the queue is.
    struct Queue {
        std::deque<Queued> order;
        std::unordered_map<const IPoolEntry*, std::weak_ptr<const void>> queued;
        std::size_t sizeAfterSweep = 0;

        // Appends the living entry.
        void Append(IPoolEntry* a_entry);

        // True when the living entry is queued; forgets a dead entry queued at its address.
        bool Holds(const IPoolEntry* a_entry);
        // Takes the oldest queued entry, alive or not (none when empty); a dead one comes as
        // none.
        IPoolEntry* TakeOldest();
    };

    std::unordered_map<basic::IncrementalIdPtr, Queue, basic::IncrementalIdHash,
                       basic::IncrementalIdEqual>
        m_pool;
    basic::LivenessToken m_liveness;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::Pool, "KEL.Lib.Structure.Pool")
