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
        while (!queue.empty()) {
            IPoolEntry* oldest = queue.front().Get();
            queue.pop_front();
            if (oldest != nullptr) {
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
    // Dead entries go first: a new entry may have taken a dead one's address.
    std::erase_if(queue, [](const Queued& a_queued) { return !a_queued; });
    const auto isQueued = [&queue, a_entry] {
        return std::any_of(queue.begin(), queue.end(),
                           [a_entry](const Queued& a_queued) { return a_queued.Get() == a_entry; });
    };
    if (isQueued()) {
        return;
    }
    a_entry->ResetIt();
    // The reset may run callbacks (a deactivated object's behaviours) that return it too.
    if (!isQueued()) {
        queue.emplace_back(a_entry, a_entry->PoolLiveness());
    }
}

std::size_t Pool::QueuedCount(const basic::IncrementalIdPtr& a_id) const {
    const auto found = m_pool.find(a_id);
    if (found == m_pool.end()) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(found->second.begin(), found->second.end(),
                      [](const Queued& a_queued) { return static_cast<bool>(a_queued); }));
}

}  // namespace kel::structure
