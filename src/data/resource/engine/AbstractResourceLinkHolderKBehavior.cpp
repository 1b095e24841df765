#include "data/resource/engine/AbstractResourceLinkHolderKBehavior.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/Pool.h"

namespace kel::resource::engine {

bool AbstractResourceLinkHolderKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_resource = std::dynamic_pointer_cast<IResourceLinkHolder>(a_component);
    if (m_resource == nullptr) {
        debug::Logger::Warning(Type().Type(), Format("cant initialize CraftingKBehavior {0}",
                                                     k_AbstractResourceLinkHolderKBehavior()));
    }
    return true;
}

void AbstractResourceLinkHolderKBehavior::RemoveComponent() {
    m_resource = nullptr;
    KComponentKBehavior::RemoveComponent();
}

void AbstractResourceLinkHolderKBehavior::InitPoolEntry(basic::IncrementalIdPtr a_poolId,
                                                        structure::Pool* a_pool) {
    m_poolId = std::move(a_poolId);
    m_parent = a_pool;
    m_parentLife = a_pool != nullptr ? a_pool->Liveness() : std::weak_ptr<const void>();
}

void AbstractResourceLinkHolderKBehavior::ReturnToPool() {
    if (m_parent != nullptr && !m_parentLife.expired()) {
        m_parent->Return(this);
    }
}

void AbstractResourceLinkHolderKBehavior::ForgetPool() {
    m_poolId = nullptr;
    m_parent = nullptr;
    m_parentLife.reset();
}

}  // namespace kel::resource::engine
