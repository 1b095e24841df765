#include "gameflow/hud/scenes/HudLayout.h"

#include <memory>
#include <string>
#include <vector>

#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/control/engine/ActionBarFrameKBehavior.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/viewmodel/engine/CardListFrameKBehavior.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "gameflow/hud/engine/ActionUIField.h"
#include "headquarters/ui/engine/RadViewFrameKBehaviors.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DragButtonControlKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace vandrel::hud::scenes {

namespace layout = vandrel::ui::scenes;
using engine::ActionUIField;
using engine::GameWindowKBehavior;

namespace {

constexpr platform::Vector2 kTopLeft{0.0F, 1.0F};
constexpr platform::Vector2 kTopRight{1.0F, 1.0F};
constexpr platform::Vector2 kBottomLeft{0.0F, 0.0F};
constexpr platform::Vector2 kBottom{0.5F, 0.0F};

// A marker filling the pip: a flat panel of the colour, with a button when asked for.
platform::SceneObject* Marker(platform::SceneObject& a_pip, const char* a_name,
                              platform::Color a_color, bool a_button) {
    platform::SceneObject* marker = layout::Panel(a_pip, a_name, {0, 0, 0, 0}, a_color);
    auto* rect = marker->GetBehavior<platform::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({-6, -6});
    rect->SetAnchoredPosition({3, 3});
    if (a_button) {
        marker->AddBehavior<platform::ButtonWidget>();
        marker->AddBehavior<kel::ui::engine::ButtonKBehavior>();
    }
    return marker;
}

void BuildPip(platform::SceneObject& a_root) {
    auto* rect = a_root.AddBehavior<platform::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({ActionUIField::s_smallSize, ActionUIField::s_smallSize});
    a_root.AddBehavior<platform::WidgetRenderer>();
    auto* field = a_root.AddBehavior<ActionUIField>();
    using M = ActionUIField::Marker;
    field->SetMarker(M::Normal, Marker(a_root, "Normal", kPipNormal, false));
    field->SetMarker(M::Depleted, Marker(a_root, "Depleted", kPipDepleted, false));
    platform::SceneObject* current = Marker(a_root, "Current", kPipCurrent, true);
    field->SetMarker(M::Current, current);
    field->SetCurrentButtonView(current->GetBehavior<kel::ui::engine::ButtonKBehavior>());
    platform::SceneObject* cancelable = Marker(a_root, "Cancelable", kPipCancelable, true);
    field->SetMarker(M::Cancelable, cancelable);
    field->SetCancelableButtonView(cancelable->GetBehavior<kel::ui::engine::ButtonKBehavior>());
    platform::SceneObject* skip = Marker(a_root, "Skip", kPipSkip, true);
    field->SetMarker(M::Skip, skip);
    field->SetSkipButtonView(skip->GetBehavior<kel::ui::engine::ButtonKBehavior>());
    field->ShowNormalAction();
}

// A drag strip: a panel whose handle is pushed upwards by a_distance to confirm.
kel::ui::engine::DragButtonControlKBehavior* DragStrip(platform::SceneObject& a_parent,
                                                       const char* a_name, layout::Rect a_rect,
                                                       float a_distance) {
    platform::SceneObject* strip = layout::Panel(a_parent, a_name, a_rect, kBuildDrag);
    auto* drag = strip->AddBehavior<kel::ui::engine::DragButtonControlKBehavior>();
    platform::SceneObject* handle = layout::Panel(
        *strip, "DragHandle", {a_rect.width / 2.0F - 20.0F, 2.0F, 40.0F, a_rect.height - 4.0F},
        kBuildDragHandle);
    drag->SetSwipeImage(handle->GetBehavior<platform::RectTransform>());
    drag->SetDirections(true, false, false, false);
    drag->SetMaximalDragDistance({0.0F, a_distance});
    return drag;
}

// A button face with its fixed caption.
platform::SceneObject* CaptionedButton(platform::SceneObject& a_parent, const char* a_name,
                                       layout::Rect a_rect, platform::Color a_color,
                                       const char* a_caption) {
    platform::SceneObject* button = layout::ButtonFace(a_parent, a_name, a_rect, a_color, 18);
    for (std::size_t i = 0; i < button->ChildCount(); ++i) {
        if (auto* text = button->Child(i)->GetBehavior<platform::TextWidget>()) {
            text->SetText(a_caption);
            text->SetAlignment(platform::HorizontalAlignment::Center,
                               platform::VerticalAlignment::Middle);
        }
    }
    return button;
}

// A container shown while its model is; hidden until the model shows it (the model takes the
// view's state when bound).
kel::mvc::engine::KComponentKBehavior* Container(platform::SceneObject& a_parent, const char* a_name,
                                                 layout::Rect a_rect) {
    platform::SceneObject* object = layout::Widget(a_parent, a_name, a_rect);
    auto* view = object->AddBehavior<kel::mvc::engine::KComponentKBehavior>();
    object->SetActive(false);
    return view;
}

// One drag card of the card row (a unit to build, an ability to perform): its face (the select
// button over the properties) and, above it, the drag strip whose handle is pushed upwards out
// of the card to confirm it.
void BuildDragCard(platform::SceneObject& a_root, const std::vector<std::string>& a_properties) {
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({kBuildCardWidth, kBuildCardHeight});
    a_root.AddBehavior<platform::WidgetRenderer>();
    auto* card = a_root.AddBehavior<vandrel::ui::control::engine::DragAccessCardControlKBehavior>();
    const float face = kBuildCardHeight - kBuildDragStrip;
    layout::addCardFace(a_root, kBuildCardWidth, face, kBuildCard, a_properties);
    // A long name shrinks to fit the card's width instead of being cut.
    for (auto* text : a_root.GetBehaviorsInChildren<platform::TextWidget>(true)) {
        text->SetBestFit(true);
        text->SetWordWrap(false);
    }
    card->SetDragButtonView(DragStrip(a_root, "DragButton",
                                      {0, face, kBuildCardWidth, kBuildDragStrip},
                                      kBuildDragDistance));
}

// A row of drag cards in the card row's place, hidden until its mode shows it (its model takes
// the view's state when bound).
vandrel::ui::viewmodel::engine::CardListFrameKBehavior* CardRow(
    platform::SceneObject& a_root, const char* a_name, const char* a_card,
    std::vector<std::string> a_properties) {
    platform::SceneObject* row = layout::Widget(a_root, a_name, kBuildList);
    layout::PinTo(*row, kBottom);
    auto* list = row->AddBehavior<vandrel::ui::viewmodel::engine::CardListFrameKBehavior>();
    list->SetListControlView(layout::CardList(
        *row, std::string(a_name) + ".Cards", {0, 0, kBuildList.width, kBuildList.height},
        {std::make_shared<platform::Template>(
            a_card, [a_properties](platform::SceneObject& a_object) {
                BuildDragCard(a_object, a_properties);
            })}));
    row->SetActive(false);
    return list;
}

// The Rad view: the balance, below it the cost (shown while a cost is) and the gain with its
// drag strip, pushed up to collect the selected unit's gain (shown while the gain is).
vandrel::ui::engine::RadViewFrameKBehavior* BuildRadView(platform::SceneObject& a_root) {
    using RadPart = vandrel::ui::engine::RadViewFrameKBehavior;
    platform::SceneObject* object = layout::Widget(a_root, "RadViewFrame", kRadViewRect);
    layout::PinTo(*object, kTopRight);
    auto* rad = object->AddBehavior<RadPart>();
    const float width = kRadViewRect.width;
    const float top = kRadViewRect.height - 40.0F;
    rad->SetPartView(RadPart::RadLabel,
                     layout::Caption(*object, "RadAmountLabel", {0, top, width, 40}, 24));
    kel::mvc::engine::KComponentKBehavior* cost =
        Container(*object, "RadCostContainer", {0, top - 36, width, 32});
    rad->SetPartView(RadPart::CostContainer, cost);
    rad->SetPartView(RadPart::CostLabel,
                     layout::Caption(cost->Object(), "RadCostLabel", {0, 0, width, 32}, 20));
    kel::mvc::engine::KComponentKBehavior* gain =
        Container(*object, "RadGenerateContainer", {0, 0, width, top - 40});
    rad->SetPartView(RadPart::GenerateContainer, gain);
    rad->SetPartView(RadPart::GenerateLabel,
                     layout::Caption(gain->Object(), "RadGenerateLabel", {0, 40, width, 28}, 18));
    rad->SetPartView(RadPart::GenerateDragButton,
                     DragStrip(gain->Object(), "RadGenerateButton", {0, 0, width, 36},
                               kRadGainDragDistance));
    return rad;
}

}  // namespace

