// The views of the card view frame and the stat frame: each binds the parts it has views for,
// names the part it cannot do without when the scene data left it out, and lets all go.

#include <gtest/gtest.h>

#include <string>

#include "content/ui/viewmodel/CardViewFrame.h"
#include "content/ui/viewmodel/StatFrame.h"
#include "content/ui/viewmodel/engine/FrameViews.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/AccessViewControlKBehaviors.h"
#include "ui/ui/engine/ViewFixture.h"

namespace {

using vandrel::ui::viewmodel::engine::CardViewFrameKBehavior;
using vandrel::ui::viewmodel::engine::StatFrameKBehavior;
using viewtest::Key;
using viewtest::KObject;

// Adds nothing to ViewTest, whose AddView and LogCount the tests use; the empty class gives them a
// suite name of their own.
class FrameViewsTest : public viewtest::ViewTest {};

TEST_F(FrameViewsTest, ACardViewFrameViewBindsItsListsAndNamesAMissingOne) {
    // Both passes share one test and so one log. The pass's frame name is part of the expected
    // line, which keeps the count for "CardsNoTabs" apart from the one for "Cards".
    for (const bool withTabs : {true, false}) {
        SCOPED_TRACE(withTabs ? "with tabs" : "without the tab list");
        const std::string name = withTabs ? "Cards" : "CardsNoTabs";
        auto* view = AddView<CardViewFrameKBehavior>(name);
        auto* cards =
            AddView<kel::ui::engine::AbstractListControlKBehavior>(name + ".List", &view->Object());
        // The part views are set before SetComponent, so that the frame finds them when it
        // arrives. In the second pass TabList is left unset and tabs stays null.
        view->SetPartView(CardViewFrameKBehavior::CardList, cards);
        kel::ui::engine::AbstractListControlKBehavior* tabs = nullptr;
        if (withTabs) {
            tabs = AddView<kel::ui::engine::AbstractListControlKBehavior>(name + ".Tabs",
                                                                          &view->Object());
            view->SetPartView(CardViewFrameKBehavior::TabList, tabs);
        }
        auto frame = KObject::Make<vandrel::ui::viewmodel::CardViewFrame>(Key(name));
        view->SetComponent(frame);
        // Stops the test here if the view did not take the frame, since the part checks below
        // would then say nothing useful.
        ASSERT_EQ(view->KComponent(), frame);
        EXPECT_EQ(cards->KComponent(), frame->CardList());
        if (tabs != nullptr) {
            EXPECT_EQ(tabs->KComponent(), frame->TabList());
        }
        // The line names both lists whichever one is absent: here CardList is bound and only the
        // tab list is left out, yet the text is the same. A missing part does not keep the other
        // from binding.
        EXPECT_EQ(LogCount("CardViewFrameKBehavior " + name +
                           " CardViewModel cant find TabList or CardList"),
                  withTabs ? 0U : 1U);
        // Removing the frame from the parent view has to clear the part views too, though nothing
        // is called on them directly.
        view->RemoveComponent();
        EXPECT_EQ(cards->KComponent(), nullptr);
    }
}

TEST_F(FrameViewsTest, AStatFrameViewBindsItsControlsAndNamesAMissingHeader) {
    auto* view = AddView<StatFrameKBehavior>("Stats");
    auto* bonus = AddView<kel::ui::engine::PropertyAccessViewControlKBehavior>("Stats.Bonus",
                                                                               &view->Object());
    // Bonus is the one part given, so the checks below cover a bound part and the report of the
    // absent header in the same pass.
    view->SetPartView(StatFrameKBehavior::Bonus, bonus);
    auto frame = KObject::Make<vandrel::ui::viewmodel::StatFrame>(Key("Stats"));
    view->SetComponent(frame);
    EXPECT_EQ(bonus->KComponent(), frame->StatBonusPropertyViewControl());
    // The logged line starts with HeaderFrameKBehavior, not with the name of the view class under
    // test, so a search for StatFrameKBehavior would miss it.
    EXPECT_EQ(LogCount("HeaderFrameKBehavior Stats HeaderFrameKBehavior cant find "
                       "PropertyControlBehavior"),
              1U);
    view->RemoveComponent();
    EXPECT_EQ(bonus->KComponent(), nullptr);
}

}  // namespace
