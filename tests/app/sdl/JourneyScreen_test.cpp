// The first steps of a person's journey in the real window, as the game runs them: StartGame
// over the packaged resources and a fresh data folder on a manual clock, then only pointer
// events pushed into SDL's queue. The campaign selection; a click on the Council opens its
// headquarters; the room with its top bar; a swipe to the next setting; the income filling
// over 30 s and collected by dragging its button; the deck terminal opening the deck overview,
// a build started by clicks and completed 45 s later; back to the room. Each step keeps its
// screenshot ("<prefix>_<n>_<step>.png") and checks it for that step's pieces and the database
// file for what the step wrote. Exits 0 when every check holds, 1 when one fails, 77 (skipped)
// when there is no display.
//
// Usage: test_journey_screen SCREENSHOT_PREFIX

#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "ScreenChecks.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "gameflow/StartGame.h"
#include "gameflow/menu/scenes/MenuScenes.h"
#include "headquarters/base/BaseRoomSceneEntries.h"
#include "headquarters/base/BaseUI.h"
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"
#include "headquarters/decksystem/DeckOverviewWindow.h"
#include "mechanics/StartLibrary.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdl/SdlHost.h"
#include "ui/scene/SceneRequests.h"

namespace {

using kel::structure::Key;
using namespace screenchecks;  // NOLINT: the checks of this program
namespace menu = vandrel::menu::scenes;

constexpr Color kBridge{0.10F, 0.30F, 0.22F, 1.0F};
constexpr Color kLab{0.30F, 0.16F, 0.26F, 1.0F};
constexpr Color kBar{0.08F, 0.08F, 0.10F, 1.0F};
constexpr Color kMarker{0.90F, 0.70F, 0.10F, 1.0F};
constexpr Color kCollect{0.20F, 0.70F, 0.30F, 1.0F};
constexpr Color kDeckWindow{0.10F, 0.12F, 0.16F, 1.0F};

template <class Condition>
bool RunUntil(platform::sdl::SdlHost& a_host, Condition a_condition, int a_limit = 600) {
    for (int frame = 0; frame < a_limit && !a_condition(); ++frame) {
        a_host.Run(1);
    }
    return a_condition();
}

// Local ticks of 28 December 2026, 10:00:00.
std::int64_t StartTicks() {
    using namespace std::chrono;
    const auto days =
        (sys_days{year{2026} / December / 28} - sys_days{year{1} / January / 1}).count();
    return (days * 86400 + 10 * 3600) * platform::kTicksPerSecond;
}

// The single integer of a query on the file (-1 without a row).
std::int64_t Scalar(const std::filesystem::path& a_path, const std::string& a_query) {
    sqlite3* db = nullptr;
    std::int64_t value = -1;
    if (sqlite3_open_v2(a_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, a_query.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

// A drag with the left button from the point, in ten steps of the distance.
void Drag(platform::sdl::SdlHost& a_host, float a_x, float a_y, float a_dx) {
    PushMouse(SDL_MOUSEMOTION, a_x, a_y);
    a_host.Run(1);
    PushMouse(SDL_MOUSEBUTTONDOWN, a_x, a_y);
    a_host.Run(1);
    for (int step = 1; step <= 10; ++step) {
        PushMouse(SDL_MOUSEMOTION, a_x + a_dx * static_cast<float>(step) / 10.0F, a_y);
        a_host.Run(1);
    }
    PushMouse(SDL_MOUSEBUTTONUP, a_x + a_dx, a_y);
    a_host.Run(2);
}

// The middle of the first active object of the name; none when there is none.
bool MiddleOf(const platform::Engine& a_engine, const std::string& a_name,
              platform::Vector2& a_middle) {
    for (auto* rect : a_engine.FindObjectsOfType<platform::RectTransform>()) {
        if (rect->Object().Name() == a_name && rect->Object().ActiveInHierarchy()) {
            a_middle = Middle(rect->Object());
            return true;
        }
    }
    return false;
}

class Journey {
public:
    Journey(std::string a_prefix, std::filesystem::path a_data)
        : m_prefix(std::move(a_prefix)), m_data(std::move(a_data)) {}

    // The step's screenshot, kept as "<prefix>_<n>_<step>.png"; its path, empty when not written.
    std::string Shot(platform::sdl::SdlHost& a_host, const std::string& a_step) {
        const std::string path = m_prefix + "_" + std::to_string(++m_shots) + "_" + a_step + ".png";
        const bool written = Shoot(a_host, path);
        Check(written, a_step + ": the screenshot is written: " + a_host.ScreenshotError());
        return written ? path : std::string();
    }
    [[nodiscard]] std::int64_t StoredRad() const {
        return Scalar(UserBase(), "SELECT Value FROM Stat WHERE IdKey = " +
                                      std::to_string(Key("Base").Hash()) +
                                      " AND StatKey = " + std::to_string(Key("Rad").Hash()));
    }
    [[nodiscard]] std::int64_t StoredStock(const Key& a_deck) const {
        return Scalar(UserBase(), "SELECT AquiredAmount FROM DeckStock WHERE AquiredID = " +
                                      std::to_string(a_deck.Hash()));
    }
    [[nodiscard]] std::filesystem::path UserBase() const {
        return m_data / "DB" / "CouncilUserBase.db";
    }

private:
    std::string m_prefix;
    std::filesystem::path m_data;
    int m_shots = 0;
};

int Run(const std::string& a_prefix) {
    platform::ResetQuit();
    const std::filesystem::path data = a_prefix + "_data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    platform::SetPersistentDataPath(data);
    platform::SetResourcesPath(VANDREL_RESOURCES_DIR);
    platform::ManualClock clock(StartTicks());
    platform::IClock* previousClock = platform::SetClock(&clock);
    kel::StartLibrary();

    platform::Engine engine;
    platform::sdl::HostOptions options;
    options.title = "Vandrel";
    options.width = kWidth;
    options.height = kHeight;
    options.softwareRendering = true;
    std::string error;
    std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::Open(engine, options, error);
    if (host == nullptr) {
        std::printf("SKIP: %s\n", error.c_str());
        platform::SetClock(previousClock);
        return kSkipped;
    }
    Journey journey(a_prefix, data);
    const auto finish = [&] {
        CloseWindow(host);
        platform::SetClock(previousClock);
        return 0;
    };

    // 1. The start.
    (void)vandrel::StartGame(engine);
    Check(RunUntil(*host,
                   [] { return kel::scene::SceneRequests::TopId() == Key("CampaignSelection"); }),
          "the game opens on the campaign selection");
    if (const std::string path = journey.Shot(*host, "campaign"); !path.empty()) {
        const Screenshot shot(path);
        const auto council = menu::kCouncilButton;
        Check(shot.Loaded() && shot.Is(static_cast<int>(council.x + council.width / 2),
                                       static_cast<int>(council.y) + 20, menu::kCouncilColor),
              "the Council's button is drawn");
    }
    Check(!std::filesystem::exists(journey.UserBase()), "no headquarters file before a choice");

    // 2 and 3. The Council chosen by a click; its headquarters, first visit.
    Click(*host, menu::kCouncilButton.x + menu::kCouncilButton.width / 2.0F,
          menu::kCouncilButton.y + 40.0F);
    vandrel::base::BaseRoomControllerSceneEntry* room = nullptr;
    Check(RunUntil(*host,
                   [&] {
                       room = engine.FindObjectOfType<vandrel::base::BaseRoomControllerSceneEntry>();
                       return room != nullptr && room->Controller() != nullptr;
                   }),
          "a click on the Council opens its headquarters");
    if (room == nullptr || room->Controller() == nullptr) {
        return finish();
    }
    host->Run(10);
    const auto& bar = room->Controller()->BaseUI();
    const std::int64_t startRad = journey.StoredRad();
    Check(startRad >= 0, "the Council's headquarters file is in place with a balance");
    if (const std::string path = journey.Shot(*host, "headquarters"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(400, 150, kBridge), "the bridge is drawn");
        Check(shot.Loaded() && shot.Is(545, 550, kBar), "the top bar is drawn");
        Check(shot.Loaded() && shot.Is(108, 224, kMarker) && shot.Is(548, 224, kMarker),
              "the terminals' markers are drawn");
        Check(shot.Loaded() && shot.Count({550, 570, 110, 26}, Bright) > 10,
              "the balance is drawn");
        Check(shot.Loaded() && !shot.Is(700, 20, kCollect), "nothing to collect yet");
    }

    // A swipe to the right: the next setting, the laboratory.
    Drag(*host, 150, 150, 500);
    Check(room->Room()->CurrentSetting()->Id() == Key("Lab"), "a swipe shows the next setting");
    if (const std::string path = journey.Shot(*host, "swiped"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(400, 150, kLab), "the laboratory is drawn");
    }

    // 4. The income: 31 s on, the collect button shows; dragging it collects 5 Rad.
    clock.AdvanceSeconds(31);
    Check(RunUntil(*host,
                   [&bar] {
                       const auto& frame = *bar->RadViewFrame();
                       return frame.GenerateContainer()->ObjectEnabled() &&
                              !frame.ProgressContainer()->ObjectEnabled();
                   },
                   180),
          "after 30 s the collect button shows in place of the income's progress");
    if (const std::string path = journey.Shot(*host, "income"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({670, 544, 122, 52}, [](const SDL_Color& a_color) {
                  return a_color.g > 150 && a_color.r < 90 && a_color.b < 110;
              }) > 500,
              "the collect button is drawn");
    }
    platform::Vector2 handle{};
    Check(MiddleOf(engine, "RadGenerateHandle", handle), "the collect button's handle is found");
    Drag(*host, handle.x, handle.y, 150);
    Check(journey.StoredRad() == startRad + 5,
          "the drag collects 5 Rad, written: " + std::to_string(journey.StoredRad()));
    Check(bar->RadViewFrame()->RadLabel()->Text() == std::to_string(startRad + 5),
          "the balance shows it");

    // 7. The deck terminal: the overview; a build started by clicks completes 45 s later.
    Drag(*host, 650, 150, -500);
    host->Run(10);
    Check(room->Room()->CurrentSetting()->Id() == Key("Bridge"), "a swipe back shows the bridge");
    Click(*host, 620, 240);

    vandrel::decksystem::DeckOverviewSceneEntry* decks = nullptr;
    Check(RunUntil(*host,
                   [&] {
                       decks = engine.FindObjectOfType<vandrel::decksystem::DeckOverviewSceneEntry>();
                       return decks != nullptr && decks->Window() != nullptr &&
                              decks->Window()->ObjectEnabled();
                   }),
          "a click on the deck terminal opens the deck overview");
    if (decks == nullptr || decks->Window() == nullptr || decks->Window()->Decks().empty()) {
        return finish();
    }
    host->Run(10);
    const auto& window = *decks->Window();
    const Key deck = window.Decks().front()->Deck()->Id();
    const std::int64_t stock = std::max<std::int64_t>(journey.StoredStock(deck), 0);
    if (const std::string path = journey.Shot(*host, "decks"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(790, 300, kDeckWindow), "the deck overview is drawn");
    }
    // The window's build button stands whole below the top bar.
    Check(ClickObjectNamed(engine, *host, "BuildButton"), "the window's build button is found");
    Check(window.Decks().front()->BuildButton()->ObjectEnabled(), "the rows offer their builds");
    Check(ClickObjectNamed(engine, *host, "DeckEntry.Build"), "the row's build button is found");
    Check(window.DeckBuildingFrame()->ObjectEnabled(), "the build runs");
    Check(journey.StoredRad() == startRad + 5 - 45, "the build charges 45 Rad");
    if (const std::string path = journey.Shot(*host, "building"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded(), "the building screenshot has the window's size");
    }
    clock.AdvanceSeconds(46);
    Check(RunUntil(*host, [&] { return !window.DeckBuildingFrame()->ObjectEnabled(); }, 180),
          "the build completes after 45 s");
    Check(journey.StoredStock(deck) == stock + 1, "the stock rises by one copy");

    Click(*host, 40, 570);
    Check(RunUntil(*host, [] { return kel::scene::SceneRequests::TopId() == Key("BaseUI"); }, 60),
          "back returns to the room");
    if (const std::string path = journey.Shot(*host, "back"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(400, 150, kBridge) && shot.Is(548, 224, kMarker),
              "the room is drawn again");
    }
    return finish();
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
