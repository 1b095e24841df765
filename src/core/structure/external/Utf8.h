/*
 * Turns the bytes at a position into one code point and moves the position past them, so a caller
 * can loop until the position reaches the text's size.
 */
#pragma once
// Decoding of UTF-8 text, one character at a time.

#include <cstddef>
#include <string_view>

namespace kel::structure::external {

constexpr char32_t kUtf8Replacement = 0xFFFD;

// Decodes one UTF-8 character at `a_i`, advancing it; an invalid byte yields U+FFFD.
inline char32_t DecodeUtf8(std::string_view a_text, std::size_t& a_i) {
    // The position must be below the text's size: this read is unchecked.
    const auto b0 = static_cast<unsigned char>(a_text[a_i]);
    if (b0 < 0x80) {
        ++a_i;
        return b0;
    }
    std::size_t extra = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++a_i;
        return kUtf8Replacement;
    }
    // With three bytes of text, a three-byte lead at index 1 gives 1 + 2 >= 3, so only the lead is
    // skipped.
    if (a_i + extra >= a_text.size()) {
        ++a_i;
        return kUtf8Replacement;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto bk = static_cast<unsigned char>(a_text[a_i + k]);
        if ((bk & 0xC0) != 0x80) {
            ++a_i;
            return kUtf8Replacement;
        }
        cp = (cp << 6) | (bk & 0x3F);
    }
    static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as C0 80, which decodes to 0, below 0x80.
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++a_i;
        return kUtf8Replacement;
    }
    a_i += extra + 1;
    return cp;
}

}  // namespace kel::structure::external
