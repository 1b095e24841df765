/*
 * Turns a template id into a pooled scene object by giving the Pool a function that builds a copy
 * when it needs one.
 */
#include "core/structure/engine/SceneObjectPool.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace kel::structure::engine {

SceneObjectPool::SceneObjectPool(Pool& a_pool, platform::SceneObject* a_defaultParent)
    : m_pool(a_pool), m_defaultParent(a_defaultParent) {}

SceneObjectPoolEntry* SceneObjectPool::Retrieve(const SceneObjectIdPtr& a_id) {
    if (a_id == nullptr) {
        return nullptr;
    }
    IPoolEntry* entry = m_pool.Retrieve(a_id, creationFunction(a_id->SceneObject()));
    return dynamic_cast<SceneObjectPoolEntry*>(entry);
}

Pool::CreateFunction SceneObjectPool::creationFunction(
    std::shared_ptr<const platform::Template> a_template) const {
    // Captures the parent reference and the template by value, not this, so the function can
    // outlive this object. The parent is resolved at each call, so one that has gone yields null.
    return [defaultParent = m_defaultParent, made = std::move(a_template)]() -> IPoolEntry* {
        platform::SceneObject* copy =
            platform::Engine::Current().Instantiate(made, defaultParent.Get());
        if (copy == nullptr) {
            return nullptr;
        }
        auto* entry = copy->GetBehavior<SceneObjectPoolEntry>();
        return entry != nullptr ? entry : copy->AddBehavior<SceneObjectPoolEntry>();
    };
}

}  // namespace kel::structure::engine
