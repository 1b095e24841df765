// The HUD's window over a match of two people: the shown player's Rad view, name and build
// cards, the unit selection and the next level's stat gains.

#include "gameflow/hud/GameWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "gameflow/hud/HudFixture.h"

namespace {

using hudtest::HudTest;

// The int stats of a stat set as "Id=value" lines; "-" for none.
std::string IntStats(const kel::basic::KObjectPtr& a_object) {
    // The cast gives null both for no object and for an object that is not a stat set, so "-"
    // covers the two cases. A set without int stats gives an empty text instead, which keeps
    // "nothing shown" apart from "no gains".
    const auto set = std::dynamic_pointer_cast<kel::stats::StatSet>(a_object);
    if (set == nullptr) {
        return "-";
    }
    std::string text;
    for (const auto& stat : set->Stats()) {
        // Stats of another type are left out. Each entry ends with a space, the last one too, so a
        // text compared with this one has to be built the same way.
        if (const auto value = std::dynamic_pointer_cast<kel::stats::StatInt>(stat)) {
            text += stat->Id().FullPath() + "=" + std::to_string(value->Value()) + " ";
        }
    }
    return text;
}

TEST_F(HudTest, ElementsCarryTheIdsTheirViewsBindBy) {
    SetUpSides();
    const auto& window = *Window();
    EXPECT_EQ(window.Id().FullPath(), "GameWindow");
    const std::pair<const kel::mvc::KComponent*, const char*> elements[] = {
        {window.BackButton().get(), "BackButton"},
        {window.StatFrame().get(), "GameWindowStatFrame"},
        {window.ActionBar().get(), "ActionBarFrame"},
        {window.RadViewFrame().get(), "RadViewFrame"},
        {window.ButtonFunctionBar().get(), "ButtonFunctionBar"},
        {window.BuildUnitFrame().get(), "UnitBuildList"},
        {window.LevelUpButton().get(), "LevelUpButton"},
        {window.LevelUpPerformButton().get(), "LevelUpPerformButton"},
        {window.PlayerNameLabel().get(), "PlayerNameLabel"},
        {window.RoundTimeLeftLabel().get(), "RoundTimeLeftLabel"},
        {window.NodeUnitList().get(), "NodeUnitList"},
    };
    for (const auto& [element, id] : elements) {
        // The assertion stops the test before a missing element is dereferenced, and the streamed
        // id tells which row failed.
        ASSERT_NE(element, nullptr) << id;
        EXPECT_EQ(element->Id().FullPath(), id);
    }
    EXPECT_EQ(window.AbilityUIController(), nullptr) << "handed over by the in-game UI";
}

TEST_F(HudTest, TheCountdownCountsTheRoundTimeDownInWholeSecondsRoundedUp) {
    SetUpSides();
    const auto& countdown = Window()->RoundTimeLeftLabel();
    // The fixture's round system has turns of 30 seconds, which is where the text starts.
    countdown->Start();
    EXPECT_EQ(countdown->Text(), "30");
    // 29.5 seconds are left, and rounding up still gives 30.
    StepFrames(30);  // half a second
    EXPECT_EQ(countdown->Text(), "30");
    // 70 frames in all are about 1.17 seconds, so about 28.83 are left and the text reads 29.
    StepFrames(40);
    EXPECT_EQ(countdown->Text(), "29");
    // 1810 frames in all are about 30.17 seconds, a little past the end of the turn: the text has
    // to stop at 0 and not go negative.
    StepFrames(60 * 29);
    EXPECT_EQ(countdown->Text(), "0");
}

TEST_F(HudTest, TheHumanPlayerGetsRadViewNameAndCardsTheOtherOnlyItsName) {
    SetUpSides();
    auto& window = *Window();
    const auto& rad = window.RadViewFrame();
    const auto& player = Side(0);

    window.SelectHumanFaction(player);
    EXPECT_EQ(window.Player(), player);
    EXPECT_TRUE(rad->ObjectEnabled());
    EXPECT_EQ(rad->RadLabel()->Text(), std::to_string(player->RAD()));
    // The player is not selected again after the gain, so the label can only be right if it
    // follows the player's balance by itself.
    player->GenerateRad(7);
    EXPECT_EQ(rad->RadLabel()->Text(), std::to_string(player->RAD())) << "the balance followed";
    EXPECT_EQ(window.PlayerNameLabel()->Text(), player->Id().FullPath());
    const auto deckSize = player->Configuration()->Deck()->UnitConfigurations().size();
    // One of the deck's configurations is the hero's, which SetUpSides has already built: a deck
    // of five would give four cards.
    EXPECT_EQ(window.BuildUnitFrame()->BuildCards().size(), deckSize - 1) << "no hero card";
    EXPECT_FALSE(window.BuildUnitFrame()->ObjectEnabled())
        << "the cards wait hidden for the build mode";

    // Side 1 is of the human type as well, so it is the method called, not the player's type, that
    // hides the Rad view. The same side gets it back below through SelectHumanFaction.
    window.SelectEnemyFaction(Side(1));
    EXPECT_EQ(window.Player(), Side(1));
    EXPECT_FALSE(rad->ObjectEnabled());
    EXPECT_EQ(window.PlayerNameLabel()->Text(), Side(1)->Id().FullPath());
    // Selecting a unit and clearing the selection both update the window, and neither may bring
    // the Rad view back while the enemy is shown.
    window.SelectUnit(Side(1)->Hero());
    window.SelectUnit(nullptr);
    EXPECT_FALSE(rad->ObjectEnabled()) << "hidden until the next human player";

    window.SelectHumanFaction(Side(1));
    EXPECT_TRUE(rad->ObjectEnabled());
    EXPECT_EQ(rad->RadLabel()->Text(), std::to_string(Side(1)->RAD()));
}

TEST_F(HudTest, TheLevelDifferenceShowsWhatTheNextLevelRaisesOfTheSelectedUnit) {
    SetUpSides();
    auto& window = *Window();
    const auto& bonus = window.StatFrame()->StatBonusPropertyViewControl();

    window.ShowLevelDiff();
    EXPECT_EQ(bonus->LoadedPropertyAccess(), nullptr) << "nothing selected: nothing shown";

    const auto hero = Side(0)->Hero();
    window.SelectUnit(hero);
    EXPECT_EQ(window.SelectedActor(), hero);
    EXPECT_EQ(window.StatFrame()->StatPropertyViewControl()->LoadedPropertyAccess(), hero);
    window.ShowLevelDiff();
    const std::string gains = IntStats(bonus->LoadedPropertyAccess());
    std::string expected;
    // The texts are compared whole, so these names have to stand in the order in which the window
    // lists its gains. A stat that stays equal or falls gets no entry: Armor going from 2 to 3
    // with Damage staying at 5 would give just "Armor=1 ".
    for (const char* stat : {"Armor", "Damage", "RadGain", "RadCost"}) {
        const kel::structure::Key key(stat);
        const int now = hero->StatValueInLevel(key, hero->Level());
        const int next = hero->StatValueInLevel(key, hero->Level() + 1);
        if (next - now > 0) {
            expected += std::string(stat) + "=" + std::to_string(next - now) + " ";
        }
    }
    // Without this check the comparison below could pass with two empty texts and prove nothing.
    EXPECT_FALSE(expected.empty()) << "the hero's next level raises something";
    EXPECT_EQ(gains, expected);
    EXPECT_EQ(hero->Level(), 1) << "the unit itself is unchanged";

    window.HideLevelDiff();
    EXPECT_EQ(bonus->LoadedPropertyAccess(), nullptr);
    // The difference is shown again so that clearing the selection has something to take away.
    window.ShowLevelDiff();
    window.SelectUnit(nullptr);
    EXPECT_EQ(window.SelectedActor(), nullptr);
    EXPECT_EQ(bonus->LoadedPropertyAccess(), nullptr);
    EXPECT_EQ(window.StatFrame()->StatPropertyViewControl()->LoadedPropertyAccess(), nullptr);
    EXPECT_EQ(window.LevelConverter()->MirroredStat(kel::structure::Key("Damage")), nullptr);
}

}  // namespace
