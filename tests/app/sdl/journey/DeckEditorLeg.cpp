// Steps 7 and 8 of the journey after the first build: the deck overview's rows with their stock
// (red below one copy); a build cancelled (the Rad is lost); a build finished at once for 450 Rad
// (through the shop when the balance is short, as a person goes); a new deck named in the name
// dialog, its hero chosen in the hero selection and its slots filled in the deck editor (a tab per
// slot, the incomplete dialog while one is empty, the save dialog on leave), stored; then the new
// deck, scrolled into view in the overview, edited and its change reverted on leave. The editor
// leaves for the room at the bridge.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "JourneyLegs.h"
#include "content/herosystem/HeroSelectionSceneEntry.h"
#include "content/herosystem/engine/HeroCardControlKBehavior.h"
#include "content/herosystem/engine/HeroSelectionWindowKBehavior.h"
#include "content/herosystem/scenes/HeroSelectionScene.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "headquarters/decksystem/DeckConfigurationSceneEntry.h"
#include "headquarters/decksystem/DeckEditorSetUp.h"
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"
#include "headquarters/decksystem/DeckOverviewWindow.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/scene/SceneRequests.h"

namespace journey {

namespace {

using kel::structure::Key;
using vandrel::decksystem::DeckConfigurationWindow;
using vandrel::decksystem::DeckOverviewWindow;

// These three are compared with single pixels of a screenshot, each at a point where the face of
// the window, dialog or button is expected rather than its text.
constexpr Color kDeckWindow{0.10F, 0.12F, 0.16F, 1.0F};
constexpr Color kDialog{0.14F, 0.16F, 0.22F, 1.0F};
constexpr Color kBuy{0.16F, 0.62F, 0.30F, 1.0F};
// The top bar covers the screen above this line while the headquarters shows.
constexpr float kBelowTopBar = 540.0F;
// Typed into the name dialog, then used to find the deck both in the database and in the overview.
// It is put between single quotes in the SQL as it stands, so it must hold no quote, and it must
// fit the text buffer of one SDL event.
constexpr const char* kNewDeck = "Iron Vanguard";

// The decimal form of the key's hash, used both inside SQL conditions and to compare chosen units
// with stored ones.
std::string Hash(const Key& a_key) {
    return std::to_string(a_key.Hash());
}

// The shown scene object of the view bound to the model; none when no shown view holds it.
const platform::SceneObject* ViewOf(JourneyWindow& a_journey, const kel::mvc::KComponent* a_model) {
    // Models are matched by address, not by id, so two models with equal ids are not mixed up.
    // Hidden views of the model are passed over and the first shown one wins. The pointer stays
    // the engine's and is good while that view lives.
    for (auto* view :
         a_journey.Engine().FindObjectsOfType<kel::mvc::engine::KComponentKBehavior>()) {
        if (view->KComponent().get() == a_model && view->Object().ActiveInHierarchy()) {
            return &view->Object();
        }
    }
    return nullptr;
}

// The object of the name among the object and its descendants; none without one.
const platform::SceneObject* Part(const platform::SceneObject* a_root, const std::string& a_name) {
    // A null root passes through as null, so ViewOf, Part and ClickOn can be chained without a
    // test between them; the chain then ends in a false click.
    return a_root != nullptr ? PartNamed(*a_root, a_name) : nullptr;
}

// A missing object gives a default rectangle instead of a fault. A caller that must tell the two
// apart tests the object itself, as the row loop in Builds does.
Rect ScreenRect(const platform::SceneObject* a_object) {
    return a_object != nullptr ? platform::RectTransform::ScreenRectOf(*a_object) : Rect{};
}

// A click in the middle of the shown object; false when it is not shown.
bool ClickOn(JourneyWindow& a_journey, const platform::SceneObject* a_object) {
    if (a_object == nullptr || !a_object->ActiveInHierarchy()) {
        return false;
    }
    const Rect rect = ScreenRect(a_object);
    // A rectangle at (100, 200) of 40 by 20 is clicked at (120, 210). The true below says that the
    // object was shown and the click was sent, not that anything answered it, so the callers check
    // the effect themselves.
    a_journey.Click(rect.x + rect.width / 2.0F, rect.y + rect.height / 2.0F);
    return true;
}

// A click on the named part of the shown view of the model.
bool ClickPart(JourneyWindow& a_journey, const kel::mvc::KComponent* a_model,
               const std::string& a_part) {
    // False also when the model has no shown view or the view has no such part.
    return ClickOn(a_journey, Part(ViewOf(a_journey, a_model), a_part));
}

std::string TextOf(const platform::SceneObject* a_object) {
    const auto* text =
        a_object != nullptr ? a_object->GetBehavior<platform::TextWidget>() : nullptr;
    return text != nullptr ? text->Text() : "(none)";
}

// Whether the object's text is laid out whole in its rectangle, no line left out.
bool Whole(const platform::SceneObject* a_object) {
    const auto* text =
        a_object != nullptr ? a_object->GetBehavior<platform::TextWidget>() : nullptr;
    // A missing label counts as cut, so a check on a part that is not there fails instead of
    // passing unnoticed.
    if (text == nullptr) {
        return false;
    }
    // The text is placed afresh for this question; without a layout it does not count as whole
    // either.
    const platform::PlacedText placed = text->Place();
    return placed.layout != nullptr && !placed.layout->truncated;
}

// The names of the shown objects below the object whose rectangles reach out of its own.
std::string Outside(const platform::SceneObject* a_object) {
    if (a_object == nullptr) {
        // The answer must not be empty here: callers take an empty text to mean that all parts
        // fit, and a frame that is not shown would pass.
        return " (not shown)";
    }
    const Rect bounds = ScreenRect(a_object);
    std::string outside;
    a_object->VisitPreOrder([&](const platform::SceneObject& a_part) {
        const Rect rect = ScreenRect(&a_part);
        // Hidden parts and parts without a rectangle are left out. Half a unit of overhang is
        // allowed for rounding: with the bounds starting at x = 100, a part at 99.6 passes and one
        // at 99.4 is named.
        if (a_part.ActiveInHierarchy() && a_part.GetBehavior<platform::RectTransform>() &&
            (rect.x < bounds.x - 0.5F || rect.y < bounds.y - 0.5F ||
             rect.Right() > bounds.Right() + 0.5F || rect.Top() > bounds.Top() + 0.5F)) {
            outside += " " + a_part.Name();
        }
    });
    return outside;
}

// The texts of the shown objects of the name below the object that are cut, each after a
// blank.
std::string Cut(const platform::SceneObject* a_root, const std::string& a_name) {
    std::string cut;
    // Without a root the result is empty, the same as when nothing is cut, so the caller has to
    // make sure of the row first.
    if (a_root != nullptr) {
        a_root->VisitPreOrder([&](const platform::SceneObject& a_object) {
            if (a_object.Name() == a_name && a_object.ActiveInHierarchy() && !Whole(&a_object)) {
                cut += " " + TextOf(&a_object);
            }
        });
    }
    return cut;
}

// Text typed on the keyboard, as SDL hands it over.
void Type(JourneyWindow& a_journey, const char* a_text) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The event holds a text buffer of fixed size; snprintf cuts a longer text to fit and still
    // ends it with a zero.
    std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", a_text);
    // SDL copies the event into its queue, so the local may go. The text arrives while the host
    // runs on, and it goes to the field that has the focus, which is why NewDeck clicks the field
    // first.
    SDL_PushEvent(&typed);
    a_journey.Host().Run(2);
}

// Whether the screenshot shows the dialog's face in the middle of the dialog area.
bool DialogDrawn(const Screenshot& a_shot) {
    // One point serves the cancel, finish, name, incomplete and save dialogs. The pixel is read
    // after the load is known to have worked.
    return a_shot.Loaded() && a_shot.Is(160, 440, kDialog);
}

// Decks and their units are read from this file on disk and not from the running editor, so the
// checks see what was really written.
std::filesystem::path Configurations(const JourneyWindow& a_journey) {
    return a_journey.Data() / "DB" / "UserConfiguration.db";
}

// The stored deck's units in their order, joined by commas; empty without the deck.
std::string StoredUnits(const JourneyWindow& a_journey, std::int64_t a_deck) {
    std::string units;
    // Reads one row a turn by raising the offset: 0, 1, 2 and so on, until the query gives -1 for
    // no row.
    for (int i = 0;; ++i) {
        const std::int64_t unit = ScalarOf(
            Configurations(a_journey),
            "SELECT UnitConfigurationKey FROM DeckUnit WHERE DeckConfigurationKey = " +
                std::to_string(a_deck) + " ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(i));
        // The second condition bounds the loop: the units at offsets 0 to 16 are taken, so a deck
        // of more than 17 would be reported by its first 17.
        if (unit == -1 || i > 16) {
            return units;
        }
        // The comma comes before each unit but the first: "12", then "12,34". NewDeck builds its
        // expected text the same way, so the two can be compared as strings.
        units += (units.empty() ? "" : ",") + std::to_string(unit);
    }
}

// Must be called from the room, where the terminal stands under the click. A non-null result
// promises a window with at least one row, so callers may use the window and its first deck
// without further tests; the overview stays open.
vandrel::decksystem::DeckOverviewSceneEntry* OpenOverview(JourneyWindow& a_journey) {
    a_journey.Click(620, 240);
    vandrel::decksystem::DeckOverviewSceneEntry* decks = nullptr;
    Check(a_journey.RunUntil([&] {
        // Looked up again on each turn, since the entry and its window may come up some time after
        // the click.
        decks = a_journey.Engine().FindObjectOfType<vandrel::decksystem::DeckOverviewSceneEntry>();
        return decks != nullptr && decks->Window() != nullptr && decks->Window()->ObjectEnabled();
    }),
          "a click on the deck terminal opens the deck overview");
    a_journey.Host().Run(10);
    return decks != nullptr && decks->Window() != nullptr && !decks->Window()->Decks().empty()
               ? decks
               : nullptr;
}

const platform::SceneObject* RowView(JourneyWindow& a_journey, const DeckOverviewWindow& a_window,
                                     std::size_t a_row) {
    // An index past the end gives null rather than a fault; EditAndRevert relies on this when the
    // new deck is not found in the list.
    return a_row < a_window.Decks().size() ? ViewOf(a_journey, a_window.Decks()[a_row].get())
                                           : nullptr;
}

// 7. The rows with their stock; a cancelled build; a build finished at once.
bool Builds(JourneyWindow& a_journey) {
    // The overview is left open at the end of this function, and NewDeck takes up from there
    // without another click on the terminal.
    auto* decks = OpenOverview(a_journey);
    if (decks == nullptr) {
        return false;
    }
    const DeckOverviewWindow& window = *decks->Window();
    if (const std::string path = a_journey.Shot("deckrows"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(790, 300, kDeckWindow), "the deck overview is drawn");
        // The pixels come from the one screenshot above while the rectangles are read live, so the
        // host must not run inside this loop or the two would no longer match.
        for (std::size_t i = 0; i < window.Decks().size(); ++i) {
            const auto* row = RowView(a_journey, window, i);
            const Rect name = ScreenRect(Part(row, "DeckEntry.Name"));
            const Rect count = ScreenRect(Part(row, "DeckEntry.Count"));
            // The stock label decides whether a row is looked at: one that reaches above 540, or
            // starts below 0 such as at y = -12, has no readable pixels in the shot.
            if (row == nullptr || count.Top() > kBelowTopBar || count.y < 0.0F) {
                continue;  // below the list's end: checked once scrolled into view
            }
            const std::string which = "row " + std::to_string(i + 1);
            // A deck with no stored stock answers below zero and is expected to show "0".
            const std::int64_t stock =
                std::max<std::int64_t>(a_journey.StoredStock(window.Decks()[i]->Deck()->Id()), 0);
            // More than 30 bright pixels tell drawn letters from a bare background; the count says
            // nothing about which letters they are.
            Check(name.Top() <= kBelowTopBar && shot.Loaded() && shot.Count(name, Bright) > 30,
                  which + "'s name is drawn below the top bar");
            for (const char* label : {"DeckEntry.Name", "DeckEntry.HeroName"}) {
                Check(Whole(Part(row, label)),
                      which + "'s " + label + " shows whole: " + TextOf(Part(row, label)));
            }
            const std::string cards = Cut(row, "DeckCard.Name");
            Check(cards.empty(), which + "'s unit cards show whole names; cut:" + cards);
            Check(TextOf(Part(row, "DeckEntry.Count")) == std::to_string(stock),
                  which + " shows its stock of " + std::to_string(stock));
            // The comparison works both ways: a stock of 0 needs more than 20 red pixels, while a
            // stock of 2 fails if it has that many.
            Check(shot.Loaded() && (stock < 1) == (shot.Count(count, Red) > 20),
                  which + "'s stock is drawn " + (stock < 1 ? "red" : "not red"));
        }
    }

    // A build cancelled: the Rad it cost is lost, no copy comes.
    const Key deck = window.Decks().front()->Deck()->Id();
    // Taken once for both builds. The cancelled build must leave this number as it is, so the
    // finished one is later measured against the same start.
    const std::int64_t stock = std::max<std::int64_t>(a_journey.StoredStock(deck), 0);
    const std::int64_t rad = a_journey.StoredRad();
    // The order of the terms is the order of the clicks: the window's button brings up the rows'
    // builds, the first row's build is clicked, then the frame must show. A step that fails stops
    // those after it. The row's view is looked up on each call.
    const auto startBuild = [&] {
        return a_journey.ClickNamed("BuildButton") &&
               ClickOn(a_journey, Part(RowView(a_journey, window, 0), "DeckEntry.Build")) &&
               window.DeckBuildingFrame()->ObjectEnabled();
    };
    Check(startBuild(), "the first row's build starts by clicks");
    // The charge falls due at the start. With 1000 Rad before, 955 is expected here and the same
    // 955 after the cancel, which shows that nothing came back.
    Check(a_journey.StoredRad() == rad - 45, "the build charges 45 Rad");
    const auto& frame = window.DeckBuildingFrame();
    // Lets the newly shown frame settle before the rectangles of its parts are measured.
    a_journey.Host().Run(2);
    const std::string outside = Outside(ViewOf(a_journey, frame.get()));
    Check(outside.empty(), "the building frame's parts stand inside it:" + outside);
    Check(Whole(Part(ViewOf(a_journey, frame.get()), "Frame.Hero.Label")),
          "the building frame's hero shows whole");
    // The click alone must not end the build; it brings up the question, and the build ends with
    // the apply below.
    Check(a_journey.ClickNamed("Frame.Cancel") && frame->CancelDialog()->ObjectEnabled(),
          "the frame's cancel asks first");
    if (const std::string path = a_journey.Shot("cancelask"); !path.empty()) {
        Check(DialogDrawn(Screenshot(path)), "the cancel dialog is drawn");
    }
    Check(ClickPart(a_journey, frame->CancelDialog().get(), "ApplyButton"),
          "the cancel dialog's apply is clicked");
    // The stock, the Rad and the stored progress are read after the frame has gone, so that the
    // cancel has taken effect by then.
    Check(a_journey.RunUntil([&] { return !frame->ObjectEnabled(); }, 60),
          "the cancelled build's frame goes");
    Check(a_journey.StoredRad() == rad - 45, "a cancelled build gives nothing back");
    Check(std::max<std::int64_t>(a_journey.StoredStock(deck), 0) == stock,
          "a cancelled build adds no copy");
    // Counts the rows of the deck type, not those of this deck, so it holds only while no other
    // deck build is stored either.
    Check(a_journey.Scalar("SELECT COUNT(*) FROM Progress WHERE ProgressTypeKey = " +
                           Hash(Key("Deck"))) == 0,
          "no deck build is stored after the cancel");

    // A build finished at once: 450 Rad, one more copy; short of Rad, the shop first.
    Check(startBuild(), "a second build starts");
    Check(a_journey.ClickNamed("Frame.Finish") && window.FinishDialog()->ObjectEnabled(),
          "the frame's finish asks first");
    Check(window.FinishDialog()->NeededRad() == 450, "finishing at once costs 450 Rad");
    if (const std::string path = a_journey.Shot("finishask"); !path.empty()) {
        Check(DialogDrawn(Screenshot(path)), "the finish dialog is drawn");
    }
    // Read anew because the second build has taken its own 45 Rad: 1000 at the start has become
    // 910 by now. The price of the finish is measured from here.
    std::int64_t before = a_journey.StoredRad();
    Check(ClickPart(a_journey, window.FinishDialog().get(), "ApplyButton"),
          "the finish dialog's apply is clicked");
    // Which way the test goes depends on the balance the journey brings along. Exactly 450 is
    // enough; with 300 the purchase lifts it to 800, and the finish must then leave 350.
    if (before < 450) {
        Check(window.InsufficientRadDialog()->ObjectEnabled() && a_journey.StoredRad() == before,
              "short of Rad: the insufficient dialog, nothing taken");
        Check(ClickPart(a_journey, window.InsufficientRadDialog().get(), "ApplyButton"),
              "the insufficient dialog's apply is clicked");
        Check(a_journey.RunUntilTop(Key("RadBuyWindow"), 300), "the shop opens");
        a_journey.Host().Run(5);
        // The button's middle is kept to find a point on its face for the colour check below.
        platform::Vector2 offer{};
        Check(a_journey.MiddleOf("Rad500Button", offer), "the shop offers 500 Rad");
        if (const std::string path = a_journey.Shot("shop"); !path.empty()) {
            const Screenshot shot(path);
            // Samples 60 to the left of the middle and 20 below it, away from the label: a middle
            // of (400, 300) is read at (340, 280).
            Check(shot.Loaded() &&
                      shot.Is(static_cast<int>(offer.x) - 60, static_cast<int>(offer.y) - 20, kBuy),
                  "the shop's buy button is drawn over the deck overview");
        }
        Check(a_journey.ClickNamed("Rad500Button"), "the shop's first offer is clicked");
        Check(a_journey.StoredRad() == before + 500, "the purchase adds 500 Rad at once");
        // The finish dialog must come back by itself after the purchase; the frame's finish is not
        // clicked a second time.
        Check(a_journey.RunUntil([&] { return window.FinishDialog()->ObjectEnabled(); }, 60),
              "the finish is offered again");
        // Moved up to the balance after the purchase, so that the check below serves both ways,
        // with and without the shop.
        before = a_journey.StoredRad();
        Check(ClickPart(a_journey, window.FinishDialog().get(), "ApplyButton"),
              "the finish dialog's apply is clicked again");
    }
    Check(a_journey.StoredRad() == before - 450,
          "the finish takes 450 Rad, written: " + std::to_string(a_journey.StoredRad()));
    // The stock is read once the frame has gone, as the mark that the build is over.
    Check(a_journey.RunUntil([&] { return !frame->ObjectEnabled(); }, 60),
          "the finished build's frame goes");
    Check(a_journey.StoredStock(deck) == stock + 1, "the finish adds one copy");
    if (const std::string path = a_journey.Shot("finished"); !path.empty()) {
        const Screenshot shot(path);
        const Rect count = ScreenRect(Part(RowView(a_journey, window, 0), "DeckEntry.Count"));
        // A stock of copies reads black.
        Check(shot.Loaded() && shot.Count(count, Red) == 0 &&
                  shot.Count(count,
                             [](const SDL_Color& a_color) {
                                 // A pixel counts as black when all three channels are below 40 of
                                 // 255, so the paler edges of the digits are left out of the
                                 // count.
                                 return a_color.r < 40 && a_color.g < 40 && a_color.b < 40;
                             }) > 20,
              "the first row's stock is drawn black");
    }
    return true;
}

// The shown hero cards, left to right.
std::vector<vandrel::herosystem::engine::HeroCardControlKBehavior*> HeroCards(
    JourneyWindow& a_journey) {
    // The order matters to NewDeck, which takes the second card by its index. The pointers are
    // good while the hero selection is up.
    return deckeditortest::ShownViews<vandrel::herosystem::engine::HeroCardControlKBehavior>(
        a_journey.Engine());
}

DeckConfigurationWindow* Editor(JourneyWindow& a_journey) {
    auto* entry =
        a_journey.Engine().FindObjectOfType<vandrel::decksystem::DeckConfigurationSceneEntry>();
    // Null until both the entry and its window exist, so it can be polled while the scene opens.
    // The plain pointer does not keep the window alive; comparing two results tells whether the
    // same editor is still open.
    return entry != nullptr && entry->Window() != nullptr ? entry->Window().get() : nullptr;
}

// Clicks the tab of the slot; its cards then, left to right (none when the tab is not found).
std::vector<vandrel::ui::control::engine::UnitCardControlKBehavior*> ShowTab(
    JourneyWindow& a_journey, const DeckConfigurationWindow& a_editor, std::size_t a_slot) {
    // The slot must be below the number of the editor's slots, as it is not tested here. Its id
    // ties the index to the tab, whatever order the tabs stand in.
    const Key slot = a_editor.FactionUnitTypeSlots()[a_slot]->Id();
    // A lookup and not a stored pointer, because the click on the active category changes which
    // tabs are shown; it is asked again after that click.
    const auto tabOf = [&]() -> const platform::SceneObject* {
        for (auto* tab : deckeditortest::Tabs(a_journey.Engine())) {
            if (tab->KComponent()->Id() == slot) {
                return &tab->Object();
            }
        }
        return nullptr;
    };
    // A chosen tab hides the others and shows its name in their place; a click on it brings
    // them back.
    platform::Vector2 chosen{};
    // When the tab is already in view, this click is skipped and the tab is clicked directly.
    if (tabOf() == nullptr && a_journey.MiddleOf("ActiveCategory", chosen)) {
        a_journey.Click(chosen.x, chosen.y);
    }
    if (!ClickOn(a_journey, tabOf())) {
        return {};
    }
    // Read after the click, so these are the cards of the slot just opened and not those of the
    // tab before it.
    return deckeditortest::Cards(a_journey.Engine());
}

// Clicks the card, then select; the configuration the slot holds then, none when it holds none.
kel::game::configuration::UnitConfigurationPtr TakeCard(
    JourneyWindow& a_journey, const DeckConfigurationWindow& a_editor, std::size_t a_slot,
    const vandrel::ui::control::engine::UnitCardControlKBehavior& a_card) {
    if (!ClickOn(a_journey, a_card.Object().Child(0))) {
        return nullptr;
    }
    // The select button is fetched after the card has been clicked, and the choice reaches the
    // slot through that button, not through the card.
    auto* view = deckeditortest::EditorView(a_journey.Engine());
    if (view == nullptr || view->SelectUnitButtonView() == nullptr ||
        !ClickOn(a_journey, &view->SelectUnitButtonView()->Object())) {
        return nullptr;
    }
    // Asks the editor's model rather than the card, so the caller learns what the slot really
    // holds. If select changed nothing, the former configuration comes back, which is why
    // EditAndRevert compares the ids.
    return a_editor.Entry(a_editor.FactionUnitTypeSlots()[a_slot]->Id());
}

// The common end of saving and reverting; a_what names the one at hand in the message.
bool BackInTheRoom(JourneyWindow& a_journey, const std::string& a_what) {
    Check(a_journey.RunUntil([&] { return a_journey.AtBridge(); }, 900),
          a_what + " returns to the room at the bridge");
    // The host runs on a little after the arrival before the room is captured.
    a_journey.Host().Run(10);
    if (const std::string path = a_journey.Shot("room"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(400, 150, kBridge) && shot.Is(548, 224, kMarker),
              "the room is drawn again");
    }
    return a_journey.AtBridge();
}

// 7 and 8. A new deck: named, its hero chosen, its slots filled, saved.
bool NewDeck(JourneyWindow& a_journey, std::int64_t& a_deck) {
    // Relies on the overview that Builds left open. The deck's id is handed out on success alone;
    // on an early return a_deck keeps its value.
    auto* decks =
        a_journey.Engine().FindObjectOfType<vandrel::decksystem::DeckOverviewSceneEntry>();
    if (decks == nullptr || decks->Window() == nullptr) {
        return false;
    }
    const auto& dialog = decks->Window()->NewConfigDialog();
    Check(a_journey.ClickNamed("NewDeckButton") && dialog->ObjectEnabled(),
          "the new deck button shows the name dialog");
    // Gives the field the focus, without which the typed text would not reach it.
    Check(ClickPart(a_journey, dialog.get(), "Input"), "the name field is clicked");
    Type(a_journey, kNewDeck);
    // The model is checked here and the drawn text below, so a name that arrives but is not drawn
    // is told apart from one that does not arrive.
    Check(dialog->Input()->Text() == kNewDeck, "the typed name reaches the dialog");
    if (const std::string path = a_journey.Shot("deckname"); !path.empty()) {
        const Screenshot shot(path);
        Check(
            DialogDrawn(shot) &&
                shot.Count(ScreenRect(Part(ViewOf(a_journey, dialog.get()), "Input")), Bright) > 30,
            "the typed name is drawn in the dialog's field");
    }
    Check(ClickPart(a_journey, dialog.get(), "ApplyButton"), "the name dialog's apply is clicked");

    // Waits for exactly two cards, so the list is not taken while the selection is still filling.
    Check(a_journey.RunUntil([&] { return HeroCards(a_journey).size() == 2U; }, 600),
          "the hero selection shows the Council's two heroes");
    const auto heroes = HeroCards(a_journey);
    // The second card is used by its index further down, so fewer than two would read past the
    // end.
    if (heroes.size() != 2U) {
        return false;
    }
    if (const std::string path = a_journey.Shot("heroes"); !path.empty()) {
        const Screenshot shot(path);
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            const platform::SceneObject& card = heroes[i]->Object();
            // The label is named after its card: a card called "A" carries its name in "A.Name".
            // The unit type cards and the unit cards follow the same pattern.
            const auto* name = Part(&card, card.Name() + ".Name");
            Check(shot.Loaded() && shot.Count(ScreenRect(&card), Bright) > 30 && Whole(name),
                  "hero card " + std::to_string(i + 1) +
                      " is drawn with its whole name: " + TextOf(name));
        }
    }
    // The second card, left to right, is expected to be Varro's; the editor's hero is compared
    // with that key once it opens.
    Check(ClickOn(a_journey, heroes[1]->Object().Child(0)), "the second hero's card is clicked");
    platform::Vector2 named{};
    Check(a_journey.MiddleOf("NameLabel", named), "the hero window shows the hero's name");
    if (const std::string path = a_journey.Shot("hero"); !path.empty()) {
        const Screenshot shot(path);
        // The area is 400 by 30 around the label's middle: for a middle of (500, 400) it spans 300
        // to 700 across and 385 to 415 up.
        Check(shot.Loaded() && shot.Is(340, 320, vandrel::herosystem::scenes::kHeroWindow) &&
                  shot.Count({named.x - 200, named.y - 15, 400, 30}, Bright) > 30,
              "the hero window is drawn with the hero's name");
    }
    // The hero's unit types, each a card with its name.
    for (auto* type :
         deckeditortest::ShownViews<vandrel::ui::control::engine::UnitTypeCardControlKBehavior>(
             a_journey.Engine())) {
        const auto* name = Part(&type->Object(), type->Object().Name() + ".Name");
        Check(Whole(name), "the unit type card shows its whole name: " + TextOf(name));
    }
    auto* selection =
        a_journey.Engine().FindObjectOfType<vandrel::herosystem::HeroSelectionSceneEntry>();
    // Any missing link from the entry to the button gives null, and the check below reports it as
    // a click that failed.
    auto* select = selection != nullptr && selection->HeroSelectionWindowView() != nullptr
                       ? selection->HeroSelectionWindowView()->SelectButtonView()
                       : nullptr;
    Check(select != nullptr && ClickOn(a_journey, &select->Object()), "select is clicked");

    DeckConfigurationWindow* editor = nullptr;
    // The condition stores what it finds, so the pointer used afterwards is the one that ended the
    // wait.
    Check(a_journey.RunUntil([&] { return (editor = Editor(a_journey)) != nullptr; }, 600),
          "the deck editor opens for the chosen hero");
    if (editor == nullptr || editor->DeckHero() == nullptr) {
        return false;
    }
    a_journey.Host().Run(5);
    // This count from the hero also drives the loops over the editor's own slots below, so the two
    // lists have to be of equal length; the tab count is compared with it first.
    const std::size_t slots = editor->DeckHero()->SupportedUnitTypes().size();
    // Taken before any tab is chosen, while all of them are shown side by side.
    const auto tabs = deckeditortest::Tabs(a_journey.Engine());
    Check(
        editor->DeckHero()->Id() == Key("Council.Hero.Varro") && slots > 0 && tabs.size() == slots,
        "a tab per slot of Varro's " + std::to_string(slots));
    if (const std::string path = a_journey.Shot("editor"); !path.empty()) {
        const Screenshot shot(path);
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            Check(shot.Loaded() && shot.Count(ScreenRect(&tabs[i]->Object()), Bright) > 20,
                  "tab " + std::to_string(i + 1) + " shows its name");
        }
    }

