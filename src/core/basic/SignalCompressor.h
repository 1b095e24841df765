#pragma once
// SignalCompressor: completes once every publisher of a list has emitted the signal
// under one key: it then emits its own Completed signal (Basic.Keys.Signal), ends every
// connection (its listeners' included) and never emits again. A publisher that emits
// again before the others counts once; a publisher named twice in the list counts once.
//
// Make it with KObject::Make<SignalCompressor>(key, publishers). The compressor keeps
// itself alive while it waits, so its maker need not hold it; it lets go once complete,
// or once every publisher it listens to has ended its connection.

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/structure/Key.h"

namespace kel::basic {

class SignalCompressor : public KObject, public virtual ICompleteable {
public:
    // Listens to the signal under the key on each publisher of the list.
    SignalCompressor(structure::Key a_signal,
                     const std::vector<std::shared_ptr<ISignalPublisher>>& a_publishers);

    // The type key "SignalCompressor".
    [[nodiscard]] MetaType Type() const override;
    // True once every publisher has emitted.
    [[nodiscard]] bool Completed() const override { return m_completed; }

    // Forgets the connection; a compressor left without any lets go of itself.
    bool DisconnectedFrom(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const SlotDelegate& a_slot) override;

protected:
    void PostConstruct() override;

    // The publisher emitted: counts it, and completes once all have.
    virtual void completed(ISignalPublisher* a_publisher);
    // Emits Completed (a new argument, Sender the compressor), ends every connection and
    // lets go of itself.
    void complete();
    void setCompleted(bool a_completed) { m_completed = a_completed; }

    // The publishers of the list, as given (gone ones are expired).
    [[nodiscard]] const std::vector<std::weak_ptr<ISignalPublisher>>& signalOwners() const {
        return m_signalOwner;
    }
    [[nodiscard]] const structure::Key& signalKey() const { return m_signalKey; }

private:
    bool m_completed = false;
    Signal m_completedSignal;
    structure::Key m_signalKey;
    std::vector<std::weak_ptr<ISignalPublisher>> m_signalOwner;
    std::size_t m_distinctPublishers = 0;
    std::unordered_set<const void*> m_completedSignals;
    std::shared_ptr<KObject> m_keepAlive;  // while waiting
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::SignalCompressor, "KEL.Lib.Basic.SignalCompressor")
