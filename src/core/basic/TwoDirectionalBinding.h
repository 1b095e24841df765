#pragma once
// TwoDirectionalBinding: keeps the property under one key equal on two objects: a change
// on either side is copied into the other with RawTrySetValue, which emits nothing, so
// nothing bounces back (and listeners on the receiving side are not told). When either
// object ends its connection to the binding, the binding ends the other one too.
//
// The binding watches both objects without owning them; the bound properties are kept
// alive by the binding. It is not copyable or movable.

#include <memory>

#include "core/basic/BindingEnd.h"
#include "core/basic/IKELObject.h"
#include "core/basic/IProperty.h"
#include "core/basic/IPropertyBinding.h"
#include "core/basic/Liveness.h"
#include "core/basic/MetaType.h"
#include "core/basic/ReadonlyProperty.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"

namespace kel::basic {

class TwoDirectionalBinding final : public IPropertyBinding {
public:
    // Binds the properties under the key of objects A and B. A refusal logs an error (no
    // message when a property does not signal its changes) and leaves it unconnected.
    TwoDirectionalBinding(const IKELObjectPtr& a_objectA, const IKELObjectPtr& a_objectB,
                          const structure::Key& a_property);
    // Ends the binding's connections.
    ~TwoDirectionalBinding() override;
    TwoDirectionalBinding(const TwoDirectionalBinding&) = delete;
    TwoDirectionalBinding& operator=(const TwoDirectionalBinding&) = delete;

    // The bound property key; absent while the binding never connected.
    [[nodiscard]] structure::Key Id() const override;
    // Accepts every connection (true).
    bool ConnectedTo(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                     const SlotDelegate& a_slot) override;
    // One object ended its connection: the binding becomes unconnected and ends its
    // connection to the other object. True when not connected; false for a publisher
    // that is neither object or when the other one refuses.
    bool DisconnectedFrom(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const SlotDelegate& a_slot) override;
    // A new description with the type key "TwoDirectionalBinding".
    [[nodiscard]] MetaType Type() const override;
    // When connected: marks the binding unconnected and disconnects from both objects.
    void DisconnectEstablishedConnections() override;

    // True after both connections succeeded, until one side ends.
    [[nodiscard]] bool IsConnected() const noexcept { return m_connected; }

private:
    LivenessToken m_liveness;  // the copying slots watch the binding
    // The binding's identity: the bound key under the component key "Id"; made on connecting.
    std::shared_ptr<ReadonlyProperty<structure::Key>> m_id;
    detail::BindingEnd m_publisher_A;
    detail::BindingEnd m_publisher_B;
    IPropertyPtr m_property_A;
    IPropertyPtr m_property_B;
    SlotDelegate m_slot_A;
    SlotDelegate m_slot_B;
    structure::Key m_bindedPropertyKey;
    bool m_connected = false;
    bool m_attached_A = false;  // slot A is on A
    bool m_attached_B = false;  // slot B is on B
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::TwoDirectionalBinding, "KEL.Lib.Basic.TwoDirectionalBinding")
