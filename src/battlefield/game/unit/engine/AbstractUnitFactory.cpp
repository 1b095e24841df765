#include "battlefield/game/unit/engine/AbstractUnitFactory.h"

#include <memory>
#include <vector>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/LevelBasedStatConverter.h"
#include "battlefield/game/unit/MultiActor.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"

namespace kel::game::unit::engine {

using structure::Key;

mvc::KComponentPtr AbstractUnitFactory::createNewComponent(
    const Key& a_id, const resource::PropertyResourcePtr& a_parameters,
    const resource::ResourceLinksPtr& a_resources) {
    if (a_parameters == nullptr) {
        return nullptr;
    }
    const basic::PropertyCollection& parameters = a_parameters->Properties();
    const Key& unitTypeKey = crafting::Keys::Type().UnitType;
    const Key& slotKey = crafting::Keys::Slot().Resource;
    if (!parameters.HasProperty(unitTypeKey) || !parameters.HasProperty(slotKey)) {
        return nullptr;
    }
    const auto unitType = basic::TypedProperty<Key>(parameters.Property(unitTypeKey));
    const auto slotKeys = basic::TypedProperty<std::vector<Key>>(parameters.Property(slotKey));
    if (unitType == nullptr || slotKeys == nullptr) {
        return nullptr;
    }
    std::vector<crafting::SlotIdPtr> slots;
    for (const Key& key : slotKeys->Value()) {
        slots.push_back(crafting::MakeSlotId(key));
    }
    const Key type = unitType->Value();
    const ActorPtr actor = isSquadType(type)
                               ? basic::KObject::Make<MultiActor>(a_id, type, slots, a_resources)
                               : basic::KObject::Make<Actor>(a_id, type, slots, a_resources);
    const crafting::Keys::StatKeys& stat = crafting::Keys::Stat();
    const auto converter = basic::KObject::Make<LevelBasedStatConverter>(
        actor, std::vector<Key>{stat.Armor, stat.Damage, stat.RadGain, stat.RadCost}, maxLevel(),
        true);
    (void)actor->AddStatSet(converter);
    return actor;
}

}  // namespace kel::game::unit::engine
