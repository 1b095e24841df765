#pragma once
// The unit crafting window over live units of the unit scene: a unit type "Vuzu.Turris" whose
// slots are given out of text order ("Back", "Arm"), equipment with stats for both slots, the
// player's design "t1" (1) and the type's default design (50) in a configuration database, and
// the default equipment configurations that give "Laser" the ability "Heal" and "Rail" "Boost".
//
//   equipment  slots       stats                        ability
//   Laser      Arm         Damage.Level1 5, Range 3     Heal
//   Rail       Arm         Damage.Level1 2, Range 6     Boost
//   Cannon     Arm         Damage.Level1 9, Range 1     -
//   Scope      Back        Armor.Level1 1, Range 4      -
//   (and the unit scene's Gun for Arm and Plate for Back or Arm, without stats)
//
//   t1        Arm Laser, Back Scope, ability Heal    (whole unit: Range 4)
//   default   Arm Cannon, Back empty                 (whole unit: Range 1)

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DBInsertUnitConfiguration.h"
#include "battlefield/game/crafting/EquipmentConfigurationDB.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "battlefield/game/unit/engine/UnitViews.h"
#include "battlefield/support/ConfigurationFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "content/ContentUITest.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/stats/StatSet.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/TemplateResource.h"
#include "data/translation/TranslationFixture.h"
#include "headquarters/crafting/UnitCraftingWindow.h"

namespace crafttest {

using kel::basic::KObject;
using kel::structure::Key;
using vandrel::crafting::UnitCraftingWindow;
using vandrel::crafting::UnitCraftingWindowPtr;
using vandrel::ui::control::EquipmentCardControl;
using vandrel::ui::control::EquipmentCardControlPtr;

inline const char* const kEquipmentSchema = R"sql(
CREATE TABLE EquipmentKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PartKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE SlotKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE EquipmentConfiguration ( EquipmentConfigurationId INTEGER PRIMARY KEY,
  EquipmentConfigurationName TEXT, EquipmentKey INTEGER REFERENCES EquipmentKey(Hash) );
CREATE TABLE EquipmentPart ( EquipmentConfigurationId INTEGER,
  PartKey INTEGER REFERENCES PartKey(Hash), SlotKey INTEGER REFERENCES SlotKey(Hash) );
INSERT INTO EquipmentKey VALUES (key('Laser'), 'Laser'), (key('Rail'), 'Rail');
INSERT INTO EquipmentConfiguration VALUES (key('Heal'), 'laser', key('Laser')),
  (key('Boost'), 'rail', key('Rail'));
)sql";

inline const char* const kDesigns = R"sql(
INSERT INTO UnitConfiguration VALUES (1, 't1', key('Vuzu.Turris'));
INSERT INTO DefaultUnitConfiguration VALUES (50, 'Turris', key('Vuzu.Turris'));
INSERT INTO UnitMount VALUES (1, key('Arm'), key('Laser')), (1, key('Back'), key('Scope')),
  (50, key('Arm'), key('Cannon'));
INSERT INTO UnitAbility VALUES (1, key('Heal'));
)sql";

class UnitCraftingTest : public battlefieldtest::UnitSceneTest {
protected:
    UnitCraftingTest() {
        const std::string texts = datatest::DataPath("texts.db");
        std::filesystem::remove(texts);
        datatest::BuildTranslations(texts, {{"English", "Unit", "Arm", "Arm"},
                                            {"English", "Unit", "Back", "Back"}});
        const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        std::filesystem::create_directories(image.parent_path());
        std::filesystem::copy_file(texts, image, std::filesystem::copy_options::overwrite_existing);

        const auto turris = AddTemplate("TurrisView", [](platform::SceneObject& a_root) {
            (void)kel::game::unit::engine::BuildModelUnitView(a_root, {Key("Back"), Key("Arm")},
                                                              {});
        });
        m_partView = AddTemplate("PartView", [](platform::SceneObject& a_root) {
            (void)kel::game::unit::engine::BuildArmourView(a_root);
        });
        (void)m_unitModel->Append(Entity(
            "Vuzu.Turris", {KeyProperty("UnitType", "Vuzu.Turris"), Slots({"Back", "Arm"})},
            {Int("Armor.Level1", 2), Int("RadCost.Level1", 3), Int("Ability.Count", 2)},
            turris));
        AddEquipment("Laser", {"Arm"}, {Int("Damage.Level1", 5), Int("Range", 3)});
        AddEquipment("Rail", {"Arm"}, {Int("Damage.Level1", 2), Int("Range", 6)});
        AddEquipment("Cannon", {"Arm"}, {Int("Damage.Level1", 9), Int("Range", 1)});
        AddEquipment("Scope", {"Back"}, {Int("Armor.Level1", 1), Int("Range", 4)});

        BuildDesigns();
        std::filesystem::remove(m_equipmentPath);
        datatest::BuildImage(m_equipmentPath, kEquipmentSchema);
    }

