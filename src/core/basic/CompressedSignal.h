#pragma once
// CompressedSignal: a signal that emits once, when every signal it watches has emitted.
// The slot it placed on a watched signal goes when that signal fires; when none is left
// it is Completed and emits (a new argument, Sender itself). ResetIt watches the fired
// ones again. A watched signal that is destroyed first is simply no longer watched.

#include <memory>
#include <vector>

#include "core/basic/IResetable.h"
#include "core/basic/Liveness.h"
#include "core/basic/Signal.h"
#include "core/basic/SlotDelegate.h"

namespace kel::basic {

class CompressedSignal : public Signal, public IResetable {
public:
    // Watches the signals.
    explicit CompressedSignal(const std::vector<Signal*>& a_signals);
    // Removes its slots from every signal it still watches.
    ~CompressedSignal() override;

    // True once every watched signal has fired (until ResetIt).
    [[nodiscard]] bool Completed() const noexcept { return m_completed; }
    // Not completed; places a slot again on each watched signal that has none of its slots.
    void ResetIt() override;

private:
    struct Watch {
        Watched<Signal> signal;
        SlotDelegate slot;  // absent while not placed
    };

    void fired(std::size_t a_index);

    bool m_completed = false;
    std::vector<Watch> m_connections;
    LivenessToken m_liveness;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::CompressedSignal, "KEL.Lib.Basic.CompressedSignal")
