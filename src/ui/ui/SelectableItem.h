#pragma once
// SelectableItem: an item the user chooses through its own select button (the child
// SelectButton, id + "SelectionButton"); "Select" (false at first) is whether it is
// chosen. List and tab controls set it; the item's view shows it.

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "ui/ui/Button.h"
#include "ui/ui/UIItem.h"

namespace kel::ui {

class SelectableItem : public UIItem {
public:
    explicit SelectableItem(structure::Key a_id);

    [[nodiscard]] const ButtonPtr& SelectButton() const noexcept { return m_selectButton; }
    [[nodiscard]] bool Selected() const;
    void SetSelected(bool a_selected);

private:
    ButtonPtr m_selectButton;
    basic::SignalizingPropertyPtr<bool> m_selected;
};

using SelectableItemPtr = std::shared_ptr<SelectableItem>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::SelectableItem, "KEL.Lib.UI.SelectableItem")