    // Leaving with empty slots: the incomplete dialog; correct goes on editing.
    const auto& incomplete = editor->IncompleteConfigurationDialog();
    // Has to come before the first slot is filled, as the same button asks to save once every slot
    // holds a unit.
    Check(a_journey.ClickNamed("BackButton") && incomplete->ObjectEnabled(),
          "back with empty slots shows the incomplete dialog");
    if (const std::string path = a_journey.Shot("incomplete"); !path.empty()) {
        Check(DialogDrawn(Screenshot(path)), "the incomplete dialog is drawn");
    }
    // Its cancel leaves without writing, as its message says.
    const std::string message = TextOf(Part(ViewOf(a_journey, incomplete.get()), "Message"));
    Check(message.find("without saving") != std::string::npos,
          "the incomplete dialog says its cancel leaves without saving: " + message);
    // The same pointer as before shows that editing went on in this editor, and that it was not
    // closed and opened anew.
    Check(ClickPart(a_journey, incomplete.get(), "ApplyButton") && !incomplete->ObjectEnabled() &&
              Editor(a_journey) == editor,
          "correct goes on editing");

    // One entry per slot, in slot order. A slot that took nothing is kept as "-", so the later
    // entries do not move up, and a list such as "12,-,34" cannot match the stored keys.
    std::vector<std::string> chosen;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        // An empty list means that the tab was not found or shows no cards; the slot then fails
        // its check without touching the first card.
        const auto cards = ShowTab(a_journey, *editor, slot);
        const auto configuration =
            cards.empty() ? nullptr : TakeCard(a_journey, *editor, slot, *cards.front());
        Check(configuration != nullptr,
              "slot " + std::to_string(slot + 1) + " takes its first card");
        chosen.push_back(configuration != nullptr ? Hash(configuration->ConfigId()) : "-");
        // No card of this slot's tab is one another slot shows: each slot is of its own type.
        for (auto* card : cards) {
            // A card of another control type gives null here and fails the check instead of being
            // read wrongly.
            const auto* model = dynamic_cast<const vandrel::ui::control::AccessCardControl*>(
                card->KComponent().get());
            Check(model != nullptr && !model->Disabled(),
                  "slot " + std::to_string(slot + 1) + "'s cards are all choosable");
            const auto* name = Part(&card->Object(), card->Object().Name() + ".Name");
            Check(Whole(name), "slot " + std::to_string(slot + 1) +
                                   "'s card shows its whole name: " + TextOf(name));
        }
    }
    // A loop of its own after all the choices, so a unit pushed off its marker by a later slot
    // would be noticed too.
    for (std::size_t slot = 0; slot < slots; ++slot) {
        Check(deckeditortest::StandsOnItsMarker(a_journey.Engine(), slot),
              "slot " + std::to_string(slot + 1) + "'s unit stands on its marker");
    }
    std::string units;
    for (const std::string& unit : chosen) {
        units += (units.empty() ? "" : ",") + unit;
    }

    const auto& save = editor->SaveConfigurationDialog();
    // The button is the one that led to the incomplete dialog before; with every slot filled it
    // must lead here instead.
    Check(a_journey.ClickNamed("BackButton") && save->ObjectEnabled(),
          "back with every slot filled asks to save");
    if (const std::string path = a_journey.Shot("save"); !path.empty()) {
        Check(DialogDrawn(Screenshot(path)), "the save dialog is drawn");
    }
    Check(ClickPart(a_journey, save.get(), "ApplyButton"), "save is clicked");
    if (!BackInTheRoom(a_journey, "saving")) {
        return false;
    }
    // Looked up by name, so the name has to belong to this deck alone; -1 stands for no such deck.
    const std::int64_t id =
        ScalarOf(Configurations(a_journey),
                 std::string("SELECT DeckConfigurationKey FROM DeckConfiguration WHERE "
                             "DeckConfigurationName = '") +
                     kNewDeck + "'");
    // The id is tested first, so the hero is not asked for with the key of a missing deck. The
    // hash is brought to the signed type the query returns before they are compared.
    Check(
        id != -1 && ScalarOf(Configurations(a_journey),
                             "SELECT HeroKey FROM DeckConfiguration WHERE DeckConfigurationKey = " +
                                 std::to_string(id)) ==
                        static_cast<std::int64_t>(Key("Council.Hero.Varro").Hash()),
        "the new deck is stored with its hero");
    // Equal strings mean the same units in the same order, so two swapped slots fail as well as a
    // wrong unit.
    Check(StoredUnits(a_journey, id) == units,
          "the new deck's units are stored in slot order: " + StoredUnits(a_journey, id));
    a_deck = id;
    return true;
}

