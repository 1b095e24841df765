// The ability lists, driven as their views and the in-game ability controller drive them: one
// card per ability; a confirmed card of a detail list opens the detail window with its
// ability; in the perform list a tap only selects, a swipe goes through only from the selected
// card and past the target check, and focusing disables the other cards.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentUITest.h"
#include "content/capability/DetailAbilityListFrame.h"
#include "content/capability/PerformAbilityListFrame.h"
#include "content/ui/control/DragAccessCardControl.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "mechanics/abilities/Ability.h"
#include "ui/UITestSupport.h"

namespace {

using contenttest::MakeAbility;
using contenttest::Release;
using kel::basic::KObject;
using kel::game::capability::AbilityPtr;
using kel::structure::Key;
using vandrel::capability::AbilityListFrame;
using vandrel::capability::DetailAbilityListFrame;
using vandrel::capability::PerformAbilityListFrame;
using vandrel::ui::control::DragAccessCardControl;

// Both list frames are driven here through their common base: Listen records what a frame emits,
// and the tests compare that record with the cards and the current ability. The three abilities
// are shared by all frames of a test.
class AbilityListTest : public contenttest::ContentUITest {
protected:
    // Every call makes a new vector of the same three pointers, so results of separate calls can
    // be compared by pointer and by index.
    AbilityListFrame::AbilityList Abilities() const { return {m_a, m_b, m_c}; }

    // The signals the frame emitted, in order, with the ability current at each.
    void Listen(AbilityListFrame& a_frame) {
        const auto& signals = kel::basic::Keys::Signal();
        for (const Key& signal : {signals.Selected, signals.Confirmed}) {
            // The signal is captured by value because the loop variable is gone when the slot
            // runs. The frame is captured by reference, so it has to be alive whenever it emits.
            a_frame.Connect(
                m_listener.get(), signal,
                kel::basic::SlotDelegate(
                    kel::basic::SlotGuard(m_listener.get()),
                    [this, &a_frame, signal](const kel::basic::BasicSignalParameterPtr&) {
                        // Read inside the slot, because a confirmation drops the selection
                        // afterwards: "Confirmed Ability.Shield" can be heard although the current
                        // ability is null once the tap is over.
                        const AbilityPtr current = a_frame.CurrentAbility();
                        m_heard.push_back(signal.FullPath() + " " +
                                          (current ? current->Id().FullPath() : "-"));
                    }));
        }
    }

