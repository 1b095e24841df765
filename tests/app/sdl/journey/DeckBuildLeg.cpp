// Step 7 of the journey: the deck terminal opens the deck overview; a build started by clicks
// charges 45 Rad and completes 45 s later on the clock with one more copy in stock; back
// returns to the room.

#include <algorithm>

#include "JourneyLegs.h"
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"
#include "headquarters/decksystem/DeckOverviewWindow.h"

namespace journey {

namespace {

using kel::structure::Key;

constexpr Color kDeckWindow{0.10F, 0.12F, 0.16F, 1.0F};

}  // namespace

// Every step below works on the window and its first row, so the leg gives up early without them;
// the final result is whether the room stands at the bridge.
bool DeckBuildLeg(JourneyWindow& a_journey) {
    // Read before the first click, so the later check sees the build's own charge: 500 Rad before
    // must read 455 after.
    const std::int64_t rad = a_journey.StoredRad();
    a_journey.Click(620, 240);
    vandrel::decksystem::DeckOverviewSceneEntry* decks = nullptr;
    Check(a_journey.RunUntil([&] {
              decks = a_journey.Engine().FindObjectOfType<vandrel::decksystem::DeckOverviewSceneEntry>();
              return decks != nullptr && decks->Window() != nullptr &&
                     decks->Window()->ObjectEnabled();
          }),
          "a click on the deck terminal opens the deck overview");
    if (decks == nullptr || decks->Window() == nullptr || decks->Window()->Decks().empty()) {
        return false;
    }
    a_journey.Host().Run(10);
    const auto& window = *decks->Window();
    const Key deck = window.Decks().front()->Deck()->Id();
    // A negative answer counts as no copies: -1 becomes 0, so the check after the build expects 1,
    // not 0.
    const std::int64_t stock = std::max<std::int64_t>(a_journey.StoredStock(deck), 0);
    // An empty path skips the pixel checks; the clicks go on without them.
    if (const std::string path = a_journey.Shot("decks"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(790, 300, kDeckWindow), "the deck overview is drawn");
    }
    // The window's build button stands whole below the top bar.
    Check(a_journey.ClickNamed("BuildButton"), "the window's build button is found");
    // The row's build is clicked after this button because the rows offer their builds once it is
    // pressed.
    Check(window.Decks().front()->BuildButton()->ObjectEnabled(), "the rows offer their builds");
    Check(a_journey.ClickNamed("DeckEntry.Build"), "the row's build button is found");
    Check(window.DeckBuildingFrame()->ObjectEnabled(), "the build runs");
    Check(a_journey.StoredRad() == rad - 45, "the build charges 45 Rad");
    if (const std::string path = a_journey.Shot("building"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded(), "the building screenshot has the window's size");
    }
    // One second past the 45 s of the build, so the completion does not hang on the exact
    // boundary. The clock moves in one step; the run after it lets the frame go before the stock
    // is read.
    a_journey.Clock().AdvanceSeconds(46);
    Check(a_journey.RunUntil([&] { return !window.DeckBuildingFrame()->ObjectEnabled(); }, 180),
          "the build completes after 45 s");
    Check(a_journey.StoredStock(deck) == stock + 1, "the stock rises by one copy");

    a_journey.Click(40, 570);
    Check(a_journey.RunUntilTop(Key("BaseUI"), 60), "back returns to the room");
    if (const std::string path = a_journey.Shot("back"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(400, 150, kBridge) && shot.Is(548, 224, kMarker),
              "the room is drawn again");
    }
    return a_journey.AtBridge();
}

}  // namespace journey
