#pragma once
// Slots of the suites: callbacks that flag, toggle or count their calls in a small state
// record shared with the test function, so that the record lives as long as any slot
// that may still be called, and a do-nothing slot made once per place of use.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/SlotDelegate.h"

namespace kel::testing {

using Flag = std::shared_ptr<bool>;
using Counter = std::shared_ptr<int>;

inline Flag NewFlag() {
    return std::make_shared<bool>(false);
}
inline Counter NewCounter() {
    return std::make_shared<int>(0);
}

// Sets the flag.
inline basic::SlotDelegate FlagSlot(Flag a_flag) {
    return basic::SlotDelegate([a_flag](const basic::BasicSignalParameterPtr&) { *a_flag = true; });
}
// Inverts the flag: one delivery makes it true, a second one false again.
inline basic::SlotDelegate ToggleSlot(Flag a_flag) {
    return basic::SlotDelegate(
        [a_flag](const basic::BasicSignalParameterPtr&) { *a_flag = !*a_flag; });
}
// Adds one to the counter.
inline basic::SlotDelegate CountSlot(Counter a_counter) {
    return basic::SlotDelegate(
        [a_counter](const basic::BasicSignalParameterPtr&) { ++*a_counter; });
}
// A new slot that does nothing; equal only to its copies.
inline basic::SlotDelegate NothingSlot() {
    return basic::SlotDelegate([](const basic::BasicSignalParameterPtr&) {});
}

}  // namespace kel::testing
