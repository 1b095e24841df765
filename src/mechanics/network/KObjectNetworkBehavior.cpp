/*
 * Binds a behaviour to one networked object and its client, and answers ownership from that pair.
 * Both pointers are set together or cleared together, and registerRemoteCalls runs last because
 * onRemoteCall does nothing while unbound.
 */
#include "mechanics/network/KObjectNetworkBehavior.h"

namespace kel::network {

void KObjectNetworkBehavior::Attach(
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> a_client,
    std::shared_ptr<platform::multiplayer::NetworkedObject> a_object) {
    if (a_client == nullptr || a_object == nullptr) {
        m_client.reset();
        m_object.reset();
        return;
    }
    m_client = std::move(a_client);
    m_object = std::move(a_object);
    m_object->OnRefused(
        [this, alive = Liveness()](const platform::multiplayer::RemoteCallContext& a_context,
                                   const std::string& a_method, const std::string& a_reason) {
            if (!alive.expired()) {
                refusedRemoteCall(a_context, a_method, a_reason);
            }
        });
    registerRemoteCalls();
}

bool KObjectNetworkBehavior::IsMine() const {
    if (m_client == nullptr || m_object == nullptr) {
        return false;
    }
    // No local player gives false, so an owner number is never compared with a missing one.
    const auto local = m_client->LocalPlayer();
    return local.has_value() && local->number == m_object->Owner();
}

}  // namespace kel::network
