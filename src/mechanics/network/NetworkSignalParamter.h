#pragma once
// NetworkSignalParamter: the argument of a network signal. It names the publisher and
// carries the type key of its data and the data's bytes, or the null key ("Null") and no
// data.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::network {

class NetworkSignalParamter : public basic::BasicSignalParameter {
public:
    using Bytes = std::vector<std::uint8_t>;

    // No data: the data type is the null key.
    explicit NetworkSignalParamter(basic::ISignalPublisher* a_sender);
    // Data of the given type.
    NetworkSignalParamter(basic::ISignalPublisher* a_sender, structure::Key a_dataType,
                          Bytes a_data);

    // The type key "NetworkSignalParamter"; made on the first call and kept.
    [[nodiscard]] basic::MetaType Type() const override;

    [[nodiscard]] const structure::Key& DataType() const noexcept { return m_dataType; }
    // The data, or none.
    [[nodiscard]] const std::optional<Bytes>& Data() const noexcept { return m_data; }

private:
    structure::Key m_dataType;
    std::optional<Bytes> m_data;
};

}  // namespace kel::network

KEL_TYPE_NAME(kel::network::NetworkSignalParamter, "KEL.Lib.Network.NetworkSignalParamter")
