/*
 * Keeps a set of item views in step with the model of a list control. Binding finds the layout and
 * the factory, connects the slots and runs rebuildAll; from then on loadedSlot rebuilds
 * everything, while countChangedSlot adds or drops a single view. Both ways go through
 * makeItemView and releaseItemView, which keep m_items, the Size connections and the views
 * together, and both call resize before the view's own signal goes out. The layout, its transform
 * and the factory are settled before the first build, because making and sizing views depend on
 * them.
 */
#include "ui/ui/engine/AbstractListControlKBehavior.h"

#include <algorithm>
#include <utility>

#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/mvc/Keys.h"
#include "core/structure/IPoolEntry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/Keys.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;

namespace {

const structure::Key& Tag() {
    return structure::StaticKey<"AbstractListControlKBehavior">();
}

}  // namespace

AbstractListControlKBehavior::AbstractListControlKBehavior()
    : m_onLoadSignal(std::make_shared<basic::Signal>(this)),
      m_onCountChangedSignal(std::make_shared<basic::Signal>(this)) {
    m_kObject->AddSignal(basic::Keys::Signal().Loaded, m_onLoadSignal);
    m_kObject->AddSignal(basic::Keys::Signal().CountChanged, m_onCountChangedSignal);
}

// Compares pointers, not ids, so an equal item held in another object is not found; for an item
// listed twice the view made first wins.
UIItemKBehavior* AbstractListControlKBehavior::ViewOf(const UIItemPtr& a_item) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&a_item](const ItemView& a_entry) {
                                        return a_entry.item == a_item;
                                    });
    return found != m_items.end() ? found->view.Get() : nullptr;
}

bool AbstractListControlKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_listControl = std::dynamic_pointer_cast<controls::AbstractListControl>(a_component);
    if (m_listControl == nullptr) {
        return refuse(a_component, "AbstractListControl");
    }
    m_listControl->SetAutoSelect(m_selectable);
    if (m_layout.Get() == nullptr) {
        m_layout = Object().GetBehaviorInChildren<platform::StackLayout>(true);
    }
    const std::string& name = Object().Name();
    if (platform::StackLayout* layout = m_layout.Get()) {
        // With layout spacing 10 and control space 0 the control takes 10; with 0 and 8 the layout
        // takes 8; with 10 and 8 both stay as they are.
        if (layout->Spacing() > 0.0F && m_listControl->Space() > 0.0F) {
            debug::Logger::Warning(Tag(), Format("AbstractListControlKBehavior space value set in "
                                                 "behavior and item; using behavior value of {0}",
                                                 name));
        } else if (layout->Spacing() > 0.0F) {
            // Done before spaceSlot is connected, so this change is not sent back to the layout.
            m_listControl->SetSpace(layout->Spacing());
        } else {
            layout->SetSpacing(m_listControl->Space());
        }
        (void)m_listControl->Connect(this, controls::Keys::Layout().HorizontalSpace,
                                     SlotDelegate(this, &AbstractListControlKBehavior::spaceSlot));
        // Without a layout this stays unset, and resize then returns at once.
        m_layoutTransform = layout->Object().GetBehavior<platform::RectTransform>();
        m_horizontal = layout->IsHorizontal();
    } else {
        debug::Logger::Warning(
            Tag(), Format("AbstractListControlKBehavior No scroll area defined in {0}", name));
    }
    if (m_factory.Get() == nullptr) {
        m_factory = Object().GetBehaviorInChildren<UIItemTemplateFactory>(true);
    }
    if (m_factory.Get() == nullptr) {
        debug::Logger::Warning(Tag(), Format("AbstractListControlKBehavior UIItemTemplateFactory "
                                             "cannot be found on {0} it will be created",
                                             name));
        UIItemTemplateFactory* made = Object().AddBehavior<UIItemTemplateFactory>();
        if (platform::StackLayout* layout = m_layout.Get()) {
            made->SetParent(&layout->Object());
        }
        m_factory = made;
    }
    m_factory->Init();
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    (void)m_listControl->Connect(this, signals.Loaded,
                                 SlotDelegate(this, &AbstractListControlKBehavior::loadedSlot));
    (void)m_listControl->Connect(
        this, signals.CountChanged,
        SlotDelegate(this, &AbstractListControlKBehavior::countChangedSlot));
    // The model may have been loaded before binding, in which case no Loaded signal would come to
    // start the build; this view's own Loaded signal goes out even for an empty or missing model.
    rebuildAll();
    return true;
}

void AbstractListControlKBehavior::RemoveComponent() {
    // Cleared first, so a Size change that arrives while views are being released makes resize
    // skip the measuring.
    m_listControl = nullptr;
    UIItemKBehavior::RemoveComponent();
    releaseAll();
}

void AbstractListControlKBehavior::spaceSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (platform::StackLayout* layout = m_layout.Get(); layout != nullptr && m_listControl) {
        layout->SetSpacing(m_listControl->Space());
    }
}

void AbstractListControlKBehavior::loadedSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    rebuildAll();
}

