#pragma once
// CardViewFrame: a tabbed card browser: a tab bar of categories and, under it, the cards of
// the chosen category. Parts: CardList (id + "CardList"), CardScrollArea (id +
// "CardScrollArea"), TabList (the bare id "TabList"), TabScrollArea (id + "TabScrollArea") and
// ActiveTabControl (the bare id "ActiveCategory", the chosen tab's name). Shown and hidden mean
// ObjectEnabled.
//
// Browsing: the tabs are shown and scroll, the active tab is hidden. Choosing a tab (the tab
// list's current item changes) that has a card model hides the tabs, stops their scrolling at
// the start, shows the active tab with the chosen tab's name and loads the tab's cards with
// their scroll area at the start; a tab without a card model empties the card list. Releasing
// the active tab's button brings the tabs back, all but the chosen one.

#include <memory>
#include <utility>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/structure/Key.h"
#include "ui/ui/Frame.h"
#include "ui/ui/ScrollArea.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"
#include "ui/ui/controls/TabControl.h"

namespace vandrel::ui::viewmodel {

class CardViewFrame : public kel::ui::Frame {
public:
    // The card model of each tab, by the very tab item.
    using CardModels = std::vector<std::pair<kel::ui::UIItemPtr, kel::ui::UIItemListModelPtr>>;

    explicit CardViewFrame(kel::structure::Key a_id);

    // Loads the tabs into the tab list and keeps the card models; browsing (see above).
    void Load(const kel::ui::UIItemListModelPtr& a_tabModel, CardModels a_cardModels);
    // Hides the tab list and its scroll area.
    void HideTabs();

    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& CardList() const noexcept {
        return m_cardList;
    }
    [[nodiscard]] const kel::ui::ScrollAreaPtr& CardScrollArea() const noexcept {
        return m_cardScrollArea;
    }
    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& TabList() const noexcept {
        return m_tabList;
    }
    [[nodiscard]] const kel::ui::ScrollAreaPtr& TabScrollArea() const noexcept {
        return m_tabScrollArea;
    }
    [[nodiscard]] const kel::ui::controls::TabControlPtr& ActiveTabControl() const noexcept {
        return m_activeTabControl;
    }

private:
    void tabChosenSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void reopenTabsSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    // The card model of the very tab; none when it has none.
    [[nodiscard]] kel::ui::UIItemListModelPtr cardModelOf(const kel::ui::UIItemPtr& a_tab) const;
    // Shows or hides every tab that has a card model.
    void enableTabs(bool a_enabled);

    kel::ui::controls::AbstractListControlPtr m_cardList;
    kel::ui::ScrollAreaPtr m_cardScrollArea;
    kel::ui::controls::AbstractListControlPtr m_tabList;
    kel::ui::ScrollAreaPtr m_tabScrollArea;
    kel::ui::controls::TabControlPtr m_activeTabControl;
    CardModels m_cardModels;
};

using CardViewFramePtr = std::shared_ptr<CardViewFrame>;

}  // namespace vandrel::ui::viewmodel

KEL_TYPE_NAME(vandrel::ui::viewmodel::CardViewFrame, "KEL.Game.Vandrel.UI.ViewModel.CardViewFrame")
