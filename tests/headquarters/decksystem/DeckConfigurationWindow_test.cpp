// The deck editor over the player's configuration database and the game's unit loader: one tab
// per slot of the deck's hero (a type the hero supports twice gives two slots), the units shown
// in the slots, a configuration shown in one slot greyed out in the others, browsing and
// choosing, the incomplete and save dialogs, the deck written whole in slot order, and the
// editor leaving for the deck overview when it has no deck or no hero.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/support/ConfigurationFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "content/ContentUITest.h"
#include "content/herosystem/Hero.h"
#include "content/herosystem/HeroDB.h"
#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "data/db/sqlite/StatementFault.h"
#include "data/translation/TranslationFixture.h"
#include "headquarters/decksystem/DeckConfigurationWindow.h"

namespace {

using contenttest::Release;
using kel::basic::KObject;
using kel::game::configuration::DBInsertDeckConfiguration;
using kel::game::generic::ConfigurationSceneTransfer;
using kel::structure::Key;
using vandrel::decksystem::DeckConfigurationWindow;
using WindowPtr = std::shared_ptr<DeckConfigurationWindow>;

// Makes the heroes of the list in order, with the unit types given for each.
class TestHeroFactory : public kel::mvc::IComponentFactory {
public:
    // Heroes are handed out strictly in list order, so the list has to follow the order in which
    // the database asks for them.
    explicit TestHeroFactory(std::vector<std::pair<std::string, std::vector<Key>>> a_heroes)
        : m_heroes(std::move(a_heroes)) {}
    void Init() override {}
    kel::mvc::KComponentPtr Create(const kel::RuntimeType& a_type,
                                   const kel::basic::IncrementalIdPtr& a_id) override {
        return CreateComponent(a_type, a_id);
    }
    kel::mvc::KComponentPtr CreateComponent(const kel::RuntimeType&,
                                            const kel::basic::IncrementalIdPtr&) override {
        // The requested type and id are ignored; the call count alone picks the hero. The at()
        // throws if more heroes are asked for than were listed, so a mismatch shows up at once.
        const auto& [id, types] = m_heroes.at(m_next++);
        return KObject::Make<vandrel::herosystem::Hero>(Key(id), Key("Council"), types, nullptr);
    }
    bool CreateBehavior(const kel::basic::IncrementalIdPtr&,
                        const kel::mvc::KComponentPtr&) override {
        return false;
    }

private:
    std::vector<std::pair<std::string, std::vector<Key>>> m_heroes;
    // Index of the next hero to hand out; it only grows, so one factory serves a single pass over
    // its list.
    std::size_t m_next = 0;
};

// The key is a function-local static, built on the first call, so its construction does not depend
// on the initialisation order of other files' globals and the returned reference stays valid.
const Key& Legion() {
    static const Key key("Council.Legion");
    return key;
}
const Key& Bestia() {
    static const Key key("Vuzu.Bestia");
    return key;
}

// Fixture for the editor tests. A test first puts a deck into the transfer store with EditStored
// or EditNew, then calls Open, then plays the user through Tab, Card, Choose and button releases,
// and finally compares the window's slots, the recorded scene requests and the rows in the
// database file.
class DeckEditor : public battlefieldtest::UnitSceneTest {
protected:
    DeckEditor() {
        const std::string texts = datatest::DataPath("texts.db");
        // A translation file left by an earlier run is removed so that the build below starts from
        // nothing.
        std::filesystem::remove(texts);
        datatest::BuildTranslations(texts, {{"English", "Unit", "Council.Legion", "Legion"},
                                            {"English", "Unit", "Vuzu.Bestia", "Bestia"}});
        const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        std::filesystem::create_directories(image.parent_path());
        std::filesystem::copy_file(texts, image, std::filesystem::copy_options::overwrite_existing);
        // Virtual calls are not involved here: Image only needs m_path and the inherited models,
        // which are initialised before this constructor body runs.
        Image();
        Store().InsertConfig(Key("Faction"), Key("Council"));
    }

