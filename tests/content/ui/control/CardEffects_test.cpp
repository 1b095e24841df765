// The card views' effect controller: it plays the select effect as a selectable item's does and
// follows the card it is connected to, with that card's view, until it leaves it.

#include <gtest/gtest.h>

#include <memory>

#include "battlefield/support/ActionStubs.h"
#include "content/ui/control/AccessCardControl.h"
#include "content/ui/control/engine/AccessCardControlEffectController.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "core/basic/KObject.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "core/structure/ObjectNameKeyHolder.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/engine/SelectableItemKBehavior.h"

namespace {

using battlefieldtest::StubActionKBehavior;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::structure::Key;
using vandrel::ui::control::AccessCardControl;
using vandrel::ui::control::engine::AccessCardControlEffectController;
using vandrel::ui::control::engine::AccessCardControlKBehavior;

// Puts the effect controller under a view and tests it through the view alone: binding a component
// with SetComponent is what connects the controller, and RemoveComponent is what lets go. Each
// test then flips SetSelected on the model and reads how often the stub action was played. The
// fixture keeps the controller and the stub that MakeView made last, so a test calls MakeView
// before it touches either. The view type is a template parameter, which lets the same set-up
// serve a card view and a plain item view.
class CardEffects : public testsupport::EngineTest {
protected:
    template <class View>
    View* MakeView(const char* a_name) {
        platform::SceneObject* object = Engine().CreateObject(a_name);
        object->AddBehavior<kel::structure::ObjectNameKeyHolder>();
        auto* view = object->AddBehavior<View>();
        auto* effects = Engine().CreateObject("Effects", object);
        controller = effects->AddBehavior<AccessCardControlEffectController>();
        // The tests never step a frame, so what they observe is that the action was started,
        // counted by its "Play" calls, not that it ran to its end.
        select = Engine().CreateObject("Select")->AddBehavior<StubActionKBehavior>(
            StubTiming::Frames(3));
        controller->SetSelectAction(select);
        // The controller is handed over before any component is bound, so the first SetComponent
        // already reaches it.
        view->SetEffectController(controller);
        return view;
    }

    AccessCardControlEffectController* controller = nullptr;
    StubActionKBehavior* select = nullptr;
};

TEST_F(CardEffects, ItFollowsTheBoundCardAndItsViewAndPlaysTheSelectEffectUntilItLeavesIt) {
    auto* view = MakeView<AccessCardControlKBehavior>("Card");
    const auto card = KObject::Make<AccessCardControl>(Key("Card"), kel::mvc::MakeTableId(1));
    view->SetComponent(card);
    EXPECT_EQ(controller->Card(), card.get());
    EXPECT_EQ(controller->CardView(), view);
    card->SetSelected(true);
    EXPECT_EQ(select->Count("Play"), 1);
    card->SetSelected(false);
    EXPECT_EQ(select->Count("Play"), 1) << "a deselection plays nothing";

    // Bound to another card (a pooled view), it leaves the first one.
    view->RemoveComponent();
    const auto next = KObject::Make<AccessCardControl>(Key("Next"), kel::mvc::MakeTableId(2));
    view->SetComponent(next);
    EXPECT_EQ(controller->Card(), next.get());
    // The first card was deselected above, so this is a real change to true. A controller still
    // listening to it would raise the count to 2 here.
    card->SetSelected(true);
    EXPECT_EQ(select->Count("Play"), 1) << "the card left plays nothing";
    next->SetSelected(true);
    EXPECT_EQ(select->Count("Play"), 2);
}

TEST_F(CardEffects, AnItemThatIsNoCardStillPlaysButIsNotKeptAsACard) {
    auto* view = MakeView<kel::ui::engine::SelectableItemKBehavior>("Item");
    const auto item = KObject::Make<kel::ui::SelectableItem>(Key("Item"));
    view->SetComponent(item);
    // Neither the item nor its view is of the card types, so both getters stay null, while the
    // selection is still followed.
    EXPECT_EQ(controller->Card(), nullptr);
    EXPECT_EQ(controller->CardView(), nullptr);
    item->SetSelected(true);
    EXPECT_EQ(select->Count("Play"), 1);
}

}  // namespace
