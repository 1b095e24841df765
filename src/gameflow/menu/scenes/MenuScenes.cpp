/*
 * Builds the object trees of the four menu scenes in code and registers the builders by name. Each
 * builder has FrameScene make the canvas, the frame with its view and the scene entry, then
 * creates the widgets and hands their views to the frame view under a Part index. That index, not
 * the order of creation, ties a view to its component. Rectangles are x, y, width and height,
 * counted from the parent object. The builders keep no state between calls, so one function can
 * serve several scene names.
 */
#include "gameflow/menu/scenes/MenuScenes.h"

#include <string>
#include <utility>

#include "gameflow/menu/MenuSceneEntries.h"
#include "gameflow/menu/engine/MenuFrameKBehaviors.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace vandrel::menu::scenes {

namespace {

using ui::scenes::Caption;
using ui::scenes::Panel;
using ui::scenes::Rect;
using ui::scenes::Widget;
namespace views = kel::ui::engine;

constexpr platform::Color kMenuButton{0.22F, 0.26F, 0.34F, 1.0F};
constexpr platform::Color kPanel{0.12F, 0.14F, 0.18F, 1.0F};

// A button of the colour with its caption; its view.
views::ButtonKBehavior* LabelledButton(platform::SceneObject& a_parent, const std::string& a_name,
                                       Rect a_rect, platform::Color a_color,
                                       const std::string& a_text) {
    // One object carries the coloured panel, the platform's button widget and the view that the
    // caller binds to a part.
    platform::SceneObject* object = Panel(a_parent, a_name, a_rect, a_color);
    object->AddBehavior<platform::ButtonWidget>();
    auto* view = object->AddBehavior<views::ButtonKBehavior>();
    // The caption is inset by 12 on either side and its height of 40 is centred: in a button of
    // 300 x 60 it lies at {12, 10, 276, 40}.
    views::LabelKBehavior* label =
        Caption(*object, a_name + ".Label", {12, a_rect.height / 2 - 20, a_rect.width - 24, 40}, 24);
    // A label without a text graphic is tolerated: the button is still returned, but a_text is not
    // applied.
    if (auto* text = label->Object().GetBehavior<platform::TextGraphic>()) {
        text->SetText(a_text);
    }
    return view;
}

// A frame of the whole screen on a canvas of its own, with its entry; the frame's object.
template <class Entry, class View>
platform::SceneObject* FrameScene(platform::Scene& a_scene, const std::string& a_frame,
                                  View*& a_view) {
    // View is deduced from the pointer passed as a_view, so a caller names just the Entry type.
    // The pointer is filled in before the function returns.
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, a_frame + "Canvas");
    platform::SceneObject* frame = Panel(*canvas, a_frame, {0, 0, 800, 600}, kBackdrop);
    a_view = frame->AddBehavior<View>();
    // The entry sits on an object of its own outside the canvas. It receives the frame view here,
    // before the builder has set any part view on it.
    a_scene.CreateObject(a_frame + "SceneEntry")->AddBehavior<Entry>()->SetFrameView(a_view);
    return frame;
}

// Centred on a frame 800 wide: 80 + 640 = 720 leaves 80 on the other side.
void Title(platform::SceneObject& a_parent, const std::string& a_text) {
    views::LabelKBehavior* title = Caption(a_parent, "Title", {80, 480, 640, 60}, 36);
    if (auto* text = title->Object().GetBehavior<platform::TextGraphic>()) {
        text->SetText(a_text);
    }
}

}  // namespace

// The two buttons leave equal spaces of 80: the first ends at 80 + 280 = 360, the second starts at
// 440 and ends at 720 of 800.
void BuildCampaignSelectionScene(platform::Scene& a_scene) {
    engine::CampaignSelectionFrameKBehavior* view = nullptr;
    platform::SceneObject* frame =
        FrameScene<CampaignSelectionSceneEntry>(a_scene, "CampaignSelectionFrame", view);
    Title(*frame, "Choose your faction");
    using Part = engine::CampaignSelectionFrameKBehavior;
    view->SetPartView(Part::CouncilPlayerButton,
                      LabelledButton(*frame, "CouncilPlayerButton", kCouncilButton, kCouncilColor,
                                     "Council"));
    view->SetPartView(Part::VuzuPlayerButton, LabelledButton(*frame, "VuzuPlayerButton",
                                                             kVuzuButton, kVuzuColor, "Vuzu"));
}

// The buttons share x = 250 and a width of 300, which centres them in 800. Their y values differ
// by 80 at a height of 60, so 20 stays free between neighbours.
void BuildMainMenuScene(platform::Scene& a_scene) {
    engine::MainMenuFrameKBehavior* view = nullptr;
    platform::SceneObject* frame = FrameScene<MainMenuSceneEntry>(a_scene, "MainMenuFrame", view);
    Title(*frame, "Vandrel");
    using Part = engine::MainMenuFrameKBehavior;
    view->SetPartView(Part::CampaignButton, LabelledButton(*frame, "CampaignButton",
                                                           {250, 330, 300, 60}, kMenuButton,
                                                           "Campaign"));
    view->SetPartView(Part::MultiplayerButton,
                      LabelledButton(*frame, "MultiplayerButton", {250, 250, 300, 60},
                                     kMenuButton, "Multiplayer"));
    view->SetPartView(Part::CraftingButton, LabelledButton(*frame, "CraftingButton",
                                                           {250, 170, 300, 60}, kMenuButton,
                                                           "Crafting"));
}

