/*
 * Builds the hero detail window in code: a canvas, a frame panel, the child widgets and the scene
 * entry that is handed the finished view. BuildHeroDetailViews creates the view behaviour first
 * and passes it each child as that child is made. The scene builder supplies the canvas and frame
 * around it, and the register function hands that builder to the engine under the entry's name.
 */
#include "content/herosystem/scenes/HeroDetailWindowScene.h"

#include <string>

#include "content/herosystem/HeroDetailWindowSceneEntry.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "content/ui/viewmodel/engine/CardListFrameKBehavior.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/ScrollAreaKBehavior.h"

namespace vandrel::herosystem::scenes {

namespace {

using ui::scenes::Caption;
using ui::scenes::Panel;
using ui::scenes::Widget;

constexpr platform::Color kWindow{0.12F, 0.13F, 0.16F, 0.96F};
constexpr platform::Color kPicture{0.30F, 0.32F, 0.38F, 1.0F};
constexpr platform::Color kUnitCard{0.24F, 0.27F, 0.34F, 1.0F};

}  // namespace

// V must offer the setters of HeroDetailWindowKBehavior. The rectangles read as x, y, width and
// height and are sized for a 500 by 400 frame: vertically the unit list covers 20 to 140, the
// picture and text 150 to 330 and the name 340 to 380. Changing one height means moving its
// neighbours.
template <class V>
V* BuildHeroDetailViews(platform::SceneObject& a_frame) {
    auto* view = a_frame.AddBehavior<V>();
    view->SetNameLabel(Caption(a_frame, "NameLabel", {20, 340, 300, 40}, 26));
    platform::SceneObject* picture = Panel(a_frame, "DetailImage", {20, 150, 180, 180}, kPicture);
    view->SetDetailImage(picture->AddBehavior<kel::ui::engine::ImageKBehavior>());

    platform::SceneObject* scroll = Widget(a_frame, "DetailScroll", {220, 150, 260, 180});
    auto* scrollWidget = scroll->AddBehavior<platform::ScrollViewWidget>();
    auto* text = Caption(*scroll, "DetailText", {0, 0, 260, 180}, 16);
    // The caption's own rectangle is the scrolled content, so the text has to be created before
    // this call, as a child of the scroll object.
    scrollWidget->SetContent(text->Object().GetBehavior<platform::RectTransform>());
    // With sideways scrolling off, the description moves vertically only.
    scrollWidget->SetHorizontal(false);
    view->SetDetailText(text);
    view->SetDetailTextScrollArea(scroll->AddBehavior<kel::ui::engine::ScrollAreaKBehavior>());

    platform::SceneObject* units = Widget(a_frame, "UnitTypeListFrame", {20, 20, 460, 120});
    auto* unitList = units->AddBehavior<ui::viewmodel::engine::CardListFrameKBehavior>();
    // The list gets a single card template, for unit types, showing just the name; its height of
    // 110 fits the list's 120.
    unitList->SetListControlView(ui::scenes::CardList(
        *units, "UnitTypeList", {0, 0, 460, 120},
        {ui::scenes::CardTemplate<ui::control::engine::UnitTypeCardControlKBehavior>(
            "UnitTypeCard", 140, 110, kUnitCard, {"Name"})}));
    view->SetUnitTypeList(unitList);
    return view;
}

// The template's body is in this source file, so each V used from another one needs an explicit
// instantiation here, or linking fails.
template engine::HeroDetailWindowKBehavior* BuildHeroDetailViews<engine::HeroDetailWindowKBehavior>(
    platform::SceneObject& a_frame);

void BuildHeroDetailWindowScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "HeroDetailCanvas");
    // Relies on ScreenCanvas having put a Canvas on the object it returns.
    canvas->GetBehavior<platform::Canvas>()->SetSortOrder(kHeroDetailWindowSortOrder);
    platform::SceneObject* frame =
        Panel(*canvas, "HeroDetailWindow", {150, 100, 500, 400}, kWindow);
    auto* view = BuildHeroDetailViews<engine::HeroDetailWindowKBehavior>(*frame);
    // The entry is created after the view because it is given the finished pointer.
    a_scene.CreateObject("HeroDetailWindowSceneEntry")
        ->AddBehavior<HeroDetailWindowSceneEntry>()
        ->SetHeroDetailWindow(view);
}

void RegisterHeroDetailWindowScene(platform::Engine& a_engine) {
    ui::scenes::RegisterScreen(a_engine, HeroDetailWindowSceneEntry::kHeroDetailWindow(),
                               &BuildHeroDetailWindowScene);
}

}  // namespace vandrel::herosystem::scenes
