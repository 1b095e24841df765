// The multi-button: the factors of the elements around the active one, activation by sliding
// the held pointer onto an element, and the settle that passes the activating state on once
// the circle animation has finished.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/control/MultiButton.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Button.h"
#include "ui/ui/ButtonState.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using kel::ui::ButtonPtr;
using kel::ui::ButtonStatePtr;
using vandrel::ui::control::MultiButton;

// A multi-button of n elements "Element<i>", as its view makes it when it binds, with a
// listener on each button's "Entered" (what a passed-on state makes the button emit).
struct Row {
    explicit Row(std::size_t a_count) {
        std::vector<ButtonPtr> buttons;
        for (std::size_t i = 0; i < a_count; ++i) {
            buttons.push_back(KObject::Make<kel::ui::Button>(Key("Element" + std::to_string(i))));
            listeners.push_back(uitest::MakeListener());
            listeners.back()->Listen(*buttons.back(), Key("Entered"));
        }
        multiButton->InitMultiButton(buttons);
        multiButton->SetButtonActive(0, nullptr);
    }

    // The states passed on so far: "<element>:<state number>" in order heard.
    [[nodiscard]] std::vector<std::string> Passed(
        const std::vector<ButtonStatePtr>& a_states) const {
        std::vector<std::string> passed;
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            for (const auto& [key, argument] : listeners[i]->heard) {
                for (std::size_t s = 0; s < a_states.size(); ++s) {
                    if (argument == a_states[s]) {
                        passed.push_back(std::to_string(i) + ":" + std::to_string(s));
                    }
                }
            }
        }
        return passed;
    }

    std::shared_ptr<MultiButton> multiButton = KObject::Make<MultiButton>(Key("MultiButton"));
    std::vector<std::shared_ptr<uitest::Listener>> listeners;
};

TEST(MultiButton, TheOthersShrinkByATenthPerStepAndNeverBelowTheMinimum) {
    const struct {
        std::size_t count;
        std::size_t active;
        std::vector<float> factors;
    } cases[] = {
        {5, 2, {0.8F, 0.9F, 1.0F, 0.9F, 0.8F}},
        {3, 0, {1.0F, 0.9F, 0.8F}},
        {4, 3, {0.7F, 0.8F, 0.9F, 1.0F}},
        // Ten and more steps away the factor would reach 0 and turn negative.
        {12, 0, {1.0F, 0.9F, 0.8F, 0.7F, 0.6F, 0.5F, 0.4F, 0.3F, 0.2F, 0.1F, 0.1F, 0.1F}},
    };
    for (const auto& c : cases) {
        Row row(c.count);
        row.multiButton->SetButtonActive(c.active, nullptr);
        ASSERT_EQ(row.multiButton->ActiveIndex(), c.active);
        for (std::size_t i = 0; i < c.count; ++i) {
            EXPECT_FLOAT_EQ(row.multiButton->ElementFactor(i), c.factors[i])
                << c.count << " elements, " << c.active << " active, element " << i;
            EXPECT_EQ(row.multiButton->Buttons()[i]->Active(), i == c.active) << i;
        }
    }
    EXPECT_FLOAT_EQ(MultiButton::ScaleFactor(40), MultiButton::kMinimumScaleFactor);
    EXPECT_GT(MultiButton::kMinimumScaleFactor, 0.0F);
}

TEST(MultiButton, OnlyEnteringAnElementWithThePointerHeldActivatesIt) {
    const struct {
        const char* kind;
        bool held;
        const char* element;
        bool activates;
    } cases[] = {
        {"Entered", true, "Element2", true},  {"Entered", false, "Element2", false},
        {"Clicked", true, "Element2", false}, {"Exited", true, "Element2", false},
        {"Entered", true, "Element9", false},  // no such element
    };
    for (const auto& c : cases) {
        Row row(3);
        const bool activated = row.multiButton->ElementStateChanged(
            Key(c.element), uitest::MakeState(Key(c.kind)), c.held);
        EXPECT_EQ(activated, c.activates) << c.kind << " " << c.held;
        EXPECT_EQ(row.multiButton->ActiveIndex(), c.activates ? 2u : 0u) << c.kind << " " << c.held;
    }
    Row row(3);
    EXPECT_FALSE(row.multiButton->ElementStateChanged(Key("Element1"), nullptr, true));
}

// One thing the views do, in order: a finger entering an element (held), or one settle step
// of the active element with the circle animation playing or not.
struct Event {
    enum Kind { Enter, Playing, Stopped } kind;
    std::size_t element = 0;
};

TEST(MultiButton, TheSettlePassesTheStateOnOnlyAfterTheCircleAnimationEnds) {
    const Event stopped{Event::Stopped};
    const Event playing{Event::Playing};
    const auto enter = [](std::size_t a_element) { return Event{Event::Enter, a_element}; };
    const struct {
        const char* name;
        std::vector<Event> events;
        std::vector<std::string> passed;  // "<element>:<n>": the state of the n-th Enter
        bool settling;
    } cases[] = {
        {"passed on when the animation stops",
         {enter(1), playing, playing, stopped},
         {"1:0"},
         false},
        {"not yet while it plays", {enter(1), playing, playing, playing}, {}, true},
        {"nothing when it does not play at the start", {enter(1), stopped, stopped}, {}, false},
        {"a quick slide passes on the last element only",
         {enter(1), playing, enter(2), playing, enter(3), playing, stopped},
         {"3:2"},
         false},
        {"entering the active element again passes one state on",
         {enter(1), playing, enter(1), playing, playing, stopped},
         {"1:1"},
         false},
        {"once passed on, further steps pass nothing",
         {enter(2), playing, stopped, stopped},
         {"2:0"},
         false},
        {"the activation at binding carries no state", {playing, playing, stopped}, {}, false},
    };
    for (const auto& c : cases) {
        Row row(4);
        std::vector<ButtonStatePtr> states;
        for (const Event& event : c.events) {
            if (event.kind == Event::Enter) {
                states.push_back(uitest::MakeState(Key("Entered")));
                ASSERT_TRUE(row.multiButton->ElementStateChanged(
                    Key("Element" + std::to_string(event.element)), states.back(), true));
            } else {
                (void)row.multiButton->SettleStep(event.kind == Event::Playing);
            }
        }
        EXPECT_EQ(row.Passed(states), c.passed) << c.name;
        EXPECT_EQ(row.multiButton->Settling(), c.settling) << c.name;
        if (!c.passed.empty()) {
            const std::size_t element = static_cast<std::size_t>(c.passed.back()[0] - '0');
            EXPECT_EQ(row.multiButton->Buttons()[element]->State(), states.back()) << c.name;
        }
    }
}

}  // namespace
