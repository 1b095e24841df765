#pragma once
// DynamicResourceManager: gathers the resources of entities on demand from its sources and
// keeps one ResourceLinks per entity in a list model that screens can show. The model only
// grows: an entity gathered again keeps its entry and the resources already in it, and gets
// only resources of Ids it lacks. Sources that wait for assets finish in later frames.
//
// Make it with KObject::Make<DynamicResourceManager>(sources).

#include <memory>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/StateCompleteable.h"
#include "core/basic/TypeName.h"
#include "core/mvc/IKELModel.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "data/resource/DynamicResourceSource.h"
#include "data/resource/ResourceCompletable.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/ResourceLinksListModel.h"

namespace kel::resource {

class DynamicResourceManager : public basic::KObject {
public:
    // A manager over the sources, asked in this order, with an empty model.
    explicit DynamicResourceManager(std::vector<DynamicResourceSourcePtr> a_resourceSources);

    // A new description with the type key "DynamicResourceManager".
    [[nodiscard]] basic::MetaType Type() const override;

    // Gathers each entity in order into one result, signalled once per entity: it reports
    // Completed from the first entity's end on and ends Failed when any entity failed.
    std::shared_ptr<basic::StateCompleteable> Load(const std::vector<structure::Key>& a_entities);
    // Gathers one entity.
    std::shared_ptr<basic::StateCompleteable> Load(const structure::Key& a_entity);

    // The gathered links, one entry per entity.
    [[nodiscard]] std::shared_ptr<const mvc::IKELModel<mvc::TableIdPtr, ResourceLinksPtr>> Model()
        const {
        return m_model;
    }

private:
    void gather(const structure::Key& a_entity,
                const std::shared_ptr<basic::StateCompleteable>& a_result);
    void finish(const structure::Key& a_entity,
                const std::vector<ResourceCompletablePtr>& a_answers,
                basic::StateCompleteable& a_result);

    std::vector<DynamicResourceSourcePtr> m_resourceSources;
    ResourceLinksListModelPtr m_model;
};

using DynamicResourceManagerPtr = std::shared_ptr<DynamicResourceManager>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::DynamicResourceManager, "KEL.Lib.Resource.DynamicResourceManager")
