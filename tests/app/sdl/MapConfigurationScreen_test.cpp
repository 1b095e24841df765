// The older match set-up in a real window: the game started over the packaged resources, the
// Council stored as the faction and "MapConfiguration" pushed as the main menu does. The
// screenshot shows the set-up with the player himself listed and no start button; events
// pushed into SDL's queue act as a person: the add-AI button opens the faction choice, a
// faction adds the computer player, each row's deck invitation opens the deck choice where a
// deck is picked; the start button then shows and starts the match, stored with both players
// (the level a stand-in). Exits 0 when every check holds, 1 when one fails, 77 (skipped) when
// there is no display.
//
// Usage: test_map_configuration_screen SCREENSHOT_PREFIX

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScreenChecks.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "gameflow/StartGame.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "gameflow/lobby/MapConfigurationSceneEntry.h"
#include "gameflow/lobby/engine/LobbyViews.h"
#include "gameflow/lobby/scenes/MapConfigurationScene.h"
#include "gameflow/lobby/scenes/MissionMapConfigurationScene.h"
#include "gameflow/menu/MenuSceneEntries.h"
#include "headquarters/decksystem/DeckSelectionSceneEntry.h"
#include "mechanics/StartLibrary.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdl/SdlHost.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/SceneRequests.h"

namespace {

using kel::structure::Key;
using namespace screenchecks;  // NOLINT: the checks of this program
namespace layout = vandrel::lobby::scenes;

// The level the start opens, standing in for the real one: it notes being shown.
class StandInLevel final : public kel::scene::AbstractSceneEntry {
public:
    // Run registers a scene under this same name, and that scene's builder adds this behavior to
    // an object, so the engine creates the instance.
    [[nodiscard]] Key Id() const override { return Key("Level1"); }
    void Unload() override {}
    void Hide() override {}
    void Show() override { shown = true; }

