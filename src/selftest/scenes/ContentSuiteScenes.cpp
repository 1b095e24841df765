/*
 * Builds the scenes of the ability and unit configuration suites. A scene that needs no data is
 * just the suite component on its object; the others first put factories or manager views on child
 * objects and then hand pointers to them to the component. One Onager and one hull are described
 * once, as property lists and view templates, and reach the suites by two paths: as editor records
 * in manager views for the persister suite, and as resource links in list models for the node
 * transition suite. The ids and slot keys on both paths must agree, because the entities are
 * matched by key.
 */
#include "selftest/scenes/ContentSuiteScenes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/crafting/engine/MockEquipmentFactory.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Position.h"
#include "battlefield/game/map/engine/LaneMap.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "battlefield/game/unit/engine/UnitConfiguratorKBehavior.h"
#include "battlefield/game/unit/engine/UnitViews.h"
#include "content/unit/Keys.h"
#include "content/unit/engine/UnitFactory.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/ResourceLinksListModel.h"
#include "data/resource/TemplateResource.h"
#include "data/resource/engine/PropertyResourceManagerKBehavior.h"
#include "data/resource/engine/PropertyResourceSerialized.h"
#include "data/resource/engine/PropertySerialized.h"
#include "data/resource/engine/ResourceManagerFactory.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "mechanics/abilities/engine/AbilityFactory.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "selftest/suites/AbilityDatabaseSuites.h"
#include "selftest/suites/UnitConfigurationSuites.h"

