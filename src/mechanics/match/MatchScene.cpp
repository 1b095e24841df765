/*
 * Sets up a match on the platform engine: it loads the map, turns the content into models of
 * resource links with view templates, and opens the shipped designs and decks. The constructor
 * runs these steps in a fixed order, because fillAbilities needs the database and equipment
 * configurations that fillModels opens, and openStores needs the finished models. Afterwards the
 * scene answers queries: Deck picks and orders a side's deck, SideConfiguration builds a faction's
 * configuration from it, and ReturnUnits clears the units away when a match is done.
 */
#include "mechanics/match/MatchScene.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/engine/MockEquipmentFactory.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/Position.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "data/resource/GenericResource.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/TemplateResource.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/db/AbilityConfigurationDB.h"
#include "mechanics/abilities/db/AbilityModuleResourceLinksDBController.h"
#include "mechanics/abilities/db/AbilityModuleResourceLinksListModel.h"
#include "mechanics/abilities/db/AbilityResourceLinksListModel.h"
#include "mechanics/abilities/db/TargetFilterResourceLinksDBController.h"
#include "mechanics/abilities/engine/AbilityModuleKBehavior.h"
#include "mechanics/abilities/engine/ModularAbilityKBehavior.h"
#include "mechanics/actions/engine/WeaponDamageAction.h"
#include "platform/engine/SceneManager.h"

