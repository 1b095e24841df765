#pragma once
// IResourceManager: a named store of resources looked up by ResourceId, seen without its
// resource type. IResourceManagerOf<RT> adds the typed lookup.

#include <memory>
#include <vector>

#include "core/basic/IKELObject.h"
#include "core/basic/TypeName.h"
#include "data/resource/IResource.h"
#include "data/resource/ResourceId.h"

namespace kel::resource {

class IResourceManager : public virtual basic::IKELObject {
public:
    // The resource under the id; none (after an error) for no id or an id not held.
    [[nodiscard]] virtual IResourcePtr UntypedResource(const ResourceIdPtr& a_id) const = 0;
    // The held resources, in insertion order.
    [[nodiscard]] virtual std::vector<IResourcePtr> Resources() const = 0;
    // The held ids, in insertion order.
    [[nodiscard]] virtual std::vector<ResourceIdPtr> Keys() const = 0;
};

template <class RT>
class IResourceManagerOf : public virtual IResourceManager {
public:
    // The resource under the id; none (after an error) for no id or an id not held.
    [[nodiscard]] virtual std::shared_ptr<RT> Resource(const ResourceIdPtr& a_id) const = 0;
};

using IResourceManagerPtr = std::shared_ptr<IResourceManager>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::IResourceManager, "KEL.Lib.Resource.IResourceManager")
