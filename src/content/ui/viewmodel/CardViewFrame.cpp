/*
 * Switches a tab bar between showing its categories and showing just the chosen one beside its
 * cards. Load stores the pairs of tab and card model, after which two signals drive everything: a
 * change of the tab list's current item runs tabChosenSlot, and a release of the active tab's
 * button runs reopenTabsSlot. Both show or hide tabs through the stored pairs, so enableTabs
 * leaves a tab without a pair as it is.
 */
#include "content/ui/viewmodel/CardViewFrame.h"

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/Keys.h"
#include "ui/ui/controls/Keys.h"

namespace vandrel::ui::viewmodel {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::structure::StaticKey;
using kel::ui::ScrollArea;
using kel::ui::UIItemPtr;
using kel::ui::controls::AbstractListControl;

// The id is copied into the base, not moved, because the child ids below are still derived from
// it.
CardViewFrame::CardViewFrame(kel::structure::Key a_id)
    : Frame(a_id),
      m_cardList(KObject::Make<AbstractListControl>(ChildId(a_id, StaticKey<"CardList">()))),
      m_cardScrollArea(KObject::Make<ScrollArea>(ChildId(a_id, StaticKey<"CardScrollArea">()))),
      m_tabList(KObject::Make<AbstractListControl>(StaticKey<"TabList">())),
      m_tabScrollArea(KObject::Make<ScrollArea>(ChildId(a_id, StaticKey<"TabScrollArea">()))),
      m_activeTabControl(
          KObject::Make<kel::ui::controls::TabControl>(StaticKey<"ActiveCategory">())) {
    m_tabList->Connect(this, kel::ui::controls::Keys::ListModel().CurrentItem,
                       SlotDelegate(this, &CardViewFrame::tabChosenSlot));
    m_activeTabControl->SelectButton()->Connect(this, kel::ui::Keys::Signal::Input().Released,
                                                SlotDelegate(this, &CardViewFrame::reopenTabsSlot));
}

void CardViewFrame::Load(const kel::ui::UIItemListModelPtr& a_tabModel, CardModels a_cardModels) {
    m_tabList->Load(a_tabModel);
    m_cardModels = std::move(a_cardModels);
    m_activeTabControl->SetObjectEnabled(false);
    // Also undoes an earlier HideTabs, and the scrolling stopped by an earlier choice is allowed
    // again below.
    m_tabList->SetObjectEnabled(true);
    m_tabScrollArea->SetObjectEnabled(true);
    m_tabScrollArea->SetScrollable(true);
}

void CardViewFrame::HideTabs() {
    m_tabList->SetObjectEnabled(false);
    m_tabScrollArea->SetObjectEnabled(false);
}

void CardViewFrame::tabChosenSlot(const BasicSignalParameterPtr&) {
    const UIItemPtr tab = m_tabList->CurrentItem();
    const kel::ui::UIItemListModelPtr cards = cardModelOf(tab);
    // Null covers three cases: no current tab, a tab without a pair, and a pair whose model is
    // null. The tab bar is left as it was.
    if (cards == nullptr) {
        m_cardList->Unload();
        return;
    }
    enableTabs(false);
    m_tabScrollArea->SetNormalizedHorizontalPosition(0.0F);
    m_tabScrollArea->SetScrollable(false);
    m_activeTabControl->SetObjectEnabled(true);
    // Needed from the second choice on, because reopenTabsSlot disables this button and leaves the
    // control itself enabled.
    m_activeTabControl->SelectButton()->SetObjectEnabled(true);
    // A current item of another type leaves the label with its previous text.
    if (const auto* chosen = dynamic_cast<const kel::ui::controls::TabControl*>(tab.get())) {
        m_activeTabControl->Label()->SetText(chosen->Label()->Text());
    }
    m_cardList->Load(cards);
    m_cardScrollArea->SetNormalizedHorizontalPosition(0.0F);
}

void CardViewFrame::reopenTabsSlot(const BasicSignalParameterPtr&) {
    // The card list is not touched, so the last chosen cards stay loaded while the tabs are open.
    enableTabs(true);
    m_tabScrollArea->SetScrollable(true);
    // Has to follow enableTabs, which shows the chosen tab too. With tabs A, B and C and B chosen,
    // all three are enabled and B is then hidden, leaving A and C.
    if (const UIItemPtr current = m_tabList->CurrentItem()) {
        current->SetObjectEnabled(false);
    }
    m_activeTabControl->SelectButton()->SetObjectEnabled(false);
}

kel::ui::UIItemListModelPtr CardViewFrame::cardModelOf(const UIItemPtr& a_tab) const {
    if (a_tab == nullptr) {
        return nullptr;
    }
    for (const auto& [tab, cards] : m_cardModels) {
        // Compares pointers, not ids or contents; if a tab is paired twice, the first pair wins.
        if (tab == a_tab) {
            return cards;
        }
    }
    return nullptr;
}

void CardViewFrame::enableTabs(bool a_enabled) {
    for (const auto& entry : m_cardModels) {
        if (entry.first != nullptr) {
            entry.first->SetObjectEnabled(a_enabled);
        }
    }
}

}  // namespace vandrel::ui::viewmodel
