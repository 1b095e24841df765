#pragma once
// IResetable: an object that can be returned to its starting state.

namespace kel::basic {

class IResetable {
public:
    virtual ~IResetable() = default;

    // Returns the object to its starting state.
    virtual void ResetIt() = 0;

protected:
    IResetable() = default;
    IResetable(const IResetable&) = default;
    IResetable& operator=(const IResetable&) = default;
};

}  // namespace kel::basic
