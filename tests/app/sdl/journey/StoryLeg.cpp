// Steps 11, 12, 14, 15, 16 and 19 of the journey, one match against the computer: the mission
// terminal opens the map (markers in their kind's colour, a briefing with its gains and pains,
// back hides the map); the harbour's briefing starts its story lobby (closed and opened again),
// where the computer's deck shows and the person chooses a deck (buying a copy there when he
// has none) and starts the level with a double tap that uses up one copy; the level's first
// turn (both heroes, the countdown, the Rad, the build cards, the mini map); the person's turn
// through every mode's button, a refused one showing its message; the computer's turn and the
// person's again, where the unit built moves; the back button gives up, the end dialog returns
// to the headquarters. The pieces are found through the models' views and tapped where a
// person sees them (JourneyWindow::Tap), never at fixed places; what no tap reaches is noted.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

#include "JourneyLegs.h"
#include "battlefield/game/target/engine/NodeTargetViewKBehavior.h"
#include "content/ui/control/engine/ActionBarFrameKBehavior.h"
#include "gameflow/hud/GameEndDialog.h"
#include "gameflow/hud/GameUISceneEntry.h"
#include "gameflow/hud/GameWindow.h"
#include "gameflow/hud/InGameUI.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/hud/scenes/HudLayout.h"
#include "gameflow/hud/scenes/TargetViewLayout.h"
#include "gameflow/level/GameController.h"
#include "gameflow/level/LevelSceneEntry.h"
#include "gameflow/lobby/MissionMapConfigFrame.h"
#include "gameflow/lobby/MissionMapConfigurationSceneEntry.h"
#include "gameflow/lobby/scenes/MissionMapConfigurationScene.h"
#include "gameflow/minimap/engine/MiniMapKBehavior.h"
#include "gameflow/missionsystem/MissionMap.h"
#include "gameflow/missionsystem/MissionMapSceneEntry.h"
#include "gameflow/missionsystem/engine/MissionMapKBehaviors.h"
#include "headquarters/base/BaseRoomHUD.h"
#include "headquarters/base/engine/BaseRoomKBehaviors.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "headquarters/ui/InstantFinishDialog.h"
#include "headquarters/ui/InsufficientDialog.h"
#include "platform/engine/Camera.h"
#include "platform/engine/WorldShape.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/game/ui/UIMessageSystem.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/engine/ColorDB.h"
#include "ui/ui/engine/DragButtonControlKBehavior.h"

