#include "core/structure/Pool.h"

#include <algorithm>

namespace kel::structure {

Pool::~Pool() {
    m_liveness.reset();
}

std::weak_ptr<const void> Pool::Liveness() const {
    if (m_liveness == nullptr) {
        m_liveness = std::make_shared<const char>('\0');
    }
    return m_liveness;
}

IPoolEntry* Pool::Retrieve(const basic::IncrementalIdPtr& a_id, const CreateFunction& a_create) {
    if (auto found = m_pool.find(a_id); found != m_pool.end()) {
        Queue& queue = found->second;
        while (!queue.empty()) {
            const Queued oldest = queue.front();
            queue.pop_front();
            if (!oldest.life.expired()) {
                oldest.entry->Activate();
                return oldest.entry;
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
    // Dead entries go first: a new entry may have taken a dead one's address.
    std::erase_if(queue, [](const Queued& a_queued) { return a_queued.life.expired(); });
    const auto isQueued = [&queue, a_entry] {
        return std::any_of(queue.begin(), queue.end(),
                           [a_entry](const Queued& a_queued) { return a_queued.entry == a_entry; });
    };
    if (isQueued()) {
        return;
    }
    a_entry->ResetIt();
    // The reset may run callbacks (a deactivated object's behaviours) that return it too.
    if (!isQueued()) {
        queue.push_back({a_entry, a_entry->PoolLiveness()});
    }
}

std::size_t Pool::QueuedCount(const basic::IncrementalIdPtr& a_id) const {
    const auto found = m_pool.find(a_id);
    if (found == m_pool.end()) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(found->second.begin(), found->second.end(),
                      [](const Queued& a_queued) { return !a_queued.life.expired(); }));
}

}  // namespace kel::structure
