/*
 * Formats a time span as text by splitting its whole seconds into days, hours, minutes and
 * seconds.
 */
#include "data/progresssystem/TimeSpanText.h"

#include <chrono>
#include <cstdio>

namespace kel::progresssystem {

std::string FormatTimeSpan(TimeSpan a_span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(a_span).count();
    const auto magnitude = static_cast<unsigned long long>(seconds < 0 ? -seconds : seconds);
    char text[48];
    // 93784 seconds give "01.02:03:04"; minus half a second truncates to 0 and shows no "-".
    std::snprintf(text, sizeof(text), "%s%02llu.%02llu:%02llu:%02llu", seconds < 0 ? "-" : "",
                  magnitude / 86400, magnitude / 3600 % 24, magnitude / 60 % 60, magnitude % 60);
    return text;
}

}  // namespace kel::progresssystem
