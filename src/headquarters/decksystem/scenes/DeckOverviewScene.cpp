/*
 * Builds the deck overview scene out of widgets and connects each widget's view to the view that
 * will bind it. Rows and building cards are not built with the window: their builders are wrapped
 * in templates, which the lists use to make items. Positions are pixels from the parent's
 * bottom-left corner. Parts that share a place are left to the models to switch, which is why many
 * row parts are put in model mode. DeckListView stands outside the unnamed namespace so that
 * another deck list window can use it with its own top edge.
 */
#include "headquarters/decksystem/scenes/DeckOverviewScene.h"

#include <memory>
#include <string>

#include "content/deck/DeckEntry.h"
#include "content/deck/engine/DeckKBehaviors.h"
#include "content/ui/engine/ControlFactories.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "core/structure/Key.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"
#include "headquarters/decksystem/engine/DeckBuildingViews.h"
#include "headquarters/decksystem/engine/DeckListViews.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/SliderWidget.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/SliderKBehavior.h"
#include "ui/ui/engine/TextButtonKBehavior.h"

namespace vandrel::decksystem::scenes {

namespace {

using vandrel::ui::scenes::ButtonFace;
using vandrel::ui::scenes::Caption;
using vandrel::ui::scenes::ItemList;
using vandrel::ui::scenes::Panel;
using vandrel::ui::scenes::Rect;
using vandrel::ui::scenes::Widget;
using Row = deck::engine::DeckEntryKBehavior;

// The colours are red, green, blue and alpha. kBuild is shared by the buttons that select, build
// or finish, kCancel by those that delete or cancel. kText is used just for the time left, whose
// text widget is set up by hand.
constexpr platform::Color kWindow{0.10F, 0.12F, 0.16F, 1.0F};
constexpr platform::Color kRow{0.20F, 0.26F, 0.36F, 1.0F};
constexpr platform::Color kCard{0.32F, 0.38F, 0.50F, 1.0F};
constexpr platform::Color kButton{0.30F, 0.30F, 0.34F, 1.0F};
constexpr platform::Color kBuild{0.15F, 0.55F, 0.25F, 1.0F};
constexpr platform::Color kCancel{0.60F, 0.25F, 0.15F, 1.0F};
constexpr platform::Color kFrame{0.16F, 0.20F, 0.28F, 1.0F};
constexpr platform::Color kText{0.95F, 0.95F, 0.95F, 1.0F};
constexpr platform::Color kBuildingCard{0.25F, 0.45F, 0.65F, 1.0F};

// A button face whose caption reads the text (a plain button has no text of its own).
platform::SceneObject* TextedButton(platform::SceneObject& a_parent, const std::string& a_name,
                                    Rect a_rect, platform::Color a_color, const char* a_text) {
    platform::SceneObject* button = ButtonFace(a_parent, a_name, a_rect, a_color, 20);
    // The caption's text widget is looked up below the button, since ButtonFace hands back only
    // the button object.
    if (auto* text = button->GetBehaviorInChildren<platform::TextWidget>(true)) {
        text->SetText(a_text);
    }
    return button;
}

// A caption whose text shrinks until it fits: the deck's and the hero's names are longer than
// their fields at times (a typed name, "Aurelian the Steadfast"), and so are the texts of the
// text buttons.
kel::ui::engine::LabelKBehavior* Fitted(kel::ui::engine::LabelKBehavior* a_caption) {
    // The text widget is expected on the caption's own object; without one the caption is returned
    // unchanged, so the call can be wrapped around any Caption.
    if (auto* text = a_caption->Object().GetBehavior<platform::TextWidget>()) {
        text->SetBestFit(true);
    }
    return a_caption;
}

// A text button: a button face whose caption view the text button view binds to its label.
kel::ui::engine::TextButtonKBehavior* TextButton(platform::SceneObject& a_parent,
                                                 const std::string& a_name, Rect a_rect,
                                                 platform::Color a_color) {
    platform::SceneObject* button = Panel(a_parent, a_name, a_rect, a_color);
    button->AddBehavior<platform::ButtonWidget>();
    auto* view = button->AddBehavior<kel::ui::engine::TextButtonKBehavior>();
    // The label is inset by 4 pixels on both sides: a button 88 wide has a label 80 wide. No text
    // is set here, as it comes through the label view once the button is bound.
    view->SetLabelView(
        Fitted(Caption(*button, a_name + ".Label", {4, 0, a_rect.width - 8, a_rect.height}, 18)));
    return view;
}

kel::ui::engine::ButtonKBehavior* ButtonView(platform::SceneObject* a_object) {
    // Finds the view that is already on the object and adds none, so it fits objects made by
    // ButtonFace and not a bare Panel.
    return a_object->GetBehavior<kel::ui::engine::ButtonKBehavior>();
}

// A part view in model mode: the row decides by its mode which parts show, so the part's
// scene object takes the model's switch when it binds instead of handing its own over.
template <class View>
View* Modelled(View* a_view) {
    a_view->SetModelMode(true);
    return a_view;
}

// One deck row, 560 x 300: the row's collapsed height, which it sets again on every collapse
// (a showing of the list), so a row is as tall the first time as every time after.
void BuildRow(platform::SceneObject& a_root) {
    // The width matches the 560 of the list in DeckListView. The parts below have fixed positions
    // measured from the bottom, the highest ending at 260 + 40 - 4 = 296, so a change of
    // s_normalHeight would not move them along.
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta(
        {560.0F, deck::DeckEntry::s_normalHeight});
    a_root.AddBehavior<platform::WidgetRenderer>();
    (void)Panel(a_root, "DeckEntry.Back", {0, 0, 560, deck::DeckEntry::s_normalHeight}, kRow);
    // The row's select button is its first button view: the row's view takes it as its own.
    (void)Modelled(
        ButtonView(TextedButton(a_root, "DeckEntry.Select", {450, 20, 100, 50}, kBuild, "Select")));
    // The row's view is added after the select button and before the other buttons. Keep the
    // select button ahead of them, as the first button view found is the one the row takes.
    auto* view = a_root.AddBehavior<Row>();
    view->SetPartView(Row::NameLabel,
                      Fitted(Caption(a_root, "DeckEntry.Name", {10, 260, 290, 32}, 24)));
    // The hero button and the hero's name are separate parts. The button's face spans x 310 to 460
    // and the fitted label 315 to 455, which puts the name inside the face with 5 pixels to spare
    // on each side.
    view->SetPartView(Row::HeroButton, ButtonView(ButtonFace(a_root, "DeckEntry.Hero",
                                                             {310, 260, 150, 32}, kButton, 18)));
    view->SetPartView(Row::HeroLabel,
                      Fitted(Caption(a_root, "DeckEntry.HeroName", {315, 260, 140, 32}, 18)));
    // The count's colour is the row's (red below one copy).
    view->SetPartView(Row::AmountLabel,
                      Modelled(Caption(a_root, "DeckEntry.Count", {480, 256, 70, 40}, 32)));
    // The strip holds cards of 100 x 130 in an area of 540 x 140. They come from a template of
    // their own, so the row's builder creates no cards itself.
    view->SetPartView(Row::DeckCards,
                      ItemList<vandrel::ui::engine::VandrelControlUITemplateFactory,
                               platform::HorizontalStackLayout>(
                          a_root, "DeckEntry.Cards", {10, 96, 540, 140}, 8.0F,
                          vandrel::ui::scenes::CardTemplate<deck::engine::DeckCardKBehavior>(
                              "DeckCard", 100, 130, kCard, {"Name"})));
    // The five buttons from here on are 100 wide and start 110 apart, at x 10, 120, 230, 340 and
    // 450, so the last ends at 550, 10 pixels short of the row's edge.
    view->SetPartView(Row::EditButton,
                      Modelled(ButtonView(TextedButton(a_root, "DeckEntry.Edit", {10, 20, 100, 50},
                                                       kButton, "Edit"))));
    view->SetPartView(Row::DeleteButton,
                      Modelled(ButtonView(TextedButton(a_root, "DeckEntry.Delete",
                                                       {120, 20, 100, 50}, kCancel, "Delete"))));
    view->SetPartView(Row::DetailsButton,
                      Modelled(ButtonView(TextedButton(a_root, "DeckEntry.Details",
                                                       {230, 20, 100, 50}, kButton, "Details"))));
    view->SetPartView(Row::StatButton,
                      Modelled(ButtonView(TextedButton(a_root, "DeckEntry.Stats",
                                                       {340, 20, 100, 50}, kButton, "Stats"))));
    // This is the same rectangle as that of the select button, (450, 20, 100, 50). Both are in
    // model mode, so which of them shows is decided at run time and not by the layout.
    view->SetPartView(Row::AbilityButton,
                      Modelled(ButtonView(TextedButton(a_root, "DeckEntry.Abilities",
                                                       {450, 20, 100, 50}, kButton, "Abilities"))));
    // The build offer uses the same strip, y 20 to 70, as the buttons above: Rad from x 10 to 160,
    // time from 170 to 320, the build button from 350 to 550. Showing both sets at once would make
    // them overlap, so these parts are in model mode too.
    view->SetPartView(Row::BuildRadLabel,
                      Modelled(Caption(a_root, "DeckEntry.BuildRad", {10, 20, 150, 50}, 22)));
    view->SetPartView(Row::BuildTimeLabel,
                      Modelled(Caption(a_root, "DeckEntry.BuildTime", {170, 20, 160, 50}, 22)));
    // Unlike its neighbours this is a text button: its caption is bound as a label, so the text
    // can change with the model, where the texts of the plain buttons are fixed here.
    view->SetPartView(Row::BuildButton,
                      Modelled(TextButton(a_root, "DeckEntry.Build", {350, 20, 200, 50}, kBuild)));
    // The parent of the stat details starts with no height at the row's bottom edge, so it takes
    // no room in the collapsed row. It is a bare widget with a general component view and is not
    // put in model mode.
    platform::SceneObject* details = Widget(a_root, "DeckEntry.StatDetails", {0, 0, 560, 0});
    view->SetPartView(Row::StatDetailsParent,
                      details->AddBehavior<kel::mvc::engine::KComponentKBehavior>());
}

// One building card, 42 x 70 (a deck's four fit the frame): its picture fills as its unit is
// built.
void BuildBuildingCard(platform::SceneObject& a_root) {
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({42.0F, 70.0F});
    a_root.AddBehavior<platform::WidgetRenderer>();
    // The card's view goes on the root, while the button and the picture are children with views
    // of their own. Only the picture is handed over explicitly, by SetSpriteImage.
    auto* view = a_root.AddBehavior<engine::DeckBuildingCardKBehavior>();
    platform::SceneObject* face = Panel(a_root, "BuildingCard.Face", {0, 0, 42, 70}, kCard);
    face->AddBehavior<platform::ButtonWidget>();
    face->AddBehavior<kel::ui::engine::ButtonKBehavior>();
    // The picture covers the same 42 x 70 as the face and is created after it, so the face can
    // show where the picture is not yet filled.
    platform::SceneObject* sprite =
        Panel(a_root, "BuildingCard.Sprite", {0, 0, 42, 70}, kBuildingCard);
    auto* image = sprite->GetBehavior<platform::ImageWidget>();
    // The filled type makes the image draw a part of itself according to its fill amount, which is
    // what shows the progress.
    image->SetType(platform::ImageType::Filled);
    auto* imageView = sprite->AddBehavior<kel::ui::engine::ImageKBehavior>();
    // The image view is given its widget by hand and must have it before the card uses the view.
    imageView->SetWidget(image);
    view->SetSpriteImage(imageView);
}

engine::DeckBuildingFrameKBehavior* BuildFrame(platform::SceneObject& a_parent) {
    // The parts are stacked within the frame's 380 pixels: name from y 340, hero from 304, bar
    // from 272, time left from 234, cards from 80 to 220 and the two buttons from 20 to 64. A part
    // that grows has to stay clear of the next one.
    platform::SceneObject* frame =
        Panel(a_parent, "DeckBuildingFrame", {585, 20, 205, 380}, kFrame);
    auto* view = frame->AddBehavior<engine::DeckBuildingFrameKBehavior>();
    using Part = vandrel::ui::engine::ProgressBuildingFrameKBehavior::Part;
    view->SetPartView(Part::NameLabel, Caption(*frame, "Frame.Name", {10, 340, 185, 32}, 24));
    // The hero button has a setter of its own, while the name, bar, time and the finish and cancel
    // buttons are assigned by Part.
    view->SetHeroButtonView(TextButton(*frame, "Frame.Hero", {10, 304, 185, 30}, kButton));
    platform::SceneObject* bar = Panel(*frame, "Frame.ProgressBar", {10, 272, 185, 22}, kButton);
    auto* slider = bar->AddBehavior<platform::SliderWidget>();
    // The upper end is 1, so the bar takes progress as a fraction and not as a percentage.
    slider->SetMaxValue(1.0F);
    view->SetPartView(Part::Progressbar, bar->AddBehavior<kel::ui::engine::SliderKBehavior>());
    // The time left is rich text: its digits keep their places (a fixed-width run).
    platform::SceneObject* timeLeft = Widget(*frame, "Frame.TimeLeft", {10, 234, 185, 32});
    auto* timeText = timeLeft->AddBehavior<platform::RichTextWidget>();
    timeText->SetFontSize(22);
    timeText->SetColor(kText);
    view->SetPartView(Part::TimeLeftLabel,
                      timeLeft->AddBehavior<kel::ui::engine::LabelKBehavior>());
    // Four cards of 42 with three gaps of 4 need 4 * 42 + 3 * 4 = 180 of the 185 pixels, so a
    // wider card or gap would push the fourth one out.
    view->SetDeckCardListView(
        ItemList<engine::DeckBuildingCardTemplateFactory, platform::HorizontalStackLayout>(
            *frame, "Frame.Cards", {10, 80, 185, 140}, 4.0F,
            std::make_shared<platform::Template>("DeckBuildingCard", &BuildBuildingCard)));
    // Finish spans x 10 to 98 and cancel 107 to 195, which leaves 9 pixels between them and the
    // same 10 pixel margin on both sides of the 205 wide frame.
    view->SetPartView(Part::FinishButton,
                      TextButton(*frame, "Frame.Finish", {10, 20, 88, 44}, kBuild));
    view->SetPartView(Part::CancelButton,
                      TextButton(*frame, "Frame.Cancel", {107, 20, 88, 44}, kCancel));
    return view;
}

}  // namespace

kel::ui::engine::AbstractListControlKBehavior* DeckListView(platform::SceneObject& a_window,
                                                            float a_top) {
    // The list starts 10 pixels up, so its height is a_top - 10: a top of 530 gives 520 pixels,
    // room for one collapsed row of 300, the gap of 10 and 210 pixels of the next row. The top
    // must be above 10 for the list to have a height.
    auto* view = ItemList<vandrel::ui::engine::VandrelControlUITemplateFactory,
                          platform::VerticalStackLayout>(
        a_window, "DeckList", {10, 10, 560, a_top - 10.0F}, 10.0F,
        std::make_shared<platform::Template>("DeckEntry", &BuildRow));
    // The list sizes its content to its rows; the scroll view shows the part that fits.
    platform::SceneObject& list = view->Object();
    // The scroll view is added to the list object itself and moves the content child below it.
    // Horizontal scrolling is off because rows are exactly as wide as the list.
    auto* scroll = list.AddBehavior<platform::ScrollViewWidget>();
    scroll->SetHorizontal(false);
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
        // The content object is found by name, which starts with the "DeckList" passed to ItemList
        // above. If one name changes without the other, no content is set and the list has nothing
        // to scroll.
        if (list.Child(i)->Name() == "DeckList.Content") {
            scroll->SetContent(list.Child(i)->GetBehavior<platform::RectTransform>());
        }
    }
    return view;
}

void BuildDeckOverviewScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas =
        vandrel::ui::scenes::ScreenCanvas(a_scene, "DeckOverviewCanvas");
    platform::SceneObject* window = Panel(*canvas, "DeckOverviewWindow", {0, 0, 800, 600}, kWindow);
    auto* view = window->AddBehavior<engine::DeckOverviewWindowKBehavior>();
    // The list takes x 10 to 570 of the window, which leaves the column from 585 to 790 for the
    // buttons and the building frame.
    view->SetDeckListView(DeckListView(*window, kOverviewListTop));
    // The window's buttons stand below the headquarters' top bar (the top 60 pixels).
    view->SetBuildButtonView(
        ButtonView(TextedButton(*window, "BuildButton", {585, 474, 205, 56}, kBuild, "Build")));
    // Cancel has the same rectangle as the build button, so the two are meant to take turns and
    // would cover each other if both showed.
    view->SetBuildCancelButtonView(ButtonView(
        TextedButton(*window, "BuildCancel", {585, 474, 205, 56}, kCancel, "Cancel build")));
    // The button spans y 410 to 466, 8 pixels below the build button at 474 and 10 above the
    // building frame, whose top is at 20 + 380 = 400.
    view->SetNewDeckButtonView(ButtonView(
        TextedButton(*window, "NewDeckButton", {585, 410, 205, 56}, kButton, "New deck")));
    view->SetDeckBuildingFrameView(BuildFrame(*window));

    auto* entry =
        a_scene.CreateObject("DeckOverviewSceneEntry")->AddBehavior<DeckOverviewSceneEntry>();
    // The entry gets the view after all its parts are set, so whatever it binds finds them in
    // place.
    entry->SetWindowView(view);
}

void RegisterDeckOverviewScene(platform::Engine& a_engine) {
    // Only the builder's address is passed on; the scene's objects are created when the builder is
    // run with a scene.
    vandrel::ui::scenes::RegisterScreen(a_engine, DeckOverviewSceneEntry::kDeckOverview(),
                                        &BuildDeckOverviewScene);
}

}  // namespace vandrel::decksystem::scenes
