#pragma once
// TabListControl: a tab bar. While the player browses, the tabs of the loaded model are
// shown in the scrollable TabList; once a tab is chosen (the list's current item
// changes), every tab is hidden, the list stops scrolling at its start and the
// ActiveTabControl shows the chosen tab's name; releasing the active tab's button brings
// the other tabs back. Parts: TabList (id + "TabList", AutoSelect on), TabScrollArea
// (id + "TabScrollArea") and ActiveTabControl (id + "ActiveTabControl"). Its signal
// "CurrentItem" says a tab was chosen. Shown and hidden mean ObjectEnabled.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Signal.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/ui/ScrollArea.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"
#include "ui/ui/controls/TabControl.h"

namespace kel::ui::controls {

class TabListControl : public mvc::KComponent {
public:
    explicit TabListControl(structure::Key a_id);

    // Keeps the model of TabControls and loads it into the tab list; browsing: the active
    // tab is hidden, the list and its scroll area are shown and scrollable.
    void Load(const UIItemListModelPtr& a_tabModel);
    // Selects a tab of the list, as the tab list's Select.
    void Select(const UIItemPtr& a_tab);
    // Hides the tab list and its scroll area.
    void HideTabs();

    [[nodiscard]] const AbstractListControlPtr& TabList() const noexcept { return m_tabList; }
    [[nodiscard]] const ScrollAreaPtr& TabScrollArea() const noexcept { return m_tabScrollArea; }
    [[nodiscard]] const TabControlPtr& ActiveTabControl() const noexcept {
        return m_activeTabControl;
    }
    // The tab list's current item when it is a TabControl; none otherwise.
    [[nodiscard]] TabControlPtr SelectedTabControl() const;

private:
    void currentItemChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void reopenSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void enableTabs(bool a_enabled);

    AbstractListControlPtr m_tabList;
    ScrollAreaPtr m_tabScrollArea;
    TabControlPtr m_activeTabControl;
    UIItemListModelPtr m_tabModel;
    basic::Signal m_currentItemChanged;
};

using TabListControlPtr = std::shared_ptr<TabListControl>;

}  // namespace kel::ui::controls

KEL_TYPE_NAME(kel::ui::controls::TabListControl, "KEL.Lib.UI.Controls.TabListControl")
