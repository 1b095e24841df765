/*
 * Builds the scenes of the headquarters room in code and registers them by name: the controller
 * scene with the HUD and its markers, the room with its settings, terminals and camera, and the
 * top bar. The builders only create objects and connect views; components are bound later, so
 * references such as the marker factory must be in place when a builder returns. The scenes share
 * one 800 by 600 layout and are stacked by canvas sort order: room -2, markers -1, screens opened
 * over the room 0, top bar 2. The settings and terminals come from the two tables below.
 */
#include "headquarters/base/scenes/BaseRoomScenes.h"

#include <memory>
#include <string>

#include "content/ui/scenes/SceneLayout.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/engine/TemplateComponentFactory.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "headquarters/base/BaseResourceController.h"
#include "headquarters/base/BaseRoomHUD.h"
#include "headquarters/base/BaseRoomSceneEntries.h"
#include "headquarters/base/engine/BaseRoomKBehaviors.h"
#include "headquarters/ui/engine/RadViewFrameKBehaviors.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/scene/engine/SceneLoadCommandKBehavior.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DragButtonControlKBehavior.h"
#include "ui/ui/engine/DraggableKBehavior.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/TouchEventRecognizerKBehavior.h"

namespace vandrel::base::scenes {

namespace {

using kel::structure::Key;
using ui::scenes::Caption;
using ui::scenes::Panel;
using ui::scenes::Widget;
namespace views = kel::ui::engine;

// One look of the room: a full-screen panel of one colour. The id names the panel's scene object
// and is what HeadquarterSettingIds gives out.
struct Setting {
    const char* id;
    platform::Color color;
};
constexpr Setting kSettings[] = {
    {"Hangar", {0.16F, 0.22F, 0.30F, 1.0F}},
    {"Bridge", {0.10F, 0.30F, 0.22F, 1.0F}},
    {"Lab", {0.30F, 0.16F, 0.26F, 1.0F}},
};
// Index into kSettings, so 1 is "Bridge". It must stay below the table's size, or no default view
// is set and every panel starts inactive; reordering the table changes the default.
constexpr std::size_t kDefaultSetting = 1;

// The terminals of the room: the id (its label's key and the scene it pushes), its place in
// world units around the screen's centre, and how the scene is pushed. The screens of the
// headquarters open over the room; the unit designs take the screen alone (as the crafting
// menu opens them), since their stage and camera are in the world the room draws.
struct Terminal {
    const char* scene;
    platform::Vector3 position;
    kel::scene::PushMode pushMode;
};
// Places are offsets from the centre of the 800 by 600 layout: MissionMap at (-220, -60) comes to
// (400 - 220, 300 - 60) = (180, 240), counted from the lower left.
constexpr Terminal kTerminals[] = {
    {"MissionMap", {-220.0F, -60.0F, 0.0F}, kel::scene::PushMode::Additive},
    {"ResearchOverview", {0.0F, 60.0F, 0.0F}, kel::scene::PushMode::Additive},
    {"DeckOverview", {220.0F, -60.0F, 0.0F}, kel::scene::PushMode::Additive},
    {"UnitConfigurationOverview", {0.0F, -180.0F, 0.0F}, kel::scene::PushMode::Single},
};

constexpr platform::Color kBar{0.08F, 0.08F, 0.10F, 1.0F};
constexpr platform::Color kBack{0.80F, 0.20F, 0.15F, 1.0F};
constexpr platform::Color kMarker{0.90F, 0.70F, 0.10F, 1.0F};
constexpr platform::Color kCollect{0.20F, 0.70F, 0.30F, 1.0F};
constexpr platform::Color kMask{0.20F, 0.50F, 0.90F, 1.0F};
// Alpha zero: the touch surface spans the whole room without hiding it.
constexpr platform::Color kClear{0.0F, 0.0F, 0.0F, 0.0F};
constexpr platform::Color kText{0.95F, 0.95F, 0.95F, 1.0F};
// Used for both the marker's root and its button, so the clickable face fills the marker exactly.
constexpr float kMarkerWidth = 150.0F;
constexpr float kMarkerHeight = 36.0F;

platform::SceneObject* Canvas(platform::Scene& a_scene, const std::string& a_name, int a_order) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, a_name);
    // The canvas behaviour is used unchecked, so ScreenCanvas must have added it. The order
    // decides which scene covers which when several are loaded together.
    canvas->GetBehavior<platform::Canvas>()->SetSortOrder(a_order);
    return canvas;
}

