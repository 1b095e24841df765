#pragma once
// PropertyResourceManagerKBehavior: the view of a PropertyResourceManager filled from
// property record sets (the property sets of fixtures). The record list is also offered
// as Propeties.

#include <optional>
#include <utility>

#include "core/basic/TypeName.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/engine/PropertyResourceSerialized.h"
#include "data/resource/engine/ResourceManagerKBehavior.h"

namespace kel::resource::engine {

class PropertyResourceManagerKBehavior
    : public ResourceManagerKBehavior<PropertyResource, PropertyResourceSerialized> {
public:
    using ResourceManagerKBehavior::ResourceManagerKBehavior;

    // The record list; none when it is absent.
    [[nodiscard]] const std::optional<Records>& Propeties() const noexcept { return Resources(); }
    // Replaces the record list (none: the list is absent).
    void SetPropeties(std::optional<Records> a_records) { setResources(std::move(a_records)); }
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::PropertyResourceManagerKBehavior,
              "KEL.Lib.Resource.Engine.PropertyResourceManagerKBehavior")
