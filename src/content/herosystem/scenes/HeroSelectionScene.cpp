/*
 * Builds the hero selection screen: a canvas, one opaque panel with name, picture and scrolling
 * description, and the scene entry that receives the view. The view behaviour is added to the
 * frame first, then each child is created and set on it. No unit type list is set, so that
 * reference of the inherited detail view stays empty here.
 */
#include "content/herosystem/scenes/HeroSelectionScene.h"

#include "content/herosystem/HeroSelectionSceneEntry.h"
#include "content/herosystem/engine/HeroSelectionWindowKBehavior.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/ScrollAreaKBehavior.h"

namespace vandrel::herosystem::scenes {

namespace {

using ui::scenes::Caption;
using ui::scenes::Panel;
using ui::scenes::Widget;

constexpr platform::Color kPicture{0.30F, 0.32F, 0.38F, 1.0F};

}  // namespace

void BuildHeroSelectionScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "HeroSelectionCanvas");
    // The children are fitted to this 450 by 235 size: the picture spans 20 to 190 across and the
    // text 205 to 430, leaving 20 at the right, while the name starts at 190, just above their top
    // edge at 185.
    platform::SceneObject* frame =
        Panel(*canvas, "HeroSelectionWindow", {330, 300, 450, 235}, kHeroWindow);
    auto* view = frame->AddBehavior<engine::HeroSelectionWindowKBehavior>();
    view->SetNameLabel(Caption(*frame, "NameLabel", {20, 190, 410, 40}, 26));
    platform::SceneObject* picture = Panel(*frame, "DetailImage", {20, 15, 170, 170}, kPicture);
    view->SetDetailImage(picture->AddBehavior<kel::ui::engine::ImageKBehavior>());

    platform::SceneObject* scroll = Widget(*frame, "DetailScroll", {205, 15, 225, 170});
    auto* scrollWidget = scroll->AddBehavior<platform::ScrollViewWidget>();
    auto* text = Caption(*scroll, "DetailText", {0, 0, 225, 170}, 16);
    // The text's rectangle becomes the content that scrolls, so the caption must exist by now.
    scrollWidget->SetContent(text->Object().GetBehavior<platform::RectTransform>());
    scrollWidget->SetHorizontal(false);
    view->SetDetailText(text);
    view->SetDetailTextScrollArea(scroll->AddBehavior<kel::ui::engine::ScrollAreaKBehavior>());

    // Created last, since the entry takes the view that was assembled above.
    a_scene.CreateObject("HeroSelectionSceneEntry")
        ->AddBehavior<HeroSelectionSceneEntry>()
        ->SetHeroSelectionWindowView(view);
}

void RegisterHeroSelectionScene(platform::Engine& a_engine) {
    ui::scenes::RegisterScreen(a_engine, HeroSelectionSceneEntry::kHeroSelection(),
                               &BuildHeroSelectionScene);
}

}  // namespace vandrel::herosystem::scenes