    // Legion designs l1 (1), l2 (2), l3 (3), Bestia designs b1 (4), b2 (5); the deck "Pack"
    // (101) of Hero.Four holds b1, l1, b2, l2 in this order (then the statements given run).
    // The stores read the file anew.
    void Image(const std::string& a_change = "") {
        // Unit types and heroes are stored as the hash of their key, so the rows must be built
        // from the same keys that the heroes in Heroes() use.
        const std::string legion = std::to_string(Legion().Hash());
        const std::string bestia = std::to_string(Bestia().Hash());
        datatest::BuildImage(
            m_path,
            std::string(configurationtest::kSchema) +
                "INSERT INTO UnitConfiguration VALUES (1, 'l1', " + legion + "), (2, 'l2', " +
                legion + "), (3, 'l3', " + legion + "), (4, 'b1', " + bestia + "), (5, 'b2', " +
                bestia +
                ");\nINSERT INTO DeckConfiguration VALUES (101, "
                "'Pack', " +
                std::to_string(Key("Hero.Four").Hash()) +
                ");\nINSERT INTO DeckUnit VALUES (101, 4), (101, 1), (101, 5), (101, 2);\n" +
                a_change);
        // The database is opened after the file is written, and the stores are made anew on top of
        // it, units before decks because the deck store takes the unit store. Tests that call
        // Image again therefore must call it before EditStored and Open, which use m_decks and
        // m_units.
        m_db = std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path);
        m_units = std::make_shared<configurationtest::UnitConfigurationDB>(
            m_db, m_unitModel, m_equipmentModel, m_abilityModel, Key("UnitConfiguration"));
        m_decks = std::make_shared<configurationtest::DeckConfigurationDB>(
            m_db, m_units, Key("DeckConfiguration"));
    }

    // The heroes: Hero.Four (Legion, Bestia, Legion, Bestia) and Hero.None (no unit type).
    std::shared_ptr<const vandrel::herosystem::HeroDB> Heroes() {
        // The links and the factory's list name the same heroes in the same order, since the
        // factory matches them by position and not by id.
        auto model = KObject::Make<kel::resource::ResourceLinksListModel>();
        for (const char* hero : {"Hero.Four", "Hero.None"}) {
            (void)model->Append(KObject::Make<kel::resource::ResourceLinks>(Key(hero)));
        }
        // The factory is a local that ends with this function, so the HeroDB can use it only while
        // it is being constructed.
        TestHeroFactory factory(
            {{"Hero.Four", {Legion(), Bestia(), Legion(), Bestia()}}, {"Hero.None", {}}});
        return std::make_shared<const vandrel::herosystem::HeroDB>(model, factory);
    }

    // The stored deck "Pack", copied as the deck overview hands it over.
    void EditStored() {
        // The image holds a single deck, so position 0 is "Pack". The editor gets a copy, which
        // keeps its edits apart from the deck held by the store until a save.
        m_deck = std::make_shared<DBInsertDeckConfiguration>(*m_decks->DeckConfigurations().at(0));
        Store().InsertConfig(Key("DeckConfiguration"), m_deck);
    }
    // A new deck of the hero, as the hero selection hands it over.
    void EditNew(const char* a_hero, const char* a_name = "Fresh <b>") {
        // The deck starts with no units at all, which is what makes every slot of its hero begin
        // empty. The default name carries markup characters, so the save test can check that the
        // name reaches the database unchanged.
        m_deck = std::make_shared<DBInsertDeckConfiguration>(
            a_name, std::vector<kel::game::configuration::UnitConfigurationPtr>{});
        m_deck->SetHero(Key(a_hero));
        Store().InsertConfig(Key("DeckConfiguration"), m_deck);
    }

    static ConfigurationSceneTransfer& Store() { return *ConfigurationSceneTransfer::Instance(); }

    // The window is not given the deck here; it looks it up in the transfer store. The deck must
    // therefore be inserted before this call, and with no usable deck or hero the window already
    // asks for another scene inside InitDeckConfiguration.
    WindowPtr Open() {
        auto window = KObject::Make<DeckConfigurationWindow>(Key("DeckConfiguration"));
        window->InitDeckConfiguration(m_decks, m_units, Loader(), Heroes());
        return window;
    }

