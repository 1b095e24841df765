#include "core/structure/Pool.h"

#include <algorithm>

namespace kel::structure {

Pool::~Pool() {
    m_liveness.End();
}

std::weak_ptr<const void> Pool::Liveness() const {
    return m_liveness.Handle();
}

IPoolEntry* Pool::Retrieve(const basic::IncrementalIdPtr& a_id, const CreateFunction& a_create) {
    if (auto found = m_pool.find(a_id); found != m_pool.end()) {
        Queue& queue = found->second;
        while (!queue.order.empty()) {
            if (IPoolEntry* oldest = queue.TakeOldest()) {
                oldest->Activate();
                return oldest;
            }
        }
    }
    IPoolEntry* made = a_create ? a_create() : nullptr;
    if (made == nullptr) {
        return nullptr;
    }
    made->InitPoolEntry(a_id, this);
    made->Activate();
    return made;
}

void Pool::Return(IPoolEntry* a_entry) {
    if (a_entry == nullptr) {
        return;
    }
    Queue& queue = m_pool[a_entry->PoolId()];
    if (queue.Holds(a_entry)) {
        return;
    }
    a_entry->ResetIt();
    // The reset may run callbacks (a deactivated object's behaviours) that return it too.
    if (!queue.Holds(a_entry)) {
        queue.Append(a_entry);
    }
}

void Pool::Queue::Append(IPoolEntry* a_entry) {
    std::weak_ptr<const void> life = a_entry->PoolLiveness();
    queued.insert_or_assign(a_entry, life);
    order.push_back(Queued{a_entry, std::move(life)});
    // Entries that died while queued are swept out whenever the queue has doubled since the
    // last sweep, so a queue no one takes from stays as long as its living entries.
    if (order.size() > 2 * sizeAfterSweep + 16) {
        std::erase_if(order, [](const Queued& a_queued) { return a_queued.life.expired(); });
        std::erase_if(queued, [](const auto& a_mark) { return a_mark.second.expired(); });
        sizeAfterSweep = order.size();
    }
}

bool Pool::Queue::Holds(const IPoolEntry* a_entry) {
    const auto found = queued.find(a_entry);
    if (found == queued.end()) {
        return false;
    }
    if (found->second.expired()) {
        // A new entry took a dead one's address; the dead one's place is dropped when met.
        queued.erase(found);
        return false;
    }
    return true;
}

IPoolEntry* Pool::Queue::TakeOldest() {
    const Queued oldest = std::move(order.front());
    order.pop_front();
    const bool alive = !oldest.life.expired();
    const auto found = queued.find(oldest.entry);
    // Only this entry's own mark goes: a living entry at a dead one's address keeps its own.
    if (found != queued.end() && (alive || found->second.expired())) {
        queued.erase(found);
    }
    return alive ? oldest.entry : nullptr;
}

std::size_t Pool::QueuedCount(const basic::IncrementalIdPtr& a_id) const {
    const auto found = m_pool.find(a_id);
    if (found == m_pool.end()) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(found->second.order.begin(), found->second.order.end(),
                      [](const Queued& a_queued) { return !a_queued.life.expired(); }));
}

}  // namespace kel::structure
