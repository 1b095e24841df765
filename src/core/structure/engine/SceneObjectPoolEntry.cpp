/*
 * Ties a scene object to its Pool: InitPoolEntry records where the object belongs, and
 * ReturnToPool depends on that record.
 */
#include "core/structure/engine/SceneObjectPoolEntry.h"

#include <utility>

#include "core/structure/Pool.h"

namespace kel::structure::engine {

SceneObjectPoolEntry::~SceneObjectPoolEntry() {
    m_liveness.End();
}

void SceneObjectPoolEntry::OnDestroy() {
    m_liveness.End();
}

std::weak_ptr<const void> SceneObjectPoolEntry::PoolLiveness() const {
    // An object already being destroyed gets an expired handle, even before OnDestroy has ended
    // the token.
    if (IsDestroyed() || Object().IsBeingDestroyed()) {
        return {};
    }
    return m_liveness.Handle();
}

void SceneObjectPoolEntry::InitPoolEntry(basic::IncrementalIdPtr a_poolId, Pool* a_pool) {
    m_initialParent = Object().Parent();
    m_parent = basic::Watched<Pool>(a_pool);
    m_poolId = std::move(a_poolId);
}

void SceneObjectPoolEntry::Activate() {
    if (m_activateSelf) {
        Object().SetActive(true);
    }
}

void SceneObjectPoolEntry::ResetIt() {
    if (m_deactivateOnReset) {
        Object().SetActive(false);
    }
}

void SceneObjectPoolEntry::ReturnToPool() {
    if (!m_parent.IsSet()) {
        return;  // never handed out by a pool: nothing to return to, no first parent known
    }
    if (m_returnToParentTransform) {
        // Moves the object before pool->Return, so it is back in place when the pool takes it.
        // This happens even when the pool is gone.
        Object().SetParent(m_initialParent.Get(), false);
    }
    if (Pool* pool = m_parent.Get()) {
        pool->Return(this);
    }
}

}  // namespace kel::structure::engine
