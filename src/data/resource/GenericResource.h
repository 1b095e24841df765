#pragma once
// GenericResource<T>: a resource that carries a model object (an equipment
// configuration, for example); id and object are fixed at construction.

#include <memory>

#include "data/resource/IResource.h"
#include "data/resource/ResourceId.h"

namespace kel::resource {

template <class T>
class GenericResource : public virtual IResourceOf<T> {
public:
    GenericResource(ResourceIdPtr a_resourceId, std::shared_ptr<T> a_object)
        : m_resourceId(std::move(a_resourceId)), m_object(std::move(a_object)) {}

    [[nodiscard]] ResourceIdPtr ResourceId() const override { return m_resourceId; }
    [[nodiscard]] std::shared_ptr<T> Object() const override { return m_object; }

private:
    ResourceIdPtr m_resourceId;
    std::shared_ptr<T> m_object;
};

template <class T>
using GenericResourcePtr = std::shared_ptr<GenericResource<T>>;

}  // namespace kel::resource
