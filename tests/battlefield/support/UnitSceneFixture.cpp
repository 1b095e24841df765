/*
 * Assembles a small game world that tests can load units into. The constructor works in dependency
 * order: map, factories, view templates, list models naming those templates, then the configurator
 * and loader over models and factories. Timings and the damage action maker sit behind shared
 * pointers that the template builders capture, so a setter called after construction still reaches
 * views built later. Design turns entry names into a unit configuration using the same models. The
 * hit action maker is kept outside the fixture, in an Installed slot, which the destructor
 * empties.
 */
#include "battlefield/support/UnitSceneFixture.h"

#include <cstdint>
#include <utility>

#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/unit/engine/UnitViews.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Installed.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/TemplateResource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace battlefieldtest {

using kel::basic::IPropertyPtr;
using kel::basic::KObject;
using kel::basic::Property;
using kel::basic::PropertyCollection;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::resource::ResourceLinks;
using kel::resource::ResourceLinksPtr;
using kel::structure::Key;

namespace {

// Entity files the view template under this key and MakeFactory hands the same key to the
// factories; the two uses have to agree for a factory to find the view of an entry.
const char* const kViewKey = "GameModel";

// Uses the category twice: as the id of the links and as the category part of the three resource
// ids. Entity("Gun", ...) thus gives links "Gun" holding a parameter, a stat and a "GameModel"
// resource, all of category "Gun", which is also the name CellOf searches for.
ResourceLinksPtr Entity(const char* a_category, std::vector<IPropertyPtr> a_parameters,
                        std::vector<IPropertyPtr> a_stats,
                        std::shared_ptr<platform::Template> a_view) {
    const Key category(a_category);
    auto links = KObject::Make<ResourceLinks>(category);
    links->InsertResource(std::make_shared<PropertyResource>(
        MakeResourceId(kel::resource::Keys::Entry().Parameter, category),
        PropertyCollection(a_parameters)));
    // Inserted even when the list is empty, as for equipment and abilities, so an entry has a stat
    // resource in each case.
    links->InsertResource(std::make_shared<PropertyResource>(
        MakeResourceId(kel::resource::Keys::Entry().Stat, category), PropertyCollection(a_stats)));
    links->InsertResource(std::make_shared<kel::resource::TemplateResource>(
        MakeResourceId(Key(kViewKey), category), std::move(a_view)));
    return links;
}

IPropertyPtr KeyParameter(const char* a_key, const char* a_value) {
    return std::make_shared<Property<Key>>(Key(a_key), Key(a_value));
}
IPropertyPtr IntParameter(const char* a_key, std::int32_t a_value) {
    return std::make_shared<Property<std::int32_t>>(Key(a_key), a_value);
}
// Serves units and equipment alike: for a unit the keys are the places it has, for equipment the
// places it fits.
IPropertyPtr SlotsParameter(std::vector<Key> a_slots) {
    return std::make_shared<Property<std::vector<Key>>>(Key("Slot.Resource"), std::move(a_slots));
}

// A maker of stub actions of the timing.
kel::game::unit::engine::ActionMaker Stubs(StubTiming a_timing) {
    // The timing is copied into the maker, so it is fixed when Stubs is called, not when the
    // action is added.
    return [a_timing](platform::SceneObject& a_holder) {
        return a_holder.AddBehavior<StubActionKBehavior>(a_timing);
    };
}

// The death and damage actions of a unit view: stubs of the timings, unless the test gave a
// damage action maker.
kel::game::unit::engine::UnitViewActions BodyActions(StubTiming a_deathTiming,
                                                     StubTiming a_actionTiming,
                                                     const DamageActionMaker& a_damageMaker) {
    kel::game::unit::engine::UnitViewActions actions;
    actions.death = Stubs(a_deathTiming);
    // An empty maker: the views are given nothing to build a level-up action with.
    actions.levelUp = nullptr;
    // An empty std::function tests false, which selects the stub. It is a DamageStubKBehavior
    // rather than a plain stub because a damage action also receives the weapon view and the
    // attacker.
    actions.damage =
        a_damageMaker ? a_damageMaker : [a_actionTiming](platform::SceneObject& a_holder) {
            return a_holder.AddBehavior<DamageStubKBehavior>(a_actionTiming);
        };
    return actions;
}

template <class F>
F* MakeFactory(platform::Engine& a_engine, const char* a_name) {
    return kel::game::unit::engine::MakeSceneFactory<F>(a_engine, a_name, Key(kViewKey));
}

}  // namespace