// A plain container whose view follows its ObjectEnabled. It binds in model mode: the Rad view
// decides which of its containers shows before its view binds, and the scene objects must not
// hand their own state over.
kel::mvc::engine::KComponentKBehavior* Container(platform::SceneObject& a_parent,
                                                 const std::string& a_name,
                                                 ui::scenes::Rect a_rect) {
    auto* view =
        Widget(a_parent, a_name, a_rect)->AddBehavior<kel::mvc::engine::KComponentKBehavior>();
    view->SetModelMode(true);
    return view;
}

// A caption whose text is rich text (the clock's fixed-width digits).
views::LabelKBehavior* RichCaption(platform::SceneObject& a_parent, const std::string& a_name,
                                   ui::scenes::Rect a_rect, int a_size) {
    platform::SceneObject* object = Widget(a_parent, a_name, a_rect);
    auto* text = object->AddBehavior<platform::RichTextWidget>();
    text->SetFontSize(a_size);
    text->SetColor(kText);
    return object->AddBehavior<views::LabelKBehavior>();
}

// The builder captures nothing, so it can run long after this function has returned and for any
// number of markers.
std::shared_ptr<platform::Template> MarkerTemplate() {
    return std::make_shared<platform::Template>("BaseRoomTargetView", [](platform::SceneObject&
                                                                             a_root) {
        auto* rect = a_root.AddBehavior<platform::RectTransform>();
        // Both anchors sit in the parent's lower left corner and the pivot is the centre, so a
        // marker's position is its middle. Placed at (180, 240), it covers 105 to 255 across and
        // 222 to 258 up.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0.5F, 0.5F});
        rect->SetSizeDelta({kMarkerWidth, kMarkerHeight});
        a_root.AddBehavior<platform::WidgetRenderer>();
        auto* view = a_root.AddBehavior<engine::BaseRoomTargetViewKBehavior>();
        platform::SceneObject* button =
            Panel(a_root, "SelectionButton", {0, 0, kMarkerWidth, kMarkerHeight}, kMarker);
        button->AddBehavior<platform::ButtonWidget>();
        // The button is handed to the inherited target view; the label below is the part
        // BaseRoomTargetViewKBehavior binds itself.
        view->SetSelectionButton(button->AddBehavior<views::ButtonKBehavior>());
        // Inset by 6 on both sides: 150 - 12 leaves 138 for the text.
        view->SetLabelView(Caption(*button, "Label", {6, 0, kMarkerWidth - 12, kMarkerHeight}, 18));
    });
}

}  // namespace

