// Steps 13 and 17 of the journey: the mission map's hotseat marker opens its briefing and the
// lobby; both people choose a deck in the deck choice (buying a copy through the finish
// dialog, and the shop when short of Rad, where a deck has none); the start uses up a copy of
// the first person's deck only and loads the level. The first person's turn ends on the skip
// points; the board turns for the second person (the active hero stands where the first one
// stood) and the mini map mirrors (the players' markers change places); the HUD's back button
// and the end dialog's return lead back to the room.

#include <algorithm>
#include <cmath>
#include <vector>

#include "JourneyLegs.h"
#include "content/deck/engine/DeckKBehaviors.h"
#include "gameflow/gameui/GameUIController.h"
#include "gameflow/hud/GameEndDialog.h"
#include "gameflow/hud/GameUISceneEntry.h"
#include "gameflow/hud/GameWindow.h"
#include "gameflow/hud/InGameUI.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/level/GameController.h"
#include "gameflow/level/LevelSceneEntry.h"
#include "gameflow/lobby/MissionMapConfigFrame.h"
#include "gameflow/lobby/MissionMapConfigurationSceneEntry.h"
#include "gameflow/lobby/PlayerConfigListEntry.h"
#include "gameflow/lobby/engine/LobbyViews.h"
#include "gameflow/lobby/scenes/MissionMapConfigurationScene.h"
#include "gameflow/minimap/engine/MiniMapKBehavior.h"
#include "gameflow/missionsystem/MissionMap.h"
#include "gameflow/missionsystem/MissionMapSceneEntry.h"
#include "gameflow/missionsystem/engine/MissionMapKBehaviors.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "platform/engine/Camera.h"
#include "platform/engine/WorldShape.h"
#include "ui/ui/engine/GraphicalTextButtonKBehavior.h"

