/*
 * Turns the resources carried by a LoadId into a component, and sets up the behavior creator that
 * serves as its database. Until createDB runs, the key and the pooling flag live in the factory's
 * own fields; afterwards pooling, target and lookup calls go to the creator, and a new key is
 * passed on to it. The create method works in steps, from links to the two property resources to
 * the component to its stats, and returns null at the first step that fails.
 */
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/stats/StatComponent.h"
#include "core/stats/StatSet.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/ResourceHelper.h"

namespace kel::resource::engine {

using structure::Key;

Key AbstractResourceLinkHolderFactory::ResourceKey() const {
    // A set holder takes precedence over the plain key.
    if (const structure::KeyHolder* holder = m_resourceKeyHolder.Get()) {
        return holder->Key();
    }
    return m_resourceKey;
}

void AbstractResourceLinkHolderFactory::SetResourceKey(const Key& a_resourceKey) {
    m_resourceKey = a_resourceKey;
    // Without this reset ResourceKey would keep answering with the holder's key and the new one
    // would have no effect.
    m_resourceKeyHolder = nullptr;
    if (m_behaviorCreator != nullptr) {
        m_behaviorCreator->SetResourceKey(a_resourceKey);
    }
}

// Once a creator exists its flag is the one that counts; m_usePooling is then just the value the
// creator was started with.
bool AbstractResourceLinkHolderFactory::Pooled() const {
    return m_behaviorCreator != nullptr ? m_behaviorCreator->Pooled() : m_usePooling;
}

void AbstractResourceLinkHolderFactory::SetPooled(bool a_pooled) {
    if (m_behaviorCreator != nullptr) {
        m_behaviorCreator->SetPooled(a_pooled);
    } else {
        m_usePooling = a_pooled;
    }
}

// Null until createDB has made the creator, as is the result of Find.
platform::SceneObject* AbstractResourceLinkHolderFactory::TargetParent() const {
    return m_behaviorCreator != nullptr ? m_behaviorCreator->Target() : nullptr;
}

AbstractResourceLinkHolderKBehavior* AbstractResourceLinkHolderFactory::Find(
    const mvc::KComponent* a_component) const {
    return m_behaviorCreator != nullptr ? m_behaviorCreator->Find(a_component) : nullptr;
}

std::shared_ptr<mvc::engine::IComponentKBehaviorDB> AbstractResourceLinkHolderFactory::createDB() {
    platform::SceneObject* target = m_templateInstantiateTarget.Get();
    // With no instantiate target set, the factory's own scene object takes that role. The key is
    // resolved here once, so later changes reach the creator through SetResourceKey.
    m_behaviorCreator = std::make_shared<AbstractResourceLinkHolderKBehaviorCreator>(
        ResourceKey(), target != nullptr ? target : &Object(), m_usePooling);
    return m_behaviorCreator;
}

mvc::KComponentPtr AbstractResourceLinkHolderFactory::create(const RuntimeType& a_type,
                                                             const basic::IncrementalIdPtr& a_id) {
    const Key typeKey = Type().Type();
    // The resources travel inside the id, so a null id, an id of another type and a LoadId without
    // links all end in the same error.
    const auto* loadId = dynamic_cast<const LoadId*>(a_id.get());
    const ResourceLinksPtr links = loadId != nullptr ? loadId->Resources() : nullptr;
    if (links == nullptr) {
        debug::Logger::Error(typeKey,
                             Format("ComponentFactory cant create without and LoadId from id {0}",
                                    a_id != nullptr ? a_id->Id() : Key()));
        return nullptr;
    }
    // Both resources are looked up under the category of the links: for links of category E these
    // are Parameter of E and Stat of E. An entity without stats therefore needs an empty Stat
    // resource, as StatDBDynamicSource makes, because a missing one ends the creation.
    const auto& kinds = Keys::Entry();
    const auto parameters = std::dynamic_pointer_cast<PropertyResource>(
        links->FindResource(kinds.Parameter, links->Category()));
    const auto stats = std::dynamic_pointer_cast<PropertyResource>(
        links->FindResource(kinds.Stat, links->Category()));
    if (parameters == nullptr || stats == nullptr) {
        debug::Logger::Error(
            typeKey, Format("Resources cant be retrieved in {0} with {1}", typeKey, loadId->Id()));
        return nullptr;
    }
    mvc::KComponentPtr component = createNewComponent(loadId->Id(), parameters, links);
    if (component == nullptr) {
        debug::Logger::Error(
            typeKey, Format("cant create KComponent in {0} with {1}", typeKey, loadId->Id()));
        return nullptr;
    }
    deserializeStats(component, *stats);
    // The requested type is tested on the finished component; one of another type is dropped and
    // gives null without a log entry.
    return a_type.IsInstance(component.get()) ? component : nullptr;
}

void AbstractResourceLinkHolderFactory::deserializeStats(const mvc::KComponentPtr& a_component,
                                                         const PropertyResource& a_stats) {
    // A StatComponent receives the stats as a stat set under its own Id, while a StatSet takes
    // them directly as stats. Any other component is left as it is, though create still demanded a
    // Stat resource for it.
    if (auto* statComponent = dynamic_cast<stats::StatComponent*>(a_component.get())) {
        ResourceHelper::DeserializeAndAddAsStatSet(statComponent->Id(), *statComponent,
                                                   a_stats.Properties());
    } else if (auto* statSet = dynamic_cast<stats::StatSet*>(a_component.get())) {
        ResourceHelper::DeserilizeAndAddAsStat(*statSet, a_stats.Properties());
    }
}

}  // namespace kel::resource::engine
