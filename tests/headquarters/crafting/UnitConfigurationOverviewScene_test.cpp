// The scene "UnitConfigurationOverview" pushed as the crafting menu pushes it, over the
// Council's headquarters: it brings the crafting scenes along and, once they and the state
// have loaded, binds its window, whose crafting window the one crafting window view shows.

#include <gtest/gtest.h>

#include "content/crafting/CraftingUISceneEntry.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "headquarters/ScreenTest.h"
#include "headquarters/crafting/CraftingSceneEntries.h"
#include "headquarters/crafting/UnitConfigurationOverviewSceneEntry.h"
#include "headquarters/crafting/scenes/CraftingScenes.h"

namespace {

using hqtest::Key;
using vandrel::crafting::UnitConfigurationOverviewSceneEntry;

class OverviewScene : public hqtest::ScreenTest {};

TEST_F(OverviewScene, LoadsTheCraftingScenesAndBindsItsWindowOnceTheyAndTheStateHaveLoaded) {
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"),
                                                                             Council());
    (void)Build();
    vandrel::crafting::scenes::RegisterCraftingScenes(Engine());
    vandrel::crafting::scenes::RegisterUnitConfigurationOverviewScene(Engine());
    auto* entry = Push<UnitConfigurationOverviewSceneEntry>(
        UnitConfigurationOverviewSceneEntry::kUnitConfigurationOverview());
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->Window(), nullptr);
    EXPECT_EQ(entry->Window()->Id(), Key("UnitConfigurationOverviewWindow"));
    EXPECT_NE(Engine().FindObjectOfType<vandrel::crafting::UnitCraftingBGSceneEntry>(), nullptr);
    const auto* ui = Engine().FindObjectOfType<vandrel::crafting::CraftingUISceneEntry>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->CraftingWindow(), nullptr);
    EXPECT_EQ(ui->CraftingWindow()->Window(), entry->Window()->CraftingWindow());
    // One tab per Council unit type, each ending with the new card.
    ASSERT_EQ(entry->Window()->CardModels().size(), 4U);
    for (const auto& [tab, cards] : entry->Window()->CardModels()) {
        EXPECT_EQ(cards->Values().back(), entry->Window()->NewConfigurationCard());
    }

    entry->Unload();
    EXPECT_EQ(ui->CraftingWindow()->Window(), nullptr);
}

}  // namespace
