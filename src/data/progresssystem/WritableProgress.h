#pragma once
// WritableProgress: the form of a progress that its store and controller keep; it can be
// run again from now for the same duration.

#include "core/basic/TypeName.h"
#include "data/progresssystem/Progress.h"

namespace kel::progresssystem {

class WritableProgress : public Progress {
public:
    using Progress::Progress;

    // Runs the progress again: clears Success and Completed, keeps the duration, starts it now
    // and ticks it once.
    void Restart();
};

using WritableProgressPtr = std::shared_ptr<WritableProgress>;

}  // namespace kel::progresssystem

KEL_TYPE_NAME(kel::progresssystem::WritableProgress, "KEL.Lib.ProgressSystem.WritableProgress")