    // An equipment entry for the slots, after those above.
    void AddEquipment(const char* a_name, std::vector<const char*> a_slots,
                      std::vector<kel::basic::IPropertyPtr> a_stats = {}) {
        (void)m_equipmentModel->Append(Entity(
            a_name, {Int("Equipment.Type", 0), Slots(std::move(a_slots))}, std::move(a_stats),
            m_partView));
    }
    // An equipment entry for the slots whose view template is not loaded (as a screen leaves
    // the equipment that fits none of its unit's slots).
    void AddUnloadedEquipment(const char* a_name, std::vector<const char*> a_slots) {
        (void)m_equipmentModel->Append(
            Entity(a_name, {Int("Equipment.Type", 0), Slots(std::move(a_slots))}, {}, nullptr));
    }
    // The configuration file with the two designs and the statements after them, built anew.
    void BuildDesigns(const std::string& a_then = "") {
        std::filesystem::remove(m_path);
        datatest::BuildImage(m_path, std::string(configurationtest::kSchema) + kDesigns + a_then);
    }

    // The stores as the crafting controller opens them.
    void OpenStores() {
        m_db = std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path);
        m_units = std::make_shared<kel::game::configuration::UnitConfigurationDB>(
            m_db, m_unitModel, m_equipmentModel, m_abilityModel, Key("UnitConfiguration"),
            std::vector<Key>{Key("DefaultUnitConfiguration")});
        m_defaults = std::make_shared<kel::game::configuration::UnitConfigurationDB>(
            m_db, m_unitModel, m_equipmentModel, m_abilityModel, Key("DefaultUnitConfiguration"),
            std::vector<Key>{Key("UnitConfiguration")});
        m_equipmentDB = std::make_shared<kel::game::crafting::EquipmentConfigurationDB>(
            std::make_shared<kel::db::sqlite::SqliteDatabase>(m_equipmentPath));
    }
    [[nodiscard]] UnitCraftingWindowPtr MakeWindow() {
        OpenStores();
        auto window = KObject::Make<UnitCraftingWindow>(Key("UnitCraftingWindow"));
        window->InitUnitCraftingWindow(Configurator(), Loader(), m_units, m_defaults,
                                       m_equipmentDB);
        return window;
    }
    // The window over the live unit of "t1", handed over as the overview hands it.
    [[nodiscard]] UnitCraftingWindowPtr OpenStored() {
        auto window = MakeWindow();
        m_live = Loader()->CreateOrRetrieve(Key("t1", 1), Stored(), Key());
        Configurator()->UseUnit(m_live);
        window->UseUnit(m_live);
        return window;
    }
    // The window over a new design of the type under the name.
    [[nodiscard]] UnitCraftingWindowPtr OpenNew(const std::string& a_name) {
        auto window = MakeWindow();
        Configurator()->UseUnit(nullptr);
        window->LoadDefaultUnit(std::make_shared<kel::game::configuration::DBInsertUnitConfiguration>(
            a_name, Key("Vuzu.Turris"),
            kel::game::configuration::AbstractUnitConfiguration::EquipmentIds{},
            std::vector<Key>{}));
        m_live = Configurator()->Current();
        return window;
    }
    [[nodiscard]] kel::game::configuration::UnitConfigurationPtr Stored() const {
        const auto* found = m_units->UnitConfigurations().Find(Key("t1", 1));
        return found != nullptr ? *found : nullptr;
    }

    static void ChooseTab(const UnitCraftingWindow& a_window, const char* a_slot) {
        const auto& tabs = a_window.CraftingWindow()->CardViewFrame()->TabList();
        for (const auto& tab : tabs->Model()->Values()) {
            if (tab->Id() == Key(a_slot)) {
                tabs->Select(tab);
                return;
            }
        }
        ADD_FAILURE() << "no tab " << a_slot;
    }
    // The card of the equipment in the current tab; none.
    static EquipmentCardControlPtr Card(const UnitCraftingWindow& a_window, const char* a_name) {
        for (const auto& item :
             a_window.CraftingWindow()->CardViewFrame()->CardList()->Model()->Values()) {
            const auto card = std::dynamic_pointer_cast<EquipmentCardControl>(item);
            const auto equipment =
                card != nullptr
                    ? std::dynamic_pointer_cast<kel::game::crafting::Equipment>(card->Payload())
                    : nullptr;
            if (equipment != nullptr && equipment->Resources()->Category() == Key(a_name)) {
                return card;
            }
        }
        return nullptr;
    }
    static void ChooseCard(const UnitCraftingWindow& a_window, const char* a_name) {
        const auto card = Card(a_window, a_name);
        ASSERT_NE(card, nullptr) << a_name;
        a_window.CraftingWindow()->CardViewFrame()->CardList()->Select(card);
    }
    // "slot=equipment" of the unit's slots, in slot order ("slot=-" for an empty one).
    static std::vector<std::string> Mounted(const kel::game::unit::ActorPtr& a_unit) {
        std::vector<std::string> slots;
        for (const auto& slot : a_unit->SupportedSlots()) {
            const auto equipment = a_unit->Slot(slot);
            slots.push_back(slot->Id().FullPath() + "=" +
                            (equipment != nullptr ? equipment->Resources()->Category().FullPath()
                                                  : std::string("-")));
        }
        return slots;
    }
    // The stat difference shown in a panel, stat by stat.
    static std::map<std::string, int> Shown(const kel::ui::controls::PropertyAccessViewControlPtr&
                                                a_panel) {
        std::map<std::string, int> stats;
        const auto set = std::dynamic_pointer_cast<kel::stats::StatSet>(a_panel->LoadedPropertyAccess());
        if (set == nullptr) {
            return stats;
        }
        for (const auto& stat : set->Stats()) {
            if (const auto value = kel::game::crafting::StatHelper::IntProperty(*set, stat->Id())) {
                stats[stat->Id().FullPath()] = value->Value();
            }
        }
        return stats;
    }
    // The ability's name among the scene's abilities (an ability made for an equipment carries
    // the id of its configuration, which compares equal to the ability's key).
    static std::string AbilityName(const kel::game::unit::AbilityPtr& a_ability) {
        for (const char* name : {"Heal", "Boost", "Shield"}) {
            if (a_ability->Id() == Key(name)) {
                return name;
            }
        }
        return a_ability->Id().FullPath();
    }
    // Each ability card: the ability's id with its mode ("+" offered, "?" previewed, "-" marked
    // for removal), "_" for an empty card.
    static std::vector<std::string> AbilityCards(const UnitCraftingWindow& a_window) {
        std::vector<std::string> cards;
        for (const auto& card : a_window.AbilityFrame()->Cards()) {
            const auto ability = std::dynamic_pointer_cast<kel::game::unit::Ability>(card->Payload());
            if (ability == nullptr || card->EmptyOverlay()->ObjectEnabled()) {
                cards.emplace_back("_");
                continue;
            }
            std::string text = AbilityName(ability);
            text += card->InAddMode() ? "+" : card->InPreviewMode() ? "?"
                                          : card->InMarkedRemoveMode() ? "-" : "";
            cards.push_back(text);
        }
        return cards;
    }
    // The single integer a query on the configuration file gives.
    std::int64_t Count(const std::string& a_query) const {
        return datatest::QueryInt(m_path, a_query);
    }
    static std::string Hash(const char* a_key) { return std::to_string(Key(a_key).Hash()); }

    std::string m_path = datatest::DataPath("UserConfiguration.db");
    std::string m_equipmentPath = datatest::DataPath("UnitsParts.db");
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
    kel::game::configuration::UnitConfigurationDBPtr m_units;
    kel::game::configuration::UnitConfigurationDBPtr m_defaults;
    std::shared_ptr<kel::game::crafting::EquipmentConfigurationDB> m_equipmentDB;
    kel::game::unit::ActorPtr m_live;
    std::shared_ptr<contenttest::RecordingScenes> m_scenes =
        std::make_shared<contenttest::RecordingScenes>();
    kel::scene::InstalledSceneRequests::Scope m_installedScenes{{m_scenes.get(), m_scenes}};

