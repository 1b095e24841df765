#pragma once
// KObjectBehavior: an engine behaviour that stands for a model object. It carries a
// KObject (the KObject() accessor, which may give none) and forwards the whole object
// interface to it, so code connects to the behaviour as if it were the model object;
// the connection records name the carried object, never the behaviour. Without a
// carried object every operation answers false or none.
//
// A member-function slot on a behaviour watches the behaviour's Liveness(), which
// expires when the engine destroys it. Operations that take objects as shared
// references (the bindings) take the behaviour as Shared(), a reference that owns
// nothing and expires with the behaviour.

#include <memory>

#include "core/basic/Box.h"
#include "core/basic/IKELObject.h"
#include "core/basic/IKELProxy.h"
#include "core/basic/IProperty.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/KObject.h"
#include "core/basic/Liveness.h"
#include "core/basic/MetaType.h"
#include "core/basic/SignalPublishingBookkeeper.h"
#include "core/basic/SignalSubscribingBookkeeper.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Behavior.h"

namespace kel::basic {

class KObjectBehavior : public platform::Behavior, public virtual IKELProxy {
public:
    // A ready-made carried object: a plain KObject whose signals its owner adds.
    class DefaultKObject : public basic::KObject {
    public:
        DefaultKObject() = default;

        // The type key "KObjectBehavior"; made on the first call and kept.
        [[nodiscard]] MetaType Type() const override;

        // Registers a signal the caller owns; false when the key already names a signal.
        // The signal must outlive this object's connections: a behaviour's member is
        // destroyed before the behaviour lets go of its carried object, so behaviours
        // register shared signals (the overload below) instead.
        bool AddSignal(const structure::Key& a_key, ISignalPublisher& a_signal) {
            return addSignal(a_key, a_signal);
        }
        // Registers a shared signal; false when it is none or the key already names one.
        bool AddSignal(const structure::Key& a_key, std::shared_ptr<ISignalPublisher> a_signal) {
            return addSignal(a_key, std::move(a_signal));
        }

        // The records of others' connections to this object's signals.
        [[nodiscard]] basic::SignalPublishingBookkeeper& SignalPublishingBookkeeper() noexcept {
            return publishingBookkeeper();
        }
        // The records of this object's connections to others' signals.
        [[nodiscard]] basic::SignalSubscribingBookkeeper& SignalSubscribingBookkeeper() noexcept {
            return subscribingBookkeeper();
        }
    };

    ~KObjectBehavior() override;

    // The type key "KObjectBehavior".
    static const structure::Key& k_type() { return structure::StaticKey<"KObjectBehavior">(); }

    // The carried object; none when the behaviour carries none.
    [[nodiscard]] std::shared_ptr<IKELObject> KObject() const override = 0;

    // True when the carried object has a signal under the key.
    [[nodiscard]] bool HasSignal(const structure::Key& a_key) const override;
    // The carried object's type description; type key "KObjectBehavior" without one.
    [[nodiscard]] MetaType Type() const override;
    // The carried object's Connect; false without one.
    bool Connect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                 const SlotDelegate& a_slot) override;
    // The carried object's Disconnect, with a proxy subscriber replaced by the object it
    // carries; false without one.
    bool Disconnect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                    const SlotDelegate& a_slot) override;
    // Tears down the carried object's connections; nothing without one.
    void DisconnectEstablishedConnections() override;
    // The carried object's ConnectedTo; false without one.
    bool ConnectedTo(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                     const SlotDelegate& a_slot) override;
    // The carried object's DisconnectedFrom; false without one.
    bool DisconnectedFrom(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const SlotDelegate& a_slot) override;

    // True when the carried object has a property under the key.
    [[nodiscard]] bool HasProperty(const structure::Key& a_key) const override;
    // The carried object's property under the key; none without one.
    [[nodiscard]] IPropertyPtr Property(const structure::Key& a_key) const override;
    using IPropertyAccess::Property;
    // The carried object's TrySetProperty; false without one.
    bool TrySetProperty(const structure::Key& a_key, const Box& a_value) override;
    // The carried object's AddProperty; false without one.
    bool AddProperty(IPropertyPtr a_property) override;
    // The carried object's RemoveProperty; false without one.
    bool RemoveProperty(const structure::Key& a_key) override;

    // A weak handle that expires when the behaviour is destroyed; slots on it watch it.
    [[nodiscard]] std::weak_ptr<const void> Liveness() const;
    // The behaviour as a shared reference that owns nothing: weak references to it expire
    // with Liveness(). Keep it only for the call it is passed to. None once destroyed.
    [[nodiscard]] std::shared_ptr<IKELObject> Shared() const;

protected:
    KObjectBehavior() = default;

private:
    LivenessToken m_liveness;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::KObjectBehavior, "KEL.Lib.Basic.KObjectBehavior")
KEL_TYPE_NAME(kel::basic::KObjectBehavior::DefaultKObject,
              "KEL.Lib.Basic.KObjectBehavior.DefaultKObject")
