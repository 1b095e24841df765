#pragma once
// TemplateCreatorComponentKBehaviorDB: a view table that instantiates templates set up in
// the editor. Asked for a LoadId, it instantiates the first template, in link order, that
// one of the id's linked ids names, and gives its view. Nothing is pooled or remembered.

#include <memory>
#include <vector>

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/IComponentKBehaviorDB.h"
#include "data/resource/ResourceIdMap.h"
#include "data/resource/TemplateResource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::resource::engine {

class TemplateCreatorComponentKBehaviorDB : public mvc::engine::IComponentKBehaviorDB {
public:
    // The templates by their ResourceId (the first of an id stays), instantiated under the
    // parent.
    TemplateCreatorComponentKBehaviorDB(const std::vector<TemplateResourcePtr>& a_templates,
                                        platform::SceneObject* a_targetParent);

    // The view of a new instance of the first linked template; none for an id that is no
    // LoadId with links, links naming no template, or an instance without a view.
    [[nodiscard]] mvc::engine::KComponentKBehavior* Find(
        const basic::IncrementalIdPtr& a_id) override;

private:
    ResourceIdMap<TemplateResourcePtr> m_templates;
    platform::Ref<platform::SceneObject> m_targetParent;
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::TemplateCreatorComponentKBehaviorDB,
              "KEL.Lib.Resource.Engine.TemplateCreatorComponentKBehaviorDB")
