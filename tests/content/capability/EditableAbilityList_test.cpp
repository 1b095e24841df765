// The editable ability row of the unit crafting window, driven as the crafting window and the
// card views drive it: where an offered, previewed or replaced ability goes, what a delete frees
// and who takes the slot, what the unit carries when the player leaves (never a merely
// previewed ability), and a second tap on an empty slot opening nothing.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentUITest.h"
#include "content/capability/EditableAbilityCardControl.h"
#include "content/capability/EditableAbilityListFrame.h"
#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "mechanics/abilities/Ability.h"
#include "ui/ui/controls/PropertyViewControl.h"

namespace {

using contenttest::Click;
using contenttest::MakeAbility;
using contenttest::Release;
using kel::basic::KObject;
using kel::game::capability::AbilityPtr;
using kel::structure::Key;
using vandrel::capability::EditableAbilityCardControl;
using vandrel::capability::EditableAbilityListFrame;

using Row = EditableAbilityListFrame;

// Runs the ability row through short scripts of calls and clicks and compares the outcome as text.
// The fixture makes four abilities once per test, and Ability hands out those same objects, so a
// result can be checked by identity. In the table test each script runs on a fresh row. Shown then
// renders the cards, Names renders what the unit would carry, and the waiting ability is compared
// directly. The later tests keep one row through several steps, so there each expectation depends
// on the steps before it.
class EditableAbilityListTest : public contenttest::ContentUITest {
protected:
    EditableAbilityListTest() {
        for (const char* name : {"a", "b", "c", "d"}) {
            m_abilities[name] = MakeAbility((std::string("Ability.") + name).c_str());
        }
    }

    // Only "a" to "d" exist. at() throws for another name, so a typo in a test ends it instead of
    // adding a null ability to the map.
    [[nodiscard]] AbilityPtr Ability(const std::string& a_name) const {
        return m_abilities.at(a_name);
    }
    // The row as the player sees it: per card "E" (empty), "N:x" (normal), "A:x" (add),
    // "M:x" (marked for removal) or "P:x" (preview), then "+" when the overflow symbol shows.
    [[nodiscard]] static std::string Shown(const Row& a_row) {
        std::string shown;
        for (const auto& card : a_row.Cards()) {
            // The prefix "Ability." is eight characters long, so "Ability.b" becomes "b". The
            // payload is read only for a filled card, since an empty one has no ability to name.
            const std::string held =
                card->IsEmpty() ? "" : card->Payload()->Id().FullPath().substr(8);
            // The first matching state wins, so a card is printed with one mode even if several
            // flags were set. The emptiness test comes first because the mode of an empty card is
            // of no interest here.
            const std::string mode = card->IsEmpty()              ? "E"
                                     : card->InAddMode()          ? "A:"
                                     : card->InMarkedRemoveMode() ? "M:"
                                     : card->InPreviewMode()      ? "P:"
                                                                  : "N:";
            // The space is written only between cards, so three empty cards give "E E E" with no
            // blank at either end.
            shown += (shown.empty() ? "" : " ") + mode + held;
        }
        // The blank belongs to the overflow mark itself. A row without cards that overflows
        // therefore reads " +", with the leading space, and expected texts must include it.
        return shown + (a_row.ListOverflowSymbol()->ObjectEnabled() ? " +" : "");
    }
    [[nodiscard]] static std::string Names(const Row::AbilityList& a_abilities) {
        std::string names;
        for (const auto& ability : a_abilities) {
            // A null entry prints as "?", so it shows up as a text mismatch instead of crashing
            // the test.
            names += ability != nullptr ? ability->Id().FullPath().substr(8) : "?";
        }
        return names;
    }

