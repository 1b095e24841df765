#pragma once
// SignalBinding: a signal that re-emits what another publisher's signal delivers. The
// binding connects with its owner as subscriber, so the connection is torn down with
// the owner's connections.

#include <memory>
#include <optional>

#include "core/basic/IKELObject.h"
#include "core/basic/Liveness.h"
#include "core/basic/Signal.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"

namespace kel::basic {

class SignalBinding : public Signal {
public:
    // A binding of the signal under the id; the owner becomes parent and subscriber.
    SignalBinding(IKELObject* a_owner, structure::Key a_id);
    // The same, with a slot that runs first on every delivery.
    SignalBinding(IKELObject* a_owner, structure::Key a_id, SlotDelegate a_slot);
    ~SignalBinding() override;

    using Signal::Connect;
    // Connects the binding's receiver to the publisher's signal under the id, with the
    // owner as subscriber; the publisher's answer.
    bool Connect(ISignalPublisher* a_publisher);

    // The slot that receives the bound publisher's emissions.
    [[nodiscard]] const SlotDelegate& Receiver() const noexcept { return m_receiver; }
    [[nodiscard]] const structure::Key& Id() const noexcept { return m_id; }
    // A weak handle that expires when the binding goes away.
    [[nodiscard]] std::weak_ptr<const void> Liveness() const { return m_liveness.Handle(); }

private:
    void receive(const BasicSignalParameterPtr& a_parameter);

    IKELObject* m_owner;
    std::optional<SlotDelegate> m_slot;
    structure::Key m_id;
    LivenessToken m_liveness;
    SlotDelegate m_receiver;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::SignalBinding, "KEL.Lib.Basic.SignalBinding")
