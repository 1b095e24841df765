#pragma once
// ImageResourceSerialized: the editor record of a picture resource.

#include <memory>

#include "data/resource/ImageResource.h"
#include "data/resource/engine/ResourceSerialized.h"
#include "platform/engine/AssetKinds.h"

namespace kel::resource::engine {

class ImageResourceSerialized : public ResourceSerialized<ImageResource> {
public:
    // An image resource of the converted id and the picture.
    [[nodiscard]] std::shared_ptr<ImageResource> Convert() const override {
        return std::make_shared<ImageResource>(ResourceId.Convert(), Sprite);
    }

    std::shared_ptr<platform::Picture> Sprite;
};

}  // namespace kel::resource::engine
