/*
 * Takes a tab bar through loading, choosing, reopening and hiding, and checks after the main steps
 * which parts are shown. The fixture appends three tabs to a model and loads it into the bar; Now
 * then reads the bar and tabs into one State, which ExpectState compares field by field. A
 * Released state written to a select button stands for the user's tap, while Select chooses a tab
 * from code. A listener counts the changes of CurrentItem along the way. The steps of the long
 * test build on each other, so their order matters.
 */
#include "ui/ui/controls/TabListControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "ui/UITestSupport.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/TabControl.h"

using kel::basic::KObject;
using kel::structure::Key;
using kel::ui::UIItemListModel;
using kel::ui::controls::TabControl;
using kel::ui::controls::TabControlPtr;
using kel::ui::controls::TabListControl;
using uitest::MakeState;
using uitest::Write;

namespace {

// A tab bar over three tabs named First, Second and Third.
struct Fixture {
    std::shared_ptr<uitest::Listener> listener = uitest::MakeListener();
    std::vector<TabControlPtr> tabs;
    std::shared_ptr<TabListControl> bar = KObject::Make<TabListControl>(Key("Bar"));

    Fixture() {
        auto model = KObject::Make<UIItemListModel>();
        for (const char* name : {"First", "Second", "Third"}) {
            tabs.push_back(KObject::Make<TabControl>(Key(name)));
            // The text differs from the key on purpose: seeing "Second tab" in the active control
            // proves that it shows the tab's label and not its id.
            tabs.back()->Label()->SetText(std::string(name) + " tab");
            model->Append(tabs.back());
        }
        // Listening starts before Load, so the count of 1 after the first choice also shows that
        // loading alone announces no current item.
        listener->Listen(*bar, Key("CurrentItem"));
        // A position other than zero, set before Load, makes it visible that loading keeps the
        // scroll position and that choosing a tab resets it.
        bar->TabScrollArea()->SetNormalizedHorizontalPosition(0.6F);
        bar->Load(model);
    }

    // The state as the Part's table shows it.
    struct State {
        // True only when the list and its scroll area are both enabled. False does not tell which
        // one is off, so the HideTabs check looks at each separately.
        bool listShown;
        bool scrollable;
        std::vector<bool> tabsShown;
        bool activeShown;
        // Kept apart from activeShown because the two switch independently: after Load the control
        // is hidden with its button enabled, and after reopening the control is shown with its
        // button disabled.
        bool activeButtonShown;
        std::string activeText;
        float scrolled;
    };
    [[nodiscard]] State Now() const {
        // The values follow the declaration order of State. The tab flags start empty and are
        // filled below, in the order the tabs were added.
        State state{bar->TabList()->ObjectEnabled() && bar->TabScrollArea()->ObjectEnabled(),
                    bar->TabScrollArea()->Scrollable(),
                    {},
                    bar->ActiveTabControl()->ObjectEnabled(),
                    bar->ActiveTabControl()->SelectButton()->ObjectEnabled(),
                    bar->ActiveTabControl()->Label()->Text(),
                    bar->TabScrollArea()->NormalizedHorizontalPosition()};
        for (const TabControlPtr& tab : tabs) {
            state.tabsShown.push_back(tab->ObjectEnabled());
        }
        return state;
    }
};

void ExpectState(const Fixture::State& a_actual, const Fixture::State& a_expected,
                 const char* a_what) {
    EXPECT_EQ(a_actual.listShown, a_expected.listShown) << a_what;
    EXPECT_EQ(a_actual.scrollable, a_expected.scrollable) << a_what;
    EXPECT_EQ(a_actual.tabsShown, a_expected.tabsShown) << a_what;
    EXPECT_EQ(a_actual.activeShown, a_expected.activeShown) << a_what;
    EXPECT_EQ(a_actual.activeButtonShown, a_expected.activeButtonShown) << a_what;
    EXPECT_EQ(a_actual.activeText, a_expected.activeText) << a_what;
    EXPECT_EQ(a_actual.scrolled, a_expected.scrolled) << a_what;
}

}  // namespace

TEST(TabListControl, BrowsingAndChoosingFollowTheStateTable) {
    Fixture f;
    EXPECT_EQ(f.bar->SelectedTabControl(), nullptr);
    EXPECT_TRUE(f.bar->TabList()->AutoSelect());
    ExpectState(f.Now(), {true, true, {true, true, true}, false, true, "", 0.6F}, "after Load");

    // Choosing collapses the bar: the tabs are hidden, scrolling is locked and set back to 0, and
    // the active control takes over the chosen tab's text.
    Write(*f.tabs[1]->SelectButton(), MakeState(Key("Released")));
    ExpectState(f.Now(), {true, false, {false, false, false}, true, true, "Second tab", 0.0F},
                "chosen");
    EXPECT_EQ(f.listener->Count("CurrentItem"), 1u);
    EXPECT_EQ(f.bar->SelectedTabControl(), f.tabs[1]);
    EXPECT_TRUE(f.tabs[1]->Selected());

    // A tap on the active control opens the list again. The current tab stays hidden among the
    // others, since the active control already shows it.
    Write(*f.bar->ActiveTabControl()->SelectButton(), MakeState(Key("Released")));
    ExpectState(f.Now(), {true, true, {true, false, true}, true, false, "Second tab", 0.0F},
                "reopened");

    f.bar->Select(f.tabs[1]);  // the current tab again: no change of CurrentItem
    ExpectState(f.Now(), {true, true, {true, false, true}, true, false, "Second tab", 0.0F},
                "the current tab selected again");
    EXPECT_EQ(f.listener->Count("CurrentItem"), 1u);

    // Unlike the repeated choice above, a different tab closes the list again and raises the count
    // to 2.
    f.bar->Select(f.tabs[2]);
    ExpectState(f.Now(), {true, false, {false, false, false}, true, true, "Third tab", 0.0F},
                "another tab chosen");
    EXPECT_EQ(f.listener->Count("CurrentItem"), 2u);

    f.bar->HideTabs();
    EXPECT_FALSE(f.bar->TabList()->ObjectEnabled());
    EXPECT_FALSE(f.bar->TabScrollArea()->ObjectEnabled());
}

// The active control's label is the exception to naming parts beneath their owner: it has the same
// path as the control itself.
TEST(TabListControl, PartsAreNamedAfterTheBar) {
    Fixture f;
    EXPECT_EQ(f.bar->TabList()->Id().FullPath(), "Bar.TabList");
    EXPECT_EQ(f.bar->TabScrollArea()->Id().FullPath(), "Bar.TabScrollArea");
    EXPECT_EQ(f.bar->ActiveTabControl()->Id().FullPath(), "Bar.ActiveTabControl");
    EXPECT_EQ(f.bar->ActiveTabControl()->Label()->Id().FullPath(), "Bar.ActiveTabControl");
}