// 7 and 8. The new deck, scrolled into view in the overview, edited: another design in a slot,
// reverted on leave, so the stored deck stays as it was.
bool EditAndRevert(JourneyWindow& a_journey, std::int64_t a_deck) {
    // Taken from disk before the edit and compared with the same query after the revert.
    const std::string stored = StoredUnits(a_journey, a_deck);
    auto* decks = OpenOverview(a_journey);
    if (decks == nullptr) {
        return false;
    }
    const DeckOverviewWindow& window = *decks->Window();
    // The list's size stands for not found: the check below fails on it, and RowView turns it into
    // null. The loop does not stop at a match, so the last deck of the name would win.
    std::size_t index = window.Decks().size();
    for (std::size_t i = 0; i < window.Decks().size(); ++i) {
        if (window.Decks()[i]->DeckConfiguration()->ConfigName() == kNewDeck) {
            index = i;
        }
    }
    Check(index < window.Decks().size(), "the overview lists the new deck");
    const auto* row = RowView(a_journey, window, index);
    const auto* list = ViewOf(a_journey, window.DeckList().get());
    // The list itself stays in place while its rows move, so its rectangle is read once and the
    // row's on each question.
    const Rect shown = ScreenRect(list);
    // The whole row must lie between the list's lower and upper edge, give or take half a unit; a
    // row without a view is not in view.
    const auto inView = [&] {
        const Rect rect = ScreenRect(row);
        return row != nullptr && rect.y >= shown.y - 0.5F && rect.Top() <= shown.Top() + 0.5F;
    };
    // A drag up the list brings the rows below its end into view.
    for (int drag = 0; drag < 4 && !inView(); ++drag) {
        a_journey.Drag(290, 100, 0, 250);
    }
    Check(inView(), "a drag up the list shows the new deck's row whole");
    if (const std::string path = a_journey.Shot("scrolled"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count(ScreenRect(Part(row, "DeckEntry.Name")), Bright) > 30,
              "the new deck's name is drawn");
        Check(shot.Loaded() && shot.Count(ScreenRect(Part(row, "DeckEntry.Count")), Red) > 20,
              "the new deck's stock of none is drawn red");
    }
    // The click goes to the button's middle on the screen, so it depends on the row having been
    // brought into view above.
    Check(ClickOn(a_journey, Part(row, "DeckEntry.Edit")), "the new deck's edit is clicked");

    DeckConfigurationWindow* editor = nullptr;
    Check(a_journey.RunUntil(
              [&] {
                  // An open editor alone does not end the wait: its current deck must be there and
                  // bear the new name, or the slots could be read before the stored units are in
                  // them.
                  editor = Editor(a_journey);
                  return editor != nullptr && editor->CurrentDeckConfig() != nullptr &&
                         editor->CurrentDeckConfig()->ConfigName() == kNewDeck;
              },
              600),
          "the deck editor opens with the stored deck");
    if (editor == nullptr) {
        return false;
    }
    a_journey.Host().Run(5);
    bool changed = false;
    // Stops at the first slot that has taken another design; one change is enough to make leaving
    // ask to save.
    for (std::size_t slot = 0; slot < editor->FactionUnitTypeSlots().size() && !changed; ++slot) {
        // A copy taken before the tab is opened, so it still names the former design after a card
        // has been taken.
        const auto held = editor->Entry(editor->FactionUnitTypeSlots()[slot]->Id());
        for (auto* card : ShowTab(a_journey, *editor, slot)) {
            // An empty slot offers nothing to compare and is passed over. With B held and cards B
            // and C, the first card is skipped and C is taken.
            if (held != nullptr && card->KComponent()->Id() != held->ConfigId()) {
                const auto taken = TakeCard(a_journey, *editor, slot, *card);
                changed = taken != nullptr && taken->ConfigId() != held->ConfigId();
                Check(changed, "slot " + std::to_string(slot + 1) + " takes another design");
                // One try per slot: a card that was not accepted has failed its check, and the
                // search goes on in the next slot.
                break;
            }
        }
    }
    Check(changed, "a slot offers another design");
    const auto& save = editor->SaveConfigurationDialog();
    // The deck was complete when it was opened and has been changed since, so the save dialog is
    // due and not the incomplete one.
    Check(a_journey.ClickNamed("BackButton") && save->ObjectEnabled(),
          "back after a change asks to save");
    // The same dialog whose apply stored the new deck in NewDeck; this button gives the change up
    // instead.
    Check(ClickPart(a_journey, save.get(), "RevertButton"), "revert is clicked");
    if (!BackInTheRoom(a_journey, "reverting")) {
        return false;
    }
    Check(StoredUnits(a_journey, a_deck) == stored, "the revert leaves the stored deck as it was");
    return true;
}

}  // namespace

// The three parts run in a fixed order, each from where the one before it stopped: Builds begins
// in the room and leaves the overview open, NewDeck goes from there back to the room, and
// EditAndRevert opens the overview again. The first that fails ends the leg.
bool DeckEditorLeg(JourneyWindow& a_journey) {
    if (!Builds(a_journey)) {
        return false;
    }
    std::int64_t deck = -1;
    // NewDeck must come first, as it fills in the id that EditAndRevert reads; if it fails, the
    // second is not called and -1 is not used as a deck.
    if (!NewDeck(a_journey, deck) || !EditAndRevert(a_journey, deck)) {
        return false;
    }
    return a_journey.AtBridge();
}

}  // namespace journey
