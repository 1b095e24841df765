#pragma once
// The pieces the game's scene builders lay their screens out of: widget objects placed by a
// rectangle from their parent's bottom-left corner, coloured panels and text captions with
// their label views, and the canvas a screen is drawn on. A view's object carries a key
// holder of its id, as the scene data of the views names them.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "platform/engine/Color.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace vandrel::ui::scenes {

void addCardFace(platform::SceneObject& a_card, float a_width, float a_height,
                 platform::Color a_color, const std::vector<std::string>& a_properties);

struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
};

// The screen's canvas, a root object of the scene, of the reference resolution 800 x 600.
platform::SceneObject* ScreenCanvas(platform::Scene& a_scene, const std::string& a_name);
// A widget object below the parent: a rectangle anchored at the parent's bottom-left corner,
// a widget renderer and a key holder of the name.
platform::SceneObject* Widget(platform::SceneObject& a_parent, const std::string& a_name,
                              Rect a_rect);
// Keeps a widget laid out on the reference canvas (800 x 600) at its distance from the
// canvas's point a_anchor (fractions of the canvas: (0, 0) the bottom-left corner, (1, 1) the
// top-right), so on a canvas wider or taller than the reference it stays at its corner or edge.
void PinTo(platform::SceneObject& a_widget, platform::Vector2 a_anchor);
// A widget with a flat image of the colour.
platform::SceneObject* Panel(platform::SceneObject& a_parent, const std::string& a_name,
                             Rect a_rect, platform::Color a_color);
// A widget with a text of the size and a label view.
kel::ui::engine::LabelKBehavior* Caption(platform::SceneObject& a_parent, const std::string& a_name,
                                         Rect a_rect, int a_size);

// Gives the card object its face (below): its select button, a panel of the colour over the
// whole card and on it a property access view with one text view per property id, stacked
// from the top, each a line whose text shrinks until it fits, the view set to write into it.
void AddCardFace(platform::SceneObject& a_card, float a_width, float a_height,
                 platform::Color a_color, std::initializer_list<const char*> a_properties);
// A template of a card whose root carries the view V and the face above.
template <class V>
std::shared_ptr<platform::Template> CardTemplate(const std::string& a_name, float a_width,
                                                 float a_height, platform::Color a_color,
                                                 std::initializer_list<const char*> a_properties) {
    std::vector<std::string> properties(a_properties.begin(), a_properties.end());
    return std::make_shared<platform::Template>(a_name, [=](platform::SceneObject& a_root) {
        a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({a_width, a_height});
        a_root.AddBehavior<platform::WidgetRenderer>();
        (void)a_root.AddBehavior<V>();
        addCardFace(a_root, a_width, a_height, a_color, properties);
    });
}
// A template manager on a child object of the list ("<name>.Templates"), holding the templates
// under their names; a list's template factory finds it among its children.
kel::resource::engine::TemplateResourceManagerKBehavior* TemplateManager(
    platform::SceneObject& a_list, const std::string& a_name,
    const std::vector<std::shared_ptr<platform::Template>>& a_templates);
// The list view on the list object over its content object: the factory (pooled, making its
// copies under the content) with the templates in a template resource manager below the
// list, and the layout.
kel::ui::engine::AbstractListControlKBehavior* ListView(
    platform::SceneObject& a_list, platform::SceneObject& a_content,
    kel::ui::engine::UIItemTemplateFactory& a_factory, platform::StackLayout& a_layout,
    const std::vector<std::shared_ptr<platform::Template>>& a_templates);
// Anchors the object's top-left corner to its parent's, where it stays as it grows.
void AnchorTopLeft(platform::SceneObject& a_object);

// A list below the parent whose items the template factory F makes from the templates,
// stacked by the layout L with the spacing; a_fromTop stacks from the list's top-left corner.
template <class F, class L>
kel::ui::engine::AbstractListControlKBehavior* ItemList(
    platform::SceneObject& a_parent, const std::string& a_name, Rect a_rect, float a_spacing,
    const std::vector<std::shared_ptr<platform::Template>>& a_templates, bool a_fromTop = true) {
    platform::SceneObject* list = Widget(a_parent, a_name, a_rect);
    platform::SceneObject* content =
        Widget(*list, a_name + ".Content", {0, 0, a_rect.width, a_rect.height});
    if (a_fromTop) {
        AnchorTopLeft(*content);
    }
    auto* layout = content->AddBehavior<L>();
    layout->SetSpacing(a_spacing);
    return ListView(*list, *content, *list->AddBehavior<F>(), *layout, a_templates);
}
// The same over one template.
template <class F, class L>
kel::ui::engine::AbstractListControlKBehavior* ItemList(
    platform::SceneObject& a_parent, const std::string& a_name, Rect a_rect, float a_spacing,
    const std::shared_ptr<platform::Template>& a_template) {
    return ItemList<F, L>(a_parent, a_name, a_rect, a_spacing,
                          std::vector<std::shared_ptr<platform::Template>>{a_template});
}

// A horizontal list of cards below the parent: a list control view whose template factory
// (the game's control template factory) makes each card's view from the templates.
kel::ui::engine::AbstractListControlKBehavior* CardList(
    platform::SceneObject& a_parent, const std::string& a_name, Rect a_rect,
    const std::vector<std::shared_ptr<platform::Template>>& a_templates);

// The face of a card below the parent: its select button, a panel of the colour over the
// whole card, and on it a property access view with one text view per property id, stacked
// from the top. The card's view goes on the returned object.
platform::SceneObject* CardFace(platform::SceneObject& a_parent, const std::string& a_name,
                                Rect a_rect, platform::Color a_color,
                                std::initializer_list<const char*> a_properties);
// A button below the parent: a panel of the colour with a button widget, its button view and
// a caption view (a child "Label") of the text size.
platform::SceneObject* ButtonFace(platform::SceneObject& a_parent, const std::string& a_name,
                                  Rect a_rect, platform::Color a_color, int a_textSize);

}  // namespace vandrel::ui::scenes
