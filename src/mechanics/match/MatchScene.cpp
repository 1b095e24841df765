#include "mechanics/match/MatchScene.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/engine/MockEquipmentFactory.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/Position.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/TemplateResource.h"
#include "mechanics/actions/engine/WeaponDamageAction.h"
#include "platform/engine/SceneManager.h"

namespace kel::match {

using game::unit::engine::ActionMaker;
using structure::Key;

namespace {

const char* const kTag = "MatchScene";
// The resource id of every entity's view.
const char* const kViewKey = "GameModel";
// The frames a scene load may take.
constexpr int kLoadFrames = 10;

// The cell of the model's entry of the category; none without one.
mvc::TableIdPtr CellOf(const resource::ResourceLinksListModelPtr& a_model, const Key& a_category) {
    for (const auto& entry : a_model->Entrys()) {
        if (entry->Value()->Category() == a_category) {
            return entry->ModelId();
        }
    }
    return nullptr;
}

// Adds the view template to the entity's links.
resource::ResourceLinksPtr WithView(resource::ResourceLinksPtr a_links,
                                    const std::shared_ptr<platform::Template>& a_view) {
    a_links->InsertResource(std::make_shared<resource::TemplateResource>(
        resource::MakeResourceId(Key(kViewKey), a_links->Category()), a_view));
    return a_links;
}

}  // namespace

MatchScene::MatchScene(platform::Engine& a_engine, MatchContent a_content,
                       MatchSceneActions a_actions)
    : m_engine(a_engine), m_content(std::move(a_content)) {
    m_engine.Paths().SetAnswerLatency(a_actions.pathLatency);
    const std::string scene = "Map";
    if (!m_engine.Scenes().IsRegistered(scene)) {
        (void)m_engine.Scenes().Register(scene, [map = m_map](platform::Scene& a_scene) {
            game::map::engine::BuildMap(a_scene, game::map::engine::MapLayout{}, *map);
        });
    }
    const auto load = m_engine.Scenes().LoadSceneAsync(scene);
    for (int frame = 0; load != nullptr && !load->IsDone() && frame < kLoadFrames; ++frame) {
        m_engine.Step();
    }
    if (load == nullptr || !load->IsDone() || m_map->level.Get() == nullptr) {
        debug::Logger::Error(kTag, "MatchScene cannot load the map");
        return;
    }
    m_map->Level().Init(game::map::engine::TwoPlayerGameConfiguration());
    fillModels(a_actions);
    m_ready = true;
}

void MatchScene::fillModels(const MatchSceneActions& a_actions) {
    using game::unit::engine::MakeSceneFactory;
    const Key view(kViewKey);
    auto* unitFactory =
        MakeSceneFactory<game::unit::engine::SceneUnitFactory>(m_engine, "UnitFactory", view);
    auto* equipmentFactory = MakeSceneFactory<game::crafting::engine::MockEquipmentFactory>(
        m_engine, "EquipmentFactory", view);
    auto* abilityFactory =
        MakeSceneFactory<game::unit::engine::SceneAbilityFactory>(m_engine, "AbilityFactory", view);

    game::unit::engine::UnitViewActions body;
    body.death = a_actions.death;
    body.damage = a_actions.damage ? a_actions.damage : [](platform::SceneObject& a_holder) {
        return a_holder.AddBehavior<game::actionsystem::engine::WeaponDamageAction>();
    };
    const std::vector<Key> slots = {Key("Arm"), Key("Back")};
    auto& templates = m_engine.Templates();
    const auto unitView =
        templates.Register("MatchUnitView", [body, slots](platform::SceneObject& a_root) {
            (void)game::unit::engine::BuildModelUnitView(a_root, slots, body);
        });
    const auto weaponView = templates.Register(
        "MatchWeaponView", [weapon = a_actions.weapon](platform::SceneObject& a_root) {
            (void)game::unit::engine::BuildTurretView(a_root, weapon);
        });
    const auto armourView = templates.Register(
        "MatchArmourView",
        [](platform::SceneObject& a_root) { (void)game::unit::engine::BuildArmourView(a_root); });

    const auto& types = game::crafting::Keys::Type();
    m_unitModel = basic::KObject::Make<resource::ResourceLinksListModel>();
    for (const ContentEntity& unit : m_content.Units()) {
        (void)m_unitModel->Append(WithView(MatchContent::Links(unit, types.UnitType), unitView));
    }
    m_equipmentModel = basic::KObject::Make<resource::ResourceLinksListModel>();
    for (const ContentEntity& equipment : m_content.Equipment()) {
        // The stand-in equipment factory reads the kind as a number: 1 a weapon, 0 armour.
        const bool weapon = equipment.type == types.Weapon;
        (void)m_equipmentModel->Append(WithView(
            MatchContent::Links(equipment, types.EquipmentType,
                                {std::make_shared<basic::Property<std::int32_t>>(
                                    game::crafting::Keys::Equipment().Type, weapon ? 1 : 0)}),
            weapon ? weaponView : armourView));
    }
    m_abilityModel = basic::KObject::Make<resource::ResourceLinksListModel>();

    m_configurator =
        basic::KObject::Make<game::unit::UnitConfigurator>(Key("MatchUnitConfigurator"));
    m_configurator->InitModels(m_unitModel, m_equipmentModel, m_abilityModel);
    m_configurator->InitFactories(unitFactory, equipmentFactory, abilityFactory);
    m_loader = std::make_shared<game::unit::UnitLoader>(m_configurator, unitFactory,
                                                        equipmentFactory, abilityFactory);
}

void MatchScene::ReturnUnits(const std::vector<game::unit::FactionPtr>& a_sides) const {
    for (const game::unit::FactionPtr& side : a_sides) {
        const auto units = side->BuildUnits();  // a copy: a return must not change the loop
        for (const auto& [id, unit] : units) {
            if (game::map::NodeSlot* slot = unit->CurrentSlot();
                slot != nullptr && slot->Actor() == unit) {
                slot->Free();
            }
            m_loader->Return(unit);
        }
    }
}

game::configuration::UnitConfigurationPtr MatchScene::design(const ContentDesign& a_design) const {
    using game::configuration::UnitConfiguration;
    UnitConfiguration::EquipmentIds equipmentIds;
    UnitConfiguration::EquipmentTableIdMap cells;
    for (const auto& [slot, equipment] : a_design.equipment) {
        const auto slotId = game::crafting::MakeSlotId(slot);
        equipmentIds.Set(slotId, equipment);
        if (const auto cell = CellOf(m_equipmentModel, equipment)) {
            cells.Set(slotId, cell);
        }
    }
    return std::make_shared<UnitConfiguration>(Key(a_design.name), a_design.name, a_design.unitType,
                                               std::move(equipmentIds), std::vector<Key>{},
                                               CellOf(m_unitModel, a_design.unitType),
                                               std::move(cells), std::vector<mvc::TableIdPtr>{});
}

game::configuration::DeckConfigurationPtr MatchScene::Deck(
    const std::vector<std::string>& a_designs) const {
    const Key id("Deck");
    const ContentDeck* deck = m_content.Deck(id);
    std::vector<game::configuration::UnitConfigurationPtr> designs;
    if (deck == nullptr) {
        debug::Logger::Error(kTag, "MatchScene finds no deck \"Deck\" in the content");
        return std::make_shared<game::configuration::DeckConfiguration>(id, "Deck", Key(),
                                                                        std::move(designs));
    }
    const auto add = [&](const Key& a_id) {
        if (const ContentDesign* found = m_content.Design(a_id)) {
            designs.push_back(design(*found));
        }
    };
    add(deck->hero);
    for (const std::string& name : a_designs) {
        const Key design(name);
        if (!(design == deck->hero) &&
            std::find(deck->designs.begin(), deck->designs.end(), design) != deck->designs.end()) {
            add(design);
        }
    }
    return std::make_shared<game::configuration::DeckConfiguration>(id, "Deck", deck->hero,
                                                                    std::move(designs));
}

game::unit::FactionConfigurationPtr MatchScene::SideConfiguration(
    int a_player, const Key& a_playerType, const std::vector<std::string>& a_designs) const {
    const auto& directions = game::map::Keys::Direction();
    const bool first = a_player == 0;
    return std::make_shared<game::unit::FactionConfiguration>(
        first ? game::map::engine::Player0() : game::map::engine::Player1(), a_playerType,
        Key("Vuzu"), Key("Vuzu.Bestia"), Key(first ? "Red" : "Blue"),
        first ? game::map::Position(1, 0, 0) : game::map::Position(1, 4, 0),
        first ? directions.Forward : directions.Backward, Deck(a_designs));
}

}  // namespace kel::match
