#pragma once
// The game's own shown UI for the HUD's tests: its templates (the canvas with the button area
// where the game lays it out, below the field at the bottom right, and the round buttons), the
// show system over the canvas of the screen's orientation and the button system over its button
// area, as the game's start-up starts them.

#include <memory>

#include "content/ContentScenes.h"
#include "content/ui/Keys.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/renderer/ScreenConfig.h"
#include "gameflow/startup/scenes/ShownUI.h"
#include "platform/engine/Engine.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/game/ui/UIDynamicShowSystem.h"

namespace hudtest {

// Adds the templates and starts the show system; what it gives completes once the canvas is
// shown.
inline std::shared_ptr<kel::basic::ICompleteable> StartGameShownUI(platform::Engine& a_engine) {
    (void)vandrel::startup::scenes::AddShownUITemplates(a_engine);
    vandrel::RegisterContentScenes(a_engine);
    const auto& keys = vandrel::ui::Keys::Resources();
    return kel::game::ui::UIDynamicShowSystem::Instance()->Init(
        kel::basic::renderer::ScreenConfig::Oriented(keys.Canvas), keys.UI);
}

// Starts the button system once the show system's canvas is there.
inline std::shared_ptr<kel::basic::ICompleteable> StartGameButtons() {
    const auto& keys = vandrel::ui::Keys::Resources();
    return kel::game::ui::UIButtonSystem::Instance()->Init(
        vandrel::ui::Keys::MessageArea().ButtonArea, keys.UI,
        {keys.ButtonCircle, keys.ButtonCircleSpacer});
}

}  // namespace hudtest
