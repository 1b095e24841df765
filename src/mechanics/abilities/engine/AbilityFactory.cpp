/*
 * Builds an ability out of its resource links, and later the views of its modules.
 * createNewComponent goes through the module keys: the first module found fixes the target type
 * and with it the command, each module's class follows from its module type and that target type,
 * and the filters of all modules are joined into one chain. createBehavior takes the modules back
 * from the ability's behavior and instantiates a template for those that name one. A module or
 * filter that cannot be built is left out, while an unknown target type ends the creation.
 */
#include "mechanics/abilities/engine/AbilityFactory.h"

#include <array>
#include <optional>
#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/target/EnemyActorTargetFilter.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/resource/Keys.h"
#include "data/resource/ResourceHelper.h"
#include "data/translation/Keys.h"
#include "data/translation/Translator.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/behavior/LaneTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/NodeTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/SelfTargetAbilityBehavior.h"
#include "mechanics/abilities/engine/AbilityModuleKBehavior.h"
#include "mechanics/abilities/engine/ModularAbilityKBehavior.h"
#include "mechanics/abilities/modules/AbstractRepairAbilityModule.h"
#include "mechanics/abilities/modules/ActorInstantDestroyAbilityModule.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/abilities/modules/MeleeCombatAbilityModule.h"
#include "mechanics/abilities/modules/StatModifyingAbilityModule.h"
#include "mechanics/abilities/target/AllowAllTargetFilter.h"
#include "mechanics/abilities/target/FriendActorTargetFilter.h"
#include "mechanics/abilities/target/UnitTypeActorTargetFilter.h"
#include "platform/engine/Engine.h"

