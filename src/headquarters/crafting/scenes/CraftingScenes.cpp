#include "headquarters/crafting/scenes/CraftingScenes.h"

#include <string>

#include "content/crafting/engine/CraftingWindowKBehavior.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/viewmodel/engine/CardListFrameKBehavior.h"
#include "content/ui/viewmodel/engine/FrameViews.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/KeyHolderWriter.h"
#include "headquarters/crafting/CraftingSceneEntries.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/engine/AccessViewControlKBehaviors.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DraggableKBehavior.h"
#include "ui/ui/engine/PropertyTextViewControlKBehavior.h"
#include "ui/ui/engine/TabControlKBehavior.h"

namespace vandrel::crafting::scenes {

namespace {

using ui::scenes::ButtonFace;
using ui::scenes::Caption;
using ui::scenes::Panel;
using ui::scenes::Widget;
using Window = engine::CraftingWindowKBehavior;

constexpr platform::Color kBackdrop{0.08F, 0.09F, 0.12F, 1.0F};
constexpr platform::Color kBrowser{0.14F, 0.16F, 0.22F, 1.0F};
constexpr platform::Color kTab{0.28F, 0.32F, 0.44F, 1.0F};
constexpr platform::Color kCard{0.32F, 0.38F, 0.50F, 1.0F};
constexpr platform::Color kHeader{0.18F, 0.20F, 0.28F, 1.0F};
constexpr platform::Color kButton{0.30F, 0.30F, 0.34F, 1.0F};
constexpr platform::Color kAbility{0.40F, 0.30F, 0.50F, 1.0F};

// A tab: its select button over the whole tab and the label view of its name.
void BuildTab(platform::SceneObject& a_root) {
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({120.0F, 40.0F});
    a_root.AddBehavior<platform::WidgetRenderer>();
    platform::SceneObject* face = Panel(a_root, "Tab.Button", {0, 0, 120, 40}, kTab);
    face->AddBehavior<platform::ButtonWidget>();
    face->AddBehavior<kel::ui::engine::ButtonKBehavior>();
    auto* view = a_root.AddBehavior<kel::ui::engine::TabControlKBehavior>();
    view->SetLabelView(Caption(a_root, "Tab.Label", {6, 0, 108, 40}, 18));
}

// A property text view of the property under the parent.
void PropertyText(platform::SceneObject& a_parent, const char* a_property, ui::scenes::Rect a_rect) {
    platform::SceneObject* text = Widget(a_parent, std::string("Header.") + a_property, a_rect);
    auto* widget = text->AddBehavior<platform::TextWidget>();
    widget->SetFontSize(20);
    widget->SetColor({0.95F, 0.95F, 0.95F, 1.0F});
    auto* view = text->AddBehavior<kel::ui::engine::PropertyTextViewControlKBehavior>();
    view->SetPropertyIdHolder(text->GetEngine()
                                  .CreateObject("PropertyId", text)
                                  ->AddBehavior<kel::structure::KeyHolderWriter>(
                                      kel::structure::Key(a_property)));
}

}  // namespace

void BuildCraftingUIScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "CraftingUICanvas");
    platform::SceneObject* root = Widget(*canvas, "CraftingWindow", {0, 0, 800, 600});
    auto* view = root->AddBehavior<Window>();

    platform::SceneObject* drag = Widget(*root, "DragArea", {0, 190, 550, 360});
    view->SetPartView(Window::DragArea, drag->AddBehavior<kel::ui::engine::DraggableKBehavior>());

    platform::SceneObject* browser = Panel(*root, "CardViewFrame", {0, 0, 800, 180}, kBrowser);
    auto* browserView = browser->AddBehavior<ui::viewmodel::engine::CardViewFrameKBehavior>();
    browserView->SetPartView(
        ui::viewmodel::engine::CardViewFrameKBehavior::TabList,
        ui::scenes::CardList(*browser, "TabList", {10, 130, 780, 40},
                             {std::make_shared<platform::Template>("Tab", &BuildTab)}));
    browserView->SetPartView(
        ui::viewmodel::engine::CardViewFrameKBehavior::CardList,
        ui::scenes::CardList(*browser, "CardList", {10, 10, 780, 110},
                             {ui::scenes::CardTemplate<ui::control::engine::UnitCardControlKBehavior>(
                                 "UnitCard", 100, 110, kCard, {"Name", "RadCost"})}));
    platform::SceneObject* active = Widget(*browser, "ActiveCategory", {10, 130, 120, 40});
    BuildTab(*active);
    browserView->SetPartView(ui::viewmodel::engine::CardViewFrameKBehavior::ActiveTabControl,
                             active->GetBehavior<kel::ui::engine::TabControlKBehavior>());
    view->SetPartView(Window::CardViewFrame, browserView);

    platform::SceneObject* header = Panel(*root, "HeaderFrame", {560, 190, 230, 360}, kHeader);
    auto* headerView = header->AddBehavior<ui::viewmodel::engine::StatFrameKBehavior>();
    platform::SceneObject* properties = Widget(*header, "Header.Properties", {0, 0, 230, 360});
    PropertyText(*properties, "Name", {10, 310, 210, 30});
    PropertyText(*properties, "RadCost", {10, 270, 210, 30});
    headerView->SetPartView(
        ui::viewmodel::engine::StatFrameKBehavior::Header,
        properties->AddBehavior<kel::ui::engine::PropertyAccessViewControlKBehavior>());
    view->SetPartView(Window::StatFrame, headerView);

    platform::SceneObject* back = ButtonFace(*root, "BackButton", {10, 550, 100, 40}, kButton, 20);
    view->SetPartView(Window::BackButton, back->GetBehavior<kel::ui::engine::ButtonKBehavior>());

    platform::SceneObject* hud = Widget(*root, "Hud", {120, 550, 430, 40});
    view->SetPartView(Window::Hud, hud->AddBehavior<kel::mvc::engine::KComponentKBehavior>());

    platform::SceneObject* abilities = Widget(*root, "AbilityFrame", {10, 190, 540, 120});
    auto* abilityView = abilities->AddBehavior<ui::viewmodel::engine::CardListFrameKBehavior>();
    abilityView->SetListControlView(ui::scenes::CardList(
        *abilities, "AbilityList", {0, 0, 540, 120},
        {ui::scenes::CardTemplate<ui::control::engine::AccessCardControlKBehavior>(
            "AbilityCard", 100, 110, kAbility, {"Name"})}));
    view->SetPartView(Window::AbilityFrame, abilityView);

    a_scene.CreateObject("CraftingUISceneEntry")
        ->AddBehavior<CraftingUISceneEntry>()
        ->SetCraftingWindow(view);
}

void BuildUnitCraftingBGScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "UnitCraftingBGCanvas");
    (void)Panel(*canvas, "Backdrop", {0, 0, 800, 600}, kBackdrop);
    (void)a_scene.CreateObject("UnitCraftingBGSceneEntry")->AddBehavior<UnitCraftingBGSceneEntry>();
}

void RegisterCraftingScenes(platform::Engine& a_engine) {
    const std::string ui = CraftingUISceneEntry::kCraftingUI().FullPath();
    if (!a_engine.Scenes().IsRegistered(ui)) {
        (void)a_engine.Scenes().Register(ui, &BuildCraftingUIScene);
    }
    const std::string background = UnitCraftingBGSceneEntry::kUnitCraftingBG().FullPath();
    if (!a_engine.Scenes().IsRegistered(background)) {
        (void)a_engine.Scenes().Register(background, &BuildUnitCraftingBGScene);
    }
}

}  // namespace vandrel::crafting::scenes