    AbilityPtr m_a = MakeAbility("Ability.Burst");
    AbilityPtr m_b = MakeAbility("Ability.Shield");
    AbilityPtr m_c = MakeAbility("Ability.Repair");
    std::shared_ptr<uitest::Listener> m_listener = uitest::MakeListener();
    std::vector<std::string> m_heard;
};

TEST_F(AbilityListTest, ALoadMakesOneUnselectedCardPerAbilityInOrder) {
    auto frame = KObject::Make<DetailAbilityListFrame>(Key("Abilities"));
    // An empty list is a valid load: no cards, no items and no current ability.
    frame->Load({});
    EXPECT_TRUE(frame->AbilityCards().empty());
    EXPECT_TRUE(frame->ListControl()->Items().empty());
    EXPECT_EQ(frame->CurrentAbility(), nullptr);

    frame->ListControl()->SetAutoSelect(true);  // what a view sets; the load switches it off
    frame->Load(Abilities());
    ASSERT_EQ(frame->AbilityCards().size(), 3U);
    for (int i = 0; i < 3; ++i) {
        const auto& card = frame->AbilityCards()[static_cast<std::size_t>(i)];
        // The cards lie in one row, so the column equals the index of the ability in the loaded
        // list.
        EXPECT_EQ(card->ModelId()->Column(), i);
        EXPECT_EQ(card->ModelId()->Row(), 0);
        EXPECT_EQ(card->Id(), Abilities()[static_cast<std::size_t>(i)]->Id());
        EXPECT_EQ(card->Payload(), Abilities()[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(card->Selected());
    }
    EXPECT_EQ(frame->ListControl()->Items().size(), 3U);
    EXPECT_FALSE(frame->ListControl()->AutoSelect());
    EXPECT_EQ(frame->CurrentAbility(), nullptr);

    // A new load replaces the cards and drops the selection.
    Release(*frame->AbilityCards()[1]->SelectButton());
    EXPECT_EQ(frame->CurrentAbility(), m_b);
    frame->Load({m_c});
    EXPECT_EQ(frame->CurrentAbility(), nullptr);
    EXPECT_EQ(frame->ListControl()->Items().size(), 1U);
}

// The first tap selects and asks for no scene; the second confirms, which stores the ability and
// then leaves nothing selected. The window's scene finds its ability through that store, not
// through the request.
TEST_F(AbilityListTest, ASecondTapOnADetailCardOpensTheDetailWindowWithItsAbility) {
    auto frame = KObject::Make<DetailAbilityListFrame>(Key("Abilities"));
    frame->Load(Abilities());
    Listen(*frame);
    // A reference into the frame's card list. It is valid here because no load replaces the cards
    // before its last use.
    const auto& shield = frame->AbilityCards()[1];
    Release(*shield->SelectButton());
    EXPECT_TRUE(SceneRequests().empty());
    Release(*shield->SelectButton());

    EXPECT_EQ(m_heard,
              (std::vector<std::string>{"Selected Ability.Shield", "Confirmed Ability.Shield"}));
    EXPECT_EQ(frame->CurrentAbility(), nullptr);
    EXPECT_FALSE(shield->Selected());
    EXPECT_EQ(SceneRequests(),
              (std::vector<std::string>{"push AbilityDetailWindow configured additive"}));
    // The same pointer is expected back, not a copy of the ability.
    const auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->RetrieveConfig<AbilityPtr>(Key("Ability")), m_b);
}

// One step of the in-game ability controller or the player on the perform list.
struct Step {
    const char* what;
    // The abilities are passed along for the steps that need one, such as Focus and Reload; the
    // others ignore them.
    std::function<void(PerformAbilityListFrame&, const AbilityListFrame::AbilityList&)> run;
};

// The base frame hands out plain cards, while a swipe needs the drag button of the derived one.
// The cast to a reference throws std::bad_cast if a card is of another type.
DragAccessCardControl& DragCard(PerformAbilityListFrame& a_frame, std::size_t a_index) {
    return dynamic_cast<DragAccessCardControl&>(*a_frame.AbilityCards()[a_index]);
}
// The card is looked up when the step runs, not when it is made: the case table is built before
// any frame exists, and a reload replaces the cards.
Step Tap(std::size_t a_card) {
    return {"tap", [a_card](PerformAbilityListFrame& a_frame, const auto&) {
                contenttest::Release(*DragCard(a_frame, a_card).SelectButton());
            }};
}
// Swipes the card's drag button, so it can aim at a card that is not selected.
Step SwipeCard(std::size_t a_card) {
    return {"swipe", [a_card](PerformAbilityListFrame& a_frame, const auto&) {
                contenttest::Swipe(*DragCard(a_frame, a_card).DragButton());
            }};
}
Step Focus(std::size_t a_ability) {
    return {"focus", [a_ability](PerformAbilityListFrame& a_frame, const auto& a_abilities) {
                a_frame.Focus(a_abilities[a_ability]);
            }};
}
// Makes a new ability that is in no list, so no card can match it.
Step FocusElsewhere() {
    return {"focus on no card's ability", [](PerformAbilityListFrame& a_frame, const auto&) {
                a_frame.Focus(MakeAbility("Ability.Elsewhere"));
            }};
}
Step Unfocus() {
    return {"unfocus", [](PerformAbilityListFrame& a_frame, const auto&) { a_frame.Unfocus(); }};
}
// Replaces the frame's target check with a fixed answer. Without this step the default check
// applies, which lets a swipe through.
Step Check(bool a_passes) {
    return {"check", [a_passes](PerformAbilityListFrame& a_frame, const auto&) {
                a_frame.TargetChecker().Set([a_passes] { return a_passes; });
            }};
}
// Loads the same abilities again, which makes new cards while the frame stays the same.
Step Reload() {
    return {"reload", [](PerformAbilityListFrame& a_frame, const auto& a_abilities) {
                a_frame.Load(a_abilities);
            }};
}

// A confirmation needs the swiped card to be the selected one and the check to pass; then the
// selection is dropped. Focus outlasts it: after Tap(0), Focus(0), SwipeCard(0) nothing is
// current, but cards 1 and 2 are still disabled. It also outlasts a reload: the new cards are all
// enabled, yet the tap on card 1 is ignored.
TEST_F(AbilityListTest, PerformListTapsSelectAndOnlyASwipeOfTheSelectedCardPastTheCheckConfirms) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> heard;
        const char* current;   // the current ability afterwards; "-" for none
        const char* disabled;  // the disabled cards afterwards, by index
    } cases[] = {
        {"a tap selects", {Tap(0)}, {"Selected Ability.Burst"}, "Ability.Burst", ""},
        {"a second tap does nothing",
         {Tap(0), Tap(0)},
         {"Selected Ability.Burst"},
         "Ability.Burst",
         ""},
        {"a swipe of the selected card with the default check confirms, then unselects",
         {Tap(1), SwipeCard(1)},
         {"Selected Ability.Shield", "Confirmed Ability.Shield"},
         "-",
         ""},
        {"a failing check stops the swipe and keeps the selection",
         {Tap(1), Check(false), SwipeCard(1)},
         {"Selected Ability.Shield"},
         "Ability.Shield",
         ""},
        {"a passing check lets it through",
         {Tap(1), Check(true), SwipeCard(1)},
         {"Selected Ability.Shield", "Confirmed Ability.Shield"},
         "-",
         ""},
        {"a swipe with no card selected performs nothing", {SwipeCard(2)}, {}, "-", ""},
        {"a swipe of another card than the selected one performs nothing",
         {Tap(0), SwipeCard(2)},
         {"Selected Ability.Burst"},
         "Ability.Burst",
         ""},
        {"focus disables the other cards and taps are ignored",
         {Tap(0), Focus(0), Tap(1)},
         {"Selected Ability.Burst"},
         "Ability.Burst",
         "12"},
        {"the focused card can be swiped",
         {Tap(0), Focus(0), SwipeCard(0)},
         {"Selected Ability.Burst", "Confirmed Ability.Burst"},
         "-",
         "12"},
        {"focus on an ability no card shows disables every card",
         {FocusElsewhere()},
         {},
         "-",
         "012"},
        {"unfocus enables every card and unselects",
         {Tap(0), Focus(0), Unfocus(), Tap(2)},
         {"Selected Ability.Burst", "Selected Ability.Repair"},
         "Ability.Repair",
         ""},
        {"a load keeps the focused state", {Focus(0), Reload(), Tap(1)}, {}, "-", ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new frame for each case, so neither focus nor a replaced check carries over to the
        // next.
        auto frame = KObject::Make<PerformAbilityListFrame>(Key("PerformAbilityListFrame"));
        frame->Load(Abilities());
        // The record belongs to the fixture and outlives the frames, so it is emptied for each
        // case. Listening starts after the load, which keeps signals of the first load out of it.
        m_heard.clear();
        Listen(*frame);
        for (const Step& step : testCase.steps) {
            step.run(*frame, Abilities());
        }
        EXPECT_EQ(m_heard, testCase.heard);
        // The conditional gives a std::string, so the texts are compared and not the addresses.
        EXPECT_EQ(frame->CurrentAbility() ? frame->CurrentAbility()->Id().FullPath() : "-",
                  testCase.current);
        // Joins the indices of the disabled cards in order: cards 1 and 2 give "12", none gives an
        // empty text. With ten or more cards the digits would be ambiguous.
        std::string disabled;
        for (std::size_t i = 0; i < frame->AbilityCards().size(); ++i) {
            disabled += frame->AbilityCards()[i]->Disabled() ? std::to_string(i) : "";
        }
        EXPECT_EQ(disabled, testCase.disabled);
    }
}

}  // namespace
