/*
 * Fills or checks numbered placeholders in one scan from left to right. FormatTexts and
 * IsWellFormedFormat share ParsePlaceholder but differ on bad input: the first copies it through,
 * the second stops with false. Double braces are tested before placeholders, so "{{0}}" prints
 * {0}.
 */
#include "core/basic/Format.h"

namespace kel {
namespace {

// Parses "{<digits>}" at `a_pos`; gives the index and the position after "}".
bool ParsePlaceholder(std::string_view a_format, std::size_t a_pos, std::size_t& a_index,
                      std::size_t& a_end) {
    std::size_t i = a_pos + 1;
    std::size_t index = 0;
    std::size_t digits = 0;
    while (i < a_format.size() && a_format[i] >= '0' && a_format[i] <= '9') {
        index = index * 10 + static_cast<std::size_t>(a_format[i] - '0');
        ++i;
        // A seventh digit fails the parse, leading zeros included, so the index stays at most
        // 999999 and cannot overflow.
        if (++digits > 6) {
            return false;
        }
    }
    if (digits == 0 || i >= a_format.size() || a_format[i] != '}') {
        return false;
    }
    a_index = index;
    a_end = i + 1;
    return true;
}

}  // namespace

std::string FormatTexts(std::string_view a_format, std::span<const std::string> a_arguments) {
    std::string out;
    out.reserve(a_format.size() + 16 * a_arguments.size());
    std::size_t i = 0;
    while (i < a_format.size()) {
        const char ch = a_format[i];
        if (ch == '{') {
            if (i + 1 < a_format.size() && a_format[i + 1] == '{') {
                out.push_back('{');
                i += 2;
                continue;
            }
            std::size_t index = 0;
            std::size_t end = 0;
            // With one argument, "{1}" fails the bound: the brace is copied below and the scan
            // goes on at the 1, so the text comes out unchanged.
            if (ParsePlaceholder(a_format, i, index, end) && index < a_arguments.size()) {
                // The argument's text is not scanned again, so braces inside it print as they are.
                out.append(a_arguments[index]);
                i = end;
                continue;
            }
        } else if (ch == '}' && i + 1 < a_format.size() && a_format[i + 1] == '}') {
            out.push_back('}');
            i += 2;
            continue;
        }
        out.push_back(ch);
        ++i;
    }
    return out;
}

bool IsWellFormedFormat(std::string_view a_format, std::size_t a_argumentCount) {
    std::size_t i = 0;
    while (i < a_format.size()) {
        const char ch = a_format[i];
        if (ch == '{') {
            if (i + 1 < a_format.size() && a_format[i + 1] == '{') {
                i += 2;
                continue;
            }
            std::size_t index = 0;
            std::size_t end = 0;
            if (!ParsePlaceholder(a_format, i, index, end) || index >= a_argumentCount) {
                return false;
            }
            i = end;
            continue;
        }
        if (ch == '}') {
            if (i + 1 < a_format.size() && a_format[i + 1] == '}') {
                i += 2;
                continue;
            }
            // A single closing brace outside a placeholder is refused here, although FormatTexts
            // prints it.
            return false;
        }
        ++i;
    }
    return true;
}

}  // namespace kel
