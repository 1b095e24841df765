/*
 * Keeps a view's bound component apart from its pool membership. Binding fills m_resource only
 * after the base has accepted the component, and unbinding clears it again. RemoveComponent leaves
 * m_poolId and m_parent as they are, so an unbound view can still go back to its pool until
 * ForgetPool is called.
 */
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
    // Drops this second shared pointer too, or the view would keep the unbound component alive.
    m_resource = nullptr;
    KComponentKBehavior::RemoveComponent();
}

void AbstractResourceLinkHolderKBehavior::InitPoolEntry(basic::IncrementalIdPtr a_poolId,
                                                        structure::Pool* a_pool) {
    m_poolId = std::move(a_poolId);
    m_parent = basic::Watched<structure::Pool>(a_pool);
}

void AbstractResourceLinkHolderKBehavior::ReturnToPool() {
    if (structure::Pool* pool = m_parent.Get()) {
        pool->Return(this);
    }
}

void AbstractResourceLinkHolderKBehavior::ForgetPool() {
    m_poolId = nullptr;
    m_parent.Reset();
}

}  // namespace kel::resource::engine
