/*
 * Builds actors from unit configurations along two paths. Template assembles a shared model
 * straight from the factories, while CreateOrRetrieve asks the pool and, when no unit waits there,
 * goes through createPooled, Create and load, which works on the configurator's current unit. Both
 * paths condense the design into a DesignContent and compare it with what m_templates or
 * m_poolQueues holds for the key and category, so a changed design is noticed at its next request.
 * DeleteTemplate clears the templates and waiting units of a key but leaves units on the field
 * alone.
 */
#include "battlefield/game/unit/UnitLoader.h"

#include <algorithm>
#include <string>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/UniqueEquipmentSlotId.h"
#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/unit/engine/AbstractAbilityKBehavior.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "data/resource/LoadId.h"
#include "data/resource/ResourceLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::unit {
namespace {

using configuration::UnitConfiguration;
using configuration::UnitConfigurationPtr;
using engine::ActorKBehavior;
using structure::Key;

// Create logs its failure under "UnitConfigurationLoader" instead, so searching the log for this
// tag doesn't find units that failed to load.
const char* const kTag = "UnitLoader";

// Two absent categories count as the same, an absent and a present one as different. Requests
// without an owner thus share one template per design and don't mix with those of an owner "red".
bool SameCategory(const Key& a_left, const Key& a_right) {
    return a_left.HasValue() == a_right.HasValue() && (!a_left.HasValue() || a_left == a_right);
}

// The id of one pool queue: a configuration, by its key's hash (two designs of one name are
// two queues), the owner category (none is a category of its own) and the design's content
// (two contents under one key are two queues).
class UnitPoolId : public basic::IncrementalId {
public:
    // The base is initialised before the members, so Format reads a_category before it is moved
    // away. A config hash of 1234 and the category "red" give the text "1234.red"; the content
    // isn't in it, so two different queues can print alike.
    UnitPoolId(const Key& a_configId, Key a_category, UnitLoader::DesignContent a_content)
        : IncrementalId(Key(Format("{0}.{1}", a_configId.Hash(), a_category), a_configId.Hash())),
          m_configHash(a_configId.Hash()),
          m_category(std::move(a_category)),
          m_content(std::move(a_content)) {}

    [[nodiscard]] bool Equals(const IncrementalId* a_other) const override {
        const auto* other = dynamic_cast<const UnitPoolId*>(a_other);
        return other != nullptr && other->m_configHash == m_configHash &&
               SameCategory(other->m_category, m_category) && other->m_content == m_content;
    }
    // The content is left out, so ids that differ in nothing else collide here and are told apart
    // by Equals. A config hash of 10 and a category hash of 5 give 310 ^ 5 = 307.
    [[nodiscard]] std::size_t GetHashCode() const override {
        return (std::size_t{m_configHash} * 31U) ^ m_category.Hash();
    }

private:
    std::uint32_t m_configHash;
    Key m_category;
    UnitLoader::DesignContent m_content;
};

// The links of the model's entry of the table id; none without one (nothing is logged).
resource::ResourceLinksPtr EntryOf(const resource::ResourceLinksListModelPtr& a_model,
                                   const mvc::TableIdPtr& a_tableId) {
    if (a_model == nullptr || a_tableId == nullptr) {
        return nullptr;
    }
    for (const auto& entry : a_model->Entrys()) {
        if (basic::IncrementalId::AreEqual(entry->ModelId().get(), a_tableId.get())) {
            return entry->Value();
        }
    }
    return nullptr;
}

}  // namespace

// Nothing is tested here. The methods check the configurator and the factories when they need
// them, and then return null or skip the step concerned.
UnitLoader::UnitLoader(UnitConfiguratorPtr a_unitConfigurator, Factory* a_unitFactory,
                       Factory* a_equipmentFactory, Factory* a_abilityFactory)
    : m_unitConfigurator(std::move(a_unitConfigurator)),
      m_unitFactory(a_unitFactory),
      m_equipmentFactory(a_equipmentFactory),
      m_abilityFactory(a_abilityFactory) {}

UnitLoader::~UnitLoader() = default;

