#pragma once
// UnitConfigurationHelper: compares a configured actor with a unit configuration (the crafting
// screen asks whether leaving needs the save dialog) and copies an actor.

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/TypeName.h"

namespace kel::game::unit {

class UnitConfigurationHelper {
public:
    UnitConfigurationHelper() = delete;

    // True only when neither is none, the actor's configuration id (its configuration's, else
    // its "UnitConfigurationKey" tag) is the configuration's, every slot the configuration names
    // holds equipment of that key (or equipment without links or category), every other slot is
    // empty, and the actor has exactly the configuration's abilities.
    [[nodiscard]] static bool Equals(const ActorPtr& a_actor,
                                     const configuration::UnitConfigurationPtr& a_configuration);
    // A new plain Actor with the actor's id, unit type, slots, links and configuration, into
    // which the same equipment objects are mounted slot by slot; none for none.
    [[nodiscard]] static ActorPtr CopyActor(const ActorPtr& a_actor);
};

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::UnitConfigurationHelper, "KEL.Lib.Game.Unit.UnitConfigurationHelper")
