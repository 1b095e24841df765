#pragma once
// UIItemKBehavior: the base view of every UI item. Binding runs the item view's binding
// (switches and placement), then always initialises the item from the widget: Size from
// the rectangle transform's size delta, Opacity from the widget renderer's alpha, Visible
// unless that alpha is exactly 0. From then on the view follows the item only:
// - the alpha rule: the renderer's alpha is 0 while Visible is false (or the item has no
//   Visible), else Opacity (0 without one), so hiding keeps the opacity for showing again;
// - the size rule: the size delta is the item's Size ((0, 0) without one).
// Changes the engine makes to the renderer or the transform do not reach the item.
//
// The renderer and the rectangle transform are the ones set in the editor, else those
// of the view's own scene object; without one, its rule writes nothing.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ItemKBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "ui/ui/UIItem.h"

namespace kel::ui::engine {

class UIItemKBehavior : public mvc::engine::ItemKBehavior {
public:
    UIItemKBehavior() = default;

    // The bound item; none while unbound.
    [[nodiscard]] const UIItemPtr& UIItem() const noexcept { return m_uiItem; }

    // The widget renderer that holds the widget's alpha; none until set or bound.
    [[nodiscard]] platform::WidgetRenderer* Renderer() const noexcept { return m_renderer.Get(); }
    void SetRenderer(platform::WidgetRenderer* a_renderer) { m_renderer = a_renderer; }
    // The rectangle transform whose size delta is the widget's size; none until set or bound.
    [[nodiscard]] platform::RectTransform* RectTransform() const noexcept {
        return m_rectTransform.Get();
    }
    void SetRectTransform(platform::RectTransform* a_rect) { m_rectTransform = a_rect; }

    // Makes a UIItem with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    // Forgets the item, then the item view's tear-down.
    void RemoveComponent() override;

protected:
    // The item view's binding, then the steps above; false (an error) for a component
    // that is no UIItem.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

    // Logs that the view cannot show the component ("cant set component of {0} with {1};
    // it is no {2}") and gives false; derived views refuse components of other kinds so.
    bool refuse(const mvc::KComponentPtr& a_component, const char* a_kind) const;

private:
    void alphaSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void sizeSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void applyAlpha();
    void applySize();

    UIItemPtr m_uiItem;
    platform::Ref<platform::WidgetRenderer> m_renderer;
    platform::Ref<platform::RectTransform> m_rectTransform;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::UIItemKBehavior, "KEL.Lib.UI.Engine.UIItemKBehavior")
