#pragma once
// CatchingRoutine: runs a routine (with the routines it waits for) as part of the
// calling routine, handing on every wait to the engine, and catches what it throws: the
// exception goes to the handler and the calling routine goes on, where the engine
// itself would have stopped the whole chain. Waiting for it takes as long as waiting for
// the routine itself; a routine that ends without waiting ends within the same step.

#include <exception>
#include <functional>

#include "platform/engine/Routine.h"

namespace kel::testing {

// The routine, guarded; the handler is called once, with the exception, when it throws.
[[nodiscard]] platform::Routine CatchingRoutine(
    platform::Routine a_routine, std::function<void(std::exception_ptr)> a_onException);

}  // namespace kel::testing
