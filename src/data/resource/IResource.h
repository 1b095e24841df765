#pragma once
// IResource: one resource of an entity, named by its ResourceId. IResourceOf<T> is a
// resource that carries an object of type T (a picture, a template, a model object).
// Resources are shared: managers, links and views refer to the same objects.

#include <memory>

#include "core/basic/TypeName.h"
#include "data/resource/ResourceId.h"

namespace kel::resource {

class IResource {
public:
    IResource() = default;
    IResource(const IResource&) = delete;
    IResource& operator=(const IResource&) = delete;
    virtual ~IResource() = default;

    // The resource's id; may be none only for resources made without one.
    [[nodiscard]] virtual ResourceIdPtr ResourceId() const = 0;
};

template <class T>
class IResourceOf : public virtual IResource {
public:
    // The object the resource carries; none while there is none.
    [[nodiscard]] virtual std::shared_ptr<T> Object() const = 0;
};

using IResourcePtr = std::shared_ptr<IResource>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::IResource, "KEL.Lib.Resource.IResource")
