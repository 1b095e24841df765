#include "core/structure/engine/SceneObjectPoolEntry.h"

#include <utility>

#include "core/structure/Pool.h"

namespace kel::structure::engine {

SceneObjectPoolEntry::~SceneObjectPoolEntry() {
    m_liveness.reset();
}

void SceneObjectPoolEntry::OnDestroy() {
    m_liveness.reset();
}

std::weak_ptr<const void> SceneObjectPoolEntry::PoolLiveness() const {
    if (IsDestroyed() || Object().IsBeingDestroyed()) {
        return {};
    }
    if (m_liveness == nullptr) {
        m_liveness = std::make_shared<const char>('\0');
    }
    return m_liveness;
}

void SceneObjectPoolEntry::InitPoolEntry(basic::IncrementalIdPtr a_poolId, Pool* a_pool) {
    m_initialParent = Object().Parent();
    m_parent = a_pool;
    m_parentLife = a_pool != nullptr ? a_pool->Liveness() : std::weak_ptr<const void>();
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
    if (m_parent == nullptr) {
        return;  // never handed out by a pool: nothing to return to, no first parent known
    }
    if (m_returnToParentTransform) {
        Object().SetParent(m_initialParent.Get(), false);
    }
    if (!m_parentLife.expired()) {
        m_parent->Return(this);
    }
}

}  // namespace kel::structure::engine
