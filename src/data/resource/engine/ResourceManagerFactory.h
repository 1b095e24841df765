#pragma once
// ResourceManagerFactory: the component factory of the resource managers that editor
// records fill. Create<T> makes a property, template, image or font manager with the id's
// key and binds it to the manager view of that id below the factory, which fills it from
// its records. The factory remembers the views it bound, in binding order, so that
// RemoveComponentsOfCreated can unbind them all again.

#include <vector>

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ComponentFactory.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::resource::engine {

class ResourceManagerFactory : public mvc::engine::ComponentFactory {
public:
    ResourceManagerFactory() = default;

    // The view table's view of the id; none before Init, and none (with the table's
    // warning) when there is no view of that id.
    [[nodiscard]] mvc::engine::KComponentKBehavior* Find(const basic::IncrementalIdPtr& a_id);
    // Unbinds the component of every view the factory bound, in binding order (views
    // destroyed since are passed over), and forgets them; nothing when it bound none.
    void RemoveComponentsOfCreated();

    // The views the factory bound, in binding order; destroyed ones read none.
    [[nodiscard]] const std::vector<platform::Ref<mvc::engine::KComponentKBehavior>>&
    FoundBehaviors() const noexcept {
        return m_foundBehaviors;
    }

protected:
    // A new manager with the id's key when the kind is exactly PropertyResourceManager,
    // TemplateResourceManager, ImageResourceManager or FontResourceManager; otherwise none,
    // with the error "ResourceManagerFactory cant create type {0} of {1} id".
    [[nodiscard]] mvc::KComponentPtr create(const RuntimeType& a_type,
                                            const basic::IncrementalIdPtr& a_id) override;
    // The base binding; a view that was bound is remembered.
    mvc::engine::KComponentKBehavior* createBehavior(
        const basic::IncrementalIdPtr& a_id, const mvc::KComponentPtr& a_component) override;

private:
    std::vector<platform::Ref<mvc::engine::KComponentKBehavior>> m_foundBehaviors;
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::ResourceManagerFactory,
              "KEL.Lib.Resource.Engine.ResourceManagerFactory")