// Connects the scene from the inside out: the HUD view gets its recogniser and factory, the
// controller view gets the HUD view, and the entry gets the controller view. Binding a controller
// then reaches them in the opposite direction.
void BuildBaseRoomControllerScene(platform::Scene& a_scene) {
    auto* entry = a_scene.CreateObject("BaseRoomControllerSceneEntry")
                      ->AddBehavior<BaseRoomControllerSceneEntry>();
    entry->SetResourceController(
        a_scene.CreateObject("BaseResourceController")->AddBehavior<BaseResourceController>());

    // Below the screens opened over the room (sort order 0): their windows cover the markers
    // and take the clicks; the top bar stays above them.
    platform::SceneObject* canvas = Canvas(a_scene, "BaseHUDCanvas", -1);
    platform::SceneObject* hud = Widget(*canvas, "BaseHUDWindow", {0, 0, 800, 600});
    auto* hudView = hud->AddBehavior<engine::BaseRoomHUDKBehavior>();
    // Made before the markers' parent, so as the earlier sibling it lies beneath them and a marker
    // can take its own click.
    platform::SceneObject* surface = Panel(*hud, "TouchEventRecognizer", {0, 0, 800, 600}, kClear);
    surface->AddBehavior<views::DraggableKBehavior>();
    hudView->SetRecognizerView(surface->AddBehavior<views::TouchEventRecognizerKBehavior>());

    platform::SceneObject* markers = Widget(*hud, "BaseRoomTargetViews", {0, 0, 800, 600});
    auto record = std::make_shared<kel::resource::engine::TemplateResourceSerialized>();
    // The marker template is filed under its resource type and kind. The kind comes from
    // BaseRoomTargetView itself, so a request for that component's kind finds this template.
    record->ResourceId = {Key("Prefab"), BaseRoomTargetView::k_Kind()};
    record->Object = MarkerTemplate();
    // The manager gets its records on construction, so the template is known from the start. Its
    // object is a child of the markers object, which carries the factory.
    a_scene.GetEngine()
        .CreateObject("Templates", markers)
        ->AddBehavior<kel::resource::engine::TemplateResourceManagerKBehavior>(
            kel::resource::engine::TemplateResourceManagerKBehavior::Records{record});
    auto* factory = markers->AddBehavior<kel::resource::engine::TemplateComponentFactory>();
    // BaseRoomHUDKBehavior passes this on to the HUD's Init when it is bound, so it has to be set
    // here, before any binding.
    hudView->SetTargetViewFactory(kel::game::target::TemplateFactoryRef(factory));

    auto* controllerView = a_scene.CreateObject("BaseRoomController")
                               ->AddBehavior<engine::BaseRoomControllerKBehavior>();
    controllerView->SetHUDView(hudView);
    entry->SetControllerView(controllerView);
}

// Sets up the room view with one panel per setting and one world object per terminal, then the
// camera, and last the entry that receives the finished room view. The room's key appears as the
// object's name, the entry's id and the registered scene name; keep the three alike.
void BuildHeadquarterRoomScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = Canvas(a_scene, "RoomCanvas", -2);
    platform::SceneObject* roomObject =
        Widget(*canvas, "Council.Room.Headquarter", {0, 0, 800, 600});
    auto* room = roomObject->AddBehavior<engine::BaseRoomKBehavior>();
    for (std::size_t i = 0; i < std::size(kSettings); ++i) {
        platform::SceneObject* setting =
            Panel(*roomObject, kSettings[i].id, {0, 0, 800, 600}, kSettings[i].color);
        auto* view = setting->AddBehavior<engine::BaseRoomSettingKBehavior>();
        room->AddSettingView(view);
        if (i == kDefaultSetting) {
            room->SetDefaultSettingView(view);
        } else {
            // A setting takes over its object's visibility when bound, so "Hangar" and "Lab" start
            // hidden. Left active, these full-screen panels would all show at once.
            setting->SetActive(false);
        }
    }
    for (const Terminal& terminal : kTerminals) {
        platform::SceneObject* object = a_scene.CreateObject(terminal.scene);
        // No position transform is given to the terminal view, so it reads the place of this
        // object.
        object->SetPosition(terminal.position);
        // The key holder carries the scene's name, which serves as the terminal's id and thus also
        // as its label's key.
        object->AddBehavior<kel::structure::KeyHolderWriter>(Key(terminal.scene));
        auto* command = object->AddBehavior<kel::scene::engine::SceneLoadCommandKBehavior>();
        command->SetPushMode(terminal.pushMode);
        // True for the three additive screens and false for UnitConfigurationOverview, which is
        // pushed as Single.
        command->SetConfigureScene(terminal.pushMode == kel::scene::PushMode::Additive);
        auto* view = object->AddBehavior<engine::BaseRoomInteractorKBehavior>();
        // The command sits on the same object as the view that watches it, so the two share one
        // lifetime.
        view->SetSelectCommand(command);
        room->AddTerminalView(view);
    }
    platform::SceneObject* camera = a_scene.CreateObject("RoomCamera");
    // Ten units in front of the plane z = 0, where the terminals stand.
    camera->SetPosition({0.0F, 0.0F, -10.0F});
    auto* lens = camera->AddBehavior<platform::Camera>();
    lens->SetMain(true);
    lens->SetOrthographic(true);
    // Half of the layout's height of 600, so one world unit matches one layout unit and the
    // terminal table can be read in either. Another value would move the markers off their places.
    lens->SetOrthographicSize(300.0F);

    auto* entry = a_scene.CreateObject("BaseRoomSceneEntry")->AddBehavior<BaseRoomSceneEntry>();
    entry->SetId(Key("Council.Room.Headquarter"));
    entry->SetRoomView(room);
}

