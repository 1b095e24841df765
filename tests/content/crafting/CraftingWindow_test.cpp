// The crafting window's show modes: which parts each mode shows, and the card browser's active
// tab, which only the stat-less mode hides and no mode shows again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/crafting/CraftingWindow.h"
#include "content/ui/viewmodel/CardListFrame.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using Mode = vandrel::crafting::CraftingWindow::ShowMode;

std::string Shown(const vandrel::crafting::CraftingWindow& a_window) {
    return std::string(a_window.Hud()->ObjectEnabled() ? "hud " : "") +
           (a_window.AbilityFrame()->ObjectEnabled() ? "abilities " : "") +
           (a_window.StatFrame()->ObjectEnabled() ? "stats " : "") +
           (a_window.CardViewFrame()->ActiveTabControl()->ObjectEnabled() ? "tab" : "");
}

TEST(CraftingWindow, EachModeShowsItsPartsAndOnlyStatlessHidesTheActiveTab) {
    const struct {
        std::vector<Mode> modes;
        const char* shown;
    } cases[] = {
        {{Mode::Full}, "hud abilities stats tab"},
        {{Mode::Minimal}, "tab"},
        {{Mode::Statless}, "abilities stats "},
        {{Mode::Minimal, Mode::Statless}, "abilities "},
        {{Mode::Statless, Mode::Minimal}, ""},
        {{Mode::Statless, Mode::Minimal, Mode::Full}, "hud abilities stats "},
    };
    for (const auto& testCase : cases) {
        auto frame = KObject::Make<vandrel::ui::viewmodel::CardListFrame>(Key("Abilities"));
        auto window =
            KObject::Make<vandrel::crafting::CraftingWindow>(Key("CraftingWindow"), frame);
        std::string trace;
        for (const Mode mode : testCase.modes) {
            window->SetMode(mode);
            trace += std::to_string(static_cast<int>(mode));
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(Shown(*window), testCase.shown);
        EXPECT_EQ(window->Mode(), testCase.modes.back());
    }
}

TEST(CraftingWindow, ItsPartsHavePlainIds) {
    auto frame = KObject::Make<vandrel::ui::viewmodel::CardListFrame>(Key("Abilities"));
    auto window = KObject::Make<vandrel::crafting::CraftingWindow>(Key("Window"), frame);
    EXPECT_EQ(window->CardViewFrame()->Id().FullPath(), "CardViewFrame");
    EXPECT_EQ(window->StatFrame()->Id().FullPath(), "HeaderFrame");
    EXPECT_EQ(window->BackButton()->Id().FullPath(), "BackButton");
    EXPECT_EQ(window->Hud()->Id().FullPath(), "Hud");
    EXPECT_EQ(window->DragArea()->Id().FullPath(), "DragArea");
    EXPECT_EQ(window->AbilityFrame(), frame);
}

}  // namespace
