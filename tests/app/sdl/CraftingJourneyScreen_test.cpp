// A designed unit's road in a real window, drawn by the SDL host over the shipped content (the
// packaged databases of this build, a data folder of its own) and a manual clock: the unit
// crafting window opens on a new Onager design, a card previewed shows its part on the unit and
// mount confirms it, the save writes it; the deck overview's new deck goes through the hero
// selection to the deck editor, where the design takes its slot and the deck is saved; the
// overview builds it on the clock; the story lobby takes it and "Level1" plays it against the
// computer to a fallen hero. Each screen is shot and its pieces checked: the crafting tabs, the
// unit and its previewed part on the stage, the editor's tabs and the design on its marker,
// the overview's window, the lobby's player rows and the match's HUD. The buttons are pressed
// on their models as their views would. Exits 0 when every check holds, 1 when one fails, 77
// (skipped) when there is no display to open a window on.
//
// Usage: test_crafting_journey_screen SCREENSHOT_PREFIX

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "ScreenChecks.h"
#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "content/StartContent.h"
#include "content/crafting/CraftingController.h"
#include "content/herosystem/HeroSelectionSceneEntry.h"
#include "content/herosystem/HeroSelectionSetUp.h"
#include "core/basic/EmptyCommand.h"
#include "core/basic/ICompleteable.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "gameflow/journey/CraftingJourneySetUp.h"
#include "gameflow/level/GameController.h"
#include "gameflow/level/LevelSceneEntry.h"
#include "gameflow/lobby/MissionMapConfigFrame.h"
#include "gameflow/lobby/MissionMapConfigurationSceneEntry.h"
#include "gameflow/lobby/scenes/MissionMapConfigurationScene.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "headquarters/crafting/UnitConfigurationOverviewSceneEntry.h"
#include "headquarters/crafting/UnitCraftingSceneEntry.h"
#include "headquarters/decksystem/DeckConfigurationSceneEntry.h"
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"
#include "mechanics/StartLibrary.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/IInputSystem.h"
#include "mechanics/input/RoundSystem.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WorldShape.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdl/SdlHost.h"
#include "ui/UITestSupport.h"
#include "ui/scene/SceneStack.h"
#include "ui/ui/Keys.h"
#include "ui/ui/engine/TabControlKBehavior.h"

