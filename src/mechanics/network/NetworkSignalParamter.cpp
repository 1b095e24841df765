/*
 * Builds the argument of a network signal, with or without a data payload, and creates its type
 * key on demand.
 */
#include "mechanics/network/NetworkSignalParamter.h"

#include <utility>

#include "core/structure/StaticKey.h"

namespace kel::network {

NetworkSignalParamter::NetworkSignalParamter(basic::ISignalPublisher* a_sender)
    : basic::BasicSignalParameter(a_sender), m_dataType(structure::Key::Null()) {}

// An empty byte vector still counts as data here: Data() then holds a value of size zero, unlike
// after the constructor above.
NetworkSignalParamter::NetworkSignalParamter(basic::ISignalPublisher* a_sender,
                                             structure::Key a_dataType, Bytes a_data)
    : basic::BasicSignalParameter(a_sender),
      m_dataType(std::move(a_dataType)),
      m_data(std::move(a_data)) {}

basic::MetaType NetworkSignalParamter::Type() const {
    if (!m_type) {
        m_type.emplace(structure::StaticKey<"NetworkSignalParamter">());
    }
    return *m_type;
}

}  // namespace kel::network
