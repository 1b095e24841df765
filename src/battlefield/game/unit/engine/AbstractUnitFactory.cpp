/*
 * Makes a unit in three steps: read and check the two parameters, choose between a squad and a
 * single unit, then attach the stat converter before the unit is handed back. The squad test and
 * the maximum level come from the derived factory and are asked anew for each unit.
 */
#include "battlefield/game/unit/engine/AbstractUnitFactory.h"

#include <memory>
#include <optional>
#include <vector>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Parameters.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/LevelBasedStatConverter.h"
#include "battlefield/game/unit/MultiActor.h"
#include "core/basic/KObject.h"

namespace kel::game::unit::engine {

using structure::Key;

mvc::KComponentPtr AbstractUnitFactory::createNewComponent(
    const Key& a_id, const resource::PropertyResourcePtr& a_parameters,
    const resource::ResourceLinksPtr& a_resources) {
    if (a_parameters == nullptr) {
        return nullptr;
    }
    const basic::PropertyCollection& parameters = a_parameters->Properties();
    const auto unitType = crafting::FindParameter<Key>(parameters, crafting::Keys::Type().UnitType);
    const std::optional<std::vector<crafting::SlotIdPtr>> slots =
        crafting::SlotResource(parameters);
    // Both parameters are checked before anything is built, so a refused resource leaves no
    // partial unit. Only the presence of the slots is tested: a list that is present but empty
    // passes.
    if (unitType == nullptr || !slots) {
        return nullptr;
    }
    const Key type = unitType->Value();
    const ActorPtr actor = isSquadType(type)
                               ? basic::KObject::Make<MultiActor>(a_id, type, *slots, a_resources)
                               : basic::KObject::Make<Actor>(a_id, type, *slots, a_resources);
    const crafting::Keys::StatKeys& stat = crafting::Keys::Stat();
    // The converter takes the finished actor, so it can only be made after it; AddStatSet then
    // joins the two.
    const auto converter = basic::KObject::Make<LevelBasedStatConverter>(
        actor, std::vector<Key>{stat.Armor, stat.Damage, stat.RadGain, stat.RadCost}, maxLevel(),
        true);
    (void)actor->AddStatSet(converter);
    return actor;
}

}  // namespace kel::game::unit::engine
