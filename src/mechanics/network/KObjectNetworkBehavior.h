#pragma once
// KObjectNetworkBehavior: the base of a networked object that stands for a KObject in the
// object model. It is a KObjectBehavior (every object operation forwards to the carried
// object, false or none without one) bound to one networked object of the multiplayer
// service, which exists on every device of the room and receives remote calls by method
// name. KObjectBehavior::DefaultKObject (type key "KObjectBehavior", a public AddSignal)
// is there for carriers that own their object.
//
// Handlers registered through onRemoteCall run only while the behaviour lives: the
// networked object may outlive it in the client's registry.

#include <memory>
#include <string>
#include <utility>

#include "core/basic/KObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "platform/multiplayer/IMultiplayerClient.h"
#include "platform/multiplayer/NetworkedObject.h"

namespace kel::network {

class KObjectNetworkBehavior : public basic::KObjectBehavior {
public:
    using DefaultKObject = basic::KObjectBehavior::DefaultKObject;

    // Binds the behaviour to a networked object of the client's room (either none: unbound)
    // and lets the derived class register its remote calls.
    void Attach(std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_client,
                std::shared_ptr<platform::multiplayer::NetworkedObject> a_object);

    // The networked object, or null while unbound.
    [[nodiscard]] const std::shared_ptr<platform::multiplayer::NetworkedObject>& NetworkObject()
        const noexcept {
        return m_object;
    }
    [[nodiscard]] platform::multiplayer::IMultiplayerClient* Client() const noexcept {
        return m_client.get();
    }
    // True when bound and the local player is the networked object's owner.
    [[nodiscard]] bool IsMine() const;

protected:
    KObjectNetworkBehavior() = default;

    // Called by Attach once bound: the place to register the remote calls.
    virtual void registerRemoteCalls() {}
    // Called, while the behaviour lives, for a call the networked object refused before any
    // handler ran: a method it does not handle, or arguments not of the handler's types. The
    // method name is the peer's text as received.
    virtual void refusedRemoteCall(const platform::multiplayer::RemoteCallContext& /*a_context*/,
                                   const std::string& /*a_method*/,
                                   const std::string& /*a_reason*/) {}

    // Registers a handler of a method with the types of its arguments; it runs only while
    // this behaviour lives. Nothing while unbound.
    template <class... Args, class Handler>
    void onRemoteCall(const std::string& a_method, Handler a_handler) {
        if (m_object == nullptr) {
            return;
        }
        m_object->On<Args...>(a_method,
                              [alive = Liveness(), handler = std::move(a_handler)](
                                  const platform::multiplayer::RemoteCallContext& a_context,
                                  const auto&... a_arguments) {
                                  if (!alive.expired()) {
                                      handler(a_context, a_arguments...);
                                  }
                              });
    }

    // Calls a method on every device (at once here); false (logged by the client) while
    // unbound, when not the owner or over the limits.
    template <class... Args>
    bool remoteCall(const std::string& a_method, Args&&... a_arguments) const {
        if (m_client == nullptr || m_object == nullptr) {
            return false;
        }
        return platform::multiplayer::CallRemote(*m_client, *m_object, a_method,
                                                 std::forward<Args>(a_arguments)...);
    }

private:
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> m_client;
    std::shared_ptr<platform::multiplayer::NetworkedObject> m_object;
};

}  // namespace kel::network

KEL_TYPE_NAME(kel::network::KObjectNetworkBehavior, "KEL.Lib.Network.KObjectNetworkBehavior")
