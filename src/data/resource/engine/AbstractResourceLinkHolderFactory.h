#pragma once
// AbstractResourceLinkHolderFactory: the component factory of entities built from their
// resources. Asked for a LoadId, it takes the entity's "Parameter" and "Stat" property
// resources from the links (both under the links' own category), has the derived factory
// make the component from the parameters (createNewComponent), pours the stats into it
// (deserializeStats), and binds it to a view that its view table instantiates from the
// template the links hold under ResourceKey (pooled per template and entity when Pooled).
//
// create is the type-erased core of Create<T>: the component is given only when it is a T
// (or derived), otherwise none, silently (Create then reports that it made nothing).

#include <memory>

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ComponentFactory.h"
#include "core/mvc/engine/IComponentKBehaviorDB.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderKBehavior.h"
#include "data/resource/engine/AbstractResourceLinkHolderKBehaviorCreator.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::resource::engine {

class AbstractResourceLinkHolderFactory : public mvc::engine::ComponentFactory {
public:
    // The template resource id: the editor's key holder's key when one is set, else the
    // stored key (Key::Null() at first).
    [[nodiscard]] structure::Key ResourceKey() const;
    // Stores the key, hands it to the view table and drops the editor's key holder.
    void SetResourceKey(const structure::Key& a_resourceKey);
    // Whether created views are pooled (before Init: the editor's switch).
    [[nodiscard]] bool Pooled() const;
    // Switches the view table's pooling (before Init: the editor's switch).
    void SetPooled(bool a_pooled);
    // The parent of instantiated templates; none before Init.
    [[nodiscard]] platform::SceneObject* TargetParent() const;
    // The created view (still existing) bound to that very component; none otherwise.
    [[nodiscard]] AbstractResourceLinkHolderKBehavior* Find(
        const mvc::KComponent* a_component) const;

    // Editor values: the key holder of the template resource id and the parent of
    // instantiated templates (none: the factory's own scene object).
    void SetResourceKeyHolder(structure::KeyHolder* a_holder) { m_resourceKeyHolder = a_holder; }
    void SetTemplateInstantiateTarget(platform::SceneObject* a_target) {
        m_templateInstantiateTarget = a_target;
    }

protected:
    AbstractResourceLinkHolderFactory() = default;

    // The view table over the template resource id, the parent of instantiated templates and
    // the editor's pooling switch.
    [[nodiscard]] std::shared_ptr<mvc::engine::IComponentKBehaviorDB> createDB() override;
    // The component of the LoadId's resources when it is of the kind (see the class comment);
    // none, with an error, for an id that is no LoadId with links, links without both
    // property resources of their category, or a derived factory that made nothing.
    [[nodiscard]] mvc::KComponentPtr create(const RuntimeType& a_type,
                                            const basic::IncrementalIdPtr& a_id) override;
    // The entity's component made from its parameters; none when it cannot be made.
    [[nodiscard]] virtual mvc::KComponentPtr createNewComponent(
        const structure::Key& a_id, const PropertyResourcePtr& a_parameters,
        const ResourceLinksPtr& a_resources) = 0;
    // Pours the stat resource into the component: a stat set named by its id into a
    // StatComponent, stats into a StatSet; nothing into other components.
    virtual void deserializeStats(const mvc::KComponentPtr& a_component,
                                  const PropertyResource& a_stats);

private:
    structure::Key m_resourceKey = structure::Key::Null();
    platform::Ref<structure::KeyHolder> m_resourceKeyHolder;
    platform::Ref<platform::SceneObject> m_templateInstantiateTarget;
    bool m_usePooling = false;
    std::shared_ptr<AbstractResourceLinkHolderKBehaviorCreator> m_behaviorCreator;
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::AbstractResourceLinkHolderFactory,
              "KEL.Lib.Resource.Engine.AbstractResourceLinkHolderFactory")
