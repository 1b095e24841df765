#include "gameflow/startup/scenes/ShownUI.h"

#include <string>
#include <type_traits>
#include <utility>

#include "content/ui/scenes/SceneLayout.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/InputFieldWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/game/ui/UIArea.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/GraphicalTextButtonKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/TextButtonKBehavior.h"
#include "ui/ui/engine/TextInputKBehavior.h"

namespace vandrel::startup::scenes {

namespace {

using ui::scenes::Rect;
namespace layout = ui::scenes;

constexpr int kCanvasOrder = 100;  // above every screen's canvas
constexpr float kButtonWidth = 140.0F;
constexpr float kButtonHeight = 44.0F;
// The button area on the reference canvas, and its round buttons: the in-game function bar's
// four fit side by side. It keeps its distance from the middle of the canvas's bottom edge, so
// on a screen wider than the reference it stays where it stands under the field.
constexpr Rect kButtonArea{330, 20, 450, 44};
constexpr float kButtonSpacing = 8.0F;
constexpr int kRoundButtonsInARow = 4;
constexpr float kRoundButtonWidth = 106.0F;
// The longest name the text input dialog takes: it fits its field.
constexpr int kNameCharacterLimit = 20;
static_assert(kRoundButtonWidth * kRoundButtonsInARow +
                  kButtonSpacing * (kRoundButtonsInARow - 1) <=
              kButtonArea.width);

platform::SceneObject* Area(platform::SceneObject& a_canvas, const std::string& a_name,
                            Rect a_rect) {
    platform::SceneObject* area = layout::Widget(a_canvas, a_name, a_rect);
    area->AddBehavior<kel::game::ui::UIArea>();
    return area;
}

void BuildCanvas(platform::SceneObject& a_root) {
    auto* canvas = a_root.AddBehavior<platform::Canvas>();
    canvas->SetReferenceResolution({800.0F, 600.0F});
    canvas->SetSortOrder(kCanvasOrder);
    (void)Area(a_root, "MostTopArea", {0, 0, 800, 600});
    // Messages shown at once stand one below the other, the oldest at the top.
    Area(a_root, "MainMessageArea", {100, 500, 600, 50})
        ->AddBehavior<platform::VerticalStackLayout>();
    (void)Area(a_root, "DialogArea", {150, 150, 500, 300});
    platform::SceneObject* buttons = Area(a_root, "ButtonArea", kButtonArea);
    layout::PinTo(*buttons, {0.5F, 0.0F});
    buttons->AddBehavior<platform::HorizontalStackLayout>()->SetSpacing(kButtonSpacing);
}

// A root rectangle of the size, anchored at its area's bottom-left corner.
void Root(platform::SceneObject& a_root, Rect a_rect) {
    auto* rect = a_root.AddBehavior<platform::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({a_rect.x, a_rect.y});
    rect->SetSizeDelta({a_rect.width, a_rect.height});
    a_root.AddBehavior<platform::WidgetRenderer>();
}

platform::TemplateBuilder Message(platform::Color a_color) {
    return [a_color](platform::SceneObject& a_root) {
        Root(a_root, {0, 0, 600, 50});
        // A message is read, never pressed: taps pass through it to the screen below.
        a_root.GetBehavior<platform::WidgetRenderer>()->SetPointerTarget(false);
        auto* text = a_root.AddBehavior<platform::TextWidget>();
        text->SetFontSize(22);
        text->SetColor(a_color);
        a_root.AddBehavior<kel::ui::engine::LabelKBehavior>();
    };
}

platform::TemplateBuilder TextButton(platform::Color a_color, float a_width = kButtonWidth) {
    return [a_color, a_width](platform::SceneObject& a_root) {
        Root(a_root, {0, 0, a_width, kButtonHeight});
        a_root.AddBehavior<platform::ImageWidget>()->SetColor(a_color);
        a_root.AddBehavior<platform::ButtonWidget>();
        a_root.AddBehavior<kel::ui::engine::GraphicalTextButtonKBehavior>();
        (void)layout::Caption(a_root, "Label", {4, 0, a_width - 8, kButtonHeight}, 20);
    };
}

// A text button of the colour at the place, with its caption.
kel::ui::engine::TextButtonKBehavior* DialogButton(platform::SceneObject& a_dialog,
                                                   const std::string& a_name, Rect a_rect,
                                                   platform::Color a_color) {
    platform::SceneObject* object = layout::Panel(a_dialog, a_name, a_rect, a_color);
    object->AddBehavior<platform::ButtonWidget>();
    auto* view = object->AddBehavior<kel::ui::engine::TextButtonKBehavior>();
    view->SetLabelView(
        layout::Caption(*object, a_name + ".Label", {8, 0, a_rect.width - 16, a_rect.height}, 20));
    return view;
}

// A dialog in the middle of its area: a header title, the message and the apply button, and
// with a_revert the revert button beside it.
template <class View>
void BuildDialog(platform::SceneObject& a_root, bool a_revert,
                 Rect a_message = {20, 100, 460, 120}) {
    Root(a_root, {0, 0, 500, 300});
    a_root.AddBehavior<platform::ImageWidget>()->SetColor({0.14F, 0.16F, 0.22F, 1.0F});
    auto* view = a_root.AddBehavior<View>();
    view->SetHeaderTitle(layout::Caption(a_root, "HeaderTitle", {20, 240, 460, 40}, 24));
    view->SetMessageLabel(layout::Caption(a_root, "Message", a_message, 20));
    view->SetApplyButton(DialogButton(a_root, "ApplyButton",
                                      {a_revert ? 270.0F : 170.0F, 20, 160, 50},
                                      {0.20F, 0.60F, 0.30F, 1.0F}));
    if constexpr (std::is_same_v<View, kel::ui::engine::ApplyRevertDialogKBehavior>) {
        view->SetRevertButton(
            DialogButton(a_root, "RevertButton", {70, 20, 160, 50}, {0.50F, 0.22F, 0.20F, 1.0F}));
    }
}

void BuildOkDialog(platform::SceneObject& a_root) {
    BuildDialog<kel::ui::engine::DialogKBehavior>(a_root, false);
}

void BuildApplyRevertDialog(platform::SceneObject& a_root) {
    BuildDialog<kel::ui::engine::ApplyRevertDialogKBehavior>(a_root, true);
}

// The apply-revert dialog with a shorter message and below it the text field "Input": an
// input field (one line, the name's limit) over its text "Input.Text", with its text input view.
// The field takes the keyboard as the dialog opens, and again on a press.
void BuildTextInputDialog(platform::SceneObject& a_root) {
    BuildDialog<kel::ui::engine::ApplyRevertDialogKBehavior>(a_root, true, {20, 170, 460, 60});
    platform::SceneObject* field =
        layout::Panel(a_root, "Input", {40, 92, 420, 50}, {0.26F, 0.28F, 0.36F, 1.0F});
    auto* text =
        layout::Widget(*field, "Input.Text", {10, 0, 400, 50})->AddBehavior<platform::TextWidget>();
    text->SetFontSize(22);
    text->SetColor({1.0F, 1.0F, 1.0F, 1.0F});
    auto* input = field->AddBehavior<platform::InputFieldWidget>();
    input->SetCharacterLimit(kNameCharacterLimit);
    input->SetTextComponent(text);
    input->SetSelectOnEnable(true);
    field->AddBehavior<kel::ui::engine::TextInputKBehavior>()->SetField(input);
}

// A gap of a round button's width in the row: a button view without a widget or a picture, so
// it is handed out as any button and takes no pointer.
void BuildSpacer(platform::SceneObject& a_root) {
    Root(a_root, {0, 0, kRoundButtonWidth, kButtonHeight});
    (void)a_root.AddBehavior<kel::ui::engine::ButtonKBehavior>();
}

}  // namespace

int AddShownUITemplates(platform::Engine& a_engine) {
    const std::pair<const char*, platform::TemplateBuilder> templates[] = {
        {"UI.Canvas.Landscape", &BuildCanvas},
        {"UI.Canvas.Portrait", &BuildCanvas},
        {"UI.LoadingIndicator",
         [](platform::SceneObject& a_root) {
             Root(a_root, {752, 552, 40, 40});
             a_root.AddBehavior<platform::ImageWidget>()->SetColor({0.90F, 0.70F, 0.10F, 1.0F});
         }},
        {"UI.Message.Error", Message({0.95F, 0.25F, 0.20F, 1.0F})},
        {"UI.Message.Warning", Message({0.95F, 0.80F, 0.20F, 1.0F})},
        {"UI.Button.Circle", TextButton({0.20F, 0.72F, 0.30F, 1.0F}, kRoundButtonWidth)},
        {"UI.Button.Quad", TextButton({0.40F, 0.42F, 0.48F, 1.0F})},
        {"UI.Dialog.Ok.Landscape", &BuildOkDialog},
        {"UI.Dialog.Ok.Portrait", &BuildOkDialog},
        {"UI.Dialog.ApplyRevert.Landscape", &BuildApplyRevertDialog},
        {"UI.Dialog.ApplyRevert.Portrait", &BuildApplyRevertDialog},
        {"UI.Dialog.TextInput.Landscape", &BuildTextInputDialog},
        {"UI.Dialog.TextInput.Portrait", &BuildTextInputDialog},
        {"UI.Button.Circle.Spacer", &BuildSpacer},
    };
    int added = 0;
    for (const auto& [address, builder] : templates) {
        if (a_engine.Assets().Validate(address)) {
            continue;
        }
        const std::shared_ptr<platform::Template> made =
            a_engine.Templates().Register(address, builder);
        if (made != nullptr && a_engine.Assets().Add(address, made)) {
            ++added;
        }
    }
    return added;
}

}  // namespace vandrel::startup::scenes
