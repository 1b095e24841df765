/*
 * Keeps two running sums over the bytes, reduces them in chunks and packs them into one word. The
 * text overload rebuilds its input as UTF-16 first, so it sums two bytes per unit.
 */
#include <vector>

#include "core/structure/external/CityHash.h"
#include "core/structure/external/Utf8.h"

namespace kel::structure::external {
namespace {

constexpr std::uint32_t kModulus = 65521;
// The largest run of bytes for which sum2 cannot overflow 32 bits before reduction.
constexpr std::size_t kMaxRun = 5552;
void AppendUtf16Le(std::vector<std::uint8_t>& a_out, std::uint32_t a_unit) {
    a_out.push_back(static_cast<std::uint8_t>(a_unit & 0xFF));
    a_out.push_back(static_cast<std::uint8_t>(a_unit >> 8));
}

// No bytes gives 1. The single byte 0x61 makes both sums 98, so the result is 0x00620062.
std::int32_t Checksum(const std::uint8_t* a_data, std::size_t a_length) {
    std::uint32_t sum1 = 1;
    std::uint32_t sum2 = 0;
    const std::uint8_t* p = a_data;
    std::size_t left = a_length;
    while (left > 0) {
        const std::size_t run = left < kMaxRun ? left : kMaxRun;
        for (std::size_t i = 0; i < run; ++i) {
            sum1 += p[i];
            sum2 += sum1;
        }
        sum1 %= kModulus;
        sum2 %= kModulus;
        p += run;
        left -= run;
    }
    // Both sums are below 65521 here, so each fits its 16-bit half; a large sum2 makes the result
    // negative.
    return static_cast<std::int32_t>((sum2 << 16) | sum1);
}

}  // namespace

std::int32_t Adler32::ComputeChecksum(const std::uint8_t* a_data, std::size_t a_start,
                                      std::size_t a_length) {
    // Null gives 0, unlike an empty vector, which gives 1.
    if (a_data == nullptr) {
        return 0;
    }
    return Checksum(a_data + a_start, a_length);
}

std::int32_t Adler32::ComputeChecksum(const std::vector<std::uint8_t>& a_bytes) {
    return Checksum(a_bytes.data(), a_bytes.size());
}

std::int32_t Adler32::ComputeChecksum(std::string_view a_utf8) {
    std::vector<std::uint8_t> utf16;
    utf16.reserve(a_utf8.size() * 2);
    std::size_t i = 0;
    while (i < a_utf8.size()) {
        const char32_t cp = DecodeUtf8(a_utf8, i);
        if (cp >= 0x10000) {
            // Splits the code point into a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D
            // and then 0xDE00.
            const std::uint32_t v = static_cast<std::uint32_t>(cp) - 0x10000;
            AppendUtf16Le(utf16, 0xD800 + (v >> 10));
            AppendUtf16Le(utf16, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUtf16Le(utf16, static_cast<std::uint32_t>(cp));
        }
    }
    return Checksum(utf16.data(), utf16.size());
}

}  // namespace kel::structure::external
