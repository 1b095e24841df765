#pragma once
// PropertyResourceSerialized: the editor record of a property resource (a property set
// of a test fixture, for example): its id and a list of property records.

#include <memory>
#include <vector>

#include "data/resource/PropertyResource.h"
#include "data/resource/engine/PropertySerialized.h"
#include "data/resource/engine/ResourceSerialized.h"

namespace kel::resource::engine {

class PropertyResourceSerialized : public ResourceSerialized<PropertyResource> {
public:
    // A property resource of the converted id holding, in order, the property of each
    // record; a record that gives none is warned about and skipped, and a second
    // property of a key is refused by the collection (with its warning).
    [[nodiscard]] std::shared_ptr<PropertyResource> Convert() const override;

    std::vector<std::shared_ptr<AbstractPropertySerialized>> Properties;
};

}  // namespace kel::resource::engine
