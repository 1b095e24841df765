#pragma once
// ResourceLinksListResourceManagerModel: a combined list model of resource links built
// from resource managers: one entry per category of a master manager, holding the
// resources of that category that the given managers hold. Entries are inserted under
// TableIds of row 0 whose column counts up from 0 over the model's life.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/basic/TypeName.h"
#include "data/resource/CombinedResourceLinksListModel.h"
#include "data/resource/IResourceManager.h"

namespace kel::resource {

class ResourceLinksListResourceManagerModel : public CombinedResourceLinksListModel {
public:
    // The distinct categories of the master's resources, in first-seen order, each get a
    // new entry of links holding, in order, the resources of that category of each
    // manager of the list, in list order (a second resource of an id already taken is
    // dropped). Resources of other categories are dropped; the master's own resources
    // are only added when it is in the list. No master adds nothing.
    void AddResources(const IResourceManagerPtr& a_master,
                      const std::vector<IResourceManagerPtr>& a_managers);

private:
    std::int32_t m_insertCnt = 0;
};

using ResourceLinksListResourceManagerModelPtr =
    std::shared_ptr<ResourceLinksListResourceManagerModel>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::ResourceLinksListResourceManagerModel,
              "KEL.Lib.Resource.ResourceLinksListResourceManagerModel")
