#pragma once
// UTF-8 text read as code points, for laying text out and for editing it by characters.
// Text is never refused: a byte that starts no well-formed sequence (a stray continuation
// byte, a truncated or overlong sequence, a surrogate, a value past U+10FFFF) is one
// replacement character U+FFFD of one byte.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One code point of a text and the bytes it takes there.
struct CodePoint {
    char32_t value = 0;
    std::size_t offset = 0;  // of its first byte
    std::size_t length = 0;  // bytes
};

// The code point at the byte offset (which must lie inside the text).
[[nodiscard]] CodePoint DecodeCodePointAt(std::string_view a_text, std::size_t a_offset) noexcept;
// Every code point of the text, in order.
[[nodiscard]] std::vector<CodePoint> DecodeUtf8(std::string_view a_text);
// The number of code points.
[[nodiscard]] std::size_t CountCodePoints(std::string_view a_text) noexcept;
// The byte offset of the code point of the index; the text's size for an index at or past
// the end.
[[nodiscard]] std::size_t OffsetOfCodePoint(std::string_view a_text, std::size_t a_index) noexcept;
// The code point as UTF-8 (U+FFFD for a value that is no scalar value).
[[nodiscard]] std::string EncodeUtf8(char32_t a_value);

}  // namespace platform