namespace journey {

namespace {

using kel::structure::Key;
using vandrel::gameui::GameUIMode;
namespace hud = vandrel::hud::scenes;

// The four colours below are compared with screenshot pixels through Near and CountOf. They have
// to match what the windows draw to within three steps a channel, so a restyled window needs its
// colour changed here too.
constexpr Color kBriefing{0.12F, 0.13F, 0.16F, 1.0F};
constexpr Color kBriefingRow{0.18F, 0.20F, 0.26F, 1.0F};
constexpr Color kLobbyCard{0.32F, 0.38F, 0.50F, 1.0F};
constexpr Color kEndDialog{0.12F, 0.14F, 0.20F, 1.0F};
// A marker whose middle has a screen y of 540 or more is left out of the picture check in
// MissionMap, though its colour key is still compared.
constexpr float kMapBottom = 540.0F;

// Compares red, green and blue and ignores alpha. The wanted channel is scaled to 0..255 and cut
// to a whole number, then three steps either way are allowed: 0.12 gives 30.6, cut to 30, so 27 to
// 33 pass.
bool Near(const SDL_Color& a_seen, Color a_color) {
    const auto channel = [](Uint8 a_value, float a_wanted) {
        return std::abs(static_cast<int>(a_value) - static_cast<int>(a_wanted * 255.0F)) <= 3;
    };
    return channel(a_seen.r, a_color.r) && channel(a_seen.g, a_color.g) &&
           channel(a_seen.b, a_color.b);
}

// How many pixels of the colour the rectangle holds.
int CountOf(const Screenshot& a_shot, const platform::Rect& a_rect, Color a_color) {
    // The rectangle is cut to the window first, because a view may lie partly outside it. With x =
    // -10 and width 50 the right edge is 40, so the cut rectangle starts at 0 and is 40 wide, not
    // 50.
    const platform::Rect screen{
        std::max(a_rect.x, 0.0F), std::max(a_rect.y, 0.0F),
        std::min(a_rect.Right(), static_cast<float>(kWidth)) - std::max(a_rect.x, 0.0F),
        std::min(a_rect.Top(), static_cast<float>(kHeight)) - std::max(a_rect.y, 0.0F)};
    // A view wholly beyond an edge leaves a width or height of zero or less after the cut. It
    // counts as no pixels and the picture isn't read.
    if (screen.width <= 0.0F || screen.height <= 0.0F) {
        return 0;
    }
    return a_shot.Count(screen,
                        [a_color](const SDL_Color& a_seen) { return Near(a_seen, a_color); });
}

platform::Rect RectOf(const platform::SceneObject& a_object) {
    return platform::RectTransform::ScreenRectOf(a_object);
}

// The screen rectangle of the first active object of the name; false when there is none.
bool RectNamed(platform::Engine& a_engine, const std::string& a_name, platform::Rect& a_rect) {
    // With several active objects of the same name, the order in which the engine returns them
    // decides which one wins. Inactive ones are passed over, and a_rect keeps its old value when
    // nothing fits.
    for (auto* rect : a_engine.FindObjectsOfType<platform::RectTransform>()) {
        if (rect->Object().Name() == a_name && rect->Object().ActiveInHierarchy()) {
            a_rect = RectOf(rect->Object());
            return true;
        }
    }
    return false;
}

// Null while the engine holds no such object, so callers test the result before they use its
// window.
vandrel::missionsystem::MissionMapSceneEntry* MapEntry(JourneyWindow& a_journey) {
    return a_journey.Engine().FindObjectOfType<vandrel::missionsystem::MissionMapSceneEntry>();
}

// Opens the mission map and the mission's briefing by taps on its marker and start button.
bool OpenBriefing(JourneyWindow& a_journey, const Key& a_mission) {
    // Failures are returned here rather than reported one by one; StoryLobby turns the result into
    // a single check.
    if (!a_journey.OpenTerminal(Key("MissionMap"))) {
        return false;
    }
    auto* entry = MapEntry(a_journey);
    // The entry is looked up once, before the wait. If it is null the wait simply runs to its
    // limit and gives false, and on success the entry, its window and the marker can be
    // dereferenced below.
    if (!a_journey.RunUntil([&] {
            return entry != nullptr && entry->Window() != nullptr &&
                   a_journey.MissionMarker(a_mission) != nullptr;
        })) {
        return false;
    }
    a_journey.Host().Run(5);
    auto* marker = a_journey.MissionMarker(a_mission);
    // The order matters: the tap on the marker expands its details, and the start button belongs
    // to the expanded marker. If the tap fails, the second click isn't tried.
    if (!a_journey.Tap(marker->Object()) ||
        !a_journey.ClickViewOf(marker->MissionView()->StartButton())) {
        return false;
    }
    const auto& briefing = entry->Window()->MissionDetailWindow();
    // An open briefing is not enough, since it could show another mission; its mission has to be
    // the very object the tapped marker carries.
    return a_journey.RunUntil([&] { return briefing->ObjectEnabled(); }, 30) &&
           briefing->Mission() == marker->MissionView()->Payload();
}

// 11. The mission map: markers in their kind's colour, the harbour's briefing with its gains
// and pains, closed; back hides the map.
bool MissionMap(JourneyWindow& a_journey) {
    Check(a_journey.OpenTerminal(Key("MissionMap")),
          "a tap on the mission terminal opens the map");
    auto* entry = MapEntry(a_journey);
    Check(a_journey.RunUntil([&] {
        return entry != nullptr && entry->Window() != nullptr &&
               !entry->Window()->MissionTargetSystem()->TargetViews().empty();
    }),
          "the map offers its missions");
    // A failed Check is recorded and the run goes on, so a pointer needed further down gets its
    // own test and an early return. The same pairing of Check and return recurs in the functions
    // below.
    if (entry == nullptr || entry->Window() == nullptr) {
        return false;
    }
    a_journey.Host().Run(5);
    // Pairs the start of a mission's id with the colour key its marker must have. An id that fits
    // no row skips this comparison but still goes through the picture check.
    const struct {
        const char* prefix;
        const char* color;
    } kinds[] = {{"Mission.Story.", "Color.Cyan"},
                 {"Mission.Hotseat.", "Color.Orange"},
                 {"Mission.Multiplayer.", "Color.Magenta"},
                 {"Mission.Wave.", "Color.Red"}};
    if (const std::string path = a_journey.Shot("missionmap"); !path.empty()) {
        const Screenshot shot(path);
        int seen = 0;
        for (auto* view :
             a_journey.Engine()
                 .FindObjectsOfType<vandrel::missionsystem::engine::MissionTargetViewKBehavior>()) {
            const auto& marker = view->MissionView();
            // Views without a marker or a mission, and hidden ones, are not checked and not
            // counted in seen.
            if (marker == nullptr || marker->Payload() == nullptr ||
                !view->Object().ActiveInHierarchy()) {
                continue;
            }
            const std::string id = marker->Payload()->Id().FullPath();
            for (const auto& kind : kinds) {
                // Searching backwards from position 0 can only match at the very start, which
                // makes this a prefix test: "Mission.Story.SaltHarbour" fits "Mission.Story." and
                // must therefore be "Color.Cyan".
                if (id.rfind(kind.prefix, 0) == 0) {
                    Check(marker->Color() == Key(kind.color), id + " has its kind's colour");
                }
            }
            const platform::Vector2 at = Middle(view->Object());
            if (at.x < 0.0F || at.x >= static_cast<float>(kWidth) || at.y < 0.0F ||
                at.y >= kMapBottom) {
                continue;  // beyond the map's view, where its arrow points
            }
            // The pixel is compared with the colour the marker itself declares. Together with the
            // table above this covers both halves: the right key for the kind, and that key really
            // drawn at the marker's middle.
            const Color color = kel::ui::engine::ColorDB::Instance()->FindColor(marker->Color());
            Check(shot.Loaded() && shot.Is(static_cast<int>(at.x), static_cast<int>(at.y), color),
                  id + "'s marker is drawn in its colour");
            ++seen;
        }
        // Without a minimum the loop could pass by finding nothing to check. The count covers the
        // markers compared with the picture, whether or not their pixel matched.
        Check(seen >= 5, "the markers on screen: " + std::to_string(seen));
        // The strip covers x 740 to 800 and y 24 to 516, the right edge of the picture.
        Check(shot.Loaded() && shot.Count({740, 24, 60, 492}, Red) > 200,
              "a red arrow at the right edge points at the wave mission beyond it");
    }

    const Key harbour("Mission.Story.SaltHarbour");
    auto* marker = a_journey.MissionMarker(harbour);
    Check(marker != nullptr, "the harbour is on the map");
    if (marker == nullptr) {
        return false;
    }
    // The tap has to come first in the condition: the detail view is read only after the tap has
    // been made, and would still be closed before it.
    Check(a_journey.Tap(marker->Object()) && marker->MissionView()->DetailView()->ObjectEnabled(),
          "a tap expands the harbour");
    Check(a_journey.ClickViewOf(marker->MissionView()->StartButton()),
          "the harbour's start button is on screen");
    const auto& briefing = entry->Window()->MissionDetailWindow();
    Check(a_journey.RunUntil([&] { return briefing->ObjectEnabled(); }, 30) &&
              briefing->Mission() == marker->MissionView()->Payload(),
          "its start button opens the harbour's briefing");
    // The ids are gathered into a list so that one comparison covers content, number and order. An
    // extra outcome, a missing one or a pain listed before a gain fails the check.
    std::vector<std::string> outcomes;
    for (const auto& item : briefing->OutcomeModel()->Values()) {
        outcomes.push_back(item->Id().FullPath());
    }
    Check(outcomes == std::vector<std::string>{"Gain.Rad", "Gain.Research", "Pain.Rad"},
          "the briefing lists the gains, then the pain");
    if (const std::string path = a_journey.Shot("briefing"); !path.empty()) {
        const Screenshot shot(path);
        const platform::SceneObject* frame = a_journey.ViewOf(briefing);
        Check(frame != nullptr && shot.Loaded() && CountOf(shot, RectOf(*frame), kBriefing) > 20000,
              "the briefing is drawn over the map");
        // Three outcome rows of 520 x 26, their texts over part of them.
        platform::Rect rows{};
        (void)RectNamed(a_journey.Engine(), "OutcomeList", rows);
        // The three full rows would give 3 x 520 x 26 = 40560 pixels; more than 2 x 400 x 20 =
        // 16000 are asked for, which leaves room for the texts. If the list isn't found, rows
        // stays empty, the count is 0 and the check fails.
        Check(shot.Loaded() && CountOf(shot, rows, kBriefingRow) > 2 * 400 * 20,
              "the briefing's outcome rows are drawn: " +
                  std::to_string(shot.Loaded() ? CountOf(shot, rows, kBriefingRow) : 0));
        Check(shot.Loaded() && frame != nullptr && shot.Count(RectOf(*frame), Bright) > 300,
              "the briefing's texts are drawn");
    }
    Check(a_journey.ClickNamed("CloseButton"), "the briefing's close button is on screen");
    Check(!briefing->ObjectEnabled(), "the close button closes the briefing");

    Check(a_journey.ClickNamed("BackButton"), "the top bar's back button is on screen");
    Check(a_journey.RunUntilTop(Key("BaseUI"), 120), "back returns to the room");
    // The entry found at the start is read again after the return to the room, so this relies on
    // the map's entry staying alive while it is hidden.
    Check(entry->Window()->MissionTargetSystem()->TargetViews().empty(), "back hides the map");
    if (const std::string path = a_journey.Shot("mapback"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(400, 150, kBridge), "the bridge is drawn again");
    }
    // StoryLobby opens the mission terminal from the room again, so the leg goes on only if the
    // bridge is back on screen.
    return a_journey.AtBridge();
}

// Buys a copy of the row's deck in the deck choice, through the shop when short of Rad.
void BuyCopy(JourneyWindow& a_journey, const vandrel::decksystem::DeckSelectionWindow& a_decks,
             const vandrel::deck::DeckEntryPtr& a_row) {
    // The purchase has two courses. With enough Rad, one click on the apply button completes it.
    // When short, that click brings up the second dialog, which leads to the shop, and afterwards
    // the same apply button has to be clicked again.
    Check(a_journey.ClickViewOf(a_row->BuildButton()), "the row offers a copy to buy");
    const auto& finish = a_decks.FinishDialog();
    Check(a_journey.RunUntil([&] { return finish->ObjectEnabled(); }, 30),
          "the buy's dialog opens");
    Check(a_journey.ClickViewOf(finish->ApplyButton()), "the buy's apply button is on screen");
    const auto& insufficient = a_decks.InsufficientRadDialog();
    // No second dialog means the balance was enough and the first confirmation already bought the
    // copy. The caller checks the stored stock in either case.
    if (!insufficient->ObjectEnabled()) {
        return;
    }
    Check(a_journey.ClickViewOf(insufficient->ApplyButton()),
          "short of Rad: the dialog's shop button is on screen");
    Check(a_journey.RunUntilTop(Key("RadBuyWindow"), 300), "the shop opens");
    a_journey.Host().Run(3);
    Check(a_journey.ClickNamed("Rad3500Button"), "the shop's largest offer is on screen");
    // The shop only adds the Rad; the copy isn't bought yet. The buy's dialog has to be open again
    // before its apply button can be clicked a second time.
    Check(a_journey.RunUntil([&] { return finish->ObjectEnabled(); }, 60),
          "the buy is offered again");
    Check(a_journey.ClickViewOf(finish->ApplyButton()), "the buy is confirmed");
}

// 12. The story lobby: the computer's deck shown; the person's deck chosen (bought first when
// it has no copy); the start uses up one copy once and loads the level.
bool StoryLobby(JourneyWindow& a_journey, Key& a_deck, std::int64_t& a_stock) {
    // a_deck and a_stock are results, read by ToTheEnd after the match. They are complete only
    // when this function returns true: an early return can leave the deck set and the stock still
    // at the caller's value.
    Check(OpenBriefing(a_journey, Key("Mission.Story.SaltHarbour")),
          "the map opens again with the harbour's briefing");
    auto* map = MapEntry(a_journey);
    if (map == nullptr || map->Window() == nullptr) {
        return false;
    }
    Check(a_journey.ClickViewOf(map->Window()->MissionDetailWindow()->ApplyButton()),
          "the briefing's start button is on screen");
    // Held here: the level unloads the lobby's scene.
    std::shared_ptr<vandrel::lobby::MissionMapConfigFrame> held;
    Check(a_journey.RunUntil([&] {
        auto* entry = a_journey.Engine()
                          .FindObjectOfType<vandrel::lobby::MissionMapConfigurationSceneEntry>();
        // Looked up anew on each poll, because the scene's entry may appear before its frame does.
        // A missing entry or a frame of another type gives null, and the wait goes on until a
        // frame with two player rows is there.
        held =
            entry != nullptr
                ? std::dynamic_pointer_cast<vandrel::lobby::MissionMapConfigFrame>(entry->Frame())
                : nullptr;
        return held != nullptr && held->PlayerEntries().size() == 2U;
    }),
          "the briefing's start opens the story lobby with both players");
    if (held == nullptr || held->PlayerEntries().size() != 2U) {
        return false;
    }
    // A plain view of the frame that held keeps alive, usable until this function returns even
    // when the lobby's scene is gone.
    const vandrel::lobby::MissionMapConfigFrame* lobby = held.get();
    a_journey.Host().Run(10);

    // The lobby's close button leaves it for the briefing below; its start opens it again.
    const platform::SceneObject* frame = a_journey.ViewOf(held);
    // The search starts at the lobby's own frame because the briefing below it has a "CloseButton"
    // as well, the one MissionMap clicks by name. A search over the whole engine could meet the
    // wrong one.
    const platform::SceneObject* close =
        frame != nullptr ? JourneyWindow::Descendant(*frame, "CloseButton") : nullptr;
    Check(close != nullptr && a_journey.Tap(*close), "the lobby's close button is on screen");
    const auto& briefing = map->Window()->MissionDetailWindow();
    Check(a_journey.RunUntil([&] { return !lobby->ObjectEnabled(); }, 60) &&
              briefing->ObjectEnabled(),
          "the close button leaves the lobby for the briefing");
    Check(a_journey.ClickViewOf(briefing->ApplyButton()), "the briefing's start is on screen again");
    // The wait looks at the frame from the first opening, so it expects the lobby to show that
    // same object again rather than a new one. The rows are counted once more because the next
    // lines index them.
    Check(a_journey.RunUntil(
              [&] { return lobby->ObjectEnabled() && lobby->PlayerEntries().size() == 2U; }),
          "the briefing's start opens the lobby again");
    if (lobby->PlayerEntries().size() != 2U) {
        return false;
    }
    a_journey.Host().Run(10);
    // Row 0 is the person and row 1 the computer, the same order in which Match reads the level's
    // player inputs. Both are fetched after the second opening, not kept from the first.
    const auto human = lobby->PlayerEntries()[0];
    const auto computer = lobby->PlayerEntries()[1];
    Check(!computer->DeckCards()->Items().empty(), "the computer's deck is listed");
    // First half of a pair: the start is inactive now and must be active once a deck is chosen, as
    // checked further down.
    Check(!lobby->StartGameButton()->Active(), "no start before the person's deck");
    if (const std::string path = a_journey.Shot("lobby"); !path.empty()) {
        const Screenshot shot(path);
        const platform::SceneObject* row = a_journey.ViewOf(computer);
        Check(row != nullptr && shot.Loaded() && CountOf(shot, RectOf(*row), kLobbyCard) > 2000,
              "the computer's deck's cards are drawn in its row");
        const platform::SceneObject* own = a_journey.ViewOf(human);
        Check(own != nullptr && shot.Loaded() &&
                  CountOf(shot, RectOf(*own), vandrel::lobby::scenes::kPlayerRow) > 20000,
              "the person's row is drawn");
    }

    // The rows' names and factions show whole: their layouts leave nothing out.
    for (const auto& row : {human, computer}) {
        for (const auto& label : {row->Name(), row->Faction()}) {
            const platform::SceneObject* view = a_journey.ViewOf(label);
            // A label without a view or a text widget ends up with an empty PlacedText, and the
            // test for a null layout below then turns that into a failed check.
            const auto* text =
                view != nullptr ? view->GetBehavior<platform::TextWidget>() : nullptr;
            const platform::PlacedText placed =
                text != nullptr ? text->Place() : platform::PlacedText{};
            Check(placed.layout != nullptr && !placed.layout->lines.empty() &&
                      !placed.layout->truncated,
                  "the row's \"" + label->Text() + "\" shows whole");
        }
    }
    Check(a_journey.ClickViewOf(human->SelectButton()), "the person's row is on screen");
    const auto& decks = lobby->DeckSelectionWindow();
    // The window being open does not yet mean that its list is filled, so both are waited for. The
    // first row is taken below and needs at least one entry.
    Check(a_journey.RunUntil([&] { return decks->ObjectEnabled() && !decks->Decks().empty(); }),
          "the person's row opens the deck choice");
    if (decks->Decks().empty()) {
        return false;
    }
    a_journey.Host().Run(5);
    const auto row = decks->Decks().front();
    a_deck = row->DeckConfiguration()->ConfigId();
    // A stock below zero counts as none, so 0 and -1 both lead to the purchase. A deck that
    // already has copies skips it, and the journey works with either starting stock.
    if (std::max<std::int64_t>(a_journey.StoredStock(a_deck), 0) == 0) {
        Check(!row->SelectButton()->ObjectEnabled(), "a deck without a copy cannot be chosen");
        BuyCopy(a_journey, *decks, row);
        // Exactly one, because this branch is entered only when there was no copy before.
        Check(a_journey.StoredStock(a_deck) == 1, "the copy bought is stored");
        a_journey.Host().Run(3);
    }
    if (const std::string path = a_journey.Shot("deckchoice"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({0, 0, 800, 540}, Bright) > 200,
              "the deck choice's rows are drawn");
    }
    // This is the row fetched before a possible purchase, so the choice has to keep it in use
    // after a copy is bought. Its select button was disabled without a copy and must take the
    // click now.
    Check(a_journey.ClickViewOf(row->SelectButton()), "the row's select button is on screen");
    Check(a_journey.RunUntil([&] { return !decks->ObjectEnabled(); }, 60),
          "the deck choice closes once a deck is chosen");
    Check(lobby->StartGameButton()->Active(), "with the person's deck the start is offered");
    if (const std::string path = a_journey.Shot("lobbyready"); !path.empty()) {
        const Screenshot shot(path);
        const platform::SceneObject* start = a_journey.ViewOf(lobby->StartGameButton());
        // The yellow is tested by ranges instead of a fixed colour: strong red and green with
        // little blue. More than 2000 such pixels are needed, so a yellow text alone should not be
        // enough.
        Check(start != nullptr && shot.Loaded() &&
                  shot.Count(RectOf(*start),
                             [](const SDL_Color& a_c) {
                                 return a_c.r > 200 && a_c.g > 160 && a_c.b < 110;
                             }) > 2000,
              "the start button turns yellow");
    }

    // Read after a possible purchase and before the start, as the basis for two later checks: the
    // one just below and the one after the match. A copy bought a moment ago makes it 1.
    a_stock = a_journey.StoredStock(a_deck);
    const platform::SceneObject* start = a_journey.ViewOf(lobby->StartGameButton());
    if (start == nullptr) {
        Check(false, "the start button is on screen");
        return false;
    }
    // A double tap within one frame: both taps reach the button before the level replaces the
    // lobby (a later tap would land on the level).
    platform::Vector2 middle{};
    Check(a_journey.TapPoint(*start, middle), "the start button can be tapped");
    // The pointer is moved first and given a frame of its own, so that it already rests on the
    // button when the presses arrive.
    PushMouse(SDL_MOUSEMOTION, middle.x, middle.y);
    a_journey.Host().Run(1);
    for (int tap = 0; tap < 2; ++tap) {
        PushMouse(SDL_MOUSEBUTTONDOWN, middle.x, middle.y);
        PushMouse(SDL_MOUSEBUTTONUP, middle.x, middle.y);
    }
    a_journey.Host().Run(2);
    // With three copies before the start two must be left; one would mean that both taps were
    // charged. The floor at zero treats a negative stock as none, as in the test before the
    // purchase.
    Check(std::max<std::int64_t>(a_journey.StoredStock(a_deck), 0) == a_stock - 1,
          "the start uses up one copy, once: " + std::to_string(a_journey.StoredStock(a_deck)));
    vandrel::level::LevelSceneEntry* level = nullptr;
    // Both the level's controller and the HUD's finished UI are waited for, because Match's
    // constructor reads the two objects. The limit is the longest used here, as a whole level has
    // to load.
    Check(a_journey.RunUntil(
              [&] {
                  level = a_journey.Engine().FindObjectOfType<vandrel::level::LevelSceneEntry>();
                  auto* ui = a_journey.Engine().FindObjectOfType<vandrel::hud::GameUISceneEntry>();
                  return level != nullptr && level->Controller() != nullptr && ui != nullptr &&
                         ui->MadeUI() != nullptr;
              },
              900),
          "the start loads the level");
    return level != nullptr && level->Controller() != nullptr;
}

// The match as the level plays it, and what its screens show.
class Match {
public:
    // Needs the loaded level and its HUD, which StoryLobby waits for. The steps build on each
    // other and run in the order StoryLeg calls them: FirstTurn sets m_person and leaves the build
    // mode open, PersonsTurn sets m_built, MoveTheBuiltUnit moves that unit, and ToTheEnd lets go
    // of the UI.
    explicit Match(JourneyWindow& a_journey) : m_journey(a_journey) {
        m_level = engine().FindObjectOfType<vandrel::level::LevelSceneEntry>();
        m_ui = engine().FindObjectOfType<vandrel::hud::GameUISceneEntry>()->MadeUI();
        m_windowView = engine().FindObjectOfType<vandrel::hud::engine::GameWindowKBehavior>();
        // Refused commands are noted and still shown by the message system.
        m_ui->Hud()->SetFlashSink(
            [this](const Key& a_type, const Key& a_message, const Key& a_space, float a_seconds) {
                // Noted before it is passed on, so the message is recorded even when there is no
                // message system to show it. PersonsTurn reads this list to tell why a button was
                // refused.
                m_flashed.push_back(a_message.FullPath());
                if (auto* messages = kel::game::ui::UIMessageSystem::Instance()) {
                    messages->FlashMainMessage(a_type, a_message, a_space, a_seconds);
                }
            });
    }
    ~Match() {
        // The sink holds this object's address and must not outlive it, so it is removed here.
        // After ToTheEnd m_ui is already null and there is nothing to remove it from.
        if (m_ui != nullptr && m_ui->Hud() != nullptr) {
            m_ui->Hud()->SetFlashSink(nullptr);
        }
    }
    // A copy would share the HUD while the sink still pointed at the first object, and whichever
    // went first would remove the sink for both.
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    [[nodiscard]] bool Ready() const {
        return m_level != nullptr && m_level->Controller() != nullptr && m_ui != nullptr &&
               m_windowView != nullptr;
    }

