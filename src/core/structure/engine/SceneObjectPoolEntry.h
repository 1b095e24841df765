#pragma once
// SceneObjectPoolEntry: the behaviour by which a pooled scene object takes part in a Pool.
// Handed out, it makes its object active; returned, it moves the object back under the
// parent it had when the pool made it (local placement kept) and makes it inactive. Each
// of the three steps can be switched off in the editor.

#include <memory>

#include "core/basic/IncrementalId.h"
#include "core/basic/Liveness.h"
#include "core/basic/TypeName.h"
#include "core/structure/IPoolEntry.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::structure {
class Pool;
}

namespace kel::structure::engine {

class SceneObjectPoolEntry : public platform::Behavior, public virtual IPoolEntry {
public:
    SceneObjectPoolEntry() = default;
    ~SceneObjectPoolEntry() override;

    [[nodiscard]] const basic::IncrementalIdPtr& PoolId() const override { return m_poolId; }
    // Remembers the object's current parent, the pool and the id.
    void InitPoolEntry(basic::IncrementalIdPtr a_poolId, Pool* a_pool) override;
    // Moves the object back under its first parent (when switched on), then returns it to its
    // pool; nothing more when the pool is gone or was never set.
    void ReturnToPool() override;
    // Makes the object active (when switched on).
    void Activate() override;
    // Makes the object inactive (when switched on).
    void ResetIt() override;
    // Expires when the engine destroys the behaviour.
    [[nodiscard]] std::weak_ptr<const void> PoolLiveness() const override;

    // The editor's switches (all on by default).
    void SetReturnToParentTransform(bool a_on) noexcept { m_returnToParentTransform = a_on; }
    void SetActivateSelf(bool a_on) noexcept { m_activateSelf = a_on; }
    void SetDeactivateOnReset(bool a_on) noexcept { m_deactivateOnReset = a_on; }

protected:
    void OnDestroy() override;

private:
    bool m_returnToParentTransform = true;
    bool m_activateSelf = true;
    bool m_deactivateOnReset = true;
    basic::IncrementalIdPtr m_poolId;
    basic::Watched<Pool> m_parent;
    platform::Ref<platform::SceneObject> m_initialParent;
    basic::LivenessToken m_liveness;
};

}  // namespace kel::structure::engine

KEL_TYPE_NAME(kel::structure::engine::SceneObjectPoolEntry,
              "KEL.Lib.Structure.Engine.SceneObjectPoolEntry")
