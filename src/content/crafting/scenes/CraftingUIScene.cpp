/*
 * Builds the widget tree of the crafting window in code and ties each area to the window's view.
 * The helpers before the builder make the repeated pieces: property texts, stat panels, a scroll
 * view and the templates the lists make their cards from. BuildCraftingUIScene makes for each area
 * its object, its view and its children, and then passes the view to its parent view with
 * SetPartView. The scene entry comes last, when the window view has its parts. Positions are fixed
 * numbers in an 800 x 600 window.
 */
#include "content/crafting/scenes/CraftingUIScene.h"

#include <memory>
#include <string>

#include "content/capability/engine/EditableAbilityCardControlKBehavior.h"
#include "content/crafting/CraftingUISceneEntry.h"
#include "content/crafting/engine/CraftingWindowKBehavior.h"
#include "content/crafting/engine/OrbitDragInput.h"
#include "content/herosystem/engine/HeroCardControlKBehavior.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "content/ui/viewmodel/engine/CardListFrameKBehavior.h"
#include "content/ui/viewmodel/engine/FrameViews.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/engine/AccessViewControlKBehaviors.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DraggableKBehavior.h"
#include "ui/ui/engine/PropertyTextViewControlKBehavior.h"
#include "ui/ui/engine/ScrollAreaKBehavior.h"
#include "ui/ui/engine/SelectableItemKBehavior.h"
#include "ui/ui/engine/TabControlKBehavior.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace vandrel::crafting::scenes {

