#pragma once
// UnitConfigurationPersister: saves a configured actor as a unit configuration of its store and
// loads actors from the store's configurations through the unit configurator. An actor loaded
// without being given its configuration carries the configuration id in its Key property
// "UnitConfigurationKey" (the tag), so that saving it again rewrites that configuration. After a
// save the unit loader's templates of the configuration are dropped, so decks and factions see
// the new contents.

#include <memory>
#include <string>

#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::unit {

class UnitLoader;

class UnitConfigurationPersister {
public:
    // The loader and the store may be none (a persister that only loads has no loader to tell).
    UnitConfigurationPersister(
        UnitConfiguratorPtr a_unitConfigurator, std::shared_ptr<UnitLoader> a_unitLoader,
        std::shared_ptr<configuration::UnitConfigurationDB> a_unitConfigurationDB);

    // Writes the actor as a configuration under the name: the configuration it was built from
    // or tagged with is rewritten, else a new one is inserted and the actor tagged with its id.
    // The actor's configuration becomes the written one. None, with the store's error, when the
    // write fails (nothing changes then).
    configuration::UnitConfigurationPtr Save(const ActorPtr& a_actor, const std::string& a_name);
    // The configurator's Current loaded under the unit id from the store's first configuration
    // of the unit type, every slot mounted and confirmed; tagged with the configuration id
    // unless a new configuration is wanted. None, with the error "Configuration for {0} not
    // found" (tag "UnitConfigurationPersister") without such a configuration, or when the unit
    // cannot be loaded.
    ActorPtr Load(const structure::Key& a_unitId, const structure::Key& a_unitType,
                  bool a_newConfiguration);

    // The configuration id of the actor: its configuration's, else its tag's; none otherwise.
    [[nodiscard]] static structure::Key ConfigurationIdOf(const Actor& a_actor);
    // Tags the actor with the configuration id (adding the property when it has none).
    static void Tag(Actor& a_actor, const structure::Key& a_configId);

private:
    UnitConfiguratorPtr m_unitConfigurator;
    std::shared_ptr<UnitLoader> m_unitLoader;
    std::shared_ptr<configuration::UnitConfigurationDB> m_unitConfigurationDB;
};

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::UnitConfigurationPersister,
              "KEL.Lib.Game.Unit.UnitConfigurationPersister")