namespace journey {

namespace {

using kel::structure::Key;

// The mission map's hotseat marker, its start button and the briefing's start: the lobby.
vandrel::lobby::MissionMapConfigFrame* OpenHotseatLobby(JourneyWindow& a_journey) {
    // The click goes to a fixed window point, so the room's view has to show the mission terminal
    // at (180, 240) when this leg begins.
    a_journey.Click(180, 240);
    vandrel::missionsystem::MissionMapSceneEntry* map = nullptr;
    Check(a_journey.RunUntil([&] {
        // Each poll looks the entry up afresh, so after a timeout map can be null or still lack
        // its window; the test below covers both before anything is dereferenced.
        map = a_journey.Engine().FindObjectOfType<vandrel::missionsystem::MissionMapSceneEntry>();
        return map != nullptr && map->Window() != nullptr &&
               !map->Window()->MissionTargetSystem()->TargetViews().empty();
    }),
          "a click on the mission terminal opens the mission map");
    if (map == nullptr || map->Window() == nullptr) {
        return nullptr;
    }
    a_journey.Host().Run(5);
    vandrel::missionsystem::engine::MissionTargetViewKBehavior* marker = nullptr;
    // The search runs over the views in the scene, not the window's own list, because the click
    // needs an object with a place on screen. Targets without a mission or payload and views
    // hidden in the hierarchy are passed over; if several match, the last one wins.
    for (auto* view :
         a_journey.Engine()
             .FindObjectsOfType<vandrel::missionsystem::engine::MissionTargetViewKBehavior>()) {
        const auto& target = view->MissionView();
        if (target != nullptr && target->Payload() != nullptr &&
            target->Payload()->Id() == Key("Mission.Hotseat.TheArena") &&
            view->Object().ActiveInHierarchy()) {
            marker = view;
        }
    }
    Check(marker != nullptr, "the hotseat mission has its marker on the map");
    if (marker == nullptr) {
        return nullptr;
    }
    // Taken before the marker expands; the same point serves the pixel test and the click.
    const platform::Vector2 at = Middle(marker->Object());
    // An empty path means there is no picture to read: the pixel checks are then skipped while the
    // clicks and state checks still run. The other screenshots in this leg follow the same
    // pattern.
    if (const std::string path = a_journey.Shot("mission_map"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({at.x - 20, at.y - 20, 40, 40},
                                          [](const SDL_Color& a_c) {
                                              return a_c.r > 200 && a_c.g > 100 && a_c.g < 180 &&
                                                     a_c.b < 90;
                                          }) > 100,
              "the hotseat marker is drawn orange");
    }
    a_journey.Click(at.x, at.y);
    // Read with no wait in between, so the expansion has to be done by the time Click returns.
    Check(marker->MissionView()->DetailView()->ObjectEnabled(), "a click expands the marker");
    auto* start =
        marker->Object().GetBehaviorInChildren<kel::ui::engine::GraphicalTextButtonKBehavior>();
    // The null test comes first, so a missing button is reported as a failed check and never
    // dereferenced.
    Check(start != nullptr && a_journey.ClickObject(&start->Object()),
          "the marker's start button is on screen");
    const auto& briefing = map->Window()->MissionDetailWindow();
    // Being open is not enough: the briefing must hold the very payload of the clicked marker, or
    // another mission's briefing would pass.
    Check(briefing->ObjectEnabled() && briefing->Mission() == marker->MissionView()->Payload(),
          "the start button opens the hotseat briefing");
    Check(a_journey.ClickNamed("ApplyTextButton"), "the briefing's start button is on screen");
    vandrel::lobby::MissionMapConfigFrame* lobby = nullptr;
    Check(a_journey.RunUntil([&] {
        auto* entry = a_journey.Engine()
                          .FindObjectOfType<vandrel::lobby::MissionMapConfigurationSceneEntry>();
        // The cast gives null when the entry holds another kind of frame, and the wait then goes
        // on.
        lobby = entry != nullptr
                    ? dynamic_cast<vandrel::lobby::MissionMapConfigFrame*>(entry->Frame().get())
                    : nullptr;
        return lobby != nullptr && lobby->PlayerEntries().size() == 2U && lobby->ObjectEnabled();
    }),
          "the briefing's start opens the hotseat lobby with two people");
    // A failed check does not leave the method, so the count is tested again: ChooseDeck indexes
    // the entries with 0 and 1 and needs both to exist.
    return lobby != nullptr && lobby->PlayerEntries().size() == 2U ? lobby : nullptr;
}

// The person's row opens the deck choice; a deck other than the one to avoid (that one when it
// is the only deck) is chosen by its select button, a copy bought first when it has none; the
// deck chosen.
Key ChooseDeck(JourneyWindow& a_journey, vandrel::lobby::MissionMapConfigFrame& a_lobby,
               std::size_t a_person, const Key& a_avoid) {
    // a_person is an index into the lobby's entries and configurations, 0 or 1; it also picks the
    // wording of the checks and the screenshot's name.
    const std::string who = a_person == 0 ? "the first person" : "the second person";
    const platform::SceneObject* entry =
        a_journey.ViewOfType<vandrel::lobby::engine::PlayerConfigListEntryKBehavior>(
            a_lobby.PlayerEntries()[a_person]);
    Check(a_journey.ClickObject(entry != nullptr ? JourneyWindow::Descendant(*entry, "Entry.Select")
                                                 : nullptr),
          who + "'s row is on screen");
    const auto& decks = *a_lobby.DeckSelectionWindow();
    // An open window with no rows yet does not count, since the choice below reads the list once
    // and does not wait again.
    Check(a_journey.RunUntil([&] { return decks.ObjectEnabled() && !decks.Decks().empty(); }),
          who + "'s row opens the deck choice");
    a_journey.Host().Run(10);
    vandrel::deck::DeckEntryPtr chosen;
    for (const auto& row : decks.Decks()) {
        // The first row that differs is kept. With rows A and B and A to avoid, B is chosen; with
        // A as the only row nothing matches and the fallback below takes A again.
        if (chosen == nullptr && row->DeckConfiguration()->ConfigId() != a_avoid) {
            chosen = row;
        }
    }
    if (chosen == nullptr && !decks.Decks().empty()) {
        chosen = decks.Decks().front();
    }
    if (chosen == nullptr) {
        Check(false, who + " has a deck to choose");
        // The default key tells HotseatLeg that no deck was chosen, and it ends the leg on it.
        return {};
    }
    const Key deck = chosen->DeckConfiguration()->ConfigId();
    // A negative answer from the store counts as no copies, so the row is then expected to show
    // "0".
    const std::int64_t stock = std::max<std::int64_t>(a_journey.StoredStock(deck), 0);
    Check(chosen->CountLabel()->Text() == std::to_string(stock),
          who + ": the row shows the deck's stock");
    if (const std::string path =
            a_journey.Shot(a_person == 0 ? "deck_choice_first" : "deck_choice_second");
        !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({10, 10, 560, 580}, Bright) > 50,
              who + ": the deck choice's rows are drawn");
        // Red is demanded only of a deck without copies; with stock above zero the left side
        // already holds and no red pixel is looked for.
        Check(shot.Loaded() && (stock > 0 || shot.Count({10, 10, 560, 580}, Red) > 10),
              who + ": a deck without a copy shows its count in red");
    }
    if (stock < 1) {
        // This must be checked before the purchase, as the deck has a copy afterwards and the
        // locked button could no longer be seen.
        Check(!chosen->SelectButton()->ObjectEnabled(), who + ": no copy, nothing to choose");
        Check(a_journey.BuyDeckCopy(decks, chosen), who + " buys a copy");
    }
    const platform::SceneObject* row =
        a_journey.ViewOfType<vandrel::deck::engine::DeckEntryKBehavior>(chosen);
    Check(a_journey.ClickObject(row != nullptr ? JourneyWindow::Descendant(*row, "DeckEntry.Select")
                                               : nullptr),
          who + ": the deck's select button is on screen");
    // Both halves are needed: the deck must have reached this person's configuration, and the
    // window must be gone so that it does not cover the lobby for the next click.
    Check(a_journey.RunUntil([&] {
        return a_lobby.PlayerConfigurations()[a_person]->Deck() != nullptr &&
               !decks.ObjectEnabled();
    }),
          who + "'s deck is chosen and the choice closes");
    return deck;
}

// Runs frames until the main camera rests.
void Settle(JourneyWindow& a_journey) {
    // A place far from any real camera position, so the first comparison cannot succeed and at
    // least one frame runs before the camera counts as resting.
    platform::Vector3 last{1e9F, 1e9F, 1e9F};
    // At most 240 frames are run; a camera still moving after that is accepted silently, without a
    // failed check.
    for (int frame = 0; frame < 240; ++frame) {
        const platform::Camera* camera = a_journey.Engine().MainCamera();
        if (camera == nullptr) {
            return;
        }
        const platform::Vector3 now = camera->Object().Position();
        // Rest means that the position changed by less than 0.0001 between two frames. Rotation is
        // not looked at, and a camera that has not begun to move also counts as resting.
        if (platform::Distance(now, last) < 1e-4F) {
            return;
        }
        last = now;
        a_journey.Host().Run(1);
    }
}

// Where the main camera shows the hero, and the colour of its shape.
struct Seen {
    // Meaningful only while inFront is true; a missing camera, hero or slot leaves the defaults,
    // with inFront false.
    platform::Vector2 at{};
    bool inFront = false;
    Color color{};
};

// Projects the hero's slot to the screen and takes the colour from the unit shape standing there.
// Call it after HeroStands holds and the camera has settled: a hero still walking leaves the
// default colour, and a moving camera gives a point that is soon out of date.
Seen SeenHero(JourneyWindow& a_journey, const kel::game::unit::FactionPtr& a_player) {
    Seen seen;
    const platform::Camera* camera = a_journey.Engine().MainCamera();
    const auto hero = a_player->Hero();
    const auto* slot = hero != nullptr ? hero->CurrentSlot() : nullptr;
    if (camera == nullptr || slot == nullptr) {
        return seen;
    }
    const platform::Vector3 position = slot->Object().Position();
    const platform::Vector3 screen = camera->WorldToScreenPoint(position);
    seen.at = {screen.x, screen.y};
    // A point behind the camera still yields x and y, but they say nothing about where it is seen,
    // so callers test this flag before they trust the place.
    seen.inFront = screen.z > 0.0F;
    for (const auto* shape : a_journey.Engine().FindObjectsOfType<platform::WorldShape>()) {
        // Shapes are matched by place, not by owner: an active unit within 0.05 of the slot is
        // taken for the hero.
        if (shape->Kind() == platform::WorldShapeKind::Unit && shape->IsActiveAndEnabled() &&
            platform::Distance(shape->Object().Position(), position) < 0.05F) {
            seen.color = shape->GetColor();
        }
    }
    return seen;
}

// Whether the hero's shape stands on its slot (the heroes walk in to their slots).
bool HeroStands(JourneyWindow& a_journey, const kel::game::unit::FactionPtr& a_player) {
    // Uses the same 0.05 as SeenHero, so once this returns true SeenHero can find a shape to take
    // the colour from.
    const auto hero = a_player->Hero();
    const auto* slot = hero != nullptr ? hero->CurrentSlot() : nullptr;
    if (slot == nullptr) {
        return false;
    }
    for (const auto* shape : a_journey.Engine().FindObjectsOfType<platform::WorldShape>()) {
        if (shape->Kind() == platform::WorldShapeKind::Unit && shape->IsActiveAndEnabled() &&
            platform::Distance(shape->Object().Position(), slot->Object().Position()) < 0.05F) {
            return true;
        }
    }
    return false;
}

bool Near(platform::Vector2 a_left, platform::Vector2 a_right, float a_distance) {
    return std::hypot(a_left.x - a_right.x, a_left.y - a_right.y) < a_distance;
}

// Whether the screenshot shows the colour near the point (a few pixels of it).
bool ShowsNear(const Screenshot& a_shot, platform::Vector2 a_at, Color a_color) {
    // Clamping the corner keeps the 24 by 24 square inside 800 by 600. A point at x = 795 would
    // start at 783 and is moved back to 776, so the square ends at 800.
    const Rect around{std::clamp(a_at.x - 12.0F, 0.0F, 776.0F),
                      std::clamp(a_at.y - 12.0F, 0.0F, 576.0F), 24, 24};
    return a_shot.Count(around, [a_color](const SDL_Color& a_seen) {
        const auto near = [](Uint8 a_value, float a_wanted) {
            // The wanted part runs from 0 to 1 and is cut to a whole number: 0.5 becomes 127, and
            // 124 to 130 are accepted. Alpha is not compared.
            return std::abs(static_cast<int>(a_value) - static_cast<int>(a_wanted * 255.0F)) <= 3;
        };
        return near(a_seen.r, a_color.r) && near(a_seen.g, a_color.g) && near(a_seen.b, a_color.b);
    }) > 4;
}

// The number column's two ends, the top one first: the players' markers.
std::vector<platform::Vector2> MarkerPlaces(JourneyWindow& a_journey) {
    std::vector<platform::Vector2> places;
    const auto* map =
        a_journey.Engine().FindObjectOfType<vandrel::minimap::engine::MiniMapKBehavior>();
    const platform::SceneObject* column = map != nullptr ? map->NumberColumn() : nullptr;
    // One child could not give two different ends; the empty result makes the caller's size check
    // fail and keeps it from indexing.
    if (column == nullptr || column->ChildCount() < 2) {
        return places;
    }
    for (std::size_t i = 0; i < column->ChildCount(); ++i) {
        const Rect rect = platform::RectTransform::ScreenRectOf(*column->Child(i));
        // One unit inside the rectangle's corner, so the sampled pixel belongs to the marker and
        // not to its border with the surroundings.
        places.push_back({rect.x + 1.0F, rect.y + 1.0F});
    }
    // Larger y is higher up, so falling order puts the top first. Children at y 40, 300 and 170
    // give 300 and 40; those in between are dropped.
    std::sort(
        places.begin(), places.end(),
        [](const platform::Vector2& a_l, const platform::Vector2& a_r) { return a_l.y > a_r.y; });
    return {places.front(), places.back()};
}

}  // namespace

