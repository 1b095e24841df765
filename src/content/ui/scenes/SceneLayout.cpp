/*
 * Builds trees of user interface objects in code. Widget is the base of nearly all of them: it
 * creates a child object with a rectangle, a renderer and a key, and the panel, caption, card and
 * button helpers add their behaviors on top. An object's name is also its key, so renaming one
 * changes the id it is found by. List helpers join a view, an item factory, a layout and a set of
 * templates. Positions are measured from the parent's lower left corner until PinTo or
 * AnchorTopLeft changes the anchor.
 */
#include "content/ui/scenes/SceneLayout.h"

#include "content/ui/engine/ControlFactories.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/engine/AccessViewControlKBehaviors.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/PropertyTextViewControlKBehavior.h"

namespace vandrel::ui::scenes {

namespace {
constexpr platform::Color kText{0.95F, 0.95F, 0.95F, 1.0F};
}  // namespace

// PinTo calculates with the same 800 x 600 size, so the two must change together.
platform::SceneObject* ScreenCanvas(platform::Scene& a_scene, const std::string& a_name) {
    platform::SceneObject* canvas = a_scene.CreateObject(a_name);
    canvas->AddBehavior<platform::Canvas>()->SetReferenceResolution({800.0F, 600.0F});
    return canvas;
}

platform::SceneObject* Widget(platform::SceneObject& a_parent, const std::string& a_name,
                              Rect a_rect) {
    platform::SceneObject* object = a_parent.GetEngine().CreateObject(a_name, &a_parent);
    auto* rect = object->AddBehavior<platform::RectTransform>();
    // Anchors and pivot at zero make x and y the distance from the parent's lower left corner to
    // the widget's own. As both anchors coincide, the size delta is the full width and height.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({a_rect.width, a_rect.height});
    rect->SetAnchoredPosition({a_rect.x, a_rect.y});
    object->AddBehavior<platform::WidgetRenderer>();
    object->AddBehavior<kel::structure::KeyHolderWriter>(kel::structure::Key(a_name));
    return object;
}

// Changes the anchor without moving the widget at the reference size; at other sizes it then keeps
// its distance to the new anchor. A widget at (700, 550) pinned to (1, 1) gets the offset (700 -
// 800, 550 - 600) = (-100, -50). This holds for a parent that fills the canvas and for a widget
// whose two anchors are equal, as Widget leaves them, because only the lower one is read.
void PinTo(platform::SceneObject& a_widget, platform::Vector2 a_anchor) {
    constexpr platform::Vector2 kReference{800.0F, 600.0F};
    auto* rect = a_widget.GetBehavior<platform::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // Both values are read before SetAnchors replaces the anchor they are based on.
    const platform::Vector2 from = rect->AnchorMin();
    const platform::Vector2 position = rect->AnchoredPosition();
    rect->SetAnchors(a_anchor, a_anchor);
    rect->SetAnchoredPosition({position.x + (from.x - a_anchor.x) * kReference.x,
                               position.y + (from.y - a_anchor.y) * kReference.y});
}

platform::SceneObject* Panel(platform::SceneObject& a_parent, const std::string& a_name,
                             Rect a_rect, platform::Color a_color) {
    platform::SceneObject* object = Widget(a_parent, a_name, a_rect);
    object->AddBehavior<platform::ImageWidget>()->SetColor(a_color);
    return object;
}

// Returns the label view instead of the object and writes no text, which leaves the content to
// whoever uses the view.
kel::ui::engine::LabelKBehavior* Caption(platform::SceneObject& a_parent, const std::string& a_name,
                                         Rect a_rect, int a_size) {
    platform::SceneObject* object = Widget(a_parent, a_name, a_rect);
    auto* text = object->AddBehavior<platform::TextWidget>();
    text->SetFontSize(a_size);
    text->SetColor(kText);
    return object->AddBehavior<kel::ui::engine::LabelKBehavior>();
}

// Nests the face in the card, the property container in the face and one text row per property in
// the container. The card's name starts each of these names, which keeps the keys of different
// cards apart. An empty property list gives a face that is only a button.
void addCardFace(platform::SceneObject& a_card, float a_width, float a_height,
                 platform::Color a_color, const std::vector<std::string>& a_properties) {
    const std::string& name = a_card.Name();
    platform::SceneObject* face =
        Panel(a_card, name + ".SelectionButton", {0, 0, a_width, a_height}, a_color);
    face->AddBehavior<platform::ButtonWidget>();
    face->AddBehavior<kel::ui::engine::ButtonKBehavior>();
    platform::SceneObject* properties =
        Widget(*face, name + ".PropertyAccess", {0, 0, a_width, a_height});
    properties->AddBehavior<kel::ui::engine::PropertyAccessViewControlKBehavior>();
    // Rows run from the top down, 26 units apart and 24 high, which leaves a gap of 2. In a card
    // 120 high, top starts at 112 and the rows begin at 86, 60, 34 and 8; a fifth would begin at
    // -18, below the card. Nothing here limits the count, so the height must suit the list.
    float top = a_height - 8.0F;
    for (const std::string& property : a_properties) {
        top -= 26.0F;
        platform::SceneObject* text =
            Widget(*properties, name + "." + property, {8, top, a_width - 16, 24});
        auto* widget = text->AddBehavior<platform::TextWidget>();
        widget->SetFontSize(18);
        widget->SetColor(kText);
        // A long name ("Aurelian the Steadfast") or a narrow card shrinks the text to fit.
        widget->SetBestFit(true);
        auto* view = text->AddBehavior<kel::ui::engine::PropertyTextViewControlKBehavior>();
        view->SetText(widget);
        // The text object's own key is already the card's name plus the property, so the bare
        // property key needs a holder on a child object. The view gets that holder to know which
        // property it shows.
        platform::SceneObject* id = a_card.GetEngine().CreateObject("PropertyId", text);
        view->SetPropertyIdHolder(
            id->AddBehavior<kel::structure::KeyHolderWriter>(kel::structure::Key(property)));
    }
}

// Copies the literals into strings, then leaves the work to the overload-like helper above that
// takes a vector.
void AddCardFace(platform::SceneObject& a_card, float a_width, float a_height,
                 platform::Color a_color, std::initializer_list<const char*> a_properties) {
    addCardFace(a_card, a_width, a_height, a_color,
                std::vector<std::string>(a_properties.begin(), a_properties.end()));
}

platform::SceneObject* CardFace(platform::SceneObject& a_parent, const std::string& a_name,
                                Rect a_rect, platform::Color a_color,
                                std::initializer_list<const char*> a_properties) {
    platform::SceneObject* card = Widget(a_parent, a_name, a_rect);
    // The face gets the card's full size and starts at its corner, so its button covers the whole
    // card.
    AddCardFace(*card, a_rect.width, a_rect.height, a_color, a_properties);
    return card;
}

// Puts the manager on a child object of the list and adds one record per template, in the given
// order. Entries must not be null, since each one is asked for its name.
kel::resource::engine::TemplateResourceManagerKBehavior* TemplateManager(
    platform::SceneObject& a_list, const std::string& a_name,
    const std::vector<std::shared_ptr<platform::Template>>& a_templates) {
    auto* manager = a_list.GetEngine()
                        .CreateObject(a_name + ".Templates", &a_list)
                        ->AddBehavior<kel::resource::engine::TemplateResourceManagerKBehavior>();
    for (const auto& made : a_templates) {
        auto record = std::make_shared<kel::resource::engine::TemplateResourceSerialized>();
        // The template's name becomes its resource id, so it has to match the id by which the
        // template is requested.
        record->ResourceId.Id = kel::structure::Key(made->Name());
        record->Object = made;
        manager->Add(record);
    }
    return manager;
}

kel::ui::engine::AbstractListControlKBehavior* ListView(
    platform::SceneObject& a_list, platform::SceneObject& a_content,
    kel::ui::engine::UIItemTemplateFactory& a_factory, platform::StackLayout& a_layout,
    const std::vector<std::shared_ptr<platform::Template>>& a_templates) {
    // The factory gets its pooling and parent before the view receives it. Items go under the
    // content object, while the view itself sits on the list object.
    a_factory.SetPooled(true);
    a_factory.SetParent(&a_content);
    (void)TemplateManager(a_list, a_list.Name(), a_templates);
    auto* view = a_list.AddBehavior<kel::ui::engine::AbstractListControlKBehavior>();
    view->SetFactory(&a_factory);
    view->SetLayout(&a_layout);
    return view;
}

// Puts the object's upper left corner on its parent's and keeps its size. Unlike PinTo it drops
// the old offset, and it needs an object that already has a RectTransform, because the result is
// not tested.
void AnchorTopLeft(platform::SceneObject& a_object) {
    auto* rect = a_object.GetBehavior<platform::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({0, 0});
}

kel::ui::engine::AbstractListControlKBehavior* CardList(
    platform::SceneObject& a_parent, const std::string& a_name, Rect a_rect,
    const std::vector<std::shared_ptr<platform::Template>>& a_templates) {
    // With this factory, the list has views for just the item classes that initTypes registers.
    return ItemList<engine::VandrelControlUITemplateFactory, platform::HorizontalStackLayout>(
        a_parent, a_name, a_rect, 8.0F, a_templates, false);
}

platform::SceneObject* ButtonFace(platform::SceneObject& a_parent, const std::string& a_name,
                                  Rect a_rect, platform::Color a_color, int a_textSize) {
    platform::SceneObject* button = Panel(a_parent, a_name, a_rect, a_color);
    button->AddBehavior<platform::ButtonWidget>();
    button->AddBehavior<kel::ui::engine::ButtonKBehavior>();
    (void)Caption(*button, a_name + ".Label", {4, 0, a_rect.width - 8, a_rect.height}, a_textSize);
    return button;
}

}  // namespace vandrel::ui::scenes
