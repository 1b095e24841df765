#include "gameflow/hud/scenes/HudLayout.h"

#include <memory>
#include <string>

#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/control/engine/ActionBarFrameKBehavior.h"
#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/viewmodel/engine/CardListFrameKBehavior.h"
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

// One build card: its face (the select button over the unit's name and Rad cost) and, above
// it, the drag strip whose handle is pushed upwards out of the card to build the unit.
void BuildBuildCard(platform::SceneObject& a_root) {
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({kBuildCardWidth, kBuildCardHeight});
    a_root.AddBehavior<platform::WidgetRenderer>();
    auto* card = a_root.AddBehavior<vandrel::ui::control::engine::DragAccessCardControlKBehavior>();
    const float face = kBuildCardHeight - kBuildDragStrip;
    layout::AddCardFace(a_root, kBuildCardWidth, face, kBuildCard, {"Name", "RadCost"});
    platform::SceneObject* strip =
        layout::Panel(a_root, "DragButton", {0, face, kBuildCardWidth, kBuildDragStrip}, kBuildDrag);
    auto* drag = strip->AddBehavior<kel::ui::engine::DragButtonControlKBehavior>();
    platform::SceneObject* handle = layout::Panel(
        *strip, "DragHandle", {kBuildCardWidth / 2.0F - 20.0F, 2.0F, 40.0F, kBuildDragStrip - 4.0F},
        kBuildDragHandle);
    drag->SetSwipeImage(handle->GetBehavior<platform::RectTransform>());
    drag->SetDirections(true, false, false, false);
    drag->SetMaximalDragDistance({0.0F, kBuildDragDistance});
    card->SetDragButtonView(drag);
}

constexpr platform::Vector2 kReference{800.0F, 600.0F};
constexpr platform::Vector2 kTopLeft{0.0F, 1.0F};
constexpr platform::Vector2 kTopRight{1.0F, 1.0F};
constexpr platform::Vector2 kBottomLeft{0.0F, 0.0F};
constexpr platform::Vector2 kBottom{0.5F, 0.0F};

}  // namespace

void PinTo(platform::SceneObject& a_widget, platform::Vector2 a_anchor) {
    auto* rect = a_widget.GetBehavior<platform::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const platform::Vector2 from = rect->AnchorMin();
    const platform::Vector2 position = rect->AnchoredPosition();
    rect->SetAnchors(a_anchor, a_anchor);
    rect->SetAnchoredPosition({position.x + (from.x - a_anchor.x) * kReference.x,
                               position.y + (from.y - a_anchor.y) * kReference.y});
}

GameWindowKBehavior* BuildHud(platform::SceneObject& a_canvas) {
    // The window spans the canvas; its pieces keep to their corners.
    platform::SceneObject* root = layout::Widget(a_canvas, "GameWindow", {0, 0, 0, 0});
    root->GetBehavior<platform::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    auto* window = root->AddBehavior<GameWindowKBehavior>();

    platform::SceneObject* back =
        layout::ButtonFace(*root, "BackButton", kBackButtonRect, kBackButton, 18);
    PinTo(*back, kTopLeft);
    window->SetPartView(GameWindowKBehavior::BackButton,
                        back->GetBehavior<kel::ui::engine::ButtonKBehavior>());
    kel::ui::engine::LabelKBehavior* name =
        layout::Caption(*root, "PlayerNameLabel", kPlayerNameRect, 24);
    PinTo(name->Object(), kTopLeft);
    // A long id shrinks to fit on its line instead of being cut.
    if (auto* text = name->Object().GetBehavior<platform::TextWidget>()) {
        text->SetBestFit(true);
        text->SetWordWrap(false);
    }
    window->SetPartView(GameWindowKBehavior::PlayerName, name);
    kel::ui::engine::LabelKBehavior* countdown =
        layout::Caption(*root, "RoundTimeLeftLabel", kCountdownRect, 28);
    PinTo(countdown->Object(), kTopRight);
    window->SetPartView(GameWindowKBehavior::RoundTimeLeft, countdown);

    platform::SceneObject* radObject = layout::Widget(*root, "RadViewFrame", kRadViewRect);
    PinTo(*radObject, kTopRight);
    auto* rad = radObject->AddBehavior<vandrel::ui::engine::RadViewFrameKBehavior>();
    rad->SetPartView(vandrel::ui::engine::RadViewFrameKBehavior::RadLabel,
                     layout::Caption(*radObject, "RadAmountLabel",
                                     {0, 0, kRadViewRect.width, kRadViewRect.height}, 24));
    window->SetPartView(GameWindowKBehavior::RadView, rad);

    const float barWidth = kActionBarRect.width;
    platform::SceneObject* barObject =
        layout::Panel(*root, "ActionBarFrame", kActionBarRect, kActionBar);
    PinTo(*barObject, kBottomLeft);
    auto* bar = barObject->AddBehavior<vandrel::ui::control::engine::ActionBarFrameKBehavior>();
    bar->SetDescriptionView(
        layout::Caption(*barObject, "ActionDescription", {8, 84, barWidth - 16, 24}, 20));
    platform::SceneObject* pips = layout::Widget(*barObject, "Pips", {3, 2, barWidth - 6, 80});
    pips->AddBehavior<platform::HorizontalStackLayout>()->SetSpacing(8.0F);
    bar->SetPipParent(pips);
    bar->SetPipTemplate(std::make_shared<platform::Template>("ActionPip", BuildPip));
    window->SetPartView(GameWindowKBehavior::ActionBar, bar);

    platform::SceneObject* builds = layout::Widget(*root, "UnitBuildList", kBuildList);
    PinTo(*builds, kBottom);
    auto* buildList = builds->AddBehavior<vandrel::ui::viewmodel::engine::CardListFrameKBehavior>();
    buildList->SetListControlView(layout::CardList(
        *builds, "UnitBuildList.Cards", {0, 0, kBuildList.width, kBuildList.height},
        {std::make_shared<platform::Template>("BuildCard", &BuildBuildCard)}));
    // Hidden until the build mode; the list's model takes the view's state when bound.
    builds->SetActive(false);
    window->SetPartView(GameWindowKBehavior::BuildList, buildList);

    platform::SceneObject* functions = a_canvas.GetEngine().CreateObject("ButtonFunctionBar", root);
    window->SetPartView(GameWindowKBehavior::FunctionBar,
                        functions->AddBehavior<engine::ButtonFunctionBarKBehavior>());
    return window;
}

}  // namespace vandrel::hud::scenes
