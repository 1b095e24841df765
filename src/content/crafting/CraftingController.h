#pragma once
// CraftingController: the process-wide owner of the game's content (a behaviour that survives
// scene loads, made by the start-up through Instance()). Its set-up, Init, runs once, on the
// first Load or an explicit call, synchronously: it puts the content database "DB/UnitsParts.db"
// in place (replacing the player's copy) and the player's "DB/UserConfiguration.db" (only when
// missing), makes the unit, equipment, ability and hero factories on child objects named after
// them, the unit configurator and the unit loader, reads the units, equipment, heroes and
// abilities into property resource managers, makes one asset resource per picture and template
// the content names (sprite and template managers), joins everything into one resource-link
// entry per unit, equipment, ability and hero, and opens the designs, default designs, decks and
// heroes. Nothing is torn down: all of it lives for the process; the accessors hold their values
// only after Init.
//
// Assets are addressed "<category>.<kind name>" (Council.Gladius.GameTemplate,
// Ability.AbilityPrefab) and resolved by the engine's asset catalogue; an address it does not
// know is logged by its manager and gets no resource, so the entries lack it. Shared assets
// (the one ability template, equal card sprites and module templates, a set's icon) exist once
// in their manager and every entry that uses them holds that one resource. An equipment is
// linked to its first ready-made configuration only.
//
// Load(selector) starts the asynchronous loads of the assets a screen needs (see
// ResourceSelectors.h for what each selector chooses) and gives one completable over all of them.
// The unit and equipment factories take as their template kind the first kind of the namespace
// "Prefab" of the selector's "Unit" and "Equipment" lists (sprite kinds name no template; without
// a template kind a factory keeps its own). Lists that are missing or empty select nothing; a
// unit type without a default design loads its unit assets only. Nothing is ever unloaded.
//
// Init and its steps are in CraftingControllerInit.cpp, Load in CraftingControllerLoad.cpp.
// Messages are tagged "CraftingController". Main thread only.

#include <memory>
#include <unordered_map>
#include <vector>

#include "battlefield/game/configuration/DeckConfigurationDB.h"
#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/game/crafting/EquipmentConfigurationDB.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "content/crafting/engine/EquipmentFactory.h"
#include "content/herosystem/HeroDB.h"
#include "content/herosystem/engine/HeroFactory.h"
#include "content/unit/engine/UnitFactory.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalBehavior.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/AssetResourceManager.h"
#include "data/resource/CombinedResourceLinksListModel.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/ResourceLinksListResourceManagerModel.h"
#include "data/resource/ResourceSelector.h"
#include "mechanics/abilities/db/AbilityConfigurationDB.h"
#include "mechanics/abilities/db/AbilityResourceLinksListModel.h"
#include "mechanics/abilities/engine/AbilityFactory.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace vandrel::crafting {

class CraftingController : public kel::structure::SingletonGlobalBehavior<CraftingController> {
public:
    using SpriteManager = kel::resource::AssetResourceManager<platform::Picture>;
    using SpriteManagerPtr = std::shared_ptr<SpriteManager>;
    using TemplateManager = kel::resource::AssetResourceManager<platform::Template>;
    using TemplateManagerPtr = std::shared_ptr<TemplateManager>;
    using ModelPtr = kel::resource::ResourceLinksListResourceManagerModelPtr;

    // The packaged databases the controller puts in place.
    static constexpr const char* kContentDatabase = "DB/UnitsParts.db";
    static constexpr const char* kConfigurationDatabase = "DB/UserConfiguration.db";

    CraftingController() = default;

    // The set-up (see the class comment); does nothing once done. It always ends initialised:
    // a database that cannot be put in place or read is logged and leaves its part empty.
    void Init();
    // True once Init ran.
    [[nodiscard]] bool Initialized() const noexcept { return m_init; }

    // Runs Init when it has not run, then starts the loads of the selected assets; the result
    // completes when all of them have (at once when none was started or all are loaded).
    std::shared_ptr<kel::basic::ICompleteable> Load(
        const kel::resource::ResourceSelector& a_selector);

