// The deck editor end to end, headless: the hero selection opens it for a new deck of the hero
// tapped; the scene stack opens "DeckConfiguration" over the shipped content with a copy of a
// stored deck, as the deck overview's edit does. The editor
// binds its window to the crafting layout, its slots to the markers, and the deck's units stand
// on their markers; taps (pointer input through the engine) choose a tab, a card and the select
// button, the back button asks to save, and saving writes the deck's units in slot order.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/StartContent.h"
#include "content/crafting/CraftingFixture.h"
#include "content/crafting/CraftingUISceneEntry.h"
#include "content/crafting/engine/CraftingWindowKBehavior.h"
#include "content/herosystem/HeroSelectionSceneEntry.h"
#include "content/herosystem/HeroSelectionSetUp.h"
#include "content/herosystem/engine/HeroCardControlKBehavior.h"
#include "content/herosystem/engine/HeroSelectionWindowKBehavior.h"
#include "core/structure/Key.h"
#include "headquarters/ScreenTest.h"
#include "headquarters/decksystem/DeckEditorSetUp.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/scene/SceneStack.h"

namespace {

using kel::structure::Key;

class DeckEditorScreen : public craftingtest::CraftingTest {
protected:
    DeckEditorScreen() {
        PackageShippedContent();
        vandrel::StartContent(Engine());
        EXPECT_TRUE(heroselectiontest::AddShownUITemplates(Engine()));
        const auto shows = heroselectiontest::StartShownUI(Engine());
        EXPECT_TRUE(StepUntil([&] { return shows->Completed(); }, 10));
        const auto buttons = heroselectiontest::StartButtons();
        EXPECT_TRUE(StepUntil([&] { return buttons->Completed(); }, 10));
        deckeditortest::RegisterScenes(Engine());
    }

    bool Open() {
        const auto load = kel::scene::SceneStack::Instance()->Push(Key("DeckConfiguration"), false,
                                                                   kel::scene::PushMode::Single);
        return StepUntil([&] { return load->Completed(); }, 240) && !load->Failed();
    }

    // Presses and releases the left button over the middle of the object, as a finger would.
    void Tap(const platform::SceneObject& a_object) {
        const platform::Vector2 at = platform::RectTransform::ScreenRectOf(a_object).Center();
        Engine().Input().SetMousePosition({at.x, at.y, 0});
        StepFrames(1);
        Engine().Input().SetMouseButton(0, true);
        StepFrames(1);
        Engine().Input().SetMouseButton(0, false);
        StepFrames(2);
    }

    [[nodiscard]] bool Logged(const std::string& a_text) const {
        for (const std::string& line : LogLines()) {
            if (line.find(a_text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static std::string ShownName(const vandrel::decksystem::DeckConfigurationWindow& a_window,
                                 std::size_t a_slot) {
        const auto actor = a_window.ShownActor(a_window.FactionUnitTypeSlots().at(a_slot)->Id());
        return actor != nullptr ? actor->UnitConfiguration()->ConfigName() : "-";
    }
};

TEST_F(DeckEditorScreen, ChoosingADesignByTapsPutsItOnItsMarkerAndSavingWritesTheSlotOrder) {
    ASSERT_NE(deckeditortest::EditStoredDeck(Key("Council"), "Varro's Shield Wall"), nullptr)
        << testing::PrintToString(LogLines());
    ASSERT_TRUE(Open()) << testing::PrintToString(LogLines());
    auto* entry = Engine().FindObjectOfType<vandrel::decksystem::DeckConfigurationSceneEntry>();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Window(), nullptr);
    // Held here: the window goes with its scene once the editor leaves.
    const auto held = entry->Window();
    const auto& window = *held;
    const auto* ui = Engine().FindObjectOfType<vandrel::crafting::CraftingUISceneEntry>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->CraftingWindow()->Window(), window.CraftingWindow());

    // Varro leads Gladius, Legion, Onager and Scorpion: four tabs, the deck's units on the
    // four markers.
    auto* view = deckeditortest::EditorView(Engine());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(window.FactionUnitTypeSlots().size(), 4U);
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(view->UnitTypeSlots().at(j).Get()->KComponent(), window.FactionUnitTypeSlots()[j])
            << j;
        EXPECT_TRUE(deckeditortest::StandsOnItsMarker(Engine(), j)) << j;
    }
    EXPECT_EQ(ShownName(window, 1), "Shield Legion");
    auto tabs = deckeditortest::Tabs(Engine());
    ASSERT_EQ(tabs.size(), 4U);

    ASSERT_NE(view->SelectUnitButtonView(), nullptr);
    EXPECT_FALSE(view->SelectUnitButtonView()->Object().ActiveInHierarchy())
        << "the select button waits for a card to offer a choice";
    Tap(tabs[1]->Object());
    EXPECT_TRUE(view->UnitTypeSlots()[1].Get()->Object().ActiveInHierarchy())
        << "the Legion slot's marker is highlighted";
    EXPECT_FALSE(view->UnitTypeSlots()[0].Get()->Object().ActiveInHierarchy());
    const auto cards = deckeditortest::Cards(Engine());
    ASSERT_EQ(cards.size(), 2U);  // Line Legion, Shield Legion
    Tap(*cards[0]->Object().Child(0));
    EXPECT_EQ(ShownName(window, 1), "Line Legion");
    EXPECT_TRUE(deckeditortest::StandsOnItsMarker(Engine(), 1));
    auto* select = view->SelectUnitButtonView();
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->Object().ActiveInHierarchy());
    Tap(select->Object());
    EXPECT_EQ(window.Entry(window.FactionUnitTypeSlots()[1]->Id())->ConfigName(), "Line Legion");
    EXPECT_FALSE(select->Object().ActiveInHierarchy());

