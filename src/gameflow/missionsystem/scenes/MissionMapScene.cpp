/*
 * Builds the mission map's scene in code: objects, widgets and behaviors, joined to each other
 * through setters. RegisterMissionMapScenes gives BuildMissionMapScene to the engine, which runs
 * it to lay out the map, the marker and arrow layers and the briefing, and then hands the
 * configuration and window views to the scene's entry. BuildMarker, BuildArrow and BuildOutcomeRow
 * are not called directly; they are passed to templates, which the factories use for markers,
 * arrows and rows. Only views are joined here, and the model components arrive later at binding,
 * so the views' parts must be set by then.
 */
#include "gameflow/missionsystem/scenes/MissionMapScene.h"

#include <memory>
#include <string>

#include "content/ui/engine/ControlFactories.h"
#include "content/ui/scenes/SceneLayout.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/engine/TemplateComponentFactory.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "gameflow/missionsystem/MissionMap.h"
#include "gameflow/missionsystem/MissionMapSceneEntry.h"
#include "gameflow/missionsystem/engine/MissionMapKBehaviors.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/IconLabelKBehavior.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/TextButtonKBehavior.h"

namespace vandrel::missionsystem::scenes {

namespace {

using kel::structure::Key;
using ui::scenes::Caption;
using ui::scenes::Panel;
using ui::scenes::Rect;
using ui::scenes::Widget;
namespace views = kel::ui::engine;

constexpr platform::Color kSea{0.05F, 0.10F, 0.18F, 1.0F};
constexpr platform::Color kLand{0.16F, 0.20F, 0.16F, 1.0F};
// Shared by the marker's dot, the detail part's edge and the arrow. Each of those also gets a
// colorizer, so this grey is only their colour until a colour name is applied.
constexpr platform::Color kDot{0.60F, 0.60F, 0.60F, 1.0F};
constexpr platform::Color kDetail{0.10F, 0.11F, 0.14F, 1.0F};
constexpr platform::Color kStart{0.15F, 0.55F, 0.25F, 1.0F};
constexpr platform::Color kDialog{0.12F, 0.13F, 0.16F, 1.0F};
constexpr platform::Color kPicture{0.30F, 0.32F, 0.38F, 1.0F};
constexpr platform::Color kClose{0.60F, 0.25F, 0.15F, 1.0F};
constexpr platform::Color kRow{0.18F, 0.20F, 0.26F, 1.0F};

// The viewport is 800 wide, so the map can travel 1200 - 800 = 400 units sideways. Its height
// equals the viewport's, which leaves nothing to scroll vertically.
constexpr float kMapWidth = 1200.0F;
constexpr float kMapHeight = 540.0F;
constexpr float kDotSize = 36.0F;
constexpr float kDetailWidth = 220.0F;
constexpr float kDetailHeight = 130.0F;
constexpr float kArrowSize = 28.0F;

// A rectangle anchored and pivoted at its parent's centre, of the size.
platform::RectTransform* Centred(platform::SceneObject& a_object, float a_width, float a_height) {
    auto* rect = a_object.AddBehavior<platform::RectTransform>();
    // With both anchors on one point the size delta is the whole size, independent of the parent's
    // size.
    rect->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    rect->SetPivot({0.5F, 0.5F});
    rect->SetSizeDelta({a_width, a_height});
    return rect;
}

// A plain container whose view follows the model's switch (the model decides at binding).
kel::mvc::engine::KComponentKBehavior* Part(platform::SceneObject& a_parent,
                                            const std::string& a_name, Rect a_rect) {
    auto* view =
        Widget(a_parent, a_name, a_rect)->AddBehavior<kel::mvc::engine::KComponentKBehavior>();
    view->SetModelMode(true);
    return view;
}

// One marker: its root sits at the mission's place (anchored at the map's bottom-left corner);
// the dot selects it, the detail part above the dot shows the brief, the gains and the start
// button.
void BuildMarker(platform::SceneObject& a_root) {
    auto* rect = a_root.AddBehavior<platform::RectTransform>();
    // The view writes the mission's position into the anchored position, so the anchor must be the
    // corner the locations are measured from. The centre pivot puts the middle of the dot there: a
    // marker at (140, 140) covers 122 to 158 on both axes.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5F, 0.5F});
    rect->SetSizeDelta({kDotSize, kDotSize});
    a_root.AddBehavior<platform::WidgetRenderer>();
    auto* view = a_root.AddBehavior<engine::MissionTargetViewKBehavior>();

    kel::mvc::engine::KComponentKBehavior* over =
        Part(a_root, "OverView", {0, 0, kDotSize, kDotSize});
    platform::SceneObject* dot = Panel(over->Object(), "Dot", {0, 0, kDotSize, kDotSize}, kDot);
    // The marker's view finds this colorizer by searching its children at binding, so it needs no
    // setter on the view. The image it tints is the one Panel put on the dot.
    dot->AddBehavior<views::ImageColorizer>()->SetImage(dot->GetBehavior<platform::ImageWidget>());
    view->SetOverView(over);

    // Fully transparent, it lies over the dot to take the press. It is a sibling of the over view
    // and not its child, so switching the over view off does not switch the button off with it.
    platform::SceneObject* button = Panel(a_root, "SelectionButton", {0, 0, kDotSize, kDotSize},
                                          platform::Color{0, 0, 0, 0});
    button->AddBehavior<platform::ButtonWidget>();
    view->SetSelectionButton(button->AddBehavior<views::ButtonKBehavior>());

    // Centred over the dot: x is (36 - 220) / 2 = -92, so the part runs from -92 to 128 around the
    // dot's middle at 18. Its bottom is at 40, leaving a gap of 4 above the dot.
    kel::mvc::engine::KComponentKBehavior* detail =
        Part(a_root, "DetailView",
             {(kDotSize - kDetailWidth) / 2.0F, kDotSize + 4.0F, kDetailWidth, kDetailHeight});
    platform::SceneObject& part = detail->Object();
    (void)Panel(part, "DetailBack", {0, 0, kDetailWidth, kDetailHeight}, kDetail);
    // A strip along the top, from 124 to 130, which takes the marker's colour like the dot does.
    platform::SceneObject* edge = Panel(part, "DetailEdge", {0, kDetailHeight - 6.0F,
                                                             kDetailWidth, 6.0F}, kDot);
    edge->AddBehavior<views::ImageColorizer>()->SetImage(
        edge->GetBehavior<platform::ImageWidget>());
    // The rows are stacked by hand from the bottom: start button 6 to 42, outcome 44 to 64,
    // description 64 to 122, edge from 124. Changing one height means moving the rows above it.
    view->SetDescriptionLabel(
        Caption(part, "DescriptionLabel", {8, 64, kDetailWidth - 16, 58}, 14));
    view->SetOutcomeLabel(Caption(part, "OutcomeLabel", {8, 44, kDetailWidth - 16, 20}, 14));
    platform::SceneObject* start = Panel(part, "StartButton", {8, 6, kDetailWidth - 16, 36}, kStart);
    start->AddBehavior<platform::ButtonWidget>();
    auto* startView = start->AddBehavior<views::GraphicalTextButtonKBehavior>();
    // The label starts at 40, clear of the icon that ends at 32, and is 160 wide, so it ends at
    // 200 inside the button's 204.
    startView->SetLabelView(Caption(*start, "StartButton.Label", {40, 0, kDetailWidth - 60, 36}, 18));
    platform::SceneObject* icon = Widget(*start, "StartButton.Icon", {4, 4, 28, 28});
    auto* iconWidget = icon->AddBehavior<platform::ImageWidget>();
    auto* iconView = icon->AddBehavior<views::ImageKBehavior>();
    iconView->SetWidget(iconWidget);
    startView->SetIconView(iconView);
    view->SetStartButton(startView);
    // The root now has three direct children: over view, selection button and detail part. The
    // marker's view derives its resting draw place from that count, so another direct child here
    // would change the drawing order of the markers.
    view->SetDetailView(detail);
}

// One arrow, placed by the arrow system about the centre of the screen.
void BuildArrow(platform::SceneObject& a_root) {
    (void)Centred(a_root, kArrowSize, kArrowSize);
    a_root.AddBehavior<platform::WidgetRenderer>();
    auto* image = a_root.AddBehavior<platform::ImageWidget>();
    image->SetColor(kDot);
    auto* view = a_root.AddBehavior<kel::game::target::engine::ArrowTargetViewKBehavior>();
    // This one behavior is both an image colorizer and the colorizer type the arrow view accepts,
    // so a colour given to the arrow view can reach the square's image.
    auto* colorizer = a_root.AddBehavior<engine::ArrowImageColorizer>();
    colorizer->SetImage(image);
    view->SetArrowColorizer(colorizer);
}

// One outcome row of the briefing: the stat's icon and text.
void BuildOutcomeRow(platform::SceneObject& a_root) {
    // As wide as the list's content; the height of 26 also decides how many rows fit there.
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({520.0F, 26.0F});
    a_root.AddBehavior<platform::WidgetRenderer>();
    auto* view = a_root.AddBehavior<views::IconLabelKBehavior>();
    (void)Panel(a_root, "OutcomeRow.Back", {0, 0, 520, 26}, kRow);
    platform::SceneObject* icon = Widget(a_root, "OutcomeRow.Icon", {2, 1, 24, 24});
    auto* iconWidget = icon->AddBehavior<platform::ImageWidget>();
    auto* iconView = icon->AddBehavior<views::ImageKBehavior>();
    iconView->SetWidget(iconWidget);
    view->SetImageView(iconView);
    auto* label = Caption(a_root, "OutcomeRow.Label", {32, 0, 480, 26}, 16);
    // The label follows the model's switch, as the marker's parts do.
    label->SetModelMode(true);
    view->SetLabelView(label);
}

// A template factory below the parent, over the one template under its kind.
kel::resource::engine::TemplateComponentFactory* Factory(
    platform::SceneObject& a_parent, const Key& a_kind,
    std::shared_ptr<platform::Template> a_template) {
    auto record = std::make_shared<kel::resource::engine::TemplateResourceSerialized>();
    // The kind is the second half of the id, so it must be the key under which the template will
    // be asked for.
    record->ResourceId = {Key("Prefab"), a_kind};
    record->Object = std::move(a_template);
    // The manager holding the record goes on a child object named after the parent, such as
    // "MissionTargetViews.Templates", while the factory goes on the parent itself.
    a_parent.GetEngine()
        .CreateObject(a_parent.Name() + ".Templates", &a_parent)
        ->AddBehavior<kel::resource::engine::TemplateResourceManagerKBehavior>(
            kel::resource::engine::TemplateResourceManagerKBehavior::Records{record});
    return a_parent.AddBehavior<kel::resource::engine::TemplateComponentFactory>();
}

// Builds the briefing with all its parts already set on the view, and returns the view for the
// window to bind. Positions count from the frame's bottom-left corner, within 560 x 480.
engine::MissionDetailDialogKBehavior* BuildDialog(platform::SceneObject& a_parent) {
    platform::SceneObject* frame = Panel(a_parent, "MissionDetailWindow", {120, 30, 560, 480},
                                         kDialog);
    auto* view = frame->AddBehavior<engine::MissionDetailDialogKBehavior>();
    view->SetHeaderTitle(Caption(*frame, "HeaderTitle", {20, 436, 460, 36}, 26));
    platform::SceneObject* icon = Widget(*frame, "Icon", {500, 436, 40, 40});
    auto* iconWidget = icon->AddBehavior<platform::ImageWidget>();
    auto* iconView = icon->AddBehavior<views::ImageKBehavior>();
    iconView->SetWidget(iconWidget);
    view->SetIconImage(iconView);
    view->SetTitleLabel(Caption(*frame, "TitleLabel", {20, 398, 520, 32}, 22));
    platform::SceneObject* picture =
        Panel(*frame, "MissionDetailSprite", {20, 186, 200, 200}, kPicture);
    auto* pictureView = picture->AddBehavior<views::ImageKBehavior>();
    pictureView->SetWidget(picture->GetBehavior<platform::ImageWidget>());
    view->SetDetailSprite(pictureView);
    view->SetMessageLabel(Caption(*frame, "Message", {236, 186, 304, 200}, 16));

    // Three rows of 26 with two gaps of 4 take 86 of the 106 units of height; a fourth would need
    // 116.
    platform::SceneObject* list = Widget(*frame, "OutcomeList", {20, 70, 520, 106});
    platform::SceneObject* content = Widget(*list, "OutcomeList.Content", {0, 0, 520, 106});
    auto* contentRect = content->GetBehavior<platform::RectTransform>();
    // Pinned by its top-left corner, so the rows start at the top of the list and a change of
    // height extends downwards. The position is then set to zero because it now counts from that
    // corner.
    contentRect->SetAnchors({0, 1}, {0, 1});
    contentRect->SetPivot({0, 1});
    contentRect->SetAnchoredPosition({0, 0});
    auto* layout = content->AddBehavior<platform::VerticalStackLayout>();
    layout->SetSpacing(4.0F);
    auto* factory = list->AddBehavior<vandrel::ui::engine::VandrelControlUITemplateFactory>();
    // New rows must become children of the content object, since the stack layout that arranges
    // them sits there and not on the list.
    factory->SetParent(content);
    factory->SetSingleTemplate(std::make_shared<platform::Template>("OutcomeRow", &BuildOutcomeRow));
    auto* listView = list->AddBehavior<views::AbstractListControlKBehavior>();
    listView->SetFactory(factory);
    listView->SetLayout(layout);
    view->SetOutcomeList(listView);

    platform::SceneObject* close = ui::scenes::ButtonFace(*frame, "CloseButton", {20, 14, 140, 44},
                                                          kClose, 18);
    // The caption is looked up among the button's children and is left as it was if no text widget
    // is found.
    if (auto* text = close->GetBehaviorInChildren<platform::TextWidget>(true)) {
        text->SetText("Close");
    }
    view->SetCloseButton(close->GetBehavior<views::ButtonKBehavior>());
    // Mirrors the close button: that one starts 20 from the left edge, and this one ends at 540,
    // which is 20 from the right edge of the 560 wide frame.
    platform::SceneObject* apply = Panel(*frame, "ApplyTextButton", {380, 14, 160, 44}, kStart);
    apply->AddBehavior<platform::ButtonWidget>();
    auto* applyView = apply->AddBehavior<views::TextButtonKBehavior>();
    applyView->SetLabelView(Caption(*apply, "ApplyTextButton.Label", {8, 0, 144, 44}, 20));
    view->SetApplyButton(applyView);
    // The briefing is hidden until a marker's start button opens it.
    frame->SetActive(false);
    return view;
}

}  // namespace

const std::vector<MapLocation>& MapLocations() {
    // Built once on the first call and kept for the rest of the program, so callers may hold the
    // returned reference. The keys must differ, because the configuration keeps one position for
    // each key.
    static const std::vector<MapLocation> locations = {
        {"Location.Harbour", {140.0F, 140.0F, 0.0F}},
        {"Location.Foundry", {330.0F, 300.0F, 0.0F}},
        {"Location.Spire", {560.0F, 120.0F, 0.0F}},
        {"Location.Arena", {640.0F, 330.0F, 0.0F}},
        {"Location.Crossing", {220.0F, 380.0F, 0.0F}},
        {"Location.Breach", {1050.0F, 260.0F, 0.0F}},
    };
    return locations;
}

// Children of the window are created in drawing order: the map, then the arrows over it, then the
// briefing over both. The marker layer must exist before the arrow system, which is given it as a
// parent, and the entry comes last because it takes the finished views.
void BuildMissionMapScene(platform::Scene& a_scene) {
    // The screens' order: the lobby its briefing opens is loaded later and drawn over it.
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "MissionMapCanvas");
    platform::SceneObject* window = Widget(*canvas, "MissionMapWindow", {0, 0, 800, 600});
    auto* windowView = window->AddBehavior<engine::MissionMapWindowKBehavior>();

