#pragma once
// How build times are shown: "dd.hh:mm:ss".

#include <string>

#include "data/progresssystem/DateTime.h"

namespace kel::progresssystem {

// The span as "dd.hh:mm:ss": whole days (two digits at least), hours, minutes and seconds, two
// digits each, truncated to whole seconds; a negative span is its magnitude after a "-".
[[nodiscard]] std::string FormatTimeSpan(TimeSpan a_span);

}  // namespace kel::progresssystem
