// The game's start in a real window: StartGame over the packaged resources loads "Main", which
// opens the campaign selection; the screenshot shows both faction buttons in their colours, a
// click on the Council's (pushed into SDL's queue) stores the faction and opens the Council's
// headquarters room, drawn in its turn, and the window closes cleanly. Exits 0 when every
// check holds, 1 when one fails, 77 (skipped) when there is no display.
//
// Usage: test_start_screen SCREENSHOT_PREFIX

#include <filesystem>
#include <memory>
#include <string>

#include "ScreenChecks.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "gameflow/StartGame.h"
#include "gameflow/menu/MenuSceneEntries.h"
#include "gameflow/menu/scenes/MenuScenes.h"
#include "headquarters/base/BaseRoomSceneEntries.h"
#include "mechanics/StartLibrary.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/SdlHost.h"
#include "ui/scene/SceneRequests.h"

namespace {

using kel::structure::Key;
using namespace screenchecks;  // NOLINT: the checks of this program
namespace menu = vandrel::menu::scenes;

// The colour the room check looks for. Screenshot::Is allows each channel to be 3 off: 0.10 gives
// 25, so a red from 22 to 28 passes.
constexpr Color kBridge{0.10F, 0.30F, 0.22F, 1.0F};

// Runs the host one frame at a time until the condition holds or the limit of frames is used up.
// The condition is asked before each frame, so one that already holds costs no frame, and it must
// bear being called many times.
template <class Condition>
bool RunUntil(platform::sdl::SdlHost& a_host, Condition a_condition, int a_limit = 600) {
    for (int frame = 0; frame < a_limit && !a_condition(); ++frame) {
        a_host.Run(1);
    }
    // Asked once more, because the loop may have ended at the limit and the last frame may have
    // made the condition true.
    return a_condition();
}

// The whole-pixel middle of a span, cut down rather than rounded: a start of 100 and a length of
// 201 give 200.
int Middle(float a_start, float a_length) {
    return static_cast<int>(a_start + a_length / 2.0F);
}

// Returns kSkipped when no window opens and 0 otherwise, even after failed checks: those are
// counted by Check, and Main turns the count into the exit code.
int Run(const std::string& a_prefix) {
    platform::ResetQuit();
    const std::filesystem::path data = a_prefix + "_data";
    // Clears what an earlier run with the same prefix left, so that a stored state cannot decide
    // what this run shows.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    platform::SetPersistentDataPath(data);
    platform::SetResourcesPath(VANDREL_RESOURCES_DIR);
    kel::StartLibrary();

    // Declared before the host, so it is destroyed after it on each way out of the function.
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
        return kSkipped;
    }
    (void)vandrel::StartGame(engine);
    Check(RunUntil(*host,
                   [] { return kel::scene::SceneRequests::TopId() == Key("CampaignSelection"); }),
          "the game opens on the campaign selection");

    const std::string first = a_prefix + "_campaign.png";
    Check(Shoot(*host, first), "the campaign screenshot is written: " + host->ScreenshotError());
    {
        // The block frees the pixels when its checks are done.
        const Screenshot shot(first);
        Check(shot.Loaded(), "the campaign screenshot has the window's size");
        // At reads the surface without testing it, so the pixel checks must stay behind Loaded.
        if (shot.Loaded()) {
            const auto council = menu::kCouncilButton;
            const auto vuzu = menu::kVuzuButton;
            Check(shot.Is(Middle(council.x, council.width), static_cast<int>(council.y) + 20,
                          menu::kCouncilColor),
                  "the Council's button is drawn in its colour");
            Check(shot.Is(Middle(vuzu.x, vuzu.width), static_cast<int>(vuzu.y) + 20,
                          menu::kVuzuColor),
                  "the Vuzu's button is drawn in its colour");
            // The fill of the button is told from its lettering by counting near-white pixels,
            // those with red, green and blue all above 200.
            Check(shot.Count({council.x, council.y, council.width, council.height}, Bright) > 30,
                  "the Council's name is written on its button");
            Check(shot.Is(400, 60, menu::kBackdrop), "the backdrop is drawn around the buttons");
        }
    }

    Click(*host, static_cast<float>(Middle(menu::kCouncilButton.x, menu::kCouncilButton.width)),
          menu::kCouncilButton.y + 40.0F);
    // Filled in by the condition below, which searches again on each call, because the room and
    // its controller need frames to come into being.
    vandrel::base::BaseRoomControllerSceneEntry* room = nullptr;
    Check(RunUntil(*host,
                   [&] {
                       room = engine.FindObjectOfType<vandrel::base::BaseRoomControllerSceneEntry>();
                       return room != nullptr && room->Controller() != nullptr;
                   }),
          "a click on the Council's button opens the headquarters");
    const auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    // ContainsConfig is asked first, so the value is retrieved only when there is one.
    Check(store != nullptr && store->ContainsConfig(Key("Faction")) &&
              store->RetrieveConfig<Key>(Key("Faction")) == Key("Council"),
          "the Council is stored as the faction");
    Check(engine.FindObjectOfType<vandrel::menu::CampaignSelectionSceneEntry>() == nullptr,
          "the campaign selection is gone");

    const std::string second = a_prefix + "_headquarters.png";
    Check(Shoot(*host, second), "the room screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(second);
        Check(shot.Loaded() && shot.Is(400, 150, kBridge), "the headquarters room is drawn");
    }

    // Resets the pointer, so the host must not be used after this call.
    CloseWindow(host);
    Check(host == nullptr, "the window closes");
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
