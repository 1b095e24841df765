// CraftingController::Init and its steps, in the order they run.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/crafting/Keys.h"
#include "content/crafting/CraftingController.h"
#include "content/db/EntityResourceLinksDBControllers.h"
#include "content/db/HeroResourceLinksDBController.h"
#include "content/db/Keys.h"
#include "content/herosystem/Keys.h"
#include "content/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/filemanagement/FileHelper.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "data/db/OpenScope.h"
#include "data/db/generic/KeysDB.h"
#include "data/db/resource/PropertyResourceManagerDBInitializer.h"
#include "data/resource/AssetResource.h"
#include "data/resource/GenericResource.h"
#include "data/resource/Keys.h"
#include "data/resource/ResourceId.h"
#include "mechanics/abilities/AbilityResourceGenerator.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/db/AbilityModuleResourceLinksDBController.h"
#include "mechanics/abilities/db/AbilityModuleResourceLinksListModel.h"
#include "mechanics/abilities/db/ReaderSupport.h"
#include "mechanics/abilities/db/TargetFilterResourceLinksDBController.h"
#include "platform/engine/Engine.h"

namespace vandrel::crafting {

using kel::basic::KObject;
using kel::resource::IResourceManagerPtr;
using kel::resource::MakeResourceId;
using kel::resource::ResourceIdPtr;
using kel::structure::Key;

namespace {

const char* const kTag = "CraftingController";

const kel::resource::Keys::ResourceKeys& Kinds() {
    return kel::resource::Keys::Entry();
}
const kel::resource::Keys::TemplateKeys& Templates() {
    return kel::resource::Keys::Template();
}
const kel::resource::Keys::SpriteKeys& Sprites() {
    return kel::resource::Keys::Sprite();
}
const vandrel::db::Keys::ResourceManagerKeys& Managers() {
    return vandrel::db::Keys::ResourceManager();
}

// The database placed from its packaged image, opened only by its users; a copy that fails
// is logged (the database then reads as missing).
std::shared_ptr<kel::db::sqlite::SqliteDatabase> Placed(const char* a_relativePath,
                                                        bool a_overwrite) {
    std::string path;
    if (!kel::basic::filemanagement::FileHelper::TryFileWritablePath(a_relativePath, a_overwrite,
                                                                     path)) {
        kel::debug::Logger::Error(
            kTag, kel::Format("CraftingController cannot put {0} in place", a_relativePath));
    }
    return std::make_shared<kel::db::sqlite::SqliteDatabase>(std::move(path),
                                                             kel::db::sqlite::OpenMode::Existing);
}

// A property resource manager of the id filled with the kinds the reader reads, in order.
kel::resource::PropertyResourceManagerPtr FilledManager(
    const Key& a_id, const std::shared_ptr<kel::db::resource::IResourceLinksDBController>& a_reader,
    const std::vector<Key>& a_kinds) {
    // One initializer runs per kind, and all of them share the one reader and fill the same
    // manager, so three kinds mean three passes over the reader. The callers here hold an
    // OpenScope on the database around the call, which spans all of these passes.
    auto manager = KObject::Make<kel::resource::PropertyResourceManager>(a_id);
    for (const Key& kind : a_kinds) {
        kel::db::resource::PropertyResourceManagerDBInitializer(kind, a_reader, manager).Init();
    }
    return manager;
}

template <class T>
std::shared_ptr<kel::resource::AssetResourceManager<T>> AssetManager(const Key& a_id) {
    return KObject::Make<kel::resource::AssetResourceManager<T>>(a_id);
}

// A model of one entry per category of the master's resources, holding the managers'
// resources of that category.
kel::resource::ResourceLinksListResourceManagerModelPtr ModelOf(
    const IResourceManagerPtr& a_master, const std::vector<IResourceManagerPtr>& a_managers) {
    // The master alone decides which entries exist. A category that occurs only in one of the
    // other managers gets no entry, so an equipment sprite whose key has no property resource
    // stays out of the equipment model. The master's own resources are linked only if it is in the
    // list too, which is why callers name it twice.
    auto model = KObject::Make<kel::resource::ResourceLinksListResourceManagerModel>();
    model->AddResources(a_master, a_managers);
    return model;
}

// The factory of the kind on a new child of the parent named by the name, with the template
// kind, initialised.
template <class F>
F* ChildFactory(platform::SceneObject& a_parent, const char* a_name, const Key& a_resourceKey) {
    // The factory lives on a child object of the parent and is handed back as a plain pointer, so
    // the caller does not own it. The controller keeps it in a Ref. The template kind is set
    // before Init so that Init already finds it.
    platform::SceneObject* object = platform::Engine::Current().CreateObject(a_name, &a_parent);
    auto* factory = object->AddBehavior<F>();
    factory->SetResourceKey(a_resourceKey);
    factory->Init();
    return factory;
}

}  // namespace

// The order of the steps is a chain of dependencies. The content database feeds every reader; the
// key lists name the assets to create; the equipment comes before the sets, which are found in its
// stats, and before the abilities, which take its configuration store. The managers must be filled
// before the models are built from them, and the configuration stores come last because they take
// the finished models and the hero factory. Moving a step up hands a later one a null pointer or
// an empty manager.
void CraftingController::Init() {
    if (m_init) {
        return;
    }
    openContentDatabase();
    createFactories();
    readKeys();
    initEquipment();
    initSets();
    initAbilities();
    initPropertyResources();
    createAssetResources();
    createModels();
    createEquipmentModel();
    openConfigurations();
    // The configurator was made in createFactories, before any model existed, so it receives the
    // models only here. The flag is set after this, so Initialized() does not report true while a
    // step is still running.
    m_unitConfigurator->InitModels(m_unitModel, m_equipmentModel, m_abilityModel);
    m_init = true;
}

void CraftingController::openContentDatabase() {
    // Overwriting makes the packaged content win over whatever copy is already there, unlike the
    // configuration database in openConfigurations, which is kept.
    m_db = Placed(kContentDatabase, true);
}

void CraftingController::createFactories() {
    platform::SceneObject& self = Object();
    // The null key leaves the unit, equipment and hero factories without a template kind for now.
    // The ability factory gets its kind at once, because all abilities share one template.
    m_unitFactory = ChildFactory<unit::engine::UnitFactory>(self, "UnitFactory", Key::Null());
    m_equipmentFactory =
        ChildFactory<engine::EquipmentFactory>(self, "EquipmentFactory", Key::Null());
    m_abilityFactory = ChildFactory<kel::game::capability::engine::AbilityFactory>(
        self, "AbilityFactory", Templates().AbilityTemplate);
    m_heroFactory = ChildFactory<herosystem::engine::HeroFactory>(self, "HeroFactory", Key::Null());
    m_unitConfigurator = KObject::Make<kel::game::unit::UnitConfigurator>(
        kel::game::unit::UnitConfigurator::k_UnitConfigurator());
    // The configurator and the loader take plain pointers to the factories, so both can be set up
    // only after the four factories have been made.
    m_unitConfigurator->InitFactories(m_unitFactory.Get(), m_equipmentFactory.Get(),
                                      m_abilityFactory.Get());
    m_unitLoader = std::make_shared<kel::game::unit::UnitLoader>(
        m_unitConfigurator, m_unitFactory.Get(), m_equipmentFactory.Get(), m_abilityFactory.Get());
}

void CraftingController::readKeys() {
    // Clearing first keeps the list at one run of Council and one of Vuzu. The order of the two
    // factions here is the order that UnitTypeKeys() promises.
    m_unitTypeKeys.clear();
    for (const auto* faction :
         {&unit::Keys::FactionUnitTypes().Council, &unit::Keys::FactionUnitTypes().Vuzu}) {
        m_unitTypeKeys.insert(m_unitTypeKeys.end(), faction->begin(), faction->end());
    }
    const auto& tables = vandrel::db::Keys::Tables();
    kel::db::generic::KeysDB keys(m_db);
    for (const auto& entry : {std::pair{&tables.EquipmentKey, &m_equipmentkeys},
                              std::pair{&tables.HeroKey, &m_herokeys}}) {
        // Plain names, not a structured binding: the lambda below captures them.
        const auto table = entry.first;
        // The list is assigned only after Read has returned, so a read that fails leaves it as it
        // was, which is empty on the first run. The asset resources made from that list are then
        // simply not created, and the other table is still read.
        const auto list = entry.second;
        (void)keys.Prepare(*table);
        (void)kel::game::capability::db::GuardedRead(
            kTag, *table, [&keys, table, list] { *list = keys.Read(*table); });
    }
}

void CraftingController::initEquipment() {
    m_equipmentConfigurationDB =
        std::make_shared<kel::game::crafting::EquipmentConfigurationDB>(m_db);
    {
        // The block keeps the database open across the reads of all three kinds and ends the scope
        // as soon as they are done, before the asset managers are made. Those managers start empty
        // and are filled in createAssetResources.
        const kel::db::OpenScope open(*m_db);
        m_equipmentPropertyResourceMngr =
            FilledManager(kel::structure::StaticKey<"EquipmentPropertyResourceManager">(),
                          std::make_shared<vandrel::db::EquipmentResourceLinksDBController>(m_db),
                          {Kinds().Stat, Kinds().Tag, Kinds().Parameter});
    }
    m_equipmentTemplateResourceMngr =
        AssetManager<platform::Template>(Managers().EquipmentTemplateResourceManager);
    m_equipmentSpriteResourceMngr =
        AssetManager<platform::Picture>(Managers().EquipmentSpriteResourceManager);
}

// Works out the sets from the equipment's stats. Each set named there gets an icon resource, and
// each equipment that names one is mapped to it. With equipment A and B both of set S, the manager
// holds one icon for S and the mapping holds A to S and B to S; createEquipmentModel later uses
// the mapping to give both entries that icon.
void CraftingController::initSets() {
    m_setIconManager =
        AssetManager<platform::Picture>(kel::structure::StaticKey<"SetIconManager">());
    const Key& setStat = kel::game::crafting::Keys::Stat().Set;
    for (const auto& resource : m_equipmentPropertyResourceMngr->TypedResources()) {
        // The manager also holds the tag and parameter resources of the same equipment. In a
        // resource id, Id() is the kind and Category() is the equipment the properties belong to.
        if (!(resource->ResourceId()->Id() == Kinds().Stat)) {
            continue;
        }
        const auto set = kel::game::capability::db::KeyValue(resource->Properties(), setStat);
        // An equipment without a set gets no mapping and therefore no set icon.
        if (!set) {
            continue;
        }
        m_setIconManager->Create(Sprites().SetIcon, {*set});
        m_setEquipmentIconMapping.insert_or_assign(resource->ResourceId()->Category(), *set);
    }
    // The entries of this model are keyed by set, not by equipment, so it cannot be merged by
    // category and needs the mapping built above.
    m_setIconModel = ModelOf(m_setIconManager, {m_setIconManager});
}

// Builds the ability model, then walks its entries so that equal assets become one shared object.
// The managers and the entries must hold the same resource objects; otherwise loading through a
// manager would leave an entry with a separate object that was never loaded.
void CraftingController::initAbilities() {
    namespace abilitydb = kel::game::capability::db;
    m_abilityConfigurationDB =
        std::make_shared<abilitydb::AbilityConfigurationDB>(m_db, m_equipmentConfigurationDB);
    m_abilityModel = KObject::Make<abilitydb::AbilityResourceLinksListModel>(
        m_abilityConfigurationDB,
        KObject::Make<abilitydb::AbilityModuleResourceLinksListModel>(
            std::make_shared<abilitydb::AbilityModuleResourceLinksDBController>(m_db),
            std::make_shared<abilitydb::TargetFilterResourceLinksDBController>(m_db)));

    m_abilitySpriteResourceMngr =
        AssetManager<platform::Picture>(Managers().AbilitySpriteResourceManager);
    m_abilityModuleTemplateResourceMngr =
        AssetManager<platform::Template>(Managers().AbilityTemplateResourceManager);
    // The category is the key of the ability table and not that of a single ability, so one id,
    // and with it one resource, serves every entry.
    const ResourceIdPtr sharedTemplateId =
        MakeResourceId(Templates().AbilityTemplate, kel::game::capability::Keys::Tables().Ability);
    m_abilityModuleTemplateResourceMngr->Insert(
        KObject::Make<kel::resource::AssetResource<platform::Template>>(sharedTemplateId));
    // None when the catalogue does not know its address: the abilities then lack it.
    const TemplateManager::ResourcePtr sharedTemplate =
        m_abilityModuleTemplateResourceMngr->HasResource(sharedTemplateId)
            ? m_abilityModuleTemplateResourceMngr->Resource(sharedTemplateId)
            : nullptr;

    // Sprite categories worked out for abilities that bring no card sprite of their own. Their
    // resources are created together after the loop.
    std::vector<Key> generated;
    for (const kel::resource::ResourceLinksPtr& entry : m_abilityModel->Values()) {
        const Key& ability = entry->Category();
        if (sharedTemplate != nullptr) {
            (void)entry->InsertResource(sharedTemplate);
        }
        // An ability's own sprite takes precedence over a generated category. The first entry to
        // bring an id gives its object to the manager, and later entries swap theirs for that one.
        // If abilities X and Y both bring sprite C, X's object is inserted, and Y then finds C
        // present and is assigned X's object.
        if (auto sprite =
                std::dynamic_pointer_cast<kel::resource::AssetResource<platform::Picture>>(
                    entry->FindResource(Sprites().AbilityCardSprite))) {
            const ResourceIdPtr id = sprite->ResourceId();
            if (m_abilitySpriteResourceMngr->HasResource(id)) {
                (void)entry->AssignResource(m_abilitySpriteResourceMngr->Resource(id));
            } else {
                m_abilitySpriteResourceMngr->Insert(sprite);
            }
            m_abilitySpriteResources.insert_or_assign(ability, id->Category());
        } else if (const Key category =
                       kel::game::capability::AbilityResourceGenerator::GenerateResourceCategory(
                           *entry)) {
            m_abilitySpriteResources.insert_or_assign(ability, category);
            // Several abilities may yield the same category, but it is listed once. The mapping
            // above is still recorded for each of them.
            if (std::find(generated.begin(), generated.end(), category) == generated.end()) {
                generated.push_back(category);
            }
        }

        // Ids whose resource the manager already holds. The entry's own objects are replaced only
        // after the walk over its templates, so the entry does not change while it is being
        // walked.
        std::vector<ResourceIdPtr> shared;
        std::vector<Key> moduleCategories;
        for (const auto& resource :
             entry->FindResources(Templates().AbilityModuleTemplate).ToList()) {
            auto moduleTemplate =
                std::dynamic_pointer_cast<kel::resource::AssetResource<platform::Template>>(
                    resource);
            if (moduleTemplate == nullptr) {
                continue;
            }
            const ResourceIdPtr id = moduleTemplate->ResourceId();
            if (m_abilityModuleTemplateResourceMngr->HasResource(id)) {
                shared.push_back(id);
            } else {
                m_abilityModuleTemplateResourceMngr->Insert(moduleTemplate);
            }
            // The category is noted whether the template was new or already known, since the
            // mapping describes what the ability needs and not who brought it first.
            moduleCategories.push_back(id->Category());
        }
        for (const ResourceIdPtr& id : shared) {
            (void)entry->AssignResource(m_abilityModuleTemplateResourceMngr->Resource(id));
        }
        // An ability without module templates has no key in the map, so a lookup must allow for a
        // missing entry.
        if (!moduleCategories.empty()) {
            m_abilityModuleTemplates.insert_or_assign(ability, std::move(moduleCategories));
        }
    }

    // The sprites must be created before the model is built, because ModelOf takes its entries
    // from what the manager holds at that moment. The model is keyed by sprite category while the
    // abilities are keyed by configuration id, so the mapping joins the two: an ability mapped to
    // C receives the sprite of entry C.
    m_abilitySpriteResourceMngr->Create(Sprites().AbilityCardSprite, generated);
    m_abilityModel->CombineWithModel(
        *ModelOf(m_abilitySpriteResourceMngr, {m_abilitySpriteResourceMngr}),
        m_abilitySpriteResources);
}

void CraftingController::initPropertyResources() {
    // One scope covers both the unit and the hero reads. Heroes are read without the tag kind.
    const kel::db::OpenScope open(*m_db);
    m_unitPropertyResourceMngr =
        FilledManager(kel::structure::StaticKey<"UnitPropertyResourceManager">(),
                      std::make_shared<vandrel::db::UnitResourceLinksDBController>(m_db),
                      {Kinds().Stat, Kinds().Tag, Kinds().Parameter});
    m_unitTemplateResourceMngr =
        AssetManager<platform::Template>(Managers().UnitTemplateResourceManager);
    m_unitSpriteResourceMngr =
        AssetManager<platform::Picture>(Managers().UnitSpriteResourceManager);
    m_heroPropertyResourceMngr =
        FilledManager(Managers().HeroPropertyResourceManager,
                      std::make_shared<vandrel::db::HeroResourceLinksDBController>(m_db),
                      {Kinds().Stat, Kinds().Parameter});
    m_heroSpriteResourceMngr =
        AssetManager<platform::Picture>(Managers().HeroSpriteResourceManager);
}

// Makes one resource for each pair of kind and key, as far as the catalogue knows the address. The
// categories are the unit type, equipment and hero keys themselves, which lets createModels and
// createEquipmentModel link the resources by category alone.
void CraftingController::createAssetResources() {
    const auto& factions = unit::Keys::Faction();
    // The unit types' card sprites.
    m_unitSpriteResourceMngr->Create(Sprites().BuildCardSprite, m_unitTypeKeys);
    m_unitSpriteResourceMngr->Create(Sprites().TypeIcon, m_unitTypeKeys);
    // The crafting screens' assets.
    m_unitTemplateResourceMngr->Create(Templates().CraftingTemplate, m_unitTypeKeys);
    m_equipmentTemplateResourceMngr->Create(Templates().CraftingModel, m_equipmentkeys);
    m_equipmentSpriteResourceMngr->Create(Sprites().CraftingCardSprite, m_equipmentkeys);
    // These icons are filed under the faction and not under a hero, so ModelOf finds no hero entry
    // for them. createModels links them by hand.
    m_heroSpriteResourceMngr->Create(Sprites().TypeIcon, {factions.Council, factions.Vuzu});
    // The match's assets.
    m_unitTemplateResourceMngr->Create(Templates().GameTemplate, m_unitTypeKeys);
    m_equipmentTemplateResourceMngr->Create(Templates().GameModel, m_equipmentkeys);
    // The heroes' sprites.
    m_heroSpriteResourceMngr->Create(Sprites().CardSprite, m_herokeys);
    m_heroSpriteResourceMngr->Create(Sprites().DetailSprite, m_herokeys);
}

void CraftingController::createModels() {
    m_unitModel =
        ModelOf(m_unitPropertyResourceMngr,
                {m_unitPropertyResourceMngr, m_unitTemplateResourceMngr, m_unitSpriteResourceMngr});
    m_heroModel =
        ModelOf(m_heroPropertyResourceMngr, {m_heroPropertyResourceMngr, m_heroSpriteResourceMngr});
    // Each hero of a faction's type shows that faction's icon.
    const Key& heroType = herosystem::Keys::Type().HeroTypeKey;
    for (const kel::resource::ResourceLinksPtr& hero : m_heroModel->Values()) {
        const auto parameters = std::dynamic_pointer_cast<kel::resource::PropertyResource>(
            hero->FindResource(Kinds().Parameter, hero->Category()));
        // Without a parameter resource there is no type to read, and the hero keeps its entry
        // without a faction icon.
        if (parameters == nullptr) {
            continue;
        }
        const auto type = kel::game::capability::db::KeyValue(parameters->Properties(), heroType);
        for (const Key* faction : {&unit::Keys::Faction().Council, &unit::Keys::Faction().Vuzu}) {
            const ResourceIdPtr icon = MakeResourceId(Sprites().TypeIcon, *faction);
            // The type is tested before it is dereferenced, and the icon is looked up only when
            // its manager has it, since an unknown address leaves no resource. Heroes of the same
            // faction all link to the one icon object.
            if (type && *type == *faction && m_heroSpriteResourceMngr->HasResource(icon)) {
                (void)hero->InsertResource(m_heroSpriteResourceMngr->Resource(icon));
            }
        }
    }
}

void CraftingController::createEquipmentModel() {
    m_equipmentModel = ModelOf(m_equipmentPropertyResourceMngr,
                               {m_equipmentPropertyResourceMngr, m_equipmentTemplateResourceMngr,
                                m_equipmentSpriteResourceMngr});
    // Each equipment's key is translated to its set's key to find the icon; equipment that
    // initSets did not map is not given one.
    m_equipmentModel->CombineWithModel(*m_setIconModel, m_setEquipmentIconMapping);
    // The first ready-made configuration of an equipment is the one it is built with; a
    // later one finds its link taken.
    using ConfigurationResource =
        kel::resource::GenericResource<kel::game::crafting::EquipmentConfiguration>;
    for (const auto& configuration : m_equipmentConfigurationDB->EquipmentConfigurations()) {
        // Finds the one entry of the configuration's equipment and stops there. A configuration
        // whose equipment has no entry in the model is passed over.
        for (const kel::resource::ResourceLinksPtr& equipment : m_equipmentModel->Values()) {
            if (equipment->Category() == configuration->EquipmentKey()) {
                (void)equipment->InsertResource(std::make_shared<ConfigurationResource>(
                    MakeResourceId(Kinds().Configuration, equipment->Category()), configuration));
                break;
            }
        }
    }
}

void CraftingController::openConfigurations() {
    const auto& tables = vandrel::db::Keys::Tables();
    // Passing false keeps an existing file, so the player's saved designs and decks survive a new
    // start.
    m_configurationDatabase = Placed(kConfigurationDatabase, false);
    // The two design tables share their child tables: each store keeps the other's keys.
    m_unitConfigurationDB = std::make_shared<kel::game::configuration::UnitConfigurationDB>(
        m_configurationDatabase, m_unitModel, m_equipmentModel, m_abilityModel,
        tables.UnitConfiguration, std::vector<Key>{tables.DefaultUnitConfiguration});
    m_defaultUnitConfigurationDB = std::make_shared<kel::game::configuration::UnitConfigurationDB>(
        m_configurationDatabase, m_unitModel, m_equipmentModel, m_abilityModel,
        tables.DefaultUnitConfiguration, std::vector<Key>{tables.UnitConfiguration});
    // Decks refer to the player's designs, so this store is given the one for UnitConfiguration
    // and not the default designs, and must be made after it.
    m_deckConfigurationDB = std::make_shared<kel::game::configuration::DeckConfigurationDB>(
        m_configurationDatabase, m_unitConfigurationDB, tables.DeckConfiguration);
    // The factory is dereferenced here, so createFactories must have run and its object must still
    // exist.
    m_heroDB = std::make_shared<herosystem::HeroDB>(m_heroModel, *m_heroFactory.Get());
}

}  // namespace vandrel::crafting
