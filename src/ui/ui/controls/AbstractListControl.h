#pragma once
// AbstractListControl: the list widget. It shows the entries of a UIItemListModel as a
// row or column of items (its view makes one item view per entry), follows the model's
// inserts and removals, keeps a current item and, with AutoSelect, selects a
// SelectableItem when its select button is released.
//
// Properties, in this order: "CurrentIndex" (-1), "CurrentItem" (none) and
// "HorizontalSpace" (the gap the view puts between items, 0). Signals: "Selected" (an item
// was selected), "Loaded" (after Load and Unload; listeners rebuild) and "CountChanged"
// (an item came or went, with the model's argument).
//
// Items compare by their Id, so Contains finds an item with an equal Id; removing an item
// and finding its index look for that very object first, and for an Id-equal one only
// when the object is not listed: a list may hold Id-equal siblings.

#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Property.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/UIItemListModel.h"

namespace kel::ui::controls {

class AbstractListControl : public UIItem {
public:
    explicit AbstractListControl(structure::Key a_id);

    // Shows the model: resets, keeps and follows the model, adds the value of every entry
    // in entry order and emits "Loaded". None acts as Unload.
    void Load(const UIItemListModelPtr& a_model);
    // Shows nothing: resets and emits "Loaded".
    void Unload();
    // Makes the item current (its index is -1 when it is not listed) and emits "Selected";
    // none clears the current item without "Selected". Then the "Select" flag moves from
    // the item this control selected last to the new one.
    void Select(const UIItemPtr& a_item);
    // True when an item with an equal Id is listed.
    [[nodiscard]] bool Contains(const UIItemPtr& a_item) const;

    [[nodiscard]] const std::vector<UIItemPtr>& Items() const noexcept { return m_items; }
    [[nodiscard]] UIItemPtr CurrentItem() const;
    [[nodiscard]] int CurrentIndex() const;
    [[nodiscard]] float Space() const;
    void SetSpace(float a_space);
    [[nodiscard]] const UIItemListModelPtr& Model() const noexcept { return m_model; }
    [[nodiscard]] bool AutoSelect() const noexcept { return m_autoSelect; }
    void SetAutoSelect(bool a_autoSelect) noexcept { m_autoSelect = a_autoSelect; }

private:
    void reset();
    void addItem(const UIItemPtr& a_item);
    void removeItem(const UIItemPtr& a_item);
    // The place of the very item, else of the first Id-equal one; -1 when neither.
    [[nodiscard]] int indexOf(const UIItemPtr& a_item) const;
    void modelChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    // The item's bool property "Select" (the flag of a SelectableItem); none without one.
    [[nodiscard]] static basic::PropertyPtr<bool> selectFlag(const UIItemPtr& a_item);

    UIItemListModelPtr m_model;
    std::vector<UIItemPtr> m_items;
    bool m_autoSelect = false;
    basic::SignalizingPropertyPtr<int> m_currentIndex;
    basic::SignalizingPropertyPtr<UIItemPtr> m_currentItem;
    basic::SignalizingPropertyPtr<float> m_space;
    std::weak_ptr<UIItem> m_lastSelected;  // the item whose flag this control set last
    basic::Signal m_selected;
    basic::Signal m_onLoaded;
    basic::Signal m_onModelCountChanged;
};

using AbstractListControlPtr = std::shared_ptr<AbstractListControl>;

}  // namespace kel::ui::controls

KEL_TYPE_NAME(kel::ui::controls::AbstractListControl, "KEL.Lib.UI.Controls.AbstractListControl")
