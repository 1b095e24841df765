/*
 * Mirrors a list model into a control's own item list and keeps one item selected. Load copies the
 * entries and follows the model, whose later changes arrive in modelChangedSlot and end in addItem
 * or removeItem. Releasing the button of a selectable item leads to Select, which updates the
 * current item and index and moves the Select flag from the old item to the new one. Load and
 * Unload both start from reset, which undoes the items, the model connection and the selection.
 */
#include "ui/ui/controls/AbstractListControl.h"

#include <optional>

#include "core/basic/Connection.h"
#include "core/basic/Format.h"
#include "core/basic/IKELType.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/mvc/Keys.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/controls/Keys.h"

namespace kel::ui::controls {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;
using structure::Key;

AbstractListControl::AbstractListControl(Key a_id)
    : UIItem(std::move(a_id)), m_selected(this), m_onLoaded(this), m_onModelCountChanged(this) {
    const Keys::ListModelKeys& keys = Keys::ListModel();
    // An index of -1 goes with a null current item: nothing is selected.
    m_currentIndex = AddSignalizingProperty(*this, keys.CurrentIndex, -1);
    m_currentItem = AddSignalizingProperty(*this, keys.CurrentItem, UIItemPtr());
    m_space = AddSignalizingProperty(*this, Keys::Layout().HorizontalSpace, 0.0F);
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    addSignal(signals.Selected, m_selected);
    addSignal(signals.Loaded, m_onLoaded);
    addSignal(signals.CountChanged, m_onModelCountChanged);
}

void AbstractListControl::Load(const UIItemListModelPtr& a_model) {
    if (a_model == nullptr) {
        Unload();
        return;
    }
    // Ends the connection to the old model and empties the list first, so items of two models
    // never mix.
    reset();
    m_model = a_model;
    m_model->Connect(this, basic::Keys::Signal().ChangedSignal,
                     SlotDelegate(this, &AbstractListControl::modelChangedSlot));
    for (const auto& entry : m_model->Entrys()) {
        addItem(entry->Value());
    }
    // Emitted after the last item is added, so listeners find the list filled.
    m_onLoaded.Emit();
}

void AbstractListControl::Unload() {
    reset();
    m_onLoaded.Emit();
}

// Null clears the selection without emitting Selected. An item that is not in the list still
// becomes the current one, with index -1. Selecting the current item again emits Selected again.
void AbstractListControl::Select(const UIItemPtr& a_item) {
    if (a_item != nullptr) {
        m_currentItem->SetValue(a_item);
        m_currentIndex->SetValue(indexOf(a_item));
        // Listeners run before the flags move below, so during this signal the previous item may
        // still have its Select flag set.
        m_selected.Emit();
    } else {
        m_currentItem->SetValue(nullptr);
        m_currentIndex->SetValue(-1);
    }
    // m_lastSelected does not own the item; if it is gone by now, there is no flag to clear.
    const UIItemPtr last = m_lastSelected.lock();
    // Skipped when the same item is selected again, so its flag does not flicker to false and
    // back.
    if (last != nullptr && last != a_item) {
        if (const auto flag = selectFlag(last)) {
            flag->SetValue(false);
        }
        m_lastSelected.reset();
    }
    // An item without the flag is not remembered here, as there would be nothing to clear on it
    // later.
    if (const auto flag = selectFlag(a_item)) {
        flag->SetValue(true);
        m_lastSelected = a_item;
    }
}

bool AbstractListControl::Contains(const UIItemPtr& a_item) const {
    return indexOf(a_item) >= 0;
}

UIItemPtr AbstractListControl::CurrentItem() const {
    return m_currentItem->Value();
}

int AbstractListControl::CurrentIndex() const {
    return m_currentIndex->Value();
}

float AbstractListControl::Space() const {
    return m_space->Value();
}

void AbstractListControl::SetSpace(float a_space) {
    m_space->SetValue(a_space);
}

// Emits no Loaded itself; Load and Unload do that once they are finished.
void AbstractListControl::reset() {
    while (!m_items.empty()) {
        removeItem(m_items.back());
    }
    if (m_model != nullptr) {
        m_model->Disconnect(this, basic::Keys::Signal().ChangedSignal,
                            SlotDelegate(this, &AbstractListControl::modelChangedSlot));
        m_model.reset();
    }
    // Cleared after the items have been removed, so a listener on either property no longer finds
    // the old items in the list.
    m_currentItem->SetValue(nullptr);
    m_currentIndex->SetValue(-1);
    if (const auto flag = selectFlag(m_lastSelected.lock())) {
        flag->SetValue(false);
    }
    m_lastSelected.reset();
}

void AbstractListControl::addItem(const UIItemPtr& a_item) {
    m_items.push_back(a_item);
    const auto* selectable = dynamic_cast<const SelectableItem*>(a_item.get());
    // AutoSelect is tested here and again at each release: turning it off silences connected
    // items, but turning it on does not connect those added while it was off.
    if (!m_autoSelect || selectable == nullptr) {
        return;
    }
    // The item is watched, not held: its button holds this slot.
    const std::weak_ptr<UIItem> watched = a_item;
    selectable->SelectButton()->Connect(
        this, ui::Keys::Signal::Input().Released,
        SlotDelegate(basic::SlotGuard(this), [this, watched](const BasicSignalParameterPtr&) {
            if (const UIItemPtr item = watched.lock(); item != nullptr && m_autoSelect) {
                Select(item);
            }
        }));
}

void AbstractListControl::removeItem(const UIItemPtr& a_item) {
    const int index = indexOf(a_item);
    if (index < 0) {
        return;
    }
    // This copy keeps the item alive through the erase. reset() passes a reference into m_items
    // itself, so a_item must not be used after that.
    const UIItemPtr removed = m_items[static_cast<std::size_t>(index)];
    m_items.erase(m_items.begin() + index);
    const auto* selectable = dynamic_cast<const SelectableItem*>(removed.get());
    // Whatever AutoSelect is now: the item may have been added while it was on.
    if (selectable == nullptr) {
        return;
    }
    // The slot was a lambda that cannot be named again here, so the connection is found by its
    // button and signal.
    const std::optional<basic::Connection> connection = subscribingBookkeeper().FindFirst(
        selectable->SelectButton().get(), ui::Keys::Signal::Input().Released);
    if (connection.has_value()) {
        connection->Disconnect();
    }
}

// Looks for the same object first and for an equal one only after that. If A and B are equal in a
// list of A, B, asking for B gives 1, not 0. Null gives -1.
int AbstractListControl::indexOf(const UIItemPtr& a_item) const {
    if (a_item == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] == a_item) {
            return static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] != nullptr && m_items[i]->Equals(a_item.get())) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AbstractListControl::modelChangedSlot(const BasicSignalParameterPtr& a_parameter) {
    const auto* change = dynamic_cast<const UIItemModelSignalParameter*>(a_parameter.get());
    // Arguments of another type, or without an entry, are ignored.
    if (change == nullptr || change->Entry() == nullptr) {
        return;
    }
    const mvc::Keys::ModelKeys& kinds = mvc::Keys::Model();
    const Key& kind = change->SignalType();
    if (kind == kinds.Insert || kind == kinds.Append) {
        addItem(change->Entry()->Value());
        // Sent on with the model's own argument, after the list has changed, so listeners learn
        // which entry it was and see the new items.
        m_onModelCountChanged.Emit(a_parameter);
    } else if (kind == kinds.Remove) {
        removeItem(change->Entry()->Value());
        m_onModelCountChanged.Emit(a_parameter);
    } else if (kind == kinds.Assign) {
        // The items stay as they were; the assignment is only logged, and no count change is
        // signalled.
        debug::Logger::Error(
            Type().Type(),
            Format("AbstractListModel Assign on Model is not supported on {0}", Type().ToString()));
    }
}

// Accepts null, so callers can pass an expired item or an empty selection directly. The result is
// null as well when the item has no such property or it does not hold a bool.
basic::PropertyPtr<bool> AbstractListControl::selectFlag(const UIItemPtr& a_item) {
    const Key& select = ui::Keys::Item::Button().Select;
    if (a_item == nullptr || !a_item->HasProperty(select)) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<basic::Property<bool>>(a_item->Property(select));
}

}  // namespace kel::ui::controls
