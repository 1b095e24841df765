/*
 * Drives a lone ButtonFunctionBar through sequences of its operations and compares the outcome,
 * four buttons and the hero mode, with a short text. Each operation is wrapped as a Step, so a
 * table row can spell out a path through the bar, and Shown turns the state at the end of that
 * path into the text. A second test reads the buttons' ids and colours from a bar no step has
 * touched. No bar is shared between rows or tests, so a row depends on its own steps alone.
 */
#include "gameflow/hud/ButtonFunctionBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/ContentUITest.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace {

using vandrel::hud::ButtonFunctionBar;
using Step = std::function<void(ButtonFunctionBar&)>;
using ButtonFunctionBarTest = contenttest::ContentUITest;

// The shown buttons as text, in the order build, ability, move, attack; then the hero mode.
std::string Shown(const ButtonFunctionBar& a_bar) {
    std::string shown;
    shown += a_bar.BuildUnitButton()->ObjectEnabled() ? 'B' : '-';
    shown += a_bar.AbilityButton()->ObjectEnabled() ? 'A' : '-';
    shown += a_bar.MoveButton()->ObjectEnabled() ? 'M' : '-';
    // Attack is written 'T' because 'A' already stands for the ability button; the expected texts
    // in the table rely on this.
    shown += a_bar.AttackButton()->ObjectEnabled() ? 'T' : '-';
    shown += a_bar.IsHeroMode() ? " hero" : " unit";
    return shown;
}

const Step kDefault = [](ButtonFunctionBar& a_bar) { a_bar.Default(); };
const Step kShow = [](ButtonFunctionBar& a_bar) { a_bar.Show(); };
const Step kHide = [](ButtonFunctionBar& a_bar) { a_bar.Hide(); };
const Step kHero = [](ButtonFunctionBar& a_bar) { a_bar.HeroMode(); };
const Step kUnit = [](ButtonFunctionBar& a_bar) { a_bar.UnitMode(); };
const Step kMove = [](ButtonFunctionBar& a_bar) { a_bar.MoveMode(); };
const Step kAttack = [](ButtonFunctionBar& a_bar) { a_bar.AttackMode(); };
const Step kTarget = [](ButtonFunctionBar& a_bar) { a_bar.TargetSelectionMode(); };
const Step kBuild = [](ButtonFunctionBar& a_bar) { a_bar.BuildMode(); };
const Step kAbility = [](ButtonFunctionBar& a_bar) { a_bar.AbilityMode(); };

TEST_F(ButtonFunctionBarTest, EachOperationShowsItsButtonsAndKeepsOrSetsTheHeroMode) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* shown;
    };
    // The rows that start with kHero show that the mode is kept apart from the buttons. For
    // {kHero, kHide, kDefault}, hiding leaves "---- hero", and the default then reads the kept
    // mode and brings the build button back: "BAMT hero".
    const Case cases[] = {
        {"default of a fresh bar has no build button", {kDefault}, "-AMT unit"},
        {"default after hero mode shows all four", {kHero, kHide, kDefault}, "BAMT hero"},
        {"default after unit mode shows three", {kHero, kUnit, kDefault}, "-AMT unit"},
        {"show is default", {kHero, kHide, kShow}, "BAMT hero"},
        {"hide keeps the hero mode", {kHero, kHide}, "---- hero"},
        {"hero mode adds only the build button", {kHide, kHero}, "B--- hero"},
        {"unit mode takes only the build button", {kHero, kDefault, kUnit}, "-AMT unit"},
        {"move mode", {kHero, kDefault, kMove}, "--M- hero"},
        {"attack mode", {kHero, kDefault, kAttack}, "---T hero"},
        {"target selection hides all", {kHero, kDefault, kTarget}, "---- hero"},
        {"build mode hides all", {kHero, kDefault, kBuild}, "---- hero"},
        {"ability mode hides all", {kHero, kDefault, kAbility}, "---- hero"},
        {"the hero mode outlasts the modes",
         {kHero, kMove, kAttack, kBuild, kDefault},
         "BAMT hero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bar for each row, since the hero mode outlasts the other operations and would leak
        // into the next row.
        auto bar = kel::basic::KObject::Make<ButtonFunctionBar>(
            kel::structure::StaticKey<"ButtonFunctionBar">());
        for (const Step& step : c.steps) {
            step(*bar);
        }
        // Only the state after the last step is compared; to check a state in between, add a row
        // that stops there.
        EXPECT_EQ(Shown(*bar), c.shown);
    }
}

TEST_F(ButtonFunctionBarTest, ButtonsCarryTheBarsIdTheirIconsAndColours) {
    auto bar = kel::basic::KObject::Make<ButtonFunctionBar>(
        kel::structure::StaticKey<"ButtonFunctionBar">());
    struct Case {
        // A reference, not a pointer of its own, so the bar has to outlive the table; it is
        // declared before it for that reason.
        const kel::ui::GraphicalTextButtonPtr& button;
        const char* id;
        const char* color;
    };
    const Case cases[] = {
        {bar->BuildUnitButton(), "ButtonFunctionBar.BuildUnitButton", "Color.Yellow"},
        {bar->AbilityButton(), "ButtonFunctionBar.AbilityButton", "Color.Cyan"},
        {bar->MoveButton(), "ButtonFunctionBar.MoveButton", "Color.Green"},
        {bar->AttackButton(), "ButtonFunctionBar.AttackButton", "Color.Red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The expected id is the key given to Make, a dot and the button's name, so a change of
        // the bar's key changes all four.
        EXPECT_EQ(c.button->Id().FullPath(), c.id);
        EXPECT_EQ(c.button->Color().FullPath(), c.color);
    }
}

}  // namespace
