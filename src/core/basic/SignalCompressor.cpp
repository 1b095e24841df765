/*
 * Waits for one signal from several publishers and reports once when the last distinct one has
 * emitted. The constructor counts the publishers by object identity and connects a slot to each;
 * completed() collects the identities heard so far, and complete() emits and tears down.
 * PostConstruct takes the self reference that keeps a waiting compressor alive.
 */
#include "core/basic/SignalCompressor.h"

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Keys.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

SignalCompressor::SignalCompressor(
    structure::Key a_signal, const std::vector<std::shared_ptr<ISignalPublisher>>& a_publishers)
    : m_completedSignal(this), m_signalKey(std::move(a_signal)) {
    addSignal(Keys::Signal().Completed, m_completedSignal);
    std::unordered_set<const void*> distinct;
    for (const std::shared_ptr<ISignalPublisher>& publisher : a_publishers) {
        m_signalOwner.push_back(publisher);
        if (publisher != nullptr) {
            distinct.insert(ObjectIdentity(publisher.get()));
        }
    }
    // Set before the first Connect, because a slot called during connecting compares against this
    // total. A list of A, A, null, B gives 2.
    m_distinctPublishers = distinct.size();
    for (const std::shared_ptr<ISignalPublisher>& publisher : a_publishers) {
        if (publisher == nullptr) {
            continue;
        }
        ISignalPublisher* reported = publisher.get();
        publisher->Connect(
            this, m_signalKey,
            SlotDelegate(SlotGuard(this), [this, reported](const BasicSignalParameterPtr&) {
                completed(reported);
            }));
    }
}

void SignalCompressor::PostConstruct() {
    // Without a connection, or once complete, no later call would release the self reference, so
    // none is taken.
    if (!Completed() && !SubscribingBookkeeper().IsEmpty()) {
        m_keepAlive = Self();
    }
}

MetaType SignalCompressor::Type() const {
    return MetaType(structure::StaticKey<"SignalCompressor">());
}

void SignalCompressor::completed(ISignalPublisher* a_publisher) {
    m_completedSignals.insert(ObjectIdentity(a_publisher));
    // With two distinct publishers, emissions A, A, B give sizes 1, 1, 2, and the third completes.
    if (m_completedSignals.size() == m_distinctPublishers) {
        m_completedSignals.clear();
        // Set before the emission, so listeners already see Completed() as true.
        m_completed = true;
        complete();
    }
}

void SignalCompressor::complete() {
    // Held until the end of this call: what follows may drop every other reference.
    const std::shared_ptr<KObject> keep = std::move(m_keepAlive);
    m_completedSignal.Emit(std::make_shared<const BasicSignalParameter>(this));
    DisconnectEstablishedConnections();
}

bool SignalCompressor::DisconnectedFrom(ISignalPublisher* a_publisher,
                                        const structure::Key& a_signal,
                                        const SlotDelegate& a_slot) {
    // Nothing left to wait for: let go, last, since this may be the only reference.
    std::shared_ptr<KObject> keep;
    const bool result = KObject::DisconnectedFrom(a_publisher, a_signal, a_slot);
    // Disconnections caused by complete() skip this, since it has already moved m_keepAlive out.
    if (m_keepAlive != nullptr && SubscribingBookkeeper().IsEmpty()) {
        keep = std::move(m_keepAlive);
    }
    return result;
}

}  // namespace kel::basic
