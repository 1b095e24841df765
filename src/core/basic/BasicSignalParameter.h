#pragma once
// BasicSignalParameter: the argument every slot receives; names the publisher that
// sent it. Every signal argument of the system is this class or derives from it.
//
// Slots receive it as a shared reference (BasicSignalParameterPtr), which may be none.
// The Sender is a plain back reference: valid while the sending publisher lives.

#include <memory>
#include <optional>

#include "core/basic/IKELType.h"
#include "core/basic/MetaType.h"

namespace kel::basic {

class ISignalPublisher;

class BasicSignalParameter : public virtual IKELType {
public:
    explicit BasicSignalParameter(ISignalPublisher* a_sender = nullptr) : m_sender(a_sender) {}

    // The publisher that sent the argument (none when not given).
    [[nodiscard]] ISignalPublisher* Sender() const noexcept { return m_sender; }
    void SetSender(ISignalPublisher* a_sender) noexcept { m_sender = a_sender; }

    // The type key "BasicSignalParameter"; made on the first call and kept.
    [[nodiscard]] MetaType Type() const override;

protected:
    mutable std::optional<MetaType> m_type;  // the kept type description

private:
    ISignalPublisher* m_sender;
};

using BasicSignalParameterPtr = std::shared_ptr<const BasicSignalParameter>;

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::BasicSignalParameter, "KEL.Lib.Basic.BasicSignalParameter")