    // 14. The level's first turn.
    void FirstTurn() {
        const auto& inputs = controller().PlayerInputs();
        Check(inputs.size() == 2U, "the level plays two sides");
        if (inputs.size() != 2U) {
            return;
        }
        // The later steps compare the active player with this one and read its units and Rad, so
        // FirstTurn has to run before them.
        m_person = inputs[0]->Player();
        Check(rounds().ActivePlayer() == m_person, "the person plays first");
        for (const auto& input : inputs) {
            // Exactly one unit: the hero stands ready at the start and nothing else has been built
            // yet.
            Check(input->Player()->BuildUnits().Count() == 1U && input->Player()->Hero() != nullptr,
                  input->Player()->Id().FullPath() + "'s hero is built");
        }
        // Read before the wait for the heroes, since a countdown that has moved on no longer shows
        // 30.
        Check(window().RoundTimeLeftLabel()->Text() == "30",
              "the countdown starts at 30: " + window().RoundTimeLeftLabel()->Text());
        const auto hero = m_person->Hero();
        // A hero that costs 40 would leave 60. The cost is asked of the hero, so another hero or
        // price needs no change here.
        Check(hero != nullptr && m_person->RAD() == 100 - hero->RadCost(),
              "100 Rad to start, the hero's cost paid: " + std::to_string(m_person->RAD()));
        Check(window().RadViewFrame()->RadLabel()->Text() == std::to_string(m_person->RAD()),
              "the Rad view shows the balance");
        // The heroes walk in from their lanes' entries to their slots.
        Check(m_journey.RunUntil([this] { return heroesStand(); }, 240),
              "both heroes' models stand at their slots");
        auto* miniMap = engine().FindObjectOfType<vandrel::minimap::engine::MiniMapKBehavior>();
        Check(miniMap != nullptr && miniMap->Object().ActiveInHierarchy(), "the mini map is shown");
        // Counts the active nodes only; a mini map that is shown but has no nodes in it would pass
        // the check above and fail this one.
        int tiles = 0;
        for (auto* rect : engine().FindObjectsOfType<platform::RectTransform>()) {
            tiles += rect->Object().Name() == "MiniMapNode" && rect->Object().ActiveInHierarchy()
                         ? 1
                         : 0;
        }
        Check(tiles > 0, "the mini map has its nodes: " + std::to_string(tiles));
        if (const std::string path = m_journey.Shot("level"); !path.empty()) {
            const Screenshot shot(path);
            checkLabel(shot, window().RoundTimeLeftLabel(), "the countdown");
            checkLabel(shot, window().RadViewFrame()->RadLabel(), "the Rad balance");
            if (miniMap != nullptr) {
                const platform::Rect rect = RectOf(miniMap->Object());
                // The pixel two steps in from the rectangle's corner serves as the map's
                // background, and whatever differs from it in a channel counts as drawn. No colour
                // of the mini map has to be known here.
                const SDL_Color back =
                    shot.At(static_cast<int>(rect.x) + 2, static_cast<int>(rect.y) + 2);
                Check(shot.Loaded() && shot.Count(rect,
                                                  [back](const SDL_Color& a_c) {
                                                      return a_c.r != back.r || a_c.g != back.g ||
                                                             a_c.b != back.b;
                                                  }) > 300,
                      "the mini map's lanes are drawn");
            }
            for (const auto& input : inputs) {
                const auto unit = input->Player()->Hero();
                const auto* slot = unit != nullptr ? unit->CurrentSlot() : nullptr;
                const platform::WorldShape* shape =
                    slot != nullptr ? unitShapeAt(slot->Object().Position()) : nullptr;
                // A shape is looked up only when the hero has a slot, so testing the shape first
                // also covers the slot used in the second half. The size and colour come from the
                // shape itself, whatever the hero looks like.
                Check(shape != nullptr &&
                          CountOf(shot, seenAt(slot->Object().Position(), shape->Size()),
                                  shape->GetColor()) > 20,
                      input->Player()->Id().FullPath() + "'s hero is drawn on its slot");
            }
        }
        // The build mode opened here is left open on purpose of the sequence: PersonsTurn starts
        // from it and refuses to go on in another mode.
        Check(m_journey.ClickViewOf(bar().BuildUnitButton()), "the build button is on screen");
        Check(mode() == GameUIMode::Build, "the build button opens the build mode");
        Check(!window().BuildUnitFrame()->BuildCards().empty(), "the build mode offers cards");
        if (const std::string path = m_journey.Shot("buildcards"); !path.empty()) {
            const Screenshot shot(path);
            for (const auto& card : window().BuildUnitFrame()->BuildCards()) {
                const platform::SceneObject* view = m_journey.ViewOf(card);
                Check(view != nullptr && CountOf(shot, RectOf(*view), hud::kBuildCard) > 500,
                      "a build card is drawn");
            }
        }
    }

