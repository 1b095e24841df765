#pragma once
// Small objects for the object-model tests: a KObject with two signalizing int
// properties, a bare KObject, a proxy that stands for a carried object, and slot
// targets that count their calls.

#include <memory>
#include <string>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/IKELProxy.h"
#include "core/basic/KObject.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace objecttest {

using kel::Box;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::IKELObject;
using kel::basic::IPropertyPtr;
using kel::basic::ISignalPublisher;
using kel::basic::ISignalSubscriber;
using kel::basic::KObject;
using kel::basic::MetaType;
using kel::basic::SignalizingProperty;
using kel::basic::SlotDelegate;
using kel::structure::Key;

inline const Key& HealthKey() {
    return kel::structure::StaticKey<"a_health">();
}
inline const Key& ArmorKey() {
    return kel::structure::StaticKey<"a_armor">();
}

// A KObject with the signalizing int properties "a_health" and "a_armor" (owner: the
// mock), or with no property at all; also a plain signal "Fired" it emits on Fire().
class MockKObject : public KObject {
public:
    MockKObject() : m_fired(this) { addSignal(FiredKey(), m_fired); }
    MockKObject(int a_health, int a_armor) : MockKObject() {
        m_health = std::make_shared<SignalizingProperty<int>>(HealthKey(), a_health, this);
        m_armor = std::make_shared<SignalizingProperty<int>>(ArmorKey(), a_armor, this);
        AddProperty(m_health);
        AddProperty(m_armor);
    }

    static const Key& FiredKey() { return kel::structure::StaticKey<"Fired">(); }

    [[nodiscard]] MetaType Type() const override { return MetaType(Key("a_mock_kobject")); }

    void Fire() { m_fired.Emit(); }
    kel::basic::Signal& FiredSignal() { return m_fired; }
    [[nodiscard]] int Health() const { return m_health->Value(); }
    void SetHealth(int a_value) { m_health->SetValue(a_value); }

    // Slot targets: count the calls.
    void OnSignal(const BasicSignalParameterPtr& a_parameter) {
        ++calls;
        lastParameter = a_parameter;
    }
    void OnOther(const BasicSignalParameterPtr&) { ++otherCalls; }

    int calls = 0;
    int otherCalls = 0;
    BasicSignalParameterPtr lastParameter;

private:
    kel::basic::Signal m_fired;
    std::shared_ptr<SignalizingProperty<int>> m_health;
    std::shared_ptr<SignalizingProperty<int>> m_armor;
};

// Stands for a carried object, forwarding the whole object interface to it (answers
// false or none when it carries none), as the engine-side behaviours do.
class ForwardingProxy : public kel::basic::IKELProxy {
public:
    explicit ForwardingProxy(std::shared_ptr<IKELObject> a_carried)
        : m_carried(std::move(a_carried)) {}

    [[nodiscard]] std::shared_ptr<IKELObject> KObject() const override { return m_carried; }
    [[nodiscard]] MetaType Type() const override {
        return m_carried ? m_carried->Type() : MetaType(Key("KObjectBehavior"));
    }
    [[nodiscard]] bool HasSignal(const Key& a_key) const override {
        return m_carried && m_carried->HasSignal(a_key);
    }
    bool Connect(ISignalSubscriber* a_subscriber, const Key& a_key,
                 const SlotDelegate& a_slot) override {
        return m_carried && m_carried->Connect(a_subscriber, a_key, a_slot);
    }
    bool Disconnect(ISignalSubscriber* a_subscriber, const Key& a_key,
                    const SlotDelegate& a_slot) override {
        return m_carried &&
               m_carried->Disconnect(kel::basic::ResolveProxy(a_subscriber), a_key, a_slot);
    }
    void DisconnectEstablishedConnections() override {
        if (m_carried) {
            m_carried->DisconnectEstablishedConnections();
        }
    }
    bool ConnectedTo(ISignalPublisher* a_publisher, const Key& a_key,
                     const SlotDelegate& a_slot) override {
        return m_carried && m_carried->ConnectedTo(a_publisher, a_key, a_slot);
    }
    bool DisconnectedFrom(ISignalPublisher* a_publisher, const Key& a_key,
                          const SlotDelegate& a_slot) override {
        return m_carried && m_carried->DisconnectedFrom(a_publisher, a_key, a_slot);
    }
    [[nodiscard]] bool HasProperty(const Key& a_key) const override {
        return m_carried && m_carried->HasProperty(a_key);
    }
    [[nodiscard]] IPropertyPtr Property(const Key& a_key) const override {
        return m_carried ? m_carried->Property(a_key) : nullptr;
    }
    using IPropertyAccess::Property;
    bool TrySetProperty(const Key& a_key, const Box& a_value) override {
        return m_carried && m_carried->TrySetProperty(a_key, a_value);
    }
    bool AddProperty(IPropertyPtr a_property) override {
        return m_carried && m_carried->AddProperty(std::move(a_property));
    }
    bool RemoveProperty(const Key& a_key) override {
        return m_carried && m_carried->RemoveProperty(a_key);
    }

private:
    std::shared_ptr<IKELObject> m_carried;
};

// Counts the calls of a closure slot.
struct Counter {
    int calls = 0;
    SlotDelegate Slot() {
        return SlotDelegate([this](const BasicSignalParameterPtr&) { ++calls; });
    }
};

}  // namespace objecttest
