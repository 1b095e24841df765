// The in-game HUD in a real window: a match of a person against the computer on the shipped
// content (the headless match scene), the HUD laid out as the in-game UI scene lays it, drawn
// by the SDL host. A small stand-in for the in-game UI controller drives the HUD through a
// person's turn (the hero selected, move, attack and build modes) and the computer's turn;
// each mode's screenshot is checked for the pieces that mode shows: the function bar's round
// buttons, the action points with the one in play big, the cancelable point, the countdown and
// the player's name. Exits 0 when every check holds, 1 when one fails, 77 (skipped) without a
// display.
//
// Usage: test_hud_screen SCREENSHOT_PREFIX

#include <string>
#include <vector>

#include "HudScreenMatch.h"
#include "core/basic/KObject.h"
#include "gameflow/hud/GameWindow.h"
#include "gameflow/hud/engine/ActionUIField.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/hud/scenes/HudLayout.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

using screenchecks::Bright;
using screenchecks::Check;
using screenchecks::Screenshot;
using screenchecks::Shoot;
using vandrel::hud::engine::ButtonFunctionBarKBehavior;
using vandrel::hud::engine::GameWindowKBehavior;
namespace hud = vandrel::hud::scenes;

// What the in-game UI controller does to the HUD at a turn change and in each mode.
class ControllerSide {
public:
    explicit ControllerSide(vandrel::hud::GameWindow& a_window) : m_window(a_window) {}

    void HumanTurn(const kel::game::unit::FactionPtr& a_player, int a_actions) {
        m_window.RoundTimeLeftLabel()->Start();
        m_window.SelectHumanFaction(a_player);
        m_window.ButtonFunctionBar()->HeroMode();
        m_window.SelectUnit(a_player->Hero());
        m_window.ButtonFunctionBar()->Show();
        m_window.ActionBar()->Show();
        m_window.ActionBar()->SetMaxActionCount(a_actions);
        m_window.ActionBar()->SetRemainingActionCount(a_actions);
        Rest();
    }
    void Rest() {
        m_window.BuildUnitFrame()->Hide();
        m_window.ActionBar()->RemoveCancelableAction();
        m_window.ActionBar()->SetActionText(kel::structure::Key("Select Action"));
        m_window.ButtonFunctionBar()->Default();
    }
    void Mode(const char* a_text, void (vandrel::hud::ButtonFunctionBar::*a_bar)()) {
        Rest();
        m_window.ActionBar()->SetCancelableAction(1);
        m_window.ActionBar()->SetActionText(kel::structure::Key(a_text));
        (m_window.ButtonFunctionBar().get()->*a_bar)();
        if (a_bar == &vandrel::hud::ButtonFunctionBar::BuildMode) {
            m_window.BuildUnitFrame()->Show();
        }
    }
    void OtherTurn(const kel::game::unit::FactionPtr& a_player) {
        m_window.RoundTimeLeftLabel()->Hide();
        m_window.SelectEnemyFaction(a_player);
        m_window.SelectUnit(nullptr);
        m_window.ButtonFunctionBar()->Hide();
        m_window.ActionBar()->Hide();
    }

private:
    vandrel::hud::GameWindow& m_window;
};

struct Expected {
    const char* buttons;  // B, A, M, T shown; '-' hidden, in the order build, ability, move, attack
    const char* pips;     // per point: D depleted, N normal, C current, X cancelable; "" no bar
    bool countdown;
    bool cards = false;  // the build cards shown
};