    // Static because Run never holds the instance and can only read the flag through the class.
    // Nothing sets it back to false, so it can prove one start per process.
    static inline bool shown = false;
};

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more at the end, so one met on the last frame still counts. It can run twice without a frame
// between, so a condition that assigns a captured pointer must be repeatable.
template <class Condition>
bool RunUntil(platform::sdl::SdlHost& a_host, Condition a_condition, int a_limit = 600) {
    for (int frame = 0; frame < a_limit && !a_condition(); ++frame) {
        a_host.Run(1);
    }
    return a_condition();
}

// The player rows on screen, the top one first.
std::vector<vandrel::lobby::engine::PlayerConfigListEntryKBehavior*> Rows(
    const platform::Engine& a_engine) {
    std::vector<vandrel::lobby::engine::PlayerConfigListEntryKBehavior*> rows;
    for (auto* row :
         a_engine.FindObjectsOfType<vandrel::lobby::engine::PlayerConfigListEntryKBehavior>()) {
        // Rows that exist but are switched off are left out, so the size of the result is the
        // number of rows a person can have on screen.
        if (row->Object().ActiveInHierarchy()) {
            rows.push_back(row);
        }
    }
    std::sort(rows.begin(), rows.end(), [](const auto* a_l, const auto* a_r) {
        // Screen y grows upwards here, so the larger middle comes first: rows at 400 and 300 give
        // the one at 400 as rows[0].
        return Middle(a_l->Object()).y > Middle(a_r->Object()).y;
    });
    return rows;
}

// Compares red, green and blue within 3 steps of 255 and ignores alpha. A wanted 0.10 becomes
// 25.5, cut to 25, so seen values from 22 to 28 match.
bool IsColor(const SDL_Color& a_seen, Color a_color) {
    const auto near = [](Uint8 a_channel, float a_wanted) {
        return std::abs(static_cast<int>(a_channel) - static_cast<int>(a_wanted * 255.0F)) <= 3;
    };
    return near(a_seen.r, a_color.r) && near(a_seen.g, a_color.g) && near(a_seen.b, a_color.b);
}

// Returns 0 even after a failed check; the value only tells a completed or abandoned run from a
// skipped one. Failures are reported through Check.
int Run(const std::string& a_prefix) {
    platform::ResetQuit();
    const std::filesystem::path data = a_prefix + "_data";
    // A data folder left by an earlier run with the same prefix would bring its saved state along,
    // so it is deleted first. A folder that does not exist is no error.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    platform::SetPersistentDataPath(data);
    platform::SetResourcesPath(VANDREL_RESOURCES_DIR);
    kel::StartLibrary();

    // Declared before the host, which is opened over it, so on every return the host is destroyed
    // first and never outlives its engine.
    platform::Engine engine;
    (void)engine.Scenes().Register("Level1", [](platform::Scene& a_scene) {
        a_scene.CreateObject("Level")->AddBehavior<StandInLevel>();
    });
    platform::sdl::HostOptions options;
    options.title = "Vandrel match set-up";
    options.width = kWidth;
    options.height = kHeight;
    options.softwareRendering = true;
    std::string error;
    std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::Open(engine, options, error);
    if (host == nullptr) {
        std::printf("SKIP: %s\n", error.c_str());
        return kSkipped;
    }
    (void)vandrel::StartGame(engine);
    // The set-up is pushed over a running game, so the first scene has to be on top before the
    // store is filled and the push is made.
    Check(RunUntil(*host,
                   [] { return kel::scene::SceneRequests::TopId() == Key("CampaignSelection"); }),
          "the game starts");
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    // Stored before the push, so the faction is already in place when the set-up scene is created.
    store->InsertConfig(Key("Faction"), Key("Council"));
    (void)kel::scene::SceneRequests::Push(Key("MapConfiguration"), true,
                                          kel::scene::PushMode::Single);
    vandrel::lobby::MapConfigurationSceneEntry* entry = nullptr;
    Check(RunUntil(*host,
                   [&] {
                       // Looked up afresh on each test, because the entry appears some frames
                       // after the push and its frame may follow later. All three conditions are
                       // needed: an entry can exist before it is the top scene.
                       entry =
                           engine.FindObjectOfType<vandrel::lobby::MapConfigurationSceneEntry>();
                       return entry != nullptr && entry->Frame() != nullptr &&
                              kel::scene::SceneRequests::TopId() == Key("MapConfiguration");
                   }),
          "the set-up opens");
    // The wait may have run out, and everything below goes through the frame. The failed check is
    // already noted, so the run just closes the window and leaves.
    if (entry == nullptr || entry->Frame() == nullptr) {
        CloseWindow(host);
        return 0;
    }
    const auto& setUp = *entry->Frame();

    const std::string first = a_prefix + "_setup.png";
    Check(Shoot(*host, first), "the set-up screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(first);
        Check(shot.Loaded(), "the set-up screenshot has the window's size");
        if (shot.Loaded()) {
            Check(shot.Is(100, 300, layout::kSetUpWindow), "the set-up's backdrop is drawn");
            Check(shot.Is(215, 24, layout::kSetUpButton), "the add buttons are drawn");
            // The area is 380 by 410, or 155800 pixels, and a little over an eighth of it must
            // have the row's colour. This is only a lower bound; the exact number of rows is
            // checked below through Rows.
            Check(shot.Count({210, 120, 380, 410},
                             [](const SDL_Color& a_c) {
                                 return IsColor(a_c, layout::kPlayerRow);
                             }) > 20000,
                  "one player row is drawn");
            // The same point is tested again once both decks are chosen, and must then have the
            // start button's colour.
            Check(!shot.Is(610, 24, layout::kSetUpStart), "no start button yet");
        }
    }
    Check(Rows(engine).size() == 1U, "the player himself is listed");

    Check(ClickObjectNamed(engine, *host, "AddAIButton"), "the add-AI button is on screen");
    vandrel::menu::FactionSelectionSceneEntry* factions = nullptr;
    Check(RunUntil(*host,
                   [&] {
                       factions =
                           engine.FindObjectOfType<vandrel::menu::FactionSelectionSceneEntry>();
                       return factions != nullptr && factions->Frame() != nullptr &&
                              factions->Frame()->SelectionFrame()->ObjectEnabled();
                   }),
          "the add-AI button opens the faction choice");
    Check(ClickObjectNamed(engine, *host, "CouncilOverviewButton"), "the faction is on screen");
    // The player is added during later frames, so the list's size is polled. From here on, setUp
    // refers to the same frame with two entries.
    Check(RunUntil(*host, [&] { return setUp.PlayerConfigurations().size() == 2U; }),
          "a faction adds the computer player");
    Check(factions != nullptr && !factions->Frame()->ObjectEnabled(), "the faction choice closes");
    Check(setUp.LoadingIndicator()->Text() == "SELECT DECK", "the status asks for the decks");

    // A copy of each deck in stock makes it choosable; the set-up uses none up.
    for (std::size_t row = 0; row < 2; ++row) {
        // Collected again for each pass, so no row pointer is kept across the frames in which the
        // previous deck was chosen.
        const auto rows = Rows(engine);
        if (rows.size() != 2U) {
            Check(false, "both rows are on screen");
            // Leaving the loop avoids indexing a missing row. The later checks still run and
            // report what did not happen as a result.
            break;
        }
        const platform::Vector2 middle = Middle(rows[row]->Object());
        Click(*host, middle.x, middle.y);
        vandrel::decksystem::DeckSelectionWindowPtr window;
        Check(RunUntil(
                  *host,
                  [&] {
                      const auto* choice =
                          engine.FindObjectOfType<vandrel::decksystem::DeckSelectionSceneEntry>();
                      // Assigned on every test, and null while there is no entry, so after a
                      // timeout it shows how far the opening got. An enabled window without decks
                      // is still waited for, since a deck must be clicked.
                      window = choice != nullptr ? choice->DeckSelectionWindow() : nullptr;
                      return window != nullptr && window->ObjectEnabled() &&
                             !window->Decks().empty();
                  }),
              "a row's invitation opens the deck choice");
        // The stock is reached through this state manager, so without it no deck can be put in
        // stock and the loop ends.
        if (window == nullptr || window->BaseStateManager() == nullptr) {
            Check(false, "the deck choice has the Council's state");
            break;
        }
        for (const auto& deckRow : window->Decks()) {
            window->BaseStateManager()->DeckStockManager()->InstantFinish(
                deckRow->DeckConfiguration()->ConfigId());
        }
        // Frames pass between the stock change and the click, so the window can take up the new
        // stock before a deck is picked.
        host->Run(2);
        if (row == 0) {
            const std::string choiceShot = a_prefix + "_deck_choice.png";
            Check(Shoot(*host, choiceShot), "the deck choice screenshot is written");
        }
        Check(ClickObjectNamed(engine, *host, "DeckEntry.Select"), "a deck is on screen");
        // Uses the screen position as the index into the configurations, so the rows must stand in
        // list order from the top: row 0 is the player himself, row 1 the computer.
        Check(RunUntil(*host, [&] { return setUp.PlayerConfigurations()[row]->Deck() != nullptr; }),
              "the click chooses the row's deck");
        // Without this wait the second pass could find the first row's window still enabled and
        // take it for its own.
        Check(RunUntil(*host, [&] { return !window->ObjectEnabled(); }),
              "the deck choice goes once a deck is chosen");
    }

    const std::string second = a_prefix + "_ready.png";
    Check(Shoot(*host, second), "the ready screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(second);
        Check(shot.Loaded() && shot.Is(610, 24, layout::kSetUpStart),
              "with both decks the start button shows");
    }
    Check(ClickObjectNamed(engine, *host, "StartGameButton"), "the start button is on screen");
    Check(RunUntil(*host, [] { return StandInLevel::shown; }), "the start opens the level");
    // Read after the level is shown, from the same store that was given the faction before the
    // push.
    const auto game = store->RetrieveConfig<vandrel::configuration::GameConfigurationPtr>(
        Key("GameConfiguration"));
    // The null test and the size test come first, so the indexing after them cannot go out of
    // range. The order matters too: the person is first, the computer second.
    Check(game != nullptr && game->Players().size() == 2U &&
              game->Players()[0]->PlayerId() == Key("HumanPlayerType") &&
              game->Players()[1]->PlayerId() == Key("AIPlayerType0") &&
              game->Players()[1]->Deck() != nullptr,
          "the match is stored with both players and their decks");

    // Takes the owning pointer itself and must leave it null, which the next check confirms while
    // the engine is still alive.
    CloseWindow(host);
    Check(host == nullptr, "the window closes");
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
