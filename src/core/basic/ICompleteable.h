#pragma once
// ICompleteable: an asynchronous operation. It reports Completed and announces its
// completion through its signal under the key Completed of Basic.Keys.Signal.

#include "core/basic/ISignalPublisher.h"

namespace kel::basic {

class ICompleteable : public virtual ISignalPublisher {
public:
    // True once the operation has completed.
    [[nodiscard]] virtual bool Completed() const = 0;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::ICompleteable, "KEL.Lib.Basic.ICompleteable")