void CheckShot(platform::sdl::SdlHost& a_host, const std::string& a_path, const char* a_mode,
               const ButtonFunctionBarKBehavior& a_bar, const GameWindowKBehavior& a_window,
               const Expected& a_expected) {
    const std::string mode = std::string(a_mode) + ": ";
    Check(Shoot(a_host, a_path), mode + "the screenshot is written: " + a_host.ScreenshotError());
    const Screenshot shot(a_path);
    Check(shot.Loaded(), mode + "the screenshot has the window's size");
    if (!shot.Loaded()) {
        return;
    }
    screenchecks::CheckFunctionBar(shot, mode, a_bar, a_expected.buttons);
    const auto* bar = dynamic_cast<const vandrel::ui::control::engine::ActionBarFrameKBehavior*>(
        a_window.View(GameWindowKBehavior::ActionBar));
    const std::string pips = a_expected.pips;
    if (pips.empty()) {
        const auto& frame = hud::kActionBarRect;
        Check(!shot.Is(static_cast<int>(frame.x + frame.width) - 6, static_cast<int>(frame.y) + 6,
                       hud::kActionBar),
              mode + "the action bar is not drawn");
    } else if (bar != nullptr && bar->PipObjects().size() == pips.size()) {
        for (std::size_t i = 0; i < pips.size(); ++i) {
            const platform::Rect rect =
                platform::RectTransform::ScreenRectOf(*bar->PipObjects()[i].Get());
            const char marker = pips[i];
            const platform::Color color = marker == 'D'   ? hud::kPipDepleted
                                          : marker == 'N' ? hud::kPipNormal
                                          : marker == 'C' ? hud::kPipCurrent
                                                          : hud::kPipCancelable;
            const float size = marker == 'C' || marker == 'X' ? 80.0F : 50.0F;
            Check(shot.Is(static_cast<int>(rect.x + rect.width / 2),
                          static_cast<int>(rect.y + rect.height / 2), color) &&
                      rect.width == size,
                  mode + "point " + std::to_string(i + 1) + " is drawn as " + marker);
        }
    } else {
        Check(false, mode + "the action bar shows " + std::to_string(pips.size()) + " points");
    }
    Check((shot.Count({700, 555, 90, 34}, Bright) > 20) == a_expected.countdown,
          mode + (a_expected.countdown ? "the countdown is drawn" : "no countdown is drawn"));
    const auto& name = hud::kPlayerNameRect;
    Check(shot.Count({name.x, name.y, name.width, name.height}, Bright) > 20,
          mode + "the player's name is drawn");
    const auto& row = hud::kBuildList;
    Check((shot.Count({row.x, row.y, row.width, row.height},
                      [](const SDL_Color& a_seen) {
                          return a_seen.r == static_cast<Uint8>(hud::kBuildCard.r * 255.0F) &&
                                 a_seen.b == static_cast<Uint8>(hud::kBuildCard.b * 255.0F);
                      }) > 20) == a_expected.cards,
          mode + (a_expected.cards ? "the build cards are drawn" : "no build card is drawn"));
}

int Run(const std::string& a_prefix) {
    screenchecks::HudScreenMatch match;
    if (!match.Open(a_prefix, "Vandrel HUD")) {
        return match.Skipped() ? screenchecks::kSkipped : 0;
    }
    platform::Engine& engine = match.engine;
    platform::sdl::SdlHost& host = *match.host;
    const auto& book = match.book;
    const auto& round = match.round;

    platform::SceneObject* canvas = engine.CreateObject("GameUI");
    canvas->AddBehavior<platform::Canvas>()->SetReferenceResolution({800.0F, 600.0F});
    GameWindowKBehavior* view = hud::BuildHud(*canvas);
    auto window = kel::basic::KObject::Make<vandrel::hud::GameWindow>(round, nullptr, nullptr,
                                                                      nullptr, nullptr);
    view->SetComponent(window);
    const auto* bar =
        dynamic_cast<ButtonFunctionBarKBehavior*>(view->View(GameWindowKBehavior::FunctionBar));
    Check(bar != nullptr, "the function bar has its view");
    if (bar == nullptr) {
        return 0;
    }

    ControllerSide controller(*window);
    const auto& person = book->sides[0];
    controller.HumanTurn(person, 3);
    CheckShot(host, a_prefix + "_hero.png", "the hero selected", *bar, *view,
              {"BAMT", "CNN", true});
    Check(window->RoundTimeLeftLabel()->Text() == "30", "the countdown starts at 30");

    controller.Mode("Move Unit", &vandrel::hud::ButtonFunctionBar::MoveMode);
    CheckShot(host, a_prefix + "_move.png", "move mode", *bar, *view, {"--M-", "XNN", true});
    window->ActionBar()->SetRemainingActionCount(2);
    controller.Mode("Attack Unit", &vandrel::hud::ButtonFunctionBar::AttackMode);
    CheckShot(host, a_prefix + "_attack.png", "attack mode", *bar, *view, {"---T", "DXN", true});
    controller.Mode("Build Unit", &vandrel::hud::ButtonFunctionBar::BuildMode);
    CheckShot(host, a_prefix + "_build.png", "build mode", *bar, *view, {"----", "DXN", true, true});
    controller.Rest();
    window->ButtonFunctionBar()->UnitMode();
    window->ButtonFunctionBar()->Default();
    CheckShot(host, a_prefix + "_unit.png", "a unit selected", *bar, *view, {"-AMT", "DCN", true});

    controller.OtherTurn(book->sides[1]);
    CheckShot(host, a_prefix + "_computer.png", "the computer's turn", *bar, *view,
              {"----", "", false});
    Check(window->PlayerNameLabel()->Text() == book->sides[1]->Id().FullPath(),
          "the computer's name is shown");

    view->RemoveComponent();
    match.Close();
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