// Has to agree with the templates: "Council.Legion" is the entry whose view BuildSquadUnitView
// makes, while "Vuzu.Bestia" gets the one-model view.
bool TestUnitFactory::isSquadType(const Key& a_unitType) const {
    return a_unitType == Key("Council.Legion");
}

kel::mvc::KComponentPtr TestAbilityFactory::createNewComponent(
    const Key& a_id, const kel::resource::PropertyResourcePtr&,
    const ResourceLinksPtr& a_resources) {
    // The parameters are ignored; the ability keeps to its id and links.
    return KObject::Make<kel::game::unit::Ability>(a_id, a_resources);
}

UnitSceneTest::UnitSceneTest() {
    LoadMap();
    m_unitFactory = MakeFactory<TestUnitFactory>(Engine(), "UnitFactory");
    m_equipmentFactory = MakeFactory<kel::game::crafting::engine::MockEquipmentFactory>(
        Engine(), "EquipmentFactory");
    m_abilityFactory = MakeFactory<TestAbilityFactory>(Engine(), "AbilityFactory");

    const std::vector<Key> unitSlots = {Key("Arm"), Key("Back")};
    // The lambda captures the shared pointers and dereferences them when it runs. After
    // SetDeathTiming(StubTiming::Frames(5)), the next view built gets five-frame death actions
    // although the template was registered earlier; capturing the values would freeze the instant
    // defaults.
    const auto bestia = AddTemplate(
        "BestiaView", [timing = m_deathTiming, actions = m_actionTiming, damage = m_damageMaker,
                       unitSlots](platform::SceneObject& a_root) {
            (void)kel::game::unit::engine::BuildModelUnitView(
                a_root, unitSlots, BodyActions(*timing, *actions, *damage));
        });
    // Same slots and actions as the one-model view, but spread over a squad of 4 members.
    const auto legion = AddTemplate(
        "LegionView", [timing = m_deathTiming, actions = m_actionTiming, damage = m_damageMaker,
                       unitSlots](platform::SceneObject& a_root) {
            (void)kel::game::unit::engine::BuildSquadUnitView(
                a_root, 4, unitSlots, BodyActions(*timing, *actions, *damage));
        });
    // Weapon actions follow the action timing, which the default damage action shares; the death
    // timing has no part here.
    const auto gun =
        AddTemplate("GunView", [timing = m_actionTiming](platform::SceneObject& a_root) {
            (void)kel::game::unit::engine::BuildTurretView(a_root, Stubs(*timing));
        });
    // Captures nothing, since an armour view has no timed actions. The switch on the root lets a
    // test read which materials were asked for.
    const auto plate = AddTemplate("PlateView", [](platform::SceneObject& a_root) {
        (void)kel::game::unit::engine::BuildArmourView(a_root);
        a_root.AddBehavior<TestHoloSwitch>();
    });
    const auto ability = AddTemplate("AbilityView", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<TestAbilityKBehavior>();
    });

    // A function rather than a shared vector: properties are held by pointer, so each unit gets
    // property objects of its own and a change to one cannot show in the other.
    const auto unitStats = [] {
        return std::vector<IPropertyPtr>{IntParameter("Armor.Level1", 2),
                                         IntParameter("RadCost.Level1", 3),
                                         IntParameter("Ability.Count", 2)};
    };
    // The slot lists repeat unitSlots above; a slot added to one has to be added to the other, or
    // designs and views disagree about the places.
    m_unitModel = KObject::Make<kel::resource::ResourceLinksListModel>();
    (void)m_unitModel->Append(
        Entity("Vuzu.Bestia",
               {KeyParameter("UnitType", "Vuzu.Bestia"), SlotsParameter({Key("Arm"), Key("Back")})},
               unitStats(), bestia));
    (void)m_unitModel->Append(Entity(
        "Council.Legion",
        {KeyParameter("UnitType", "Council.Legion"), SlotsParameter({Key("Arm"), Key("Back")})},
        unitStats(), legion));
    m_equipmentModel = KObject::Make<kel::resource::ResourceLinksListModel>();
    (void)m_equipmentModel->Append(
        Entity("Gun", {IntParameter("Equipment.Type", 1), SlotsParameter({Key("Arm")})}, {}, gun));
    (void)m_equipmentModel->Append(Entity(
        "Plate", {IntParameter("Equipment.Type", 0), SlotsParameter({Key("Back"), Key("Arm")})}, {},
        plate));
    m_abilityModel = KObject::Make<kel::resource::ResourceLinksListModel>();
    // The three share one template and differ in category alone.
    for (const char* name : {"Heal", "Boost", "Shield"}) {
        (void)m_abilityModel->Append(Entity(name, {}, {}, ability));
    }

    // Models and factories go in before the loader is made over the configurator, and the loader
    // is handed the same three factories.
    m_configurator = KObject::Make<kel::game::unit::UnitConfigurator>(Key("UnitConfigurator"));
    m_configurator->InitModels(m_unitModel, m_equipmentModel, m_abilityModel);
    m_configurator->InitFactories(m_unitFactory, m_equipmentFactory, m_abilityFactory);
    m_loader = std::make_shared<kel::game::unit::UnitLoader>(m_configurator, m_unitFactory,
                                                             m_equipmentFactory, m_abilityFactory);
}

