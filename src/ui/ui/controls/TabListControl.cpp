/*
 * Switches a tab bar between browsing and showing one chosen tab by toggling ObjectEnabled on its
 * parts and on the model's tabs. Load puts it into browsing; a change of the list's current item
 * runs currentItemChangedSlot, which collapses it, and releasing the active tab's button runs
 * reopenSlot, which expands it. Both slots work on the model kept by Load and on the list's
 * current item.
 */
#include "ui/ui/controls/TabListControl.h"

#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/Keys.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/controls/Keys.h"

namespace kel::ui::controls {

using basic::BasicSignalParameterPtr;
using basic::KObject;
using basic::SlotDelegate;
using structure::Key;
using structure::StaticKey;

TabListControl::TabListControl(Key a_id)
    : KComponent(a_id),
      m_tabList(KObject::Make<AbstractListControl>(UIItem::ChildId(a_id, StaticKey<"TabList">()))),
      m_tabScrollArea(
          KObject::Make<ScrollArea>(UIItem::ChildId(a_id, StaticKey<"TabScrollArea">()))),
      m_activeTabControl(
          KObject::Make<TabControl>(UIItem::ChildId(a_id, StaticKey<"ActiveTabControl">()))),
      m_currentItemChanged(this) {
    const Key& currentItem = Keys::ListModel().CurrentItem;
    addSignal(currentItem, m_currentItemChanged);
    m_tabList->SetAutoSelect(true);
    m_tabList->Connect(this, currentItem,
                       SlotDelegate(this, &TabListControl::currentItemChangedSlot));
    m_activeTabControl->SelectButton()->Connect(this, ui::Keys::Signal::Input().Released,
                                                SlotDelegate(this, &TabListControl::reopenSlot));
}

void TabListControl::Load(const UIItemListModelPtr& a_tabModel) {
    // Stored before the list loads, so a current item change raised during that load would make
    // enableTabs work on the new model.
    m_tabModel = a_tabModel;
    m_tabList->Load(a_tabModel);
    m_activeTabControl->SetObjectEnabled(false);
    m_tabList->SetObjectEnabled(true);
    m_tabScrollArea->SetObjectEnabled(true);
    m_tabScrollArea->SetScrollable(true);
}

void TabListControl::Select(const UIItemPtr& a_tab) {
    m_tabList->Select(a_tab);
}

// Leaves the single tabs and the ActiveTabControl as they are; Load enables both parts again.
void TabListControl::HideTabs() {
    m_tabList->SetObjectEnabled(false);
    m_tabScrollArea->SetObjectEnabled(false);
}

TabControlPtr TabListControl::SelectedTabControl() const {
    return std::dynamic_pointer_cast<TabControl>(m_tabList->CurrentItem());
}

void TabListControl::currentItemChangedSlot(const BasicSignalParameterPtr&) {
    // A cleared selection changes nothing here and is not passed on.
    if (m_tabList->CurrentItem() == nullptr) {
        return;
    }
    enableTabs(false);
    m_tabScrollArea->SetNormalizedHorizontalPosition(0.0F);
    m_tabScrollArea->SetScrollable(false);
    m_activeTabControl->SetObjectEnabled(true);
    m_activeTabControl->SelectButton()->SetObjectEnabled(true);
    // An item that is no TabControl leaves the former label text.
    if (const TabControlPtr chosen = SelectedTabControl()) {
        m_activeTabControl->Label()->SetText(chosen->Label()->Text());
    }
    m_currentItemChanged.Emit();
}

void TabListControl::reopenSlot(const BasicSignalParameterPtr&) {
    enableTabs(true);
    m_tabScrollArea->SetScrollable(true);
    // Must follow enableTabs(true), which would enable it again: with B chosen out of A, B and C,
    // A and C come back while B stays shown only by the ActiveTabControl.
    if (const UIItemPtr current = m_tabList->CurrentItem()) {
        current->SetObjectEnabled(false);
    }
    m_activeTabControl->SelectButton()->SetObjectEnabled(false);
}

void TabListControl::enableTabs(bool a_enabled) {
    if (m_tabModel == nullptr) {
        return;
    }
    // Loops over a local vector, so a listener that changes the model while a tab is switched does
    // not disturb the loop.
    const std::vector<UIItemPtr> tabs = m_tabModel->Values();
    for (const UIItemPtr& tab : tabs) {
        if (tab != nullptr) {
            tab->SetObjectEnabled(a_enabled);
        }
    }
}

}  // namespace kel::ui::controls
