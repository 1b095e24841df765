/*
 * Builds the scene of the ability detail window in code and registers its builder with the engine.
 * The builder creates the panel with its view, attaches a child view for each part, and finally
 * hands the view to the scene entry object.
 */
#include "content/capability/scenes/AbilityDetailWindowScene.h"

#include <string>

#include "content/capability/AbilityDetailWindow.h"
#include "content/capability/AbilityDetailWindowSceneEntry.h"
#include "content/capability/engine/AbilityDetailWindowKBehavior.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/scenes/SceneLayout.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::capability::scenes {

namespace {

using ui::scenes::Caption;
using ui::scenes::CardFace;
using ui::scenes::Panel;
using View = engine::AbilityDetailWindowKBehavior;

constexpr platform::Color kWindow{0.12F, 0.13F, 0.16F, 0.96F};
constexpr platform::Color kCard{0.24F, 0.27F, 0.34F, 1.0F};

}  // namespace

void BuildAbilityDetailWindowScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "AbilityDetailCanvas");
    // The card spans 20 to 220 across the 500 wide panel and the texts beside it start at 240,
    // which leaves a gap of 20.
    platform::SceneObject* frame =
        Panel(*canvas, "AbilityDetailWindow", {150, 100, 500, 400}, kWindow);
    auto* view = frame->AddBehavior<View>();
    platform::SceneObject* card =
        CardFace(*frame, "AbilityCard", {20, 180, 200, 200}, kCard, {"Name", "RadCost"});
    // Each part is set by its enum name, and all five are in place before the entry receives the
    // view.
    view->SetPartView(View::Card,
                      card->AddBehavior<ui::control::engine::AccessCardControlKBehavior>());
    view->SetPartView(View::TypeText, Caption(*frame, "TypeText", {240, 340, 240, 40}, 22));
    view->SetPartView(View::CostText, Caption(*frame, "CostText", {240, 260, 240, 70}, 18));
    view->SetPartView(View::EffectText, Caption(*frame, "EffectText", {240, 120, 240, 130}, 18));
    view->SetPartView(View::DetailText, Caption(*frame, "DetailText", {20, 20, 460, 90}, 16));

    auto* entry = a_scene.CreateObject("AbilityDetailWindowSceneEntry")
                      ->AddBehavior<AbilityDetailWindowSceneEntry>();
    entry->SetWindowView(view);
}

void RegisterAbilityDetailWindowScene(platform::Engine& a_engine) {
    // The name comes from the same key that DetailAbilityListFrame pushes, so the two cannot drift
    // apart.
    const std::string name = AbilityDetailWindow::k_AbilityDetailWindow().FullPath();
    // A repeated call finds the name taken and leaves the first registration as it is.
    if (!a_engine.Scenes().IsRegistered(name)) {
        (void)a_engine.Scenes().Register(name, &BuildAbilityDetailWindowScene);
    }
}

}  // namespace vandrel::capability::scenes
