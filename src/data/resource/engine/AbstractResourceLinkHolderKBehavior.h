#pragma once
// AbstractResourceLinkHolderKBehavior: the view of a component that carries resource links
// (an IResourceLinkHolder: a unit, a piece of equipment, an ability). It is its own pool
// entry: a pooled view goes back to the pool it came from, which unbinds its component.

#include <memory>

#include "core/basic/IncrementalId.h"
#include "core/basic/Liveness.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/IPoolEntry.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/IResourceLinkHolder.h"

namespace kel::structure {
class Pool;
}

namespace kel::resource::engine {

class AbstractResourceLinkHolderKBehavior : public mvc::engine::KComponentKBehavior,
                                            public virtual structure::IPoolEntry {
public:
    // The class-wide type key text "AbstractResourceLinkHolderKBehavior " (with its blank).
    static const structure::Key& k_AbstractResourceLinkHolderKBehavior() {
        return structure::StaticKey<"AbstractResourceLinkHolderKBehavior ">();
    }

    // The bound component as resource-link holder; none while unbound or when it is none.
    [[nodiscard]] std::shared_ptr<IResourceLinkHolder> Resource() const { return m_resource; }

    // The id of the pool queue the view belongs to; none when it is not pooled.
    [[nodiscard]] const basic::IncrementalIdPtr& PoolId() const override { return m_poolId; }
    // Remembers the pool and the queue it belongs to.
    void InitPoolEntry(basic::IncrementalIdPtr a_poolId, structure::Pool* a_pool) override;
    // Gives the view back to its pool (which resets it); nothing without a living pool.
    void ReturnToPool() override;
    // Nothing: a view is bound afresh after it is handed out.
    void Activate() override {}
    // Unbinds the component.
    void ResetIt() override { RemoveComponent(); }
    // Expires when the view is destroyed.
    [[nodiscard]] std::weak_ptr<const void> PoolLiveness() const override { return Liveness(); }
    // Forgets the pool and the queue, so that returning does nothing.
    void ForgetPool();

    // Unbinds the component and forgets it as resource-link holder.
    void RemoveComponent() override;

protected:
    AbstractResourceLinkHolderKBehavior() = default;

    // Binds the component as every view does and keeps it as resource-link holder; a
    // component that is no resource-link holder logs the warning "cant initialize
    // CraftingKBehavior {0}" and stays bound.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    basic::IncrementalIdPtr m_poolId;
    std::shared_ptr<IResourceLinkHolder> m_resource;
    basic::Watched<structure::Pool> m_parent;
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::AbstractResourceLinkHolderKBehavior,
              "KEL.Lib.Resource.Engine.AbstractResourceLinkHolderKBehavior")
