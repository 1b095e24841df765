#pragma once
// AbstractResourceLinkHolderKBehaviorCreator: the view table of a resource-link-holder
// factory. Asked for the view of a LoadId, it instantiates the template that the id's links
// hold under its ResourceKey (in any category) under its Target, or, when pooling is on,
// takes a view of that template and entity from its pool (one queue per template
// ResourceId: template id and entity category).
//
// It lists the views it made while they exist: views are engine objects, kept as Refs, so
// a view whose scene object was destroyed is never handed out and drops out of the list.

#include <memory>
#include <vector>

#include "core/basic/IncrementalId.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/IComponentKBehaviorDB.h"
#include "core/structure/Key.h"
#include "core/structure/Pool.h"
#include "data/resource/LoadId.h"
#include "data/resource/engine/AbstractResourceLinkHolderKBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace kel::resource::engine {

class AbstractResourceLinkHolderKBehaviorCreator : public mvc::engine::IComponentKBehaviorDB {
public:
    // Instantiates templates of the resource id under the target; makes a pool when asked.
    AbstractResourceLinkHolderKBehaviorCreator(structure::Key a_resourceKey,
                                               platform::SceneObject* a_target, bool a_usePooling);
    AbstractResourceLinkHolderKBehaviorCreator(const AbstractResourceLinkHolderKBehaviorCreator&) =
        delete;
    AbstractResourceLinkHolderKBehaviorCreator& operator=(
        const AbstractResourceLinkHolderKBehaviorCreator&) = delete;

    // The view for the LoadId: a pooled one or a new instance of its template; none for an id
    // that is no LoadId with links, links without the template, or a template without the
    // view behaviour (logged; the instance stays in place).
    [[nodiscard]] mvc::engine::KComponentKBehavior* Find(
        const basic::IncrementalIdPtr& a_id) override;
    // The created view bound to that very component; none when there is none.
    [[nodiscard]] AbstractResourceLinkHolderKBehavior* Find(const mvc::KComponent* a_component);

    // Whether views are pooled.
    [[nodiscard]] bool Pooled() const noexcept { return m_pool != nullptr; }
    // On: makes a pool when there is none. Off: drops the pool; every created view forgets
    // it, so returning a view does nothing from then on.
    void SetPooled(bool a_pooled);

    // The created views that still exist, in creation order.
    [[nodiscard]] std::vector<AbstractResourceLinkHolderKBehavior*> Components();
    // The parent of instantiated templates; none once it was destroyed.
    [[nodiscard]] platform::SceneObject* Target() const noexcept { return m_target.Get(); }
    void SetTarget(platform::SceneObject* a_target) { m_target = a_target; }
    // The template resource id.
    [[nodiscard]] const structure::Key& ResourceKey() const noexcept { return m_resourceKey; }
    void SetResourceKey(structure::Key a_resourceKey) { m_resourceKey = std::move(a_resourceKey); }

private:
    // Instantiates the template and lists its view; none, logged, without the view behaviour.
    AbstractResourceLinkHolderKBehavior* create(const platform::Template& a_template,
                                                const LoadId& a_id);
    // Forgets the views whose scene objects were destroyed.
    void prune();

    platform::Ref<platform::SceneObject> m_target;
    std::vector<platform::Ref<AbstractResourceLinkHolderKBehavior>> m_components;
    structure::Key m_resourceKey;
    std::shared_ptr<basic::KObjectBehavior::DefaultKObject> m_signalReceiver;
    std::unique_ptr<structure::Pool> m_pool;
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::AbstractResourceLinkHolderKBehaviorCreator,
              "KEL.Lib.Resource.Engine.AbstractResourceLinkHolderKBehaviorCreator")
