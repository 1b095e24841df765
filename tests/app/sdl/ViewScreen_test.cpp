// The UI views in a real window: a test screen built from the views over their models (a
// window with a header, a title and a close button; a dialog that comes in front of the
// panel made after it; a list of 20 rows in a scroll view; a slider, a toggle and a text
// input; a rich-text label with a coloured word and a player's name escaped), drawn by the
// SDL host. Screenshots are read back for each piece, and events pushed into SDL's queue (a
// click on a row, a drag on the slider, a click on the toggle, typed text, a click on the
// close button) change the models as a person's would. Exits 0 when every check holds, 1
// when one fails, 77 (skipped) when there is no display to open a window on.
//
// Usage: test_ui_screen SCREENSHOT_PREFIX

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ScreenChecks.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/InputFieldWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichTextMarkup.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/SliderWidget.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/ToggleWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlRenderer.h"
#include "ui/ui/Dialog.h"
#include "ui/ui/Label.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/Slider.h"
#include "ui/ui/TextInput.h"
#include "ui/ui/Toggle.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/Window.h"
#include "ui/ui/controls/AbstractListControl.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/DraggableKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/SelectableItemKBehavior.h"
#include "ui/ui/engine/SliderKBehavior.h"
#include "ui/ui/engine/TextInputKBehavior.h"
#include "ui/ui/engine/ToggleKBehavior.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"
#include "ui/ui/engine/WindowKBehavior.h"

