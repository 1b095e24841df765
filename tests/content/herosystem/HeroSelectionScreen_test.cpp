// The hero selection end to end, headless: the scene stack opens "HeroSelection" over the
// shipped content, the crafting layout lists the chosen faction's heroes as cards, a tap on a
// card (pointer input through the engine) opens the hero's detail window, and a tap on the
// select button hands the hero to the deck being made and asks for the deck editor, whose single
// push closes the screen: the crafting layout's view and the select button are let go.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "content/crafting/CraftingFixture.h"
#include "content/crafting/engine/CraftingWindowKBehavior.h"
#include "content/herosystem/HeroSelectionSceneEntry.h"
#include "content/herosystem/HeroSelectionSetUp.h"
#include "content/herosystem/engine/HeroCardControlKBehavior.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/scene/SceneStack.h"

namespace {

using kel::structure::Key;
using vandrel::herosystem::HeroSelectionSceneEntry;

struct FactionCase {
    const char* faction;
    std::vector<std::string> heroes;  // in the order of the whole hero list
    std::vector<std::string> names;
};

class HeroSelectionScreen : public craftingtest::CraftingTest,
                            public ::testing::WithParamInterface<FactionCase> {
protected:
    HeroSelectionScreen() {
        PackageShippedContent();
        EXPECT_TRUE(heroselectiontest::AddShownUITemplates(Engine()));
        const auto shows = heroselectiontest::StartShownUI(Engine());
        EXPECT_TRUE(StepUntil([&] { return shows->Completed(); }, 10));
        const auto buttons = heroselectiontest::StartButtons();
        EXPECT_TRUE(StepUntil([&] { return buttons->Completed(); }, 10));
        auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
        store->InsertConfig(Key("Faction"), Key(GetParam().faction));
        store->InsertConfig(Key("DeckConfiguration"), m_deck);
    }

    // Opens the screen as the deck overview does; false when it did not load.
    bool Open() {
        const auto load =
            kel::scene::SceneStack::Instance()->Push(Key("HeroSelection"), true,
                                                     kel::scene::PushMode::Single);
        return StepUntil([&] { return load->Completed(); }, 120) && !load->Failed();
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

    // The card views that are shown, in the list's order (left to right).
    std::vector<vandrel::herosystem::engine::HeroCardControlKBehavior*> Cards() {
        std::vector<vandrel::herosystem::engine::HeroCardControlKBehavior*> shown;
        for (auto* card :
             Engine().FindObjectsOfType<vandrel::herosystem::engine::HeroCardControlKBehavior>()) {
            if (card->Object().ActiveInHierarchy() && card->KComponent() != nullptr) {
                shown.push_back(card);
            }
        }
        std::sort(shown.begin(), shown.end(), [](auto* a_left, auto* a_right) {
            return platform::RectTransform::ScreenRectOf(a_left->Object()).x <
                   platform::RectTransform::ScreenRectOf(a_right->Object()).x;
        });
        return shown;
    }

    // The text shown by the widget of the named object; "-" when there is none.
    std::string Shown(const std::string& a_object) {
        for (auto* text : Engine().FindObjectsOfType<platform::TextWidget>()) {
            if (text->Object().Name() == a_object && text->Object().ActiveInHierarchy()) {
                return text->Text();
            }
        }
        return "-";
    }

    [[nodiscard]] bool Logged(const std::string& a_text) const {
        const auto lines = LogLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& a_line) {
            return a_line.find(a_text) != std::string::npos;
        });
    }

    std::shared_ptr<kel::game::configuration::DBInsertDeckConfiguration> m_deck =
        std::make_shared<kel::game::configuration::DBInsertDeckConfiguration>(
            "New deck", std::vector<kel::game::configuration::UnitConfigurationPtr>{});
};

TEST_P(HeroSelectionScreen, ListsTheFactionsHeroesShowsATappedOneAndStoresTheChoice) {
    const FactionCase& expected = GetParam();
    ASSERT_TRUE(Open());
    auto* entry = Engine().FindObjectOfType<HeroSelectionSceneEntry>();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Window(), nullptr);

    const auto cards = Cards();
    std::vector<std::string> ids;
    std::vector<std::string> names;
    for (auto* card : cards) {
        ids.push_back(card->KComponent()->Id().FullPath());
        const auto texts = card->Object().GetBehaviorsInChildren<platform::TextWidget>(false);
        names.push_back(texts.empty() ? "-" : texts.front()->Text());
    }
    EXPECT_EQ(ids, expected.heroes);
    EXPECT_EQ(names, expected.names);
    ASSERT_EQ(cards.size(), 2U);

    auto* select = entry->HeroSelectionWindowView()->SelectButtonView();
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(select->Object().ActiveInHierarchy()) << "no hero is chosen yet";

    Tap(*cards[1]->Object().Child(0));
    EXPECT_TRUE(select->Object().ActiveInHierarchy());
    EXPECT_TRUE(entry->Window()->ObjectEnabled());
    EXPECT_EQ(Shown("NameLabel"), expected.names[1]);
    EXPECT_NE(Shown("DetailText"), "");
    EXPECT_EQ(Shown("HeaderStats.Name"), expected.names[1]);

    const platform::Ref<vandrel::crafting::engine::CraftingWindowKBehavior> crafting =
        Engine().FindObjectOfType<vandrel::crafting::engine::CraftingWindowKBehavior>();
    ASSERT_NE(crafting.Get(), nullptr);
    EXPECT_EQ(crafting.Get()->Window(), entry->Window()->CraftingWindow());
    const platform::Ref<platform::SceneObject> button = &select->Object();

    Tap(select->Object());
    EXPECT_EQ(m_deck->Hero(), Key(expected.heroes[1].c_str()));
    EXPECT_TRUE(Logged("DeckConfiguration"))
        << "the deck editor is asked for (it is not built here, so its load fails)";
    // Its single push closes this screen, which lets the crafting layout and the button go.
    StepFrames(5);
    EXPECT_TRUE(crafting.Get() == nullptr || crafting.Get()->Window() == nullptr);
    EXPECT_TRUE(button.Get() == nullptr || !button.Get()->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(
    BothFactions, HeroSelectionScreen,
    ::testing::Values(FactionCase{"Council",
                                  {"Council.Hero.Aurelian", "Council.Hero.Varro"},
                                  {"Aurelian the Steadfast", "Varro Ironhand"}},
                      FactionCase{"Vuzu",
                                  {"Vuzu.Hero.Skarn", "Vuzu.Hero.Ixa"},
                                  {"Skarn of the Deep Brood", "Ixa the Restless"}}),
    [](const auto& a_info) { return std::string(a_info.param.faction); });

}  // namespace
