#pragma once
// TemplateResourceSerialized: the editor record of an object template resource.

#include <memory>

#include "data/resource/TemplateResource.h"
#include "data/resource/engine/ResourceSerialized.h"
#include "platform/engine/Template.h"

namespace kel::resource::engine {

class TemplateResourceSerialized : public ResourceSerialized<TemplateResource> {
public:
    // A template resource of the converted id and the template.
    [[nodiscard]] std::shared_ptr<TemplateResource> Convert() const override {
        return std::make_shared<TemplateResource>(ResourceId.Convert(), Object);
    }

    std::shared_ptr<platform::Template> Object;
};

}  // namespace kel::resource::engine