    // Tabs stand in slot order, so the tab number is also the slot number, as in Slot(a_tab).
    static void Tab(const DeckConfigurationWindow& a_window, int a_tab) {
        const auto& cardView = a_window.CraftingWindow()->CardViewFrame();
        cardView->TabList()->Select(cardView->TabList()->Model()->Values().at(a_tab));
    }
    // Chooses the card of the configuration name in the current tab.
    static void Card(const DeckConfigurationWindow& a_window, const std::string& a_name) {
        const auto& list = a_window.CraftingWindow()->CardViewFrame()->CardList();
        for (const auto& card : list->Model()->Values()) {
            const auto access =
                std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(card);
            const auto unit = std::dynamic_pointer_cast<kel::game::unit::Actor>(access->Payload());
            if (unit->UnitConfiguration()->ConfigName() == a_name) {
                list->Select(card);
                return;
            }
        }
        ADD_FAILURE() << "no card " << a_name;
    }
    // Chooses the configuration for the slot as a player does: its tab, its card, select.
    static void Choose(const DeckConfigurationWindow& a_window, int a_tab,
                       const std::string& a_name) {
        // The tab has to come first because it decides which cards the list holds; the name "b2"
        // would not be found while a Legion tab is open.
        Tab(a_window, a_tab);
        Card(a_window, a_name);
        Release(*a_window.SelectUnitButton());
    }
    // Mirrors the unit types of Hero.Four: even slots are Legion, odd ones Bestia. Slot(3), for
    // example, is "UnitType.Slot.3.Vuzu.Bestia". It does not fit a hero with other types.
    static Key Slot(int a_index) {
        return DeckConfigurationWindow::SlotKey(a_index % 2 == 0 ? Legion() : Bestia(), a_index);
    }
    // The name of the configuration shown in each slot ("-" for none).
    static std::vector<std::string> Shown(const DeckConfigurationWindow& a_window) {
        std::vector<std::string> names;
        for (int i = 0; i < 4; ++i) {
            // This reads the unit on display, which differs from window.Entry while a card is
            // being browsed. Tests compare the two to tell browsing from choosing.
            const auto actor = a_window.ShownActor(Slot(i));
            names.push_back(actor != nullptr ? actor->UnitConfiguration()->ConfigName() : "-");
        }
        return names;
    }
    // The names of the greyed-out cards of the current tab.
    static std::vector<std::string> Greyed(const DeckConfigurationWindow& a_window) {
        std::vector<std::string> names;
        for (const auto& card :
             a_window.CraftingWindow()->CardViewFrame()->CardList()->Model()->Values()) {
            const auto access =
                std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(card);
            if (access->Disabled()) {
                names.push_back(std::dynamic_pointer_cast<kel::game::unit::Actor>(access->Payload())
                                    ->UnitConfiguration()
                                    ->ConfigName());
            }
        }
        return names;
    }
    // The stored units of the deck, in the order written.
    std::string StoredUnits(std::int64_t a_deck) const {
        std::string units;
        for (int i = 0;; ++i) {
            // Reads one row per query by raising the offset until no row is left. COALESCE turns
            // the missing row into -1, which cannot be a design key here, so it ends the loop.
            // Deck 101 of the fresh image gives "4 1 5 2", and an unknown deck gives an empty
            // string.
            const std::int64_t unit = datatest::QueryInt(
                m_path,
                "SELECT COALESCE((SELECT UnitConfigurationKey FROM DeckUnit WHERE "
                "DeckConfigurationKey = " +
                    std::to_string(a_deck) + " ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(i) +
                    "), -1)");
            if (unit < 0) {
                return units;
            }
            units += (units.empty() ? "" : " ") + std::to_string(unit);
        }
    }
    // Matches a part of a line, so a test can leave out whatever prefix the log adds.
    [[nodiscard]] bool Logged(const std::string& a_text) const {
        const auto lines = LogLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& a_line) {
            return a_line.find(a_text) != std::string::npos;
        });
    }
    std::int64_t Count(const std::string& a_table) const {
        return datatest::QueryInt(m_path, "SELECT COUNT(*) FROM " + a_table);
    }

    std::string m_path = datatest::DataPath("UserConfiguration.db");
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
    std::shared_ptr<configurationtest::UnitConfigurationDB> m_units;
    std::shared_ptr<configurationtest::DeckConfigurationDB> m_decks;
    std::shared_ptr<DBInsertDeckConfiguration> m_deck;
    // Must be declared before m_installedScenes, whose initialiser uses it. Members are destroyed
    // in reverse order, so the installed scope also ends before the recorder it points to.
    std::shared_ptr<contenttest::RecordingScenes> m_scenes =
        std::make_shared<contenttest::RecordingScenes>();
    // While this scope lives, scene pushes land as text in m_scenes->requests, which lets a test
    // check where the editor wants to go without loading a scene.
    kel::scene::InstalledSceneRequests::Scope m_installedScenes{{m_scenes.get(), m_scenes}};
};

