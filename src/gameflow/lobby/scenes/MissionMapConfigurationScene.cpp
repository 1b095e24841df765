/*
 * Builds the mission lobby's scenes in code, one local and one for the network, from a shared
 * frame layout. The layout places the map texts on the left, the two player lists in the middle,
 * and the outcomes and start button on the right, giving each view to the frame under its part
 * number. Player rows and outcomes are templates: their build functions describe one item, and the
 * lists use them for the items of their models. Each scene also gets an entry object that receives
 * the finished frame view. The player list builder is shared with the older match set-up.
 */
#include "gameflow/lobby/scenes/MissionMapConfigurationScene.h"

#include <memory>
#include <string>

#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/engine/ControlFactories.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "gameflow/lobby/MissionMapConfigurationSceneEntry.h"
#include "gameflow/lobby/NetworkMissionMapConfigurationSceneEntry.h"
#include "gameflow/lobby/engine/LobbyViews.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/CloseButtonKBehavior.h"
#include "ui/ui/engine/GraphicalTextButtonKBehavior.h"
#include "ui/ui/engine/IconLabelKBehavior.h"
#include "ui/ui/engine/ImageColorizer.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/ScrollAreaKBehavior.h"

namespace vandrel::lobby::scenes {

namespace {

using vandrel::ui::scenes::Caption;
using vandrel::ui::scenes::ItemList;
using vandrel::ui::scenes::Panel;
using vandrel::ui::scenes::Rect;
using vandrel::ui::scenes::Widget;
using Entry = engine::PlayerConfigListEntryKBehavior;
using Lobby = engine::MissionMapConfigFrameKBehavior;

constexpr platform::Color kWindow{0.10F, 0.12F, 0.16F, 1.0F};
constexpr platform::Color kRow = kPlayerRow;
constexpr platform::Color kCard{0.32F, 0.38F, 0.50F, 1.0F};
constexpr platform::Color kButton{0.30F, 0.30F, 0.34F, 1.0F};
constexpr platform::Color kBand{1.0F, 1.0F, 1.0F, 1.0F};

// The factory of the player rows: they belong to the lobby.
class PlayerConfigListEntryTemplateFactory : public kel::ui::engine::UIItemTemplateFactory {
protected:
    // Pairs the row's model class with its view class, so that a list using this factory can show
    // a PlayerConfigListEntry through the matching view.
    void initTypes() override {
        (void)addType<PlayerConfigListEntry, engine::PlayerConfigListEntryKBehavior>();
    }
};

kel::mvc::engine::KComponentKBehavior* Part(platform::SceneObject* a_object) {
    return a_object->AddBehavior<kel::mvc::engine::KComponentKBehavior>();
}

// One player row, 380 x 200: the colour band, name and faction, the deck invitation, and the
// deck part (hero picture and unit cards).
void BuildEntry(platform::SceneObject& a_root) {
    // The row's fixed size is what the lists are measured for: with a spacing of 10, one row needs
    // a height of 200 and two need 410.
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({380.0F, 200.0F});
    a_root.AddBehavior<platform::WidgetRenderer>();
    (void)Panel(a_root, "Entry.Back", {0, 0, 380, 200}, kRow);
    // The select button is the row's first button view.
    platform::SceneObject* select =
        vandrel::ui::scenes::ButtonFace(a_root, "Entry.Select", {0, 0, 380, 200}, kRow, 18);
    (void)select;
    // The colorizer is what links the band to the player's colour: the row's view searches its
    // children for colorizers when it is first bound. The band covers the top 10 units of the row,
    // from 190 to 200.
    platform::SceneObject* band = Panel(a_root, "Entry.ColorBand", {0, 190, 380, 10}, kBand);
    (void)band->AddBehavior<kel::ui::engine::ImageColorizer>();
    auto* view = a_root.AddBehavior<Entry>();
    // Wide enough for the longest name of a side ("HumanPlayerType0", "The Council").
    view->SetPartView(Entry::Name, Caption(a_root, "Entry.Name", {10, 150, 225, 32}, 22));
    // The name ends at 10 + 225 = 235, so the faction starting at 240 stays clear of it and ends
    // at 370, 10 short of the row's edge.
    view->SetPartView(Entry::Faction, Caption(a_root, "Entry.Faction", {240, 150, 130, 32}, 18));
    // The entry decides which of the two parts shows: the invitation until a deck is chosen.
    platform::SceneObject* invite = Widget(a_root, "Entry.SelectDeck", {10, 10, 360, 130});
    auto* inviteText = Caption(*invite, "Entry.SelectDeck.Text", {0, 40, 360, 40}, 22);
    if (auto* text = inviteText->Object().GetBehavior<platform::TextWidget>()) {
        text->SetText("Choose a deck");
    }
    kel::mvc::engine::KComponentKBehavior* inviteView = Part(invite);
    // Lets the entry's enabled switch decide whether this part shows. Without it, loading a deck
    // would hide the invitation in the model while the view did not take over the change.
    inviteView->SetModelMode(true);
    view->SetPartView(Entry::SelectDeckParent, inviteView);
    // Takes exactly the same rectangle as the invitation. That works because LoadDeck turns the
    // invitation off and the area on, so the two are not meant to show together.
    platform::SceneObject* area = Widget(a_root, "Entry.PlayerArea", {10, 10, 360, 130});
    kel::mvc::engine::KComponentKBehavior* areaView = Part(area);
    areaView->SetModelMode(true);
    view->SetPartView(Entry::PlayerAreaParent, areaView);
    // Picture and cards are children of the area and appear with it. The picture ends at 90 and
    // the cards start at 100, which leaves them 260 of the area's 360.
    platform::SceneObject* hero = Panel(*area, "Entry.HeroImage", {0, 0, 90, 130}, kCard);
    view->SetPartView(Entry::HeroImage, hero->AddBehavior<kel::ui::engine::ImageKBehavior>());
    // With cards 60 wide and a spacing of 4, four cards take 4 * 60 + 3 * 4 = 252 and fit into the
    // 260; a fifth would need 316.
    view->SetPartView(
        Entry::DeckCards,
        ItemList<vandrel::ui::engine::VandrelControlUITemplateFactory,
                 platform::HorizontalStackLayout>(
            *area, "Entry.Cards", {100, 0, 260, 130}, 4.0F,
            vandrel::ui::scenes::CardTemplate<vandrel::ui::control::engine::AccessCardControlKBehavior>(
                "AccessCard", 60, 90, kCard, {"Name"})));
}

// One outcome, 180 x 30: the icon and its text.
void BuildOutcome(platform::SceneObject& a_root) {
    // The icon takes 0 to 30 and the text 36 to 180, which fills the row's width and leaves a gap
    // of 6.
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({180.0F, 30.0F});
    a_root.AddBehavior<platform::WidgetRenderer>();
    auto* view = a_root.AddBehavior<kel::ui::engine::IconLabelKBehavior>();
    platform::SceneObject* icon = Panel(a_root, "Outcome.Icon", {0, 0, 30, 30}, kCard);
    view->SetImageView(icon->AddBehavior<kel::ui::engine::ImageKBehavior>());
    view->SetLabelView(Caption(a_root, "Outcome.Text", {36, 0, 144, 30}, 16));
}

}  // namespace

// Stands outside the unnamed namespace because the older set-up's scene calls it too. The list
// fills the frame, so its rectangle starts at 0, 0 instead of repeating the frame's position. The
// returned view is the frame's, ready to be set as a part, and the list's object is named after
// it, for example "PlayerListFrame.List".
kel::mvc::engine::KComponentKBehavior* PlayerList(platform::SceneObject& a_parent,
                                                  const std::string& a_name,
                                                  vandrel::ui::scenes::Rect a_rect) {
    platform::SceneObject* frame = Widget(a_parent, a_name, a_rect);
    auto* view = frame->AddBehavior<engine::PlayerConfigListFrameKBehavior>();
    view->SetListView(ItemList<PlayerConfigListEntryTemplateFactory, platform::VerticalStackLayout>(
        *frame, a_name + ".List", {0, 0, a_rect.width, a_rect.height}, 10.0F,
        std::make_shared<platform::Template>("PlayerConfigListEntry", &BuildEntry)));
    return view;
}

namespace {

// The lobby's frame view on a canvas of its own; the network lobby adds its status label.
Lobby* BuildLobby(platform::Scene& a_scene, const std::string& a_canvasName,
                  const std::string& a_frameName, bool a_network) {
    platform::SceneObject* canvas = vandrel::ui::scenes::ScreenCanvas(a_scene, a_canvasName);
    // Uses the canvas behaviour without a check, so ScreenCanvas has to deliver an object that
    // carries one.
    canvas->GetBehavior<platform::Canvas>()->SetSortOrder(kLobbySortOrder);
    platform::SceneObject* frame = Panel(*canvas, a_frameName, {0, 0, 800, 600}, kWindow);
    auto* view = frame->AddBehavior<Lobby>();
    // Everything stands below the headquarters' top bar, which stays over the lobby.
    view->SetPartView(Lobby::MapNameLabel, Caption(*frame, "MapLabel", {20, 496, 180, 40}, 28));
    // The description spans 380 to 490 and the map name starts at 496, so the two do not touch.
    // Nothing in this layout but the backdrop reaches above 540, which leaves 60 of the 600 for
    // the top bar.
    view->SetPartView(Lobby::MapDescriptionLabel,
                      Caption(*frame, "MapDescription", {20, 380, 180, 110}, 16));
    // Each side's list is 210 high, enough for one row of 200. The enemy list covers 10 to 220 and
    // the player list 230 to 440.
    view->SetPartView(Lobby::PlayerConfigListFrame,
                      PlayerList(*frame, "PlayerListFrame", {210, 230, 380, 210}));
    view->SetPartView(Lobby::EnemyConfigListFrame,
                      PlayerList(*frame, "EnemyConfigListFrame", {210, 10, 380, 210}));

    // Both outcome lists are children of the one content object, so they scroll together. The
    // pains cover 0 to 220 and the gains 230 to 450, which is the full height of the content.
    platform::SceneObject* scroll = Widget(*frame, "ScrollArea", {600, 90, 190, 450});
    auto* scrollWidget = scroll->AddBehavior<platform::ScrollViewWidget>();
    platform::SceneObject* outcomes = Widget(*scroll, "Outcomes", {0, 0, 190, 450});
    scrollWidget->SetContent(outcomes->GetBehavior<platform::RectTransform>());
    scrollWidget->SetHorizontal(false);
    view->SetPartView(Lobby::ScrollArea, scroll->AddBehavior<kel::ui::engine::ScrollAreaKBehavior>());
    // One template serves both lists through a shared pointer. In a list 220 high, six outcomes
    // take 6 * 30 + 5 * 4 = 200; a seventh would need 234.
    const auto outcome = std::make_shared<platform::Template>("Outcome", &BuildOutcome);
    view->SetPartView(Lobby::GainList,
                      ItemList<vandrel::ui::engine::VandrelControlUITemplateFactory,
                               platform::VerticalStackLayout>(*outcomes, "GainList",
                                                              {0, 230, 190, 220}, 4.0F, outcome));
    view->SetPartView(Lobby::PainList,
                      ItemList<vandrel::ui::engine::VandrelControlUITemplateFactory,
                               platform::VerticalStackLayout>(*outcomes, "PainList",
                                                              {0, 0, 190, 220}, 4.0F, outcome));

    platform::SceneObject* start = Panel(*frame, "StartGameButton", {600, 20, 190, 60}, kButton);
    start->AddBehavior<platform::ButtonWidget>();
    // The button takes its colour (grey until every player has a deck, then yellow).
    (void)start->AddBehavior<kel::ui::engine::ImageColorizer>();
    // This button shows an icon beside its text, so its view needs both child views. The icon
    // takes 6 to 54 and the label 60 to 186 of the width of 190.
    auto* startView = start->AddBehavior<kel::ui::engine::GraphicalTextButtonKBehavior>();
    platform::SceneObject* icon = Panel(*start, "StartGameButton.Icon", {6, 6, 48, 48}, kCard);
    startView->SetIconView(icon->AddBehavior<kel::ui::engine::ImageKBehavior>());
    startView->SetLabelView(Caption(*start, "StartGameButton.Label", {60, 0, 126, 60}, 22));
    view->SetPartView(Lobby::StartGameButton, startView);

    // The close button leaves the lobby for the screen below it (the mission map's briefing).
    platform::SceneObject* close = Panel(*frame, "CloseButton", {20, 20, 170, 60}, kButton);
    close->AddBehavior<platform::ButtonWidget>();
    // Closing acts on the frame's view, which must exist by now; that is why the view is created
    // before the controls.
    close->AddBehavior<kel::ui::engine::CloseButtonKBehavior>()->SetCloseableComponent(view);
    auto* closeLabel = Caption(*close, "CloseButton.Label", {10, 0, 150, 60}, 22);
    if (auto* text = closeLabel->Object().GetBehavior<platform::TextWidget>()) {
        text->SetText("Close");
    }
    // The label sits directly on top of the player list, from 440 to 480. In the local lobby this
    // view stays unset, which matches the null that the frame view's parts function returns for
    // it.
    if (a_network) {
        view->SetPartView(Lobby::LoadingIndicator,
                          Caption(*frame, a_frameName + "LoadingIndicator", {210, 440, 380, 40}, 22));
    }
    return view;
}

}  // namespace

// The entry lives on an object of its own beside the canvas and reaches the frame through the view
// it is given here.
void BuildMissionMapConfigurationScene(platform::Scene& a_scene) {
    Lobby* view = BuildLobby(a_scene, "MissionMapConfigurationCanvas", "MissionMapConfigFrame", false);
    a_scene.CreateObject("MissionMapConfigurationSceneEntry")
        ->AddBehavior<MissionMapConfigurationSceneEntry>()
        ->SetFrameView(view);
}

// Differs from the local scene in its names, the status label and the entry class. That class
// derives from the local entry, so it takes the frame view through the same SetFrameView.
void BuildNetworkMissionMapConfigurationScene(platform::Scene& a_scene) {
    Lobby* view = BuildLobby(a_scene, "NetworkMissionMapConfigurationCanvas",
                             "NetworkMissionMapConfigFrame", true);
    a_scene.CreateObject("NetworkMissionMapConfigurationSceneEntry")
        ->AddBehavior<NetworkMissionMapConfigurationSceneEntry>()
        ->SetFrameView(view);
}

// The two lobbies are separate scenes under separate keys, so each has to be registered with its
// own builder. A lobby left out here would have no builder from this function.
void RegisterMissionMapConfigurationScene(platform::Engine& a_engine) {
    vandrel::ui::scenes::RegisterScreen(
        a_engine, MissionMapConfigurationSceneEntry::kMissionMapConfiguration(),
        &BuildMissionMapConfigurationScene);
    vandrel::ui::scenes::RegisterScreen(
        a_engine, NetworkMissionMapConfigurationSceneEntry::kNetworkMissionMapConfiguration(),
        &BuildNetworkMissionMapConfigurationScene);
}

}  // namespace vandrel::lobby::scenes
