#pragma once
// TabControlKBehavior: the view of one tab: the selectable item view's binding, then its
// label view (the one set, else the first label view among its children) is bound to the
// tab's Label; unbinding unbinds the label view after its own.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "ui/ui/controls/TabControl.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/SelectableItemKBehavior.h"

namespace kel::ui::engine {

class TabControlKBehavior : public SelectableItemKBehavior {
public:
    TabControlKBehavior() = default;

    // The bound tab; none while unbound.
    [[nodiscard]] const controls::TabControlPtr& TabControl() const noexcept {
        return m_tabControl;
    }
    [[nodiscard]] LabelKBehavior* LabelView() const noexcept { return m_label.Get(); }
    void SetLabelView(LabelKBehavior* a_label) { m_label = a_label; }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<LabelKBehavior> m_label;
    controls::TabControlPtr m_tabControl;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::TabControlKBehavior, "KEL.Lib.UI.Engine.TabControlKBehavior")
