/*
 * Builds a component out of properties and two signals, and funnels property changes into one of
 * them. The constructor registers the id, both signals and the two switches; AddProperty links a
 * signal-publishing property to repeatChangedSlot. A SetEnabled call therefore travels through the
 * property's own signal to that slot, and out again on the changed signal.
 */
#include "core/mvc/KComponent.h"

#include <functional>

#include "core/basic/ISignalPublisher.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace kel::mvc {

using basic::BasicSignalParameterPtr;
using basic::IPropertyPtr;
using basic::MetaType;
using basic::SignalizingProperty;
using structure::Key;

KComponent::KComponent(Key a_id) : m_onChangedSignal(this), m_onDestroySignal(this) {
    const Keys::ComponentKeys& keys = k_Keys();
    m_id = std::make_shared<basic::ReadonlyProperty<Key>>(keys.Id, std::move(a_id));
    // Naming the class makes plain that no derived override of AddProperty runs while the base is
    // being constructed.
    KComponent::AddProperty(m_id);
    addSignal(basic::Keys::Signal().ChangedSignal, m_onChangedSignal);
    addSignal(keys.ObjectDestroyed, m_onDestroySignal);
    m_enabled = std::make_shared<SignalizingProperty<bool>>(keys.Enabled, true, this);
    KComponent::AddProperty(m_enabled);
    m_objectEnabled = std::make_shared<SignalizingProperty<bool>>(keys.ObjectEnabled, true, this);
    KComponent::AddProperty(m_objectEnabled);
}

MetaType KComponent::Type() const {
    // The cached description keeps the Id of the first call, so a call made before m_id is set
    // would fix an empty name.
    if (!m_type) {
        m_type.emplace(k_KComponent(), Id());
    }
    return *m_type;
}

bool KComponent::AddProperty(IPropertyPtr a_property) {
    // Registration comes first, so a refused property is never connected and cannot repeat its
    // changes here.
    if (!KObject::AddProperty(a_property)) {
        return false;
    }
    if (dynamic_cast<const basic::ISignalPublisher*>(a_property.get()) != nullptr) {
        Connect(this, a_property->Id(),
                basic::SlotDelegate::Member<&KComponent::repeatChangedSlot>(this));
    }
    return true;
}

Key KComponent::Id() const {
    // Gives an empty key while construction has not yet set m_id.
    return m_id != nullptr ? m_id->Value() : Key();
}

bool KComponent::Enabled() const {
    return m_enabled != nullptr && m_enabled->Value();
}

void KComponent::SetEnabled(bool a_enabled) {
    if (m_enabled != nullptr) {
        m_enabled->SetValue(a_enabled);
    }
}

bool KComponent::ObjectEnabled() const {
    return m_objectEnabled != nullptr && m_objectEnabled->Value();
}

void KComponent::SetObjectEnabled(bool a_objectEnabled) {
    if (m_objectEnabled != nullptr) {
        m_objectEnabled->SetValue(a_objectEnabled);
    }
}

void KComponent::InitComponent(bool a_enabled, bool a_objectEnabled) {
    // On a new component, InitComponent(false, false) emits twice on the changed signal; listeners
    // to the first emission still read ObjectEnabled as true.
    SetEnabled(a_enabled);
    SetObjectEnabled(a_objectEnabled);
}

void KComponent::Destroy() {
    m_onDestroySignal.Emit();
}

bool KComponent::Equals(const basic::IKELType* a_other) const {
    const auto* other = dynamic_cast<const KComponent*>(a_other);
    return other != nullptr && other->Id() == Id();
}

std::size_t KComponent::GetHashCode() const noexcept {
    return std::hash<const void*>()(basic::ObjectIdentity(this));
}

void KComponent::emitChangedSignal() {
    m_onChangedSignal.Emit();
}

void KComponent::emitChangedSignal(const BasicSignalParameterPtr& a_parameter) {
    m_onChangedSignal.Emit(a_parameter);
}

void KComponent::repeatChangedSlot(const BasicSignalParameterPtr& a_parameter) {
    // The argument is passed on as received, so listeners get the property's own one.
    emitChangedSignal(a_parameter);
}

}  // namespace kel::mvc
