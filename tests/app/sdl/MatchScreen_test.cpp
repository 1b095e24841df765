// A person's turn in a real window, played by pointer clicks on the HUD that the in-game UI
// controller drives (InGameUI over a match of a person against the computer on the shipped
// content, the HUD laid out as the "GameUI" scene lays it): the hero selected at the start,
// the build mode opened by the build button, cancelled by the action bar's cancel point, the
// turn ended by the skip point, and the computer's turn. Each mode's screenshot is checked for
// the function bar's buttons that mode shows and the countdown. Exits 0 when every check
// holds, 1 when one fails, 77 (skipped) without a display.
//
// Usage: test_match_screen SCREENSHOT_PREFIX

#include <string>

#include "HudScreenMatch.h"
#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "content/ui/control/engine/ActionBarFrameKBehavior.h"
#include "core/basic/KObject.h"
#include "gameflow/gameui/GameUIController.h"
#include "gameflow/hud/InGameUI.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/hud/scenes/HudLayout.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

using screenchecks::Bright;
using screenchecks::Check;
using screenchecks::Screenshot;
using screenchecks::Shoot;
using vandrel::gameui::GameUIMode;
using vandrel::hud::engine::ButtonFunctionBarKBehavior;
using vandrel::hud::engine::GameWindowKBehavior;

// A click in the middle of the view's object; false without a view.
bool ClickView(platform::sdl::SdlHost& a_host,
               const kel::mvc::engine::KComponentKBehavior* a_view) {
    if (a_view == nullptr) {
        return false;
    }
    const platform::Vector2 middle = screenchecks::Middle(a_view->Object());
    screenchecks::Click(a_host, middle.x, middle.y);
    return true;
}

// The shown buttons, in the order build, ability, move, attack ('-' for a hidden one), and
// whether the countdown is drawn.
void CheckShot(platform::sdl::SdlHost& a_host, const std::string& a_path, const char* a_mode,
               const ButtonFunctionBarKBehavior& a_bar, const char* a_buttons, bool a_countdown) {
    const std::string mode = std::string(a_mode) + ": ";
    Check(Shoot(a_host, a_path), mode + "the screenshot is written: " + a_host.ScreenshotError());
    const Screenshot shot(a_path);
    Check(shot.Loaded(), mode + "the screenshot has the window's size");
    if (!shot.Loaded()) {
        return;
    }
    screenchecks::CheckFunctionBar(shot, mode, a_bar, a_buttons);
    Check((shot.Count({700, 555, 90, 34}, Bright) > 20) == a_countdown,
          mode + (a_countdown ? "the countdown is drawn" : "no countdown is drawn"));
}

int Run(const std::string& a_prefix) {
    screenchecks::HudScreenMatch match;
    if (!match.Open(a_prefix, "Vandrel match")) {
        return match.Skipped() ? screenchecks::kSkipped : 0;
    }
    platform::Engine& engine = match.engine;
    platform::sdl::SdlHost& hostRef = *match.host;
    platform::sdl::SdlHost* host = &hostRef;
    const auto& book = match.book;
    const auto& round = match.round;
    kel::match::MatchScene& scene = *match.scene;

    auto* cameras =
        engine.CreateObject("Cameras")->AddBehavior<kel::game::map::engine::CameraModeSystem>();
    cameras->SetOverviewCameraParent(engine.CreateObject("OverviewRig"));
    cameras->Init(&scene.Map().Level());
    platform::SceneObject* canvas = engine.CreateObject("GameUI");
    canvas->AddBehavior<platform::Canvas>()->SetReferenceResolution({800.0F, 600.0F});
    GameWindowKBehavior* view = vandrel::hud::scenes::BuildHud(*canvas);
    auto ui = kel::basic::KObject::Make<vandrel::hud::InGameUI>(cameras, nullptr);
    ui->SetViews(view, nullptr, nullptr);
    ui->Init(&scene.Map().Level(), round);
    round->ActivateFirstPlayer();
    ui->StartGame();
    const auto* bar =
        dynamic_cast<ButtonFunctionBarKBehavior*>(view->View(GameWindowKBehavior::FunctionBar));
    Check(bar != nullptr, "the function bar has its view");
    if (bar == nullptr) {
        return 0;
    }
    const auto& controller = *ui->Controller();
    const auto& window = *ui->Hud()->Window();
    const auto& person = book->sides[0];

    CheckShot(*host, a_prefix + "_hero.png", "the hero selected", *bar, "BAMT", true);
    Check(window.PlayerNameLabel()->Text() == person->Id().FullPath(), "the person's name");

    Check(ClickView(*host, bar->BuildUnitButtonView()), "the build button is clicked");
    Check(controller.Mode() == GameUIMode::Build, "the build button opens the build mode");
    CheckShot(*host, a_prefix + "_build.png", "build mode", *bar, "----", true);

    const auto* actions =
        dynamic_cast<const vandrel::ui::control::engine::ActionBarFrameKBehavior*>(
            view->View(GameWindowKBehavior::ActionBar));
    Check(actions != nullptr && !actions->PipObjects().empty(), "the action bar has its points");
    if (actions != nullptr && !actions->PipObjects().empty()) {
        const platform::Vector2 pip = screenchecks::Middle(*actions->PipObjects()[0].Get());
        screenchecks::Click(*host, pip.x, pip.y);
        Check(controller.Mode() == GameUIMode::CameraMovement,
              "the cancelable point cancels the build mode");
        CheckShot(*host, a_prefix + "_rest.png", "back at rest", *bar, "BAMT", true);
        for (int i = 0; i < 10 && round->ActivePlayer() == person; ++i) {
            const platform::Vector2 skip = screenchecks::Middle(*actions->PipObjects()[0].Get());
            screenchecks::Click(*host, skip.x, skip.y);
        }
    }
    Check(round->ActivePlayer() == book->sides[1], "the skip points end the person's turn");
    CheckShot(*host, a_prefix + "_computer.png", "the computer's turn", *bar, "----", false);
    Check(window.PlayerNameLabel()->Text() == book->sides[1]->Id().FullPath(),
          "the computer's name is shown");

    ui.reset();
    match.Close();
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