    // 15. The person's turn: a unit built from its card, then every mode's button.
    void PersonsTurn() {
        const auto& cards = window().BuildUnitFrame()->BuildCards();
        if (mode() != GameUIMode::Build || cards.empty()) {
            Check(false, "the turn starts in the build mode with cards");
            return;
        }
        const auto card = cards.front();
        // The number of units and the Rad are noted before the card is used, as the checks after
        // the drag compare against them.
        const std::size_t built = m_person->BuildUnits().Count();
        const std::int32_t rad = m_person->RAD();
        Check(m_journey.ClickViewOf(card->SelectButton()), "the card's face is on screen");
        const platform::SceneObject* strip = m_journey.ViewOf(card->DragButton());
        const auto* drag = strip != nullptr
                               ? strip->GetBehavior<kel::ui::engine::DragButtonControlKBehavior>()
                               : nullptr;
        Check(drag != nullptr && drag->SwipeImage() != nullptr, "the card's handle is on screen");
        if (drag != nullptr && drag->SwipeImage() != nullptr) {
            const platform::Vector2 handle = Middle(drag->SwipeImage()->Object());
            // The drag goes straight along y and 30 beyond the distance the HUD's layout gives for
            // a build, so that it ends clearly past that point and not right on it.
            m_journey.Drag(handle.x, handle.y, 0.0F, hud::kBuildDragDistance + 30.0F);
        }
        Check(m_person->BuildUnits().Count() == built + 1, "the handle pushed out builds the unit");
        // The person had only the hero until now, so the one unit that isn't the hero is the new
        // one. If the build failed, m_built stays null and MoveTheBuiltUnit stops early.
        for (const auto& [id, unit] : m_person->BuildUnits()) {
            if (unit != m_person->Hero()) {
                m_built = unit;
            }
        }
        // Only a drop is asked for, as the price depends on which card came first. The view is
        // then compared with the exact balance.
        Check(m_person->RAD() < rad, "the unit's Rad is paid");
        Check(window().RadViewFrame()->RadLabel()->Text() == std::to_string(m_person->RAD()),
              "the Rad view shows what is left");
        Check(mode() == GameUIMode::CameraMovement, "the build goes back to rest");

        // Each mode's button: the mode, left by the cancel; or a refused command's error.
        const struct {
            const char* name;
            kel::mvc::KComponentPtr button;
            GameUIMode mode;
        } presses[] = {
            {"move", bar().MoveButton(), GameUIMode::UnitMovement},
            {"attack", bar().AttackButton(), GameUIMode::Attack},
            {"ability", bar().AbilityButton(), GameUIMode::Ability},
            {"level up", window().LevelUpButton(), GameUIMode::LevelUp},
            {"build", bar().BuildUnitButton(), GameUIMode::Build},
        };
        // A pass begins at rest and is meant to end there: a refused button never leaves it, an
        // accepted one is cancelled. A mode left open would distort the next button's result.
        for (const auto& press : presses) {
            const std::string name = press.name;
            // Emptied before the press, so that messages of an earlier button aren't taken for
            // this one's.
            m_flashed.clear();
            if (!m_journey.ClickViewOf(press.button)) {
                unreachable(name + " button");
                continue;
            }
            m_journey.Host().Run(2);
            // Still at rest after the click means that the command was refused. Which buttons are
            // refused depends on the match, so either outcome is accepted as long as it is
            // consistent: a refusal with exactly one "Error." message, or the right mode with
            // none.
            if (mode() == GameUIMode::CameraMovement) {
                Check(m_flashed.size() == 1U && m_flashed.front().rfind("Error.", 0) == 0,
                      name + ": the refused command says why: " +
                          (m_flashed.empty() ? std::string("nothing") : m_flashed.front()));
                if (const std::string path = m_journey.Shot("refused_" + name); !path.empty()) {
                    // The message in red over the battlefield, clear of the mini map.
                    const Screenshot shot(path);
                    Check(shot.Loaded() && shot.Count({140, 300, 560, 300}, Red) > 30,
                          name + ": the message is shown");
                }
                continue;
            }
            Check(mode() == press.mode && m_flashed.empty(), name + ": the button opens its mode");
            // This picture is only kept, not examined. The space in "level up" is dropped for its
            // name, which gives "mode_levelup".
            m_journey.Shot(std::string("mode_") + (name == "level up" ? "levelup" : name));
            Check(clickCancel(), name + ": the cancel point is on screen");
            Check(mode() == GameUIMode::CameraMovement, name + ": the cancel leads to rest");
        }
        // The move button in the move mode is refused with the mode's message.
        if (m_journey.ClickViewOf(bar().MoveButton()) && mode() == GameUIMode::UnitMovement) {
            // No node has been tapped in the move mode here, so the button has no chosen path to
            // confirm. MoveTheBuiltUnit shows the other case, where the same second press carries
            // out the move.
            m_flashed.clear();
            (void)m_journey.ClickViewOf(bar().MoveButton());
            Check(m_flashed == std::vector<std::string>{"Error.CantChangeUnit"},
                  "the move button in the move mode is refused");
            (void)clickCancel();
        }
        Check(mode() == GameUIMode::CameraMovement, "the modes end at rest");

        // The Rad gain: the Rad view's gain strip, its handle pushed up.
        const auto& gain = window().RadViewFrame()->GenerateDragButton();
        const platform::SceneObject* gainView = m_journey.ViewOf(gain);
        const auto* gainStrip =
            gainView != nullptr
                ? gainView->GetBehavior<kel::ui::engine::DragButtonControlKBehavior>()
                : nullptr;
        // A missing view or handle is recorded as a failure and the drag is skipped, since there
        // is no point to start it from.
        if (gainStrip == nullptr || gainStrip->SwipeImage() == nullptr) {
            unreachable("Rad gain's drag button");
        } else {
            const std::int32_t before = m_person->RAD();
            const platform::Vector2 from = Middle(gainStrip->SwipeImage()->Object());
            m_journey.Drag(from.x, from.y, 0.0F, 90.0F);
            // Any increase passes; the size of the gain isn't fixed here.
            Check(m_person->RAD() > before, "the Rad gain's drag adds Rad");
        }
    }