    std::map<std::string, AbilityPtr> m_abilities;
};

// One call of the crafting window on the row, or a click of the player.
struct Op {
    std::string what;
    // The row is passed in at run time because the table of cases is built before any row exists.
    std::function<void(Row&, const EditableAbilityListTest&)> run;
};

TEST_F(EditableAbilityListTest, OfferedPreviewedAndReplacedAbilitiesTakeTheirSlots) {
    const auto ability = [this](char a_name) { return Ability(std::string(1, a_name)); };
    const auto load = [&](std::string a_names) {
        // The names and the helper are captured by value, as the closure runs long after this
        // lambda and its parameter are gone. Each letter is one ability: "abc" loads a, b and c in
        // that order.
        return Op{"load " + a_names, [a_names, ability](Row& a_row, const auto&) {
                      Row::AbilityList abilities;
                      for (char name : a_names) {
                          abilities.push_back(ability(name));
                      }
                      a_row.Load(abilities);
                  }};
    };
    const auto add = [&](char a_name) {
        return Op{std::string("add ") + a_name,
                  [a_name, ability](Row& a_row, const auto&) { a_row.AddMode(ability(a_name)); }};
    };
    const auto preview = [&](char a_name) {
        return Op{std::string("preview ") + a_name, [a_name, ability](Row& a_row, const auto&) {
                      a_row.PreviewMode(ability(a_name));
                  }};
    };
    const auto mark = [&](char a_name) {
        return Op{std::string("mark ") + a_name, [a_name, ability](Row& a_row, const auto&) {
                      a_row.MarkForRemoveMode(ability(a_name));
                  }};
    };
    // Takes a pointer to a member function, so the row's methods without arguments, such as Reset
    // or RemoveAdd, need no closure of their own.
    const auto call = [](const char* a_what, void (Row::*a_operation)()) {
        return Op{a_what, [a_operation](Row& a_row, const auto&) { (a_row.*a_operation)(); }};
    };
    // The index counts from zero, so clickAdd(1) means the second card. The card is looked up when
    // the step runs, after the earlier steps have changed the row.
    const auto clickAdd = [](std::size_t a_card) {
        return Op{"click add", [a_card](Row& a_row, const auto&) {
                      Click(*a_row.Cards()[a_card]->AddButton());
                  }};
    };
    const auto clickDelete = [](std::size_t a_card) {
        // The delete button shows once the card is selected.
        return Op{"select and click delete", [a_card](Row& a_row, const auto&) {
                      // Selecting has to come first, because it is what brings up the delete
                      // button that the next two statements check and click.
                      Release(*a_row.Cards()[a_card]->SelectButton());
                      EXPECT_TRUE(a_row.Cards()[a_card]->DeleteButton()->ObjectEnabled());
                      Click(*a_row.Cards()[a_card]->DeleteButton());
                  }};
    };

    // Each case gives the slot count, the steps and three results. Carried and waiting are
    // separate because an offer is not yet part of the unit. With "abc" in three slots, offering d
    // finds no room; deleting card 1 drops b and puts d there in add mode. The unit then carries
    // "ac" while d still waits. Clicking the add button makes the ability carried but leaves it as
    // the waiting one.
    const struct {
        const char* name;
        int slots;
        std::vector<Op> ops;
        const char* shown;
        const char* carried;  // Abilities()
        const char* waiting;  // "" for none
    } cases[] = {
        {"a load fills the first cards in normal mode", 3, {load("a")}, "N:a E E", "a", ""},
        {"no slots: every offer and preview overflows", 0, {add('a'), preview('b')}, " +", "", "a"},
        {"an offer of a mounted ability changes no card but waits",
         3,
         {load("a"), add('a')},
         "N:a E E",
         "a",
         "a"},
        {"an offer goes to the first empty card in add mode",
         3,
         {load("a"), add('b')},
         "N:a A:b E",
         "a",
         "b"},
        {"an offer takes the card previewing it rather than a free slot",
         3,
         {load("a"), preview('c'), add('c')},
         "N:a A:c E",
         "a",
         "c"},
        {"a second offer replaces the one in add mode",
         3,
         {load("a"), add('b'), add('c')},
         "N:a A:c E",
         "a",
         "c"},
        {"a full row overflows; a delete moves the waiting ability into the freed slot",
         3,
         {load("abc"), add('d'), clickDelete(1)},
         "N:a A:d N:c",
         "ac",
         "d"},
        {"an added ability is carried once its add button is clicked",
         3,
         {load("a"), add('b'), clickAdd(1)},
         "N:a N:b E",
         "ab",
         "b"},
        {"a previewed ability is never carried",
         3,
         {load("a"), preview('b')},
         "N:a P:b E",
         "a",
         ""},
        {"a preview of a held ability does nothing, marked or not",
         3,
         {load("ab"), mark('b'), preview('b'), preview('a')},
         "N:a M:b E",
         "ab",
         ""},
        {"a full row overflows a preview", 2, {load("ab"), preview('c')}, "N:a N:b +", "ab", ""},
        {"a marked ability is carried until it is removed",
         3,
         {load("ab"), mark('b'), call("remove marked", &Row::RemoveMarkedAbility)},
         "N:a E E",
         "a",
         ""},
        {"unmarking returns the card to normal",
         3,
         {load("ab"), mark('b'), call("unmark", &Row::RemoveRemoveMarked)},
         "N:a N:b E",
         "ab",
         ""},
        {"a card in add mode is not marked",
         3,
         {load("a"), add('b'), mark('b')},
         "N:a A:b E",
         "a",
         "b"},
        {"removing the offer empties its card and forgets it",
         3,
         {load("ab"), add('c'), call("remove add", &Row::RemoveAdd)},
         "N:a N:b E",
         "ab",
         ""},
        {"removing the offer hides the overflow even when no card is in add mode",
         1,
         {load("a"), add('b'), call("remove add", &Row::RemoveAdd)},
         "N:a",
         "a",
         ""},
        {"removing the preview hides the overflow even without a preview",
         1,
         {load("a"), preview('b'), call("remove preview", &Row::RemovePreview)},
         "N:a",
         "a",
         ""},
        {"reset undoes offer, mark and preview",
         4,
         {load("a"), add('b'), mark('a'), preview('c'), call("reset", &Row::Reset)},
         "N:a E E E",
         "a",
         ""},
        {"a load forgets the waiting ability", 3, {add('a'), load("b")}, "N:b E E", "b", ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto row = KObject::Make<Row>(Key("EditableAbilityListFrame"));
        // The cards come from this count, so it has to be set before the first step looks for one.
        row->SetAbilityCount(testCase.slots);
        for (const Op& op : testCase.ops) {
            // Nested inside the case's trace, so a failure within a step reports both the case and
            // the step.
            SCOPED_TRACE(op.what);
            op.run(*row, *this);
        }
        EXPECT_EQ(Shown(*row), testCase.shown);
        EXPECT_EQ(Names(row->Abilities()), testCase.carried);
        const std::string waiting = testCase.waiting;
        // The comparison is by handle, so the row must hold the very ability that was offered. An
        // empty text is mapped to null first, because looking up "" would throw.
        EXPECT_EQ(row->WaitingAddAbility(), waiting.empty() ? nullptr : Ability(waiting));
    }
}

TEST_F(EditableAbilityListTest, SlotsAreNamedInOrderAndAbilitiesBeyondThemAreDroppedWithAnError) {
    auto row = KObject::Make<Row>(Key("EditableAbilityListFrame"));
    row->SetAbilityCount(3);
    ASSERT_EQ(row->Cards().size(), 3U);
    for (int i = 0; i < 3; ++i) {
        const auto& card = row->Cards()[static_cast<std::size_t>(i)];
        // These are the ids of the slots, counted from zero. They share the "Ability." prefix with
        // the abilities but say nothing about what a card holds.
        EXPECT_EQ(card->Id().FullPath(), "Ability." + std::to_string(i));
        EXPECT_EQ(card->ModelId()->Column(), i);
        EXPECT_TRUE(card->EmptyOverlay()->ObjectEnabled());
    }
    // The list control holds the items on display, so its count has to follow the card count when
    // the row grows or shrinks.
    EXPECT_EQ(row->ListControl()->Items().size(), 3U);
    EXPECT_EQ(row->Cards()[0]->MountPreviewOverlay()->Id().FullPath(), "MountOverlay");

    // Shrinking from three slots to one leaves room for a alone, so b and c are dropped with one
    // logged error each, which makes two.
    row->SetAbilityCount(1);
    row->Load({Ability("a"), Ability("b"), Ability("c")});
    EXPECT_EQ(LinesWith("Ability count is smaller than loaded abilities").size(), 2U);
    EXPECT_EQ(Shown(*row), "N:a");
    // Going to zero must also clear the list while its one card still holds an ability.
    row->SetAbilityCount(0);
    EXPECT_TRUE(row->ListControl()->Items().empty());
}

TEST_F(EditableAbilityListTest, ASelectedCardOffersItsDeleteButtonAndHidesItsLabels) {
    auto row = KObject::Make<Row>(Key("EditableAbilityListFrame"));
    row->SetAbilityCount(2);
    row->Load({Ability("a")});
    const auto& card = row->Cards()[0];
    // The card's view registers its label views under the properties they show.
    std::vector<kel::ui::controls::PropertyViewControlPtr> labels;
    // Action is the odd one out: selecting the card hides RadCost and Name but leaves it visible.
    for (const char* property : {"RadCost", "Name", "Action"}) {
        labels.push_back(KObject::Make<kel::ui::controls::PropertyViewControl>(Key(property)));
        card->PropertyControl()->Add(Key(property), labels.back());
    }
    // Gives the button state first, then the visible labels in the order they were registered, for
    // example "delete Action" for a selected card.
    const auto shown = [&] {
        std::string text = card->DeleteButton()->ObjectEnabled() ? "delete" : "-";
        for (const auto& label : labels) {
            text += label->ObjectEnabled() ? " " + label->Id().FullPath() : "";
        }
        return text;
    };
    EXPECT_EQ(shown(), "- RadCost Name Action");
    Release(*card->SelectButton());
    EXPECT_EQ(shown(), "delete Action");
    // Deselected, the labels come back and the delete button stays.
    Release(*row->Cards()[1]->SelectButton());
    EXPECT_EQ(shown(), "delete RadCost Name Action");

    Click(*card->DeleteButton());
    // The delete empties the card but keeps the slot, so the row still has two cards.
    EXPECT_EQ(Shown(*row), "E E");
    EXPECT_EQ(shown(), "- RadCost Name Action");
    // No card is current after the delete, although the empty second card was the last one tapped.
    EXPECT_EQ(row->CurrentCard(), nullptr);
    EXPECT_EQ(LinesWith("Ability : Ability.a was removed").size(), 1U);

    // The first card is free again, so the offer lands there and its add button is the one to
    // click.
    row->AddMode(Ability("b"));
    Click(*row->Cards()[0]->AddButton());
    EXPECT_EQ(LinesWith("Ability : Ability.b was selected").size(), 1U);
}

TEST_F(EditableAbilityListTest, ASecondTapOnAnEmptyCardOpensNoDetailWindow) {
    auto row = KObject::Make<Row>(Key("EditableAbilityListFrame"));
    row->SetAbilityCount(2);
    row->Load({Ability("a")});
    const auto& empty = row->Cards()[1];
    // The first tap selects the card and the second is the one that could open the window. The
    // empty card goes first because the filled one leaves a scene request and a stored ability
    // behind, which would spoil the checks for nothing.
    Release(*empty->SelectButton());
    Release(*empty->SelectButton());
    EXPECT_TRUE(SceneRequests().empty());
    const auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    // The store is dereferenced from here on, so the test stops if there is none.
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->ContainsConfig(Key("Ability")));

    // A filled card opens it.
    const auto& filled = row->Cards()[0];
    Release(*filled->SelectButton());
    Release(*filled->SelectButton());
    // Two taps give exactly one request, so selecting the card opens nothing by itself.
    EXPECT_EQ(SceneRequests(),
              (std::vector<std::string>{"push AbilityDetailWindow configured additive"}));
    // The ability shown by the window travels through the store under the key "Ability", and it is
    // the same object the card holds.
    EXPECT_EQ(store->RetrieveConfig<AbilityPtr>(Key("Ability")), Ability("a"));
}

}  // namespace
