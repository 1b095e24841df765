#pragma once
// SignalPublisherProxy: a publisher that stands for a replaceable one. Subscribers
// connect to the proxy; the proxy connects their slots, as their stand-in, to the
// proxied publisher, so emissions reach them directly with the proxied publisher's
// argument. Moving the proxy to another publisher moves every such connection.

#include <memory>

#include "core/basic/ISignalPublisher.h"
#include "core/basic/ISignalSubscriber.h"
#include "core/basic/MetaType.h"
#include "core/basic/SignalPublishingBookkeeper.h"
#include "core/basic/SignalSubscribingBookkeeper.h"

namespace kel::basic {

class SignalPublisherProxy : public virtual ISignalPublisher, public virtual ISignalSubscriber {
public:
    // A proxy of the publisher (none: a proxy that refuses everything until given one).
    explicit SignalPublisherProxy(std::shared_ptr<ISignalPublisher> a_proxied = nullptr);
    // Tears down every connection first.
    ~SignalPublisherProxy() override;
    SignalPublisherProxy(const SignalPublisherProxy&) = delete;
    SignalPublisherProxy& operator=(const SignalPublisherProxy&) = delete;

    // Records the subscriber and connects the proxy with the key and slot to the proxied
    // publisher, then tells the subscriber; false without a proxied publisher, for a
    // duplicate, or when the proxied publisher refuses.
    bool Connect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                 const SlotDelegate& a_slot) override;
    // Forgets the record and disconnects the proxy's slot from the proxied publisher, then
    // tells the subscriber; false without a proxied publisher or when it refuses.
    bool Disconnect(ISignalSubscriber* a_subscriber, const structure::Key& a_signal,
                    const SlotDelegate& a_slot) override;
    // Always the type key "SignalPublisherProxy".
    [[nodiscard]] MetaType Type() const override;
    // The subscribers' connections, then the proxy's own.
    void DisconnectEstablishedConnections() override;
    // Records the proxy's connection to the proxied publisher; false without one.
    bool ConnectedTo(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                     const SlotDelegate& a_slot) override;
    // Forgets the proxy's connection to the proxied publisher; false without one.
    bool DisconnectedFrom(ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const SlotDelegate& a_slot) override;

    // Disconnects everything the proxy placed on the proxied publisher, tells every
    // subscriber that its connection ended and forgets it, and forgets the publisher.
    void ResetProxy();
    // Moves every connection made through the proxy to the new publisher (each one the new
    // publisher refuses logs a warning). None logs a warning and changes nothing. When no
    // publisher was proxied, nothing is connected to the new one.
    void ProxyPublisher(std::shared_ptr<ISignalPublisher> a_newPublisher);

    // The proxied publisher, or none.
    [[nodiscard]] const std::shared_ptr<ISignalPublisher>& Proxied() const noexcept {
        return m_proxied;
    }
    [[nodiscard]] const SignalPublishingBookkeeper& PublishingBookkeeper() const noexcept {
        return m_remoteSubscribers;
    }
    [[nodiscard]] const SignalSubscribingBookkeeper& SubscribingBookkeeper() const noexcept {
        return m_remotePublishers;
    }

private:
    std::shared_ptr<ISignalPublisher> m_proxied;
    SignalPublishingBookkeeper m_remoteSubscribers;
    SignalSubscribingBookkeeper m_remotePublishers;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::SignalPublisherProxy, "KEL.Lib.Basic.SignalPublisherProxy")