    // 16. The skip points end the person's turn; the computer plays; the person's turn again.
    void ComputersTurn() {
        // Two more turns have to begin, the computer's and then the person's. If one turn has
        // begun so far, the count must reach 3. The active player alone would not do, as it is the
        // person before anything has happened.
        const auto begun = rounds().TurnsBegun();
        const auto& computer = controller().PlayerInputs()[1]->Player();
        const std::size_t computerUnits = computer->BuildUnits().Count();
        // At most 120 rounds, so a turn that never ends cannot hold up the journey. An ended match
        // leaves the loop early too.
        for (int i = 0;
             i < 120 &&
             !(rounds().TurnsBegun() >= begun + 2 && rounds().ActivePlayer() == m_person) &&
             !ended();
             ++i) {
            // During the computer's turn the left half is true and nothing is tapped; a frame
            // simply passes. In the person's turn a frame is run only when there was no pip to
            // tap.
            if (rounds().ActivePlayer() != m_person || !clickPip()) {
                m_journey.Host().Run(1);
            }
        }
        // Asked again because the loop may also have stopped at its limit or at the end of the
        // match.
        Check(rounds().TurnsBegun() >= begun + 2 && rounds().ActivePlayer() == m_person,
              "the skip points end the turn; the computer's turn, then the person's again");
        // The computer may build in its turn or not, so more units are fine and fewer are not.
        Check(computer->BuildUnits().Count() >= computerUnits, "the computer keeps its units");
        Check(!ended(), "the match goes on");
        if (const std::string path = m_journey.Shot("again"); !path.empty()) {
            const Screenshot shot(path);
            checkLabel(shot, window().PlayerNameLabel(), "the person's name");
        }
    }

