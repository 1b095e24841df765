#pragma once
// SceneObjectPool: hands out copies of templates through a Pool, one queue per template
// id. A new copy is made under the default parent and gets a SceneObjectPoolEntry when its
// template gave it none.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Pool.h"
#include "core/structure/engine/SceneObjectId.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace kel::structure::engine {

class SceneObjectPool {
public:
    // A pool over the given Pool (GlobalPool::Instance() or one of its own); new copies are
    // made under the default parent (none: as roots of the active scene).
    SceneObjectPool(Pool& a_pool, platform::SceneObject* a_defaultParent);
    virtual ~SceneObjectPool() = default;
    SceneObjectPool(const SceneObjectPool&) = delete;
    SceneObjectPool& operator=(const SceneObjectPool&) = delete;

    // A reused or new copy of the id's template, active; none when the id is none, the copy
    // could not be made, or the queued entry is not a SceneObjectPoolEntry.
    SceneObjectPoolEntry* Retrieve(const SceneObjectIdPtr& a_id);

protected:
    // The creation function for a template: instantiates it under the default parent (as a
    // root when that parent is gone) and gives its SceneObjectPoolEntry, adding one when it
    // has none; none when the copy could not be made.
    [[nodiscard]] Pool::CreateFunction creationFunction(
        std::shared_ptr<const platform::Template> a_template) const;

    [[nodiscard]] Pool& pool() const noexcept { return m_pool; }

private:
    Pool& m_pool;
    platform::Ref<platform::SceneObject> m_defaultParent;
};

}  // namespace kel::structure::engine

KEL_TYPE_NAME(kel::structure::engine::SceneObjectPool, "KEL.Lib.Structure.Engine.SceneObjectPool")
