#pragma once
// IResourceLinksDBController: a game database controller that reads the property resources
// of a resource kind ("Stat", "Parameter", "Tag") from its databases and keeps them.

#include <optional>
#include <vector>

#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"

namespace kel::db::resource {

class IResourceLinksDBController {
public:
    virtual ~IResourceLinksDBController() = default;
    // True when the resources of the kind have been read.
    [[nodiscard]] virtual bool IsRead(const structure::Key& a_resourceId) const = 0;
    // Reads the resources of the kind; false when they could not be read.
    virtual bool Read(const structure::Key& a_resourceId) = 0;
    // The resources of the kind; none when there are none.
    [[nodiscard]] virtual std::optional<std::vector<kel::resource::PropertyResourcePtr>> Resources(
        const structure::Key& a_resourceId) const = 0;

protected:
    IResourceLinksDBController() = default;
    IResourceLinksDBController(const IResourceLinksDBController&) = default;
    IResourceLinksDBController& operator=(const IResourceLinksDBController&) = default;
};

}  // namespace kel::db::resource
