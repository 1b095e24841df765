#pragma once
// IKELType: everything that describes itself by a MetaType. The root of the object
// model's interfaces; they all derive from it virtually, so one object is one IKELType.

#include <string>

#include "core/basic/MetaType.h"

namespace kel::basic {

class IKELType {
public:
    virtual ~IKELType() = default;

    // The object's type description.
    [[nodiscard]] virtual MetaType Type() const = 0;
    // The object's text form: by default the full name of its run-time type.
    [[nodiscard]] virtual std::string ToString() const;

protected:
    IKELType() = default;
    IKELType(const IKELType&) = default;
    IKELType& operator=(const IKELType&) = default;
};

// The identity of an object: the address of its most-derived object, the same through
// every interface it is seen through (null for none). Records and slots compare by it.
inline const void* ObjectIdentity(const IKELType* a_object) noexcept {
    return a_object != nullptr ? dynamic_cast<const void*>(a_object) : nullptr;
}

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::IKELType, "KEL.Lib.Basic.IKELType")