namespace {

using namespace screenchecks;  // NOLINT: the test's own helpers
namespace ui = kel::ui;
namespace views = kel::ui::engine;
using kel::basic::KObject;
using kel::structure::Key;
using platform::Color;
using platform::Rect;

// The builders paint each panel in one of these flat colours, and the pixel checks compare the
// screenshot with the same constants. Neighbouring panels need clearly different colours, or a
// check couldn't tell which of two overlapping panels is on top.
constexpr Color kWindow{0.2F, 0.3F, 0.5F, 1.0F};
constexpr Color kHeader{0.1F, 0.6F, 0.6F, 1.0F};
constexpr Color kClose{0.9F, 0.1F, 0.1F, 1.0F};
constexpr Color kTrack{0.5F, 0.5F, 0.5F, 1.0F};
constexpr Color kToggle{1.0F, 0.8F, 0.0F, 1.0F};
constexpr Color kField{0.15F, 0.15F, 0.15F, 1.0F};
constexpr Color kDialog{0.5F, 0.2F, 0.5F, 1.0F};
constexpr Color kBanner{0.0F, 1.0F, 0.0F, 1.0F};
constexpr Color kScroll{0.12F, 0.12F, 0.25F, 1.0F};
constexpr Color kRow{0.3F, 0.7F, 0.3F, 1.0F};
constexpr Color kWhite{1.0F, 1.0F, 1.0F, 1.0F};

// A widget object: a rectangle anchored and pivoted at its parent's bottom-left corner.
platform::SceneObject* Widget(platform::SceneObject& a_parent, const char* a_name, Rect a_rect) {
    platform::SceneObject* object = a_parent.GetEngine().CreateObject(a_name, &a_parent);
    // Positions add up through the parents: the toggle at (20, 130) in a window at (20, 300) lands
    // at (40, 430) on the canvas, with y counted upwards. The fixed points in the checks and
    // clicks are worked out this way, so moving a widget means moving its points too.
    auto* rect = object->AddBehavior<platform::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({a_rect.width, a_rect.height});
    rect->SetAnchoredPosition({a_rect.x, a_rect.y});
    object->AddBehavior<platform::WidgetRenderer>();
    return object;
}

// Adds the image after the widget renderer that Widget() has put on the object; the text widgets
// and the row template keep the same order.
platform::SceneObject* Panel(platform::SceneObject& a_parent, const char* a_name, Rect a_rect,
                             Color a_color) {
    platform::SceneObject* object = Widget(a_parent, a_name, a_rect);
    object->AddBehavior<platform::ImageWidget>()->SetColor(a_color);
    return object;
}

// Text may be any text widget with SetFontSize and SetColor: plain for the title and message, rich
// for the notice. The label view comes back without a model; the caller either hands it to a
// window or dialog view, or sets a model on it directly.
template <class Text>
views::LabelKBehavior* Caption(platform::SceneObject& a_parent, const char* a_name, Rect a_rect,
                               int a_size) {
    platform::SceneObject* object = Widget(a_parent, a_name, a_rect);
    auto* text = object->AddBehavior<Text>();
    text->SetFontSize(a_size);
    text->SetColor(kWhite);
    return object->AddBehavior<views::LabelKBehavior>();
}

// Shows selectable items by the row template.
class RowFactory final : public views::UIItemTemplateFactory {
protected:
    // Pairs the model type held by the list with its view type. The root of the row template in
    // BuildList carries this same behaviour, so a change to one needs the other.
    void initTypes() override { addType<ui::SelectableItem, views::SelectableItemKBehavior>(); }
};

// The screen's models, bound to its views.
struct Screen {
    // The models are shared pointers, so the test can read their state after the views have
    // changed them.
    ui::WindowPtr window = KObject::Make<ui::Window>(Key("Settings"));
    ui::DialogPtr dialog = KObject::Make<ui::Dialog>(Key("Confirm"));
    std::shared_ptr<ui::controls::AbstractListControl> list =
        KObject::Make<ui::controls::AbstractListControl>(Key("Rows"));
    ui::UIItemListModelPtr rows = std::make_shared<ui::UIItemListModel>();
    std::shared_ptr<ui::Slider> slider = KObject::Make<ui::Slider>(Key("Volume"));
    std::shared_ptr<ui::Toggle> toggle = KObject::Make<ui::Toggle>(Key("Sound"));
    std::shared_ptr<ui::TextInput> input = KObject::Make<ui::TextInput>(Key("Name"));
    std::shared_ptr<ui::Label> notice = KObject::Make<ui::Label>(Key("Notice"));
    // Not owned: it points at a behaviour on an object in the engine. It is null until BuildList
    // sets it and must not be used once the engine is gone; Run declares the engine before the
    // Screen for that reason.
    views::AbstractListControlKBehavior* listView = nullptr;
};

// Builds the parts first and binds the window's model last, when the view already has its header
// bar, title and close button. The title's label view gets no model here; its text is set through
// the window model's HeaderTitle().
void BuildWindow(platform::SceneObject& a_canvas, Screen& a_screen) {
    platform::SceneObject* frame = Panel(a_canvas, "Settings", {20, 300, 360, 280}, kWindow);
    auto* view = frame->AddBehavior<views::WindowKBehavior>();
    platform::SceneObject* header = Panel(*frame, "Header", {0, 240, 360, 40}, kHeader);
    view->SetHeaderBar(header->AddBehavior<views::DraggableKBehavior>());
    view->SetHeaderTitle(Caption<platform::TextWidget>(*header, "Title", {10, 0, 200, 40}, 24));
    // Made after the header because it lies inside the header's area, and a later sibling is drawn
    // over an earlier one. On the canvas it covers x 345 to 375 and y 545 to 575, so its middle is
    // (360, 560).
    platform::SceneObject* close = Panel(*frame, "Close", {325, 245, 30, 30}, kClose);
    view->SetCloseButton(close->AddBehavior<views::ButtonKBehavior>());

    platform::SceneObject* slider = Panel(*frame, "Volume", {20, 180, 320, 24}, kTrack);
    auto* sliderWidget = slider->AddBehavior<platform::SliderWidget>();
    sliderWidget->SetMaxValue(100.0F);
    sliderWidget->SetWholeNumbers(true);
    // This is the only place that sets 20. The model's value is not set here, yet Run expects it
    // to read 20, so the model has to take it over from the widget.
    sliderWidget->SetValue(20.0F);
    slider->AddBehavior<views::SliderKBehavior>()->SetComponent(a_screen.slider);

    platform::SceneObject* toggle = Panel(*frame, "Sound", {20, 130, 30, 30}, kToggle);
    toggle->AddBehavior<platform::ToggleWidget>();
    toggle->AddBehavior<views::ToggleKBehavior>()->SetComponent(a_screen.toggle);

    platform::SceneObject* input = Panel(*frame, "Name", {20, 60, 320, 40}, kField);
    // No call links this text widget to the input field added below; being a child of the input
    // object is the only tie between them.
    auto* text = Widget(*input, "Text", {5, 0, 310, 40})->AddBehavior<platform::TextWidget>();
    text->SetFontSize(24);
    text->SetColor(kWhite);
    input->AddBehavior<platform::InputFieldWidget>();
    input->AddBehavior<views::TextInputKBehavior>()->SetComponent(a_screen.input);

    view->SetComponent(a_screen.window);
    a_screen.window->HeaderTitle()->SetText("Settings");
}

void BuildDialog(platform::SceneObject& a_canvas, Screen& a_screen) {
    // Covers x 420 to 760 and y 400 to 580. The banner made below covers x 400 to 520 and y 380 to
    // 460, so the two share x 420 to 520, y 400 to 460. By creation order alone the banner would
    // hide that corner.
    platform::SceneObject* frame = Panel(a_canvas, "Confirm", {420, 400, 340, 180}, kDialog);
    auto* view = frame->AddBehavior<views::DialogKBehavior>();
    view->SetMessageLabel(Caption<platform::TextWidget>(*frame, "Message", {10, 60, 320, 60}, 24));
    Panel(a_canvas, "Banner", {400, 380, 120, 80}, kBanner);  // made after the dialog
    // Bound only once the banner exists, so the dialog has a later sibling to come in front of.
    view->SetComponent(a_screen.dialog);
    a_screen.dialog->Message()->SetText("Really?");
}

void BuildList(platform::SceneObject& a_canvas, Screen& a_screen) {
    platform::SceneObject* scroll = Panel(a_canvas, "Rows", {420, 60, 340, 300}, kScroll);
    auto* scrollView = scroll->AddBehavior<platform::ScrollViewWidget>();
    // The height starts at 0, as the rows are yet to come. The width of 320 in a view of 340, set
    // in by 10, leaves a bare strip on each side; the check at x = 752 looks at the right one,
    // between 750 and 760.
    platform::SceneObject* content = Widget(*scroll, "Content", {10, 0, 320, 0});
    auto* contentRect = content->GetBehavior<platform::RectTransform>();
    // Replaces the bottom-left anchoring from Widget(): the content hangs from the top-left corner
    // of the view, so the first row shows at the top and further rows extend downwards.
    contentRect->SetAnchors({0, 1}, {0, 1});
    contentRect->SetPivot({0, 1});
    contentRect->SetAnchoredPosition({10, 0});
    // A row of 30 and a gap of 4 put the rows 34 apart. Twenty rows need 20 * 30 + 19 * 4 = 676,
    // more than the view's 300, so there is something to clip.
    content->AddBehavior<platform::VerticalStackLayout>()->SetSpacing(4.0F);
    scrollView->SetContent(contentRect);
    scrollView->SetHorizontal(false);

    auto* factory = scroll->AddBehavior<RowFactory>();
    factory->SetPooled(true);
    factory->SetParent(content);
    // The function builds a row on the root it is given. The root gets a size but no position,
    // which is left to the stack layout.
    auto row = std::make_shared<platform::Template>("Row", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({320.0F, 30.0F});
        a_root.AddBehavior<platform::WidgetRenderer>();
        a_root.AddBehavior<views::SelectableItemKBehavior>();
        platform::SceneObject* button = a_root.GetEngine().CreateObject("Button", &a_root);
        auto* rect = button->AddBehavior<platform::RectTransform>();
        // Anchored to opposite corners with no extra size, the button fills its row. It is the
        // row's first child, and Run relies on that when it clicks Child(0).
        rect->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
        rect->SetSizeDelta({0.0F, 0.0F});
        button->AddBehavior<platform::WidgetRenderer>();
        button->AddBehavior<platform::ImageWidget>()->SetColor(kRow);
        button->AddBehavior<views::ButtonKBehavior>();
    });
    auto* manager = a_canvas.GetEngine()
                        .CreateObject("Templates", scroll)
                        ->AddBehavior<kel::resource::engine::TemplateResourceManagerKBehavior>();
    auto record = std::make_shared<kel::resource::engine::TemplateResourceSerialized>();
    record->ResourceId.Id = Key("Row");
    record->Object = row;
    manager->Add(record);