TEST(DeckEditorSlots, ASlotKeyIsItsTypeUnderTheSlotsNamespaceAndOneTypeGivesDistinctSlots) {
    const Key slot = DeckConfigurationWindow::SlotKey(Key("Council.Legion"), 2);
    EXPECT_EQ(slot.FullPath(), "UnitType.Slot.2.Council.Legion");
    EXPECT_EQ(slot.Namespace().FullPath(), "UnitType.Slot.2");
    EXPECT_EQ(slot.NamespaceLess(), Key("Council.Legion"));
    // The index is what separates the two Legion slots of Hero.Four; with the type alone they
    // would share one key, and so one entry and one shown unit.
    EXPECT_NE(slot, DeckConfigurationWindow::SlotKey(Key("Council.Legion"), 0));
    EXPECT_NE(slot, Key("Council.Legion"));
}

TEST_F(DeckEditor, AStoredDeckFillsEachSlotWithTheFirstUnusedDesignOfItsType) {
    EditStored();
    const auto window = Open();
    EXPECT_EQ(window->CraftingWindow()->Mode(),
              vandrel::crafting::CraftingWindow::ShowMode::Minimal);
    ASSERT_EQ(window->CardModels().size(), 4U);
    std::vector<std::string> tabs;
    for (const auto& [tab, cards] : window->CardModels()) {
        tabs.push_back(tab->Id().FullPath() + " " + std::to_string(cards->Values().size()));
    }
    // Each tab lists every design of its type, not just those in the deck: three Legion designs
    // and two Bestia designs, each appearing under two tabs.
    EXPECT_EQ(tabs, (std::vector<std::string>{
                        "UnitType.Slot.0.Council.Legion 3", "UnitType.Slot.1.Vuzu.Bestia 2",
                        "UnitType.Slot.2.Council.Legion 3", "UnitType.Slot.3.Vuzu.Bestia 2"}));
    // The two Legion tabs share the cards of one design.
    EXPECT_EQ(window->CardModels()[0].second->Values(), window->CardModels()[2].second->Values());
    // The deck is stored as b1, l1, b2, l2, while the slots run Legion, Bestia, Legion, Bestia.
    // Slot 0 skips b1 and takes l1, slot 1 takes b1, slot 2 finds l1 used and takes l2, and slot 3
    // takes b2.
    EXPECT_EQ(Shown(*window), (std::vector<std::string>{"l1", "b1", "l2", "b2"}));
    EXPECT_EQ(window->Entry(Slot(2))->ConfigName(), "l2");
    // No tab has been chosen yet, so no slot is marked and there is no choice to confirm.
    for (const auto& slot : window->FactionUnitTypeSlots()) {
        EXPECT_FALSE(slot->ObjectEnabled()) << slot->Id().FullPath();
    }
    EXPECT_FALSE(window->SelectUnitButton()->ObjectEnabled());
    EXPECT_FALSE(window->SaveConfigurationDialog()->ObjectEnabled());
    EXPECT_FALSE(window->IncompleteConfigurationDialog()->ObjectEnabled());
}

TEST_F(DeckEditor, TheTabShowsItsSlotAndADesignShownInAnotherSlotCannotBeTaken) {
    EditStored();
    const auto window = Open();
    const auto& cardView = window->CraftingWindow()->CardViewFrame();
    // Each row is a tab, the design it should mark as current and the cards it should grey out.
    // Tab 0 greys l2 because slot 2 shows it, and tab 2 greys l1 because slot 0 does. The tabs are
    // visited out of order, so the marker has to move both forward and back.
    for (const auto& [tab, current, greyed] :
         std::vector<std::tuple<int, std::string, std::vector<std::string>>>{
             {0, "l1", {"l2"}}, {2, "l2", {"l1"}}, {1, "b1", {"b2"}}}) {
        Tab(*window, tab);
        EXPECT_TRUE(window->FactionUnitTypeSlots()[tab]->ObjectEnabled()) << tab;
        int enabled = 0;
        for (const auto& slot : window->FactionUnitTypeSlots()) {
            enabled += slot->ObjectEnabled() ? 1 : 0;
        }
        EXPECT_EQ(enabled, 1) << "one slot marker at a time, tab " << tab;
        ASSERT_NE(cardView->CardList()->CurrentItem(), nullptr) << tab;
        EXPECT_EQ(cardView->CardList()->CurrentItem()->Id(), window->Entry(Slot(tab))->ConfigId())
            << tab << " shows " << current;
        EXPECT_EQ(Greyed(*window), greyed) << tab;
    }
    // Slot 0 cannot take l2, which slot 2 shows: nothing changes and nothing is offered.
    Tab(*window, 0);
    Card(*window, "l2");
    EXPECT_FALSE(window->SelectUnitButton()->ObjectEnabled());
    // Releasing the button while it is not enabled must have no effect, so the entry below still
    // has to be l1.
    Release(*window->SelectUnitButton());
    EXPECT_EQ(Shown(*window), (std::vector<std::string>{"l1", "b1", "l2", "b2"}));
    EXPECT_EQ(window->Entry(Slot(0))->ConfigName(), "l1");
}