    // The chosen tab's name stands in for the tabs; tapping it shows them again.
    auto* active = Engine().FindObjectOfType<kel::ui::engine::TabControlKBehavior>();
    for (auto* tab : Engine().FindObjectsOfType<kel::ui::engine::TabControlKBehavior>()) {
        if (tab->Object().Name() == "ActiveCategory") {
            active = tab;
        }
    }
    ASSERT_TRUE(active->Object().ActiveInHierarchy());
    EXPECT_TRUE(deckeditortest::Tabs(Engine()).empty());
    Tap(active->Object());
    tabs = deckeditortest::Tabs(Engine());
    EXPECT_EQ(tabs.size(), 3U) << "every tab but the chosen one";

    platform::SceneObject* back = nullptr;
    for (auto* button : Engine().FindObjectsOfType<kel::ui::engine::ButtonKBehavior>()) {
        if (button->Object().Name() == "BackButton") {
            back = &button->Object();
        }
    }
    ASSERT_NE(back, nullptr);
    Tap(*back);
    ASSERT_TRUE(window.SaveConfigurationDialog()->ObjectEnabled());
    const platform::Ref<vandrel::crafting::engine::CraftingWindowKBehavior> crafting =
        Engine().FindObjectOfType<vandrel::crafting::engine::CraftingWindowKBehavior>();
    ASSERT_NE(crafting.Get(), nullptr);
    const platform::Ref<platform::SceneObject> button = &select->Object();
    hqtest::Release(*window.SaveConfigurationDialog()->ApplyButton());
    // The single push of "Main" (not built here, so its load fails) closes the editor, which
    // lets the crafting layout, the select button and the shown units go.
    EXPECT_TRUE(Logged("Main"));
    StepFrames(5);
    EXPECT_TRUE(crafting.Get() == nullptr || crafting.Get()->Window() == nullptr);
    EXPECT_TRUE(button.Get() == nullptr || !button.Get()->ActiveInHierarchy());
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(ShownName(window, j), "-") << j;
    }
    const std::string path = (testsupport::DataFolder() / "DB" / "UserConfiguration.db").string();
    std::string units;
    for (int i = 0; i < 4; ++i) {
        units += std::to_string(
                     datatest::QueryInt(path,
                                        "SELECT UnitConfigurationKey FROM DeckUnit WHERE "
                                        "DeckConfigurationKey = 2 ORDER BY rowid LIMIT 1 OFFSET " +
                                            std::to_string(i))) +
                 " ";
    }
    EXPECT_EQ(units, "1 4 2 3 ");
    EXPECT_EQ(
        datatest::QueryInt(path, "SELECT COUNT(*) FROM DeckUnit WHERE DeckConfigurationKey = 2"),
        4);
}

TEST_F(DeckEditorScreen, TheHeroSelectionOpensTheEditorWithTheChosenHerosEmptySlots) {
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    store->InsertConfig(Key("Faction"), Key("Council"));
    auto deck = std::make_shared<kel::game::configuration::DBInsertDeckConfiguration>(
        "Fresh", std::vector<kel::game::configuration::UnitConfigurationPtr>{});
    store->InsertConfig(Key("DeckConfiguration"), deck);
    const auto load = kel::scene::SceneStack::Instance()->Push(Key("HeroSelection"), true,
                                                               kel::scene::PushMode::Single);
    ASSERT_TRUE(StepUntil([&] { return load->Completed(); }, 240) && !load->Failed());
    const auto heroes =
        deckeditortest::ShownViews<vandrel::herosystem::engine::HeroCardControlKBehavior>(Engine());
    ASSERT_EQ(heroes.size(), 2U);
    Tap(*heroes[1]->Object().Child(0));
    auto* selection = Engine().FindObjectOfType<vandrel::herosystem::HeroSelectionSceneEntry>();
    ASSERT_NE(selection, nullptr);
    auto* select = selection->HeroSelectionWindowView()->SelectButtonView();
    ASSERT_NE(select, nullptr);
    Tap(select->Object());

    vandrel::decksystem::DeckConfigurationSceneEntry* entry = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            entry = Engine().FindObjectOfType<vandrel::decksystem::DeckConfigurationSceneEntry>();
            return entry != nullptr && entry->Window() != nullptr;
        },
        240))
        << testing::PrintToString(LogLines());
    const auto& window = *entry->Window();
    ASSERT_NE(window.DeckHero(), nullptr);
    EXPECT_EQ(window.DeckHero()->Id(), Key("Council.Hero.Varro"));
    EXPECT_EQ(window.CurrentDeckConfig(), deck);
    ASSERT_EQ(window.FactionUnitTypeSlots().size(), 4U);
    for (std::size_t j = 0; j < 4; ++j) {
        const Key& slot = window.FactionUnitTypeSlots()[j]->Id();
        EXPECT_TRUE(window.HasEntry(slot)) << j;
        EXPECT_EQ(window.Entry(slot), nullptr) << j;
        EXPECT_EQ(ShownName(window, j), "-") << j;
    }
    EXPECT_EQ(deckeditortest::Tabs(Engine()).size(), 4U);
}

}  // namespace
