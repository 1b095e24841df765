#include "gameflow/hud/scenes/TargetViewLayout.h"

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/target/ActorTargetView.h"
#include "battlefield/game/target/ArrowTargetView.h"
#include "battlefield/game/target/LaneTargetView.h"
#include "battlefield/game/target/NodeTargetView.h"
#include "battlefield/game/target/engine/ActorTargetViewKBehavior.h"
#include "battlefield/game/target/engine/ArrowTargetViewKBehavior.h"
#include "battlefield/game/target/engine/LaneTargetViewKBehavior.h"
#include "battlefield/game/target/engine/NodeTargetViewKBehavior.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/engine/AccessViewControlKBehaviors.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/PropertyTextViewControlKBehavior.h"

namespace vandrel::hud::scenes {

namespace {

namespace layout = vandrel::ui::scenes;
namespace target = kel::game::target;
using kel::structure::Key;

constexpr float kHeight = kTargetRow.height;
constexpr int kTextSize = 12;
constexpr platform::Color kClear{0.0F, 0.0F, 0.0F, 0.0F};

// Lines the views up in the row while the world has no main camera to place them by; with one,
// each view stands over its target (the view's own Update places it).
class TargetRowKBehavior final : public platform::Behavior {
public:
    explicit TargetRowKBehavior(platform::HorizontalStackLayout* a_row) : m_row(a_row) {}

protected:
    void Update() override {
        if (platform::HorizontalStackLayout* row = m_row.Get()) {
            row->SetEnabled(GetEngine().MainCamera() == nullptr);
        }
    }

private:
    platform::Ref<platform::HorizontalStackLayout> m_row;
};

// The size of a view and whether its frame has a name strip.
struct Shape {
    float width;
    float height;
    bool nameStrip;
};
constexpr Shape kLabelled{kTargetViewWidth, kHeight, true};
constexpr Shape kUnit{kUnitTargetViewSize, kUnitTargetViewSize, false};

// A part whose view follows the model's switch: a clear panel over the whole view (what the
// pointer hits), framed in the colour, with a strip of the colour along its bottom edge for the
// name when the shape has one; what stands under the view shows through the frame.
kel::mvc::engine::KComponentKBehavior* Part(platform::SceneObject& a_root, const char* a_name,
                                            platform::Color a_color, const Shape& a_shape) {
    const float width = a_shape.width;
    const float height = a_shape.height;
    platform::SceneObject* panel = layout::Panel(a_root, a_name, {0, 0, width, height}, kClear);
    const float edge = kTargetFrameWidth;
    const layout::Rect sides[] = {
        {0, height - edge, width, edge},
        {0, 0, edge, height},
        {width - edge, 0, edge, height},
        {0, 0, width, a_shape.nameStrip ? kTargetNameStrip : edge},
    };
    for (const layout::Rect& side : sides) {
        (void)layout::Panel(*panel, "Frame", side, a_color);
    }
    auto* view = panel->AddBehavior<kel::mvc::engine::KComponentKBehavior>();
    view->SetModelMode(true);
    return view;
}

// The root of a view: its rectangle, the view V and its two parts: the overview part is the
// selection button (the pointer taps it), the detail part, shown instead while the view is
// chosen, framed in the selected colour. A view hidden in the offer (its parts off) cannot be
// tapped. The caller adds the names, on the button and on the detail part.
template <class V>
V* ViewRoot(platform::SceneObject& a_root, platform::SceneObject*& a_button,
            platform::SceneObject*& a_detail, const Shape& a_shape) {
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({a_shape.width, a_shape.height});
    a_root.AddBehavior<platform::WidgetRenderer>();
    auto* view = a_root.AddBehavior<V>();
    kel::mvc::engine::KComponentKBehavior* over = Part(a_root, "OverView", kTargetView, a_shape);
    a_button = &over->Object();
    a_button->AddBehavior<platform::ButtonWidget>();
    view->SetSelectionButton(a_button->AddBehavior<kel::ui::engine::ButtonKBehavior>());
    view->SetOverView(over);
    kel::mvc::engine::KComponentKBehavior* detail =
        Part(a_root, "DetailView", kTargetSelected, a_shape);
    a_detail = &detail->Object();
    view->SetDetailView(detail);
    return view;
}

kel::mvc::engine::KComponentKBehavior* NameLabel(platform::SceneObject& a_part,
                                                 const char* a_name) {
    return layout::Caption(a_part, a_name, {2, 0, kTargetViewWidth - 4, kTargetNameStrip},
                           kTextSize);
}

// The unit's "Name" through the view's property access. The unit's frame is no wider than a
// slot, too narrow for a name, and the unit's own label on the field names it: the text is
// kept for the property's view but not drawn.
kel::mvc::engine::KComponentKBehavior* UnitName(platform::SceneObject& a_button) {
    platform::SceneObject* access =
        layout::Widget(a_button, "PropertyAccess", {0, 0, kUnit.width, kUnit.height});
    auto* view = access->AddBehavior<kel::ui::engine::PropertyAccessViewControlKBehavior>();
    platform::SceneObject* name = layout::Widget(*access, "Name", {0, 0, kUnit.width, kUnit.height});
    auto* text = name->AddBehavior<platform::TextWidget>();
    text->SetFontSize(kTextSize);
    text->SetColor(kClear);
    auto* property = name->AddBehavior<kel::ui::engine::PropertyTextViewControlKBehavior>();
    property->SetText(text);
    property->SetPropertyIdHolder(a_button.GetEngine()
                                      .CreateObject("PropertyId", name)
                                      ->AddBehavior<kel::structure::KeyHolderWriter>(Key("Name")));
    return view;
}

template <class V>
void BuildLabelledView(platform::SceneObject& a_root) {
    platform::SceneObject* button = nullptr;
    platform::SceneObject* detail = nullptr;
    auto* view = ViewRoot<V>(a_root, button, detail, kLabelled);
    view->SetLabels(NameLabel(*button, "NameLabel"), NameLabel(*detail, "DetailNameLabel"),
                    nullptr);
}

void BuildUnitView(platform::SceneObject& a_root) {
    platform::SceneObject* button = nullptr;
    platform::SceneObject* detail = nullptr;
    auto* view =
        ViewRoot<target::engine::ActorTargetViewKBehavior>(a_root, button, detail, kUnit);
    view->SetPropertyAccess(UnitName(*button));
}

void BuildOverviewView(platform::SceneObject& a_root) {
    platform::SceneObject* button = nullptr;
    platform::SceneObject* detail = nullptr;
    auto* view =
        ViewRoot<target::engine::OverviewTargetViewKBehavior>(a_root, button, detail, kUnit);
    view->SetPropertyAccess(UnitName(*button));
    // The side's colour on the overview part's frame; its middle stays clear.
    std::vector<platform::ImageWidget*> frame;
    for (std::size_t i = 0; i < button->ChildCount(); ++i) {
        if (button->Child(i)->Name() == "Frame") {
            frame.push_back(button->Child(i)->GetBehavior<platform::ImageWidget>());
        }
    }
    view->SetSprites(frame);
}

// No rectangle: the row passes it over.
void BuildArrowView(platform::SceneObject& a_root) {
    (void)a_root.AddBehavior<target::engine::ArrowTargetViewKBehavior>();
}

std::shared_ptr<kel::resource::engine::TemplateResourceSerialized> Record(
    const Key& a_kind, void (*a_build)(platform::SceneObject&)) {
    auto record = std::make_shared<kel::resource::engine::TemplateResourceSerialized>();
    record->ResourceId = {Key("Prefab"), a_kind};
    record->Object = std::make_shared<platform::Template>(a_kind.FullPath(), a_build);
    return record;
}

}  // namespace

kel::resource::engine::TemplateComponentFactory* BuildTargetViews(platform::SceneObject& a_canvas) {
    platform::SceneObject* row = layout::Widget(a_canvas, "TargetViews", kTargetRow);
    auto* stack = row->AddBehavior<platform::HorizontalStackLayout>();
    stack->SetSpacing(6.0F);
    (void)row->AddBehavior<TargetRowKBehavior>(stack);
    a_canvas.GetEngine()
        .CreateObject("TargetViews.Templates", row)
        ->AddBehavior<kel::resource::engine::TemplateResourceManagerKBehavior>(
            kel::resource::engine::TemplateResourceManagerKBehavior::Records{
                Record(target::NodeTargetView::k_Kind(),
                       &BuildLabelledView<target::engine::NodeTargetViewKBehavior>),
                Record(target::LaneTargetView::k_Kind(),
                       &BuildLabelledView<target::engine::LaneTargetViewKBehavior>),
                Record(target::ActorTargetView::k_Kind(), &BuildUnitView),
                Record(target::OverviewTargetView::k_Kind(), &BuildOverviewView),
                Record(target::ArrowTargetView::k_Kind(), &BuildArrowView),
            });
    return row->AddBehavior<kel::resource::engine::TemplateComponentFactory>();
}

}  // namespace vandrel::hud::scenes
