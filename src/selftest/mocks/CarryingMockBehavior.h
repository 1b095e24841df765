#pragma once
// CarryingMockBehavior: the base of the scene mocks: a behaviour that carries one model
// object and stands for it (an IKELProxy), so that it can be a publisher, a subscriber or
// a bound object. Every object operation forwards to the carried object; a connection
// made with the behaviour as subscriber is recorded on the carried object.
//
// Bindings take their objects as shared references and watch them weakly: Shared() is
// the behaviour as such a reference. It owns nothing and expires when the behaviour is
// destroyed. A binding made with the behaviour watches the behaviour, while the record
// of its connection lives on the carried object; so when the behaviour goes, it first
// ends every connection of the carried object (telling the bindings), and only then lets
// Shared() expire. No record can outlive what it names.

#include <memory>

#include "core/basic/IKELProxy.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "platform/engine/Behaviour.h"

namespace kel::testing {

class CarryingMockBehavior : public platform::Behaviour, public virtual basic::IKELProxy {
public:
    ~CarryingMockBehavior() override;

    // The carried object.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override { return m_object; }
    // The behaviour as a shared reference that expires with it.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> Shared() const { return m_self; }

    // The carried object's type.
    [[nodiscard]] basic::MetaType Type() const override { return m_object->Type(); }
    [[nodiscard]] bool HasSignal(const structure::Key& a_key) const override;
    bool Connect(basic::ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                 const basic::SlotDelegate& a_slot) override;
    bool Disconnect(basic::ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                    const basic::SlotDelegate& a_slot) override;
    void DisconnectEstablishedConnections() override;
    bool ConnectedTo(basic::ISignalPublisher* a_publisher, const structure::Key& a_signal,
                     const basic::SlotDelegate& a_slot) override;
    bool DisconnectedFrom(basic::ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const basic::SlotDelegate& a_slot) override;
    [[nodiscard]] bool HasProperty(const structure::Key& a_key) const override;
    [[nodiscard]] basic::IPropertyPtr Property(const structure::Key& a_key) const override;
    using IPropertyAccess::Property;
    bool TrySetProperty(const structure::Key& a_key, const Box& a_value) override;
    bool AddProperty(basic::IPropertyPtr a_property) override;
    bool RemoveProperty(const structure::Key& a_key) override;

protected:
    // Carries the object (never none).
    explicit CarryingMockBehavior(std::shared_ptr<basic::KObject> a_object);
    // Ends the carried object's connections, then lets Shared() expire.
    void OnDestroy() override;

private:
    void release();

    std::shared_ptr<basic::IKELObject> m_object;
    std::shared_ptr<basic::IKELObject> m_self;
};

}  // namespace kel::testing