TEST_F(DeckEditor, BrowsingShowsACardAndLeavingTheTabShowsTheChosenDesignAgain) {
    EditStored();
    const auto window = Open();
    Tab(*window, 0);
    // The shown unit itself is kept, not just its name, so that the check below can tell the same
    // actor from a new one of the same design.
    const auto chosen = window->ShownActor(Slot(0));
    Card(*window, "l3");
    EXPECT_EQ(Shown(*window)[0], "l3");
    EXPECT_TRUE(window->SelectUnitButton()->ObjectEnabled());
    EXPECT_EQ(window->Entry(Slot(0))->ConfigName(), "l1");

    Tab(*window, 1);
    // The browsed l3 was never confirmed, so leaving the tab drops it and slot 0 falls back to its
    // entry, l1.
    EXPECT_EQ(Shown(*window), (std::vector<std::string>{"l1", "b1", "l2", "b2"}));
    EXPECT_EQ(window->ShownActor(Slot(0)), chosen) << "the chosen unit comes back from the pool";
    EXPECT_FALSE(window->SelectUnitButton()->ObjectEnabled());

    // Unchanged: leaving asks nothing, writes nothing and returns the shown units.
    Release(*window->CraftingWindow()->BackButton());
    EXPECT_FALSE(window->SaveConfigurationDialog()->ObjectEnabled());
    EXPECT_EQ(m_scenes->requests, (std::vector<std::string>{"push Main configured single"}));
    EXPECT_EQ(Shown(*window), (std::vector<std::string>{"-", "-", "-", "-"}));
    // This is the order of the original rows, not slot order. Had the unchanged deck been written
    // again, the result would read "1 4 2 5", so the check also proves that no write took place.
    EXPECT_EQ(StoredUnits(101), "4 1 5 2");
}

TEST_F(DeckEditor, ASavedDeckKeepsItsIdAndGetsItsDesignsInSlotOrder) {
    EditStored();
    const auto window = Open();
    // Design l3 is in no slot, so it is free to take. The slots become l3, b1, l2, b2, which are
    // the keys 3 4 2 5 expected below.
    Choose(*window, 0, "l3");
    EXPECT_EQ(window->Entry(Slot(0))->ConfigName(), "l3");
    EXPECT_FALSE(window->SelectUnitButton()->ObjectEnabled());

    Release(*window->CraftingWindow()->BackButton());
    ASSERT_TRUE(window->SaveConfigurationDialog()->ObjectEnabled());
    // The dialog holds the editor back: the scene request comes only after the question is
    // answered.
    EXPECT_TRUE(m_scenes->requests.empty());
    Release(*window->SaveConfigurationDialog()->ApplyButton());
    EXPECT_EQ(m_scenes->requests, (std::vector<std::string>{"push Main configured single"}));
    EXPECT_EQ(StoredUnits(101), "3 4 2 5");
    // The save replaces the rows of deck 101 and does not add a second deck beside it.
    EXPECT_EQ(Count("DeckConfiguration"), 1);
    EXPECT_EQ(datatest::QueryInt(m_path,
                                 "SELECT COUNT(*) FROM DeckConfiguration WHERE "
                                 "DeckConfigurationName = 'Pack' AND HeroKey = " +
                                     std::to_string(Key("Hero.Four").Hash())),
              1);
    // The store holds the written deck, as a new read finds it.
    const auto stored = m_decks->DeckConfigurations().at(0);
    EXPECT_EQ(stored->ConfigId(), Key("", 101));
    EXPECT_EQ(stored->UnitConfigurations().at(0)->ConfigName(), "l3");
}

