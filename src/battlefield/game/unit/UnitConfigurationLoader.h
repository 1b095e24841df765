#pragma once
// UnitConfigurationLoader: loads a unit of a configuration through the unit configurator,
// mounting every configured slot without confirming it. No code of the game uses it.

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::unit {

class UnitConfigurationLoader {
public:
    explicit UnitConfigurationLoader(UnitConfiguratorPtr a_unitConfigurator);

    // The configurator's Current loaded under the unique id with the configured equipment;
    // none when the unit cannot be loaded.
    [[nodiscard]] ActorPtr Load(const structure::Key& a_uniqueId,
                                const configuration::UnitConfigurationPtr& a_configuration);

private:
    UnitConfiguratorPtr m_unitConfigurator;
};

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::UnitConfigurationLoader, "KEL.Lib.Game.Unit.UnitConfigurationLoader")
