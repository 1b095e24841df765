#pragma once
// AbstractListControlKBehavior: the view of a list control. It makes one item view per
// entry of the control's model through an item template factory, places the views in a
// stack layout in the order of the entries' columns and sizes the layout to fit them.
//
// Binding (after the item view's): the control's AutoSelect takes Selectable; the layout
// is the one set, else the first stack layout on the view's object or below it (without
// one: the warning "AbstractListControlKBehavior No scroll area defined in {0}", and items
// are neither spaced nor sized). Spacing: a layout spacing above 0 becomes the control's
// HorizontalSpace, unless that is above 0 too (the warning "AbstractListControlKBehavior
// space value set in behavior and item; using behavior value of {0}", and neither
// changes); else the layout takes the control's; later changes of HorizontalSpace reach the
// layout. The factory is the one set, else the first on the object or below it, else one
// made on the view's object (warning "AbstractListControlKBehavior UIItemTemplateFactory
// cannot be found on {0} it will be created") that places its views under the layout.
// Then the view follows the control's Loaded (rebuild all) and CountChanged (an Insert
// makes a view, a Remove releases one) and builds all once.
//
// A view is made at its entry's column plus the insert start index among the layout's
// children, pivoted at (0, 0), and each change of its item's Size resizes the list. A
// released view is unbound and given back to its pool (or its object destroyed). Sizing:
// the layout's length along its axis is the sum of each item's size plus the control's
// space, plus the static size extension (when automatic resizing is on); the layout is
// then rebuilt at once.
//
// Its own signals "Loaded" and "CountChanged" follow each rebuild and each adaptation.
// Unbinding releases the control first, then every item view.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/controls/AbstractListControl.h"
#include "ui/ui/engine/UIItemKBehavior.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"

namespace kel::ui::engine {

class AbstractListControlKBehavior : public UIItemKBehavior {
public:
    // One item and the view made for it.
    struct ItemView {
        UIItemPtr item;
        platform::Ref<UIItemKBehavior> view;
    };

    AbstractListControlKBehavior();

    // The bound control; none while unbound.
    [[nodiscard]] const controls::AbstractListControlPtr& ListControl() const noexcept {
        return m_listControl;
    }
    // The items with their views, in the order the views were made.
    [[nodiscard]] const std::vector<ItemView>& Items() const noexcept { return m_items; }
    // The view made for the very item; none when there is none.
    [[nodiscard]] UIItemKBehavior* ViewOf(const UIItemPtr& a_item) const;
    // The factory in use; none before binding.
    [[nodiscard]] UIItemTemplateFactory* Factory() const noexcept { return m_factory.Get(); }
    [[nodiscard]] platform::StackLayout* Layout() const noexcept { return m_layout.Get(); }

    // Scene data.
    void SetSelectable(bool a_selectable) noexcept { m_selectable = a_selectable; }
    void SetAutomaticResize(bool a_resize) noexcept { m_automaticResize = a_resize; }
    void SetStaticSizeExtend(int a_extend) noexcept { m_staticSizeExtend = a_extend; }
    void SetLayout(platform::StackLayout* a_layout) { m_layout = a_layout; }
    void SetInsertStartIndex(int a_index) noexcept { m_insertStartIndex = a_index; }
    void SetFactory(UIItemTemplateFactory* a_factory) { m_factory = a_factory; }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void spaceSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void loadedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void countChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void sizeSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void rebuildAll();
    void makeItemView(const UIItemPtr& a_item, int a_column);
    void releaseItemView(const ItemView& a_entry);
    void releaseAll();
    void resize();

    bool m_selectable = true;
    bool m_automaticResize = true;
    int m_staticSizeExtend = 0;
    platform::Ref<platform::StackLayout> m_layout;
    int m_insertStartIndex = 0;
    platform::Ref<UIItemTemplateFactory> m_factory;
    controls::AbstractListControlPtr m_listControl;
    platform::Ref<platform::RectTransform> m_layoutTransform;
    bool m_horizontal = true;
    std::vector<ItemView> m_items;
    std::shared_ptr<basic::Signal> m_onLoadSignal;
    std::shared_ptr<basic::Signal> m_onCountChangedSignal;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::AbstractListControlKBehavior,
              "KEL.Lib.UI.Engine.AbstractListControlKBehavior")
