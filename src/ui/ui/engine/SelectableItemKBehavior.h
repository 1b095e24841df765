#pragma once
// SelectableItemKBehavior: the view of a SelectableItem: the item view's binding, then the
// select button's view is bound to the item's SelectButton; unbinding unbinds it too.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace kel::ui::engine {

class SelectableItemKBehavior : public UIItemKBehavior {
public:
    SelectableItemKBehavior() = default;

    // The bound item; none while unbound.
    [[nodiscard]] const SelectableItemPtr& SelectableItem() const noexcept {
        return m_selectableItemButton;
    }
    // The select button's view (the one set, else the first among the object's children).
    [[nodiscard]] ButtonKBehavior* SelectButtonView() const noexcept { return m_selectButton.Get(); }
    void SetSelectButton(ButtonKBehavior* a_view) { m_selectButton = a_view; }

    // Makes a SelectableItem with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<ButtonKBehavior> m_selectButton;
    SelectableItemPtr m_selectableItemButton;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::SelectableItemKBehavior, "KEL.Lib.UI.Engine.SelectableItemKBehavior")
