/*
 * Builds the research screen's object tree in code and wires its views together. Small helpers
 * make the repeated pieces, such as buttons, pictures and lists, while the template functions
 * describe the tabs, rows and successor lines that the list factories work from.
 * BuildResearchOverviewScene assembles these into one window view and passes it to the scene
 * entry. Rectangles are x, y, width and height within the parent, with y counted from the bottom
 * edge. "Build" and "Back" are the only texts set here.
 */
#include "headquarters/researchsystem/scenes/ResearchOverviewScene.h"

#include <memory>
#include <string>

#include "content/ui/engine/ControlFactories.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "headquarters/researchsystem/ResearchOverviewSceneEntry.h"
#include "headquarters/researchsystem/engine/ResearchBuildingFrameKBehavior.h"
#include "headquarters/researchsystem/engine/ResearchListEntryKBehavior.h"
#include "headquarters/researchsystem/engine/ResearchOverviewWindowKBehavior.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SliderWidget.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/SliderKBehavior.h"
#include "ui/ui/engine/TabControlKBehavior.h"
#include "ui/ui/engine/TabListControlKBehavior.h"
#include "ui/ui/engine/TextButtonKBehavior.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"

namespace vandrel::researchsystem::scenes {

namespace {

using ui::scenes::Caption;
using ui::scenes::Panel;
using ui::scenes::Rect;
using ui::scenes::Widget;
namespace views = kel::ui::engine;

// Some colours are shared, so changing one shows in several places: kBuild colours the row's build
// button, the frame's finish button and the window's build button, kCancel both the frame's cancel
// button and the window's "Back" button, and kTab the listed tabs and the active tab.
constexpr platform::Color kWindow{0.08F, 0.10F, 0.14F, 1.0F};
constexpr platform::Color kTab{0.22F, 0.40F, 0.62F, 1.0F};
constexpr platform::Color kEntry{0.18F, 0.22F, 0.30F, 1.0F};
constexpr platform::Color kPicture{0.45F, 0.36F, 0.20F, 1.0F};
constexpr platform::Color kIcon{0.62F, 0.55F, 0.25F, 1.0F};
constexpr platform::Color kDetail{0.30F, 0.34F, 0.46F, 1.0F};
constexpr platform::Color kBuild{0.16F, 0.62F, 0.30F, 1.0F};
constexpr platform::Color kCancel{0.70F, 0.22F, 0.20F, 1.0F};
constexpr platform::Color kFrame{0.14F, 0.18F, 0.26F, 1.0F};
constexpr platform::Color kTrack{0.35F, 0.35F, 0.40F, 1.0F};

// A text button below the parent: a panel of the colour with its button widget, its view and
// a caption view (the button's label).
views::TextButtonKBehavior* TextButtonFace(platform::SceneObject& a_parent,
                                           const std::string& a_name, Rect a_rect,
                                           platform::Color a_color) {
    platform::SceneObject* button = Panel(a_parent, a_name, a_rect, a_color);
    button->AddBehavior<platform::ButtonWidget>();
    auto* view = button->AddBehavior<views::TextButtonKBehavior>();
    // The caption keeps 6 pixels free at the left and right, so a button 100 wide gets a label 88
    // wide. Its text is not set here; the button view receives the label view to write to.
    view->SetLabelView(
        Caption(*button, a_name + ".Label", {6, 0, a_rect.width - 12, a_rect.height}, 18));
    return view;
}

// An image view on a panel of the colour (shown until a picture is loaded).
views::ImageKBehavior* Picture(platform::SceneObject& a_parent, const std::string& a_name,
                               Rect a_rect, platform::Color a_color) {
    return Panel(a_parent, a_name, a_rect, a_color)->AddBehavior<views::ImageKBehavior>();
}

// A list view below the parent whose items stack from the top or from the left, made by the
// factory F from the templates.
template <class F, class Layout>
views::AbstractListControlKBehavior* ListOf(
    platform::SceneObject& a_parent, const std::string& a_name, Rect a_rect, float a_spacing,
    const std::vector<std::shared_ptr<platform::Template>>& a_templates) {
    // Two nested objects are made: the outer one carries the factory and the list view, the inner
    // one the layout and the items.
    platform::SceneObject* list = Widget(a_parent, a_name, a_rect);
    platform::SceneObject* content =
        Widget(*list, a_name + ".Content", {0, 0, a_rect.width, a_rect.height});
    auto* contentRect = content->GetBehavior<platform::RectTransform>();
    // Anchors and pivot all sit at the top left corner, so the content stays fixed there and
    // extends right and down when its size changes. The position is set after them because it is
    // the offset between anchor and pivot; zero puts the content's corner on the list's corner.
    contentRect->SetAnchors({0, 1}, {0, 1});
    contentRect->SetPivot({0, 1});
    contentRect->SetAnchoredPosition({0, 0});
    auto* layout = content->AddBehavior<Layout>();
    layout->SetSpacing(a_spacing);
    auto* factory = list->AddBehavior<F>();
    factory->SetPooled(true);
    // The items' parent must be the content object, since that is where the layout sits; items
    // placed directly under the list would not be stacked.
    factory->SetParent(content);
    factory->SetResourceManager(ui::scenes::TemplateManager(*list, a_name, a_templates));
    auto* view = list->AddBehavior<views::AbstractListControlKBehavior>();
    // The list view needs both: the factory to make its items and the layout that arranges them.
    view->SetFactory(factory);
    view->SetLayout(layout);
    return view;
}

// The root of a template: its size and a widget renderer.
void TemplateRoot(platform::SceneObject& a_root, float a_width, float a_height) {
    // Called first in each template builder, because a template's root is not made through Panel
    // or Widget and would otherwise have no rectangle or renderer of its own.
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({a_width, a_height});
    a_root.AddBehavior<platform::WidgetRenderer>();
}

std::shared_ptr<platform::Template> TabTemplate() {
    return std::make_shared<platform::Template>("Tab", [](platform::SceneObject& a_root) {
        TemplateRoot(a_root, 140, 44);
        auto* view = a_root.AddBehavior<views::TabControlKBehavior>();
        view->SetModelMode(true);  // a tab the bar hid stays hidden when its view binds
        // The face covers the whole 140 by 44 root. The button widget and button view sit on this
        // child, while the tab view stays on the root.
        platform::SceneObject* face = Panel(a_root, "Tab.Button", {0, 0, 140, 44}, kTab);
        face->AddBehavior<platform::ButtonWidget>();
        face->AddBehavior<views::ButtonKBehavior>();
        view->SetLabelView(Caption(*face, "Tab.Label", {8, 0, 124, 44}, 18));
    });
}

// A successor is one line of text, so the text widget and label view sit on the root itself,
// without child objects.
std::shared_ptr<platform::Template> SuccessorTemplate() {
    return std::make_shared<platform::Template>("Successor", [](platform::SceneObject& a_root) {
        TemplateRoot(a_root, 150, 20);
        auto* text = a_root.AddBehavior<platform::TextWidget>();
        text->SetFontSize(14);
        text->SetColor({0.8F, 0.85F, 0.9F, 1.0F});
        (void)a_root.AddBehavior<views::LabelKBehavior>();
    });
}

// A row is 560 by 120. From left to right it holds the picture (x 8 to 108), the texts and
// successor list (116 to 440) and the two buttons (450 to 550), so moving one column means
// checking its neighbours.
std::shared_ptr<platform::Template> EntryTemplate() {
    return std::make_shared<platform::Template>("ResearchEntry", [](platform::SceneObject& a_root) {
        TemplateRoot(a_root, 560, 120);
        a_root.AddBehavior<platform::ImageWidget>()->SetColor(kEntry);
        auto* view = a_root.AddBehavior<engine::EnableResearchListEntryKBehavior>();
        using Part = engine::ResearchListEntryKBehavior::Part;
        view->SetPartView(Part::SpriteImage,
                          Picture(a_root, "SpriteImage", {8, 10, 100, 100}, kPicture));
        view->SetPartView(Part::TypeIcon, Picture(a_root, "TypeIcon", {116, 82, 28, 28}, kIcon));
        view->SetPartView(Part::NameLabel, Caption(a_root, "NameLabel", {150, 82, 290, 30}, 20));
        view->SetPartView(Part::ResearchCategoryLabel,
                          Caption(a_root, "ResearchCategoryLabel", {150, 56, 160, 24}, 16));
        view->SetPartView(Part::BuildRadLabel,
                          Caption(a_root, "BuildRadLabel", {116, 12, 100, 28}, 18));
        view->SetPartView(Part::BuildTimeLabel,
                          Caption(a_root, "BuildTimeLabel", {220, 12, 130, 28}, 18));
        // The detail button covers y 66 to 110 and the build button y 12 to 56, which leaves a gap
        // of 10 between them.
        view->SetPartView(Part::DetailButton,
                          TextButtonFace(a_root, "DetailButton", {450, 66, 100, 44}, kDetail));
        view->SetPartView(Part::BuildButton,
                          TextButtonFace(a_root, "BuildButton", {450, 12, 100, 44}, kBuild));
        // Being made inside the row's builder, this list belongs to one row alone. It uses the
        // same factory type as the main list but is given the successor template. Lines are 20
        // high with 2 between them, so three take 64 of the 66 pixels and a fourth would not fit.
        view->SetFollowingReseaches(
            ListOf<engine::ResearchListEntryFactory, platform::VerticalStackLayout>(
                a_root, "FollowingReseaches", {290, 10, 150, 66}, 2, {SuccessorTemplate()}));
    });
}

// Lays the frame's parts out in a 194 by 350 panel, listed from top to bottom: the name starts at
// y 318 and the cancel button at y 10. Most are 174 wide, which leaves 10 at each side; the
// picture is 100 wide and starts at 47 to stand in the middle.
engine::ResearchBuildingFrameKBehavior* BuildingFrame(platform::SceneObject& a_window) {
    platform::SceneObject* frame =
        Panel(a_window, "ResearchBuildingFrame", {596, 120, 194, 350}, kFrame);
    auto* view = frame->AddBehavior<engine::ResearchBuildingFrameKBehavior>();
    using Part = ui::engine::ProgressBuildingFrameKBehavior::Part;
    view->SetPartView(Part::NameLabel, Caption(*frame, "Name", {10, 318, 174, 30}, 18));
    auto* sprite = Picture(*frame, "DetailSprite", {47, 210, 100, 100}, kPicture);
    // The picture and the type label have setters of their own; the other parts go into the
    // numbered slots of the general progress frame.
    view->SetDetailSprite(sprite);
    view->SetTypeLabel(Caption(*frame, "TypeLabel", {10, 180, 174, 24}, 16));
    platform::SceneObject* bar = Panel(*frame, "ProgressBar", {10, 150, 174, 20}, kTrack);
    // With a maximum of 1 the bar takes a share: 0.25 fills a quarter of it.
    bar->AddBehavior<platform::SliderWidget>()->SetMaxValue(1.0F);
    view->SetPartView(Part::Progressbar, bar->AddBehavior<views::SliderKBehavior>());
    // The time left is rich text: a fixed-width run, so the digits keep their places.
    platform::SceneObject* timeLeft = Widget(*frame, "TimeLeftLabel", {10, 115, 174, 28});
    // Built by hand because Caption makes a plain text widget, which would not serve for rich
    // text; size and colour therefore have to be set here too.
    auto* timeText = timeLeft->AddBehavior<platform::RichTextWidget>();
    timeText->SetFontSize(18);
    timeText->SetColor({1.0F, 1.0F, 1.0F, 1.0F});
    view->SetPartView(Part::TimeLeftLabel, timeLeft->AddBehavior<views::LabelKBehavior>());
    view->SetPartView(Part::FinishButton,
                      TextButtonFace(*frame, "FinishButton", {10, 60, 174, 44}, kBuild));
    view->SetPartView(Part::CancelButton,
                      TextButtonFace(*frame, "CancelButton", {10, 10, 174, 44}, kCancel));
    return view;
}

views::TabListControlKBehavior* TabBar(platform::SceneObject& a_window) {
    platform::SceneObject* bar = Widget(a_window, "TabListControl", {10, 480, 780, 50});
    auto* view = bar->AddBehavior<views::TabListControlKBehavior>();
    // Tabs are 140 wide with 6 between them, so five take 5 * 140 + 4 * 6 = 724 of the 780 pixels
    // and a sixth would run past the end.
    view->SetTabList(
        ListOf<ui::engine::VandrelControlUITemplateFactory, platform::HorizontalStackLayout>(
            *bar, "TabList", {0, 0, 780, 50}, 6, {TabTemplate()}));
    // The active tab is a single control outside the list, wider than the listed tabs and built
    // without a template. At y 3 and 44 high it is centred in the bar of 50.
    platform::SceneObject* active = Widget(*bar, "ActiveTabControl", {0, 3, 220, 44});
    auto* activeView = active->AddBehavior<views::TabControlKBehavior>();
    activeView->SetModelMode(true);
    platform::SceneObject* face = Panel(*active, "ActiveTab.Button", {0, 0, 220, 44}, kTab);
    face->AddBehavior<platform::ButtonWidget>();
    face->AddBehavior<views::ButtonKBehavior>();
    activeView->SetLabelView(Caption(*face, "ActiveTab.Label", {8, 0, 204, 44}, 20));
    view->SetActiveTabControl(activeView);
    return view;
}

// A plain button with a fixed caption.
views::ButtonKBehavior* CaptionedButton(platform::SceneObject& a_parent, const std::string& a_name,
                                        Rect a_rect, platform::Color a_color, const char* a_text) {
    platform::SceneObject* button = ui::scenes::ButtonFace(a_parent, a_name, a_rect, a_color, 20);
    // Relies on ButtonFace putting the caption first among the button's children and the button
    // view on the button itself; neither lookup is checked for null. The text goes straight to the
    // widget, as no label view is involved.
    button->Child(0)->GetBehavior<platform::TextWidget>()->SetText(a_text);
    return button->GetBehavior<views::ButtonKBehavior>();
}

}  // namespace

// Fills all six part slots of the window view. Slots are chosen by Part value, so these calls need
// not follow the enum's order.
void BuildResearchOverviewScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "ResearchOverviewCanvas");
    platform::SceneObject* window = Panel(*canvas, "ResearchOverview", {0, 0, 800, 600}, kWindow);
    auto* view = window->AddBehavior<engine::ResearchOverviewWindowKBehavior>();
    using Part = engine::ResearchOverviewWindowKBehavior::Part;
    // The tabs, the list and the building frame stand below the headquarters' top bar (the top
    // 60 pixels), which is drawn above every screen the room opens.
    view->SetPartView(Part::TabListControl, TabBar(*window));
    // The list ends at y 470, just under the tab bar at 480. Rows of 120 with 8 between them take
    // 376 for three, so the 460 pixels hold three full rows and part of a fourth.
    view->SetPartView(Part::ResearchList,
                      ListOf<engine::ResearchListEntryFactory, platform::VerticalStackLayout>(
                          *window, "ResearchList", {10, 10, 570, 460}, 8, {EntryTemplate()}));
    view->SetPartView(Part::NoEntryLabel, Caption(*window, "NoEntryLabel", {40, 300, 500, 40}, 22));
    view->SetPartView(Part::BuildButton,
                      CaptionedButton(*window, "BuildButton", {600, 40, 186, 60}, kBuild, "Build"));
    // Takes the same rectangle as the build button, so either one appears in the same place. Which
    // of them is visible is not decided here.
    view->SetPartView(
        Part::CancelBuildButton,
        CaptionedButton(*window, "CancelBuildButton", {600, 40, 186, 60}, kCancel, "Back"));
    view->SetPartView(Part::ResearchBuildingFrame, BuildingFrame(*window));
    // The entry is an object of its own beside the canvas, made last so that the view it receives
    // already has its parts.
    a_scene.CreateObject("ResearchOverviewSceneEntry")
        ->AddBehavior<ResearchOverviewSceneEntry>()
        ->SetView(view);
}

// Only passes the builder on as a function pointer; no object is created by this function itself.
void RegisterResearchOverviewScene(platform::Engine& a_engine) {
    ui::scenes::RegisterScreen(a_engine, ResearchOverviewSceneEntry::kResearchOverview(),
                                    &BuildResearchOverviewScene);
}

}  // namespace vandrel::researchsystem::scenes
