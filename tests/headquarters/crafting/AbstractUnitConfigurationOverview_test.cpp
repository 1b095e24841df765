// The configuration overview's tabs: one per unit type of the stored faction, in order, each
// with the cards of that type's configurations in the store's order; configurations of the
// other faction in no tab; a type without configurations an empty tab.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/support/ConfigurationFixture.h"
#include "data/translation/TranslationFixture.h"
#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "headquarters/crafting/AbstractUnitConfigurationOverview.h"
#include "support/EngineTest.h"
#include "ui/ui/controls/TabControl.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;

// Opens the overview to the test: the store is handed in directly, and Build makes the otherwise
// inaccessible createModel callable. The constructor only sets the store, so Build has to be
// called before the tabs are read.
class Overview : public vandrel::crafting::AbstractUnitConfigurationOverview {
public:
    explicit Overview(std::shared_ptr<kel::game::configuration::UnitConfigurationDB> a_store)
        : AbstractUnitConfigurationOverview(Key("Overview")) {
        m_unitConfigurationDB = std::move(a_store);
    }
    void Build() { createModel(); }
};

class OverviewTabs : public testsupport::EngineTest {
protected:
    OverviewTabs() {
        // The type column holds the hash of the type's key, not its text.
        const auto hash = [](const char* a_key) { return std::to_string(Key(a_key).Hash()); };
        // The two Gladius rows, 1 and 4, are kept apart by rows of other types, so a tab has to
        // gather its cards from the whole store and still keep their order.
        datatest::BuildImage(
            m_path, std::string(configurationtest::kSchema) +
                        "INSERT INTO UnitConfiguration VALUES (1, 'g1', " + hash("Council.Gladius") +
                        "), (2, 'a1', " + hash("Vuzu.Armatus") + "), (3, 'l1', " +
                        hash("Council.Legion") + "), (4, 'g2', " + hash("Council.Gladius") +
                        ");\n");
        const std::string texts = datatest::DataPath("texts.db");
        // Only two types get a text; the others show which label a tab has without a translation.
        datatest::BuildTranslations(texts, {{"English", "Unit", "Council.Gladius", "Gladius"},
                                            {"English", "Unit", "Vuzu.Armatus", "Armatus"}});
        const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        std::filesystem::create_directories(image.parent_path());
        // copy_file fails on an existing target, so the resources folder must not hold this file
        // yet.
        std::filesystem::copy_file(texts, image);
    }

    // Each tab as "label: card ids".
    std::vector<std::string> Tabs(const char* a_faction) {
        // The faction has to be in place before the overview builds its tabs; the second call in a
        // test replaces the first one's choice.
        kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(
            Key("Faction"), Key(a_faction));
        // The model lists only four types. Onager, Scorpion, Bestia and Harpe are left out and
        // still get their tabs.
        auto store = std::make_shared<configurationtest::UnitConfigurationDB>(
            m_db,
            configurationtest::Model(
                {"Council.Gladius", "Council.Legion", "Vuzu.Armatus", "Vuzu.Lectus"}),
            configurationtest::Model({}), configurationtest::Model({}), Key("UnitConfiguration"));
        auto overview = KObject::Make<Overview>(store);
        overview->Build();
        std::vector<std::string> tabs;
        for (const auto& [tab, cards] : overview->CardModels()) {
            const auto tabControl = std::dynamic_pointer_cast<kel::ui::controls::TabControl>(tab);
            std::string line = tabControl->Id().FullPath() + " " +
                               tabControl->Label()->Text() + ":";
            for (const auto& card : cards->Values()) {
                // The hash of a card's id is the configuration's row number, which gives lines
                // such as "Council.Gladius Gladius: 1 4".
                line += " " + std::to_string(card->Id().Hash());
            }
            tabs.push_back(line);
        }
        // The tab control's own model must hold as many tabs as there are card lists, so none is
        // shown without its list.
        EXPECT_EQ(overview->TabModel()->Values().size(), tabs.size());
        return tabs;
    }

    // Declared before m_db, whose initializer reads it; members are initialized in the order of
    // declaration.
    std::string m_path = datatest::DataPath("UserConfiguration.db");
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db =
        std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path);
};

TEST_F(OverviewTabs, OneTabPerFactionTypeWithItsConfigurationsInStoreOrder) {
    // Row 2 belongs to Vuzu and appears in no tab here. Onager and Scorpion have no rows, so their
    // lines end at the colon, and their untranslated labels repeat the key's path.
    EXPECT_EQ(Tabs("Council"),
              (std::vector<std::string>{"Council.Gladius Gladius: 1 4", "Council.Onager Council.Onager:",
                                        "Council.Scorpion Council.Scorpion:",
                                        "Council.Legion Council.Legion: 3"}));
    EXPECT_EQ(Tabs("Vuzu"), (std::vector<std::string>{"Vuzu.Armatus Armatus: 2",
                                                       "Vuzu.Bestia Vuzu.Bestia:",
                                                       "Vuzu.Harpe Vuzu.Harpe:",
                                                       "Vuzu.Lectus Vuzu.Lectus:"}));
}

}  // namespace
