// Steps 20 and 21 of the journey, its last leg: a deck build and a research build started by
// clicks; the game closes and starts again over the same data folder 20 s later on the clock
// (the faction forgotten, "Main" loaded again as a new start loads it); the Council chosen by
// a click shows the same Rad, stock and completed research, the running deck build with its
// progress (completing later on the clock) and the research that ended while closed completed.
// Then the room's back button drops the faction, and the Vuzu chosen by a click opens Vuzu's
// own headquarters file and room.

#include <algorithm>
#include <filesystem>
#include <vector>

#include "JourneyLegs.h"
#include "content/deck/engine/DeckKBehaviors.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "gameflow/menu/scenes/MenuScenes.h"
#include "headquarters/base/BaseRoomSceneEntries.h"
#include "headquarters/base/BaseUI.h"
#include "headquarters/decksystem/DeckBuildingFrame.h"
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"
#include "headquarters/decksystem/DeckOverviewWindow.h"
#include "headquarters/researchsystem/ResearchListEntry.h"
#include "headquarters/researchsystem/ResearchOverviewSceneEntry.h"
#include "headquarters/researchsystem/ResearchOverviewWindow.h"
#include "headquarters/researchsystem/engine/ResearchListEntryKBehavior.h"
#include "headquarters/researchsystem/engine/ResearchOverviewWindowKBehavior.h"
#include "ui/scene/SceneStack.h"