// The deck's designs are the same after the swap, but not in the same slots: it is saved.
TEST_F(DeckEditor, ASwapBetweenTwoSlotsOfOneTypeAsksToSaveAndWritesTheSwap) {
    EditStored();
    const auto window = Open();
    // A direct swap is impossible because each slot blocks the design that the other one shows.
    // Slot 0 first moves to l3, which frees l1 for slot 2; that in turn frees l2 for slot 0. The
    // keys go from 1 4 2 5 to 2 4 1 5 in slot order.
    Choose(*window, 0, "l3");
    Choose(*window, 2, "l1");
    Choose(*window, 0, "l2");
    EXPECT_EQ(Shown(*window), (std::vector<std::string>{"l2", "b1", "l1", "b2"}));
    Release(*window->CraftingWindow()->BackButton());
    ASSERT_TRUE(window->SaveConfigurationDialog()->ObjectEnabled());
    Release(*window->SaveConfigurationDialog()->ApplyButton());
    EXPECT_EQ(StoredUnits(101), "2 4 1 5");
}

TEST_F(DeckEditor, RevertingTheSaveQuestionLeavesTheDeckAsItWas) {
    EditStored();
    const auto window = Open();
    Choose(*window, 0, "l3");
    Release(*window->CraftingWindow()->BackButton());
    ASSERT_TRUE(window->SaveConfigurationDialog()->ObjectEnabled());
    // Revert on the save dialog means leaving without saving, so the editor still goes on to
    // "Main".
    Release(*window->SaveConfigurationDialog()->RevertButton());
    EXPECT_EQ(m_scenes->requests, (std::vector<std::string>{"push Main configured single"}));
    EXPECT_EQ(StoredUnits(101), "4 1 5 2");
}

TEST_F(DeckEditor, ANewDeckIsSavedOnlyOnceEverySlotHasADesign) {
    EditNew("Hero.Four");
    const auto window = Open();
    EXPECT_EQ(Shown(*window), (std::vector<std::string>{"-", "-", "-", "-"}));
    // Slot 3 is left out on purpose, so that the deck is still one design short after the loop.
    const std::vector<std::pair<int, std::string>> choices{{0, "l2"}, {1, "b2"}, {2, "l1"}};
    for (const auto& [tab, name] : choices) {
        // Back is pressed before each choice, with none, one and two slots filled, so each partial
        // state must raise the incomplete dialog. Its apply button returns to editing, while its
        // revert button leaves the editor.
        Release(*window->CraftingWindow()->BackButton());
        ASSERT_TRUE(window->IncompleteConfigurationDialog()->ObjectEnabled()) << tab;
        Release(*window->IncompleteConfigurationDialog()->ApplyButton());  // correct it
        EXPECT_FALSE(window->IncompleteConfigurationDialog()->ObjectEnabled()) << tab;
        Choose(*window, tab, name);
    }
    Release(*window->CraftingWindow()->BackButton());
    EXPECT_TRUE(window->IncompleteConfigurationDialog()->ObjectEnabled());
    EXPECT_TRUE(m_scenes->requests.empty());
    Release(*window->IncompleteConfigurationDialog()->ApplyButton());
    Choose(*window, 3, "b1");

    Release(*window->CraftingWindow()->BackButton());
    EXPECT_FALSE(window->IncompleteConfigurationDialog()->ObjectEnabled());
    ASSERT_TRUE(window->SaveConfigurationDialog()->ObjectEnabled());
    Release(*window->SaveConfigurationDialog()->ApplyButton());
    EXPECT_EQ(m_scenes->requests, (std::vector<std::string>{"push Main configured single"}));
    const std::int64_t id = datatest::QueryInt(
        m_path,
        "SELECT DeckConfigurationKey FROM DeckConfiguration WHERE DeckConfigurationName "
        "= 'Fresh <b>' AND HeroKey = " +
            std::to_string(Key("Hero.Four").Hash()));
    // The new deck gets a key of its own above the stored 101. Its units follow the slots l2, b2,
    // l1, b1, giving 2 5 1 4, and the last check shows that "Pack" was not touched.
    EXPECT_GT(id, 101);
    EXPECT_EQ(StoredUnits(id), "2 5 1 4");
    EXPECT_EQ(StoredUnits(101), "4 1 5 2");
}

