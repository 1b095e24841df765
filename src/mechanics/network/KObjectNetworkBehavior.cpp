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
    registerRemoteCalls();
}

bool KObjectNetworkBehavior::IsMine() const {
    if (m_client == nullptr || m_object == nullptr) {
        return false;
    }
    const auto local = m_client->LocalPlayer();
    return local.has_value() && local->number == m_object->Owner();
}

}  // namespace kel::network
