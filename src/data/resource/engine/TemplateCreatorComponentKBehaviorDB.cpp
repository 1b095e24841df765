/*
 * Turns a lookup into an instantiation: the constructor indexes the templates by resource id, and
 * Find walks the links of a LoadId until one hits that index. Each successful Find leaves a new
 * object under the target parent, so it must not be used as a mere test for existence.
 */
#include "data/resource/engine/TemplateCreatorComponentKBehaviorDB.h"

#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/KeyHolder.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/LoadId.h"
#include "platform/engine/Engine.h"

namespace kel::resource::engine {

TemplateCreatorComponentKBehaviorDB::TemplateCreatorComponentKBehaviorDB(
    const std::vector<TemplateResourcePtr>& a_templates, platform::SceneObject* a_targetParent)
    : m_targetParent(a_targetParent) {
    for (const TemplateResourcePtr& resource : a_templates) {
        if (resource != nullptr) {
            (void)m_templates.Add(resource->ResourceId(), resource);
        }
    }
}

mvc::engine::KComponentKBehavior* TemplateCreatorComponentKBehaviorDB::Find(
    const basic::IncrementalIdPtr& a_id) {
    // The cast also gives null for a null id, so one check covers no id, another kind of id and a
    // LoadId without resources.
    const auto* loadId = dynamic_cast<const LoadId*>(a_id.get());
    if (loadId == nullptr || loadId->Resources() == nullptr) {
        return nullptr;
    }
    // Link order decides, not template order: with templates A, B and links B, A, an instance of B
    // is made.
    for (const ResourceIdPtr& linked : loadId->Resources()->Links()) {
        const TemplateResourcePtr* resource = m_templates.Find(linked);
        if (resource == nullptr) {
            continue;
        }
        platform::SceneObject* instance =
            platform::Engine::Current().Instantiate((*resource)->Object(), m_targetParent.Get());
        // A failed instantiation ends the search; later links are not tried.
        if (instance == nullptr) {
            return nullptr;
        }
        // A key holder that the template brings along is kept; otherwise the instance gets one
        // with the LoadId's key.
        if (instance->GetBehavior<structure::KeyHolder>() == nullptr) {
            instance->AddBehavior<structure::KeyHolderWriter>(loadId->Id());
        }
        return instance->GetBehavior<mvc::engine::KComponentKBehavior>();
    }
    return nullptr;
}

}  // namespace kel::resource::engine
