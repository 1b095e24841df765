/*
 * Builds the messages and throws for Checked and CheckedAt, keeping the formatting out of their
 * templates.
 */
#include "selftest/TestAbort.h"

#include "core/basic/Format.h"

namespace kel::testing {

void AbortMissing(std::string_view a_what) {
    throw TestAbort(Format("{0} is none", std::string(a_what)));
}

// Reading index 3 of 3 elements already lands here.
void AbortOutOfRange(std::string_view a_what, std::size_t a_index, std::size_t a_count) {
    throw TestAbort(Format("{0}: index {1} is out of range (count {2})", std::string(a_what),
                           a_index, a_count));
}

}  // namespace kel::testing
