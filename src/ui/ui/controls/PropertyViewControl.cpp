/*
 * Holds at most one property and relays its change signal. Load goes through Unload first, so the
 * connection to the previous property is ended before a new one is made.
 */
#include "ui/ui/controls/PropertyViewControl.h"

#include "core/basic/ISignalPublisher.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace kel::ui::controls {

using basic::SlotDelegate;

PropertyViewControl::PropertyViewControl(structure::Key a_id)
    : UIItem(std::move(a_id)), m_loadedSignal(this), m_unloadedSignal(this) {
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    addSignal(signals.Loaded, m_loadedSignal);
    addSignal(signals.Unloaded, m_unloadedSignal);
}

void PropertyViewControl::Load(const basic::IPropertyPtr& a_property) {
    Unload();
    if (a_property == nullptr) {
        return;
    }
    m_property = a_property;
    // A property that is no publisher is still shown, but its changes are not repeated.
    if (auto* publisher = dynamic_cast<basic::ISignalPublisher*>(m_property.get())) {
        publisher->Connect(this, basic::Keys::Signal().ChangedSignal,
                           SlotDelegate(this, &PropertyViewControl::propertyChangedSlot));
    }
    m_loadedSignal.Emit();
}

void PropertyViewControl::Unload() {
    if (m_property == nullptr) {
        return;
    }
    if (auto* publisher = dynamic_cast<basic::ISignalPublisher*>(m_property.get())) {
        // Names the same receiver, signal and method as the connect in Load, so that this very
        // connection is ended.
        publisher->Disconnect(this, basic::Keys::Signal().ChangedSignal,
                              SlotDelegate(this, &PropertyViewControl::propertyChangedSlot));
    }
    // Cleared before the signal, so a listener of Unloaded finds LoadedProperty null.
    m_property.reset();
    m_unloadedSignal.Emit();
}

void PropertyViewControl::propertyChangedSlot(const basic::BasicSignalParameterPtr& a_parameter) {
    emitChangedSignal(a_parameter);
}

}  // namespace kel::ui::controls