// Copies the parts of the design, so a later change to the configuration object can't alter what a
// stored entry is compared with. Equipment without a slot is kept under an empty key, so adding or
// removing it still changes the content.
UnitLoader::DesignContent UnitLoader::DesignContent::Of(
    const configuration::AbstractUnitConfiguration& a_design) {
    DesignContent content{a_design.ConfigName(), a_design.UnitTypeId(), {}, a_design.AbilityIds()};
    for (const auto& [slot, equipment] : a_design.EquipmentsIds()) {
        content.equipment.emplace_back(slot != nullptr ? slot->Id() : Key(), equipment);
    }
    return content;
}

basic::IncrementalIdPtr UnitLoader::poolIdOf(const Key& a_configId, const Key& a_category,
                                             const DesignContent& a_content) {
    return std::make_shared<const UnitPoolId>(a_configId, a_category, a_content);
}

// Callers with the same design and category receive the same actor, not a copy, so a change made
// to it is seen by everyone who asks later.
ActorPtr UnitLoader::Template(const UnitConfigurationPtr& a_configuration,
                              const Key& a_ownerCategory) {
    if (a_configuration == nullptr) {
        return nullptr;
    }
    const Key& configId = a_configuration->ConfigId();
    DesignContent content = DesignContent::Of(*a_configuration);
    for (const CachedTemplate& cached : m_templates) {
        if (cached.configId == configId && SameCategory(cached.ownerCategory, a_ownerCategory) &&
            cached.content == content) {
            return cached.actor;
        }
    }
    Factory* unitFactory = m_unitFactory.Get();
    // Links also prove that the configurator exists, since without one EntryOf gets a null model
    // and returns null. The equipment loop below relies on this when it uses m_unitConfigurator
    // unchecked.
    const resource::ResourceLinksPtr links =
        EntryOf(m_unitConfigurator != nullptr ? m_unitConfigurator->UnitModel() : nullptr,
                a_configuration->UnitTableId());
    if (links == nullptr || unitFactory == nullptr) {
        return nullptr;
    }
    const ActorPtr actor =
        unitFactory->CreateComponent<Actor>(std::make_shared<resource::LoadId>(configId, links));
    if (actor == nullptr) {
        return nullptr;
    }
    actor->SetUnitConfiguration(a_configuration);
    actor->SetName(Key(a_configuration->ConfigName()));
    Factory* equipmentFactory = m_equipmentFactory.Get();
    // Equipment or abilities that can't be made are left out, and the template is cached without
    // them.
    for (const auto& [slot, tableId] : a_configuration->EquipmentTableIds()) {
        const resource::ResourceLinksPtr equipmentLinks =
            EntryOf(m_unitConfigurator->EquipmentModel(), tableId);
        if (equipmentLinks == nullptr || equipmentFactory == nullptr) {
            continue;
        }
        const Key equipmentId =
            crafting::UniqueEquipmentSlotId::Id(equipmentLinks->Category(), slot);
        if (const auto equipment = equipmentFactory->CreateComponent<crafting::Equipment>(
                std::make_shared<resource::LoadId>(equipmentId, equipmentLinks))) {
            (void)actor->Mount(equipment, slot);
        }
    }
    for (const Key& abilityId : a_configuration->AbilityIds()) {
        if (const AbilityPtr ability = CreateAbility(abilityId)) {
            (void)actor->AddAbility(ability);
        }
    }
    // Another content of the key and owner is a design of the past: its template goes.
    std::erase_if(m_templates, [&](const CachedTemplate& a_cached) {
        return a_cached.configId == configId &&
               SameCategory(a_cached.ownerCategory, a_ownerCategory);
    });
    // Erasing comes after the build, so a design that can't be built leaves the earlier template
    // in place. With content A cached, a request with B misses, builds B, erases A and stores B; a
    // later request with A misses again and replaces B.
    m_templates.push_back({configId, a_ownerCategory, std::move(content), actor});
    return actor;
}

// The owner is ignored, so templates of every category go. The result speaks of templates alone:
// it is false when the key had just waiting units, though these are destroyed too.
bool UnitLoader::DeleteTemplate(const Key& a_configId) {
    const auto removed = std::remove_if(
        m_templates.begin(), m_templates.end(),
        [&a_configId](const CachedTemplate& a_cached) { return a_cached.configId == a_configId; });
    // Must be read before the erase, which invalidates the iterator and moves end().
    const bool found = removed != m_templates.end();
    m_templates.erase(removed, m_templates.end());
    // Units waiting in the pool carry the old equipment: take them out and destroy them.
    for (const PoolQueue& queue : m_poolQueues) {
        // The queue entry stays in m_poolQueues, so the same design asked for again goes on with
        // the emptied queue, and the vector doesn't change while it is being walked.
        if (queue.configId == a_configId) {
            destroyWaiting(queue.poolId);
        }
    }
    return found;
}

