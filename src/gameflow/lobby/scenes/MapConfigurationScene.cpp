/*
 * Builds the scene of the older match set-up in code. One template function lays out a full-screen
 * frame and is run twice, once for the local and once for the network set-up, with a flag deciding
 * whether the map button and the add buttons exist. Each control is created as a scene object,
 * given a view and handed to the frame view under its part number, so that binding a model later
 * finds its place. The scene entry finally receives both frame views, with the network one
 * switched off.
 */
#include "gameflow/lobby/scenes/MapConfigurationScene.h"

#include <string>

#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "gameflow/lobby/MapConfigurationSceneEntry.h"
#include "gameflow/lobby/engine/MapConfigViews.h"
#include "gameflow/lobby/scenes/MissionMapConfigurationScene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/CloseButtonKBehavior.h"
#include "ui/ui/engine/ScrollAreaKBehavior.h"

namespace vandrel::lobby::scenes {

namespace {

using vandrel::ui::scenes::Caption;
using vandrel::ui::scenes::Panel;
using vandrel::ui::scenes::Rect;
using vandrel::ui::scenes::Widget;
using View = engine::MapConfigFrameKBehavior;

constexpr platform::Color kWindow = kSetUpWindow;
constexpr platform::Color kButton = kSetUpButton;
constexpr platform::Color kStart = kSetUpStart;

// A button of the colour with its fixed caption; its view.
kel::ui::engine::ButtonKBehavior* TextButton(platform::SceneObject& a_parent,
                                             const std::string& a_name, Rect a_rect,
                                             platform::Color a_color, const std::string& a_text) {
    // The caption is a child of the button and keeps 6 units free on either side: a button 300
    // wide gets a caption that starts at 6 and is 288 wide. The text is set here once and does not
    // come from the model.
    platform::SceneObject* object = Panel(a_parent, a_name, a_rect, a_color);
    object->AddBehavior<platform::ButtonWidget>();
    auto* view = object->AddBehavior<kel::ui::engine::ButtonKBehavior>();
    auto* caption =
        Caption(*object, a_name + ".Label", {6, 0, a_rect.width - 12, a_rect.height}, 20);
    if (auto* text = caption->Object().GetBehavior<platform::TextWidget>()) {
        text->SetText(a_text);
    }
    return view;
}

// A bare component view for an object that only groups others; it gives the model's part something
// to switch on and off.
kel::mvc::engine::KComponentKBehavior* Part(platform::SceneObject* a_object) {
    return a_object->AddBehavior<kel::mvc::engine::KComponentKBehavior>();
}

// The part's view takes the model's switches when bound: the set-up decides what shows.
template <class ViewT>
ViewT* Modeled(ViewT* a_view) {
    // Returns the view with its own type, so the call can be wrapped around a control while it is
    // passed to SetPartView.
    a_view->SetModelMode(true);
    return a_view;
}

// One set-up's frame view over the whole screen; the network set-up has no map and add
// buttons.
template <class ViewT>
ViewT* BuildFrame(platform::SceneObject& a_canvas, const std::string& a_name, bool a_local) {
    // Positions below are relative to the parent object, within a frame of 800 by 600. The part
    // numbers come from the local view class; the network view derives from it and so shares the
    // enum and SetPartView.
    platform::SceneObject* frame = Panel(a_canvas, a_name, {0, 0, 800, 600}, kWindow);
    auto* view = frame->AddBehavior<ViewT>();
    // Without this button the network frame leaves the part's view unset, as it does for the two
    // add buttons further down.
    if (a_local) {
        view->SetPartView(
            View::SelectMapButton,
            Modeled(TextButton(*frame, "SelectMapButton", {20, 545, 300, 45}, kButton, "Map")));
    }
    view->SetPartView(View::MapLabel, Modeled(Caption(*frame, "MapLabel", {20, 545, 560, 45}, 28)));
    // The height of 410 fits two player rows: 200 for each and 10 between them.
    view->SetPartView(View::PlayerConfigListFrame,
                      Modeled(PlayerList(*frame, "PlayerListFrame", {210, 120, 380, 410})));
    view->SetPartView(View::LoadingIndicator,
                      Modeled(Caption(*frame, "LoadingIndicator", {210, 84, 380, 32}, 22)));
    // Created and bound for both set-ups, though in the network frame it stays without buttons. In
    // the local one the add buttons take 190 to 370 and 380 to 560, which ends exactly at the
    // group's width of 560.
    platform::SceneObject* buttons = Widget(*frame, "ConfigButtonsParent", {20, 20, 560, 56});
    view->SetPartView(View::ConfigButtonsParent, Modeled(Part(buttons)));
    if (a_local) {
        view->SetPartView(
            View::AddAIButton,
            Modeled(TextButton(*buttons, "AddAIButton", {190, 0, 180, 56}, kButton, "Add AI")));
        view->SetPartView(View::AddHumanButton,
                          Modeled(TextButton(*buttons, "AddHumanButton", {380, 0, 180, 56}, kButton,
                                             "Add human")));
    }
    view->SetPartView(View::FindPlayersButton,
                      Modeled(TextButton(*frame, "FindPlayersButton", {600, 460, 190, 56}, kButton,
                                         "Find players")));
    view->SetPartView(View::InviteFriendButton,
                      Modeled(TextButton(*frame, "InviteFriendButton", {600, 390, 190, 56}, kButton,
                                         "Invite friend")));
    // The scroll widget moves a separate content object, which it needs as a RectTransform.
    // Content and viewport start at the same size, 190 by 290, and sideways scrolling is turned
    // off.
    platform::SceneObject* scroll = Widget(*frame, "ScrollArea", {600, 90, 190, 290});
    auto* scrollWidget = scroll->AddBehavior<platform::ScrollViewWidget>();
    platform::SceneObject* content = Widget(*scroll, "ScrollContent", {0, 0, 190, 290});
    scrollWidget->SetContent(content->GetBehavior<platform::RectTransform>());
    scrollWidget->SetHorizontal(false);
    view->SetPartView(View::ScrollArea,
                      Modeled(scroll->AddBehavior<kel::ui::engine::ScrollAreaKBehavior>()));
    // The start button sits inside its own part and fills it, so switching off the part hides the
    // button along with it.
    platform::SceneObject* start = Widget(*frame, "StartGameParent", {600, 20, 190, 60});
    view->SetPartView(View::StartGameParent, Modeled(Part(start)));
    view->SetPartView(View::StartGameButton, Modeled(TextButton(*start, "StartGameButton",
                                                                {0, 0, 190, 60}, kStart, "Start")));
    platform::SceneObject* close = Panel(*frame, "CloseButton", {740, 545, 50, 45}, kButton);
    close->AddBehavior<platform::ButtonWidget>();
    // The close button is tied to the frame's view directly and has no part number, so it is not
    // among the bound parts.
    close->AddBehavior<kel::ui::engine::CloseButtonKBehavior>()->SetCloseableComponent(view);
    auto* closeLabel = Caption(*close, "CloseButton.Label", {16, 0, 30, 45}, 22);
    if (auto* text = closeLabel->Object().GetBehavior<platform::TextWidget>()) {
        text->SetText("X");
    }
    return view;
}

}  // namespace

void BuildMapConfigurationScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas =
        vandrel::ui::scenes::ScreenCanvas(a_scene, "MapConfigurationCanvas");
    auto* local = BuildFrame<engine::MapConfigFrameKBehavior>(*canvas, "MapConfigFrame", true);
    auto* network =
        BuildFrame<engine::MapConfigNetworkFrameKBehavior>(*canvas, "MapConfigNetworkFrame", false);
    // Both frames cover the same 800 by 600 area, so the network one has to start inactive or it
    // would lie over the local one.
    network->Object().SetActive(false);
    a_scene.CreateObject("MapConfigurationSceneEntry")
        ->AddBehavior<MapConfigurationSceneEntry>()
        ->SetFrameViews(local, network);
}

// The builder is registered under the scene entry's key and handed over as a function pointer;
// nothing is built at this point.
void RegisterMapConfigurationScene(platform::Engine& a_engine) {
    vandrel::ui::scenes::RegisterScreen(a_engine, MapConfigurationSceneEntry::kMapConfiguration(),
                                        &BuildMapConfigurationScene);
}

}  // namespace vandrel::lobby::scenes
