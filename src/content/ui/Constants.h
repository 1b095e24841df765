#pragma once
// UI.Constants: how long the in-game screens flash their messages.

namespace vandrel::ui {

struct Constants {
    // Seconds an in-game error message stays shown.
    static constexpr float UIMessageDuration = 2.0F;
};

}  // namespace vandrel::ui