namespace kel::match {

using game::unit::engine::ActionMaker;
using structure::Key;

namespace {

const char* const kTag = "MatchScene";
// The resource id of every entity's view.
const char* const kViewKey = "GameModel";
// The tag of the unit types whose units are squads, and a squad's members (one: the lane
// map gives every slot one sub-slot).
const char* const kSquadTag = "Tag.Squad";
// With a single member, the squad view differs from a plain unit's in its builder, not in the
// number of figures.
constexpr int kSquadMembers = 1;
// How a unit shows in a window over the match: a light square labelled by its name.
constexpr platform::Color kUnitShape{0.86F, 0.86F, 0.86F, 1.0F};
// The tables of the player's designs, the default designs and the decks.
const char* const kDesignTable = "UnitConfiguration";
// Passed to the design store as an additional table beside the main design table.
const char* const kDefaultDesignTable = "DefaultUnitConfiguration";
const char* const kDeckTable = "DeckConfiguration";
// The frames a scene load may take.
constexpr int kLoadFrames = 10;

// Adds the view template to the entity's links.
resource::ResourceLinksPtr WithView(resource::ResourceLinksPtr a_links,
                                    const std::shared_ptr<platform::Template>& a_view) {
    // The id pairs the view key with the links' own category. The unit and equipment factories are
    // created with the same key, so the two must stay equal.
    a_links->InsertResource(std::make_shared<resource::TemplateResource>(
        resource::MakeResourceId(Key(kViewKey), a_links->Category()), a_view));
    return a_links;
}

// The template of the name, registered with the builder when the engine has none yet.
std::shared_ptr<platform::Template> TemplateOf(platform::Engine& a_engine,
                                               const std::string& a_name,
                                               platform::TemplateBuilder a_builder) {
    // For a known name the builder passed in is dropped and the registered one stays in use, with
    // whatever it captured. Views that differ therefore need different names, as the per-unit
    // names in fillModels show.
    if (auto known = a_engine.Templates().Find(a_name)) {
        return known;
    }
    return a_engine.Templates().Register(a_name, std::move(a_builder));
}

bool Tagged(const ContentEntity& a_entity, const Key& a_tag) {
    return std::find(a_entity.tags.begin(), a_entity.tags.end(), a_tag) != a_entity.tags.end();
}

}  // namespace

// A constructor cannot return a failure, so each failing step logs an error; m_ready is assigned
// only in the last step, from the result of openStores.
MatchScene::MatchScene(platform::Engine& a_engine, MatchContent a_content,
                       MatchSceneActions a_actions)
    : m_engine(a_engine), m_content(std::move(a_content)) {
    m_engine.Paths().SetAnswerLatency(a_actions.pathLatency);
    const std::string scene = "Map";
    // Registered once per engine. The builder captures the map handle by value because it runs
    // later, during the load, and fills the map that the checks below look at.
    if (!m_engine.Scenes().IsRegistered(scene)) {
        (void)m_engine.Scenes().Register(scene, [map = m_map](platform::Scene& a_scene) {
            game::map::engine::BuildMap(a_scene, game::map::engine::MapLayout{}, *map);
        });
    }
    const auto load = m_engine.Scenes().LoadSceneAsync(scene);
    // The load advances with the engine's frames, so they are stepped here by hand. The bound of
    // kLoadFrames turns a load that never completes into an error instead of an endless loop.
    for (int frame = 0; load != nullptr && !load->IsDone() && frame < kLoadFrames; ++frame) {
        m_engine.Step();
    }
    // Covers three failures: no load was started, it is not done after ten frames, or it finished
    // without setting the map's level.
    if (load == nullptr || !load->IsDone() || m_map->level.Get() == nullptr) {
        debug::Logger::Error(kTag, "MatchScene cannot load the map");
        return;
    }
    m_map->Level().Init(game::map::engine::TwoPlayerGameConfiguration());
    fillModels(a_actions);
    // Must follow fillModels: the design store is handed the unit, equipment and ability models
    // made there.
    m_ready = openStores();
}

void MatchScene::fillModels(const MatchSceneActions& a_actions) {
    using game::unit::engine::MakeSceneFactory;
    const Key view(kViewKey);
    auto* unitFactory =
        MakeSceneFactory<game::unit::engine::SceneUnitFactory>(m_engine, "UnitFactory", view);
    auto* equipmentFactory = MakeSceneFactory<game::crafting::engine::MockEquipmentFactory>(
        m_engine, "EquipmentFactory", view);
    // Uses the ability template key instead of the view key; fillAbilities stores the shared
    // ability view under that same key.
    m_abilityFactory = MakeSceneFactory<game::capability::engine::AbilityFactory>(
        m_engine, "AbilityFactory", resource::Keys::Template().AbilityTemplate);

    game::unit::engine::UnitViewActions body;
    body.death = a_actions.death;
    // A caller may supply its own damage action; without one, a WeaponDamageAction is added to the
    // view.
    body.damage = a_actions.damage ? a_actions.damage : [](platform::SceneObject& a_holder) {
        return a_holder.AddBehavior<game::actionsystem::engine::WeaponDamageAction>();
    };
    // One view for all weapons and one for all armour: these builders depend on nothing of the
    // single equipment.
    const auto weaponView = TemplateOf(
        m_engine, "MatchWeaponView", [weapon = a_actions.weapon](platform::SceneObject& a_root) {
            (void)game::unit::engine::BuildTurretView(a_root, weapon);
        });
    const auto armourView = TemplateOf(
        m_engine, "MatchArmourView",
        [](platform::SceneObject& a_root) { (void)game::unit::engine::BuildArmourView(a_root); });

    const auto& types = game::crafting::Keys::Type();
    const Key squad(kSquadTag);
    std::vector<Key> squadTypes;
    m_unitModel = basic::KObject::Make<resource::ResourceLinksListModel>();
    // Each unit gets a template of its own, since the slots, the squad layout and the label differ
    // from unit to unit.
    for (const ContentEntity& unit : m_content.Units()) {
        const bool isSquad = Tagged(unit, squad);
        if (isSquad) {
            squadTypes.push_back(unit.type);
        }
        // The label is the id after its first dot: "Unit.Tank" gives "Tank". An id without a dot
        // stays whole, because npos + 1 wraps around to 0. The captures are copies, as the builder
        // may run long after this loop has moved on.
        const auto unitView =
            TemplateOf(m_engine, "MatchUnitView." + unit.id.FullPath(),
                       [body, slots = unit.slots, isSquad,
                        label = unit.id.FullPath().substr(unit.id.FullPath().find('.') + 1)](
                           platform::SceneObject& a_root) {
                           if (isSquad) {
                               // The turns of a headless match run without frames: the members
                               // attack together.
                               (void)game::unit::engine::BuildSquadUnitView(a_root, kSquadMembers,
                                                                            slots, body, 0.0F);
                           } else {
                               (void)game::unit::engine::BuildModelUnitView(a_root, slots, body);
                           }
                           game::unit::engine::AddUnitShape(a_root, label, kUnitShape);
                       });
        (void)m_unitModel->Append(WithView(MatchContent::Links(unit, types.UnitType), unitView));
    }
    // The list is complete only after the loop. A type appears once for each squad unit that has
    // it, so it can hold duplicates.
    unitFactory->SetSquadTypes(std::move(squadTypes));

    // Every equipment carries its first ready-made configuration, as the game's equipment
    // factory builds it, so an ability finds the weapon of its configuration.
    m_database = std::make_shared<db::sqlite::SqliteDatabase>(m_content.DatabasePath(),
                                                              db::sqlite::OpenMode::Existing);
    m_equipmentConfigurations =
        std::make_shared<game::crafting::EquipmentConfigurationDB>(m_database);
    m_equipmentModel = basic::KObject::Make<resource::ResourceLinksListModel>();
    for (const ContentEntity& equipment : m_content.Equipment()) {
        // The stand-in equipment factory reads the kind as a number: 1 a weapon, 0 armour.
        const bool weapon = equipment.type == types.Weapon;
        // The kind goes in as an additional parameter, next to the type and slots that Links
        // writes for every entity.
        auto links = WithView(
            MatchContent::Links(equipment, types.EquipmentType,
                                {std::make_shared<basic::Property<std::int32_t>>(
                                    game::crafting::Keys::Equipment().Type, weapon ? 1 : 0)}),
            weapon ? weaponView : armourView);
        // Takes the first configuration in the store's order that names this equipment, and the
        // break keeps later ones out. Equipment without any is still added to the model, only
        // without a configuration resource.
        for (const auto& configuration : m_equipmentConfigurations->EquipmentConfigurations()) {
            if (configuration->EquipmentKey() == equipment.id) {
                links->InsertResource(
                    std::make_shared<
                        resource::GenericResource<game::crafting::EquipmentConfiguration>>(
                        resource::MakeResourceId(resource::Keys::Entry().Configuration,
                                                 equipment.id),
                        configuration));
                break;
            }
        }
        (void)m_equipmentModel->Append(std::move(links));
    }
    // Runs after the database and the equipment configurations exist, and before InitModels, which
    // takes the ability model it produces.
    fillAbilities(a_actions);

    // The configurator gets all three models and all three factories before the loader is built on
    // it. The loader is given the same factories, so both work with one set.
    m_configurator =
        basic::KObject::Make<game::unit::UnitConfigurator>(Key("MatchUnitConfigurator"));
    m_configurator->InitModels(m_unitModel, m_equipmentModel, m_abilityModel);
    m_configurator->InitFactories(unitFactory, equipmentFactory, m_abilityFactory);
    m_loader = std::make_shared<game::unit::UnitLoader>(m_configurator, unitFactory,
                                                        equipmentFactory, m_abilityFactory);
}

void MatchScene::fillAbilities(const MatchSceneActions& a_actions) {
    namespace abilitydb = game::capability::db;
    // The shared ability template: the ability's view with the effect actions every module
    // kind plays (modules without actions of their own find them here).
    const auto& actions = game::actionsystem::Keys::Actions();
    const auto& abilityActions = game::actionsystem::Keys::AbilityActions();
    // The ability view gets one action for each key listed here, all made by the caller's weapon
    // action maker. An effect left out of the list has no action on the shared view.
    const std::vector<Key> effects = {actions.StartWeaponAttack, actions.WeaponAttack,
                                      abilityActions.WeaponAttack, abilityActions.ApplyEffect};
    const auto abilityView = TemplateOf(
        m_engine, "MatchAbilityView",
        [effects, maker = a_actions.weapon](platform::SceneObject& a_root) {
            auto* view = a_root.AddBehavior<game::capability::engine::ModularAbilityKBehavior>();
            std::vector<game::actionsystem::engine::ActionKBehavior*> made;
            for (const Key& effect : effects) {
                made.push_back(game::unit::engine::AddAction(a_root, effect, maker));
            }
            view->SetActions(made);
        });
    const auto moduleView =
        TemplateOf(m_engine, "MatchAbilityModuleView", [](platform::SceneObject& a_root) {
            (void)a_root.AddBehavior<game::capability::engine::AbilityModuleKBehavior>();
        });

    // The ability store works on the equipment configurations loaded above as well as on the
    // database, so abilities and equipment refer to the same configuration objects.
    auto abilities = basic::KObject::Make<abilitydb::AbilityResourceLinksListModel>(
        std::make_shared<abilitydb::AbilityConfigurationDB>(m_database, m_equipmentConfigurations),
        basic::KObject::Make<abilitydb::AbilityModuleResourceLinksListModel>(
            std::make_shared<abilitydb::AbilityModuleResourceLinksDBController>(m_database),
            std::make_shared<abilitydb::TargetFilterResourceLinksDBController>(m_database)));
    const auto& templates = resource::Keys::Template();
    // Each ability receives the same view template, stored under the key the ability factory was
    // created with.
    for (const resource::ResourceLinksPtr& entry : abilities->Values()) {
        entry->InsertResource(std::make_shared<resource::TemplateResource>(
            resource::MakeResourceId(templates.AbilityTemplate,
                                     game::capability::Keys::Tables().Ability),
            abilityView));
        // Every module's effect template is the scene's one effect view.
        std::vector<resource::ResourceIdPtr> moduleTemplates;
        // The ids are gathered first and assigned in a second loop, so the links are not altered
        // while they are being walked.
        for (const auto& id : entry->Links()) {
            if (id->Id() == templates.AbilityModuleTemplate) {
                moduleTemplates.push_back(id);
            }
        }
        for (const auto& id : moduleTemplates) {
            (void)entry->AssignResource(std::make_shared<resource::TemplateResource>(
                resource::MakeResourceId(id->Id(), id->Category()), moduleView));
        }
    }
    // Published only once every entry has its templates. InitModels and the design store read this
    // member afterwards.
    m_abilityModel = std::move(abilities);
}

bool MatchScene::openStores() {
    // The path is empty when the content came from MatchContent::Read alone, without Load.
    if (m_content.ConfigurationPath().empty()) {
        debug::Logger::Error(kTag, "MatchScene has no designs and decks to read");
        return false;
    }
    // Read-only, because this is the packaged image itself and not a copy: a match must not change
    // the designs that later matches start from.
    m_configurationDatabase = std::make_shared<db::sqlite::SqliteDatabase>(
        m_content.ConfigurationPath(), db::sqlite::OpenMode::ReadOnly);
    // The design store receives the three models, which is why they must be filled by now. The
    // deck store is built on the design store and has to come after it.
    m_designs = std::make_shared<game::configuration::UnitConfigurationDB>(
        m_configurationDatabase, m_unitModel, m_equipmentModel, m_abilityModel, Key(kDesignTable),
        std::vector<Key>{Key(kDefaultDesignTable)});
    m_decks = std::make_shared<game::configuration::DeckConfigurationDB>(
        m_configurationDatabase, m_designs, Key(kDeckTable));
    // The stores stay set in this case, so Decks still answers, with an empty list, while the
    // scene is not ready.
    if (m_decks->DeckConfigurations().empty()) {
        debug::Logger::Error(kTag, "MatchScene finds no deck in the shipped designs");
        return false;
    }
    return true;
}

// Gives an empty list when the constructor stopped before the deck store was made.
std::vector<game::configuration::DeckConfigurationPtr> MatchScene::Decks() const {
    return m_decks != nullptr ? m_decks->DeckConfigurations()
                              : std::vector<game::configuration::DeckConfigurationPtr>{};
}

// A deck whose hero was left out of the content gets the empty key, so Deck does not offer it to a
// side that names a real faction.
Key MatchScene::DeckFaction(const game::configuration::DeckConfiguration& a_deck) const {
    const ContentHero* hero = m_content.Hero(a_deck.Hero());
    return hero != nullptr ? hero->faction : Key();
}

void MatchScene::ReturnUnits(const std::vector<game::unit::FactionPtr>& a_sides) const {
    for (const game::unit::FactionPtr& side : a_sides) {
        const auto units = side->BuildUnits();  // a copy: a return must not change the loop
        for (const auto& [id, unit] : units) {
            // The slot is freed only if it holds this very unit; otherwise another unit's place
            // would be emptied. This happens before the return, while the unit still knows its
            // slot.
            if (game::map::NodeSlot* slot = unit->CurrentSlot();
                slot != nullptr && slot->Actor() == unit) {
                slot->Free();
            }
            m_loader->Return(unit);
        }
    }
}

// Builds a deck for one side in two steps: it chooses among the decks of the side's faction, then
// puts the designs in the order the side asks for. Null when the faction has no usable deck.
game::configuration::DeckConfigurationPtr MatchScene::Deck(const MatchSide& a_side) const {
    std::vector<game::configuration::DeckConfigurationPtr> decks;
    for (const auto& deck : Decks()) {
        // Decks without designs are left out here, which makes the front() calls below and in
        // SideConfiguration valid.
        if (DeckFaction(*deck) == a_side.faction && !deck->UnitConfigurations().empty()) {
            decks.push_back(deck);
        }
    }
    if (decks.empty()) {
        debug::Logger::Error(kTag,
                             Format("MatchScene finds no deck of the faction {0}", a_side.faction));
        return nullptr;
    }
    // The number wraps around, so any value selects a deck: with 3 decks, 5 gives index 2. The
    // test for an empty list above keeps the divisor from being zero.
    const auto& deck = decks[a_side.deck % decks.size()];
    const auto& designs = deck->UnitConfigurations();
    // The hero's design first, then those after it in the side's order.
    std::vector<game::configuration::UnitConfigurationPtr> ordered{designs.front()};
    std::vector<bool> taken(designs.size(), false);
    // Positions count from the first design after the hero's, hence the + 1. With four designs and
    // the order 2, 0, 2, 9, designs 3 and 1 are taken; the repeated 2 and the 9 beyond the end are
    // ignored.
    for (const std::size_t position : a_side.order) {
        if (position + 1 < designs.size() && !taken[position + 1]) {
            taken[position + 1] = true;
            ordered.push_back(designs[position + 1]);
        }
    }
    // Adds what the order did not name, in stored order, so no design is lost. In the example
    // above design 2 follows, and the deck ends up as 0, 3, 1, 2.
    for (std::size_t i = 1; i < designs.size(); ++i) {
        if (!taken[i]) {
            ordered.push_back(designs[i]);
        }
    }
    // A new deck object with the stored id, name and hero, so the deck in the store keeps its own
    // order for other sides.
    return std::make_shared<game::configuration::DeckConfiguration>(
        deck->ConfigId(), deck->ConfigName(), deck->Hero(), std::move(ordered));
}

// Null when Deck finds none; that case has already been logged there.
game::unit::FactionConfigurationPtr MatchScene::SideConfiguration(int a_player,
                                                                  const Key& a_playerType,
                                                                  const MatchSide& a_side) const {
    const game::configuration::DeckConfigurationPtr deck = Deck(a_side);
    if (deck == nullptr) {
        return nullptr;
    }
    const auto& directions = game::map::Keys::Direction();
    // Any player number other than 0 is set up as the second side.
    const bool first = a_player == 0;
    // The first design belongs to the hero, since Deck keeps it in front whatever the order, and
    // its unit type becomes the faction's. The two sides start at 0 and 4 on the second
    // coordinate, with opposite directions.
    return std::make_shared<game::unit::FactionConfiguration>(
        first ? game::map::engine::Player0() : game::map::engine::Player1(), a_playerType,
        a_side.faction, deck->UnitConfigurations().front()->UnitTypeId(),
        Key(first ? "Red" : "Blue"),
        first ? game::map::Position(1, 0, 0) : game::map::Position(1, 4, 0),
        first ? directions.Forward : directions.Backward, deck);
}

}  // namespace kel::match
