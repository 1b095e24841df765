#pragma once
// ResourceSerialized<RT>: the editor record of one resource of type RT: its id and, in
// each kind, the values that make the resource. Convert makes a new resource each time.

#include <memory>

#include "data/resource/engine/ResourceIdSerialized.h"

namespace kel::resource::engine {

template <class RT>
class ResourceSerialized {
public:
    virtual ~ResourceSerialized() = default;

    // A new resource made from the record.
    [[nodiscard]] virtual std::shared_ptr<RT> Convert() const = 0;

    ResourceIdSerialized ResourceId;
};

template <class RT>
using ResourceSerializedPtr = std::shared_ptr<ResourceSerialized<RT>>;

}  // namespace kel::resource::engine