// Units already handed out aren't reached. Each waiting one is taken out before its object is
// destroyed, so the pool can't hand out a view that is gone.
void UnitLoader::destroyWaiting(const basic::IncrementalIdPtr& a_poolId) {
    while (m_unitPool.QueuedCount(a_poolId) > 0) {
        structure::IPoolEntry* entry = m_unitPool.Retrieve(a_poolId, [] { return nullptr; });
        auto* behavior = dynamic_cast<ActorKBehavior*>(entry);
        if (behavior == nullptr) {
            // Without a view there is nothing to destroy and no proof that the count went down;
            // leaving here rules out an endless loop.
            break;
        }
        platform::Engine::Current().DestroyImmediate(&behavior->Object());
    }
}

// Finds the queue by key and category first and looks at its content second: the same content
// reuses the queue, another content replaces it, and no match adds one. So there is at most one
// queue per pair.
ActorPtr UnitLoader::CreateOrRetrieve(const Key& a_uniqueId,
                                      const UnitConfigurationPtr& a_configuration,
                                      const Key& a_uniqueCategory) {
    if (a_configuration == nullptr) {
        return nullptr;
    }
    const Key& configId = a_configuration->ConfigId();
    DesignContent content = DesignContent::Of(*a_configuration);
    const auto queue =
        std::find_if(m_poolQueues.begin(), m_poolQueues.end(), [&](const PoolQueue& a_queue) {
            return a_queue.configId == configId && SameCategory(a_queue.category, a_uniqueCategory);
        });
    basic::IncrementalIdPtr poolId;
    if (queue != m_poolQueues.end() && queue->content == content) {
        poolId = queue->poolId;
    } else {
        // Must come before content is moved into the new queue entry, or the id would be made from
        // an emptied content.
        poolId = poolIdOf(configId, a_uniqueCategory, content);
        if (queue != m_poolQueues.end()) {
            // Another content of the key and owner is a design of the past: its waiting units
            // carry the old equipment.
            destroyWaiting(queue->poolId);
            // Comes after destroyWaiting, which needs the pool id in this entry. The erase
            // invalidates the iterator, so nothing may read queue afterwards.
            m_poolQueues.erase(queue);
        }
        m_poolQueues.push_back({configId, a_uniqueCategory, std::move(content), poolId});
    }
    structure::IPoolEntry* entry = m_unitPool.Retrieve(poolId, [&]() -> structure::IPoolEntry* {
        return createPooled(a_uniqueId, a_configuration);
    });
    auto* behavior = dynamic_cast<ActorKBehavior*>(entry);
    if (behavior == nullptr) {
        return nullptr;
    }
    // A unit from the pool is the unit of this build: it takes the id asked for, so ids
    // follow the commands of a match and not how long earlier deaths took to play.
    behavior->Reidentify(a_uniqueId);
    return behavior->Actor();
}

// The pool holds actor views, so a unit without one can't be pooled. It is destroyed here, since
// the caller gets null and has no way to reach it.
ActorKBehavior* UnitLoader::createPooled(const Key& a_uniqueId,
                                         const UnitConfigurationPtr& a_configuration) {
    const ActorPtr actor = Create(a_uniqueId, a_configuration);
    if (actor == nullptr) {
        return nullptr;
    }
    ActorKBehavior* behavior = RetrieveActorBehavior(actor);
    if (behavior == nullptr) {
        debug::Logger::Error(
            kTag, Format("UnitLoader cannot pool {0}; it has no ActorKBehavior", a_uniqueId));
        Destroy(actor);
        return nullptr;
    }
    return behavior;
}

ActorPtr UnitLoader::Create(const Key& a_uniqueId, const UnitConfigurationPtr& a_configuration) {
    const ActorPtr actor =
        a_configuration != nullptr ? load(a_uniqueId, *a_configuration) : nullptr;
    if (actor == nullptr) {
        // A null configuration ends here too and is reported with two empty keys.
        debug::Logger::Error(
            "UnitConfigurationLoader",
            Format("No cached template for {0} unit type {1} found!",
                   a_configuration != nullptr ? a_configuration->ConfigId() : Key(),
                   a_configuration != nullptr ? a_configuration->UnitTypeId() : Key()));
        return nullptr;
    }
    actor->SetUnitConfiguration(a_configuration);
    return actor;
}