// Plays the leg in order, each step relying on the screen the one before left open. It returns
// false early where going on would need an object that never appeared; otherwise the result is
// whether the journey stands at the bridge again, and single failed checks are reported through
// Check alone.
bool HotseatLeg(JourneyWindow& a_journey) {
    // 13. The hotseat lobby.
    vandrel::lobby::MissionMapConfigFrame* lobby = OpenHotseatLobby(a_journey);
    if (lobby == nullptr) {
        return false;
    }
    a_journey.Host().Run(5);
    if (const std::string path = a_journey.Shot("hotseat_lobby"); !path.empty()) {
        const Screenshot shot(path);
        // Counts pixels within 3 of the row colour in each channel. The two areas do not overlap,
        // so one person's row cannot satisfy both counts.
        const auto rowPixels = [&shot](Rect a_rect) {
            return shot.Count(a_rect, [](const SDL_Color& a_c) {
                const Color& row = vandrel::lobby::scenes::kPlayerRow;
                return std::abs(a_c.r - static_cast<int>(row.r * 255)) <= 3 &&
                       std::abs(a_c.g - static_cast<int>(row.g * 255)) <= 3 &&
                       std::abs(a_c.b - static_cast<int>(row.b * 255)) <= 3;
            });
        };
        Check(shot.Loaded() && rowPixels({210, 230, 380, 210}) > 5000 &&
                  rowPixels({210, 10, 380, 210}) > 5000,
              "both people's rows are drawn, one on each side");
    }
    Check(!lobby->StartGameButton()->Active(), "no start before both decks are chosen");
    const Key first = ChooseDeck(a_journey, *lobby, 0, Key());
    Check(!lobby->StartGameButton()->Active(), "the second person has no deck yet");
    // The first deck is passed as the one to avoid, because only two different decks can show that
    // the start leaves the second person's stock alone.
    const Key second = ChooseDeck(a_journey, *lobby, 1, first);
    if (first == Key() || second == Key()) {
        return false;
    }
    Check(lobby->StartGameButton()->Active(), "with both decks the start is offered");
    // Stocks and Rad are read after both choices, since either may have bought a copy, and before
    // the start. Read earlier, the purchases would be mixed into the differences checked later.
    const std::int64_t firstStock = a_journey.StoredStock(first);
    const std::int64_t secondStock = a_journey.StoredStock(second);
    const std::int64_t rad = a_journey.StoredRad();
    if (const std::string path = a_journey.Shot("hotseat_ready"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({600, 20, 190, 60},
                                          [](const SDL_Color& a_c) {
                                              return a_c.r > 200 && a_c.g > 180 && a_c.b < 90;
                                          }) > 200,
              "the start button is drawn yellow");
    }
    Check(a_journey.ClickNamed("StartGameButton"), "the start button is on screen");
    // From a stock of 1 the expected value is 0, and the clamp lets a negative answer for a
    // used-up deck count as 0 too. There is no wait, so the copy must be gone as soon as the click
    // returns.
    Check(std::max<std::int64_t>(a_journey.StoredStock(first), 0) == firstStock - 1,
          "the first person's deck loses a copy");
    // With one deck for both, its stock has just dropped by the first person's copy, so the
    // comparison would fail wrongly and is left out.
    Check(second == first || a_journey.StoredStock(second) == secondStock,
          "the second person's deck keeps its copies");

    vandrel::level::LevelSceneEntry* level = nullptr;
    vandrel::hud::GameUISceneEntry* gameUI = nullptr;
    Check(a_journey.RunUntil(
              [&] {
                  level = a_journey.Engine().FindObjectOfType<vandrel::level::LevelSceneEntry>();
                  gameUI = a_journey.Engine().FindObjectOfType<vandrel::hud::GameUISceneEntry>();
                  // The controller and the made UI are awaited as well as the two entries, because
                  // the references taken below go straight through them.
                  return level != nullptr && level->Controller() != nullptr && gameUI != nullptr &&
                         gameUI->MadeUI() != nullptr;
              },
              900),
          "the level loads");
    if (level == nullptr || level->Controller() == nullptr || gameUI == nullptr ||
        gameUI->MadeUI() == nullptr) {
        return false;
    }
    const auto& controller = *level->Controller();
    if (controller.PlayerInputs().size() != 2U) {
        Check(false, "the match has both people");
        return false;
    }
    const auto firstPerson = controller.PlayerInputs()[0]->Player();
    const auto secondPerson = controller.PlayerInputs()[1]->Player();
    // These references reach into the running match and are used until the end dialog has been
    // checked; nothing may touch them after its return button is clicked.
    const auto& ui = *gameUI->MadeUI();
    const auto& window = *ui.Hud()->Window();
    Check(controller.RoundSystem()->ActivePlayer() == firstPerson, "the first person begins");
    // The places and colours measured next are the yardstick for the second turn, so they wait
    // until both heroes have arrived and the camera rests.
    Check(a_journey.RunUntil(
              [&] {
                  return HeroStands(a_journey, firstPerson) && HeroStands(a_journey, secondPerson);
              },
              300),
          "both heroes stand at their slots");
    Settle(a_journey);
    const Seen firstOwn = SeenHero(a_journey, firstPerson);
    const Seen firstOther = SeenHero(a_journey, secondPerson);
    // Measured once and used for both screenshots: the two points stay fixed and only the colours
    // found there are expected to swap.
    const std::vector<platform::Vector2> markers = MarkerPlaces(a_journey);
    Check(markers.size() == 2U, "the mini map shows both players' markers");
    // Without a readable first picture both stay equal, and the mirror check after the turn then
    // fails instead of passing on nothing.
    SDL_Color topBefore{};
    SDL_Color bottomBefore{};
    if (const std::string path = a_journey.Shot("hotseat_first_turn"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && firstOwn.inFront && ShowsNear(shot, firstOwn.at, firstOwn.color),
              "the first person's hero is drawn where the camera shows it");
        if (shot.Loaded() && markers.size() == 2U) {
            topBefore = shot.At(static_cast<int>(markers[0].x), static_cast<int>(markers[0].y));
            bottomBefore = shot.At(static_cast<int>(markers[1].x), static_cast<int>(markers[1].y));
        }
    }

    // 17. The first person's turn ends; the board turns for the second.
    for (int i = 0; i < 20 && controller.RoundSystem()->ActivePlayer() == firstPerson &&
                    !ui.Controller()->Ended();
         ++i) {
        // When no skip point could be clicked, one frame passes before the next try. Each try
        // counts towards the 20, so a turn that never ends cannot hang the leg.
        if (!a_journey.ClickPip(window)) {
            a_journey.Host().Run(1);
        }
    }
    Check(controller.RoundSystem()->ActivePlayer() == secondPerson,
          "the skip points hand the device to the second person");
    // These frames give the turn time to begin; Settle alone could take a camera that has not
    // started moving for a resting one.
    a_journey.Host().Run(5);
    Settle(a_journey);
    const Seen secondOwn = SeenHero(a_journey, secondPerson);
    const Seen secondOther = SeenHero(a_journey, firstPerson);
    // The two heroes are compared across the two turns: whoever is active should appear within 30
    // units of the same screen place.
    Check(secondOwn.inFront && Near(secondOwn.at, firstOwn.at, 30.0F),
          "the second person's hero stands where the first person's stood");
    // If either view had this hero behind the camera there is no place to compare, and the check
    // passes.
    Check(!firstOther.inFront || !secondOther.inFront || Near(secondOther.at, firstOther.at, 30.0F),
          "the first person's hero stands where the second person's stood");
    // Follows one hero through the turn. Had the camera not moved, the first person's hero would
    // still be at firstOwn.at, at distance 0, and the check would fail.
    Check(!Near(secondOther.at, firstOwn.at, 30.0F) || !secondOther.inFront,
          "the field is seen from the other side");
    if (const std::string path = a_journey.Shot("hotseat_second_turn"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && ShowsNear(shot, secondOwn.at, secondOwn.color),
              "the second person's hero is drawn in front");
        if (shot.Loaded() && markers.size() == 2U) {
            const auto same = [](const SDL_Color& a_l, const SDL_Color& a_r) {
                return std::abs(a_l.r - a_r.r) <= 3 && std::abs(a_l.g - a_r.g) <= 3 &&
                       std::abs(a_l.b - a_r.b) <= 3;
            };
            const SDL_Color top =
                shot.At(static_cast<int>(markers[0].x), static_cast<int>(markers[0].y));
            const SDL_Color bottom =
                shot.At(static_cast<int>(markers[1].x), static_cast<int>(markers[1].y));
            // The colours must differ to begin with; two equal markers would otherwise pass as
            // swapped without any change.
            Check(!same(topBefore, bottomBefore) && same(top, bottomBefore) &&
                      same(bottom, topBefore),
                  "the mini map mirrors: the players' markers change places");
        }
        Check(shot.Loaded() && shot.Count({700, 555, 90, 34}, Bright) > 20,
              "the second person's countdown is drawn");
    }

    // Back out of the match: the HUD's back button, the end dialog's return.
    Check(a_journey.ClickNamed("BackButton"), "the HUD's back button is on screen");
    Check(a_journey.RunUntil([&] { return ui.Controller()->Ended(); }, 10), "back ends the match");
    // The window may have no end dialog, so the pointer is tested before its state is read.
    Check(ui.Hud()->EndDialog() != nullptr && ui.Hud()->EndDialog()->ObjectEnabled(),
          "the end dialog shows");
    if (const std::string path = a_journey.Shot("hotseat_end"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({160, 120, 480, 360}, Bright) > 50,
              "the end dialog is drawn with its texts");
    }
    // The same button name as the briefing's start in the lobby step; here it has to find the end
    // dialog's button, so the dialog must be open first.
    Check(a_journey.ClickNamed("ApplyTextButton"), "the end dialog's return is on screen");
    Check(a_journey.BackInRoom(), "the return leads back to the room");
    // Compared with the amount read just before the start, so Rad spent on deck copies does not
    // count here.
    Check(a_journey.StoredRad() == rad, "the mission credits no Rad");
    return a_journey.AtBridge();
}

}  // namespace journey
