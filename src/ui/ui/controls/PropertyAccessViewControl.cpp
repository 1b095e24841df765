/*
 * Fans the properties of one object out to controls grouped by property id. Load attaches the
 * object and hands over to Reload, which matches ids with properties; the object's CountChanged
 * leads back into Reload, so properties that appear or vanish later are picked up. Controls emit
 * signals while they load and unload, so the loops run over copies of the lists.
 */
#include "ui/ui/controls/PropertyAccessViewControl.h"

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "ui/ui/SignalFollowing.h"

namespace kel::ui::controls {

using basic::SlotDelegate;
using structure::Key;

PropertyAccessViewControl::PropertyAccessViewControl(Key a_id)
    : Item(std::move(a_id)), m_loaded(this), m_unloaded(this), m_countChanged(this) {
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    addSignal(signals.Loaded, m_loaded);
    addSignal(signals.Unloaded, m_unloaded);
    addSignal(signals.CountChanged, m_countChanged);
}

// Only registers: a control added while an object is shown is left as it is until the next Reload.
void PropertyAccessViewControl::Add(const Key& a_propertyId,
                                    const PropertyViewControlPtr& a_control) {
    if (ControlList* controls = m_propertyIdControlMap.Find(a_propertyId)) {
        controls->push_back(a_control);
        return;
    }
    m_propertyIdControlMap.Add(a_propertyId, std::make_shared<ControlList>(ControlList{a_control}));
}

void PropertyAccessViewControl::Load(const basic::KObjectPtr& a_object) {
    if (a_object == nullptr || a_object == m_propertyAccess) {
        return;
    }
    // Going from object A to object B thus emits Unloaded for A before Loaded for B.
    Unload();
    m_propertyAccess = a_object;
    follow(true);
    Reload();
    m_loaded.Emit();
}

void PropertyAccessViewControl::Reload() {
    if (m_propertyAccess == nullptr) {
        return;
    }
    // An own reference and copied lists, so that a listener that unloads this control or adds
    // another one during the loop cannot free the object or invalidate the iteration.
    const basic::KObjectPtr shown = m_propertyAccess;
    const std::vector<Key> ids = m_propertyIdControlMap.Keys();
    for (const Key& id : ids) {
        const ControlList controls = *m_propertyIdControlMap.Find(id);
        const basic::IPropertyPtr property = shown->HasProperty(id) ? shown->Property(id) : nullptr;
        for (const PropertyViewControlPtr& control : controls) {
            if (control == nullptr) {
                continue;
            }
            if (property != nullptr) {
                control->Load(property);
            } else {
                control->Unload();
            }
        }
    }
}

void PropertyAccessViewControl::Unload() {
    if (m_propertyAccess == nullptr) {
        return;
    }
    // Has to come before the reset, since follow works on m_propertyAccess.
    follow(false);
    m_propertyAccess.reset();
    const std::vector<std::shared_ptr<ControlList>> lists = m_propertyIdControlMap.Values();
    for (const auto& list : lists) {
        const ControlList controls = *list;
        for (const PropertyViewControlPtr& control : controls) {
            if (control != nullptr) {
                control->Unload();
            }
        }
    }
    m_unloaded.Emit();
}

void PropertyAccessViewControl::countChangedSlot(
    const basic::BasicSignalParameterPtr& a_parameter) {
    // Reload goes first, so listeners of CountChanged find the controls already brought up to
    // date.
    Reload();
    m_countChanged.Emit(a_parameter);
}

void PropertyAccessViewControl::follow(bool a_follow) {
    FollowSignal(m_propertyAccess.get(), this, basic::Keys::Signal().CountChanged,
                 SlotDelegate(this, &PropertyAccessViewControl::countChangedSlot), a_follow);
}

}  // namespace kel::ui::controls
