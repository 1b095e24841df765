// CraftingController::Load: the assets a selector chooses, loaded from the controller's managers.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/unit/Actor.h"
#include "content/crafting/CraftingController.h"
#include "content/crafting/ResourceSelectors.h"
#include "content/db/Keys.h"
#include "content/unit/Keys.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/resource/Keys.h"
#include "mechanics/abilities/Keys.h"

namespace vandrel::crafting {

using kel::structure::Key;

namespace {

const char* const kTag = "CraftingController";

// The keys in first-seen order, each once.
std::vector<Key> Distinct(const std::vector<Key>& a_keys) {
    // The linear search against the result keeps the order of the input: {a, b, a} gives {a, b}.
    std::vector<Key> distinct;
    for (const Key& key : a_keys) {
        if (std::find(distinct.begin(), distinct.end(), key) == distinct.end()) {
            distinct.push_back(key);
        }
    }
    return distinct;
}

// Appends the key unless the list already holds it, so a list filled through this function alone
// keeps first-seen order without repeats.
void AddOnce(std::vector<Key>& a_keys, const Key& a_key) {
    if (std::find(a_keys.begin(), a_keys.end(), a_key) == a_keys.end()) {
        a_keys.push_back(a_key);
    }
}

// The kinds the selector lists for the family; none when it lists none.
std::vector<Key> KindsOf(const kel::resource::ResourceSelector& a_selector, const Key& a_family) {
    // A family the selector does not list comes back as a null pointer; turned into an empty list,
    // it makes loadResource start nothing for that family.
    const std::vector<Key>* kinds = a_selector.KeysOf(a_family);
    return kinds != nullptr ? *kinds : std::vector<Key>{};
}

// The first template kind of the list (a kind of the namespace "Prefab"); none without one.
Key TemplateKind(const std::vector<Key>& a_kinds) {
    const Key& templates = kel::resource::Keys::Entry().Template;
    for (const Key& kind : a_kinds) {
        // A family's list may mix template and sprite kinds, so kinds of other namespaces are
        // passed over instead of ending the search.
        if (kind.Namespace() == templates) {
            return kind;
        }
    }
    return Key();
}

// The equipment mounted in the design's slots, in slot order.
void AddMountedEquipment(const kel::game::configuration::AbstractUnitConfiguration& a_design,
                         std::vector<Key>& a_equipment) {
    // Nothing is filtered here: equipment mounted in several slots or designs is appended each
    // time, and Load removes the repeats with Distinct.
    for (const auto& [slot, equipment] : a_design.EquipmentsIds()) {
        a_equipment.push_back(equipment);
    }
}

}  // namespace

// Works in two steps: the selector's class decides the unit types, equipment and heroes, then the
// kind lists decide which of their assets are loaded. Every load that is started goes into one
// list, and the returned completeable is made from that list. A selector class that matches no
// branch leaves the unit types and equipment empty, so no load is started for it.
std::shared_ptr<kel::basic::ICompleteable> CraftingController::Load(
    const kel::resource::ResourceSelector& a_selector) {
    Init();
    const auto& families = vandrel::db::Keys::Tables();
    const auto& namespaces = kel::resource::Keys::Entry();
    if (a_selector.Unload() == kel::resource::ResourceSelector::UnloadMode::Now) {
        kel::debug::Logger::Warning(kTag,
                                    "CraftingController unloads nothing; the unload mode "
                                    "Now is taken as None");
    }

    const std::vector<Key> unitKinds = KindsOf(a_selector, families.Unit);
    const std::vector<Key> equipmentKinds = KindsOf(a_selector, families.Equipment);
    // Without a template kind the returned key is empty and tests false, so the factory is left
    // with the resource key it already has. The same holds for the equipment factory below.
    if (const Key kind = TemplateKind(unitKinds); kind && m_unitFactory.Get() != nullptr) {
        m_unitFactory->SetResourceKey(kind);
    }
    if (const Key kind = TemplateKind(equipmentKinds);
        kind && m_equipmentFactory.Get() != nullptr) {
        m_equipmentFactory->SetResourceKey(kind);
    }

    Completables started;
    std::vector<Key> unitTypes;
    std::vector<Key> equipment;
    // This cast also succeeds for faction and deck list selectors, which derive from
    // HeroResourceSelector. Its branch therefore has to stay last in the chain; placed earlier, it
    // would take them over and their units and equipment would not be collected.
    const auto* heroes = dynamic_cast<const HeroResourceSelector*>(&a_selector);
    if (dynamic_cast<const UnitBasicResourceSelector*>(&a_selector) != nullptr) {
        unitTypes = m_unitTypeKeys;
    } else if (const auto* faction = dynamic_cast<const FactionResourceSelector*>(&a_selector)) {
        const auto& types = unit::Keys::UnitTypes::FactionUnits(faction->Faction());
        unitTypes.assign(types.begin(), types.end());
        // The faction's unit types are loaded even when the player has no design of them; the
        // designs add just the equipment.
        for (const auto& [id, design] : m_unitConfigurationDB->UnitConfigurations().Entries()) {
            if (std::find(unitTypes.begin(), unitTypes.end(), design->UnitTypeId()) !=
                unitTypes.end()) {
                AddMountedEquipment(*design, equipment);
            }
        }
        if (faction->LoadHeroes()) {
            // Every hero sprite is loaded here, so the selector's "Hero" kinds play no part; they
            // are read in the deck list branch alone.
            started.push_back(m_heroSpriteResourceMngr->LoadAll());
        }
    } else if (const auto* type = dynamic_cast<const UnitTypeResourceSelector*>(&a_selector)) {
        unitTypes = {type->UnitType()};
        equipment = equipmentOfUnitType(type->UnitType());
    } else if (const auto* decks = dynamic_cast<const DeckListResourceSelector*>(&a_selector)) {
        std::vector<Key> deckHeroes;
        for (const auto& deck : decks->Decks()) {
            // A null deck is passed over and the remaining decks still count.
            if (deck == nullptr) {
                continue;
            }
            // Two decks with the same hero ask for it once, and unit types are handled the same
            // way. The equipment keeps its repeats until Distinct.
            AddOnce(deckHeroes, deck->Hero());
            for (const auto& design : deck->UnitConfigurations()) {
                AddOnce(unitTypes, design->UnitTypeId());
                AddMountedEquipment(*design, equipment);
            }
        }
        if (decks->LoadHeroes()) {
            // Without a sprite kind listed for the "Hero" family this starts nothing, even with
            // LoadHeroes true.
            loadResource(*m_heroSpriteResourceMngr, namespaces.Sprite, deckHeroes,
                         KindsOf(a_selector, families.Hero), started);
        }
    } else if (heroes != nullptr && heroes->LoadHeroes()) {
        started.push_back(m_heroSpriteResourceMngr->LoadAll());
    }

    // Both calls get the full list of unit kinds, and loadResource picks out those of its
    // namespace. With no unit types, as for a hero selector, both return without a load.
    loadResource(*m_unitTemplateResourceMngr, namespaces.Template, unitTypes, unitKinds, started);
    loadResource(*m_unitSpriteResourceMngr, namespaces.Sprite, unitTypes, unitKinds, started);
    // The check is needed because loadEquipment starts loading the set icons whatever its list
    // holds; without it a hero selector would load them too.
    if (!equipment.empty()) {
        loadEquipment(Distinct(equipment), equipmentKinds, started);
    }
    return kel::basic::KObject::Make<kel::basic::CompleteableCompressor>(started);
}

// Keeps the kinds of one namespace and starts a single load for all the categories with them. From
// one template kind and one sprite kind, a call for the sprite namespace keeps just the second.
// When no category or no matching kind is left, the manager is not called and a_started stays as
// it was.
template <class T>
void CraftingController::loadResource(kel::resource::AssetResourceManager<T>& a_manager,
                                      const Key& a_namespace, const std::vector<Key>& a_categories,
                                      const std::vector<Key>& a_kinds, Completables& a_started) {
    std::vector<Key> kinds;
    for (const Key& kind : a_kinds) {
        if (kind.Namespace() == a_namespace) {
            kinds.push_back(kind);
        }
    }
    if (a_categories.empty() || kinds.empty()) {
        return;
    }
    a_started.push_back(a_manager.Load(a_manager.AssetResources(a_categories, kinds, false)));
}

// Goes by what could be mounted, not by what is: the first default design of the type is built
// into a unit to learn its slots, and equipment that fits at least one of them is returned.
std::vector<Key> CraftingController::equipmentOfUnitType(const Key& a_unitType) {
    kel::game::configuration::UnitConfigurationPtr design;
    for (const auto& [id, candidate] :
         m_defaultUnitConfigurationDB->UnitConfigurations().Entries()) {
        if (candidate->UnitTypeId() == a_unitType) {
            design = candidate;
            break;
        }
    }
    const kel::game::unit::ActorPtr unit =
        design != nullptr ? m_unitLoader->Template(design, Key()) : nullptr;
    // Reached both when no design matches and when the loader returns no unit. The empty result
    // makes Load skip loadEquipment.
    if (unit == nullptr) {
        kel::debug::Logger::Warning(
            kTag, kel::Format("CraftingController finds no default design of {0}; only its unit "
                              "assets are loaded",
                              a_unitType));
        return {};
    }
    const auto slots = unit->SupportedSlots();
    const Key& slotResource = kel::game::crafting::Keys::Slot().Resource;
    std::vector<Key> fitting;
    for (const auto& resource : m_equipmentPropertyResourceMngr->TypedResources()) {
        // Just the parameter resource of an equipment that states its slots can be matched; the
        // other property resources of the manager are skipped.
        if (!(resource->ResourceId()->Id() == kel::resource::Keys::Entry().Parameter) ||
            !resource->Properties().HasProperty(slotResource)) {
            continue;
        }
        const auto fits = kel::basic::TypedProperty<std::vector<Key>>(
            resource->Properties().Property(slotResource));
        if (fits == nullptr) {
            continue;
        }
        const std::vector<Key> fitted = fits->Value();
        // One shared slot is enough: a unit with slots {A, B} takes equipment that fits {B, C},
        // but not equipment that fits {C} alone.
        const bool fitsASlot =
            std::any_of(slots.begin(), slots.end(), [&fitted](const auto& a_slot) {
                return std::find(fitted.begin(), fitted.end(), a_slot->Id()) != fitted.end();
            });
        if (fitsASlot) {
            // The category identifies the equipment, and loadEquipment passes it on as the
            // category of the templates and sprites to load.
            fitting.push_back(resource->ResourceId()->Category());
        }
    }
    return fitting;
}

// Besides the equipment's own assets this loads those of its abilities. They are found from the
// ability side: each ability configuration names its equipment, and its ConfigId leads to the
// sprite and the module templates.
void CraftingController::loadEquipment(std::vector<Key> a_equipment,
                                       const std::vector<Key>& a_kinds, Completables& a_started) {
    const auto& namespaces = kel::resource::Keys::Entry();
    a_started.push_back(m_setIconManager->LoadAll());
    loadResource(*m_equipmentTemplateResourceMngr, namespaces.Template, a_equipment, a_kinds,
                 a_started);
    loadResource(*m_equipmentSpriteResourceMngr, namespaces.Sprite, a_equipment, a_kinds,
                 a_started);

    // The abilities of the equipment: their card sprites, the shared ability template and
    // their module templates.
    std::vector<Key> sprites;
    // The list starts with the shared template's key, so it is not empty even when none of the
    // equipment has an ability.
    std::vector<Key> templates{kel::game::capability::Keys::Tables().Ability};
    for (const auto& ability : m_abilityConfigurationDB->AbilityConfigurations()) {
        if (std::find(a_equipment.begin(), a_equipment.end(), ability->EquipmentKey()) ==
            a_equipment.end()) {
            continue;
        }
        // An ability missing from the sprite table can still add its modules, and the other way
        // round. AddOnce reduces a sprite or module shared by several abilities to one request.
        if (const auto sprite = m_abilitySpriteResources.find(ability->ConfigId());
            sprite != m_abilitySpriteResources.end()) {
            AddOnce(sprites, sprite->second);
        }
        if (const auto modules = m_abilityModuleTemplates.find(ability->ConfigId());
            modules != m_abilityModuleTemplates.end()) {
            for (const Key& module : modules->second) {
                AddOnce(templates, module);
            }
        }
    }
    const auto& templateKinds = kel::resource::Keys::Template();
    // The ability kinds are fixed here and not taken from the selector, whose equipment kinds
    // apply to the two loads above. If no ability has a sprite, this call starts nothing.
    loadResource(*m_abilitySpriteResourceMngr, namespaces.Sprite, sprites,
                 {kel::resource::Keys::Sprite().AbilityCardSprite}, a_started);
    loadResource(*m_abilityModuleTemplateResourceMngr, namespaces.Template, templates,
                 {templateKinds.AbilityTemplate, templateKinds.AbilityModuleTemplate}, a_started);
}

}  // namespace vandrel::crafting