// Fills the top bar and the Rad display inside it. A part's slot is chosen by its enum value, so
// the order of the SetPartView calls is free; here Title is set before DateTime although it is
// bound after it.
void BuildBaseUIScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = Canvas(a_scene, "BaseUICanvas", 2);
    // 540 + 60 = 600: the bar touches the top edge of the layout.
    platform::SceneObject* bar = Panel(*canvas, "BaseUI", {0, 540, 800, 60}, kBar);
    auto* view = bar->AddBehavior<engine::BaseUIKBehavior>();

    platform::SceneObject* back =
        ui::scenes::ButtonFace(*bar, "BackButton", {8, 8, 70, 44}, kBack, 18);
    view->SetPartView(engine::BaseUIKBehavior::BackButton,
                      back->GetBehavior<views::ButtonKBehavior>());
    // Header and title are stacked: the title fills heights 2 to 30, the header 30 to 58. From
    // left to right the title ends at 240, the icon takes 245 to 275, the time 290 to 540 and the
    // Rad display 550 to 792.
    view->SetPartView(engine::BaseUIKBehavior::Header,
                      Caption(*bar, "Header", {90, 30, 200, 28}, 20));
    view->SetPartView(engine::BaseUIKBehavior::Title, Caption(*bar, "Title", {90, 2, 150, 28}, 16));
    platform::SceneObject* icon = Widget(*bar, "TitleIcon", {245, 6, 30, 30});
    icon->AddBehavior<platform::ImageWidget>();
    view->SetPartView(engine::BaseUIKBehavior::TitleIcon,
                      icon->AddBehavior<views::ImageKBehavior>());
    view->SetPartView(engine::BaseUIKBehavior::DateTime,
                      RichCaption(*bar, "Time", {290, 15, 250, 30}, 16));

    platform::SceneObject* rad = Widget(*bar, "RadViewFrame", {550, 4, 242, 52});
    auto* radView = rad->AddBehavior<vandrel::ui::engine::BaseRadViewFrameKBehavior>();
    view->SetPartView(engine::BaseUIKBehavior::RadViewFrame, radView);
    using RadPart = vandrel::ui::engine::BaseRadViewFrameKBehavior;
    radView->SetPartView(RadPart::RadLabel, Caption(*rad, "RadAmountLabel", {0, 26, 110, 26}, 20));
    // The cost, generate and progress containers share this rectangle to the right of the amount,
    // ending at 120 + 122 = 242, the full width of the display. They overlap fully, so only one
    // should show at a time.
    kel::mvc::engine::KComponentKBehavior* cost =
        Container(*rad, "RadCostContainer", {120, 0, 122, 52});
    radView->SetPartView(RadPart::CostContainer, cost);
    radView->SetPartView(RadPart::CostLabel,
                         Caption(cost->Object(), "RadCostLabel", {0, 0, 122, 52}, 18));
    kel::mvc::engine::KComponentKBehavior* gain =
        Container(*rad, "RadGenerateContainer", {120, 0, 122, 52});
    radView->SetPartView(RadPart::GenerateContainer, gain);
    platform::SceneObject* collect =
        Panel(gain->Object(), "RadGenerateButton", {0, 0, 122, 52}, kCollect);
    auto* collectView = collect->AddBehavior<views::DragButtonControlKBehavior>();
    collectView->SetSwipeImage(Panel(*collect, "RadGenerateHandle", {0, 6, 40, 40}, kBar)
                                   ->GetBehavior<platform::RectTransform>());
    // The handle is 40 wide in a button of 122, so it can travel 122 - 40 = 82 before it meets the
    // right edge. The zero keeps it from moving up or down. Change this together with either
    // width.
    collectView->SetMaximalDragDistance({82.0F, 0.0F});
    radView->SetPartView(RadPart::GenerateDragButton, collectView);
    // Starts at 46, clear of the resting handle by 6, and ends at 116, again 6 short of the edge.
    radView->SetPartView(RadPart::GenerateLabel,
                         Caption(*collect, "RadGenerateLabel", {46, 0, 70, 52}, 18));
    kel::mvc::engine::KComponentKBehavior* progress =
        Container(*rad, "RadViewFrame.ProgressContainer", {120, 0, 122, 52});
    radView->SetPartView(RadPart::ProgressContainer, progress);
    platform::SceneObject* mask =
        Widget(progress->Object(), "RadViewFrame.ProgressMask", {0, 0, 122, 52});
    auto* maskWidget = mask->AddBehavior<platform::ImageWidget>();
    maskWidget->SetColor(kMask);
    // A filled image can be drawn in part, which lets the mask show how far the cycle has come.
    maskWidget->SetType(platform::ImageType::Filled);
    radView->SetPartView(RadPart::ProgressMask, mask->AddBehavior<views::ImageKBehavior>());
    // Made after the mask, so the text is drawn over the fill.
    radView->SetPartView(
        RadPart::ProgressRadLabel,
        Caption(progress->Object(), "RadViewFrame.ProgressRadLabel", {0, 0, 122, 52}, 18));

    (void)a_scene.CreateObject("BaseUISceneEntry")->AddBehavior<BaseUISceneEntry>();
}