// Works through the configurator's shared state: LoadUnit sets Current, and MountEquipment then
// works on it, so nothing in between may select another unit. A missing unit or view gives null,
// whereas equipment and abilities that can't be made are skipped.
ActorPtr UnitLoader::load(const Key& a_uniqueId, const UnitConfiguration& a_configuration) {
    // 1. The unit with its engine object becomes the configurator's Current. A current unit of
    // the same id (one loaded earlier, pooled or on the field under that id again) equals the
    // new one, so it is let go first: otherwise Current would stay the old unit, which would be
    // equipped a second time and handed out twice.
    if (m_unitConfigurator == nullptr) {
        return nullptr;
    }
    if (const ActorPtr previous = m_unitConfigurator->Current();
        previous != nullptr && previous->Id() == a_uniqueId) {
        m_unitConfigurator->DeselectCurrent();
    }
    if (!m_unitConfigurator->LoadUnit(a_uniqueId, a_configuration.UnitTableId())) {
        return nullptr;
    }
    const ActorPtr actor = m_unitConfigurator->Current();
    // 2. Its view, the actor view and the controller on its object.
    resource::engine::AbstractResourceLinkHolderKBehavior* view = RetrieveKBehavior(actor);
    if (actor == nullptr || view == nullptr) {
        return nullptr;
    }
    platform::SceneObject& object = view->Object();
    auto* behavior = object.GetBehavior<ActorKBehavior>();
    const bool controlled = object.GetBehavior<engine::ActorController>() != nullptr;
    // 3. The name.
    actor->SetName(Key(a_configuration.ConfigName()));
    // 4. The equipment, each view into the unit's slot holder.
    auto* unitView = dynamic_cast<crafting::engine::CraftingKBehavior*>(view);
    const Factory* equipmentFactory = m_equipmentFactory.Get();
    for (const auto& [slot, tableId] : a_configuration.EquipmentTableIds()) {
        if (!m_unitConfigurator->MountEquipment(slot, tableId)) {
            continue;
        }
        // MountEquipment reports success but doesn't return the piece, so it is read back from the
        // slot and its view looked up in the factory. Without a fitting view the piece stays
        // mounted on the model alone.
        const crafting::EquipmentPtr equipment = actor->Slot(slot);
        auto* equipmentView = equipmentFactory != nullptr && equipment != nullptr
                                  ? dynamic_cast<crafting::engine::CraftingKBehavior*>(
                                        equipmentFactory->Find(equipment.get()))
                                  : nullptr;
        if (unitView != nullptr && equipmentView != nullptr) {
            unitView->Mount(slot, equipmentView);
        }
    }
    // 5. Every view on the object that shows nothing yet shows the unit.
    for (mvc::engine::KComponentKBehavior* other :
         object.GetBehaviors<mvc::engine::KComponentKBehavior>()) {
        // Views bound earlier keep their component; this pass must not redirect them to the unit.
        if (other->KComponent() == nullptr) {
            other->SetComponent(actor);
        }
    }
    // 6. A unit without a controller gets its abilities as models.
    if (!controlled) {
        // Goes by AbilityIds and the configurator's ability factory, while step 7 goes by
        // AbilityTableIds and m_abilityFactory.
        for (const Key& abilityId : a_configuration.AbilityIds()) {
            if (const AbilityPtr ability = CreateAbility(abilityId)) {
                (void)actor->AddAbility(ability);
            }
        }
    }
    // 7. The abilities with their views.
    addAbilityViews(actor, a_configuration, behavior);
    // 8. The unit goes live.
    object.SetActive(true);
    // The configuration isn't set yet at this point; Create does that once this returns.
    return actor;
}

