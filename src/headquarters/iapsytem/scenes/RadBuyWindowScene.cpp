/*
 * Builds the shop's objects: a canvas, the window panel with its title, and one panel per product
 * with two captions and a buy button. Child views are handed to their offer view as they are made,
 * offer views to the window view, and the window view to the entry at the end. Only the title and
 * the buy captions get their text here; the Rad and price captions wait for an offer to be bound.
 */
#include "headquarters/iapsytem/scenes/RadBuyWindowScene.h"

#include <string>

#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "headquarters/iapsytem/RadBuyWindow.h"
#include "headquarters/iapsytem/RadBuyWindowSceneEntry.h"
#include "headquarters/iapsytem/engine/RadBuyControlKBehavior.h"
#include "headquarters/iapsytem/engine/RadBuyWindowKBehavior.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/engine/ButtonKBehavior.h"

namespace vandrel::iapsytem::scenes {

namespace {

using ui::scenes::ButtonFace;
using ui::scenes::Caption;
using ui::scenes::Panel;

constexpr platform::Color kWindow{0.10F, 0.12F, 0.18F, 1.0F};
constexpr platform::Color kOffer{0.20F, 0.26F, 0.36F, 1.0F};
constexpr platform::Color kBuy{0.16F, 0.62F, 0.30F, 1.0F};

// A caption that no model fills: its widget shows the text.
void Text(kel::ui::engine::LabelKBehavior& a_caption, const char* a_text) {
    // Needs a TextWidget on the caption's own object, as the result is used unchecked.
    a_caption.Object().GetBehavior<platform::TextWidget>()->SetText(a_text);
}

}  // namespace

void BuildRadBuyWindowScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas = ui::scenes::ScreenCanvas(a_scene, "RadBuyCanvas");
    canvas->GetBehavior<platform::Canvas>()->SetSortOrder(kRadBuyWindowSortOrder);
    platform::SceneObject* frame = Panel(*canvas, "RadBuyWindow", {100, 150, 600, 300}, kWindow);
    auto* view = frame->AddBehavior<engine::RadBuyWindowKBehavior>();
    Text(*Caption(*frame, "RadBuyTitle", {20, 250, 560, 40}, 28), "RAD");
    const char* const products[] = {"Rad500", "Rad1500", "Rad3500"};
    // The index picks both the column and the part, so the product names must stay in the order of
    // the view's Part enum.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string name = products[i];
        // A step of 190 leaves 10 between panels 180 wide: they start at 20, 210 and 400, and the
        // last ends at 580, leaving a margin of 20 in the 600 wide frame.
        platform::SceneObject* offer =
            Panel(*frame, name, {20.0F + 190.0F * static_cast<float>(i), 20, 180, 220}, kOffer);
        auto* offerView = offer->AddBehavior<engine::RadBuyControlKBehavior>();
        // The names are built like the ids of the offer's children, for example "Rad500RadLabel".
        offerView->SetRadLabel(Caption(*offer, name + "RadLabel", {10, 150, 160, 50}, 28));
        offerView->SetPriceLabel(Caption(*offer, name + "PriceLabel", {10, 100, 160, 40}, 24));
        platform::SceneObject* button =
            ButtonFace(*offer, name + "Button", {20, 15, 140, 60}, kBuy, 24);
        offerView->SetButton(button->GetBehavior<kel::ui::engine::ButtonKBehavior>());
        // Relies on ButtonFace making the caption the button's first child, with a label view on
        // it.
        Text(*button->Child(0)->GetBehavior<kel::ui::engine::LabelKBehavior>(), "Buy");
        view->SetPartView(i, offerView);
    }
    a_scene.CreateObject("RadBuyWindowSceneEntry")
        ->AddBehavior<RadBuyWindowSceneEntry>()
        ->SetView(view);
}

void RegisterRadBuyWindowScene(platform::Engine& a_engine) {
    ui::scenes::RegisterScreen(a_engine, RadBuyWindow::kRadBuyWindow(),
                                    &BuildRadBuyWindowScene);
}

}  // namespace vandrel::iapsytem::scenes
