#pragma once
// CompletedCompleteable: an operation that is complete from the start. It is a signal
// (its own sender) that accepts connections and never emits, so callers that test
// Completed first never connect to it.

#include <memory>

#include "core/basic/ICompleteable.h"
#include "core/basic/Signal.h"

namespace kel::basic {

class CompletedCompleteable : public Signal, public virtual ICompleteable {
public:
    CompletedCompleteable() = default;

    // Always true.
    [[nodiscard]] bool Completed() const override { return true; }

    // A new shared instance.
    [[nodiscard]] static std::shared_ptr<CompletedCompleteable> Make() {
        return std::make_shared<CompletedCompleteable>();
    }
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::CompletedCompleteable, "KEL.Lib.Basic.CompletedCompleteable")