void BuildCraftingMenuScene(platform::Scene& a_scene) {
    engine::CraftingMenuFrameKBehavior* view = nullptr;
    platform::SceneObject* frame =
        FrameScene<CraftingMenuSceneEntry>(a_scene, "CraftingMenuFrame", view);
    Title(*frame, "Crafting");
    using Part = engine::CraftingMenuFrameKBehavior;
    // These three use the same places as the main menu's buttons, so a change of that stack has to
    // be repeated here to keep the two screens alike.
    view->SetPartView(Part::DeckOverviewButton,
                      LabelledButton(*frame, "DeckOverviewButton", {250, 330, 300, 60},
                                     kMenuButton, "Decks"));
    view->SetPartView(Part::UnitConfigurationOverviewButton,
                      LabelledButton(*frame, "UnitConfigurationOverviewButton",
                                     {250, 250, 300, 60}, kMenuButton, "Units"));
    view->SetPartView(Part::PartOverviewButton,
                      LabelledButton(*frame, "PartOverviewButton", {250, 170, 300, 60},
                                     kMenuButton, "Parts"));
}

void BuildFactionSelectionScene(platform::Scene& a_scene) {
    engine::FactionSelectionFrameKBehavior* view = nullptr;
    platform::SceneObject* frame =
        FrameScene<FactionSelectionSceneEntry>(a_scene, "FactionSelectionFrame", view);
    using Part = engine::FactionSelectionFrameKBehavior;
    // The overview buttons and the logo are children of this panel, so their rectangles count from
    // its corner: 40 + 300 + 40 + 300 + 40 fills the width of 720.
    platform::SceneObject* selection = Panel(*frame, "SelectionFrame", {40, 60, 720, 480}, kPanel);
    view->SetPartView(Part::SelectionFrame, selection->AddBehavior<views::FrameKBehavior>());
    platform::SceneObject* logo = Panel(*selection, "Logo ", {260, 380, 200, 80}, kMenuButton);
    // The logo takes the general component view, as it is neither a button nor a frame.
    view->SetPartView(Part::Logo, logo->AddBehavior<kel::mvc::engine::KComponentKBehavior>());
    view->SetPartView(Part::CouncilOverviewButton,
                      LabelledButton(*selection, "CouncilOverviewButton", {40, 40, 300, 300},
                                     kCouncilColor, "Council"));
    view->SetPartView(Part::VuzuOverviewButton,
                      LabelledButton(*selection, "VuzuOverviewButton", {380, 40, 300, 300},
                                     kVuzuColor, "Vuzu"));
    // Makes one player's frame and, as its child, the button that covers it: the button starts at
    // 0, 0 and takes the size of a_rect, so both follow one rectangle. The captures by reference
    // hold because the lambda is called only within this function.
    const auto player = [&](const std::string& a_name, Rect a_rect, platform::Color a_color,
                            Part::Part a_framePart, Part::Part a_buttonPart,
                            const std::string& a_text) {
        platform::SceneObject* object = Widget(*frame, a_name, a_rect);
        view->SetPartView(a_framePart, object->AddBehavior<views::FrameKBehavior>());
        view->SetPartView(a_buttonPart, LabelledButton(*object, a_name + "Button",
                                                       {0, 0, a_rect.width, a_rect.height},
                                                       a_color, a_text));
    };
    player("CouncilPlayer", {20, 20, 200, 60}, kCouncilColor, Part::CouncilPlayer,
           Part::CouncilPlayerButton, "Council");
    player("VuzuPlayer", {20, 20, 200, 60}, kVuzuColor, Part::VuzuPlayer, Part::VuzuPlayerButton,
           "Vuzu");
}

void RegisterMenuScenes(platform::Engine& a_engine) {
    const auto add = [&a_engine](const std::string& a_name, platform::SceneBuilder a_builder) {
        // One builder serves three names: "MainMenu" also gives "MainMenu.Landscape.Touch" and
        // "MainMenu.Portrait.Touch", which makes 12 names for the four scenes.
        for (const char* form : {"", ".Landscape.Touch", ".Portrait.Touch"}) {
            // Checked for each form separately, so a scene registered earlier under one of the
            // names keeps its builder while the other forms are still added.
            if (!a_engine.Scenes().IsRegistered(a_name + form)) {
                (void)a_engine.Scenes().Register(a_name + form, a_builder);
            }
        }
    };
    add("CampaignSelection", &BuildCampaignSelectionScene);
    add("MainMenu", &BuildMainMenuScene);
    add("CraftingMenu", &BuildCraftingMenuScene);
    add("FactionSelection", &BuildFactionSelectionScene);
}

}  // namespace vandrel::menu::scenes