    a_screen.listView = scroll->AddBehavior<views::AbstractListControlKBehavior>();
    a_screen.listView->SetComponent(a_screen.list);
    // The factory, its template and the list's view are all in place before Load() hands over the
    // rows, because Run counts the row views straight afterwards.
    for (int i = 0; i < 20; ++i) {
        a_screen.rows->Append(KObject::Make<ui::SelectableItem>(Key("Row" + std::to_string(i))));
    }
    a_screen.list->Load(a_screen.rows);
}

void BuildNotice(platform::SceneObject& a_canvas, Screen& a_screen) {
    // White is the base colour and the tag turns only ALERT red. The checks use both: red pixels
    // at the left, bright ones but no red further right.
    Caption<platform::RichTextWidget>(a_canvas, "Notice", {20, 15, 760, 36}, 28)
        ->SetComponent(a_screen.notice);
    // The player's name comes from a peer: escaped, its markup shows as text.
    a_screen.notice->SetText("<color=#FF0000>ALERT</color> " +
                             platform::EscapeRichText("<size=60><b>Bob</b></size>"));
}

// The limits leave room for softened glyph edges, while white fails on green and blue. The close
// button's colour, about (230, 26, 26), passes as well, so count only in areas away from it.
bool Red(const SDL_Color& a_color) {
    return a_color.r > 200 && a_color.g < 80 && a_color.b < 80;
}