// Expects a configurator, which load has checked. A failed ability logs a warning and the loop
// goes on, so one missing entry doesn't cost the unit its other abilities.
void UnitLoader::addAbilityViews(const ActorPtr& a_actor, const UnitConfiguration& a_configuration,
                                 ActorKBehavior* a_behavior) {
    Factory* abilityFactory = m_abilityFactory.Get();
    for (const mvc::TableIdPtr& tableId : a_configuration.AbilityTableIds()) {
        const resource::ResourceLinksPtr links =
            EntryOf(m_unitConfigurator->AbilityModel(), tableId);
        if (links == nullptr) {
            debug::Logger::Warning(
                kTag, Format("UnitLoader cannot find ability table id {0} of {1}", tableId,
                             a_actor->Id()));
            continue;
        }
        const AbilityPtr ability =
            abilityFactory != nullptr
                ? abilityFactory->Create<Ability>(
                      std::make_shared<resource::LoadId>(links->Category(), links))
                : nullptr;
        // A null ability short-circuits, so AddAbility doesn't see it. The continue keeps the
        // controller from getting an ability the actor has not taken.
        if (ability == nullptr || !a_actor->AddAbility(ability)) {
            debug::Logger::Warning(kTag, Format("UnitLoader cannot add ability {0} to {1}",
                                                links->Category(), a_actor->Id()));
            continue;
        }
        engine::ActorController* controller =
            a_behavior != nullptr ? a_behavior->Controller() : nullptr;
        if (controller != nullptr) {
            controller->AddAbility(RetrieveAbilityBehavior(ability));
        }
    }
}

// Searches the links by category, not by table id as addAbilityViews does. Failure is silent here,
// and the callers in this class just leave the ability out.
AbilityPtr UnitLoader::CreateAbility(const Key& a_abilityConfigId) const {
    const resource::ResourceLinksListModelPtr model =
        m_unitConfigurator != nullptr ? m_unitConfigurator->AbilityModel() : nullptr;
    mvc::IComponentFactory* factory =
        m_unitConfigurator != nullptr ? m_unitConfigurator->AbilityFactory() : nullptr;
    if (model == nullptr || factory == nullptr) {
        return nullptr;
    }
    const auto& values = model->Values();
    const auto found =
        std::find_if(values.begin(), values.end(), [&a_abilityConfigId](const auto& a_links) {
            return a_links != nullptr && a_links->Category() == a_abilityConfigId;
        });
    if (found == values.end()) {
        return nullptr;
    }
    return factory->CreateComponent<Ability>(
        std::make_shared<resource::LoadId>(a_abilityConfigId, *found));
}

// An actor without an actor view is ignored. The return itself is left to the view, as the pool
// holds views and not actors.
void UnitLoader::Return(const ActorPtr& a_actor) const {
    if (ActorKBehavior* behavior = RetrieveActorBehavior(a_actor)) {
        behavior->ReturnToPool();
    }
}

// Looks for the factory's view and not the ActorKBehavior, so it can also remove a unit that
// createPooled rejects for lacking one.
void UnitLoader::Destroy(const ActorPtr& a_actor) const {
    if (auto* view = RetrieveKBehavior(a_actor)) {
        platform::Engine::Current().Destroy(&view->Object());
    }
}

resource::engine::AbstractResourceLinkHolderKBehavior* UnitLoader::RetrieveKBehavior(
    const ActorPtr& a_actor) const {
    const Factory* factory = m_unitFactory.Get();
    return factory != nullptr && a_actor != nullptr ? factory->Find(a_actor.get()) : nullptr;
}

// The factory knows the view it made for the actor; the ActorKBehavior is then looked up on that
// view's object.
ActorKBehavior* UnitLoader::RetrieveActorBehavior(const ActorPtr& a_actor) const {
    auto* view = RetrieveKBehavior(a_actor);
    return view != nullptr ? view->Object().GetBehavior<ActorKBehavior>() : nullptr;
}

engine::AbstractAbilityKBehavior* UnitLoader::RetrieveAbilityBehavior(
    const AbilityPtr& a_ability) const {
    const Factory* factory = m_abilityFactory.Get();
    return factory != nullptr && a_ability != nullptr
               ? dynamic_cast<engine::AbstractAbilityKBehavior*>(factory->Find(a_ability.get()))
               : nullptr;
}

// The first match is enough, as CreateOrRetrieve keeps one queue per pair. A pair not asked for
// yet gives 0.
std::size_t UnitLoader::WaitingCount(const Key& a_configId, const Key& a_uniqueCategory) const {
    for (const PoolQueue& queue : m_poolQueues) {
        if (queue.configId == a_configId && SameCategory(queue.category, a_uniqueCategory)) {
            return m_unitPool.QueuedCount(queue.poolId);
        }
    }
    return 0;
}

}  // namespace kel::game::unit
