// The crafting window's show modes: which parts each mode shows, and the card browser's active
// tab, which only the stat-less mode hides and no mode shows again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/crafting/CraftingWindow.h"
#include "content/crafting/engine/CraftingWindowKBehavior.h"
#include "content/ui/viewmodel/CardListFrame.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"
#include "ui/ui/engine/ButtonKBehavior.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using Mode = vandrel::crafting::CraftingWindow::ShowMode;

// The words before "tab" bring their own trailing space, so expected texts must keep it: with the
// tab hidden the result is "abilities stats ", not "abilities stats".
std::string Shown(const vandrel::crafting::CraftingWindow& a_window) {
    return std::string(a_window.Hud()->ObjectEnabled() ? "hud " : "") +
           (a_window.AbilityFrame()->ObjectEnabled() ? "abilities " : "") +
           (a_window.StatFrame()->ObjectEnabled() ? "stats " : "") +
           (a_window.CardViewFrame()->ActiveTabControl()->ObjectEnabled() ? "tab" : "");
}

TEST(CraftingWindow, EachModeShowsItsPartsAndOnlyStatlessHidesTheActiveTab) {
    // What is shown depends on the earlier modes as well as the last one. Statless alone leaves
    // the stats visible, but after Minimal has hidden them it brings back only the abilities,
    // giving "abilities ". Once Statless has hidden the tab, Minimal shows nothing at all, and
    // Full restores everything else.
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
        // Each case needs a new frame and window, because the parts keep their state from mode to
        // mode and would carry it into the next case.
        auto frame = KObject::Make<vandrel::ui::viewmodel::CardListFrame>(Key("Abilities"));
        auto window =
            KObject::Make<vandrel::crafting::CraftingWindow>(Key("CraftingWindow"), frame);
        std::string trace;
        for (const Mode mode : testCase.modes) {
            window->SetMode(mode);
            trace += std::to_string(static_cast<int>(mode));
        }
        // Names the case in failure messages by its modes' numbers in order, and holds until the
        // end of this pass of the loop, so it covers both checks.
        SCOPED_TRACE(trace);
        EXPECT_EQ(Shown(*window), testCase.shown);
        EXPECT_EQ(window->Mode(), testCase.modes.back());
    }
}

// The ids don't include the window's own "Window", and the stat frame goes by "HeaderFrame".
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

// Unlike the tests above, this one needs the engine, for its scene objects and its log.
class CraftingWindowView : public testsupport::EngineTest {};

// A view missing its card view frame and stat frame views says so and still binds the views
// it has; letting the window go unbinds them, so the next screen's window can take them.
TEST_F(CraftingWindowView, BindsThePartViewsItHasAndLetsThemGoWithTheWindow) {
    using vandrel::crafting::engine::CraftingWindowKBehavior;
    platform::SceneObject* object = Engine().CreateObject("CraftingUI");
    auto* view = object->AddBehavior<CraftingWindowKBehavior>();
    auto* back = Engine().CreateObject("Back", object)->AddBehavior<kel::ui::engine::ButtonKBehavior>();
    // Set before the window is given to the view, so the button is there to be bound.
    view->SetPartView(CraftingWindowKBehavior::BackButton, back);
    const auto window = KObject::Make<vandrel::crafting::CraftingWindow>(
        Key("CraftingWindow"), KObject::Make<vandrel::ui::viewmodel::CardListFrame>(Key("A")));
    view->SetComponent(window);
    EXPECT_EQ(back->KComponent(), window->BackButton());
    int missing = 0;
    for (const std::string& line : LogLines()) {
        // Adds one for each matching line. Two views are absent, but a single line is expected for
        // both.
        missing += line.find("UnitCraftingWindowKBehavior CraftingUI no Card View or Header Frame "
                             "found") != std::string::npos;
    }
    EXPECT_EQ(missing, 1);
    // The test still holds the window here, so the button is unbound by this call and not by the
    // window's destruction.
    view->RemoveComponent();
    EXPECT_EQ(view->Window(), nullptr);
    EXPECT_EQ(back->KComponent(), nullptr);
}

}  // namespace
