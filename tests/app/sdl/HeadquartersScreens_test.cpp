// The Rad shop and the research screen in a real window: the Council's headquarters state is
// built from the packaged images into a fresh data folder, each screen's scene is pushed by its
// name as the room's terminals push it and drawn by the game's SDL host. Screenshots are read
// back for each screen's pieces, and clicks pushed into SDL's queue buy Rad in the shop and
// start a research, as a person would. Exits 0 when every check holds, 1 when one fails, 77
// (skipped) when there is no display to open a window on.
//
// Usage: test_hq_screens RESOURCES_FOLDER WORK_FOLDER

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ScreenChecks.h"
#include "content/unit/Keys.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "headquarters/base/BaseResourceController.h"
#include "headquarters/iapsytem/RadBuyWindow.h"
#include "headquarters/iapsytem/RadBuyWindowSceneEntry.h"
#include "headquarters/iapsytem/scenes/RadBuyWindowScene.h"
#include "headquarters/researchsystem/ResearchOverviewSceneEntry.h"
#include "headquarters/researchsystem/scenes/ResearchOverviewScene.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdl/SdlHost.h"
#include "ui/scene/SceneStack.h"

namespace {

using namespace screenchecks;  // NOLINT: the test's own helpers
using kel::structure::Key;
using platform::Color;
using platform::Rect;

// The colours the scene builders paint the pieces in.
constexpr Color kShopWindow{0.10F, 0.12F, 0.18F, 1.0F};
constexpr Color kOffer{0.20F, 0.26F, 0.36F, 1.0F};
// Shared by both screens: CheckShop looks for it on the offers' buy buttons, CheckResearch on the
// window's build button.
constexpr Color kBuy{0.16F, 0.62F, 0.30F, 1.0F};
constexpr Color kResearchWindow{0.08F, 0.10F, 0.14F, 1.0F};
constexpr Color kTab{0.22F, 0.40F, 0.62F, 1.0F};
constexpr Color kEntry{0.18F, 0.22F, 0.30F, 1.0F};
constexpr Color kDetail{0.30F, 0.34F, 0.46F, 1.0F};
constexpr Color kBuildingFrame{0.14F, 0.18F, 0.26F, 1.0F};

// A click in the middle of the named widget object; false when there is no such object.
bool ClickOn(platform::Engine& a_engine, platform::sdl::SdlHost& a_host,
             const std::string& a_name) {
    for (auto* rect : a_engine.FindObjectsOfType<platform::RectTransform>()) {
        // Names need not be unique, so the first active match wins. An inactive object of the same
        // name is passed over, which the two objects named BuildButton in CheckResearch depend on.
        if (rect->Object().Name() != a_name || !rect->Object().ActiveInHierarchy()) {
            continue;
        }
        const Rect area = platform::RectTransform::ScreenRectOf(rect->Object());
        // The centre is the origin plus half the size: a button at x 100 that is 40 wide is
        // clicked at x 120. True means only that an object was found and clicked, so callers check
        // the effect separately.
        Click(a_host, area.x + area.width / 2.0F, area.y + area.height / 2.0F);
        return true;
    }
    return false;
}

// Pushes the scene by its name and runs frames until the push has completed (at most 120).
bool Open(platform::sdl::SdlHost& a_host, const Key& a_scene) {
    const auto pushed =
        kel::scene::SceneStack::Instance()->Push(a_scene, false, kel::scene::PushMode::Additive);
    // The push moves forward only as the host runs frames, so each pass runs one and asks again. A
    // push that is already complete runs none.
    for (int frame = 0; frame < 120 && !pushed->Completed(); ++frame) {
        a_host.Run(1);
    }
    // A push that completed without a scene entry counts as not opened, as does one still pending
    // after the last frame.
    return pushed->Completed() && pushed->SceneEntry() != nullptr;
}

// Takes a shot of the open shop, buys one offer and takes a second shot. The sample points of the
// first shot are reused in the second, so their change of colour shows that the shop has gone.
void CheckShop(platform::Engine& a_engine, platform::sdl::SdlHost& a_host,
               const vandrel::base::BaseStateManagerPtr& a_state, const std::string& a_prefix) {
    Check(Open(a_host, vandrel::iapsytem::RadBuyWindow::kRadBuyWindow()), "the shop opens");
    const std::string shopShot = a_prefix + "_shop.png";
    Check(Shoot(a_host, shopShot), "the shop's screenshot is written: " + a_host.ScreenshotError());
    {
        const Screenshot shot(shopShot);
        Check(shot.Loaded(), "the shop's screenshot has the window's size");
        // Without an image the pixel checks are left out, so a bad screenshot is reported once and
        // not again for every piece.
        if (shot.Loaded()) {
            Check(shot.Is(105, 155, kShopWindow), "the shop's window is drawn");
            for (int offer = 0; offer < 3; ++offer) {
                // The offers stand 190 pixels apart, so their left edges are 120, 310 and 500. The
                // samples below are offsets from that edge: the first panel is probed at x 128.
                const int left = 120 + 190 * offer;
                const std::string which = "offer " + std::to_string(offer + 1);
                Check(shot.Is(left + 8, 257, kOffer), which + "'s panel is drawn");
                Check(shot.Is(left + 24, 190, kBuy), which + "'s buy button is drawn");
                // The exact pixels of lettering can't be named, so bright ones are counted in a
                // box. For the first offer it spans x 130 to 290 and ends before the second
                // offer's edge at 310.
                Check(shot.Count({static_cast<float>(left + 10), 320, 160, 50}, Bright) > 30,
                      which + "'s Rad is written");
                Check(shot.Count({static_cast<float>(left + 10), 270, 160, 40}, Bright) > 20,
                      which + "'s price is written");
            }
        }
    }
    // The balance is compared with its value before the click, so the check holds whatever Rad the
    // state started with.
    const std::int32_t before = a_state->RadManager()->Rad();
    Check(ClickOn(a_engine, a_host, "Rad1500Button"), "the 1500 RAD offer's button is found");
    Check(a_state->RadManager()->Rad() == before + 1500, "a click on it credits 1500 Rad");
    const std::string boughtShot = a_prefix + "_bought.png";
    Check(Shoot(a_host, boughtShot), "the screenshot after the purchase is written");
    {
        const Screenshot shot(boughtShot);
        // Loaded() must come first: the negated colour checks mean something only on an image that
        // was read. 128 is the first offer's left edge, 120, plus the 8 used above.
        Check(shot.Loaded() && !shot.Is(105, 155, kShopWindow) && !shot.Is(128, 257, kOffer),
              "after the purchase the shop is no longer drawn");
    }
}

// Expects one research to be listed and enough Rad to pay for it. It compares the screen before
// and after the research starts, probing some of the same points both times.
void CheckResearch(platform::Engine& a_engine, platform::sdl::SdlHost& a_host,
                   const vandrel::base::BaseStateManagerPtr& a_state, const std::string& a_prefix) {
    Check(Open(a_host, vandrel::researchsystem::ResearchOverviewSceneEntry::kResearchOverview()),
          "the research screen opens");
    a_host.Run(30);  // the research enters the list once its pictures have loaded
    const std::string listShot = a_prefix + "_research.png";
    Check(Shoot(a_host, listShot),
          "the research screenshot is written: " + a_host.ScreenshotError());
    {
        const Screenshot shot(listShot);
        Check(shot.Loaded(), "the research screenshot has the window's size");
        if (shot.Loaded()) {
            Check(shot.Is(300, 300, kResearchWindow), "the research window is drawn");
            // Heights in the shot count upwards from the bottom: the tab at 500 lies above the row
            // at 400.
            Check(shot.Is(20, 500, kTab), "the selected tab is drawn below the top bar's place");
            Check(shot.Count({20, 485, 200, 40}, Bright) > 30, "the tab's name is written");
            Check(shot.Is(135, 400, kEntry), "the first research row is drawn below the tabs");
            Check(shot.Count({160, 432, 280, 30}, Bright) > 30, "the research's name is written");
            Check(shot.Is(465, 420, kDetail), "the row's detail button shows in selection mode");
            // In selection mode the row's own background shows where its build button would be,
            // which also leaves that button inactive for ClickOn.
            Check(shot.Is(465, 365, kEntry), "the row's build button is hidden in selection mode");
            Check(shot.Is(605, 45, kBuy), "the window's build button is drawn");
            Check(shot.Is(700, 300, kResearchWindow), "no building frame while nothing builds");
        }
    }
    const std::int32_t before = a_state->RadManager()->Rad();
    // Both buttons are named BuildButton. The row's is still hidden here, so the first call gets
    // the window's; the second counts on that click having brought out the row's.
    Check(ClickOn(a_engine, a_host, "BuildButton"), "the window's build button is found");
    Check(ClickOn(a_engine, a_host, "BuildButton"), "the row's build button is found");
    // This shows that the second click reached the row's button, as ClickOn alone can't tell the
    // two apart. A balance of 1600 must now read 1570.
    Check(a_state->RadManager()->Rad() == before - 30, "starting Logistics pays its 30 Rad");
    Check(a_state->ResearchProgressManager()->IsProgressing(), "the research builds");
    const std::string buildShot = a_prefix + "_building.png";
    Check(Shoot(a_host, buildShot), "the building screenshot is written");
    {
        const Screenshot shot(buildShot);
        if (shot.Loaded()) {
            Check(shot.Is(600, 410, kBuildingFrame), "the building frame is drawn");
            Check(shot.Count({606, 438, 174, 30}, Bright) > 30, "the frame names the research");
            Check(!shot.Is(605, 45, kBuy), "the build button is hidden while a research builds");
            // The point that showed the row's colour in the first shot must now show the window's
            // background.
            Check(shot.Is(135, 400, kResearchWindow), "the running research's row is hidden");
        }
    }
}

// Returns kSkipped when no window opens and 0 otherwise, even after failed checks; those are
// counted in g_failures, which main turns into the exit code.
int Run(const std::string& a_resources, const std::string& a_work) {
    platform::ResetQuit();
    const std::filesystem::path data = std::filesystem::path(a_work) / "data";
    // Deletes the data folder inside the work folder with all its contents, so no Rad or research
    // saved by an earlier run can alter the balances and rows checked here.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    platform::SetPersistentDataPath(data);
    platform::SetResourcesPath(a_resources);

    // Declared before the host, which is opened on it, so that it is destroyed after the host on
    // every return.
    platform::Engine engine;
    platform::sdl::HostOptions options;
    options.title = "Vandrel headquarters screens";
    options.width = kWidth;
    options.height = kHeight;
    options.softwareRendering = true;
    std::string error;
    std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::Open(engine, options, error);
    // Any failure to open the window ends as skipped, with the host's reason printed. No check has
    // run by then, so no failure is hidden.
    if (host == nullptr) {
        std::printf("SKIP: %s\n", error.c_str());
        return kSkipped;
    }
    // The faction has to be in place before the controller loads, since the state built next is
    // meant to be the Council's.
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(
        vandrel::unit::Keys::Faction().Faction, vandrel::unit::Keys::Faction().Council);
    auto* controller = vandrel::base::BaseResourceController::Instance();
    (void)controller->LoadProgressSystem();
    const vandrel::base::BaseStateManagerPtr state = controller->BaseStateManager();
    Check(state != nullptr, "the Council's headquarters state is built");
    if (state != nullptr) {
        (void)state->RadManager()->GenerateRad(100);
        // Open pushes the scenes by name, so both have to be registered before the checks begin.
        vandrel::iapsytem::scenes::RegisterRadBuyWindowScene(engine);
        vandrel::researchsystem::scenes::RegisterResearchOverviewScene(engine);
        // The shots land beside the data folder, as in hq_shop.png, so the next run's clearing of
        // that folder leaves them alone.
        const std::string prefix = (std::filesystem::path(a_work) / "hq").string();
        CheckShop(engine, *host, state, prefix);
        CheckResearch(engine, *host, state, prefix);
    }

    // The window is closed by a quit event in SDL's queue, handled in one last frame before the
    // host is destroyed while the engine still exists.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    (void)host->RunFrame();
    host.reset();
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    if (a_argc != 3) {
        std::fprintf(stderr, "usage: %s RESOURCES_FOLDER WORK_FOLDER\n", a_argv[0]);
        return 2;
    }
    // Asked before Run, so without a display the work folder is left untouched.
    if (!platform::sdl::SdlHost::DisplayAvailable()) {
        std::printf("SKIP: no display to open a window on (DISPLAY is not set)\n");
        return kSkipped;
    }
    if (Run(a_argv[1], a_argv[2]) == kSkipped) {
        return kSkipped;
    }
    std::printf("%d passed, %d failed\n", g_checks - g_failures, g_failures);
    return g_failures == 0 ? 0 : 1;
}