namespace kel::testing {
namespace {

using basic::KObject;
using structure::Key;
namespace records = resource::engine;

constexpr const char* kAbilityGroup = "AbilityTests";
constexpr const char* kUnitGroup = "UnitConfigurationTests";

// For components that need no scene data: the builder does nothing but add T to the component's
// object. T appears in no parameter, so each call has to name it.
template <class T>
SuiteScene Suite(const char* a_group, const char* a_name) {
    return ComponentScene(a_group, a_name,
                          [](platform::SceneObject& a_component) { a_component.AddBehavior<T>(); });
}

// A child of the object with the behaviour.
template <class B, class... Args>
B* Child(platform::SceneObject& a_parent, const char* a_name, Args&&... a_args) {
    // The object is created through the parent's own engine, so a caller needs only the parent.
    // The remaining arguments are forwarded to the behaviour that is added.
    return a_parent.GetEngine()
        .CreateObject(a_name, &a_parent)
        ->AddBehavior<B>(std::forward<Args>(a_args)...);
}

// A factory of the kind on a child of the object, reading the view templates of the game's
// model kind.
template <class F>
F* Factory(platform::SceneObject& a_parent, const char* a_name) {
    F* factory = Child<F>(a_parent, a_name);
    // TemplateRecord and Entity file their views under this same kind. If the kind is changed
    // here, it has to change there too, or the factories look for views under a kind that holds
    // none.
    factory->SetResourceKey(resource::Keys::Template().GameModel);
    return factory;
}

// The Onager of the suites: a unit of type "Council.Onager" with the one slot
// "Council.Onager.Hull.Slot", 5 armour and 2 points a round; and the hull that fits that slot.
const char* const kOnager = "Council.Onager";
const char* const kHull = "Council.Onager.Hull";
// This key ties the hull to the Onager: it stands in the Onager's view, in the Onager's
// "Slot.Resource" and in the hull's "Slot.Resource". All three must name the same key for the hull
// to fit.
const char* const kHullSlot = "Council.Onager.Hull.Slot";

// Each call makes a new template. The builder captures nothing, so it stays valid after this
// function returns, and it builds on whatever root it is given. The view gets the one hull slot
// and an empty set of actions.
std::shared_ptr<platform::Template> OnagerView() {
    return std::make_shared<platform::Template>("OnagerView", [](platform::SceneObject& a_root) {
        (void)game::unit::engine::BuildModelUnitView(a_root, {Key(kHullSlot)},
                                                     game::unit::engine::UnitViewActions{});
    });
}
std::shared_ptr<platform::Template> HullView() {
    return std::make_shared<platform::Template>("HullView", [](platform::SceneObject& a_root) {
        (void)game::unit::engine::BuildArmourView(a_root);
    });
}

// The single slot is still stored as a vector of keys, because the C++ type decides which record
// PropertyRecord makes: a vector becomes a key array record, a bare Key a single key record.
std::vector<basic::IPropertyPtr> OnagerParameters() {
    return {std::make_shared<basic::Property<Key>>(Key("UnitType"), Key(kOnager)),
            std::make_shared<basic::Property<std::vector<Key>>>(Key("Slot.Resource"),
                                                                std::vector<Key>{Key(kHullSlot)})};
}
// The values are spelled as std::int32_t because PropertyRecord looks for exactly that type. A
// stat of another number type would match none of its branches and would not reach the editor
// record.
std::vector<basic::IPropertyPtr> OnagerStats() {
    return {std::make_shared<basic::Property<std::int32_t>>(Key("Armor.Level1"), 5),
            std::make_shared<basic::Property<std::int32_t>>(Key("Action"), 2),
            std::make_shared<basic::Property<std::int32_t>>(Key("RadCost.Level1"), 0),
            std::make_shared<basic::Property<std::int32_t>>(Key("Ability.Count"), 2)};
}
// The stand-in equipment factory reads the kind as a number: 0 is armour.
std::vector<basic::IPropertyPtr> HullParameters() {
    return {std::make_shared<basic::Property<std::int32_t>>(Key("Equipment.Type"), 0),
            std::make_shared<basic::Property<std::vector<Key>>>(Key("Slot.Resource"),
                                                                std::vector<Key>{Key(kHullSlot)})};
}
// The hull's armour uses the same property id as the Onager's own but a different value, 2 against
// 5, so a value read under that id shows which entity it came from.
std::vector<basic::IPropertyPtr> HullStats() {
    return {std::make_shared<basic::Property<std::int32_t>>(Key("Armor.Level1"), 2)};
}

// --- the persister suite's resource manager views --------------------------------------

// The editor record of a property resource of the entity.
std::shared_ptr<records::PropertyResourceSerialized> PropertyRecord(
    const Key& a_kind, const char* a_entity, const std::vector<basic::IPropertyPtr>& a_properties) {
    auto record = std::make_shared<records::PropertyResourceSerialized>();
    // The id is a pair of kind and entity. An entity's parameters and stats therefore share the
    // second half and differ only in the first, which lets both records sit in one manager view.
    record->ResourceId = {a_kind, Key(a_entity)};
    for (const basic::IPropertyPtr& property : a_properties) {
        std::shared_ptr<records::AbstractPropertySerialized> serialized;
        // The types are tried in turn, and the first match decides the record class. For the
        // Onager's parameters, "UnitType" fails the number test and becomes a key record, while
        // "Slot.Resource" fails the first two and becomes a key array record.
        if (const auto number = basic::TypedProperty<std::int32_t>(property)) {
            auto made = std::make_shared<records::IntPropertySerialized>();
            made->Value = number->Value();
            serialized = made;
        } else if (const auto key = basic::TypedProperty<Key>(property)) {
            auto made = std::make_shared<records::KeyPropertySerialized>();
            made->Value = key->Value();
            serialized = made;
        } else if (const auto keys = basic::TypedProperty<std::vector<Key>>(property)) {
            auto made = std::make_shared<records::KeyArrayPropertySerialized>();
            made->Value = keys->Value();
            serialized = made;
        }
        // A property that is none of the three types leaves this pointer null and is left out of
        // the record without an error. A new property type in the lists above needs its own branch
        // here.
        if (serialized != nullptr) {
            // The id lives in the common base record, so it is set once here rather than in each
            // branch.
            serialized->Id = property->Id();
            record->Properties.push_back(std::move(serialized));
        }
    }
    return record;
}

std::shared_ptr<records::TemplateResourceSerialized> TemplateRecord(
    const char* a_entity, std::shared_ptr<platform::Template> a_view) {
    // The view counterpart of PropertyRecord: the same pairing of kind and entity, with the
    // template itself held by the record through a shared pointer.
    auto record = std::make_shared<records::TemplateResourceSerialized>();
    record->ResourceId = {resource::Keys::Template().GameModel, Key(a_entity)};
    record->Object = std::move(a_view);
    return record;
}

// A manager view of the kind below the factory's object, found by the id.
template <class V>
void ManagerView(platform::SceneObject& a_factory, const char* a_id,
                 typename V::Records a_records) {
    platform::SceneObject* object = a_factory.GetEngine().CreateObject(a_id, &a_factory);
    // The id serves twice, as the object's name and as the key in the holder, so the two cannot
    // drift apart. The holder sits on the same object as the manager view it identifies.
    object->AddBehavior<structure::KeyHolderWriter>(Key(a_id));
    object->AddBehavior<V>(std::move(a_records));
}

// Lays out six manager views under one "ResourceManagers" object, a property view and a template
// view each for units, equipment and abilities, and then the three link factories and the
// configurator beside it. The scene struct collects the pointers on the way and goes to the suite
// at the end.
void PersisterScene(platform::SceneObject& a_component) {
    const auto& kinds = resource::Keys::Entry();
    PersisterSuiteScene scene;
    platform::SceneObject* managers =
        a_component.GetEngine().CreateObject("ResourceManagers", &a_component);
    // Parameters and stats of the Onager go into the same property manager as two records; their
    // kinds keep them apart.
    ManagerView<records::PropertyResourceManagerKBehavior>(
        *managers, "UnitPropertyResourceManager",
        {PropertyRecord(kinds.Parameter, kOnager, OnagerParameters()),
         PropertyRecord(kinds.Stat, kOnager, OnagerStats())});
    ManagerView<records::TemplateResourceManagerKBehavior>(*managers, "UnitTemplateResourceManager",
                                                           {TemplateRecord(kOnager, OnagerView())});
    ManagerView<records::PropertyResourceManagerKBehavior>(
        *managers, "EquipmentPropertyResourceManager",
        {PropertyRecord(kinds.Parameter, kHull, HullParameters()),
         PropertyRecord(kinds.Stat, kHull, HullStats())});
    ManagerView<records::TemplateResourceManagerKBehavior>(
        *managers, "EquipmentTemplateResourceManager", {TemplateRecord(kHull, HullView())});
    // Abilities take part with no data: both views exist and can be found by their ids, but hold
    // no records.
    ManagerView<records::PropertyResourceManagerKBehavior>(*managers,
                                                           "AbilityPropertyResourceManager", {});
    ManagerView<records::TemplateResourceManagerKBehavior>(*managers,
                                                           "AbilityTemplateResourceManager", {});
    // The manager factory goes on the parent of the six views, since it finds them by id below its
    // own object. A view placed elsewhere in the scene would be out of its reach.
    scene.resourceManagerFactory = managers->AddBehavior<records::ResourceManagerFactory>();
    scene.unitFactory = Factory<vandrel::unit::engine::UnitFactory>(a_component, "UnitFactory");
    scene.equipmentFactory =
        Factory<game::crafting::engine::MockEquipmentFactory>(a_component, "EquipmentFactory");
    scene.abilityFactory =
        Factory<game::unit::engine::SceneAbilityFactory>(a_component, "AbilityFactory");
    // Made with Child and not with Factory, as the configurator is given no template kind.
    scene.unitConfigurator =
        Child<game::unit::engine::UnitConfiguratorKBehavior>(a_component, "UnitConfigurator");
    // The struct is moved into the suite, so every field has to be filled before this line.
    a_component.AddBehavior<TestUnitConfigurationPersisterSystemTest>()->SetScene(std::move(scene));
}

// --- the node transition suite's level and side ----------------------------------------

// Resource links of an entity with its parameters, stats and view.
resource::ResourceLinksPtr Entity(const char* a_entity,
                                  const std::vector<basic::IPropertyPtr>& a_parameters,
                                  const std::vector<basic::IPropertyPtr>& a_stats,
                                  std::shared_ptr<platform::Template> a_view) {
    const auto& kinds = resource::Keys::Entry();
    // The entity key is used for the links and again in each resource id, so the three resources
    // differ only in kind. For the Onager these are the same kind and entity pairs that the
    // persister scene's records carry.
    auto links = KObject::Make<resource::ResourceLinks>(Key(a_entity));
    (void)links->InsertResource(std::make_shared<resource::PropertyResource>(
        resource::MakeResourceId(kinds.Parameter, Key(a_entity)),
        basic::PropertyCollection(a_parameters)));
    (void)links->InsertResource(std::make_shared<resource::PropertyResource>(
        resource::MakeResourceId(kinds.Stat, Key(a_entity)), basic::PropertyCollection(a_stats)));
    (void)links->InsertResource(std::make_shared<resource::TemplateResource>(
        resource::MakeResourceId(resource::Keys::Template().GameModel, Key(a_entity)),
        std::move(a_view)));
    return links;
}

// The suite needs a map in the scene besides its own component, which ComponentScene alone does
// not provide. This scene therefore has its own builder, which lays the map and then runs a
// component scene on the same platform scene.
SuiteScene NodeTransitionScene() {
    // The lambda below copies only the pointer. That is enough, because a string literal lives as
    // long as the program.
    const char* const name = "TestNodeTransitionSystemTest";
    return {
        name, [name](platform::Scene& a_scene) {
            // Shared, because the inner builder keeps its own copy of the pointer to the handles
            // instead of a reference to this local.
            auto map = std::make_shared<game::map::engine::MapHandles>();
            // The map has to be built first: this call fills the handles from which the
            // component's builder takes the level and the two nodes.
            game::map::engine::BuildMap(a_scene, game::map::engine::MapLayout{}, *map);
            ComponentScene(kUnitGroup, name, [map](platform::SceneObject& a_component) {
                auto* unitFactory =
                    Factory<vandrel::unit::engine::UnitFactory>(a_component, "UnitFactory");
                auto* equipmentFactory = Factory<game::crafting::engine::MockEquipmentFactory>(
                    a_component, "EquipmentFactory");
                auto* abilityFactory =
                    Factory<game::unit::engine::SceneAbilityFactory>(a_component, "AbilityFactory");
                NodeTransitionSuiteScene scene;
                scene.level = map->level;
                // The two nodes share their first index and are neighbours in the second, (1, 0)
                // and (1, 1). The faction's start position further down, (1, 0, 0), begins with
                // the start node's numbers.
                scene.startNode = map->NodeAt(1, 0);
                scene.target = map->NodeAt(1, 1);
                // Nothing of the side is made while the scene is built; the suite calls this when
                // it wants one. Each call makes new models, a new configurator, loader, deck and
                // faction, but works on the same three factories. They are captured as Refs
                // because the call comes later, when the scene objects may already be gone.
                scene.makeSide = [unitFactory = platform::Ref(unitFactory),
                                  equipmentFactory = platform::Ref(equipmentFactory),
                                  abilityFactory =
                                      platform::Ref(abilityFactory)]() -> game::unit::FactionPtr {
                    // With one factory gone no side can be made, so the caller gets null and has
                    // to allow for it.
                    if (!unitFactory || !equipmentFactory || !abilityFactory) {
                        return nullptr;
                    }
                    // The three factories are of different classes, and a braced list in a range
                    // loop needs one element type, hence the casts to their common base.
                    for (auto* factory :
                         {static_cast<resource::engine::AbstractResourceLinkHolderFactory*>(
                              unitFactory.Get()),
                          static_cast<resource::engine::AbstractResourceLinkHolderFactory*>(
                              equipmentFactory.Get()),
                          static_cast<resource::engine::AbstractResourceLinkHolderFactory*>(
                              abilityFactory.Get())}) {
                        // Runs on every call, before the configurator and the loader receive the
                        // factories, so a second side initialises the same factories again.
                        factory->Init();
                    }
                    auto units = KObject::Make<resource::ResourceLinksListModel>();
                    // The table id returned for the Onager is kept because the unit design below
                    // refers to its row by it. Nothing refers to the hull's row, so that id is
                    // dropped.
                    const auto cell = units->Append(
                        Entity(kOnager, OnagerParameters(), OnagerStats(), OnagerView()));
                    auto equipment = KObject::Make<resource::ResourceLinksListModel>();
                    (void)equipment->Append(
                        Entity(kHull, HullParameters(), HullStats(), HullView()));
                    auto abilities = KObject::Make<resource::ResourceLinksListModel>();
                    auto configurator =
                        KObject::Make<game::unit::UnitConfigurator>(Key("UnitConfigurator"));
                    // The models and factories are set before the loader takes the configurator,
                    // so the loader starts with a complete one. The abilities list is passed
                    // empty.
                    configurator->InitModels(units, equipment, abilities);
                    configurator->InitFactories(unitFactory.Get(), equipmentFactory.Get(),
                                                abilityFactory.Get());
                    // The loader gets the same three factories as the configurator; both must work
                    // with one set.
                    auto loader = std::make_shared<game::unit::UnitLoader>(
                        configurator, unitFactory.Get(), equipmentFactory.Get(),
                        abilityFactory.Get());
                    using game::configuration::UnitConfiguration;
                    // The design points at the Onager both by key and by its row in the unit
                    // model. Its equipment ids and the other collections are empty, so the hull is
                    // in the equipment model but is not part of the design.
                    auto design = std::make_shared<UnitConfiguration>(
                        Key("Onager.Design"), "Onager", Key(kOnager),
                        UnitConfiguration::EquipmentIds(), std::vector<Key>(), cell,
                        UnitConfiguration::EquipmentTableIdMap(), std::vector<mvc::TableIdPtr>());
                    auto deck = std::make_shared<game::configuration::DeckConfiguration>(
                        Key("Deck"), "Deck", Key("Hero"),
                        std::vector<game::configuration::UnitConfigurationPtr>{design});
                    // The side plays the Council with a deck that holds just the one design. The
                    // same Onager key that names the unit in the design is passed here as well.
                    auto configuration = std::make_shared<game::unit::FactionConfiguration>(
                        Key("Player0"), game::unit::Keys::Player().HumanPlayerType,
                        vandrel::unit::Keys::Faction().Council, Key(kOnager), Key("Blue"),
                        game::map::Position(1, 0, 0), game::map::Keys::Direction().Forward, deck);
                    return KObject::Make<game::unit::Faction>(configuration, 0, loader);
                };
                a_component.AddBehavior<TestNodeTransitionSystemTest>()->SetScene(std::move(scene));
            }).Build(a_scene);
        }};
}

}  // namespace

// The list is made on the first call and deliberately has no delete: the returned reference stays
// valid until the program ends, whatever the order in which static objects are destroyed.
// Initialisation of a local static is thread-safe in C++.
const std::vector<SuiteScene>& ContentSuiteScenes() {
    static const std::vector<SuiteScene>* s_scenes = new std::vector<SuiteScene>{
        ComponentScene(kAbilityGroup, "TestAbilityFactorySystemTest",
                       [](platform::SceneObject& a_component) {
                           auto* factory = Child<game::capability::engine::AbilityFactory>(
                               a_component, "AbilityFactory");
                           // The Factory helper is not used here because it would set the
                           // GameModel kind, while this suite's factory reads ability templates.
                           factory->SetResourceKey(resource::Keys::Template().AbilityTemplate);
                           a_component
                               .AddBehavior<vandrel::db::testing::TestAbilityFactorySystemTest>()
                               ->SetAbilityFactory(factory);
                       }),
        ComponentScene(kAbilityGroup, "TestAbilityDBControllerUnitTest",
                       [](platform::SceneObject& a_component) {
                           // The view starts with an empty record list. It is made before the
                           // suite component, which is given the pointer to it.
                           auto* view = Child<records::PropertyResourceManagerKBehavior>(
                               a_component, "PropertyResourceManager",
                               records::PropertyResourceManagerKBehavior::Records{});
                           a_component
                               .AddBehavior<vandrel::db::testing::TestAbilityDBControllerUnitTest>()
                               ->SetPropertyResourceManager(view);
                       }),
        Suite<TestUnitConfigurationDBSystemTest>(kUnitGroup, "TestUnitConfigurationDBSystemTest"),
        ComponentScene(kUnitGroup, "TestUnitConfigurationPersisterSystemTest", PersisterScene),
        Suite<TestUnitConfigurationSystemTest>(kUnitGroup, "TestUnitConfigurationSystemTest"),
        NodeTransitionScene(),
    };
    return *s_scenes;
}

}  // namespace kel::testing
