#include "battlefield/support/UnitSceneFixture.h"

#include <cstdint>
#include <utility>

#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/game/unit/engine/MultiActorController.h"
#include "battlefield/game/unit/engine/SingleActorController.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/TemplateResource.h"
#include "platform/engine/DestinationFollower.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PathAgent.h"
#include "platform/engine/SceneObject.h"

namespace battlefieldtest {

using kel::basic::IPropertyPtr;
using kel::basic::KObject;
using kel::basic::Property;
using kel::basic::PropertyCollection;
using kel::game::crafting::engine::CraftingKBehavior;
using kel::game::crafting::engine::SlotHolder;
using kel::game::crafting::engine::WeaponKBehavior;
using kel::game::unit::engine::ActorKBehavior;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::resource::ResourceLinks;
using kel::resource::ResourceLinksPtr;
using kel::structure::Key;
using kel::structure::KeyHolderWriter;

namespace {

const char* const kViewKey = "GameModel";

ResourceLinksPtr Entity(const char* a_category, std::vector<IPropertyPtr> a_parameters,
                        std::vector<IPropertyPtr> a_stats,
                        std::shared_ptr<platform::Template> a_view) {
    const Key category(a_category);
    auto links = KObject::Make<ResourceLinks>(category);
    links->InsertResource(std::make_shared<PropertyResource>(
        MakeResourceId(kel::resource::Keys::Entry().Parameter, category),
        PropertyCollection(a_parameters)));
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
IPropertyPtr SlotsParameter(std::vector<Key> a_slots) {
    return std::make_shared<Property<std::vector<Key>>>(Key("Slot.Resource"), std::move(a_slots));
}

platform::SceneObject* Child(platform::SceneObject& a_parent, const char* a_name) {
    return platform::Engine::Current().CreateObject(a_name, &a_parent);
}

// A stub action of the id below the parent.
template <class Stub = StubActionKBehavior>
Stub* AddStub(platform::SceneObject& a_parent, const char* a_id, StubTiming a_timing) {
    platform::SceneObject* object = Child(a_parent, a_id);
    object->AddBehavior<KeyHolderWriter>(Key(a_id));
    return object->AddBehavior<Stub>(a_timing);
}

// The unit body: its crafting view with the holders "Arm" and "Back", its actor view and the
// death action of the timing; the controller is the caller's.
template <class Controller>
Controller* UnitBody(platform::SceneObject& a_root, StubTiming a_deathTiming,
                     StubTiming a_actionTiming, const DamageActionMaker& a_damageMaker) {
    a_root.AddBehavior<CraftingKBehavior>();
    a_root.AddBehavior<ActorKBehavior>();
    auto* controller = a_root.AddBehavior<Controller>();
    for (const char* slot : {"Arm", "Back"}) {
        platform::SceneObject* holder = Child(a_root, slot);
        holder->AddBehavior<KeyHolderWriter>(Key(slot));
        holder->AddBehavior<SlotHolder>();
    }
    kel::game::actionsystem::engine::ActionKBehavior* damage = nullptr;
    if (a_damageMaker) {
        platform::SceneObject* holder = Child(a_root, "Action.Damage");
        holder->AddBehavior<KeyHolderWriter>(Key("Action.Damage"));
        damage = a_damageMaker(*holder);
    } else {
        damage = AddStub<DamageStubKBehavior>(a_root, "Action.Damage", a_actionTiming);
    }
    controller->SetActions({AddStub(a_root, "Action.Die", a_deathTiming), damage});
    return controller;
}

template <class F>
F* MakeFactory(platform::Engine& a_engine, const char* a_name) {
    auto* factory = a_engine.CreateObject(a_name)->AddBehavior<F>();
    factory->SetResourceKey(Key(kViewKey));
    factory->Init();
    return factory;
}

}  // namespace

bool TestUnitFactory::isSquadType(const Key& a_unitType) const {
    return a_unitType == Key("Council.Legion");
}

kel::mvc::KComponentPtr TestAbilityFactory::createNewComponent(
    const Key& a_id, const kel::resource::PropertyResourcePtr&,
    const ResourceLinksPtr& a_resources) {
    return KObject::Make<kel::game::unit::Ability>(a_id, a_resources);
}

UnitSceneTest::UnitSceneTest() {
    LoadMap();
    m_unitFactory = MakeFactory<TestUnitFactory>(Engine(), "UnitFactory");
    m_equipmentFactory = MakeFactory<kel::game::crafting::engine::MockEquipmentFactory>(
        Engine(), "EquipmentFactory");
    m_abilityFactory = MakeFactory<TestAbilityFactory>(Engine(), "AbilityFactory");

    const auto bestia =
        AddTemplate("BestiaView", [timing = m_deathTiming, actions = m_actionTiming,
                                   damage = m_damageMaker](platform::SceneObject& a_root) {
            a_root.AddBehavior<platform::PathAgent>();
            (void)UnitBody<kel::game::unit::engine::SingleActorController>(a_root, *timing,
                                                                           *actions, *damage);
        });
    const auto legion =
        AddTemplate("LegionView", [timing = m_deathTiming, actions = m_actionTiming,
                                   damage = m_damageMaker](platform::SceneObject& a_root) {
            platform::SceneObject* members = Child(a_root, "Members");
            for (const char* name : {"Member0", "Member1", "Member2", "Member3"}) {
                Child(*members, name)->AddBehavior<platform::DestinationFollower>();
            }
            (void)UnitBody<kel::game::unit::engine::MultiActorController>(a_root, *timing, *actions,
                                                                          *damage);
        });
    const auto gun =
        AddTemplate("GunView", [timing = m_actionTiming](platform::SceneObject& a_root) {
            auto* weapon = a_root.AddBehavior<WeaponKBehavior>();
            weapon->SetIsTurret(true);
            weapon->SetActions({AddStub(a_root, "Action.StartWeaponAttack", *timing),
                                AddStub(a_root, "Action.WeaponAttack", *timing),
                                AddStub(a_root, "Action.EndWeaponAttack", *timing)});
        });
    const auto plate = AddTemplate("PlateView", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<CraftingKBehavior>();
        a_root.AddBehavior<TestHoloSwitch>();
    });
    const auto ability = AddTemplate("AbilityView", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<TestAbilityKBehavior>();
    });

