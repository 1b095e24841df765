/*
 * Ties a view to a control that loads one property or one linked resource, and turns the control's
 * loaded, unloaded and changed signals into calls of the load and unload hooks a subclass
 * supplies. Binding runs the base step first, then casts the component, connects the slots, hides
 * the container and catches up with anything already loaded. From then on the slots drive the
 * view; they ignore the signal's parameter, so a subclass reads what is loaded from the control.
 * Removal drops the control pointer before the base tear-down.
 */
#include "ui/ui/engine/PropertyViewControlKBehavior.h"

#include <memory>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"

namespace kel::ui::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;

namespace {

// Tests the resolved pointer, so an unset holder yields a_none, which is taken by value and can be
// moved out.
structure::Key KeyOf(const platform::Ref<structure::KeyHolder>& a_holder, structure::Key a_none) {
    const structure::KeyHolder* holder = a_holder.Get();
    return holder != nullptr ? holder->Key() : std::move(a_none);
}

}  // namespace

structure::Key AbstractPropertyViewControlKBehavior::PropertyId() const {
    return KeyOf(m_propertyIdHolder, structure::Key());
}

structure::Key AbstractPropertyViewControlKBehavior::Namespace() const {
    return KeyOf(m_namespace, structure::Key::Null());
}

bool AbstractPropertyViewControlKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    // A missing holder does not stop the binding: PropertyId() then returns a default-constructed
    // key.
    if (m_propertyIdHolder.Get() == nullptr) {
        debug::Logger::Warning(Object().Name(), "PropertyViewControlKBehavior has no property Id");
    }
    // The cast gives null for a component of another type, and the binding then ends in refuse()
    // before any slot is connected.
    m_propertyViewControl = std::dynamic_pointer_cast<controls::PropertyViewControl>(a_component);
    if (m_propertyViewControl == nullptr) {
        return refuse(a_component, "PropertyViewControl");
    }
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    (void)m_propertyViewControl->Connect(
        this, signals.ChangedSignal,
        SlotDelegate(this, &AbstractPropertyViewControlKBehavior::changedSlot));
    (void)m_propertyViewControl->Connect(
        this, signals.Loaded, SlotDelegate(this, &AbstractPropertyViewControlKBehavior::loadedSlot));
    (void)m_propertyViewControl->Connect(
        this, signals.Unloaded,
        SlotDelegate(this, &AbstractPropertyViewControlKBehavior::unloadedSlot));
    // Starts hidden, so that a control with nothing loaded shows no container; the catch-up below
    // turns it on again.
    platform::SetActive(m_container, false);
    // A property loaded before the slots were connected sent its signal too early for this view,
    // so the slot is run by hand. Null is fine as its parameter because the slot never reads it.
    if (m_propertyViewControl->LoadedProperty() != nullptr) {
        loadedSlot(nullptr);
    }
    return true;
}

void AbstractPropertyViewControlKBehavior::RemoveComponent() {
    // Cleared ahead of the base tear-down: changedSlot tests this pointer and does nothing once it
    // is null.
    m_propertyViewControl = nullptr;
    UIItemKBehavior::RemoveComponent();
}

// The container decides for both objects: without one the replacer is left as it is. With one,
// true activates the container and deactivates the replacer, and false does the reverse.
void AbstractPropertyViewControlKBehavior::showContainer(bool a_shown) {
    if (m_container.Get() == nullptr) {
        return;
    }
    platform::SetActive(m_container, a_shown);
    platform::SetActive(m_replacer, !a_shown);
}

// Fills the content before showing the container, so it does not appear with what was there
// before.
void AbstractPropertyViewControlKBehavior::loadedSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    loadProperty();
    showContainer(true);
}

// The empty state is set even when there is no container to hide, so a subclass cannot count on
// being hidden.
void AbstractPropertyViewControlKBehavior::unloadedSlot(
    const BasicSignalParameterPtr& /*a_parameter*/) {
    unloadProperty();
    showContainer(false);
}

void AbstractPropertyViewControlKBehavior::changedSlot(
    const BasicSignalParameterPtr& /*a_parameter*/) {
    // A change can be signalled while nothing is loaded; the test keeps loadProperty() from
    // running without a property. Visibility is left alone, as loading has already set it.
    if (m_propertyViewControl != nullptr && m_propertyViewControl->LoadedProperty() != nullptr) {
        loadProperty();
    }
}

structure::Key AbstractResourceLinksViewControlKBehavior::ResourceIdKey() const {
    return KeyOf(m_idHolder, structure::Key());
}

structure::Key AbstractResourceLinksViewControlKBehavior::Namespace() const {
    return KeyOf(m_namespace, structure::Key::Null());
}

bool AbstractResourceLinksViewControlKBehavior::initComponent(
    const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    // Logged as an error, yet the binding goes on; the control is then not given an id below.
    if (m_idHolder.Get() == nullptr) {
        debug::Logger::Error(Object().Name(), "ResourceLinksViewControlKBehavior has no Id");
    }
    m_resourceLinksViewControl =
        std::dynamic_pointer_cast<controls::ResourceLinksViewControl>(a_component);
    if (m_resourceLinksViewControl == nullptr) {
        return refuse(a_component, "ResourceLinksViewControl");
    }
    // The id is handed over before the slots are connected and before LoadedResource() is tested,
    // so a resource present after this call is picked up once, by the test below.
    if (const structure::KeyHolder* holder = m_idHolder.Get()) {
        m_resourceLinksViewControl->InitResourceLinksViewControl(holder->Key());
    }
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    (void)m_resourceLinksViewControl->Connect(
        this, signals.ChangedSignal,
        SlotDelegate(this, &AbstractResourceLinksViewControlKBehavior::changedSlot));
    (void)m_resourceLinksViewControl->Connect(
        this, signals.Loaded,
        SlotDelegate(this, &AbstractResourceLinksViewControlKBehavior::loadedSlot));
    (void)m_resourceLinksViewControl->Connect(
        this, signals.Unloaded,
        SlotDelegate(this, &AbstractResourceLinksViewControlKBehavior::unloadedSlot));
    platform::SetActive(m_container, false);
    if (m_resourceLinksViewControl->LoadedResource() != nullptr) {
        loadedSlot(nullptr);
    }
    return true;
}

void AbstractResourceLinksViewControlKBehavior::RemoveComponent() {
    m_resourceLinksViewControl = nullptr;
    UIItemKBehavior::RemoveComponent();
}

void AbstractResourceLinksViewControlKBehavior::loadedSlot(
    const BasicSignalParameterPtr& /*a_parameter*/) {
    // Same order as for a property: content first, then visibility.
    loadResource();
    platform::SetActive(m_container, true);
}

void AbstractResourceLinksViewControlKBehavior::unloadedSlot(
    const BasicSignalParameterPtr& /*a_parameter*/) {
    unloadResource();
    platform::SetActive(m_container, false);
}

void AbstractResourceLinksViewControlKBehavior::changedSlot(
    const BasicSignalParameterPtr& /*a_parameter*/) {
    // Guards against a change signalled after removal has cleared the control, or while no
    // resource is loaded.
    if (m_resourceLinksViewControl != nullptr &&
        m_resourceLinksViewControl->LoadedResource() != nullptr) {
        loadResource();
    }
}

}  // namespace kel::ui::engine
