/*
 * Converts between UTF-8 bytes and code points. The decoding functions all step through a text
 * with DecodeCodePointAt, moving on by the length it reports. That length is at least 1 even for
 * malformed bytes, so the loops always end, and counts, offsets and decoded lists agree with each
 * other on any input.
 */
#include "platform/engine/text/Utf8.h"

namespace platform {
namespace {

bool IsContinuation(unsigned char a_byte) noexcept {
    return (a_byte & 0xC0U) == 0x80U;
}

}  // namespace

CodePoint DecodeCodePointAt(std::string_view a_text, std::size_t a_offset) noexcept {
    const auto byte = [&](std::size_t a_at) { return static_cast<unsigned char>(a_text[a_at]); };
    const unsigned char lead = byte(a_offset);
    // Only the one byte is consumed, so the bytes after it are tried again as possible starts.
    const CodePoint invalid{kReplacementCharacter, a_offset, 1};
    if (lead < 0x80U) {
        return {lead, a_offset, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The lowest value that needs this many bytes; a smaller result is an overlong form, such as
    // C0 80 for 0.
    char32_t smallest = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        value = lead & 0x1FU;
        smallest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        value = lead & 0x0FU;
        smallest = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        value = lead & 0x07U;
        smallest = 0x10000;
    } else {
        return invalid;
    }
    // Has to come before the loop, which reads the following bytes without a bounds check.
    if (a_offset + length > a_text.size()) {
        return invalid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(a_offset + i))) {
            return invalid;
        }
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6U) | (byte(a_offset + i) & 0x3FU);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return invalid;
    }
    return {value, a_offset, length};
}

std::vector<CodePoint> DecodeUtf8(std::string_view a_text) {
    std::vector<CodePoint> points;
    // A code point takes at least one byte, so the byte count is an upper bound.
    points.reserve(a_text.size());
    for (std::size_t at = 0; at < a_text.size();) {
        const CodePoint point = DecodeCodePointAt(a_text, at);
        points.push_back(point);
        at += point.length;
    }
    return points;
}

std::size_t CountCodePoints(std::string_view a_text) noexcept {
    std::size_t count = 0;
    for (std::size_t at = 0; at < a_text.size(); ++count) {
        at += DecodeCodePointAt(a_text, at).length;
    }
    return count;
}

// Walks from the start, so the cost grows with the index.
std::size_t OffsetOfCodePoint(std::string_view a_text, std::size_t a_index) noexcept {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < a_text.size() && seen < a_index; ++seen) {
        at += DecodeCodePointAt(a_text, at).length;
    }
    return at;
}

std::string EncodeUtf8(char32_t a_value) {
    if (a_value > 0x10FFFF || (a_value >= 0xD800 && a_value <= 0xDFFF)) {
        a_value = kReplacementCharacter;
    }
    std::string bytes;
    if (a_value < 0x80) {
        bytes.push_back(static_cast<char>(a_value));
    } else if (a_value < 0x800) {
        // The lead byte carries the top bits, the rest go six to a byte: U+00E9 becomes C3 A9.
        bytes.push_back(static_cast<char>(0xC0U | (a_value >> 6U)));
        bytes.push_back(static_cast<char>(0x80U | (a_value & 0x3FU)));
    } else if (a_value < 0x10000) {
        bytes.push_back(static_cast<char>(0xE0U | (a_value >> 12U)));
        bytes.push_back(static_cast<char>(0x80U | ((a_value >> 6U) & 0x3FU)));
        bytes.push_back(static_cast<char>(0x80U | (a_value & 0x3FU)));
    } else {
        bytes.push_back(static_cast<char>(0xF0U | (a_value >> 18U)));
        bytes.push_back(static_cast<char>(0x80U | ((a_value >> 12U) & 0x3FU)));
        bytes.push_back(static_cast<char>(0x80U | ((a_value >> 6U) & 0x3FU)));
        bytes.push_back(static_cast<char>(0x80U | (a_value & 0x3FU)));
    }
    return bytes;
}

}  // namespace platform
