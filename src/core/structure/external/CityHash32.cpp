/*
 * Computes a 32-bit hash with a routine chosen by length. Inputs up to 24 bytes go through one of
 * three short forms that chain Mur calls and finish with Fmix. Longer inputs fold their last 20
 * bytes into three state words, then run over 20-byte blocks from the front. Text is reduced to
 * Latin-1 bytes first, by a conversion that the 64-bit and 128-bit hashes use as well.
 */
#include <cstring>

#include "core/structure/external/CityHash.h"
#include "core/structure/external/Utf8.h"

namespace kel::structure::external {
namespace {

constexpr std::uint32_t c1 = 0xcc9e2d51u;
constexpr std::uint32_t c2 = 0x1b873593u;
constexpr std::uint32_t m = 0xe6546b64u;

// Assembles the word byte by byte, low byte first, so the value depends neither on the machine's
// byte order nor on the pointer's alignment.
std::uint32_t Fetch32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The zero case is split off because shifting a 32-bit value by 32 is undefined.
std::uint32_t Rotate32(std::uint32_t v, int s) {
    return s == 0 ? v : (v >> s) | (v << (32 - s));
}

std::uint32_t Bswap32(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
}

// Final scramble: the shifts carry high bits down and the odd multipliers carry low bits up, so
// that one changed input bit spreads over the word.
std::uint32_t Fmix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

std::uint32_t Mur(std::uint32_t a, std::uint32_t h) {
    a *= c1;
    a = Rotate32(a, 17);
    a *= c2;
    h ^= a;
    h = Rotate32(h, 19);
    return h * 5 + m;
}

// With len 0 the loop reads nothing and b = 0, c = 9 go into the mix, so a null pointer is fine
// there. The single byte 0x01 gives b = 1 and c = 9 ^ 1 = 8.
std::uint32_t Hash32Len0to4(const std::uint8_t* s, std::uint32_t len) {
    std::uint32_t b = 0;
    std::uint32_t c = 9;
    for (std::uint32_t i = 0; i < len; ++i) {
        // Bytes count as signed: 0x80..0xFF are -128..-1.
        const auto v =
            static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(s[i])));
        b = b * c1 + v;
        c ^= b;
    }
    return Fmix(Mur(b, Mur(len, c)));
}

// Three four-byte reads cover 5 to 12 bytes by overlapping. The middle offset is 0 for lengths 5
// to 7 and 4 from 8 on; at 12 the reads start at 0, 4 and 8 and just meet.
std::uint32_t Hash32Len5to12(const std::uint8_t* s, std::uint32_t len) {
    std::uint32_t a = len + Fetch32(s);
    std::uint32_t b = len * 5 + Fetch32(s + len - 4);
    std::uint32_t c = 9 + Fetch32(s + ((len >> 1) & 4));
    std::uint32_t d = len * 5;
    return Fmix(Mur(c, Mur(b, Mur(a, d))));
}

// Six reads placed from the start, middle and end. At length 24 they start at 0, 4, 8, 12, 16 and
// 20 without overlap; shorter inputs have some bytes read twice.
std::uint32_t Hash32Len13to24(const std::uint8_t* s, std::uint32_t len) {
    std::uint32_t a = Fetch32(s + (len >> 1) - 4);
    std::uint32_t b = Fetch32(s + 4);
    std::uint32_t c = Fetch32(s + len - 8);
    std::uint32_t d = Fetch32(s + (len >> 1));
    std::uint32_t e = Fetch32(s);
    std::uint32_t f = Fetch32(s + len - 4);
    std::uint32_t h = len;
    return Fmix(Mur(f, Mur(e, Mur(d, Mur(c, Mur(b, Mur(a, h)))))));
}

std::uint32_t Mix(std::uint32_t v) {
    return Rotate32(v * c1, 17) * c2;
}

}  // namespace