    // The person's turn again: a swipe selects the unit built, the move mode offers the nodes
    // it can reach, a tap on one chooses the path and the move button moves it.
    void MoveTheBuiltUnit() {
        const auto& input = controller().PlayerInputs()[0];
        Check(m_built != nullptr && selectBySwipe(input, m_built),
              "a swipe selects the built unit");
        // Without the selection the move button would act for another unit, and without a built
        // unit there is nothing to follow, so the rest of this step is left out.
        if (m_built == nullptr || input->CurrentActor() != m_built) {
            return;
        }
        // Kept to be compared by address after the move: the unit has moved once its node is a
        // different object.
        const kel::game::map::Node* from = m_built->CurrentNode();
        Check(m_journey.ClickViewOf(bar().MoveButton()) && mode() == GameUIMode::UnitMovement,
              "the move button opens the move mode");
        const auto nodes = offeredNodes();
        Check(!nodes.empty(), "the move mode offers nodes");
        const platform::SceneObject* chosen = nullptr;
        for (const auto* node : nodes) {
            const platform::SceneObject* over = childNamed(node->Object(), "OverView");
            // Nodes are tried from left to right until one gives a path; from then on the first
            // condition stops further taps. A tapped node that gave none is replaced by the next,
            // so chosen ends as the node the path came from.
            if (m_ui->Battle()->SelectedPath() == nullptr && over != nullptr &&
                over->ActiveInHierarchy() && m_journey.Tap(*over)) {
                chosen = &node->Object();
            }
        }
        Check(m_ui->Battle()->SelectedPath() != nullptr, "a tapped node gives a path");
        if (const std::string path = m_journey.Shot("move"); !path.empty()) {
            const Screenshot shot(path);
            Check(chosen != nullptr && CountOf(shot, RectOf(*chosen), hud::kTargetSelected) > 20,
                  "the chosen node shows it is chosen");
        }
        Check(m_journey.ClickViewOf(bar().MoveButton()), "the move button confirms");
        // The move may take some frames after the confirmation, so the change of node is waited
        // for instead of read at once.
        Check(m_journey.RunUntil([&] { return m_built->CurrentNode() != from; }, 60),
              "the unit moved");
        Check(mode() == GameUIMode::CameraMovement, "the move goes back to rest");
    }

