#pragma once
// What the hero selection needs around it, as the game's start-up gives it: the shown UI's
// canvas "UI.Canvas" with the button area "ButtonArea" (below the hero window, right of the
// crafting layout's ability frame) and the round select button "UI.Button.Circle" (a green
// panel with its caption, the view of a graphical text button), the show system and the button
// system started over them, and the content's scenes registered. Shared by the headless test
// and the window test; no GoogleTest in here.

#include <memory>
#include <string>

#include "content/ContentScenes.h"
#include "content/ui/Keys.h"
#include "content/ui/scenes/SceneLayout.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/StackLayout.h"
#include "ui/game/ui/UIArea.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/ui/engine/GraphicalTextButtonKBehavior.h"

namespace heroselectiontest {

// The select button's face.
constexpr platform::Color kSelectButton{0.20F, 0.72F, 0.30F, 1.0F};
// Where the button area lies on the 800 x 600 screen, from its bottom-left corner.
constexpr vandrel::ui::scenes::Rect kButtonArea{330, 250, 450, 44};

// Registers the two templates and puts them in the engine's asset catalogue.
inline bool AddShownUITemplates(platform::Engine& a_engine) {
    namespace layout = vandrel::ui::scenes;
    const auto canvas = a_engine.Templates().Register("UI.Canvas", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<platform::Canvas>()->SetReferenceResolution({800.0F, 600.0F});
        platform::SceneObject* area = layout::Widget(a_root, "ButtonArea", kButtonArea);
        area->AddBehavior<kel::game::ui::UIArea>();
        area->AddBehavior<platform::HorizontalStackLayout>()->SetSpacing(8.0F);
    });
    const auto button =
        a_engine.Templates().Register("UI.Button.Circle", [](platform::SceneObject& a_root) {
            auto* rect = a_root.AddBehavior<platform::RectTransform>();
            rect->SetAnchors({0, 0}, {0, 0});
            rect->SetPivot({0, 0});
            rect->SetSizeDelta({140, 44});
            a_root.AddBehavior<platform::WidgetRenderer>();
            a_root.AddBehavior<platform::ImageWidget>()->SetColor(kSelectButton);
            a_root.AddBehavior<platform::ButtonWidget>();
            a_root.AddBehavior<kel::ui::engine::GraphicalTextButtonKBehavior>();
            (void)layout::Caption(a_root, "Label", {4, 0, 132, 44}, 20);
        });
    return canvas != nullptr && button != nullptr && a_engine.Assets().Add("UI.Canvas", canvas) &&
           a_engine.Assets().Add("UI.Button.Circle", button);
}

// Registers the content's scenes and starts the show system; what it returns completes once
// the canvas is shown.
inline std::shared_ptr<kel::basic::ICompleteable> StartShownUI(platform::Engine& a_engine) {
    vandrel::RegisterContentScenes(a_engine);
    const auto& keys = vandrel::ui::Keys::Resources();
    return kel::game::ui::UIDynamicShowSystem::Instance()->Init(keys.Canvas, keys.UI);
}

// Starts the button system once the show system's canvas is there.
inline std::shared_ptr<kel::basic::ICompleteable> StartButtons() {
    const auto& keys = vandrel::ui::Keys::Resources();
    return kel::game::ui::UIButtonSystem::Instance()->Init(
        vandrel::ui::Keys::MessageArea().ButtonArea, keys.UI, {keys.ButtonCircle});
}

}  // namespace heroselectiontest
