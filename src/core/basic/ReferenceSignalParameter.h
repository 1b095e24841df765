#pragma once
// ReferenceSignalParameter: a signal argument carrying one untyped object.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Box.h"

namespace kel::basic {

class ReferenceSignalParameter : public BasicSignalParameter {
public:
    ReferenceSignalParameter(Box a_reference, ISignalPublisher* a_sender)
        : BasicSignalParameter(a_sender), m_reference(std::move(a_reference)) {}

    // The carried object.
    [[nodiscard]] const Box& Reference() const noexcept { return m_reference; }

private:
    Box m_reference;
};

}  // namespace kel::basic
