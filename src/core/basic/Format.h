#pragma once
// Composite formatting with numbered placeholders: Format("{0} of {1}", a, b).
// Each argument prints its text form (see Text.h). "{{" and "}}" print a brace.
// A placeholder that is malformed or names a missing argument is left as it stands;
// formatting never throws.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/basic/Text.h"

namespace kel {

// Fills the placeholders of `a_format` with the given argument texts.
std::string FormatTexts(std::string_view a_format, std::span<const std::string> a_arguments);

// True when every "{", "}" of the text is part of a well-formed placeholder or escape
// that names one of `a_argumentCount` arguments.
[[nodiscard]] bool IsWellFormedFormat(std::string_view a_format, std::size_t a_argumentCount);

template <class... Args>
std::string Format(std::string_view a_format, const Args&... a_arguments) {
    const std::array<std::string, sizeof...(Args)> texts{ToText(a_arguments)...};
    return FormatTexts(a_format, texts);
}

}  // namespace kel