void RegisterBaseRoomScenes(platform::Engine& a_engine) {
    const auto add = [&a_engine](const std::string& a_name, platform::SceneBuilder a_builder) {
        // Names already taken are left alone, so registering again does no harm and a scene
        // registered earlier under the same name wins.
        if (!a_engine.Scenes().IsRegistered(a_name)) {
            (void)a_engine.Scenes().Register(a_name, std::move(a_builder));
        }
    };
    // The empty form registers the plain name, so the same builder answers to
    // "BaseRoomController", "BaseRoomController.Landscape.Touch" and
    // "BaseRoomController.Portrait.Touch". The top bar below has no plain name.
    for (const char* form : {"", ".Landscape.Touch", ".Portrait.Touch"}) {
        add(std::string("BaseRoomController") + form, &BuildBaseRoomControllerScene);
    }
    for (const char* form : {".Landscape.Touch", ".Portrait.Touch"}) {
        add(std::string("BaseUI") + form, &BuildBaseUIScene);
    }
    add("Council.Room.Headquarter", &BuildHeadquarterRoomScene);
}

// Reads the table directly, so it works before any scene is built, and gives "Hangar", "Bridge",
// "Lab" in the order in which the room's setting views are added.
std::vector<std::string> HeadquarterSettingIds() {
    std::vector<std::string> ids;
    for (const Setting& setting : kSettings) {
        ids.emplace_back(setting.id);
    }
    return ids;
}

}  // namespace vandrel::base::scenes
