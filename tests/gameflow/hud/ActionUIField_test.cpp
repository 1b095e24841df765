// The action bar's pip: one marker at a time, big while it is the point in play, the bar's
// buttons bound once, and a touch on the current point offering the skip.

#include "gameflow/hud/engine/ActionUIField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ui/control/ActionBarFrame.h"
#include "content/ui/control/engine/ActionBarFrameKBehavior.h"
#include "core/basic/KObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Keys.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/ViewFixture.h"

namespace {

using vandrel::hud::engine::ActionUIField;
using Marker = ActionUIField::Marker;
using viewtest::Key;
using viewtest::KObject;

// A pip as the bar's template lays it out: the field on a rectangle, its five markers below it,
// three of them with a button view.
void BuildPip(platform::SceneObject& a_root) {
    // The 10x10 start matches neither size the tests expect, 50x50 or 80x80, so a show call that
    // failed to resize the pip would be seen in the result.
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({10.0F, 10.0F});
    auto* field = a_root.AddBehavior<ActionUIField>();
    // The order here must follow the values of Marker, since the index is cast to it below; Shown
    // reads its letters by the same index. BoundTo finds the markers by these names, so a renamed
    // marker has to be renamed in the tests too.
    const char* names[] = {"Normal", "Depleted", "Current", "Cancelable", "Skip"};
    for (std::size_t i = 0; i < 5; ++i) {
        platform::SceneObject* marker = platform::Engine::Current().CreateObject(names[i], &a_root);
        marker->AddBehavior<platform::RectTransform>();
        field->SetMarker(static_cast<Marker>(i), marker);
        // Normal and Depleted get no button view, so only the other three markers can have a
        // button bound to them.
        if (i == 2) {
            field->SetCurrentButtonView(marker->AddBehavior<kel::ui::engine::ButtonKBehavior>());
        } else if (i == 3) {
            field->SetCancelableButtonView(marker->AddBehavior<kel::ui::engine::ButtonKBehavior>());
        } else if (i == 4) {
            field->SetSkipButtonView(marker->AddBehavior<kel::ui::engine::ButtonKBehavior>());
        }
    }
}

// The marker shown as a letter (N, D, C, X cancelable, S skip; '?' for none or several) and
// the pip's size.
std::string Shown(const ActionUIField& a_field) {
    std::string letters;
    for (std::size_t i = 0; i < 5; ++i) {
        if (a_field.Shows(static_cast<Marker>(i))) {
            letters += "NDCXS"[i];
        }
    }
    const auto size = a_field.Object().GetBehavior<platform::RectTransform>()->SizeDelta();
    // One letter is kept only when exactly one marker shows: Current alone at 80 by 80 gives "C
    // 80x80", while Current and Skip together give "? 80x80". The casts drop fractions, so sizes
    // are compared in whole units.
    return (letters.size() == 1 ? letters : "?") + " " + std::to_string(static_cast<int>(size.x)) +
           "x" + std::to_string(static_cast<int>(size.y));
}

class ActionUIFieldTest : public viewtest::ViewTest {
protected:
    ActionUIField& NewPip() {
        platform::SceneObject* root = Engine().CreateObject("Pip", m_canvas);
        BuildPip(*root);
        return *root->GetBehavior<ActionUIField>();
    }
    static kel::ui::ButtonPtr MakeButton(const char* a_id) {
        return KObject::Make<kel::ui::Button>(Key(a_id));
    }
    // Reads the button from the marker's own view instead of asking the field, so a test sees what
    // really reached the view. Pass only "Current", "Cancelable" or "Skip", the markers that have
    // a view; a name with no matching child gives null.
    static kel::ui::ButtonPtr BoundTo(const platform::SceneObject& a_pip, const char* a_marker) {
        for (platform::SceneObject* child : a_pip.Children()) {
            if (child->Name() == a_marker) {
                return child->GetBehavior<kel::ui::engine::ButtonKBehavior>()->Button();
            }
        }
        return nullptr;
    }
};

TEST_F(ActionUIFieldTest, EachShowLeavesOneMarkerAndSizesThePipByIt) {
    ActionUIField& pip = NewPip();
    struct Case {
        void (ActionUIField::*show)();
        const char* shown;
    };
    // All the cases run on one pip, so a marker left on by the step before turns the letter into
    // "?". Big and small alternate, which makes every step change the size, and Normal comes again
    // at the end to show that the pip can leave the skip marker.
    const Case cases[] = {
        {&ActionUIField::ShowCurrentAction, "C 80x80"},
        {&ActionUIField::ShowNormalAction, "N 50x50"},
        {&ActionUIField::ShowCancelableAction, "X 80x80"},
        {&ActionUIField::ShowDepletedAction, "D 50x50"},
        {&ActionUIField::showSkipApproveAction, "S 80x80"},
        {&ActionUIField::ShowNormalAction, "N 50x50"},
    };
    for (const Case& c : cases) {
        (pip.*c.show)();
        EXPECT_EQ(Shown(pip), c.shown);
        EXPECT_TRUE(pip.Object().ActiveSelf()) << "switched on again after the resize";
    }
}

TEST_F(ActionUIFieldTest, OnlyTheFirstButtonsAreBoundAndTheCurrentPointOffersTheSkip) {
    ActionUIField& pip = NewPip();
    const auto cancel = MakeButton("CancelAction");
    const auto skip = MakeButton("SkipAction");
    pip.SetButtons(cancel, skip);
    // This second pair must change nothing: the checks below compare pointers with the first pair.
    pip.SetButtons(MakeButton("OtherCancel"), MakeButton("OtherSkip"));
    EXPECT_EQ(BoundTo(pip.Object(), "Cancelable"), cancel);
    EXPECT_EQ(BoundTo(pip.Object(), "Skip"), skip);
    // No test code passes in a button for this marker, so it has to come from the field itself.
    // The null check is an ASSERT because the button is dereferenced afterwards.
    const auto current = BoundTo(pip.Object(), "Current");
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current, pip.CurrentButton());
    EXPECT_EQ(current->Id().FullPath(), "CurrentButton");