// Used for the rows, whose places come from the layout and not from fixed numbers in this test.
platform::Vector2 Middle(const platform::SceneObject& a_object) {
    const Rect rect = platform::RectTransform::ScreenRectOf(a_object);
    return {rect.x + rect.width / 2.0F, rect.y + rect.height / 2.0F};
}

// Expects the screen before any input: the text field is still empty and the list unscrolled. Each
// point is chosen to miss the text and the smaller widgets nearby.
void CheckFirstScreen(const Screenshot& a_shot) {
    // The text field covers y 360 to 400, so this point is in the first pixel row above it.
    // Raising the field would cover the point.
    Check(a_shot.Is(200, 400, kWindow), "the window's panel is drawn");
    Check(a_shot.Is(300, 560, kHeader), "the window's header is drawn");
    Check(a_shot.Is(360, 560, kClose), "the window's close button is drawn");
    Check(a_shot.Count({30, 540, 200, 40}, Bright) > 30, "the window's title is drawn");
    Check(a_shot.Is(300, 492, kTrack), "the slider's track is drawn");
    Check(a_shot.Is(55, 445, kToggle), "the toggle is drawn");
    Check(a_shot.Is(300, 380, kField), "the text input is drawn");
    Check(a_shot.Is(700, 560, kDialog), "the dialog is drawn");
    // Lies in the corner shared by dialog and banner; the next check takes (410, 390), which only
    // the banner covers.
    Check(a_shot.Is(450, 420, kDialog), "the dialog lies over the panel made after it");
    Check(a_shot.Is(410, 390, kBanner), "the panel beside the dialog is drawn");
    Check(a_shot.Count({430, 460, 320, 60}, Bright) > 30, "the dialog's message is drawn");
    // The view's top edge is at y = 360, so the first row spans 330 to 360 with its middle at 345.
    Check(a_shot.Is(600, 345, kRow), "the list's first row is drawn at the top of its view");
    Check(a_shot.Is(752, 200, kScroll), "the scroll view shows beside its rows");
    // The view ends at y = 60. Unclipped, the tenth row would cover y 24 to 54 and show here. The
    // point also lies within the notice's rectangle, so the notice's text must stay short enough
    // to leave it free.
    Check(a_shot.Is(600, 40, platform::sdl::SdlRenderer::kClearColor),
          "the rows past the scroll view are clipped");
    Check(a_shot.Count({20, 15, 120, 36}, Red) > 30, "the rich-text label's colour is drawn");
    Check(a_shot.Count({150, 15, 630, 36}, Bright) > 100 &&
              a_shot.Count({150, 15, 630, 36}, Red) == 0,
          "the escaped name is drawn as plain text, its markup shown");
}

