#pragma once
// IResourceLinkHolder: an entity (or an id of one) that carries the links to all of its
// resources.

#include "core/basic/TypeName.h"
#include "data/resource/ResourceLinks.h"

namespace kel::resource {

class IResourceLinkHolder {
public:
    virtual ~IResourceLinkHolder() = default;
    // The holder's resource links.
    [[nodiscard]] virtual ResourceLinksPtr Resources() const = 0;

protected:
    IResourceLinkHolder() = default;
    IResourceLinkHolder(const IResourceLinkHolder&) = default;
    IResourceLinkHolder& operator=(const IResourceLinkHolder&) = default;
};

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::IResourceLinkHolder, "KEL.Lib.Resource.IResourceLinkHolder")