    // The current point has to be showing before the release is written. Both markers are 80x80,
    // so it is the letter going from C to S that proves the switch.
    pip.ShowCurrentAction();
    EXPECT_TRUE(
        uitest::Write(*current, uitest::MakeState(kel::ui::Keys::Signal::Input().Released)));
    EXPECT_EQ(Shown(pip), "S 80x80");
}

TEST_F(ActionUIFieldTest, TheActionBarsViewShowsItsPointsOnThePips) {
    auto* view = AddView<vandrel::ui::control::engine::ActionBarFrameKBehavior>("Bar");
    view->SetPipParent(AddWidget("Bar.Pips", &view->Object()));
    // BuildPip serves as the template's builder, so the bar's pips have the same layout as those
    // made by NewPip.
    view->SetPipTemplate(std::make_shared<platform::Template>("Pip", BuildPip));
    auto bar = KObject::Make<vandrel::ui::control::ActionBarFrame>(Key("Bar"));
    view->SetComponent(bar);
    // With 2 of 3 actions remaining, one is spent: the first pip is depleted, the second is
    // current and the third is still normal.
    bar->SetMaxActionCount(3);
    bar->SetRemainingActionCount(2);
    std::string shown;
    for (const auto& pip : view->PipObjects()) {
        const ActionUIField& field = *pip.Get()->GetBehavior<ActionUIField>();
        shown += Shown(field) + (field.ButtonsBound() ? " bound; " : " unbound; ");
    }
    EXPECT_EQ(shown, "D 50x50 bound; C 80x80 bound; N 50x50 bound; ");
    // The index counts from zero, so 2 is the third pip, which goes from "N 50x50" to "X 80x80".
    bar->SetCancelableAction(2);
    EXPECT_EQ(Shown(*view->PipObjects()[2].Get()->GetBehavior<ActionUIField>()), "X 80x80");
    view->RemoveComponent();
}

}  // namespace
