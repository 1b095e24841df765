/*
 * Builds a Part from an entity's parameters and links in one pass: read the type and the slots,
 * check both, then hand the slots over to the new part.
 */
#include "battlefield/game/crafting/engine/EquipmentStatSetFactory.h"

#include <optional>
#include <vector>

#include "battlefield/game/crafting/EquipmentStatSet.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Parameters.h"
#include "core/basic/KObject.h"

namespace kel::game::crafting::engine {

mvc::KComponentPtr EquipmentStatSetFactory::createNewComponent(
    const structure::Key& a_id, const resource::PropertyResourcePtr& a_parameters,
    const resource::ResourceLinksPtr& a_resources) {
    if (a_parameters == nullptr) {
        return nullptr;
    }
    const basic::PropertyCollection& parameters = a_parameters->Properties();
    const auto type = FindParameter<std::int32_t>(parameters, Keys::EquipmentStatSet().Type);
    std::optional<std::vector<SlotIdPtr>> slots = SlotResource(parameters);
    // The null test has to come before the value is read. A type of 1 (Modifier) ends here even
    // when its slots are valid.
    if (type == nullptr || !slots ||
        type->Value() != static_cast<std::int32_t>(EquipmentStatSetType::Part)) {
        return nullptr;
    }
    return basic::KObject::Make<Part>(a_id, std::move(*slots), a_resources);
}

}  // namespace kel::game::crafting::engine
