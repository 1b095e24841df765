/*
 * Ties a signal to a connector for as long as the signal lives: the constructors register it, the
 * destructor withdraws it, and NetworkEmit hands the parameter to the connector for sending. The
 * connector is held through a Ref, which each use checks for null.
 */
#include "mechanics/network/NetworkSignal.h"

#include <utility>

#include "core/debug/Logger.h"
#include "mechanics/network/NetworkConnector.h"
#include "platform/engine/Engine.h"

namespace kel::network {

NetworkSignal::NetworkSignal(structure::Key a_uniqueSenderId, structure::Key a_signalId,
                             basic::ISignalPublisher* a_parent)
    : basic::Signal(a_parent),
      m_senderId(std::move(a_uniqueSenderId)),
      m_signalId(std::move(a_signalId)) {
    NetworkConnector* connector =
        platform::Engine::TryCurrent() != nullptr ? NetworkConnector::Instance() : nullptr;
    if (connector != nullptr) {
        m_connector = connector;
        connector->RegisterSignal(*this);
    }
}

NetworkSignal::NetworkSignal(NetworkConnector& a_connector, structure::Key a_uniqueSenderId,
                             structure::Key a_signalId, basic::ISignalPublisher* a_parent)
    : basic::Signal(a_parent),
      m_senderId(std::move(a_uniqueSenderId)),
      m_signalId(std::move(a_signalId)),
      m_connector(&a_connector) {
    // Registration comes after both ids are initialised, since the connector files the signal
    // under them.
    a_connector.RegisterSignal(*this);
}

NetworkSignal::~NetworkSignal() {
    if (NetworkConnector* connector = m_connector.Get()) {
        connector->UnregisterSignal(*this);
    }
}

bool NetworkSignal::NetworkEmit(const NetworkSignalParamter& a_parameter) const {
    NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr) {
        debug::Logger::Error("NetworkSignal", "NetworkSignal " + m_signalId.FullPath() + " of " +
                                                  m_senderId.FullPath() + " has no connector");
        return false;
    }
    return connector->EmitNetworkSignal(*this, a_parameter);
}

}  // namespace kel::network
