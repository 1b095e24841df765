/*
 * Fixes one id and one creation function at construction, so that later calls need no arguments
 * and reuse both.
 */
#include "core/structure/engine/SingleSceneObjectPool.h"

#include <utility>

#include "core/structure/engine/SceneObjectId.h"

namespace kel::structure::engine {

// The order of the member declarations matters: m_templateId is built first and may copy
// a_template, and only then does m_createFunc move from it.
SingleSceneObjectPool::SingleSceneObjectPool(Pool& a_pool,
                                             std::shared_ptr<const platform::Template> a_template,
                                             basic::IncrementalIdPtr a_id,
                                             platform::SceneObject* a_defaultParent)
    : SceneObjectPool(a_pool, a_defaultParent),
      m_templateId(a_id != nullptr ? std::move(a_id)
                                   : std::make_shared<const SceneObjectId>(a_template)),
      m_createFunc(creationFunction(std::move(a_template))) {}

SceneObjectPoolEntry* SingleSceneObjectPool::Retrieve() {
    return dynamic_cast<SceneObjectPoolEntry*>(pool().Retrieve(m_templateId, m_createFunc));
}

}  // namespace kel::structure::engine
