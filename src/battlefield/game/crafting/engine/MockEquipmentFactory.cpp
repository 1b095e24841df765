/*
 * Creates a weapon or an armor from an entity's parameters and links. Type and slots are required
 * and checked first, while the configuration is optional and is passed on as null when it can't be
 * found. The type value then picks the class, and both classes are made from the same arguments.
 */
#include "battlefield/game/crafting/engine/MockEquipmentFactory.h"

#include <optional>
#include <vector>

#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Parameters.h"
#include "battlefield/game/crafting/Requirement.h"
#include "battlefield/game/crafting/Weapon.h"
#include "core/basic/KObject.h"
#include "data/resource/Keys.h"

namespace kel::game::crafting::engine {

using basic::KObject;

mvc::KComponentPtr MockEquipmentFactory::createNewComponent(
    const structure::Key& a_id, const resource::PropertyResourcePtr& a_parameters,
    const resource::ResourceLinksPtr& a_resources) {
    if (a_parameters == nullptr) {
        return nullptr;
    }
    const basic::PropertyCollection& parameters = a_parameters->Properties();
    const auto type = FindParameter<std::int32_t>(parameters, Keys::Equipment().Type);
    std::optional<std::vector<SlotIdPtr>> slots = SlotResource(parameters);
    if (type == nullptr || !slots) {
        return nullptr;
    }
    // Missing links are tolerated here: the configuration is then null, and the equipment is still
    // made.
    const EquipmentConfigurationPtr configuration =
        a_resources != nullptr ? a_resources->FindResourceObject<EquipmentConfiguration>(
                                     resource::Keys::Entry().Configuration, a_resources->Category())
                               : nullptr;
    // The cast accepts whatever integer the parameters hold, so 0 makes an Armor, 1 makes a
    // Weapon, and 2 matches no case and reaches the null return below. Moving the slots inside the
    // cases is fine because each case returns at once.
    switch (static_cast<EquipmentType>(type->Value())) {
        case EquipmentType::Weapon:
            return KObject::Make<Weapon>(a_id, std::move(*slots), configuration, a_resources,
                                         KObject::Make<DummyRequirement>());
        case EquipmentType::Armor:
            return KObject::Make<Armor>(a_id, std::move(*slots), configuration, a_resources,
                                        KObject::Make<DummyRequirement>());
    }
    return nullptr;
}

}  // namespace kel::game::crafting::engine
