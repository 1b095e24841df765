#pragma once
// ResourceLinksListModel: a list model of the resource links of many entities, entries
// addressed by TableId.

#include <memory>

#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/mvc/ListModel.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/ResourceLinks.h"

namespace kel::resource {

class ResourceLinksListModel : public mvc::ListModel<ResourceLinksPtr> {
public:
    // The class-wide type key "ResourceLinksListModel".
    static const structure::Key& k_ResourceLinksListModel() {
        return structure::StaticKey<"ResourceLinksListModel">();
    }
    // A new description with the type key "ResourceLinksListModel".
    [[nodiscard]] basic::MetaType Type() const override;
};

using ResourceLinksListModelPtr = std::shared_ptr<ResourceLinksListModel>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::ResourceLinksListModel, "KEL.Lib.Resource.ResourceLinksListModel")
