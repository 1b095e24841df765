// The action bar's view: one pip per point, taken from its pool, each showing the bar's
// marker for it as the points are used and an action is prepared.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ui/control/ActionBarFrame.h"
#include "content/ui/control/engine/ActionBarFrameKBehavior.h"
#include "platform/engine/Template.h"
#include "ui/ui/engine/ViewFixture.h"

namespace {

using vandrel::ui::control::ActionBarFrame;
using vandrel::ui::control::ActionPip;
using vandrel::ui::control::engine::ActionBarFrameKBehavior;
using viewtest::Key;
using viewtest::KObject;

// Shows its marker as a letter; counts the times it was given the buttons.
class LetterPip : public platform::Behavior, public vandrel::ui::control::engine::IActionPip {
public:
    void SetButtons(const kel::ui::ButtonPtr& a_cancel, const kel::ui::ButtonPtr&) override {
        cancel = a_cancel;
    }
    void ShowPip(ActionPip a_marker) override { letter = "NDCX"[static_cast<int>(a_marker)]; }
    kel::ui::ButtonPtr cancel;
    char letter = '?';
};

class ActionBarViewTest : public viewtest::ViewTest {
protected:
    ActionBarViewTest() {
        m_view = AddView<ActionBarFrameKBehavior>("Bar");
        m_pips = AddWidget("Bar.Pips", &m_view->Object());
        m_view->SetPipParent(m_pips);
        m_view->SetPipTemplate(std::make_shared<platform::Template>(
            "Pip", [](platform::SceneObject& a_root) { a_root.AddBehavior<LetterPip>(); }));
        m_bar = KObject::Make<ActionBarFrame>(Key("Bar"));
        m_view->SetComponent(m_bar);
    }
    // The markers of the pips shown, in order (N normal, D depleted, C current, X cancelable).
    std::string Shown() const {
        std::string shown;
        for (const auto& pip : m_view->PipObjects()) {
            shown += pip.Get()->GetBehavior<LetterPip>()->letter;
        }
        return shown;
    }

    ActionBarFrameKBehavior* m_view = nullptr;
    platform::SceneObject* m_pips = nullptr;
    std::shared_ptr<ActionBarFrame> m_bar;
};

TEST_F(ActionBarViewTest, EachPipShowsTheBarsMarkerAndThePipsComeBackFromThePool) {
    m_bar->SetMaxActionCount(3);
    EXPECT_EQ(Shown(), "CNN");
    EXPECT_EQ(m_pips->ChildCount(), 3U);
    EXPECT_EQ(m_view->PipObjects()[0].Get()->GetBehavior<LetterPip>()->cancel,
              m_bar->CancelButton());
    m_bar->SetRemainingActionCount(2);
    EXPECT_EQ(Shown(), "DCN");
    m_bar->SetCancelableAction(2);
    EXPECT_EQ(Shown(), "DXX");
    m_bar->RemoveCancelableAction();
    EXPECT_EQ(Shown(), "DCN");

    m_bar->SetMaxActionCount(2);
    EXPECT_EQ(Shown(), "CN");
    EXPECT_EQ(m_pips->ChildCount(), 2U);
    EXPECT_EQ(m_view->Object().ChildCount(), 2U) << "the pips' parent and one pooled pip";
}

}  // namespace

// A view bound to a bar whose points were set and used before shows them at once; bound again,
// it shows them without taking more pips from its pool.
TEST_F(ActionBarViewTest, AViewBoundLaterShowsThePointsTheBarHasAlready) {
    m_view->RemoveComponent();
    EXPECT_EQ(Shown(), "");
    m_bar->SetMaxActionCount(3);
    m_bar->SetRemainingActionCount(1);
    m_view->SetComponent(m_bar);
    EXPECT_EQ(Shown(), "DDC");
    m_view->RemoveComponent();
    m_view->SetComponent(m_bar);
    EXPECT_EQ(Shown(), "DDC");
    EXPECT_EQ(m_pips->ChildCount(), 3U);
}
