#pragma once
// GameUIMode: the one mode that drives the in-game UI: what the HUD buttons and the swipes
// mean. CameraMovement is the resting mode, in which the player looks around and selects
// units; Non is never set by the controller.

#include <string_view>

namespace vandrel::gameui {

enum class GameUIMode : int {
    Non = -1,
    CameraMovement = 0,
    UnitMovement = 1,
    Attack = 2,
    Ability = 3,
    Build = 4,
    LevelUp = 5,
};

// The action bar's text of the mode, shown as written (untranslated).
[[nodiscard]] constexpr std::string_view ActionText(GameUIMode a_mode) noexcept {
    switch (a_mode) {
        case GameUIMode::UnitMovement:
            return "Move Unit";
        case GameUIMode::Attack:
            return "Attack Unit";
        case GameUIMode::Ability:
            return "Perform Ability";
        case GameUIMode::Build:
            return "Build Unit";
        case GameUIMode::LevelUp:
            return "Level up Unit";
        case GameUIMode::Non:
        case GameUIMode::CameraMovement:
            break;
    }
    return "Select Action";
}

}  // namespace vandrel::gameui
