#pragma once
// IPropertyBinding: a subscriber that keeps a property of one object equal to a property
// of another. Whoever makes a binding keeps it and ends it with
// DisconnectEstablishedConnections (destroying it ends it too).

#include "core/basic/ISignalSubscriber.h"
#include "core/structure/Key.h"

namespace kel::basic {

class IPropertyBinding : public virtual ISignalSubscriber {
public:
    // The bound property key; absent while the binding never connected.
    [[nodiscard]] virtual structure::Key Id() const = 0;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::IPropertyBinding, "KEL.Lib.Basic.IPropertyBinding")