namespace {

using ui::scenes::CardTemplate;
using ui::scenes::Panel;
using ui::scenes::Widget;
using View = engine::CraftingWindowKBehavior;

// The alpha of 0.96 lets a little of what lies behind the header show through; the faces below are
// opaque.
constexpr platform::Color kHeader{0.16F, 0.18F, 0.22F, 0.96F};
constexpr platform::Color kBack{0.55F, 0.20F, 0.18F, 1.0F};
constexpr platform::Color kTab{0.22F, 0.26F, 0.32F, 1.0F};
constexpr platform::Color kUnitCard{0.24F, 0.27F, 0.34F, 1.0F};
constexpr platform::Color kNewCard{0.18F, 0.36F, 0.30F, 1.0F};

// A property view control over the rectangle, with one text view per property id.
kel::mvc::engine::KComponentKBehavior* PropertyTexts(platform::SceneObject& a_parent,
                                                     const std::string& a_name,
                                                     ui::scenes::Rect a_rect,
                                                     std::initializer_list<const char*> a_ids) {
    platform::SceneObject* object = Widget(a_parent, a_name, a_rect);
    auto* view = object->AddBehavior<kel::ui::engine::PropertyAccessViewControlKBehavior>();
    // Texts stand side by side, 240 wide with a gap of 10, so a second id would start at x 258.
    float x = 8.0F;
    for (const char* id : a_ids) {
        platform::SceneObject* text =
            Widget(*object, a_name + "." + id, {x, 0, 240, a_rect.height});
        auto* widget = text->AddBehavior<platform::TextWidget>();
        widget->SetFontSize(22);
        widget->SetColor({0.95F, 0.95F, 0.95F, 1.0F});
        auto* textView = text->AddBehavior<kel::ui::engine::PropertyTextViewControlKBehavior>();
        textView->SetText(widget);
        // The property id sits on an object of its own made for the text, and the text view is
        // told through it which property it shows.
        platform::SceneObject* holder = a_parent.GetEngine().CreateObject("PropertyId", text);
        textView->SetPropertyIdHolder(
            holder->AddBehavior<kel::structure::KeyHolderWriter>(kel::structure::Key(id)));
        x += 250.0F;
    }
    return view;
}

// The stats an equipment changes, with the words that follow their numbers: the levelled ones
// as a new unit has them, at level 1.
constexpr std::pair<const char*, const char*> kStatDifferences[] = {{"Damage.Level1", " Damage"},
                                                                    {"Armor.Level1", " Armor"},
                                                                    {"RadCost.Level1", " Rad cost"},
                                                                    {"Range", " Range"}};

// A panel of stat differences (the bonus or the malus of a previewed part): a property view
// control over the rectangle with one line per stat, from the top, in the colour; a stat the
// difference does not hold shows nothing.
kel::mvc::engine::KComponentKBehavior* StatDifferences(platform::SceneObject& a_parent,
                                                       const std::string& a_name,
                                                       ui::scenes::Rect a_rect,
                                                       platform::Color a_color) {
    platform::SceneObject* object = Widget(a_parent, a_name, a_rect);
    auto* view = object->AddBehavior<kel::ui::engine::PropertyAccessViewControlKBehavior>();
    // Lines are placed from the top down, 26 apart and 24 high. In a panel 110 high the four
    // bottoms are 84, 58, 32 and 6, so a fifth stat would need a higher panel.
    float top = a_rect.height;
    for (const auto& [id, words] : kStatDifferences) {
        top -= 26.0F;
        platform::SceneObject* text =
            Widget(*object, a_name + "." + id, {8, top, a_rect.width - 16, 24});
        auto* widget = text->AddBehavior<platform::TextWidget>();
        widget->SetFontSize(18);
        widget->SetColor(a_color);
        auto* textView = text->AddBehavior<kel::ui::engine::PropertyTextViewControlKBehavior>();
        textView->SetText(widget);
        // The words start with a blank because they go straight behind the number.
        textView->SetAppendText(words);
        platform::SceneObject* holder = a_parent.GetEngine().CreateObject("PropertyId", text);
        textView->SetPropertyIdHolder(
            holder->AddBehavior<kel::structure::KeyHolderWriter>(kel::structure::Key(id)));
    }
    return view;
}

// A scroll area view over the rectangle whose content is the child object.
kel::ui::engine::ScrollAreaKBehavior* Scroll(platform::SceneObject& a_object,
                                             platform::SceneObject& a_content) {
    auto* widget = a_object.AddBehavior<platform::ScrollViewWidget>();
    // The content's RectTransform is looked up here, not added, so the content object must be
    // complete before Scroll is called.
    widget->SetContent(a_content.GetBehavior<platform::RectTransform>());
    widget->SetVertical(false);
    auto* view = a_object.AddBehavior<kel::ui::engine::ScrollAreaKBehavior>();
    view->SetWidget(widget);
    return view;
}

constexpr float kTabWidth = 120.0F;
constexpr float kTabHeight = 36.0F;

// A tab: a face of the tab colour (its select button) with the tab's name on it.
std::shared_ptr<platform::Template> TabTemplate(const std::string& a_name) {
    return std::make_shared<platform::Template>(a_name, [](platform::SceneObject& a_root) {
        a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({kTabWidth, kTabHeight});
        a_root.AddBehavior<platform::WidgetRenderer>();
        (void)a_root.AddBehavior<kel::ui::engine::TabControlKBehavior>();
        // AddCardFace has to come before the caption: the caption is placed on Child(0), which is
        // the face made here.
        ui::scenes::AddCardFace(a_root, kTabWidth, kTabHeight, kTab, {});
        (void)ui::scenes::Caption(*a_root.Child(0), a_root.Name() + ".Label",
                                  {6, 0, kTabWidth - 12, kTabHeight}, 18);
    });
}

// An equipment card: the card face with, along its top, the marker of the mounted equipment.
std::shared_ptr<platform::Template> EquipmentCardTemplate() {
    using EquipmentView = ui::control::engine::EquipmentCardControlKBehavior;
    // The common card is built first into the same root, so that GetBehavior further down finds
    // the EquipmentView on it. The lambda holds the inner template by shared pointer, which keeps
    // it alive as long as the outer one.
    const auto face = CardTemplate<EquipmentView>("EquipmentCard", 140, 160, kUnitCard, {"Name"});
    return std::make_shared<platform::Template>("EquipmentCard", [face](platform::SceneObject&
                                                                            a_root) {
        face->Build(a_root);
        // The strip starts at 150 and is 10 high, so it ends exactly at the card's height of 160;
        // a change of the card size has to be repeated here.
        platform::SceneObject* marker = Panel(a_root, "MountedMarker", {0, 150, 140, 10},
                                              kMountedMarker);
        // In model mode, so the marker shows the card's state from the start.
        auto* markerView = marker->AddBehavior<kel::ui::engine::UIItemKBehavior>();
        markerView->SetModelMode(true);
        a_root.GetBehavior<EquipmentView>()->SetMountedIndicator(markerView);
    });
}

// The card that makes a new design (the configuration overview's last card of every tab): a
// face of its own colour captioned "+ New".
std::shared_ptr<platform::Template> NewCardTemplate() {
    // Unlike the other cards this one is given no property to show: its caption is fixed text and
    // a plain SelectableItemKBehavior is its view.
    return std::make_shared<platform::Template>("NewCard", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({140, 160});
        a_root.AddBehavior<platform::WidgetRenderer>();
        (void)a_root.AddBehavior<kel::ui::engine::SelectableItemKBehavior>();
        ui::scenes::AddCardFace(a_root, 140, 160, kNewCard, {});
        auto* caption = Widget(*a_root.Child(0), a_root.Name() + ".Label", {8, 124, 124, 28})
                            ->AddBehavior<platform::TextWidget>();
        caption->SetFontSize(18);
        caption->SetColor({0.95F, 0.95F, 0.95F, 1.0F});
        caption->SetText("+ New");
    });
}

}  // namespace

void BuildCraftingUIScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "CraftingUICanvas");
    // The root covers the full 800 x 600, so the rectangles of its direct children are window
    // positions; those further down count from their own parent.
    platform::SceneObject* root = Widget(*canvas, "CraftingWindow", {0, 0, 800, 600});
    auto* view = root->AddBehavior<View>();

    // The back button ends at x 120 and the header runs from 130 to 780, which leaves the same
    // margin of 20 on both sides of the window.
    platform::SceneObject* header = Panel(*root, "HeaderFrame", {130, 545, 650, 45}, kHeader);
    // One frame view serves three parts in different places. The header texts are children of the
    // header, while the bonus and malus panels are children of the root, so their rectangles are
    // window positions.
    auto* stats = header->AddBehavior<ui::viewmodel::engine::StatFrameKBehavior>();
    stats->SetPartView(ui::viewmodel::engine::StatFrameKBehavior::Header,
                       PropertyTexts(*header, "HeaderStats", {0, 0, 650, 45}, {"Name"}));
    // What a previewed part gives and takes, beside the stage above the abilities.
    stats->SetPartView(ui::viewmodel::engine::StatFrameKBehavior::Bonus,
                       StatDifferences(*root, "StatBonus", kStatBonus, kBonusText));
    // The bonus covers x 20 to 165 and the malus 175 to 320, so both end before the stage at 330;
    // their top at 535 stays below the header at 545.
    stats->SetPartView(ui::viewmodel::engine::StatFrameKBehavior::Malus,
                       StatDifferences(*root, "StatMalus", kStatMalus, kMalusText));
    view->SetPartView(View::StatFrame, stats);

    platform::SceneObject* back = ui::scenes::ButtonFace(*root, "BackButton", {20, 545, 100, 45},
                                                         kBack, 20);
    // The label is reached as the first child of the button face, so a child placed before it
    // would break this lookup.
    back->Child(0)->GetBehavior<platform::TextWidget>()->SetText("Back");
    view->SetPartView(View::BackButton, back->GetBehavior<kel::ui::engine::ButtonKBehavior>());

    platform::SceneObject* browser = Widget(*root, "CardViewFrame", {20, 20, 760, 220});
    auto* frame = browser->AddBehavior<ui::viewmodel::engine::CardViewFrameKBehavior>();
    using Frame = ui::viewmodel::engine::CardViewFrameKBehavior;
    frame->SetPartView(Frame::TabList, ui::scenes::CardList(*browser, "TabList", {0, 180, 760, 40},
                                                            {TabTemplate("Tab")}));
    // While a tab is chosen the tabs are hidden and the chosen one shows its name at their
    // start; releasing it brings the tabs back.
    platform::SceneObject* activeTab =
        a_scene.GetEngine().Instantiate(*TabTemplate("ActiveCategory"), browser);
    // The template sets only the size, so the place is set here. With anchors and pivot at zero
    // the position counts from the browser's bottom-left corner. From 182 a tab of 36 ends at 218,
    // centred in the tab strip of 180 to 220.
    auto* activeRect = activeTab->GetBehavior<platform::RectTransform>();
    activeRect->SetAnchors({0, 0}, {0, 0});
    activeRect->SetPivot({0, 0});
    activeRect->SetAnchoredPosition({0, 182});
    auto* activeView = activeTab->GetBehavior<kel::ui::engine::TabControlKBehavior>();
    activeView->SetModelMode(true);
    frame->SetPartView(Frame::ActiveTabControl, activeView);
    // The area and the list are two objects on purpose: the scroll view sits on the area and moves
    // the list's object as its content.
    platform::SceneObject* cardArea = Widget(*browser, "CardScrollArea", {0, 0, 760, 170});
    // The list gets one template for each kind of card it can show; a further kind needs its
    // template added here.
    auto* cards =
        ui::scenes::CardList(*cardArea, "CardList", {0, 0, 760, 170},
                             {CardTemplate<herosystem::engine::HeroCardControlKBehavior>(
                                  "HeroCard", 140, 160, kHeroCardFrame, {"Name"}),
                              CardTemplate<ui::control::engine::UnitTypeCardControlKBehavior>(
                                  "UnitTypeCard", 140, 160, kUnitCard, {"Name"}),
                              CardTemplate<ui::control::engine::UnitCardControlKBehavior>(
                                  "UnitCard", 140, 160, kUnitCard, {"Name"}),
                              EquipmentCardTemplate(), NewCardTemplate()});
    frame->SetPartView(Frame::CardList, cards);
    frame->SetPartView(Frame::CardScrollArea, Scroll(*cardArea, cards->Object()));
    view->SetPartView(View::CardViewFrame, frame);

    // The left column is stacked by hand: cards up to 240, abilities 250 to 370, HUD 380 to 420,
    // stat panels 425 to 535. Raising one area means moving those above it.
    platform::SceneObject* abilities = Widget(*root, "AbilityFrame", {20, 250, 300, 120});
    auto* abilityFrame = abilities->AddBehavior<ui::viewmodel::engine::CardListFrameKBehavior>();
    // This frame holds a single list and no tabs, so the list goes in directly. Its cards are 70 x
    // 110, half the width of the browser's, to fit the height of 120.
    abilityFrame->SetListControlView(ui::scenes::CardList(
        *abilities, "AbilityList", {0, 0, 300, 120},
        {CardTemplate<ui::control::engine::UnitTypeCardControlKBehavior>("UnitTypeCard", 70, 110,
                                                                         kUnitCard, {"Name"}),
         CardTemplate<capability::engine::EditableAbilityCardControlKBehavior>(
             "EditableAbilityCard", 70, 110, kUnitCard, {"Name"})}));
    view->SetPartView(View::AbilityFrame, abilityFrame);

    view->SetPartView(View::Hud, Widget(*root, "Hud", {20, 380, 300, 40})
                                     ->AddBehavior<kel::mvc::engine::KComponentKBehavior>());
    // The drag area over the unit also turns the orbit camera: its drags feed "Horizontal".
    platform::SceneObject* dragArea = Widget(*root, "DragArea", kUnitStage);
    // A clear face: the pointer finds the area only where a graphic is.
    dragArea->AddBehavior<platform::ImageWidget>()->SetColor({0.0F, 0.0F, 0.0F, 0.0F});
    (void)dragArea->AddBehavior<engine::OrbitDragInput>();
    // This behavior shares the object with OrbitDragInput, so both sit where the drag lands. Only
    // this one is made known to the window view; the orbit input works by itself.
    view->SetPartView(View::DragArea, dragArea->AddBehavior<kel::ui::engine::DraggableKBehavior>());

    // The entry is created on the scene, not under the window, and receives a view whose parts are
    // already set.
    a_scene.CreateObject("CraftingUISceneEntry")
        ->AddBehavior<CraftingUISceneEntry>()
        ->SetCraftingWindow(view);
}

void RegisterCraftingUIScene(platform::Engine& a_engine) {
    // The scene's name is taken from the entry class, so the two cannot drift apart.
    ui::scenes::RegisterScreen(a_engine, CraftingUISceneEntry::kCraftingUI(),
                               &BuildCraftingUIScene);
}

}  // namespace vandrel::crafting::scenes