TEST_F(DeckEditor, CancellingTheIncompleteQuestionLeavesWithoutWriting) {
    EditNew("Hero.Four");
    const auto window = Open();
    Choose(*window, 0, "l1");
    Release(*window->CraftingWindow()->BackButton());
    Release(*window->IncompleteConfigurationDialog()->RevertButton());
    EXPECT_EQ(m_scenes->requests, (std::vector<std::string>{"push Main configured single"}));
    // The one deck counted is "Pack"; the new deck with its single chosen design was never
    // inserted.
    EXPECT_EQ(Count("DeckConfiguration"), 1);
    EXPECT_EQ(Shown(*window)[0], "-");
}

TEST_F(DeckEditor, AHeroWithoutUnitTypesLeavesAtOnceAndSavesNothing) {
    EditNew("Hero.None");
    const auto window = Open();
    EXPECT_TRUE(window->CardModels().empty());
    // With no slots there is nothing incomplete and nothing changed, so back leaves without either
    // question, although the deck is new.
    Release(*window->CraftingWindow()->BackButton());
    EXPECT_EQ(m_scenes->requests, (std::vector<std::string>{"push Main configured single"}));
    EXPECT_EQ(Count("DeckConfiguration"), 1);
}

TEST_F(DeckEditor, ASlotTheDeckHasNoDesignForIsLoggedAndLeftOutOfTheCheckAndTheWrite) {
    // Without b2 the deck holds only b1 for the two Bestia slots. Slot 1 uses it up and slot 3 is
    // left with nothing.
    Image("DELETE FROM DeckUnit WHERE UnitConfigurationKey = 5;\n");
    EditStored();
    const auto window = Open();
    EXPECT_TRUE(
        Logged("DeckConfigurationWindow does not contain unit type "
               "UnitType.Slot.3.Vuzu.Bestia"));
    // A slot without an entry is not the same as an entry without a design. The empty slots of a
    // new deck make it incomplete, whereas this slot is skipped, and so the save question can
    // appear further down.
    EXPECT_FALSE(window->HasEntry(Slot(3)));
    Tab(*window, 3);
    Card(*window, "b2");
    EXPECT_EQ(Shown(*window)[3], "-") << "its cards cannot be chosen";
    Choose(*window, 0, "l3");
    Release(*window->CraftingWindow()->BackButton());
    ASSERT_TRUE(window->SaveConfigurationDialog()->ObjectEnabled());
    Release(*window->SaveConfigurationDialog()->ApplyButton());
    // Three rows for l3, b1 and l2; slot 3 adds none, and the slots before it keep their order.
    EXPECT_EQ(StoredUnits(101), "3 4 2");
}

TEST_F(DeckEditor, WithoutItsDeckOrItsHeroTheEditorLogsAndReturnsToTheOverview) {
    struct Case {
        const char* name;
        const char* hero;  // none: no deck in the store
        const char* logged;
    };
    // The expected messages differ between the two cases, so a line logged by the first cannot
    // satisfy the check of the second.
    for (const Case& unusable :
         {Case{"no deck", nullptr,
               "DeckConfigurationWindow: Cant load and save, as ConfigurationSceneTransfer cant "
               "find deck"},
          Case{"unknown hero", "Hero.Gone", "DeckConfigurationWindow cannot find the hero"}}) {
        m_scenes->requests.clear();
        // The deck left by the previous case has to go, or the "no deck" case would find one in
        // the store.
        Store().RemoveConfig(Key("DeckConfiguration"));
        if (unusable.hero != nullptr) {
            EditNew(unusable.hero);
        }
        const auto window = Open();
        EXPECT_TRUE(Logged(unusable.logged)) << unusable.name;
        EXPECT_TRUE(window->CardModels().empty()) << unusable.name;
        EXPECT_TRUE(window->FactionUnitTypeSlots().empty()) << unusable.name;
        EXPECT_EQ(m_scenes->requests,
                  (std::vector<std::string>{"push DeckOverview configured single"}))
            << unusable.name;
        // The request for the overview was already made in Open. A second one would mean that the
        // back button still acts on an editor that has no deck.
        Release(*window->CraftingWindow()->BackButton());
        EXPECT_EQ(m_scenes->requests.size(), 1U) << unusable.name << ": a dead editor does nothing";
    }
}

