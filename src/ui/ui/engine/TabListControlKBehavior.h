#pragma once
// TabListControlKBehavior: the view of a tab bar: binding binds its tab list's view to the
// TabList, its scroll area's view to the TabScrollArea and its active tab's view to the
// ActiveTabControl; unbinding unbinds its own binding, then those three.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/controls/TabListControl.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/ScrollAreaKBehavior.h"
#include "ui/ui/engine/TabControlKBehavior.h"

namespace kel::ui::engine {

class TabListControlKBehavior : public mvc::engine::KComponentKBehavior {
public:
    TabListControlKBehavior() = default;

    // The bound tab bar; none while unbound.
    [[nodiscard]] const controls::TabListControlPtr& TabListControl() const noexcept {
        return m_tabListControl;
    }
    void SetTabList(AbstractListControlKBehavior* a_view) { m_tabList = a_view; }
    void SetTabScrollArea(ScrollAreaKBehavior* a_view) { m_tabScrollArea = a_view; }
    void SetActiveTabControl(TabControlKBehavior* a_view) { m_activeTabControl = a_view; }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<AbstractListControlKBehavior> m_tabList;
    platform::Ref<ScrollAreaKBehavior> m_tabScrollArea;
    platform::Ref<TabControlKBehavior> m_activeTabControl;
    controls::TabListControlPtr m_tabListControl;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::TabListControlKBehavior,
              "KEL.Lib.UI.Engine.TabListControlKBehavior")