    // 19. The back button gives up: the end dialog, the units back in the pool, the return.
    bool ToTheEnd(std::int64_t a_rad, const Key& a_deck, std::int64_t a_stock) {
        // The three arguments are the values from before the match: the stored Rad, the chosen
        // deck and its stock before the start used up a copy.
        Check(m_journey.ClickViewOf(window().BackButton()), "the HUD's back button is on screen");
        m_journey.Host().Run(2);
        Check(ended(), "the back button ends the match");
        const auto dialog = m_ui->Hud()->EndDialog();
        Check(dialog != nullptr && dialog->ObjectEnabled() && dialog->Failed(),
              "the end dialog shows the failed mission");
        if (dialog == nullptr) {
            return false;
        }
        Check(dialog->Message()->Text() == "Defeat",
              "the dialog says so: " + dialog->Message()->Text());
        std::vector<std::string> pains;
        for (const auto& item : dialog->OutcomeModel()->Values()) {
            pains.push_back(item->Id().FullPath());
        }
        Check(pains == std::vector<std::string>{"Pain.Rad"}, "the dialog lists the pain");
        Check(controller().GetState() == vandrel::level::GameController::State::Ended,
              "the level has ended");
        // A unit may still name its old slot; what counts is that the slot no longer names the
        // unit. So a unit without a slot passes, and so does one whose slot is empty or holds
        // another actor.
        bool pooled = true;
        for (const auto& input : controller().PlayerInputs()) {
            for (const auto& [id, unit] : input->Player()->BuildUnits()) {
                const auto* slot = unit->CurrentSlot();
                pooled = pooled && (slot == nullptr || slot->Actor() != unit);
            }
        }
        Check(pooled, "every unit left its slot for the pool");
        if (const std::string path = m_journey.Shot("end"); !path.empty()) {
            const Screenshot shot(path);
            const platform::SceneObject* frame = m_journey.ViewOf(dialog);
            Check(frame != nullptr && CountOf(shot, RectOf(*frame), kEndDialog) > 20000,
                  "the end dialog is drawn");
            platform::Rect rows{};
            // The rectangle is filled by the first half of the condition, so the order can't be
            // swapped. Pixels that differ from the dialog's background count as the row, whatever
            // its own colours are.
            Check(RectNamed(engine(), "OutcomeList", rows) &&
                      shot.Count(rows,
                                 [](const SDL_Color& a_c) { return !Near(a_c, kEndDialog); }) > 500,
                  "the dialog's pain row is drawn");
            checkLabel(shot, dialog->Message(), "the dialog's message", false);
        }
        Check(m_journey.ClickViewOf(dialog->ApplyButton()), "the dialog's return is on screen");
        // The match lets go of the UI before the level is left. From here on window(), bar(),
        // mode() and ended() must not be called, as they go through m_ui; the rest of this step
        // uses m_journey alone.
        m_ui.reset();
        // A room that exists isn't enough, as another scene could still lie over it; the room's
        // own scene has to be on top as well.
        Check(m_journey.RunUntil(
                  [this] {
                      return m_journey.Room() != nullptr &&
                             kel::scene::SceneRequests::TopId() == Key("BaseUI");
                  },
                  900),
              "the return leads to the headquarters");
        m_journey.Host().Run(10);
        Check(m_journey.StoredRad() == a_rad,
              "the mission credits no Rad: " + std::to_string(m_journey.StoredRad()));
        // Compared with the stock from before the start, as in the lobby: giving up must neither
        // return the copy nor take another.
        Check(std::max<std::int64_t>(m_journey.StoredStock(a_deck), 0) == a_stock - 1,
              "the copy stays used up");
        if (const std::string path = m_journey.Shot("returned"); !path.empty()) {
            const Screenshot shot(path);
            Check(shot.Loaded() && shot.Is(400, 150, kBridge), "the room shows the bridge");
        }
        return m_journey.AtBridge();
    }

private:
    platform::Engine& engine() { return m_journey.Engine(); }
    // This and the accessors after it dereference without a test. They rely on Ready() having been
    // true and on the level still being loaded.
    [[nodiscard]] const vandrel::level::GameController& controller() const {
        return *m_level->Controller();
    }
    [[nodiscard]] kel::game::input::RoundSystem& rounds() const {
        return *m_level->Controller()->RoundSystem();
    }
    [[nodiscard]] const vandrel::hud::GameWindow& window() const { return *m_ui->Hud()->Window(); }
    [[nodiscard]] const vandrel::hud::ButtonFunctionBar& bar() const {
        return *window().ButtonFunctionBar();
    }
    [[nodiscard]] GameUIMode mode() const { return m_ui->Controller()->Mode(); }
    [[nodiscard]] bool ended() const { return m_ui->Controller()->Ended(); }

    // What a person cannot reach by the pointer fails; the journey goes on without it.
    void unreachable(const std::string& a_what) {
        Check(false, a_what + " has a view on screen a person can reach");
    }

    // The label's text drawn in its rectangle (bright, or any colour but the back).
    void checkLabel(const Screenshot& a_shot, const kel::ui::LabelPtr& a_label,
                    const std::string& a_what, bool a_bright = true) {
        // A label without a view, or a picture that did not load, leaves the count at 0, so both
        // end in the same failed check with its number.
        const platform::SceneObject* view = m_journey.ViewOf(a_label);
        int drawn = 0;
        if (view != nullptr && a_shot.Loaded()) {
            const platform::Rect rect = RectOf(*view);
            drawn = a_bright ? a_shot.Count(rect, Bright)
                             : a_shot.Count(rect, [](const SDL_Color& a_c) {
                                   // The strongest channel decides, which also finds coloured
                                   // text: a red of 200, 30, 30 counts by its 200. The end
                                   // dialog's message is checked this way.
                                   return std::max({a_c.r, a_c.g, a_c.b}) > 150;
                               });
        }
        Check(drawn > 20, a_what + " is drawn: " + std::to_string(drawn));
    }

    // The cancel point of a mode.
    bool clickCancel() {
        // Two frames follow even when the click failed, and callers can read the mode right
        // afterwards.
        const bool clicked = m_journey.ClickViewOf(window().ActionBar()->CancelButton());
        m_journey.Host().Run(2);
        return clicked;
    }

