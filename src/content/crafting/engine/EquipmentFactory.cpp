/*
 * Turns the parameters of an equipment into a weapon, armor or item component and gives it a
 * translated name. createNewComponent reads the type and the slots, looks for a configuration
 * through the resource links and picks the class to make; deserializeStats sets the name after the
 * base class has handled the stats. Parameters that are absent or incomplete give null.
 */
#include "content/crafting/engine/EquipmentFactory.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/BasicRequirement.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Parameters.h"
#include "battlefield/game/crafting/Weapon.h"
#include "content/translation/Keys.h"
#include "core/basic/KObject.h"
#include "data/resource/Keys.h"
#include "data/translation/Translator.h"

namespace vandrel::crafting::engine {

using kel::basic::KObject;
using kel::structure::Key;
namespace library = kel::game::crafting;

namespace {

// The equipment of the kind, made with the id, slots, configuration and links, costing as the
// equipment of a unit other than a hero.
template <class T>
kel::mvc::KComponentPtr Make(const Key& a_id, std::vector<library::SlotIdPtr> a_slots,
                             library::EquipmentConfigurationPtr a_configuration,
                             kel::resource::ResourceLinksPtr a_resources) {
    return KObject::Make<T>(a_id, std::move(a_slots), std::move(a_configuration),
                            std::move(a_resources),
                            KObject::Make<library::BasicRequirement>(false));
}

}  // namespace

kel::mvc::KComponentPtr EquipmentFactory::createNewComponent(
    const Key& a_id, const kel::resource::PropertyResourcePtr& a_parameters,
    const kel::resource::ResourceLinksPtr& a_resources) {
    if (a_parameters == nullptr) {
        return nullptr;
    }
    const kel::basic::PropertyCollection& parameters = a_parameters->Properties();
    const auto type = library::FindParameter<Key>(parameters, library::Keys::Type().EquipmentType);
    std::optional<std::vector<library::SlotIdPtr>> slots = library::SlotResource(parameters);
    // Type and slots are both required: parameters with a type but no slot list make no component,
    // and neither does the reverse.
    if (type == nullptr || !slots) {
        return nullptr;
    }
    // The configuration is optional. It is looked up under the links' own category, and without
    // links it stays null while the equipment is still made.
    library::EquipmentConfigurationPtr configuration =
        a_resources != nullptr
            ? a_resources->FindResourceObject<library::EquipmentConfiguration>(
                  kel::resource::Keys::Entry().Configuration, a_resources->Category())
            : nullptr;
    const auto& types = library::Keys::Type();
    const Key& kind = type->Value();
    // The type's value picks the class: a value equal to types.Armor fails this test, passes the
    // next and makes a library::Armor. Each branch returns, so the slots are moved out at most
    // once.
    if (kind == types.Weapon) {
        return Make<library::Weapon>(a_id, std::move(*slots), configuration, a_resources);
    }
    if (kind == types.Armor) {
        return Make<library::Armor>(a_id, std::move(*slots), configuration, a_resources);
    }
    if (kind == types.Item) {
        return Make<library::EquipmentItem>(a_id, std::move(*slots), configuration, a_resources);
    }
    // A type other than these three makes nothing, even with valid slots.
    return nullptr;
}

void EquipmentFactory::deserializeStats(const kel::mvc::KComponentPtr& a_component,
                                        const kel::resource::PropertyResource& a_stats) {
    AbstractResourceLinkHolderFactory::deserializeStats(a_component, a_stats);
    // A component that is not equipment, or a null one, fails the cast and gets no name.
    if (auto* equipment = dynamic_cast<library::Equipment*>(a_component.get())) {
        // The category of the stats resource is the text key looked up in the equipment namespace,
        // so the name follows the resource and not the component's id.
        equipment->SetName(Key(kel::translation::Translator::Translation(
            a_stats.ResourceId()->Category(), translation::Keys::Namespace().Equipment)));
    }
}

}  // namespace vandrel::crafting::engine
