#pragma once
// SignalizingProperty<T>: a property that emits a PropertyChangedSignalParam<T> when a
// set changes its value. The change signal is made on the first Connect; until then
// sets store silently. A KObject that holds the property registers it as its signal
// under the property's Id, so connecting to the object's property key listens to changes.

#include <memory>

#include "core/basic/ISignalPublisher.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyChangedSignalParam.h"
#include "core/basic/Signal.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

template <class T>
class SignalizingProperty : public Property<T>, public virtual ISignalPublisher {
public:
    // The owner is named as Sender of every change argument (any publisher, or none).
    SignalizingProperty(structure::Key a_id, T a_value, ISignalPublisher* a_owner)
        : Property<T>(std::move(a_id), std::move(a_value)), m_owner(a_owner) {}

    // A new description with the type key "SignalizingProperty".
    [[nodiscard]] MetaType Type() const override {
        return MetaType(structure::StaticKey<"SignalizingProperty">());
    }

    // False, doing nothing, when the value equals the current one; otherwise stores a
    // value of exactly type T and emits (true), or refuses anything else (false).
    bool TrySetValue(const Box& a_value) override {
        if (const T* value = a_value.As<T>()) {
            if (detail::ValueEquals(this->Value(), *value)) {
                return false;
            }
        }
        if (!rawTrySetValue(a_value)) {
            return false;
        }
        emitChangedSignal();
        return true;
    }
    // Stores the value and emits, unless it equals the current value.
    void SetValue(const T& a_value) override {
        if (detail::ValueEquals(this->Value(), a_value)) {
            return;
        }
        rawSetValue(a_value);
        emitChangedSignal();
    }

    // Appends the slot to the change signal (made on first use); always true. The
    // subscriber and the key are not examined.
    bool Connect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                 const SlotDelegate& a_slot) override {
        if (m_onChangedSignal == nullptr) {
            m_onChangedSignal = std::make_unique<Signal>(this);
        }
        return m_onChangedSignal->Connect(a_subscriber, a_signal, a_slot);
    }
    // False when no change signal was ever made; otherwise removes the last occurrence
    // of the slot and returns true.
    bool Disconnect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                    const SlotDelegate& a_slot) override {
        if (m_onChangedSignal == nullptr) {
            return false;
        }
        return m_onChangedSignal->Disconnect(a_subscriber, a_signal, a_slot);
    }
    // Removes every slot of the change signal (the signal stays for later connections).
    void DisconnectEstablishedConnections() override {
        if (m_onChangedSignal != nullptr) {
            m_onChangedSignal->DisconnectEstablishedConnections();
        }
    }

    // A new SignalizingProperty<T> of the same id and value, without owner or slots;
    // none when T refers to an object.
    [[nodiscard]] std::shared_ptr<IProperty> CopySerialized() const override {
        if constexpr (Property<T>::copiesIndependently()) {
            return std::make_shared<SignalizingProperty<T>>(this->Id(), this->Value(), nullptr);
        } else {
            return nullptr;
        }
    }

    // The number of slots on the change signal.
    [[nodiscard]] std::size_t SlotCount() const noexcept {
        return m_onChangedSignal != nullptr ? m_onChangedSignal->SlotCount() : 0;
    }

protected:
    // Emits a change argument (this property, its current value, Sender the owner) when
    // a slot is connected; nothing is made otherwise.
    void emitChangedSignal() {
        if (m_onChangedSignal == nullptr || m_onChangedSignal->SlotCount() == 0) {
            return;
        }
        std::shared_ptr<basic::Property<T>> self =
            std::static_pointer_cast<basic::Property<T>>(this->weak_from_this().lock());
        if (self == nullptr) {
            // Not held by a shared reference: the argument refers to it without owning it.
            self = std::shared_ptr<basic::Property<T>>(std::shared_ptr<void>(), this);
        }
        m_onChangedSignal->Emit(
            std::make_shared<const PropertyChangedSignalParam<T>>(std::move(self), m_owner));
    }
    // The non-signalling setters of Property<T>, for subclasses.
    bool rawTrySetValue(const Box& a_value) { return Property<T>::TrySetValue(a_value); }
    void rawSetValue(const T& a_value) { Property<T>::SetValue(a_value); }

    ISignalPublisher* m_owner;  // named as Sender; settable by subclasses after construction

private:
    std::unique_ptr<Signal> m_onChangedSignal;
};

template <class T>
using SignalizingPropertyPtr = std::shared_ptr<SignalizingProperty<T>>;

}  // namespace kel::basic