GameWindowKBehavior* BuildHud(platform::SceneObject& a_canvas) {
    // The window spans the canvas; its pieces keep to their corners.
    platform::SceneObject* root = layout::Widget(a_canvas, "GameWindow", {0, 0, 0, 0});
    root->GetBehavior<platform::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    auto* window = root->AddBehavior<GameWindowKBehavior>();

    platform::SceneObject* back =
        CaptionedButton(*root, "BackButton", kBackButtonRect, kBackButton, "Leave");
    layout::PinTo(*back, kTopLeft);
    window->SetPartView(GameWindowKBehavior::BackButton,
                        back->GetBehavior<kel::ui::engine::ButtonKBehavior>());
    kel::ui::engine::LabelKBehavior* name =
        layout::Caption(*root, "PlayerNameLabel", kPlayerNameRect, 24);
    layout::PinTo(name->Object(), kTopLeft);
    // A long id shrinks to fit on its line instead of being cut.
    if (auto* text = name->Object().GetBehavior<platform::TextWidget>()) {
        text->SetBestFit(true);
        text->SetWordWrap(false);
    }
    window->SetPartView(GameWindowKBehavior::PlayerName, name);
    kel::ui::engine::LabelKBehavior* countdown =
        layout::Caption(*root, "RoundTimeLeftLabel", kCountdownRect, 28);
    layout::PinTo(countdown->Object(), kTopRight);
    window->SetPartView(GameWindowKBehavior::RoundTimeLeft, countdown);

    window->SetPartView(GameWindowKBehavior::RadView, BuildRadView(*root));

    // The level-up button and its strip stand over the right end of the shown UI's button area,
    // which keeps its place from the bottom edge's middle.
    platform::SceneObject* levelUp =
        CaptionedButton(*root, "LevelUpButton", kLevelUpButtonRect, kLevelUpButton, "Level up");
    layout::PinTo(*levelUp, kBottom);
    window->SetPartView(GameWindowKBehavior::LevelUpButton,
                        levelUp->GetBehavior<kel::ui::engine::ButtonKBehavior>());
    // Hidden until the level-up mode; its model takes the view's state when bound.
    kel::ui::engine::DragButtonControlKBehavior* levelUpDrag =
        DragStrip(*root, "LevelUpPerformButton", kLevelUpDragRect, kLevelUpDragDistance);
    layout::PinTo(levelUpDrag->Object(), kBottom);
    levelUpDrag->Object().SetActive(false);
    window->SetPartView(GameWindowKBehavior::LevelUpPerformButton, levelUpDrag);

    const float barWidth = kActionBarRect.width;
    platform::SceneObject* barObject =
        layout::Panel(*root, "ActionBarFrame", kActionBarRect, kActionBar);
    layout::PinTo(*barObject, kBottomLeft);
    auto* bar = barObject->AddBehavior<vandrel::ui::control::engine::ActionBarFrameKBehavior>();
    bar->SetDescriptionView(
        layout::Caption(*barObject, "ActionDescription", {8, 84, barWidth - 16, 24}, 20));
    platform::SceneObject* pips = layout::Widget(*barObject, "Pips", {3, 2, barWidth - 6, 80});
    pips->AddBehavior<platform::HorizontalStackLayout>()->SetSpacing(8.0F);
    bar->SetPipParent(pips);
    bar->SetPipTemplate(std::make_shared<platform::Template>("ActionPip", BuildPip));
    window->SetPartView(GameWindowKBehavior::ActionBar, bar);

    window->SetPartView(GameWindowKBehavior::BuildList,
                        CardRow(*root, "UnitBuildList", "BuildCard", {"Name", "RadCost"}));
    window->SetPartView(GameWindowKBehavior::AbilityList,
                        CardRow(*root, "PerformAbilityList", "AbilityCard", {"Name"}));

    platform::SceneObject* functions = a_canvas.GetEngine().CreateObject("ButtonFunctionBar", root);
    window->SetPartView(GameWindowKBehavior::FunctionBar,
                        functions->AddBehavior<engine::ButtonFunctionBarKBehavior>());
    return window;
}

}  // namespace vandrel::hud::scenes