    // The accessors; none (or empty) before Init.
    [[nodiscard]] const kel::game::unit::UnitConfiguratorPtr& UnitConfigurator() const noexcept {
        return m_unitConfigurator;
    }
    [[nodiscard]] const std::shared_ptr<kel::game::unit::UnitLoader>& UnitLoader() const noexcept {
        return m_unitLoader;
    }
    [[nodiscard]] const kel::game::configuration::UnitConfigurationDBPtr& UnitConfigurationDB()
        const noexcept {
        return m_unitConfigurationDB;
    }
    [[nodiscard]] const kel::game::configuration::UnitConfigurationDBPtr&
    DefaultUnitConfigurationDB() const noexcept {
        return m_defaultUnitConfigurationDB;
    }
    [[nodiscard]] const std::shared_ptr<kel::game::configuration::DeckConfigurationDB>&
    DeckConfigurationDB() const noexcept {
        return m_deckConfigurationDB;
    }
    [[nodiscard]] const std::shared_ptr<kel::game::crafting::EquipmentConfigurationDB>&
    EquipmentConfigurationDB() const noexcept {
        return m_equipmentConfigurationDB;
    }
    [[nodiscard]] const std::shared_ptr<herosystem::HeroDB>& HeroDB() const noexcept {
        return m_heroDB;
    }
    [[nodiscard]] const kel::game::capability::db::AbilityConfigurationDBPtr&
    AbilityConfigurationDB() const noexcept {
        return m_abilityConfigurationDB;
    }
    // The factories (engine behaviours on the controller's child objects); none once destroyed.
    [[nodiscard]] unit::engine::UnitFactory* UnitFactory() const noexcept {
        return m_unitFactory.Get();
    }
    [[nodiscard]] engine::EquipmentFactory* EquipmentFactory() const noexcept {
        return m_equipmentFactory.Get();
    }
    [[nodiscard]] kel::game::capability::engine::AbilityFactory* AbilityFactory() const noexcept {
        return m_abilityFactory.Get();
    }
    [[nodiscard]] herosystem::engine::HeroFactory* HeroFactory() const noexcept {
        return m_heroFactory.Get();
    }
    // The unit sprite manager (build card sprites and type icons of the unit types).
    [[nodiscard]] const SpriteManagerPtr& UnitSpriteRM() const noexcept {
        return m_unitSpriteResourceMngr;
    }

    // The resource-link models: one entry per unit, equipment and hero of the content, one per
    // ability configuration.
    [[nodiscard]] const ModelPtr& UnitModel() const noexcept { return m_unitModel; }
    [[nodiscard]] const ModelPtr& EquipmentModel() const noexcept { return m_equipmentModel; }
    [[nodiscard]] const ModelPtr& HeroModel() const noexcept { return m_heroModel; }
    [[nodiscard]] const kel::game::capability::db::AbilityResourceLinksListModelPtr& AbilityModel()
        const noexcept {
        return m_abilityModel;
    }
    // The eight unit types, Council's then Vuzu's, each hero, heavy, light, troop.
    [[nodiscard]] const std::vector<kel::structure::Key>& UnitTypeKeys() const noexcept {
        return m_unitTypeKeys;
    }
    // Every key of "EquipmentKey" and of "HeroKey", in row order.
    [[nodiscard]] const std::vector<kel::structure::Key>& EquipmentKeys() const noexcept {
        return m_equipmentkeys;
    }
    [[nodiscard]] const std::vector<kel::structure::Key>& HeroKeys() const noexcept {
        return m_herokeys;
    }

private:
    using KeyMapping = kel::resource::CombinedResourceLinksListModel::CategoryMapping;
    using KeyListMapping = std::unordered_map<kel::structure::Key, std::vector<kel::structure::Key>,
                                              kel::structure::KeyHasher>;
    using Completables = std::vector<std::shared_ptr<kel::basic::ICompleteable>>;