std::uint32_t CityHash::CityHash32(const std::uint8_t* s, std::size_t length) {
    const auto len = static_cast<std::uint32_t>(length);
    if (len <= 24) {
        if (len <= 4) {
            return Hash32Len0to4(s, len);
        }
        return len <= 12 ? Hash32Len5to12(s, len) : Hash32Len13to24(s, len);
    }

    std::uint32_t h = len;
    std::uint32_t g = c1 * len;
    std::uint32_t f = g;
    // The last 20 bytes are mixed in up front, so the loop needs no partial block at the end.
    const std::uint32_t a0 = Mix(Fetch32(s + len - 4));
    const std::uint32_t a1 = Mix(Fetch32(s + len - 8));
    const std::uint32_t a2 = Mix(Fetch32(s + len - 16));
    const std::uint32_t a3 = Mix(Fetch32(s + len - 12));
    const std::uint32_t a4 = Mix(Fetch32(s + len - 20));
    h ^= a0;
    h = Rotate32(h, 19);
    h = h * 5 + m;
    h ^= a2;
    h = Rotate32(h, 19);
    h = h * 5 + m;
    g ^= a1;
    g = Rotate32(g, 19);
    g = g * 5 + m;
    g ^= a3;
    g = Rotate32(g, 19);
    g = g * 5 + m;
    f += a4;
    f = Rotate32(f, 19);
    f = f * 5 + m;

    // Rounds down so that 1 to 20 bytes remain for the tail reads above: 40 bytes give one block,
    // 41 give two. Length is at least 25 here, so the count is never zero, which the do-while
    // relies on.
    std::size_t iters = (len - 1) / 20;
    const std::uint8_t* p = s;
    do {
        const std::uint32_t b0 = Mix(Fetch32(p));
        const std::uint32_t b1 = Fetch32(p + 4);
        const std::uint32_t b2 = Mix(Fetch32(p + 8));
        const std::uint32_t b3 = Mix(Fetch32(p + 12));
        const std::uint32_t b4 = Fetch32(p + 16);
        h ^= b0;
        h = Rotate32(h, 18);
        h = h * 5 + m;
        f += b1;
        f = Rotate32(f, 19);
        f = f * c1;
        g += b2;
        g = Rotate32(g, 18);
        g = g * 5 + m;
        h ^= b3 + b1;
        h = Rotate32(h, 19);
        h = h * 5 + m;
        g ^= b4;
        g = Bswap32(g) * 5;
        h += b4 * 5;
        h = Bswap32(h);
        f += b0;
        // new f = old g, new g = old h, new h = old f
        const std::uint32_t oldF = f;
        f = g;
        g = h;
        h = oldF;
        p += 20;
    } while (--iters != 0);

    g = Rotate32(g, 11) * c1;
    g = Rotate32(g, 17) * c1;
    f = Rotate32(f, 11) * c1;
    f = Rotate32(f, 17) * c1;
    h = Rotate32(h + g, 19);
    h = h * 5 + m;
    h = Rotate32(h, 17) * c1;
    h = Rotate32(h + f, 19);
    h = h * 5 + m;
    h = Rotate32(h, 17) * c1;
    return h;
}

std::uint32_t CityHash::CityHash32(const std::vector<std::uint8_t>& a_bytes) {
    return CityHash32(a_bytes.data(), a_bytes.size());
}

std::uint32_t CityHash::CityHash32(std::string_view a_text) {
    bool ascii = true;
    for (const char ch : a_text) {
        // ASCII bytes are the same in Latin-1, so plain text is hashed in place without a copy.
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        return CityHash32(reinterpret_cast<const std::uint8_t*>(a_text.data()), a_text.size());
    }
    const std::string latin1 = ToLatin1(a_text);
    return CityHash32(reinterpret_cast<const std::uint8_t*>(latin1.data()), latin1.size());
}

std::string ToLatin1(std::string_view a_utf8) {
    std::string out;
    out.reserve(a_utf8.size());
    for (std::size_t i = 0; i < a_utf8.size();) {
        // DecodeUtf8 moves i forward. The bytes C3 A9 (U+00E9) become the one byte 0xE9, while
        // U+20AC becomes "?".
        const char32_t cp = DecodeUtf8(a_utf8, i);  // an invalid byte gives U+FFFD
        out.push_back(cp <= 0xFF ? static_cast<char>(static_cast<unsigned char>(cp)) : '?');
    }
    return out;
}

}  // namespace kel::structure::external
