// The road through the crafting screens on the real scene stack over the shipped content (its
// unit and configuration images, the game's assets): the overview's new card names a design,
// the scene "UnitCrafting" replaces the overview and crafts it from the type's default design,
// a part is previewed on the unit's model (the game's part templates bring no holo switch; the
// window gives them one), mounted and saved, and the overview loads again showing the new
// design's card.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battlefield/game/unit/engine/UnitConfiguratorKBehavior.h"
#include "content/StartContent.h"
#include "content/crafting/CraftingUISceneEntry.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "headquarters/ScreenTest.h"
#include "headquarters/crafting/UnitConfigurationOverviewSceneEntry.h"
#include "headquarters/crafting/UnitCraftingSceneEntry.h"
#include "headquarters/crafting/scenes/CraftingScenes.h"

namespace {

using hqtest::Key;
using hqtest::Release;
using vandrel::crafting::UnitConfigurationOverviewSceneEntry;
using vandrel::crafting::UnitCraftingSceneEntry;

class CraftingRoad : public hqtest::ScreenTest {
protected:
    CraftingRoad() {
        for (const char* image : {"UnitsParts", "UserConfiguration"}) {
            std::filesystem::copy_file(hqtest::Packaged(image),
                                       testsupport::ResourcesFolder() / "DB" /
                                           (std::string(image) + ".db"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        vandrel::StartContent(Engine());
        kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"),
                                                                                 Council());
        (void)Build();
        vandrel::crafting::scenes::RegisterCraftingScenes(Engine());
        vandrel::crafting::scenes::RegisterUnitConfigurationOverviewScene(Engine());
        vandrel::crafting::scenes::RegisterUnitCraftingScene(Engine());
    }

    // The overview's window once its scene is loaded again; none when it is not in time.
    vandrel::crafting::UnitConfigurationOverviewWindowPtr Overview() {
        vandrel::crafting::UnitConfigurationOverviewWindowPtr window;
        (void)StepUntil(
            [&] {
                const auto* entry = Engine().FindObjectOfType<UnitConfigurationOverviewSceneEntry>();
                window = entry != nullptr ? entry->Window() : nullptr;
                return window != nullptr;
            },
            120);
        return window;
    }
    // The names of the unit cards of the overview's tab.
    static std::vector<std::string> Names(const vandrel::crafting::UnitConfigurationOverviewWindow&
                                              a_window,
                                          std::size_t a_tab) {
        std::vector<std::string> names;
        for (const auto& item : a_window.CardModels().at(a_tab).second->Values()) {
            const auto card = std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(item);
            const auto unit = card != nullptr
                                  ? std::dynamic_pointer_cast<kel::game::unit::Actor>(card->Payload())
                                  : nullptr;
            if (unit != nullptr && unit->UnitConfiguration() != nullptr) {
                names.push_back(unit->UnitConfiguration()->ConfigName());
            }
        }
        return names;
    }
};

TEST_F(CraftingRoad, ANewDesignIsCraftedSavedAndShownByTheOverviewLoadedAgain) {
    auto* overview = Push<UnitConfigurationOverviewSceneEntry>(
        UnitConfigurationOverviewSceneEntry::kUnitConfigurationOverview());
    ASSERT_NE(overview, nullptr);
    auto window = overview->Window();
    ASSERT_NE(window, nullptr);
    const std::size_t tab = 1;  // the heavy units
    const auto& tabs = window->CraftingWindow()->CardViewFrame()->TabList();
    tabs->Select(window->CardModels().at(tab).first);
    const std::vector<std::string> before = Names(*window, tab);
    Release(*window->NewConfigurationCard()->SelectButton());
    window->NewConfigurationDialog()->Input()->InitTextInput("Bulwark", 20, 1, 1.0F, false, false,
                                                             nullptr, nullptr);
    Release(*window->NewConfigurationDialog()->ApplyButton());

    // The crafting window replaces the overview and starts from the default design.
    vandrel::crafting::UnitCraftingWindowPtr crafting;
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto* entry = Engine().FindObjectOfType<UnitCraftingSceneEntry>();
            crafting = entry != nullptr ? entry->Window() : nullptr;
            return crafting != nullptr && crafting->Configurator()->Current() != nullptr;
        },
        120))
        << testing::PrintToString(LogLines());
    EXPECT_EQ(TopId(), "UnitCrafting");
    EXPECT_EQ(Engine().FindObjectOfType<UnitConfigurationOverviewSceneEntry>(), nullptr);
    EXPECT_TRUE(crafting->NewUnitMode());
    EXPECT_EQ(crafting->ConfigName(), "Bulwark");
    const auto* ui = Engine().FindObjectOfType<vandrel::crafting::CraftingUISceneEntry>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->CraftingWindow()->Window(), crafting->CraftingWindow());

    // A card other than the mounted one in the first slot, mounted.
    const auto& cardView = crafting->CraftingWindow()->CardViewFrame();
    ASSERT_FALSE(crafting->CardModels().empty());
    cardView->TabList()->Select(crafting->CardModels().front().first);
    const auto slot = crafting->SlotOf(crafting->CardModels().front().first);
    const kel::ui::UIItemListModelPtr cards = crafting->CardModels().front().second;
    ASSERT_GE(cards->Values().size(), 2U) << testing::PrintToString(LogLines());
    for (const auto& card : cards->Values()) {
        if (card != crafting->MountedCard(slot)) {
            cardView->CardList()->Select(card);
            break;
        }
    }
    // The previewed part shows on the unit: its model hangs below the unit's model, switched
    // by a holo switch, though the game's part templates bring none.
    const auto* configuratorView =
        Engine().FindObjectOfType<kel::game::unit::engine::UnitConfiguratorKBehavior>();
    ASSERT_NE(configuratorView, nullptr);
    const platform::Behavior* part = configuratorView->CurrentPartCraftingBehavior();
    ASSERT_NE(part, nullptr) << testing::PrintToString(LogLines());
    ASSERT_NE(configuratorView->CurrentUnitBehavior(), nullptr);
    const platform::SceneObject* above = part->Object().Parent();
    while (above != nullptr && above != &configuratorView->CurrentUnitBehavior()->Object()) {
        above = above->Parent();
    }
    EXPECT_NE(above, nullptr) << "the part is mounted on the unit's model";
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("cant find partKBehavior"), std::string::npos) << line;
    }
    ASSERT_TRUE(crafting->MountButton()->ObjectEnabled());
    Release(*crafting->MountButton());
    Release(*crafting->CraftingWindow()->BackButton());
    ASSERT_TRUE(crafting->SaveDialog()->ObjectEnabled());
    Release(*crafting->SaveDialog()->ApplyButton());

    // Back in the overview, loaded anew: the new design has its card in its type's tab.
    window = Overview();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Engine().FindObjectOfType<UnitCraftingSceneEntry>(), nullptr);
    std::vector<std::string> after = before;
    after.push_back("Bulwark");
    EXPECT_EQ(Names(*window, tab), after);
    EXPECT_EQ(ui->CraftingWindow()->Window(), window->CraftingWindow());
}

}  // namespace