    const auto unitStats = [] {
        return std::vector<IPropertyPtr>{IntParameter("Armor.Level1", 2),
                                         IntParameter("RadCost.Level1", 3),
                                         IntParameter("Ability.Count", 2)};
    };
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
    for (const char* name : {"Heal", "Boost", "Shield"}) {
        (void)m_abilityModel->Append(Entity(name, {}, {}, ability));
    }

    m_configurator = KObject::Make<kel::game::unit::UnitConfigurator>(Key("UnitConfigurator"));
    m_configurator->InitModels(m_unitModel, m_equipmentModel, m_abilityModel);
    m_configurator->InitFactories(m_unitFactory, m_equipmentFactory, m_abilityFactory);
    m_loader = std::make_shared<kel::game::unit::UnitLoader>(m_configurator, m_unitFactory,
                                                             m_equipmentFactory, m_abilityFactory);
}

UnitSceneTest::~UnitSceneTest() {
    UninstallHitStubs();
}

void InstallHitStubs(StubTiming a_timing) {
    kel::game::unit::engine::SetHitActionMaker(
        [a_timing](const Key& a_id) { return KObject::Make<HitStubAction>(a_id, a_timing); });
}

void UninstallHitStubs() {
    kel::game::unit::engine::SetHitActionMaker(nullptr);
}

kel::mvc::TableIdPtr UnitSceneTest::CellOf(const kel::resource::ResourceLinksListModelPtr& a_model,
                                           const char* a_category) {
    for (const auto& entry : a_model->Entrys()) {
        if (entry->Value()->Category() == Key(a_category)) {
            return entry->ModelId();
        }
    }
    return nullptr;
}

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
        if (const auto cell = CellOf(m_abilityModel, ability)) {
            abilityCells.push_back(cell);
        }
    }
    return std::make_shared<UnitConfiguration>(Key(a_id), a_name != nullptr ? a_name : a_id,
                                               Key(a_unit), std::move(equipmentIds),
                                               std::move(abilityIds), CellOf(m_unitModel, a_unit),
                                               std::move(cells), std::move(abilityCells));
}

StubActionKBehavior* StubOf(const platform::SceneObject& a_object, const Key& a_id) {
    for (StubActionKBehavior* stub : a_object.GetBehaviorsInChildren<StubActionKBehavior>(true)) {
        if (stub->Id() == a_id) {
            return stub;
        }
    }
    return nullptr;
}

}  // namespace battlefieldtest