namespace kel::game::capability::engine {

using basic::IPropertyAccess;
using basic::KObject;
using modules::AbilityModulePtr;
using resource::PropertyResource;
using resource::PropertyResourcePtr;
using resource::ResourceLinks;
using structure::Key;

namespace {

const char* const kTag = "AbilityFactory";

// The value of the Property<T> under the key; none when it is missing or of another type.
template <class T>
std::optional<T> ValueOf(const IPropertyAccess& a_access, const Key& a_key) {
    // Asked first, so that Property is not called for a key the access does not hold.
    if (!a_access.HasProperty(a_key)) {
        return std::nullopt;
    }
    if (const auto typed = basic::TypedProperty<T>(a_access.Property(a_key))) {
        return typed->Value();
    }
    return std::nullopt;
}

// The links' property resource of the kind and category; none otherwise.
PropertyResourcePtr PropertyResourceOf(const ResourceLinks& a_links, const Key& a_kind,
                                       const Key& a_category) {
    // The cast also gives null when the links hold a resource of another class under that kind and
    // category.
    return std::dynamic_pointer_cast<PropertyResource>(a_links.FindResource(a_kind, a_category));
}

// Gives every module class a creation function of the same signature, so the table below can hold
// plain function pointers.
template <class M>
AbilityModulePtr Make(const Key& a_id) {
    return KObject::Make<M>(a_id);
}

struct ModuleClass {
    // The keys are held by reference and must live as long as the table, which is never destroyed.
    const Key& moduleType;
    const Key& targetType;
    AbilityModulePtr (*make)(const Key&);
};

// The module classes by module type and target kind; a pair not listed has no class.
const std::vector<ModuleClass>& ModuleClasses() {
    using namespace modules;
    using namespace behavior;
    const Key& unit = OneActorTargetAbilityBehavior::k_type();
    const Key& self = SelfTargetAbilityBehavior::k_type();
    const Key& node = NodeTargetAbilityBehavior::k_type();
    const Key& lane = LaneTargetAbilityBehavior::k_type();
    const Key& projectile = FireProjectileAbilityModule::k_type();
    const Key& melee = MeleeCombatAbilityModule::k_type();
    const Key& modifier = StatModifyingAbilityModule::k_type();
    const Key& destroy = ActorInstantDestroyAbilityModule::k_type();
    const Key& repair = RepairActorAbilityModule::k_type();
    // Built on the first call and deliberately never freed, so it stays usable while other static
    // objects are destroyed at exit. One class may serve several targets: melee has the same class
    // for all four, while projectile has one class for a unit and another for a node. Projectile
    // with lane has no row, so CreateModule returns null for it.
    static const auto* const table = new std::vector<ModuleClass>{
        {projectile, unit, &Make<FireProjectileAbilityModule>},
        {projectile, node, &Make<FireProjectileToNodeAbilityModule>},
        {melee, unit, &Make<MeleeCombatAbilityModule>},
        {melee, self, &Make<MeleeCombatAbilityModule>},
        {melee, node, &Make<MeleeCombatAbilityModule>},
        {melee, lane, &Make<MeleeCombatAbilityModule>},
        {modifier, unit, &Make<StatModifyingAbilityModule>},
        {modifier, self, &Make<StatModifyingAbilityModule>},
        {modifier, node, &Make<StatModifyingToNodeAbilityModule>},
        {destroy, unit, &Make<ActorInstantDestroyAbilityModule>},
        {destroy, self, &Make<ActorInstantDestroyAbilityModule>},
        {destroy, node, &Make<ActorInstantDestroyAbilityModule>},
        {destroy, lane, &Make<ActorInstantDestroyAbilityModule>},
        {repair, unit, &Make<RepairActorAbilityModule>},
        {repair, self, &Make<RepairActorAbilityModule>},
        {repair, node, &Make<RepairNodeAbilityModule>},
    };
    return *table;
}

}  // namespace

AbilityModulePtr AbilityFactory::CreateModule(const Key& a_moduleType, const Key& a_targetType,
                                              const Key& a_id) {
    for (const ModuleClass& entry : ModuleClasses()) {
        // Both keys must match, as the module type alone does not settle the class: repair on a
        // node needs another class than repair on a unit.
        if (entry.moduleType == a_moduleType && entry.targetType == a_targetType) {
            return entry.make(a_id);
        }
    }
    return nullptr;
}

std::shared_ptr<behavior::ModularAbilityBehavior> AbilityFactory::CreateCommand(
    const Key& a_targetType, const std::shared_ptr<capability::Ability>& a_ability) {
    using namespace behavior;
    // These are the same four target types that the module table uses. A new target type needs a
    // branch here and rows in that table; with only the branch, the command is made but no module
    // class is found for it.
    if (a_targetType == OneActorTargetAbilityBehavior::k_type()) {
        return KObject::Make<OneActorTargetAbilityBehavior>(a_ability);
    }
    if (a_targetType == NodeTargetAbilityBehavior::k_type()) {
        return KObject::Make<NodeTargetAbilityBehavior>(a_ability);
    }
    if (a_targetType == LaneTargetAbilityBehavior::k_type()) {
        return KObject::Make<LaneTargetAbilityBehavior>(a_ability);
    }
    if (a_targetType == SelfTargetAbilityBehavior::k_type()) {
        return KObject::Make<SelfTargetAbilityBehavior>(a_ability);
    }
    return nullptr;
}

mvc::KComponentPtr AbilityFactory::createNewComponent(
    const Key& a_id, const PropertyResourcePtr& a_parameters,
    const resource::ResourceLinksPtr& a_resources) {
    const auto& types = Keys::Types();
    const auto& kinds = resource::Keys::Entry();
    const std::optional<std::vector<Key>> moduleKeys =
        a_parameters != nullptr
            ? ValueOf<std::vector<Key>>(a_parameters->Properties(), types.AbilityModule)
            : std::nullopt;
    // Without the module list or the links there is nothing to build from. An empty list is
    // accepted: it gives an ability with no command, no name and the filter that allows all
    // targets.
    if (!moduleKeys || a_resources == nullptr) {
        return nullptr;
    }
    // The ability receives the same links, because the module views look up their templates
    // through its Resources.
    auto ability = KObject::Make<capability::Ability>(a_id, a_resources);
    std::vector<Key> filterIds;
    std::shared_ptr<behavior::ModularAbilityBehavior> command;
    Key targetType;
    AbilityModulePtr mainModule;
    for (const Key& moduleKey : *moduleKeys) {
        // The module key is the category of the module's own resources, which were merged into the
        // ability's links.
        const PropertyResourcePtr parameters =
            PropertyResourceOf(*a_resources, kinds.Parameter, moduleKey);
        if (parameters == nullptr) {
            debug::Logger::Error(kTag, Format("Module {0} cannot be found in {1}", moduleKey,
                                              a_resources->Category()));
            // This comes before the target type is chosen, so when the first module is missing,
            // the next one found decides it.
            continue;
        }
        // The command is made once, from the first module found. The TargetType of later modules
        // is not read: if the first says node and the second says unit, the second module's class
        // is still looked up for node.
        if (command == nullptr) {
            targetType = ValueOf<Key>(parameters->Properties(), types.TargetType).value_or(Key());
            command = CreateCommand(targetType, ability);
            if (command == nullptr) {
                debug::Logger::Error(
                    kTag, Format("Ability {0} has unknown target type {1}", a_id, targetType));
                // Without a command there is nothing to add the modules to, so the whole ability
                // is given up, not just this module.
                return nullptr;
            }
        }
        const Key moduleType =
            ValueOf<Key>(parameters->Properties(), types.AbilityModuleType).value_or(Key());
        const AbilityModulePtr module = CreateModule(moduleType, targetType, moduleKey);
        if (module == nullptr) {
            debug::Logger::Error(kTag, Format("Ability {0} has no module class for {1} with "
                                              "target type {2}",
                                              a_id, moduleType, targetType));
            // A module without a class adds neither stats nor filters, as both are handled further
            // down. If it was the first one found, its target type still holds for the ability.
            continue;
        }
        if (const PropertyResourcePtr stats =
                PropertyResourceOf(*a_resources, kinds.Stat, moduleKey)) {
            // The stats go onto the module before it is asked whether it is the main one, and
            // before its Sprite and Template properties are looked for. A module without a stat
            // resource just goes on without them.
            resource::ResourceHelper::DeserilizeAndAddAsStat(*module, stats->Properties());
        }
        if (module->IsMainModule()) {
            if (mainModule != nullptr) {
                debug::Logger::Error(kTag, Format("Multiple main modules defined {0} and {1}",
                                                  mainModule->Id(), module->Id()));
            }
            // The last main module wins. With A and then B both main, the log names A and B, and B
            // gives the ability its name.
            mainModule = module;
        }
        const std::vector<Key> filters =
            ValueOf<std::vector<Key>>(parameters->Properties(), types.TargetFilter)
                .value_or(std::vector<Key>{});
        // Filter ids are collected in module order and then in the order within each module; an id
        // that occurs twice is kept twice.
        filterIds.insert(filterIds.end(), filters.begin(), filters.end());
        command->AddAbilityModule(module);
    }
    // Set once after the loop, because the chain spans the filters of all modules.
    ability->SetTargetFilter(createFilterHierarchy(*a_resources, filterIds));
    if (mainModule != nullptr) {
        // A main module with a sprite is named by the translation of its id; otherwise the name is
        // generated from the ability. This runs last so that the generator sees the ability with
        // its modules and filter in place. An ability without a main module gets no name here.
        const std::string name = mainModule->HasProperty(kinds.Sprite)
                                     ? translation::Translator::Translation(
                                           mainModule->Id(), translation::Keys::Namespace().Ability)
                                     : m_generator.GenerateName(*ability);
        (void)ability->SetProperty<std::string>(crafting::Keys::Stat().Name, name);
    }
    return ability;
}

std::shared_ptr<target::ActorTargetFilter> AbilityFactory::createFilterHierarchy(
    const ResourceLinks& a_resources, const std::vector<Key>& a_filterIds) {
    const auto& kinds = resource::Keys::Entry();
    // The outermost filter so far; null until the first one is made.
    std::shared_ptr<target::ActorTargetFilter> head;
    for (const Key& filterId : a_filterIds) {
        const PropertyResourcePtr parameters =
            PropertyResourceOf(a_resources, kinds.Parameter, filterId);
        if (parameters == nullptr) {
            debug::Logger::Error(kTag, Format("Filter {0} cannot be found in {1}", filterId,
                                              a_resources.Category()));
            continue;
        }
        const Key type =
            ValueOf<Key>(parameters->Properties(), Keys::Types().TargetFilterType).value_or(Key());
        std::shared_ptr<target::ActorTargetFilter> filter;
        if (type == target::FriendActorTargetFilter::k_type()) {
            filter = std::make_shared<target::FriendActorTargetFilter>();
        } else if (type == target::EnemyActorTargetFilter::k_type()) {
            filter = std::make_shared<target::EnemyActorTargetFilter>();
        } else if (type == target::UnitTypeActorTargetFilter::k_type()) {
            const PropertyResourcePtr stats = PropertyResourceOf(a_resources, kinds.Stat, filterId);
            std::optional<std::vector<Key>> unitTypes =
                stats != nullptr ? ValueOf<std::vector<Key>>(stats->Properties(),
                                                             crafting::Keys::Type().UnitType)
                                 : std::nullopt;
            // The lack of unit types is logged, but the filter still joins the chain, with an
            // empty list of types.
            if (!unitTypes) {
                debug::Logger::Error(kTag, Format("Filter {0} has no UnitType in {1}", filterId,
                                                  a_resources.Category()));
            }
            filter = std::make_shared<target::UnitTypeActorTargetFilter>(
                std::move(unitTypes).value_or(std::vector<Key>{}));
        } else {
            continue;
        }
        // Each new filter decorates the chain built so far. Ids F1, F2, F3 end with F3 as head,
        // which decorates F2, which decorates F1; the first filter decorates nothing.
        if (head != nullptr) {
            filter->Decorate(head);
        }
        head = std::move(filter);
    }
    // Covers both an empty id list and ids that gave no filter, so the caller always gets a filter
    // and never null.
    if (head == nullptr) {
        return std::make_shared<target::AllowAllTargetFilter>();
    }
    return head;
}

mvc::engine::KComponentKBehavior* AbilityFactory::createBehavior(
    const basic::IncrementalIdPtr& a_id, const mvc::KComponentPtr& a_component) {
    mvc::engine::KComponentKBehavior* view =
        AbstractResourceLinkHolderFactory::createBehavior(a_id, a_component);
    if (view == nullptr) {
        return nullptr;
    }
    auto* modular = dynamic_cast<ModularAbilityKBehavior*>(view);
    if (modular == nullptr) {
        // The base made a view of another kind. Its component is taken off again before the null
        // result tells the caller that there is no usable view.
        view->RemoveComponent();
        return nullptr;
    }
    // A component that is not an Ability keeps its view, only without module views. The id serves
    // just as the log tag, and a missing one becomes an empty key.
    if (const auto* ability = dynamic_cast<const capability::Ability*>(a_component.get())) {
        createAbilityModularBehavior(a_id != nullptr ? a_id->Id() : Key(), *ability, *modular);
    }
    return modular;
}

void AbilityFactory::createAbilityModularBehavior(const Key& a_tag,
                                                  const capability::Ability& a_ability,
                                                  ModularAbilityKBehavior& a_view) const {
    const auto command =
        std::dynamic_pointer_cast<behavior::ModularAbilityBehavior>(a_ability.Behavior());
    // An ability built from an empty module list, or with none of its modules found, has no
    // command and so needs no module views.
    if (command == nullptr) {
        return;
    }
    for (const AbilityModulePtr& module : command->Modules()) {
        createAbilityBehaviorModule(a_tag, a_ability, module, a_view);
    }
}

void AbilityFactory::createAbilityBehaviorModule(const Key& a_tag,
                                                 const capability::Ability& a_ability,
                                                 const AbilityModulePtr& a_module,
                                                 ModularAbilityKBehavior& a_view) const {
    const std::optional<Key> prefab = ValueOf<Key>(*a_module, resource::Keys::Entry().Template);
    // The template is optional. A module that names none has no view of its own, which is not
    // logged as an error.
    if (!prefab) {
        return;
    }
    const resource::ResourceLinksPtr links = a_ability.Resources();
    const Key& kind = resource::Keys::Template().AbilityModuleTemplate;
    // A template resource, or a template asset once loaded.
    const auto moduleTemplate =
        links != nullptr ? links->FindResourceObject<platform::Template>(kind, *prefab) : nullptr;
    // Missing links and a missing template end up in the same message, and the other modules still
    // get their views.
    if (moduleTemplate == nullptr) {
        debug::Logger::Error(a_tag,
                             Format("Cant find Resource in {0} for {1}", a_ability.Id(), *prefab));
        return;
    }
    platform::SceneObject* instance =
        platform::Engine::Current().Instantiate(*moduleTemplate, &a_view.Object());
    auto* moduleView =
        instance != nullptr ? instance->GetBehavior<AbilityModuleKBehavior>() : nullptr;
    // Catches both a failed instantiation and an instance without the expected behavior. The links
    // can be used in the message because the template above was found through them, so they are
    // not null.
    if (moduleView == nullptr) {
        debug::Logger::Error(
            a_tag, Format("Cant find AbilityModuleKBehavior in {0}", links->Find(kind, *prefab)));
        return;
    }
    // The module is set first, so that the ability's view receives a module view that already has
    // its component.
    moduleView->SetComponent(a_module);
    a_view.AddModule(moduleView);
}

}  // namespace kel::game::capability::engine