private:
    std::shared_ptr<platform::Template> m_partView;

    static kel::basic::IPropertyPtr KeyProperty(const char* a_key, const char* a_value) {
        return std::make_shared<kel::basic::Property<Key>>(Key(a_key), Key(a_value));
    }
    static kel::basic::IPropertyPtr Int(const char* a_key, std::int32_t a_value) {
        return std::make_shared<kel::basic::Property<std::int32_t>>(Key(a_key), a_value);
    }
    static kel::basic::IPropertyPtr Slots(const std::vector<const char*>& a_slots) {
        std::vector<Key> slots;
        for (const char* slot : a_slots) {
            slots.emplace_back(slot);
        }
        return std::make_shared<kel::basic::Property<std::vector<Key>>>(Key("Slot.Resource"),
                                                                        std::move(slots));
    }
    static kel::resource::ResourceLinksPtr Entity(const char* a_category,
                                                  std::vector<kel::basic::IPropertyPtr> a_parameters,
                                                  std::vector<kel::basic::IPropertyPtr> a_stats,
                                                  std::shared_ptr<platform::Template> a_view) {
        using kel::resource::MakeResourceId;
        const Key category(a_category);
        auto links = KObject::Make<kel::resource::ResourceLinks>(category);
        links->InsertResource(std::make_shared<kel::resource::PropertyResource>(
            MakeResourceId(kel::resource::Keys::Entry().Parameter, category),
            kel::basic::PropertyCollection(std::move(a_parameters))));
        links->InsertResource(std::make_shared<kel::resource::PropertyResource>(
            MakeResourceId(kel::resource::Keys::Entry().Stat, category),
            kel::basic::PropertyCollection(std::move(a_stats))));
        links->InsertResource(std::make_shared<kel::resource::TemplateResource>(
            MakeResourceId(Key("GameModel"), category), std::move(a_view)));
        return links;
    }
};

}  // namespace crafttest