namespace journey {

namespace {

using kel::structure::Key;
namespace menu = vandrel::menu::scenes;

// Expected background of the deck overview, compared with the pixel at (790, 300) of the
// "deck_build_goes_on" picture. The parts run from 0 to 1, so this is about 26, 31, 41 on a scale
// of 255.
constexpr Color kDeckWindow{0.10F, 0.12F, 0.16F, 1.0F};

// The game's own configuration store, one instance for the whole process. Its "Faction" entry
// therefore outlives the simulated restart unless the leg removes it.
kel::game::generic::ConfigurationSceneTransfer& Store() {
    return *kel::game::generic::ConfigurationSceneTransfer::Instance();
}

// Counts running builds of one type. The tables hold keys as hashes, so the name is hashed and put
// into the query as a plain number.
std::int64_t Progresses(const JourneyWindow& a_journey, const char* a_type) {
    return a_journey.Scalar("SELECT COUNT(*) FROM Progress WHERE ProgressTypeKey = " +
                            std::to_string(Key(a_type).Hash()));
}

std::int64_t Completed(const JourneyWindow& a_journey, const Key& a_research) {
    return a_journey.Scalar("SELECT COUNT(*) FROM ResearchCompleted WHERE ResearchKey = " +
                            std::to_string(a_research.Hash()));
}

// Opens the overview from the room and returns a pointer that the caller doesn't own. Fetch it
// again after each restart or faction change, as the leg does, because the scene's objects are
// replaced.
vandrel::decksystem::DeckOverviewWindow* OpenDecks(JourneyWindow& a_journey) {
    a_journey.Click(620, 240);
    vandrel::decksystem::DeckOverviewSceneEntry* decks = nullptr;
    Check(a_journey.RunUntil([&] {
        // Assigned to the captured variable on each poll, so the entry found last is still at hand
        // after the wait.
        decks = a_journey.Engine().FindObjectOfType<vandrel::decksystem::DeckOverviewSceneEntry>();
        return decks != nullptr && decks->Window() != nullptr && decks->Window()->ObjectEnabled() &&
               !decks->Window()->Decks().empty();
    }),
          "a click on the deck terminal opens the deck overview");
    a_journey.Host().Run(10);
    // Tests again what the wait tested, so a caller that gets a non-null pointer can use
    // Decks().front() without meeting an empty list.
    return decks != nullptr && decks->Window() != nullptr && !decks->Window()->Decks().empty()
               ? decks->Window().get()
               : nullptr;
}

// Returns the scene entry and not just its window, because RestartLeg needs both: the window for
// the list and the building frame, the view for the screen's own build button. An empty research
// list does not count as a failure here.
vandrel::researchsystem::ResearchOverviewSceneEntry* OpenResearch(JourneyWindow& a_journey) {
    a_journey.Click(400, 360);
    vandrel::researchsystem::ResearchOverviewSceneEntry* research = nullptr;
    Check(a_journey.RunUntil([&] {
        research = a_journey.Engine()
                       .FindObjectOfType<vandrel::researchsystem::ResearchOverviewSceneEntry>();
        return research != nullptr && research->Window() != nullptr &&
               research->View() != nullptr && research->Window()->ObjectEnabled();
    }),
          "a click on the research terminal opens the research screen");
    a_journey.Host().Run(10);
    return research != nullptr && research->Window() != nullptr && research->View() != nullptr
               ? research
               : nullptr;
}

// The research listed on the shown tab, in order.
std::vector<Key> Listed(const vandrel::researchsystem::ResearchOverviewWindow& a_window) {
    // The ids are copied, so the list taken before the restart can still be used once that window
    // is gone.
    std::vector<Key> ids;
    for (const auto& item : a_window.ResearchList()->Items()) {
        ids.push_back(item->Id());
    }
    return ids;
}

// The top bar's back button over a screen of the room, or in the room itself.
void Back(JourneyWindow& a_journey) {
    // The same spot has two effects: over a screen it returns to the room, in the room it leaves
    // for the campaign selection. The caller must know which one is on top.
    a_journey.Click(40, 570);
}

// For use with a screen open over the room. Called in the room itself, the click would lead to the
// campaign selection and the wait for "BaseUI" would fail.
bool BackToTheRoom(JourneyWindow& a_journey) {
    Back(a_journey);
    return a_journey.RunUntilTop(Key("BaseUI"), 120);
}

// The Council's or the Vuzu's button of the campaign selection, clicked; the room loads.
bool ChooseFaction(JourneyWindow& a_journey, bool a_council) {
    const auto& button = a_council ? menu::kCouncilButton : menu::kVuzuButton;
    a_journey.Click(button.x + button.width / 2.0F, button.y + 40.0F);
    // The room object must exist before its UI is awaited; if the first wait fails, the second is
    // skipped. The result is returned unchecked so that each caller can word its own message.
    const bool loaded = a_journey.RunUntil([&] { return a_journey.Room() != nullptr; }) &&
                        a_journey.RunUntilTop(Key("BaseUI"), 300);
    a_journey.Host().Run(10);
    return loaded;
}

}  // namespace

// Expects the Council's room to be on top. False means that a screen or room needed for the next
// steps did not open; a failed Check alone does not change the result.
bool RestartLeg(JourneyWindow& a_journey) {
    // 20. A deck build and a research build, started by clicks.
    auto* decks = OpenDecks(a_journey);
    if (decks == nullptr) {
        return false;
    }
    // Held by value because the key is needed for stock queries after the restart, when this
    // overview no longer exists.
    const Key deck = decks->Decks().front()->Deck()->Id();
    Check(a_journey.ClickNamed("BuildButton"), "the deck overview's build button is on screen");
    const platform::SceneObject* firstRow =
        a_journey.ViewOfType<vandrel::deck::engine::DeckEntryKBehavior>(decks->Decks().front());
    // The row's button is clicked after the overview's own. The conditional keeps *firstRow from
    // being dereferenced when the row has no view.
    Check(a_journey.ClickObject(firstRow != nullptr
                                    ? JourneyWindow::Descendant(*firstRow, "DeckEntry.Build")
                                    : nullptr),
          "the first row's build button is on screen");
    Check(decks->DeckBuildingFrame()->ObjectEnabled(), "the deck build runs");
    Check(BackToTheRoom(a_journey), "back from the deck overview");

    auto* research = OpenResearch(a_journey);
    if (research == nullptr) {
        return false;
    }
    const auto& window = *research->Window();
    const platform::SceneObject& screen = research->View()->Object();
    const platform::SceneObject* build = nullptr;
    // Looks at the screen's direct children only, because the list entries have a "BuildButton" of
    // their own, reached below through Descendant. If several active children match, the last one
    // is taken.
    for (std::size_t i = 0; i < screen.ChildCount(); ++i) {
        if (screen.Child(i)->Name() == "BuildButton" && screen.Child(i)->ActiveInHierarchy()) {
            build = screen.Child(i);
        }
    }
    Check(a_journey.ClickObject(build), "the research screen's build button is on screen");
    const std::vector<Key> before = Listed(window);
    Key started;
    // Tries the entries in order until one starts a build. If the first entry's click leaves the
    // building frame disabled and the second's enables it, started becomes the second's id.
    for (const auto& item : window.ResearchList()->Items()) {
        const auto entry =
            std::dynamic_pointer_cast<vandrel::researchsystem::ResearchListEntry>(item);
        // Items that are not a ResearchListEntry get no view. A non-null view therefore also
        // proves that entry is non-null, which the use of entry->Id() below relies on.
        const platform::SceneObject* view =
            entry != nullptr
                ? a_journey.ViewOfType<vandrel::researchsystem::engine::ResearchListEntryKBehavior>(
                      item)
                : nullptr;
        // The order matters: an empty started comes first, so nothing more is clicked once a build
        // runs, and the frame is read only after the click that should enable it.
        if (started == Key() && view != nullptr &&
            a_journey.ClickObject(JourneyWindow::Descendant(*view, "BuildButton")) &&
            window.ResearchBuildingFrame()->ObjectEnabled()) {
            started = entry->Id();
        }
    }
    Check(started != Key(), "an entry's build button starts a research build");
    // An empty path skips the picture checks, here and at the other shots, while the checks on
    // data and objects still run.
    if (const std::string path = a_journey.Shot("research_building"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({596, 120, 194, 410}, Bright) > 50,
              "the running research is drawn with its texts");
    }
    Check(BackToTheRoom(a_journey), "back from the research screen");
    // Read after both builds were started, so whatever they cost at the start is already in the
    // figure that the restart must keep.
    const std::int64_t rad = a_journey.StoredRad();
    // A negative result counts as no copies. With -1 stored, stock is 0, and the finished build
    // must then bring the stored value to 1.
    const std::int64_t stock = std::max<std::int64_t>(a_journey.StoredStock(deck), 0);
    Check(Progresses(a_journey, "Deck") == 1 && Progresses(a_journey, "Research") == 1,
          "both builds are stored as running");
    // Baseline for the check after the restart: with 3 rows now, exactly 4 are expected then,
    // which also shows that the older rows survived.
    const std::int64_t completed = a_journey.Scalar("SELECT COUNT(*) FROM ResearchCompleted");

    // The game closes; 20 s pass; it starts again and the person chooses the Council.
    Store().RemoveConfig(Key("Faction"));
    (void)kel::scene::SceneStack::Instance()->Push(Key("Main"), true, kel::scene::PushMode::Single);
    // Long enough for the research to end and too short for the 45 s deck build. The progress
    // check and the later advance of 26 s both depend on this 20.
    a_journey.Clock().AdvanceSeconds(20);
    Check(a_journey.RunUntilTop(Key("CampaignSelection")),
          "the new start opens the campaign selection");
    Check(ChooseFaction(a_journey, true), "a click on the Council opens its headquarters again");
    auto* room = a_journey.Room();
    if (room == nullptr) {
        return false;
    }
    Check(a_journey.StoredRad() == rad, "the same Rad stored");
    // Compared with the bare digits, so the label must show the number without separators or a
    // unit.
    Check(room->Controller()->BaseUI()->RadViewFrame()->RadLabel()->Text() == std::to_string(rad),
          "the same Rad shown");
    if (const std::string path = a_journey.Shot("restarted"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(400, 150, kBridge) && shot.Is(548, 224, kMarker),
              "the room is drawn again");
        Check(shot.Loaded() && shot.Count({550, 570, 110, 26}, Bright) > 10,
              "the balance is drawn");
    }
    // The deck build has run only 20 of its 45 s, so no copy may have been added yet.
    Check(std::max<std::int64_t>(a_journey.StoredStock(deck), 0) == stock, "the same stock");
    Check(Completed(a_journey, started) == 1, "the research ended while closed is completed");
    Check(a_journey.Scalar("SELECT COUNT(*) FROM ResearchCompleted") == completed + 1,
          "the research completed before is kept");
    Check(Progresses(a_journey, "Research") == 0, "no research runs any more");
    Check(Progresses(a_journey, "Deck") == 1, "the deck build goes on");

    research = OpenResearch(a_journey);
    if (research == nullptr) {
        return false;
    }
    Check(!research->Window()->ResearchBuildingFrame()->ObjectEnabled(),
          "the research screen shows no running build");
    // The started research must be missing from the new list. The test that the earlier list was
    // not empty shows that the screen did offer research before.
    const std::vector<Key> after = Listed(*research->Window());
    Check(std::find(after.begin(), after.end(), started) == after.end() && !before.empty(),
          "the completed research is no longer offered");
    Check(BackToTheRoom(a_journey), "back from the research screen");

    decks = OpenDecks(a_journey);
    if (decks == nullptr) {
        return false;
    }
    // This reference is used until the build has completed, so the overview must stay open up to
    // that check.
    const auto& frame = *decks->DeckBuildingFrame();
    Check(frame.ObjectEnabled(), "the running deck build is shown");
    const float progress = frame.Progressbar()->Value();
    // 20 / 45 is about 0.444, so values between 0.394 and 0.494 pass, which is 17.75 to 22.25 s of
    // build time. A build begun anew at the restart would be near 0 and fail.
    Check(progress > 20.0F / 45.0F - 0.05F && progress < 20.0F / 45.0F + 0.05F,
          "the deck build kept its progress: " + std::to_string(progress));
    if (const std::string path = a_journey.Shot("deck_build_goes_on"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(790, 300, kDeckWindow), "the deck overview is drawn");
    }
    // 20 + 26 = 46 s, one second past the end of the build. It completes while its overview is
    // open, unlike the research, which ended while the game was closed.
    a_journey.Clock().AdvanceSeconds(26);
    Check(a_journey.RunUntil([&] { return !frame.ObjectEnabled(); }, 180),
          "the deck build completes at its time");
    Check(a_journey.StoredStock(deck) == stock + 1, "the stock rises by one copy");
    Check(BackToTheRoom(a_journey), "back from the deck overview");

    // 21. The room's back button drops the faction; Vuzu has its own files and room.
    const std::int64_t councilRad = a_journey.StoredRad();
    // Makes sure that no screen lies over the room, since the next click would otherwise only
    // close that screen.
    Check(a_journey.AtBridge(), "the room shows the bridge");
    Back(a_journey);
    Check(a_journey.RunUntilTop(Key("CampaignSelection")), "back leads to the campaign selection");
    Check(!Store().ContainsConfig(Key("Faction")), "the faction is forgotten");
    if (const std::string path = a_journey.Shot("campaign_again"); !path.empty()) {
        const Screenshot shot(path);
        // Samples each button at half its width and 20 below its top edge; ChooseFaction clicks 40
        // below it.
        const auto middle = [](const auto& a_button) {
            return std::pair<int, int>{static_cast<int>(a_button.x + a_button.width / 2),
                                       static_cast<int>(a_button.y) + 20};
        };
        const auto [cx, cy] = middle(menu::kCouncilButton);
        const auto [vx, vy] = middle(menu::kVuzuButton);
        Check(shot.Loaded() && shot.Is(cx, cy, menu::kCouncilColor) &&
                  shot.Is(vx, vy, menu::kVuzuColor),
              "both factions are offered again");
    }
    // Kept as a copy because UserBase() names the Vuzu's file after the next line, and the
    // Council's file is read once more below.
    const std::filesystem::path councilBase = a_journey.UserBase();
    // Switches only the journey's own helpers to the Vuzu's file. The game learns of the faction
    // through the click, which the check on the stored configuration proves.
    a_journey.SetFaction("Vuzu");
    // Must come before the click: only then does the later existence check show that choosing the
    // faction made the file.
    Check(!std::filesystem::exists(a_journey.UserBase()), "no Vuzu headquarters file yet");
    Check(ChooseFaction(a_journey, false), "a click on the Vuzu opens its headquarters");
    Check(Store().ContainsConfig(Key("Faction")) &&
              Store().RetrieveConfig<Key>(Key("Faction")) == Key("Vuzu"),
          "the Vuzu is stored as the faction");
    Check(std::filesystem::exists(a_journey.UserBase()), "the Vuzu's headquarters file is made");
    // The expected balance is read from the packaged database, so the test follows that file's
    // content instead of a fixed number.
    const std::int64_t packaged =
        ScalarOf(std::filesystem::path(VANDREL_RESOURCES_DIR) / "DB" / "VuzuUserBase.db",
                 "SELECT Value FROM Stat WHERE IdKey = " + std::to_string(Key("Base").Hash()) +
                     " AND StatKey = " + std::to_string(Key("Rad").Hash()));
    // A negative packaged value fails even if the stored one is equal, so two failed reads cannot
    // pass as a match.
    Check(packaged >= 0 && a_journey.StoredRad() == packaged, "the Vuzu's own Rad");
    Check(ScalarOf(councilBase,
                   "SELECT Value FROM Stat WHERE IdKey = " + std::to_string(Key("Base").Hash()) +
                       " AND StatKey = " + std::to_string(Key("Rad").Hash())) == councilRad,
          "the Council's file is left alone");
    // Fetched again, because the earlier pointer belongs to the Council's room.
    room = a_journey.Room();
    Check(room != nullptr && room->Controller()->BaseUI()->RadViewFrame()->RadLabel()->Text() ==
                                 std::to_string(packaged),
          "the Vuzu's balance is shown");
    if (const std::string path = a_journey.Shot("vuzu"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(545, 550, kBar) && shot.Is(548, 224, kMarker),
              "the Vuzu's room is drawn with its top bar and terminals");
    }
    // Nothing after this depends on the overview, so a null result skips the list check and the
    // leg still returns true; the failed opening is reported by the Check inside OpenDecks.
    decks = OpenDecks(a_journey);
    if (decks != nullptr) {
        std::vector<std::string> names;
        for (const auto& row : decks->Decks()) {
            names.push_back(row->DeckConfiguration()->ConfigName());
        }
        // Compares the whole list, so an extra deck, a missing one or another order fails.
        Check(names == std::vector<std::string>{"Skarn's Brood", "Ixa's Swarm"},
              "the deck overview lists the Vuzu's decks");
        Check(BackToTheRoom(a_journey), "back from the deck overview");
    }
    return true;
}

}  // namespace journey
