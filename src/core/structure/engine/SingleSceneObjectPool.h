#pragma once
// SingleSceneObjectPool: a SceneObjectPool for copies of one template.

#include <memory>

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/structure/Pool.h"
#include "core/structure/engine/SceneObjectPool.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace kel::structure::engine {

class SingleSceneObjectPool : public SceneObjectPool {
public:
    // A pool of the template's copies under the id (none: a new SceneObjectId of the
    // template), made under the default parent.
    SingleSceneObjectPool(Pool& a_pool, std::shared_ptr<const platform::Template> a_template,
                          basic::IncrementalIdPtr a_id, platform::SceneObject* a_defaultParent);

    // A reused or new copy, active; none when it could not be made or the queued entry is
    // not a SceneObjectPoolEntry.
    SceneObjectPoolEntry* Retrieve();

    [[nodiscard]] const basic::IncrementalIdPtr& TemplateId() const noexcept {
        return m_templateId;
    }

private:
    basic::IncrementalIdPtr m_templateId;
    Pool::CreateFunction m_createFunc;
};

}  // namespace kel::structure::engine

KEL_TYPE_NAME(kel::structure::engine::SingleSceneObjectPool,
              "KEL.Lib.Structure.Engine.SingleSceneObjectPool")
