#pragma once
// What the HUD's window tests share: a window over an engine with the game's own shown UI (its
// canvas and button area as the game lays them out) and its round buttons started, a match of a person (side 0) against the computer (side 1) on the shipped
// content with both heroes built and a round system of 30-second turns over the sides' input
// systems, and the check of the function bar's buttons in a screenshot.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "ScreenChecks.h"
#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/KObject.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/hud/scenes/BattlefieldLayout.h"
#include "mechanics/StartLibrary.h"
#include "mechanics/input/RoundSystem.h"
#include "mechanics/match/MatchContent.h"
#include "mechanics/match/MatchGuard.h"
#include "mechanics/match/MatchScene.h"
#include "mechanics/match/MatchSetUp.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/engine/Engine.h"

// After the battlefield's headers: it brings kel::game::ui, which they would take for kel::ui.
#include "content/herosystem/HeroSelectionSetUp.h"
#include "gameflow/hud/GameShownUI.h"

namespace screenchecks {

inline bool RunUntil(platform::sdl::SdlHost& a_host, const kel::basic::ICompleteable& a_operation,
                     int a_frames) {
    for (int i = 0; i < a_frames && !a_operation.Completed(); ++i) {
        a_host.Run(1);
    }
    return a_operation.Completed();
}

class HudScreenMatch {
public:
    // Opens the window and sets the match up; false when it cannot go on: Skipped() says
    // whether for want of a display. With a_battlefield the map is spread on the ground with
    // the level's shapes and cameras (cameras) before the heroes are built at their slots.
    bool Open(const std::string& a_prefix, const char* a_title, bool a_battlefield = false) {
        platform::ResetQuit();
        m_data = a_prefix + "_data";
        std::error_code ignored;
        std::filesystem::remove_all(m_data, ignored);
        std::filesystem::create_directories(m_data);
        platform::SetPersistentDataPath(m_data);
        platform::SetResourcesPath(VANDREL_PACKAGED_RESOURCES);
        kel::game::crafting::Constants::Init(3, 4);
        kel::StartLibrary();
        platform::sdl::HostOptions options;
        options.title = a_title;
        options.width = kWidth;
        options.height = kHeight;
        options.softwareRendering = true;
        std::string error;
        host = platform::sdl::SdlHost::Open(engine, options, error);
        if (host == nullptr) {
            std::printf("SKIP: %s\n", error.c_str());
            m_skipped = true;
            return false;
        }
        Check(RunUntil(*host, *hudtest::StartGameShownUI(engine), 30), "the shown UI starts");
        Check(RunUntil(*host, *hudtest::StartGameButtons(), 30), "the buttons are loaded");

        std::optional<kel::match::MatchContent> content = kel::match::MatchContent::Load();
        Check(content.has_value(), "the shipped content is read");
        if (!content.has_value()) {
            return false;
        }
        scene = std::make_unique<kel::match::MatchScene>(engine, std::move(*content));
        Check(scene->Ready(), "the match scene is built");
        kel::match::MatchPlan plan;
        plan.playerTypes = {kel::game::unit::Keys::Player().HumanPlayerType,
                            kel::game::unit::Keys::Player().AIPlayerType};
        match = kel::match::SetUpMatch(*scene, plan, book);
        Check(match.error.empty(), "the match is set up" + match.error);
        if (!match.error.empty()) {
            return false;
        }
        // The sides' own input systems, as the match controller plays them: the in-game UI
        // follows their signals, which the set-up's guards do not pass on.
        round = kel::basic::KObject::Make<kel::game::input::RoundSystem>(match.inputs, 30.0F);
        if (a_battlefield) {
            cameras = vandrel::hud::scenes::BuildBattlefield(*engine.CreateObject("Battlefield"),
                                                             scene->Map());
        }
        for (const auto& player : match.inputs) {
            player->BuildHero();
        }
        return true;
    }

    [[nodiscard]] bool Skipped() const noexcept { return m_skipped; }

    // Closes the window and removes the data folder.
    void Close() {
        CloseWindow(host);
        std::error_code ignored;
        std::filesystem::remove_all(m_data, ignored);
    }

    platform::Engine engine;
    std::unique_ptr<platform::sdl::SdlHost> host;
    std::unique_ptr<kel::match::MatchScene> scene;
    std::shared_ptr<kel::match::GuardBook> book = std::make_shared<kel::match::GuardBook>();
    kel::match::MatchSides match;
    kel::game::input::RoundSystemPtr round;
    kel::game::map::engine::CameraModeSystem* cameras = nullptr;

private:
    std::filesystem::path m_data;
    bool m_skipped = false;
};

// The function bar's buttons in the shot: a_buttons names the shown ones in the order build,
// ability, move, attack ('-' for a hidden one).
inline void CheckFunctionBar(const Screenshot& a_shot, const std::string& a_mode,
                             const vandrel::hud::engine::ButtonFunctionBarKBehavior& a_bar,
                             const char* a_buttons) {
    const kel::ui::engine::ButtonKBehavior* buttons[] = {
        a_bar.BuildUnitButtonView(), a_bar.AbilityButtonView(), a_bar.MoveButtonView(),
        a_bar.AttackButtonView()};
    const char* names[] = {"build", "ability", "move", "attack"};
    for (int i = 0; i < 4; ++i) {
        if (buttons[i] == nullptr) {
            Check(false, a_mode + "the " + names[i] + " button has a view");
            continue;
        }
        const platform::Rect rect = platform::RectTransform::ScreenRectOf(buttons[i]->Object());
        // The game's round button has the select button's green face.
        const bool drawn = a_shot.Is(static_cast<int>(rect.x) + 3, static_cast<int>(rect.y) + 3,
                                     heroselectiontest::kSelectButton);
        const bool wanted = a_buttons[i] != '-';
        Check(drawn == wanted,
              a_mode + "the " + names[i] + " button is " + (wanted ? "drawn" : "not drawn"));
    }
}

}  // namespace screenchecks
