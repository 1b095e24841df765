#pragma once
// UnitLoader: turns unit configurations into actors of two kinds. Templates, one per
// configuration and owner, are models only (no engine object), read for names, costs and
// stats. Live units have engine objects, mounted equipment views and abilities with views, and
// are recycled through a pool of their actor views (ActorKBehavior), one queue per
// configuration and owner category, handed out oldest first.
//
// Templates are cached by (configuration id, owner category, the design's content: name, unit
// type, the equipment of each slot and the abilities): the ids of two players' configurations
// may collide (a design a peer sent carries the peer's key), and another design may come under
// a key already seen (a peer's design of the next match, a design saved again). The pool queues
// are keyed alike, by the configuration id's hash, the category and the content, not by the
// name, so two designs of one name, or two contents of one key, never share units. A new
// content for a configuration id and category replaces the old one: its template is dropped
// and its units waiting in the pool are destroyed. DeleteTemplate drops every template of the
// id and destroys the units of that configuration waiting in the pool, so a design saved again
// is built anew everywhere.
//
// The factories are engine behaviours, kept as engine references; the configurator is shared.
// One loader exists in the process. Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/unit/Ability.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/Pool.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"
#include "data/resource/engine/AbstractResourceLinkHolderKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::unit {

namespace engine {
class ActorKBehavior;
class AbstractAbilityKBehavior;
}  // namespace engine

class UnitLoader : public IUnitLoader {
public:
    using Factory = resource::engine::AbstractResourceLinkHolderFactory;

    UnitLoader(UnitConfiguratorPtr a_unitConfigurator, Factory* a_unitFactory,
               Factory* a_equipmentFactory, Factory* a_abilityFactory);
    ~UnitLoader() override;
    UnitLoader(const UnitLoader&) = delete;
    UnitLoader& operator=(const UnitLoader&) = delete;

    // The cached template of the configuration and owner, else a new one: the unit of the unit
    // model's entry (model only, with the configuration id as id, its configuration and the
    // configuration name), its equipment mounted slot by slot (each piece's id unique per slot)
    // and its abilities offered in order. None, and nothing cached, without a unit entry.
    [[nodiscard]] ActorPtr Template(const configuration::UnitConfigurationPtr& a_configuration,
                                    const structure::Key& a_ownerCategory) override;
    // Drops every cached template of the id and destroys the configuration's units waiting in
    // the pool; true when a template was cached.
    bool DeleteTemplate(const structure::Key& a_configId);

    // A live unit under the unique id: the oldest one returned to the pool of the
    // configuration and category (it takes the id and is bound again), else a new one. None,
    // with an error, when none can be loaded.
    [[nodiscard]] ActorPtr CreateOrRetrieve(
        const structure::Key& a_uniqueId,
        const configuration::UnitConfigurationPtr& a_configuration,
        const structure::Key& a_uniqueCategory) override;

    // Loads a new live unit under the unique id (the eight steps of a live load) and sets its
    // configuration; none, with the error "No cached template for {0} unit type {1} found!",
    // when the unit cannot be loaded. The unit is always a new actor, also when the
    // configurator's current unit has that id (it is let go first).
    [[nodiscard]] ActorPtr Create(const structure::Key& a_uniqueId,
                                  const configuration::UnitConfigurationPtr& a_configuration);
    // The ability of the ability model's first entry of the category, model only, with the id;
    // none without an entry or when the factory makes none.
    [[nodiscard]] AbilityPtr CreateAbility(const structure::Key& a_abilityConfigId) const;

    // Gives the unit's view back to its pool (reset and queued; nothing when waiting already).
    void Return(const ActorPtr& a_actor) const;
    // Destroys the unit's engine object instead of pooling it.
    void Destroy(const ActorPtr& a_actor) const;

    // The actor view of the unit; none when it has none.
    [[nodiscard]] engine::ActorKBehavior* RetrieveActorBehavior(const ActorPtr& a_actor) const;
    // The unit factory's view of the unit; none when it has none.
    [[nodiscard]] resource::engine::AbstractResourceLinkHolderKBehavior* RetrieveKBehavior(
        const ActorPtr& a_actor) const;
    // The ability factory's view of the ability; none when it has none.
    [[nodiscard]] engine::AbstractAbilityKBehavior* RetrieveAbilityBehavior(
        const AbilityPtr& a_ability) const;

    // The number of units waiting in the pool of the configuration and category (for the
    // content the loader holds for them).
    [[nodiscard]] std::size_t WaitingCount(const structure::Key& a_configId,
                                           const structure::Key& a_uniqueCategory) const;

    // What of a design its units are built from: name, unit type, equipment per slot (slot
    // and equipment keys, in slot order) and ability ids, in order. Keys compare as keys do.
    struct DesignContent {
        std::string name;
        structure::Key unitType;
        std::vector<std::pair<structure::Key, structure::Key>> equipment;
        std::vector<structure::Key> abilities;

        [[nodiscard]] static DesignContent Of(
            const configuration::AbstractUnitConfiguration& a_design);
        friend bool operator==(const DesignContent&, const DesignContent&) = default;
    };

private:
    struct CachedTemplate {
        structure::Key configId;
        structure::Key ownerCategory;
        DesignContent content;
        ActorPtr actor;
    };
    struct PoolQueue {
        structure::Key configId;
        structure::Key category;
        DesignContent content;
        basic::IncrementalIdPtr poolId;
    };

    [[nodiscard]] static basic::IncrementalIdPtr poolIdOf(const structure::Key& a_configId,
                                                          const structure::Key& a_category,
                                                          const DesignContent& a_content);
    // Destroys the units waiting in the queue.
    void destroyWaiting(const basic::IncrementalIdPtr& a_poolId);
    [[nodiscard]] engine::ActorKBehavior* createPooled(
        const structure::Key& a_uniqueId,
        const configuration::UnitConfigurationPtr& a_configuration);
    [[nodiscard]] ActorPtr load(const structure::Key& a_uniqueId,
                                const configuration::UnitConfiguration& a_configuration);
    void addAbilityViews(const ActorPtr& a_actor,
                         const configuration::UnitConfiguration& a_configuration,
                         engine::ActorKBehavior* a_behavior);

    UnitConfiguratorPtr m_unitConfigurator;
    platform::Ref<Factory> m_unitFactory;
    platform::Ref<Factory> m_equipmentFactory;
    platform::Ref<Factory> m_abilityFactory;
    std::vector<CachedTemplate> m_templates;
    structure::Pool m_unitPool;
    // Every pool queue in use, one per configuration id and category (DeleteTemplate empties
    // them; a new content replaces one).
    std::vector<PoolQueue> m_poolQueues;
};

using UnitLoaderPtr = std::shared_ptr<UnitLoader>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::UnitLoader, "KEL.Lib.Game.Unit.UnitLoader")
