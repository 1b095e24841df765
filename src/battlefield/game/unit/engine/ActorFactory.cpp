/*
 * Builds an actor straight from the entity's parameters: check them, turn the slot texts into slot
 * ids, make the actor. Unlike AbstractUnitFactory it makes no squads and attaches no stat
 * converter.
 */
#include "battlefield/game/unit/engine/ActorFactory.h"

#include <cstdint>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Parameters.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/KObject.h"

namespace kel::game::unit::engine {

mvc::KComponentPtr ActorFactory::createNewComponent(
    const structure::Key& a_id, const resource::PropertyResourcePtr& a_parameters,
    const resource::ResourceLinksPtr& a_resources) {
    if (a_parameters == nullptr) {
        return nullptr;
    }
    const basic::PropertyCollection& parameters = a_parameters->Properties();
    const auto type =
        crafting::FindParameter<std::int32_t>(parameters, crafting::Keys::Equipment().Type);
    const auto slotTexts = crafting::FindParameter<std::vector<std::string>>(
        parameters, crafting::Keys::Slot().Resource);
    // The null tests stand first so that the type's value is read only when it exists. An empty
    // text array passes and gives an actor without slots.
    if (type == nullptr || slotTexts == nullptr || type->Value() != 0) {
        return nullptr;
    }
    std::vector<crafting::SlotIdPtr> slots;
    for (const std::string& text : slotTexts->Value()) {
        // Order and repeats are kept: the texts A, B, A give three entries.
        slots.push_back(crafting::MakeSlotId(structure::Key(text)));
    }
    return basic::KObject::Make<Actor>(a_id, structure::Key("Type"), slots, a_resources);
}

}  // namespace kel::game::unit::engine