    // The map below the top bar, dragged sideways.
    platform::SceneObject* viewport = Widget(*window, "MissionMapViewport", {0, 0, 800, kMapHeight});
    auto* scroll = viewport->AddBehavior<platform::ScrollViewWidget>();
    // Sideways travel is what brings the far locations in: one at x = 1050 lies outside the 800
    // wide view, and with the map moved by its full 400 it appears at 650.
    scroll->SetVertical(false);
    platform::SceneObject* map =
        Panel(*viewport, "DodaVuvaVodaRevo", {0, 0, kMapWidth, kMapHeight}, kSea);
    scroll->SetContent(map->GetBehavior<platform::RectTransform>());
    (void)Panel(*map, "DodaVuvaVodaRevo.Land", {60, 40, kMapWidth - 120, kMapHeight - 80}, kLand);
    auto* configuration = map->AddBehavior<engine::MissionMapConfigurationKBehavior>();
    for (const MapLocation& location : MapLocations()) {
        platform::SceneObject* holder = a_scene.GetEngine().CreateObject(location.key, map);
        // The configuration's view reads this same local position at binding, so the holder must
        // stay a direct child of the map for the value to mean a place on the map.
        holder->SetLocalPosition(location.position);
        // The one string names both the scene object and the key, so a holder can be found in the
        // scene by its location's key.
        configuration->AddLocation(holder->AddBehavior<kel::structure::KeyHolderWriter>(
            Key(location.key)));
    }
    // Has the map's origin and size, so a mission's position is valid here without conversion. As
    // a child of the map it moves with every drag, and being created after the land it is drawn
    // above it.
    platform::SceneObject* markers =
        Widget(*map, "MissionTargetViews", {0, 0, kMapWidth, kMapHeight});
    // The same key serves as the kind in the record and, through its full path, as the template's
    // name, which keeps the two from drifting apart.
    windowView->SetMarkerFactory(kel::game::target::TemplateFactoryRef(
        Factory(*markers, MissionTargetView::k_MissionTargetView(),
                std::make_shared<platform::Template>(
                    MissionTargetView::k_MissionTargetView().FullPath(), &BuildMarker))));