// Runs after each test, whether or not it installed stubs, so that a maker cannot carry over into
// the next one.
UnitSceneTest::~UnitSceneTest() {
    UninstallHitStubs();
}

void InstallHitStubs(StubTiming a_timing) {
    (void)kel::structure::Installed<kel::game::unit::engine::HitActionMaker>::Install(
        [a_timing](const Key& a_id) { return KObject::Make<HitStubAction>(a_id, a_timing); });
}

void UninstallHitStubs() {
    kel::structure::Installed<kel::game::unit::engine::HitActionMaker>::Uninstall();
}

// A linear search returning the first match, or null for an unknown name, which Design relies on.
kel::mvc::TableIdPtr UnitSceneTest::CellOf(const kel::resource::ResourceLinksListModelPtr& a_model,
                                           const char* a_category) {
    for (const auto& entry : a_model->Entrys()) {
        if (entry->Value()->Category() == Key(a_category)) {
            return entry->ModelId();
        }
    }
    return nullptr;
}

// Ids are recorded for whatever the caller names, cells just for entries the models know.
// Equipment {"Arm", "Gun"}, {"Back", "Nope"} gives two ids but one cell, under "Arm", so a test
// can describe a design with unknown parts.
kel::game::configuration::UnitConfigurationPtr UnitSceneTest::Design(
    const char* a_id, const char* a_unit,
    const std::vector<std::pair<const char*, const char*>>& a_equipment,
    const std::vector<const char*>& a_abilities, const char* a_name) const {
    using kel::game::configuration::UnitConfiguration;
    UnitConfiguration::EquipmentIds equipmentIds;
    UnitConfiguration::EquipmentTableIdMap cells;
    for (const auto& [slot, equipment] : a_equipment) {
        const auto slotId = kel::game::crafting::MakeSlotId(Key(slot));
        equipmentIds.Set(slotId, Key(equipment));
        if (const auto cell = CellOf(m_equipmentModel, equipment)) {
            cells.Set(slotId, cell);
        }
    }
    std::vector<Key> abilityIds;
    std::vector<kel::mvc::TableIdPtr> abilityCells;
    for (const char* ability : a_abilities) {
        abilityIds.emplace_back(ability);
        // Skipping an unknown entry shifts the later cells: "Heal", "Nope", "Shield" yields three
        // ids and two cells, with the cell of "Shield" at index 1. The two lists do not match by
        // position then.
        if (const auto cell = CellOf(m_abilityModel, ability)) {
            abilityCells.push_back(cell);
        }
    }
    // Without a name the id doubles as the name. The unit's cell is null when the unit entry is
    // unknown.
    return std::make_shared<UnitConfiguration>(Key(a_id), a_name != nullptr ? a_name : a_id,
                                               Key(a_unit), std::move(equipmentIds),
                                               std::move(abilityIds), CellOf(m_unitModel, a_unit),
                                               std::move(cells), std::move(abilityCells));
}

// Finds damage stubs too, since DamageStubKBehavior derives from StubActionKBehavior. With several
// stubs of one id the first found is returned; the scene object keeps ownership.
StubActionKBehavior* StubOf(const platform::SceneObject& a_object, const Key& a_id) {
    for (StubActionKBehavior* stub : a_object.GetBehaviorsInChildren<StubActionKBehavior>(true)) {
        if (stub->Id() == a_id) {
            return stub;
        }
    }
    return nullptr;
}

}  // namespace battlefieldtest