void AbstractListControlKBehavior::countChangedSlot(const BasicSignalParameterPtr& a_parameter) {
    const auto* change = dynamic_cast<const UIItemModelSignalParameter*>(a_parameter.get());
    if (change == nullptr || change->Entry() == nullptr) {
        return;
    }
    const mvc::Keys::ModelKeys& kinds = mvc::Keys::Model();
    const UIItemPtr& item = change->Entry()->Value();
    if (change->SignalType() == kinds.Insert || change->SignalType() == kinds.Append) {
        const auto& id = change->Entry()->ModelId();
        // An entry without a model id goes behind the views made so far: with three views present
        // it gets column 3.
        makeItemView(item, id != nullptr ? id->Column() : static_cast<int>(m_items.size()));
    } else if (change->SignalType() == kinds.Remove) {
        const auto found = std::find_if(m_items.begin(), m_items.end(),
                                        [&item](const ItemView& a_entry) {
                                            return a_entry.item == item;
                                        });
        if (found != m_items.end()) {
            // Copied before the erase, which destroys or overwrites the element that found points
            // to; the release then runs with the entry already gone from m_items.
            const ItemView entry = *found;
            m_items.erase(found);
            releaseItemView(entry);
        }
    } else {
        return;
    }
    resize();
    m_onCountChangedSignal->Emit(a_parameter);
}

void AbstractListControlKBehavior::sizeSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    resize();
}

void AbstractListControlKBehavior::rebuildAll() {
    releaseAll();
    if (m_listControl != nullptr && m_listControl->Model() != nullptr) {
        for (const auto& entry : m_listControl->Model()->Entrys()) {
            const auto& id = entry->ModelId();
            makeItemView(entry->Value(), id != nullptr ? id->Column() : 0);
        }
    }
    resize();
    m_onLoadSignal->Emit();
}

void AbstractListControlKBehavior::makeItemView(const UIItemPtr& a_item, int a_column) {
    UIItemTemplateFactory* factory = m_factory.Get();
    // A null item, or a factory that makes no view, adds nothing to m_items, so it can hold fewer
    // entries than the model.
    if (factory == nullptr || a_item == nullptr) {
        return;
    }
    UIItemKBehavior* view = factory->Create(a_item);
    if (view == nullptr) {
        return;
    }
    if (platform::RectTransform* rect = view->Object().GetBehavior<platform::RectTransform>()) {
        rect->SetPivot({0.0F, 0.0F});
    }
    // Clamped to 0 before the cast, as a negative sum would turn into a huge index: column 2 with
    // start index 1 gives 3, column 0 with start index -1 gives 0.
    view->Object().SetSiblingIndex(
        static_cast<std::size_t>(std::max(0, a_column + m_insertStartIndex)));
    m_items.push_back({a_item, view});
    (void)a_item->Connect(this, mvc::Keys::Transform().Size,
                          SlotDelegate(this, &AbstractListControlKBehavior::sizeSlot));
}

void AbstractListControlKBehavior::releaseItemView(const ItemView& a_entry) {
    // Disconnected even when the view is already gone, so that the item no longer reaches
    // sizeSlot.
    if (a_entry.item != nullptr) {
        (void)a_entry.item->Disconnect(
            this, mvc::Keys::Transform().Size,
            SlotDelegate(this, &AbstractListControlKBehavior::sizeSlot));
    }
    UIItemKBehavior* view = a_entry.view.Get();
    if (view == nullptr) {
        return;
    }
    // Unbound before it is pooled or destroyed, so that a view is not handed out again while still
    // bound to this item.
    view->RemoveComponent();
    if (auto* entry = view->Object().GetBehavior<structure::IPoolEntry>()) {
        entry->ReturnToPool();
    } else {
        GetEngine().Destroy(&view->Object());
    }
}

void AbstractListControlKBehavior::releaseAll() {
    // Emptied before the first release, so code called from releaseItemView sees no half-released
    // list; the clear is there because a moved-from vector has unspecified contents.
    std::vector<ItemView> items = std::move(m_items);
    m_items.clear();
    for (const ItemView& entry : items) {
        releaseItemView(entry);
    }
}

// Writes only the axis the layout runs along and keeps the other; with automatic resizing off it
// only rebuilds the layout.
void AbstractListControlKBehavior::resize() {
    platform::RectTransform* rect = m_layoutTransform.Get();
    if (rect == nullptr) {
        return;
    }
    if (m_automaticResize && m_listControl != nullptr) {
        float length = 0.0F;
        for (const UIItemPtr& item : m_listControl->Items()) {
            const platform::Vector2 size = item->Size();
            // The space is added after each item, the last included: widths 100 and 50 with space
            // 10 give 110 + 60 = 170, and a static extension of 5 makes 175; an empty list gets
            // just the extension.
            length += (m_horizontal ? size.x : size.y) + m_listControl->Space();
        }
        length += static_cast<float>(m_staticSizeExtend);
        platform::Vector2 delta = rect->SizeDelta();
        (m_horizontal ? delta.x : delta.y) = length;
        rect->SetSizeDelta(delta);
    }
    if (platform::StackLayout* layout = m_layout.Get()) {
        layout->RebuildNow();
    }
}

}  // namespace kel::ui::engine
