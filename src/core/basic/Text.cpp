/*
 * Formats a floating value by naming the non-finite cases, then rewriting the exponent that
 * std::to_chars produces.
 */
#include "core/basic/Text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kel::detail {

// Shortest round-trip digits; exponents as "E+20" / "E-05".
std::string FloatingText(double a_value, bool a_single) {
    if (std::isnan(a_value)) {
        return "NaN";
    }
    if (std::isinf(a_value)) {
        return a_value > 0 ? "Infinity" : "-Infinity";
    }
    // The shortest form of a double fits in 64 characters, so result.ptr marks the end of the
    // text.
    char buffer[64];
    std::to_chars_result result;
    if (a_single) {
        // Digits are chosen for float precision: 0.1f gives 0.1, whereas its double value would
        // give 0.10000000149011612.
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(a_value));
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, a_value);
    }
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    // For 1e+20 the parts are 1 and +20, rejoined as 1E+20.
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    char sign = '+';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        sign = exponent[0];
        exponent.erase(0, 1);
    }
    while (exponent.size() < 2) {
        exponent.insert(exponent.begin(), '0');
    }
    return mantissa + "E" + sign + exponent;
}

}  // namespace kel::detail
