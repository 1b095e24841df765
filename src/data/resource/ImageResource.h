#pragma once
// ImageResource: a picture set up in the engine's editor, as a resource.

#include <memory>

#include "core/basic/TypeName.h"
#include "data/resource/IResource.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/AssetKinds.h"

namespace kel::resource {

class ImageResource : public virtual IResourceOf<platform::Picture> {
public:
    ImageResource(ResourceIdPtr a_resourceId, std::shared_ptr<platform::Picture> a_object)
        : m_resourceId(std::move(a_resourceId)), m_object(std::move(a_object)) {}
    // Takes the id and the picture of any resource of a picture.
    explicit ImageResource(const IResourceOf<platform::Picture>& a_resource)
        : m_resourceId(a_resource.ResourceId()), m_object(a_resource.Object()) {}

    [[nodiscard]] ResourceIdPtr ResourceId() const override { return m_resourceId; }
    [[nodiscard]] std::shared_ptr<platform::Picture> Object() const override { return m_object; }

private:
    ResourceIdPtr m_resourceId;
    std::shared_ptr<platform::Picture> m_object;
};

using ImageResourcePtr = std::shared_ptr<ImageResource>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::ImageResource, "KEL.Lib.Resource.ImageResource")