// Runs the steps in a fixed order on one screen. The close button comes last because the slider,
// toggle and text input sit inside the window it closes. Failed checks don't change the result,
// which is 0 or kSkipped; they are counted in the globals that main reads.
int Run(const std::string& a_prefix) {
    platform::ResetQuit();
    platform::Engine engine;
    platform::SceneObject* canvas = engine.CreateObject("Canvas");
    // Laid out for the window's size: one canvas unit is one pixel of the screenshot.
    canvas->AddBehavior<platform::Canvas>()->SetReferenceResolution(
        {static_cast<float>(kWidth), static_cast<float>(kHeight)});
    Screen screen;
    BuildWindow(*canvas, screen);
    BuildDialog(*canvas, screen);
    BuildList(*canvas, screen);
    BuildNotice(*canvas, screen);
    // No host is open and no frame has run yet, so the row views must exist as soon as the list is
    // loaded.
    Check(screen.listView->Items().size() == 20U, "the list holds a view per row");

    platform::sdl::HostOptions options;
    options.title = "Vandrel UI views";
    options.width = kWidth;
    options.height = kHeight;
    options.softwareRendering = true;
    std::string error;
    std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::Open(engine, options, error);
    // A window that can't be opened counts as a skip, not as a failed check.
    if (host == nullptr) {
        std::printf("SKIP: %s\n", error.c_str());
        return kSkipped;
    }
    const std::string first = a_prefix + "_first.png";
    Check(Shoot(*host, first), "the first screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(first);
        Check(shot.Loaded(), "the first screenshot has the window's size");
        if (shot.Loaded()) {
            CheckFirstScreen(shot);
        }
    }

    // Index 3 starts 3 * 34 = 102 below the top edge at 360, so the row spans y 228 to 258, fully
    // inside the view and open to a click.
    const platform::Vector2 row = Middle(*screen.listView->Items()[3].view->Object().Child(0));
    Click(*host, row.x, row.y);
    Check(screen.list->CurrentIndex() == 3, "a click on the fourth row selects it");

    const float before = screen.slider->Value();
    // The track starts at x = 40 and is 320 wide, so a fifth of the way is 40 + 64 = 104, where
    // the value 20 sits. The pointer moves there before the press, each event in its own frame.
    PushMouse(SDL_MOUSEMOTION, 40 + 0.2F * 320, 492);
    host->Run(1);
    PushMouse(SDL_MOUSEBUTTONDOWN, 40 + 0.2F * 320, 492);
    host->Run(1);
    // Six steps of a tenth carry the pointer from 0.2 to 0.8 of the track, x = 104 to 296. The
    // button is released at that same last point.
    for (int step = 1; step <= 6; ++step) {
        PushMouse(SDL_MOUSEMOTION, 40 + (0.2F + 0.1F * static_cast<float>(step)) * 320, 492);
        host->Run(1);
    }
    PushMouse(SDL_MOUSEBUTTONUP, 40 + 0.8F * 320, 492);
    host->Run(2);
    // Comparing floats exactly works because the slider keeps whole numbers, so small rounding
    // errors in the pointer's position don't reach the value.
    Check(before == 20.0F && screen.slider->Value() == 80.0F,
          "a drag along the slider moves its value from 20 to 80");

    // The toggle's starting state is not set in this test, so the check compares with the state
    // just before the click.
    const bool wasOn = screen.toggle->IsOn();
    Click(*host, 55, 445);
    Check(screen.toggle->IsOn() != wasOn, "a click on the toggle flips it");

    // The click gives the field the focus, without which the text event would have no field to go
    // to.
    Click(*host, 200, 380);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // One event carries the whole word. SDL's buffer is a small fixed array and snprintf cuts off
    // longer text, so a longer sample would need several events.
    std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "HELLO");
    SDL_PushEvent(&typed);
    host->Run(2);
    Check(screen.input->Text() == "HELLO", "typed text reaches the text input");
    const std::string typedShot = a_prefix + "_typed.png";
    Check(Shoot(*host, typedShot), "the typed screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(typedShot);
        Check(shot.Loaded() && shot.Count({40, 360, 320, 40}, Bright) > 30,
              "the typed text is drawn in the text input");
    }

    Click(*host, 360, 560);
    Check(!screen.window->ObjectEnabled(), "a click on the close button closes the window");
    const std::string second = a_prefix + "_closed.png";
    Check(Shoot(*host, second), "the second screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(second);
        if (shot.Loaded()) {
            // The same point showed the window's colour in the first screenshot; with nothing else
            // behind the window, the clear colour must show now.
            Check(shot.Is(200, 400, platform::sdl::SdlRenderer::kClearColor),
                  "the closed window is no longer drawn");
            Check(shot.Is(700, 560, kDialog), "the dialog stays");
        }
    }

    // Ends the way a user would, with a quit event that one last frame takes from the queue.
    // ResetQuit() at the top of Run clears such a request before a new run.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    (void)host->RunFrame();
    // The host was opened on the engine, so it goes first, while the engine and the models still
    // exist.
    host.reset();
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    // A wrong argument count exits with 2, which keeps a usage mistake apart from a failed check
    // (1) and a skip.
    if (a_argc != 2) {
        std::fprintf(stderr, "usage: %s SCREENSHOT_PREFIX\n", a_argv[0]);
        return 2;
    }
    if (!platform::sdl::SdlHost::DisplayAvailable()) {
        std::printf("SKIP: no display to open a window on (DISPLAY is not set)\n");
        return kSkipped;
    }
    if (Run(a_argv[1]) == kSkipped) {
        return kSkipped;
    }
    std::printf("%d passed, %d failed\n", g_checks - g_failures, g_failures);
    // The exit code rests on the failure count alone, since Run returns 0 even when checks have
    // failed.
    return g_failures == 0 ? 0 : 1;
}
