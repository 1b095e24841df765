#pragma once
// ConditionChecker: an optional condition with a pass-by-default mode. It starts in the
// default mode, in which every check passes.

#include <functional>
#include <utility>

#include "core/basic/TypeName.h"

namespace kel::basic {

// A predicate taking nothing.
using ConditionCheck = std::function<bool()>;

class ConditionChecker {
public:
    ConditionChecker() = default;

    // Stores the predicate and leaves the default mode.
    void Set(ConditionCheck a_check) {
        m_check = std::move(a_check);
        m_default = false;
    }
    // Enters the default mode; the stored predicate is kept for a later Set.
    void Default() { m_default = true; }
    // True in the default mode or without a predicate; otherwise the predicate's result.
    [[nodiscard]] bool Check() const { return m_default || !m_check || m_check(); }

private:
    ConditionCheck m_check;
    bool m_default = true;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::ConditionChecker, "KEL.Lib.Basic.ConditionChecker")