    // The arrows keep inside the map's view, clear of its edges.
    platform::SceneObject* arrows = Widget(*window, "MissionArrows", {0, 0, 800, kMapHeight});
    // An inset of 24 on each side leaves 752 x 492, from 24 to 776 across and from 24 to 516 up.
    // It belongs to the window and not to the map, so it stays still while the map is dragged.
    platform::SceneObject* bounds =
        Widget(*window, "MissionArrowBounds", {24, 24, 800 - 48, kMapHeight - 48});
    auto* arrowSystem =
        arrows->AddBehavior<kel::game::target::engine::ArrowTargetSystemKBehavior>();
    arrowSystem->SetCanvas(bounds->GetBehavior<platform::RectTransform>());
    // The markers live under the scrolling map and not under the arrow system's own object, so the
    // system has to be told where they are.
    arrowSystem->SetExternalTargetViewParent(markers);
    windowView->SetArrowFactory(kel::game::target::TemplateFactoryRef(
        Factory(*arrows, kel::game::target::ArrowTargetView::k_Kind(),
                std::make_shared<platform::Template>("ArrowTargetView", &BuildArrow))));
    windowView->SetArrowSystemView(arrowSystem);
    windowView->SetDetailDialogView(BuildDialog(*window));

    // The entry is an object of the scene itself, outside the canvas, and is the place from which
    // both views are reached.
    auto* entry =
        a_scene.CreateObject("MissionMapSceneEntry")->AddBehavior<MissionMapSceneEntry>();
    entry->SetConfigurationView(configuration);
    entry->SetWindowView(windowView);
}

void RegisterMissionMapScenes(platform::Engine& a_engine) {
    const std::string name = MissionMapSceneEntry::kMissionMap().FullPath();
    // The empty form gives the plain name; the others give names such as
    // "MissionMap.Landscape.Touch". All three share one builder, so the layout is the same in
    // each.
    for (const char* form : {"", ".Landscape.Touch", ".Portrait.Touch"}) {
        // A name that is already taken keeps its builder, so calling this again does not replace
        // anything.
        if (!a_engine.Scenes().IsRegistered(name + form)) {
            (void)a_engine.Scenes().Register(name + form, &BuildMissionMapScene);
        }
    }
}

}  // namespace vandrel::missionsystem::scenes
