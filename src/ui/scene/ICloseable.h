#pragma once
// ICloseable: what close buttons call on whatever they close.

#include "core/basic/TypeName.h"

namespace kel::scene {

class ICloseable {
public:
    virtual ~ICloseable() = default;

    // Closes the object (hides it, deactivates it, ... as the object defines).
    virtual void Close() = 0;

protected:
    ICloseable() = default;
    ICloseable(const ICloseable&) = default;
    ICloseable& operator=(const ICloseable&) = default;
};

}  // namespace kel::scene

KEL_TYPE_NAME(kel::scene::ICloseable, "KEL.Lib.Scene.ICloseable")