// A failure at each statement of a save: the file holds the old deck or the new one, the store
// in memory the same, and an editor whose write failed stays open.
TEST_F(DeckEditor, AFailedSaveLeavesTheOldDeckOrTheNewOneAndKeepsTheEditorOpen) {
    using kel::db::sqlite::StatementFault;
    for (const bool stored : {true, false}) {
        // Starts as true so that the loop runs at least once. Each round lets the next statement
        // of the save fail. When the save has fewer than nth statements the fault does not fire,
        // that round checks a complete save, and the loop ends. A save of 6 statements would take
        // 7 rounds.
        bool fired = true;
        for (std::uint64_t nth = 1; fired && nth < 100; ++nth) {
            const std::string which = (stored ? "stored, nth " : "new, nth ") + std::to_string(nth);
            // Every round starts from a freshly built file and new stores, so a deck saved or half
            // saved by one round cannot affect the next.
            Image();
            m_scenes->requests.clear();
            if (stored) {
                EditStored();
            } else {
                EditNew("Hero.Four", "Fresh");
            }
            const auto window = Open();
            for (const auto& [tab, name] : std::vector<std::pair<int, std::string>>{
                     {0, "l3"}, {1, "b2"}, {2, "l1"}, {3, "b1"}}) {
                Choose(*window, tab, name);
            }
            Release(*window->CraftingWindow()->BackButton());
            ASSERT_TRUE(window->SaveConfigurationDialog()->ObjectEnabled()) << which;
            // Armed only now, after loading and choosing, so that the count starts at the save's
            // own statements.
            StatementFault::FailAt(nth);
            Release(*window->SaveConfigurationDialog()->ApplyButton());
            fired = StatementFault::Fired();
            // Disarmed before the queries below, which must read the file without being hit by a
            // fault still waiting.
            StatementFault::Disarm();

            // For a new deck the key is not known in advance, so it is looked up by name. If the
            // deck was not written the subquery is null, COALESCE gives -1, and StoredUnits
            // returns an empty string.
            const std::string deck =
                stored ? "101"
                       : "(SELECT DeckConfigurationKey FROM DeckConfiguration WHERE "
                         "DeckConfigurationName = 'Fresh')";
            const std::int64_t decks = Count("DeckConfiguration");
            const std::string units =
                StoredUnits(datatest::QueryInt(m_path, "SELECT COALESCE(" + deck + ", -1)"));
            // The stored deck's slots 1 and 3 keep b1 and b2, which the other Bestia slot
            // shows when they are chosen.
            const std::string written = stored ? "3 4 1 5" : "3 5 1 4";
            if (stored) {
                EXPECT_EQ(decks, 1) << which;
                EXPECT_TRUE(units == "4 1 5 2" || units == written) << which << ": " << units;
            } else {
                EXPECT_TRUE((decks == 1 && units.empty()) || (decks == 2 && units == written))
                    << which << ": " << decks << " decks, units " << units;
            }
            // Four unit rows belong to each deck. Counting the whole table also catches rows left
            // without a deck, or old rows that remained beside the new ones.
            EXPECT_EQ(Count("DeckUnit"), (decks == 2 ? 8 : 4)) << which;
            // Success is judged by what the file holds and not by whether the fault fired. The
            // editor must leave exactly when the new units are there.
            const bool saved = units == written;
            EXPECT_EQ(m_scenes->requests.size(), saved ? 1U : 0U) << which;
            const auto inMemory = m_decks->DeckConfigurations();
            EXPECT_EQ(inMemory.size(), static_cast<std::size_t>(decks)) << which;
            // Deck 0 is "Pack" in both modes. Its first unit is l3 after a successful save of the
            // stored deck; otherwise it is still b1, the first row of the image, also when a new
            // deck was added behind it.
            EXPECT_EQ(inMemory.at(0)->UnitConfigurations().at(0)->ConfigName(),
                      stored && saved ? "l3" : "b1")
                << which;
        }
        // If the fault still fired in the last round, the limit of 99 was reached before a save
        // ran to its end, and later statements would have gone untested.
        EXPECT_FALSE(fired) << "more statements than the test runs";
    }
}

}  // namespace