    // The pip after the spent points: the current one at rest (a click makes it the skip
    // point, a second skips), the cancelable one in a mode.
    bool clickPip() {
        const auto* pips =
            dynamic_cast<const vandrel::ui::control::engine::ActionBarFrameKBehavior*>(
                m_windowView->View(vandrel::hud::engine::GameWindowKBehavior::ActionBar));
        // The number of spent points is the index of the next pip, as pips count from 0: with two
        // spent, pip 2 is the third one. A negative number becomes a huge index and is caught by
        // the range test below.
        const auto used = static_cast<std::size_t>(window().ActionBar()->CurrentAction());
        // The order is needed: the view first, then the range, then the pip's object, and only
        // then whether it is shown. With the points all spent the index reaches the size and there
        // is nothing to tap.
        if (pips == nullptr || used >= pips->PipObjects().size() ||
            pips->PipObjects()[used].Get() == nullptr ||
            !pips->PipObjects()[used]->ActiveInHierarchy()) {
            return false;
        }
        return m_journey.Tap(*pips->PipObjects()[used].Get());
    }

    // Looks at direct children only and returns the first of the name, hidden or not, so the
    // caller tests whether it is active.
    static const platform::SceneObject* childNamed(const platform::SceneObject& a_root,
                                                   const char* a_name) {
        for (std::size_t i = 0; i < a_root.ChildCount(); ++i) {
            if (a_root.Child(i)->Name() == a_name) {
                return a_root.Child(i);
            }
        }
        return nullptr;
    }

    // The offered node views, left to right.
    std::vector<kel::game::target::engine::NodeTargetViewKBehavior*> offeredNodes() {
        using View = kel::game::target::engine::NodeTargetViewKBehavior;
        std::vector<View*> views;
        for (View* view : engine().FindObjectsOfType<View>()) {
            // The engine's search can return derived views too; comparing the exact type leaves
            // those out. Views without a target or hidden ones are no offers.
            if (typeid(*view) == typeid(View) && view->TargetView() != nullptr &&
                view->Object().ActiveInHierarchy()) {
                views.push_back(view);
            }
        }
        // Sorting by screen position makes the order of the taps independent of the order in which
        // the engine finds the views.
        std::sort(views.begin(), views.end(), [](const View* a_left, const View* a_right) {
            return RectOf(a_left->Object()).x < RectOf(a_right->Object()).x;
        });
        return views;
    }

    // A press, a move to the end in even steps (a frame each) and a release, as a finger swipes.
    void swipe(platform::Vector2 a_from, platform::Vector2 a_to) {
        // A swipe of 320 pixels, as selectBySwipe makes, moves about 13 pixels a frame, so the
        // units on the way are passed in small steps and not jumped over.
        constexpr int kSteps = 24;
        // Move, press, path and release get separate frames. The last step has t = 1 and already
        // lies at the end, so the release adds no further movement.
        PushMouse(SDL_MOUSEMOTION, a_from.x, a_from.y);
        m_journey.Host().Run(1);
        PushMouse(SDL_MOUSEBUTTONDOWN, a_from.x, a_from.y);
        m_journey.Host().Run(1);
        for (int i = 1; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kSteps);
            PushMouse(SDL_MOUSEMOTION, a_from.x + (a_to.x - a_from.x) * t,
                      a_from.y + (a_to.y - a_from.y) * t);
            m_journey.Host().Run(1);
        }
        PushMouse(SDL_MOUSEBUTTONUP, a_to.x, a_to.y);
        m_journey.Host().Run(2);
    }

    // Swipes over the battlefield, clear of the HUD, until the unit is selected: up and down
    // along the lane, sideways within the node.
    bool selectBySwipe(const kel::game::input::IInputSystemPtr& a_input,
                       const kel::game::unit::ActorPtr& a_unit) {
        // Four directions, tried twice at most. The first swipe runs from (400, 170) to (400,
        // 490), the second back, the third from (240, 330) to (560, 330). The selection is tested
        // before a swipe, so none is made if the unit is already selected.
        const platform::Vector2 steps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
        constexpr float kReach = 160.0F;
        for (int i = 0; i < 8 && a_input->CurrentActor() != a_unit; ++i) {
            const platform::Vector2 step = steps[i % 4];
            swipe({400.0F - step.x * kReach, 330.0F - step.y * kReach},
                  {400.0F + step.x * kReach, 330.0F + step.y * kReach});
        }
        return a_input->CurrentActor() == a_unit;
    }

    // Polled by FirstTurn. A hero without a slot, or whose shape has not yet arrived at its slot,
    // makes the answer false.
    [[nodiscard]] bool heroesStand() const {
        for (const auto& input : m_level->Controller()->PlayerInputs()) {
            const auto hero = input->Player()->Hero();
            const auto* slot = hero != nullptr ? hero->CurrentSlot() : nullptr;
            if (slot == nullptr || unitShapeAt(slot->Object().Position()) == nullptr) {
                return false;
            }
        }
        return true;
    }

    // The unit's world shape standing at the position, or none.
    [[nodiscard]] const platform::WorldShape* unitShapeAt(platform::Vector3 a_position) const {
        for (const auto* shape : m_journey.Engine().FindObjectsOfType<platform::WorldShape>()) {
            // The distance of 0.05 is in world units, so a unit still walking towards the position
            // isn't matched. Disabled shapes and those of another kind are passed over.
            if (shape->Kind() == platform::WorldShapeKind::Unit && shape->IsActiveAndEnabled() &&
                platform::Distance(shape->Object().Position(), a_position) < 0.05F) {
                return shape;
            }
        }
        return nullptr;
    }

    // The screen square the main camera shows a world shape of the size at the position in.
    [[nodiscard]] platform::Rect seenAt(platform::Vector3 a_position, float a_size) const {
        return SeenAt(m_journey.Engine(), a_position, a_size);
    }

    JourneyWindow& m_journey;
    // This pointer and m_windowView belong to the engine's objects and are valid only while the
    // level is loaded.
    vandrel::level::LevelSceneEntry* m_level = nullptr;
    // Shared with the level's HUD entry and released in ToTheEnd; the destructor tests it for that
    // reason.
    vandrel::hud::InGameUIPtr m_ui;
    vandrel::hud::engine::GameWindowKBehavior* m_windowView = nullptr;
    kel::game::unit::FactionPtr m_person;
    // Null until PersonsTurn has built a unit.
    kel::game::unit::ActorPtr m_built;
    // The messages since the last clear, oldest first.
    std::vector<std::string> m_flashed;
};

}  // namespace

// Failed checks don't end the leg; only a state from which the next part cannot start does. The
// leg returns true when it ends at the bridge, where the next one begins.
bool StoryLeg(JourneyWindow& a_journey) {
    if (!MissionMap(a_journey)) {
        return false;
    }
    Key deck;
    std::int64_t stock = 0;
    if (!StoryLobby(a_journey, deck, stock)) {
        return false;
    }
    // A copy bought in the lobby was paid before the match; the match itself credits none.
    const std::int64_t radBeforeMatch = a_journey.StoredRad();
    Match match(a_journey);
    if (!match.Ready()) {
        Check(false, "the level's HUD is in place");
        return false;
    }
    // The order is fixed by the state the steps hand on: the open build mode, the person, the
    // built unit, and last the end of the match, after which the level is gone.
    match.FirstTurn();
    match.PersonsTurn();
    match.ComputersTurn();
    match.MoveTheBuiltUnit();
    return match.ToTheEnd(radBeforeMatch, deck, stock);
}

}  // namespace journey