    // The steps of Init, in order (CraftingControllerInit.cpp).
    void openContentDatabase();
    void createFactories();
    void readKeys();
    void initEquipment();
    void initSets();
    void initAbilities();
    void initPropertyResources();
    void createAssetResources();
    void createModels();
    void createEquipmentModel();
    void openConfigurations();

    // Loads, into the list, the manager's resources of the categories whose kind is one of the
    // kinds of the namespace; nothing for no category or no kind of it
    // (CraftingControllerLoad.cpp).
    template <class T>
    void loadResource(kel::resource::AssetResourceManager<T>& a_manager,
                      const kel::structure::Key& a_namespace,
                      const std::vector<kel::structure::Key>& a_categories,
                      const std::vector<kel::structure::Key>& a_kinds, Completables& a_started);
    // The equipment that fits a slot of the unit type's default design's unit; none, with a
    // warning, without a default design.
    [[nodiscard]] std::vector<kel::structure::Key> equipmentOfUnitType(
        const kel::structure::Key& a_unitType);
    // The sets' icons, the equipment's templates and sprites and their abilities' assets.
    void loadEquipment(std::vector<kel::structure::Key> a_equipment,
                       const std::vector<kel::structure::Key>& a_kinds, Completables& a_started);

    bool m_init = false;
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_configurationDatabase;
    platform::Ref<unit::engine::UnitFactory> m_unitFactory;
    platform::Ref<engine::EquipmentFactory> m_equipmentFactory;
    platform::Ref<kel::game::capability::engine::AbilityFactory> m_abilityFactory;
    platform::Ref<herosystem::engine::HeroFactory> m_heroFactory;
    kel::game::unit::UnitConfiguratorPtr m_unitConfigurator;
    std::shared_ptr<kel::game::unit::UnitLoader> m_unitLoader;

    std::vector<kel::structure::Key> m_unitTypeKeys;
    std::vector<kel::structure::Key> m_equipmentkeys;
    std::vector<kel::structure::Key> m_herokeys;

    kel::resource::PropertyResourceManagerPtr m_unitPropertyResourceMngr;
    kel::resource::PropertyResourceManagerPtr m_equipmentPropertyResourceMngr;
    kel::resource::PropertyResourceManagerPtr m_heroPropertyResourceMngr;
    TemplateManagerPtr m_unitTemplateResourceMngr;
    TemplateManagerPtr m_equipmentTemplateResourceMngr;
    TemplateManagerPtr m_abilityModuleTemplateResourceMngr;
    SpriteManagerPtr m_unitSpriteResourceMngr;
    SpriteManagerPtr m_equipmentSpriteResourceMngr;
    SpriteManagerPtr m_heroSpriteResourceMngr;
    SpriteManagerPtr m_abilitySpriteResourceMngr;
    SpriteManagerPtr m_setIconManager;

    // Equipment key -> the key of its set.
    KeyMapping m_setEquipmentIconMapping;
    ModelPtr m_setIconModel;
    // Ability configuration id -> the category of its card sprite.
    KeyMapping m_abilitySpriteResources;
    // Ability configuration id -> the categories of its module templates.
    KeyListMapping m_abilityModuleTemplates;

    ModelPtr m_unitModel;
    ModelPtr m_equipmentModel;
    ModelPtr m_heroModel;
    kel::game::capability::db::AbilityResourceLinksListModelPtr m_abilityModel;

    std::shared_ptr<kel::game::crafting::EquipmentConfigurationDB> m_equipmentConfigurationDB;
    kel::game::capability::db::AbilityConfigurationDBPtr m_abilityConfigurationDB;
    kel::game::configuration::UnitConfigurationDBPtr m_unitConfigurationDB;
    kel::game::configuration::UnitConfigurationDBPtr m_defaultUnitConfigurationDB;
    std::shared_ptr<kel::game::configuration::DeckConfigurationDB> m_deckConfigurationDB;
    std::shared_ptr<herosystem::HeroDB> m_heroDB;
};

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::CraftingController, "KEL.Game.Vandrel.Crafting.CraftingController")
