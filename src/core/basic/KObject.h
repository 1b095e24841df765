#pragma once
// KObject: the base of every model object. It owns a table of named signals and a table
// of named properties (both by Key, in insertion order), keeps books of every
// connection made to and from it, and describes itself by a MetaType whose object name
// is the tag of its log lines.
//
// Lifetime: make objects with KObject::Make<T>(args...), which holds the object in a
// std::shared_ptr, runs the virtual PostConstruct() step (where the object can use
// Self()), and, when the last reference goes, runs DisconnectEstablishedConnections()
// before deleting it; so no connection record anywhere outlives the object. An object
// made otherwise is still disconnected from its subscribers and publishers by its
// destructor, but its own overrides of the tear-down are not run.
//
// Derived classes register their signals (addSignal) and properties (AddProperty) in
// their constructors and emit their own Signal objects; KObject has no emit operation.

#include <memory>
#include <optional>
#include <utility>

#include "core/basic/Box.h"
#include "core/basic/IKELObject.h"
#include "core/basic/IProperty.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/Liveness.h"
#include "core/basic/MetaType.h"
#include "core/basic/OrderedKeyTable.h"
#include "core/basic/SignalPublishingBookkeeper.h"
#include "core/basic/SignalSubscribingBookkeeper.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::basic {

class KObject : public virtual IKELObject {
public:
    // Makes a T (a KObject) held by a shared reference, then runs its PostConstruct().
    // When the last reference goes, the object's connections are torn down
    // (DisconnectEstablishedConnections) before it is deleted.
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... a_arguments) {
        static_assert(std::is_base_of_v<KObject, T>, "Make makes KObjects");
        (void)TypeFullName<T>();  // registers the type's name for run-time lookups
        std::shared_ptr<T> made(new T(std::forward<Args>(a_arguments)...),
                                [](T* a_object) { destroy(a_object); });
        made->m_self = made;
        static_cast<KObject*>(made.get())->PostConstruct();
        return made;
    }

    ~KObject() override;
    KObject(const KObject&) = delete;
    KObject& operator=(const KObject&) = delete;

    // True when the signal table has the key.
    [[nodiscard]] bool HasSignal(const structure::Key& a_key) const override;
    // Connects the slot to the signal under the key for the subscriber (a proxy is
    // replaced by the object it carries) and records it on both sides. False, with an
    // error, when an argument is absent or the key names no signal; false, with a
    // warning, when the same connection exists or a side refuses.
    bool Connect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                 const SlotDelegate& a_slot) override;
    // Undoes one Connect and tells the subscriber. False, with a warning, when an argument
    // is absent or the signal refuses; false, silently, when the key names no signal.
    bool Disconnect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                    const SlotDelegate& a_slot) override;
    // Tears down others' slots on this object's signals, then this object's slots on
    // others' signals; both bookkeepers are empty afterwards.
    void DisconnectEstablishedConnections() override;
    // Records a connection of this object's slot to a publisher; false, with a warning,
    // when an argument is absent or the record exists.
    bool ConnectedTo(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                     const SlotDelegate& a_slot) override;
    // Forgets a connection of this object's slot to a publisher; false, with a warning,
    // when an argument is absent.
    bool DisconnectedFrom(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const SlotDelegate& a_slot) override;

    // True when the property table has the key.
    [[nodiscard]] bool HasProperty(const structure::Key& a_key) const override;
    // The property under the key; none, with a log-level message, when missing.
    [[nodiscard]] IPropertyPtr Property(const structure::Key& a_key) const override;
    using IPropertyAccess::Property;
    // The property's TrySetValue result; false when missing.
    bool TrySetProperty(const structure::Key& a_key, const Box& a_value) override;
    // Registers the property under its Id (a property that is also a publisher becomes
    // the signal under that key too); false, with a warning, when the Id is taken.
    bool AddProperty(IPropertyPtr a_property) override;
    // Removes the property under the key, first disconnecting every connection to its
    // signal when it is a publisher; false, with a warning, when missing.
    bool RemoveProperty(const structure::Key& a_key) override;

    // The object's shared reference; none before Make finished, once the object is going
    // away, or for an object not made by Make.
    [[nodiscard]] std::shared_ptr<KObject> Self() const { return m_self.lock(); }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> SelfAs() const {
        return std::dynamic_pointer_cast<T>(Self());
    }
    // A weak handle that expires when the object goes away; slots on the object watch it.
    [[nodiscard]] std::weak_ptr<const void> Liveness() const;

    // The records of others' connections to this object's signals.
    [[nodiscard]] const SignalPublishingBookkeeper& PublishingBookkeeper() const noexcept {
        return m_remoteSubscribers;
    }
    // The records of this object's connections to others' signals.
    [[nodiscard]] const SignalSubscribingBookkeeper& SubscribingBookkeeper() const noexcept {
        return m_remotePublishers;
    }

protected:
    KObject();

    // Runs once, right after Make constructed the object and set Self().
    virtual void PostConstruct() {}

    // Registers a signal the object owns (a member; the table does not own it). A key
    // that already names a signal is refused (false).
    bool addSignal(const structure::Key& a_key, ISignalPublisher& a_signal);
    // Registers a shared publisher (the table shares it). A taken key is refused (false).
    bool addSignal(const structure::Key& a_key, std::shared_ptr<ISignalPublisher> a_signal);
    // The signal under the key, or null.
    [[nodiscard]] ISignalPublisher* signal(const structure::Key& a_key) const {
        return m_signals.Find(a_key);
    }
    // The tag of the object's log lines: the object name of its Type().
    [[nodiscard]] structure::Key tag() const;

    SignalPublishingBookkeeper& publishingBookkeeper() noexcept { return m_remoteSubscribers; }
    SignalSubscribingBookkeeper& subscribingBookkeeper() noexcept { return m_remotePublishers; }

    mutable std::optional<MetaType> m_type;  // a cache derived classes may use for Type()

private:
    static void destroy(KObject* a_object) noexcept;
    // Tells subscribers and publishers that this object is gone, without touching its
    // signals (a destructor's last resort: derived members are already destroyed).
    void forgetConnections() noexcept;

    SignalPublishingBookkeeper m_remoteSubscribers;
    SignalSubscribingBookkeeper m_remotePublishers;
    OrderedKeyTable<ISignalPublisher> m_signals;
    OrderedKeyTable<IProperty> m_properties;
    std::weak_ptr<KObject> m_self;
    LivenessToken m_liveness;
    bool m_gone = false;  // going away: no new liveness handles
};

using KObjectPtr = std::shared_ptr<KObject>;

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::KObject, "KEL.Lib.Basic.KObject")
