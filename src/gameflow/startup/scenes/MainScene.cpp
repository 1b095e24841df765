/*
 * Builds the scene "Main" from a canvas, a version label and the start-up entry, and registers
 * that one builder under three names.
 */
#include "gameflow/startup/scenes/MainScene.h"

#include <string>

#include "content/ui/scenes/SceneLayout.h"
#include "gameflow/startup/MainSceneEntry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/TextWidget.h"

namespace vandrel::startup::scenes {

void BuildMainScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "MainCanvas");
    canvas->GetBehavior<platform::Canvas>()->SetSortOrder(10);
    // The box ends at x = 620 + 176 = 796 on the 800 wide canvas, leaving the same margin of 4 as
    // at the bottom.
    platform::SceneObject* label = ui::scenes::Widget(*canvas, "Version", {620, 4, 176, 24});
    auto* text = label->AddBehavior<platform::RichTextWidget>();
    text->SetFontSize(14);
    text->SetColor({0.70F, 0.70F, 0.74F, 1.0F});
    auto* entry = a_scene.CreateObject("MainSceneEntry")->AddBehavior<MainSceneEntry>();
    // The label must be set before the entry's Load runs, which reads it once.
    entry->SetVersionLabel(text);
}

void RegisterMainScene(platform::Engine& a_engine) {
    for (const char* form : {"", ".Landscape.Touch", ".Portrait.Touch"}) {
        const std::string name = std::string("Main") + form;
        if (!a_engine.Scenes().IsRegistered(name)) {
            (void)a_engine.Scenes().Register(name, &BuildMainScene);
        }
    }
}

}  // namespace vandrel::startup::scenes