namespace {

using kel::structure::Key;
using screenchecks::Check;
using screenchecks::Screenshot;
using screenchecks::ShapePixels;
using screenchecks::Shoot;
using TabView = kel::ui::engine::TabControlKBehavior;

// What a button's view writes when the pointer is released over it; a refusal fails a check.
void Release(kel::ui::Button& a_button) {
    // The state carries only the released signal, with no press written before it. A refused write
    // is recorded as a failed check and the journey goes on, so the wait that follows is what
    // notices a step without effect.
    if (!uitest::Write(a_button, uitest::MakeState(kel::ui::Keys::Signal::Input().Released))) {
        Check(false, "the button " + a_button.Id().FullPath() + " takes a release");
    }
}

// The face of the crafting layout's tabs.
constexpr platform::Color kTab{0.22F, 0.26F, 0.32F, 1.0F};
// The deck overview's window.
constexpr platform::Color kDeckWindow{0.10F, 0.12F, 0.16F, 1.0F};

// Runs frames until the test holds; false when it does not within the frames.
template <class Test>
bool RunUntil(platform::sdl::SdlHost& a_host, Test a_test, int a_frames) {
    // The test is asked before each frame, so a condition that already holds costs no frame, and
    // once more after the loop, so one that comes true in the last frame still counts. A success
    // inside the loop is therefore asked twice in a row, and a test that assigns captured pointers
    // must bear being repeated.
    for (int i = 0; i < a_frames && !a_test(); ++i) {
        a_host.Run(1);
    }
    return a_test();
}

// True when the crafting layout's tab bar is drawn: with a tab chosen, the chosen tab's name
// stands in for the tabs, written on its face; else every tab's face.
bool TabsDrawn(const platform::Engine& a_engine, const Screenshot& a_shot) {
    if (!a_shot.Loaded()) {
        return false;
    }
    // The flag starts true and can only fall, so the count of tabs is kept beside it: without a
    // single active tab the flag would still be true, and the final test on the count turns that
    // into a failure.
    int tabs = 0;
    bool drawn = true;
    for (const TabView* tab : a_engine.FindObjectsOfType<TabView>()) {
        // Tabs that are hidden or have no component behind them are passed over and neither count
        // nor fail.
        if (!tab->Object().ActiveInHierarchy() || tab->KComponent() == nullptr) {
            continue;
        }
        const platform::Rect rect = platform::RectTransform::ScreenRectOf(tab->Object());
        ++tabs;
        // A tab's face is sampled three pixels in from its corner, so a tab whose rectangle starts
        // at 100, 40 is read at 103, 43. The "ActiveCategory" tab is judged by its bright
        // lettering instead and needs more than 20 such pixels.
        drawn = drawn &&
                (tab->Object().Name() == "ActiveCategory"
                     ? a_shot.Count(rect, screenchecks::Bright) > 20
                     : a_shot.Is(static_cast<int>(rect.x) + 3, static_cast<int>(rect.y) + 3, kTab));
    }
    return drawn && tabs > 0;
}

// The shape of the live unit's (or part's) model; none when it has none.
const platform::WorldShape* ShapeOf(const platform::SceneObject* a_object) {
    // Callers pass null when a view was not found, so a missing view and a view without a shape
    // both come out as null and one test at the caller covers both.
    return a_object != nullptr ? a_object->GetBehavior<platform::WorldShape>() : nullptr;
}

// The instance is dereferenced without a test, so this may be called only once the scene stack
// exists.
kel::scene::SceneStack& Stack() {
    return *kel::scene::SceneStack::Instance();
}

// The road from the crafting window to the match's end; false once a step cannot go on.
bool Journey(platform::Engine& a_engine, platform::sdl::SdlHost& a_host,
             platform::ManualClock& a_clock, const std::string& a_prefix) {
    // This store hands values to later scenes under keys. The faction goes in before the first
    // scene is pushed, and the mission is added to the same store before the lobby opens.
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    store->InsertConfig(Key("Faction"), Key("Council"));
    auto* crafting = vandrel::crafting::CraftingController::Instance();

    // The overview's new card names a design of its second tab, the Onagers.
    (void)Stack().Push(
        vandrel::crafting::UnitConfigurationOverviewSceneEntry::kUnitConfigurationOverview(), false,
        kel::scene::PushMode::Single);
    // The pointer lives outside the wait because the lambda writes it on each try; after the wait
    // it holds the result of the last lookup.
    vandrel::crafting::UnitConfigurationOverviewSceneEntry* overview = nullptr;
    Check(
        RunUntil(
            a_host,
            [&] {
                overview =
                    a_engine
                        .FindObjectOfType<vandrel::crafting::UnitConfigurationOverviewSceneEntry>();
                return overview != nullptr && overview->Window() != nullptr;
            },
            240),
        "the unit configuration overview opens");
    // A failed check only records the failure and does not stop the run, so each wait is followed
    // by a guard like this one that ends the journey before a null pointer is used.
    if (overview == nullptr || overview->Window() == nullptr) {
        return false;
    }
    {
        const auto& window = *overview->Window();
        // The second tab has to be chosen before the new card is pressed, because the new design
        // takes its type from the chosen tab. The index is checked by at, which throws when there
        // are fewer than two tabs.
        window.CraftingWindow()->CardViewFrame()->TabList()->Select(
            window.CardModels().at(1).first);
        Release(*window.NewConfigurationCard()->SelectButton());
        // The name must be entered before the dialog is applied. The deck editor and the match
        // loop below find the design by this exact text, so a change here has to be made there
        // too.
        window.NewConfigurationDialog()->Input()->InitTextInput("Bulwark", 20, 1, 1.0F, false,
                                                                false, nullptr, nullptr);
        Release(*window.NewConfigurationDialog()->ApplyButton());
    }
    vandrel::crafting::UnitCraftingSceneEntry* craftingEntry = nullptr;
    Check(RunUntil(
              a_host,
              [&] {
                  craftingEntry =
                      a_engine.FindObjectOfType<vandrel::crafting::UnitCraftingSceneEntry>();
                  // An open window is not enough here: the steps below work on the configurator's
                  // current unit, so the wait also asks for that.
                  return craftingEntry != nullptr && craftingEntry->Window() != nullptr &&
                         craftingEntry->Window()->Configurator()->Current() != nullptr;
              },
              240),
          "the unit crafting window opens on the new design");
    if (craftingEntry == nullptr || craftingEntry->Window() == nullptr) {
        return false;
    }
    const auto window = craftingEntry->Window();
    const auto unit = window->Configurator()->Current();
    const auto& cardView = window->CraftingWindow()->CardViewFrame();
    cardView->TabList()->Select(window->CardModels().front().first);
    // The slot is derived from the same first tab that was just selected, so the card picked below
    // and the slot looked at on the unit belong together.
    const auto slot = window->SlotOf(window->CardModels().front().first);
    kel::game::crafting::EquipmentPtr part;
    for (const auto& card : window->CardModels().front().second->Values()) {
        // The first card that is not already mounted is taken, since selecting the mounted one
        // would show no change. If the first card is mounted, the second is chosen; if there is no
        // other card, the part stays null and the check after the loop fails.
        if (card != window->MountedCard(slot)) {
            cardView->CardList()->Select(card);
            part = std::dynamic_pointer_cast<kel::game::crafting::Equipment>(
                std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(card)
                    ->Payload());
            break;
        }
    }
    a_host.Run(2);
    // The previewed part already sits in the unit's slot here, before the mount button is pressed,
    // and it is compared by identity, not by name.
    Check(part != nullptr && unit->Slot(slot) == part, "a card is previewed on the unit");
    const std::string previewed = a_prefix + "_crafting.png";
    Check(Shoot(a_host, previewed),
          "the crafting screenshot is written: " + a_host.ScreenshotError());
    {
        const Screenshot shot(previewed);
        Check(TabsDrawn(a_engine, shot), "the crafting window's tabs are drawn");
        // The unit is only the model; the loader finds the view that belongs to it, and the shape
        // to look for in the screenshot hangs on that view's object.
        auto* unitView = crafting->UnitLoader()->RetrieveKBehavior(unit);
        const platform::WorldShape* unitShape =
            ShapeOf(unitView != nullptr ? &unitView->Object() : nullptr);
        Check(unitShape != nullptr && ShapePixels(a_engine, shot, *unitShape) > 100,
              "the unit is drawn on its stage");
        auto* partView = part != nullptr && crafting->EquipmentFactory() != nullptr
                             ? crafting->EquipmentFactory()->Find(part.get())
                             : nullptr;
        const platform::WorldShape* partShape =
            ShapeOf(partView != nullptr ? &partView->Object() : nullptr);
        // The order of the conditions matters: a shape can only come from a view that was found,
        // so testing the shape first keeps the view from being dereferenced when it is null.
        Check(partShape != nullptr && partView->Object().ActiveInHierarchy() &&
                  ShapePixels(a_engine, shot, *partShape, 6) > 10,
              "the previewed part is drawn on the unit");
    }
    // Without an offered mount there is no confirmed design to save, so the journey ends here
    // instead of releasing a disabled button.
    if (!window->MountButton()->ObjectEnabled()) {
        Check(false, "the mount button is offered");
        return false;
    }
    Release(*window->MountButton());
    // The names are taken after the mount and before the window is left. They are the measure
    // against which the units built in the match are compared at the end.
    const std::vector<std::string> designed = journeytest::EquipmentNames(*unit);
    // Leaving comes first and the save dialog's apply second: the design is written by the dialog,
    // not by the back button.
    Release(*window->CraftingWindow()->BackButton());
    Release(*window->SaveDialog()->ApplyButton());
    // The overview is looked up afresh instead of through the earlier pointer, because the
    // crafting window was opened in between and the old scene entry cannot be relied on.
    Check(
        RunUntil(
            a_host,
            [&] {
                const auto* entry =
                    a_engine
                        .FindObjectOfType<vandrel::crafting::UnitConfigurationOverviewSceneEntry>();
                return entry != nullptr && entry->Window() != nullptr;
            },
            240),
        "the saved design goes back to the overview");

    // The new deck: the overview's new deck, the hero selection (Varro), the editor.
    (void)Stack().Push(Key("DeckOverview"), true, kel::scene::PushMode::Single);
    vandrel::decksystem::DeckOverviewSceneEntry* decks = nullptr;
    // Both visits to the deck overview share this test. It overwrites the captured pointer on
    // every call, so the second visit's wait replaces the entry left from the first before
    // anything reads it.
    const auto deckOverview = [&] {
        decks = a_engine.FindObjectOfType<vandrel::decksystem::DeckOverviewSceneEntry>();
        return decks != nullptr && decks->Window() != nullptr;
    };
    Check(RunUntil(a_host, deckOverview, 240), "the deck overview opens");
    if (decks == nullptr || decks->Window() == nullptr) {
        return false;
    }
    Release(*decks->Window()->NewDeckButton());
    // This deck name contains the design's name, but both are compared whole further down, so
    // "Bulwark" never matches "Bulwark Line".
    decks->Window()->NewConfigDialog()->Input()->InitTextInput("Bulwark Line", 20, 1, 1.0F, false,
                                                               false, nullptr, nullptr);
    Release(*decks->Window()->NewConfigDialog()->ApplyButton());
    vandrel::herosystem::HeroSelectionSceneEntry* heroes = nullptr;
    Check(RunUntil(
              a_host,
              [&] {
                  heroes =
                      a_engine.FindObjectOfType<vandrel::herosystem::HeroSelectionSceneEntry>();
                  return heroes != nullptr && heroes->Window() != nullptr;
              },
              240),
          "the hero selection opens for the new deck");
    if (heroes == nullptr || heroes->Window() == nullptr) {
        return false;
    }
    const auto& heroCards = heroes->Window()->CraftingWindow()->CardViewFrame()->CardList();
    // The hero is taken by position, the second card, so at least two must be listed before the
    // index is used.
    if (heroCards->Items().size() < 2U) {
        Check(false, "the Council's heroes are listed");
        return false;
    }
    heroCards->Select(heroCards->Items()[1]);
    Release(*heroes->Window()->SelectButton());
    vandrel::decksystem::DeckConfigurationSceneEntry* editor = nullptr;
    Check(RunUntil(
              a_host,
              [&] {
                  editor =
                      a_engine.FindObjectOfType<vandrel::decksystem::DeckConfigurationSceneEntry>();
                  return editor != nullptr && editor->Window() != nullptr;
              },
              240),
          "the deck editor opens for Varro");
    if (editor == nullptr || editor->Window() == nullptr) {
        return false;
    }
    {
        const auto deckWindow = editor->Window();
        const auto& cards = deckWindow->CraftingWindow()->CardViewFrame();
        // The starting value is one past the last tab and means not found. With five tabs it
        // starts at 5; if the design turns up under the second tab it becomes 1, and the check
        // after the loop asks that it is below 5.
        std::size_t designSlot = deckWindow->CardModels().size();
        for (std::size_t j = 0; j < deckWindow->CardModels().size(); ++j) {
            const auto& [tab, models] = deckWindow->CardModels()[j];
            // The tab is chosen before its models are searched, because the card list used further
            // down is the one shown for the chosen tab.
            cards->TabList()->Select(tab);
            kel::ui::UIItemPtr chosen;
            for (const auto& card : models->Values()) {
                const auto design = journeytest::DesignOf(card);
                const auto access =
                    std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(card);
                // The first usable design is kept as a fallback and the named one replaces it. For
                // cards A, Bulwark and B the choice goes from A to Bulwark, and B is refused
                // because something is already chosen and its name differs. The design is tested
                // first, so cards without one are dropped before their access is read.
                if (design != nullptr && !access->Disabled() &&
                    (chosen == nullptr || design->ConfigName() == "Bulwark")) {
                    chosen = card;
                    designSlot = design->ConfigName() == "Bulwark" ? j : designSlot;
                }
            }
            // Every tab with a usable card gets its slot filled, not just the design's own; a tab
            // without one is left as it is. The card must be selected before the button is
            // released, since the button acts on the selection.
            if (chosen != nullptr) {
                cards->CardList()->Select(chosen);
                Release(*deckWindow->SelectUnitButton());
            }
        }
        Check(designSlot < deckWindow->CardModels().size(), "the design takes its type's slot");
        a_host.Run(2);
        const std::string edited = a_prefix + "_deck_editor.png";
        Check(Shoot(a_host, edited), "the deck editor screenshot is written");
        const Screenshot shot(edited);
        Check(TabsDrawn(a_engine, shot), "the deck editor's slot tabs are drawn");
        // The tab's index is used again as an index into the faction's unit type slots, which
        // holds only while both lists run in the same order. The bound also keeps the not-found
        // value from being used when the lists are equally long.
        if (designSlot < deckWindow->FactionUnitTypeSlots().size()) {
            const auto shown =
                deckWindow->ShownActor(deckWindow->FactionUnitTypeSlots()[designSlot]->Id());
            auto* view =
                shown != nullptr ? crafting->UnitLoader()->RetrieveKBehavior(shown) : nullptr;
            const platform::WorldShape* shape =
                ShapeOf(view != nullptr ? &view->Object() : nullptr);
            Check(shape != nullptr && ShapePixels(a_engine, shot, *shape) > 50,
                  "the design stands drawn on its marker");
        }
        // As in the crafting window, the back button is released first and the dialog's apply then
        // saves. The frames after it let the change of scene run before the next one is pushed.
        Release(*deckWindow->CraftingWindow()->BackButton());
        Release(*deckWindow->SaveConfigurationDialog()->ApplyButton());
        a_host.Run(5);
    }

    // The build, on the clock.
    (void)Stack().Push(Key("DeckOverview"), true, kel::scene::PushMode::Single);
    Check(RunUntil(a_host, deckOverview, 240), "the deck overview opens again");
    if (decks == nullptr || decks->Window() == nullptr) {
        return false;
    }
    vandrel::deck::DeckEntryPtr row;
    for (const auto& entry : decks->Window()->Decks()) {
        // The deck is recognised by its name here; should several entries share it, the last one
        // wins.
        if (entry->DeckConfiguration()->ConfigName() == "Bulwark Line") {
            row = entry;
        }
    }
    Check(row != nullptr, "the overview lists the new deck");
    if (row == nullptr) {
        return false;
    }
    // The id is copied out because the row belongs to the overview, while the lobby and the match
    // check need to recognise the deck later.
    const Key deckId = row->DeckConfiguration()->ConfigId();
    Release(*decks->Window()->BuildButton());
    Release(*row->BuildButton());
    // The stock is kept in its own variable so that the wait below can read its count without
    // going through the window again.
    const auto stock = row->Deck()->Stock();
    const std::string building = a_prefix + "_deck_overview.png";
    Check(Shoot(a_host, building), "the deck overview screenshot is written");
    {
        const Screenshot shot(building);
        // One fixed pixel stands for the whole window, so a change to the screen size or to the
        // overview's layout can move the window off this point.
        Check(shot.Loaded() && shot.Is(575, 300, kDeckWindow), "the deck overview is drawn");
    }
    // The build runs on the manual clock, so an hour is added in one step; the frames that follow
    // only give the deck the chance to notice it.
    a_clock.AdvanceSeconds(3600.0);
    Check(RunUntil(
              a_host, [&] { return stock != nullptr && stock->Count() == 1; }, 240),
          "the build completes on the clock with a copy");

    // The story lobby takes the deck; the match is played to its end.
    a_engine.Random().Seed(7);
    // The mission names its opponent's deck by id, so the id is looked up through the deck's name
    // first.
    Key vuzuDeck;
    for (const auto& deck : crafting->DeckConfigurationDB()->DeckConfigurations()) {
        if (deck->ConfigName() == "Skarn's Brood") {
            vuzuDeck = deck->ConfigId();
        }
    }
    auto none = kel::basic::KObject::Make<kel::basic::EmptyCommand>(Key("Mission.Journey"));
    // The mission has to be in the store before the lobby scene is pushed. It lists only the
    // computer's player with its deck; the person's deck is chosen in the lobby. One empty command
    // fills both command places.
    store->InsertConfig(Key("MissionType"),
                        std::static_pointer_cast<vandrel::missionsystem::AbstractMission>(
                            kel::basic::KObject::Make<vandrel::missionsystem::StoryMission>(
                                Key("Mission.Journey"), Key("Story"),
                                std::vector<vandrel::missionsystem::AbstractMission::MissionPlayer>{
                                    {Key("AIPlayerType"), Key("Vuzu"), vuzuDeck}},
                                none, none, nullptr)));
    (void)Stack().Push(Key("MissionMapConfiguration"), true, kel::scene::PushMode::Additive);
    // This is a shared pointer, unlike the scene entries above, so it keeps the frame alive for as
    // long as it is held here.
    std::shared_ptr<vandrel::lobby::MissionMapConfigFrame> lobby;
    Check(
        RunUntil(
            a_host,
            [&] {
                const auto* entry =
                    a_engine.FindObjectOfType<vandrel::lobby::MissionMapConfigurationSceneEntry>();
                // The cast yields null for a frame of another kind, which the wait treats as not
                // open yet. The entries must not be empty either, since the first one is pressed
                // next.
                lobby = entry != nullptr
                            ? std::dynamic_pointer_cast<vandrel::lobby::MissionMapConfigFrame>(
                                  entry->Frame())
                            : nullptr;
                return lobby != nullptr && !lobby->PlayerEntries().empty();
            },
            240),
        "the story lobby opens");
    if (lobby == nullptr) {
        return false;
    }
    Release(*lobby->PlayerEntries().front()->SelectButton());
    const auto& choice = lobby->DeckSelectionWindow();
    (void)RunUntil(
        a_host, [&] { return !choice->Decks().empty(); }, 120);
    // The wait before this loop ignores its result: if the list stays empty or holds no such deck,
    // nothing is released and the check on the start button is left to report it.
    for (const auto& entry : choice->Decks()) {
        if (entry->DeckConfiguration()->ConfigId() == deckId) {
            Release(*entry->SelectButton());
        }
    }
    a_host.Run(2);
    const std::string lobbyShot = a_prefix + "_lobby.png";
    Check(Shoot(a_host, lobbyShot), "the lobby screenshot is written");
    {
        const Screenshot shot(lobbyShot);
        Check(shot.Loaded() &&
                  shot.Count({0, 0, static_cast<float>(screenchecks::kWidth),
                              static_cast<float>(screenchecks::kHeight)},
                             [](const SDL_Color& a_color) {
                                 const auto near = [](Uint8 a_seen, float a_wanted) {
                                     // The wanted channel is scaled to 0 to 255, cut to a whole
                                     // number and allowed to differ by 3. A value of 0.22 gives
                                     // 56, so 53 to 59 are accepted; all three channels must fit
                                     // for the pixel to count.
                                     return std::abs(static_cast<int>(a_seen) -
                                                     static_cast<int>(a_wanted * 255.0F)) <= 3;
                                 };
                                 const platform::Color& row = vandrel::lobby::scenes::kPlayerRow;
                                 return near(a_color.r, row.r) && near(a_color.g, row.g) &&
                                        near(a_color.b, row.b);
                             }) > 2000,
              "the lobby's player rows are drawn");
    }
    Check(lobby->StartGameButton()->Active(), "the start is offered once the deck is chosen");
    Release(*lobby->StartGameButton());
    // The hold on the lobby's frame is given up before the level is awaited, so this test does not
    // keep it alive into the match.
    lobby.reset();
    vandrel::level::LevelSceneEntry* level = nullptr;
    Check(RunUntil(
              a_host,
              [&] {
                  level = a_engine.FindObjectOfType<vandrel::level::LevelSceneEntry>();
                  // A controller alone is not enough: the match is read and played below, so the
                  // wait lasts until its state is running, with more frames allowed than for the
                  // other screens.
                  return level != nullptr && level->Controller() != nullptr &&
                         level->Controller()->GetState() ==
                             vandrel::level::GameController::State::Running;
              },
              600),
          "the match starts in Level1");
    if (level == nullptr || level->Controller() == nullptr) {
        return false;
    }
    const auto controller = level->Controller();
    const auto& own = controller->PlayerInputs().front();
    const auto person = own->Player();
    Check(person->Configuration()->Deck()->ConfigId() == deckId, "the person plays the new deck");
    const std::string matchShot = a_prefix + "_match.png";
    Check(Shoot(a_host, matchShot), "the match screenshot is written");
    {
        const Screenshot shot(matchShot);
        Check(shot.Loaded() && shot.Count({0, 0, static_cast<float>(screenchecks::kWidth),
                                           static_cast<float>(screenchecks::kHeight)},
                                          screenchecks::Bright) > 1000,
              "the match's HUD and mini map are drawn");
    }
    // A computer controller is put on the person's own input, so the person's side also plays
    // without anyone at the controls.
    auto computer = kel::basic::KObject::Make<kel::game::input::AIInputSystemController>(
        own, controller->RoundSystem(), controller->Level());
    bool designBuilt = false;
    bool carries = true;
    std::int64_t played = -1;
    // The match stops at the first of three limits: an end state, 6000 frames, or more than 120
    // turns begun. The last two keep a match that finds no winner from running on, and then the
    // check after the loop fails.
    for (int frame = 0; frame < 6000 && !controller->EndState().has_value() &&
                        controller->RoundSystem()->TurnsBegun() <= 120;
         ++frame) {
        const auto& round = controller->RoundSystem();
        // A turn can stay active over many frames, so its number is remembered and it is played
        // once. If turn 3 lasts 40 frames, the first of them plays it and the other 39 only run
        // the host; the starting value of -1 lets the first turn through.
        if (round->ActivePlayerInput() == own && played != round->TurnsBegun()) {
            played = round->TurnsBegun();
            computer->PerformTurn();
            // The units are looked at straight after each of the person's turns and not once at
            // the end, when some may already have fallen.
            for (const auto& [id, built] : person->BuildUnits()) {
                if (built->UnitConfiguration() != nullptr &&
                    built->UnitConfiguration()->ConfigName() == "Bulwark") {
                    designBuilt = true;
                    // One unit with other equipment makes this false for good. It also stays true
                    // when no such unit was ever built, which is why the final check asks for both
                    // flags.
                    carries = carries && journeytest::EquipmentNames(*built) == designed;
                }
            }
        }
        a_host.Run(1);
    }
    Check(controller->EndState().has_value(), "the match ends with a fallen hero");
    Check(designBuilt && carries, "the person's units of the design carry its equipment");
    return true;
}

// The returned value only tells a run from a skip; failed checks are recorded by Check and do not
// change it.
int Run(const std::string& a_prefix) {
    platform::ResetQuit();
    const std::filesystem::path data = a_prefix + "_data";
    std::error_code ignored;
    // Leftovers of an earlier run with the same prefix would add their own designs and decks, so
    // the folder is emptied first. An error in the removal is ignored, while creating the folder
    // throws when it fails.
    std::filesystem::remove_all(data, ignored);
    std::filesystem::create_directories(data);
    platform::SetPersistentDataPath(data);
    platform::SetResourcesPath(VANDREL_PACKAGED_RESOURCES);
    kel::StartLibrary();

    platform::ManualClock clock;
    clock.Set(platform::NowTicks());
    // The clock is a local object installed for the whole program, so the previous one is kept and
    // put back before this function returns.
    platform::IClock* previousClock = platform::SetClock(&clock);
    int result = 0;
    {
        // The inner block ends the engine's life while the manual clock is still installed and the
        // data folder still exists; both are undone only after it.
        platform::Engine engine;
        Check(heroselectiontest::AddShownUITemplates(engine),
              "the shown UI's templates are in place");
        vandrel::StartContent(engine);
        platform::sdl::HostOptions options;
        options.title = "Vandrel crafting journey";
        options.width = screenchecks::kWidth;
        options.height = screenchecks::kHeight;
        options.softwareRendering = true;
        std::string error;
        std::unique_ptr<platform::sdl::SdlHost> host =
            platform::sdl::SdlHost::Open(engine, options, error);
        if (host == nullptr) {
            // A window that cannot be opened is no failure: the result becomes a skip and the
            // clean-up below still runs.
            std::printf("SKIP: %s\n", error.c_str());
            result = screenchecks::kSkipped;
        } else {
            // The shown UI has to complete before the buttons are started, and the journey's
            // scenes are registered before the journey pushes any of them.
            const auto shows = heroselectiontest::StartShownUI(engine);
            Check(RunUntil(
                      *host, [&] { return shows->Completed(); }, 30),
                  "the shown UI starts");
            const auto buttons = heroselectiontest::StartButtons();
            Check(RunUntil(
                      *host, [&] { return buttons->Completed(); }, 30),
                  "the buttons are loaded");
            journeytest::RegisterJourneyScenes(engine);
            (void)Journey(engine, *host, clock, a_prefix);
            // The host was opened on the engine, so the window is closed here, before the block
            // ends and the engine is destroyed.
            screenchecks::CloseWindow(host);
        }
    }
    platform::SetClock(previousClock);
    std::filesystem::remove_all(data, ignored);
    return result;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
