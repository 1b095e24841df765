/*
 * Hashes byte ranges to 64 or 128 bits along a path chosen by length. For 64 bits, inputs up to 64
 * bytes take one-shot functions that read words from both ends, while longer ones mix their tail
 * first and then run 64-byte rounds. For 128 bits, fewer than 128 bytes go to CityMurmur, and
 * longer input runs the same rounds in pairs before its tail. The seeded, vector and text
 * overloads funnel into these paths, text after reduction to Latin-1. No state outlives a call,
 * and arithmetic wraps modulo 2^64.
 */
#include <string>
#include <utility>

#include "core/structure/external/CityHash.h"

namespace kel::structure::external {
namespace {

// The multipliers are odd, so multiplying by one modulo 2^64 maps distinct values to distinct
// values. Changing one changes the hashes built on it.
constexpr std::uint64_t k0 = 0xc3a5c85c97cb3127ull;
constexpr std::uint64_t k1 = 0xb492b66fbe98f273ull;
constexpr std::uint64_t k2 = 0x9ae16a3b2f90404full;
constexpr std::uint64_t kMul = 0x9ddfea08eb382d69ull;

using Pair64 = std::pair<std::uint64_t, std::uint64_t>;

// Starts at the highest byte and shifts it up, which reads the eight bytes as little-endian on any
// machine.
std::uint64_t Fetch64(const std::uint8_t* a_p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) {
        v = (v << 8) | a_p[i];
    }
    return v;
}

std::uint64_t Fetch32(const std::uint8_t* a_p) {
    return static_cast<std::uint64_t>(a_p[0]) | (static_cast<std::uint64_t>(a_p[1]) << 8) |
           (static_cast<std::uint64_t>(a_p[2]) << 16) | (static_cast<std::uint64_t>(a_p[3]) << 24);
}

std::uint64_t Rotate(std::uint64_t a_v, int a_shift) {
    return a_shift == 0 ? a_v : (a_v >> a_shift) | (a_v << (64 - a_shift));
}

// Takes bytes from the low end and pushes them in from the right: 0x0102030405060708 becomes
// 0x0807060504030201.
std::uint64_t Bswap64(std::uint64_t a_v) {
    std::uint64_t r = 0;
    for (int i = 0; i < 8; ++i) {
        r = (r << 8) | ((a_v >> (8 * i)) & 0xffu);
    }
    return r;
}

// Folds the top 17 bits into the lowest ones, since a multiplication carries changes only upwards.
std::uint64_t ShiftMix(std::uint64_t a_v) {
    return a_v ^ (a_v >> 47);
}

std::uint64_t HashLen16(std::uint64_t a_u, std::uint64_t a_v, std::uint64_t a_mul) {
    std::uint64_t a = (a_u ^ a_v) * a_mul;
    a ^= a >> 47;
    std::uint64_t b = (a_v ^ a) * a_mul;
    b ^= b >> 47;
    b *= a_mul;
    return b;
}

// Hash128to64 of (low = a_u, high = a_v).
std::uint64_t HashLen16(std::uint64_t a_u, std::uint64_t a_v) {
    return HashLen16(a_u, a_v, kMul);
}

// Splits by length so that no read passes the end, and returns k2 for empty input without touching
// the pointer. The multiplier k2 + 2 * len stays odd and makes the length part of the result.
std::uint64_t HashLen0to16(const std::uint8_t* a_s, std::size_t a_len) {
    if (a_len >= 8) {
        const std::uint64_t mul = k2 + a_len * 2;
        const std::uint64_t a = Fetch64(a_s) + k2;
        // Overlaps the first read for lengths under 16; at 8 both reads see the same bytes.
        const std::uint64_t b = Fetch64(a_s + a_len - 8);
        const std::uint64_t c = Rotate(b, 37) * mul + a;
        const std::uint64_t d = (Rotate(a, 25) + b) * mul;
        return HashLen16(c, d, mul);
    }
    if (a_len >= 4) {
        const std::uint64_t mul = k2 + a_len * 2;
        const std::uint64_t a = Fetch32(a_s);
        // Values are 64 bits wide here, so shifting the 32-bit word by 3 loses nothing, and the
        // added length fits beside it.
        return HashLen16(a_len + (a << 3), Fetch32(a_s + a_len - 4), mul);
    }
    if (a_len > 0) {
        // First, middle and last byte cover lengths 1 to 3: one byte is read three times, two
        // bytes give s[0], s[1], s[1], and three give each byte once.
        const std::uint8_t a = a_s[0];
        const std::uint8_t b = a_s[a_len >> 1];
        const std::uint8_t c = a_s[a_len - 1];
        const std::uint32_t y =
            static_cast<std::uint32_t>(a) + (static_cast<std::uint32_t>(b) << 8);
        const std::uint32_t z =
            static_cast<std::uint32_t>(a_len) + (static_cast<std::uint32_t>(c) << 2);
        return ShiftMix(y * k2 ^ z * k0) * k2;
    }
    return k2;
}

// Reads the first 16 and the last 16 bytes. They overlap up to length 31 and just meet at 32;
// below 16 these reads would leave the input.
std::uint64_t HashLen17to32(const std::uint8_t* a_s, std::size_t a_len) {
    const std::uint64_t mul = k2 + a_len * 2;
    const std::uint64_t a = Fetch64(a_s) * k1;
    const std::uint64_t b = Fetch64(a_s + 8);
    const std::uint64_t c = Fetch64(a_s + a_len - 8) * mul;
    const std::uint64_t d = Fetch64(a_s + a_len - 16) * k2;
    return HashLen16(Rotate(a + b, 43) + Rotate(c, 30) + d, a + Rotate(b + k2, 18) + c, mul);
}

// Mixes four words into a pair of seeds using only additions and rotations, so it is cheap but
// weak alone; callers mix the pair further before returning a hash.
Pair64 WeakHashLen32WithSeeds(std::uint64_t a_w, std::uint64_t a_x, std::uint64_t a_y,
                              std::uint64_t a_z, std::uint64_t a_a, std::uint64_t a_b) {
    a_a += a_w;
    a_b = Rotate(a_b + a_a + a_z, 21);
    const std::uint64_t c = a_a;
    a_a += a_x;
    a_a += a_y;
    a_b += Rotate(a_a, 44);
    return {a_a + a_z, a_b + c};
}

Pair64 WeakHashLen32WithSeeds(const std::uint8_t* a_s, std::uint64_t a_a, std::uint64_t a_b) {
    return WeakHashLen32WithSeeds(Fetch64(a_s), Fetch64(a_s + 8), Fetch64(a_s + 16),
                                  Fetch64(a_s + 24), a_a, a_b);
}

// Reads the first 32 and the last 32 bytes, which overlap below length 64. The byte swaps bring
// the well-mixed high bits of a product down to where the next multiplication can spread them.
std::uint64_t HashLen33to64(const std::uint8_t* a_s, std::size_t a_len) {
    const std::uint64_t mul = k2 + a_len * 2;
    std::uint64_t a = Fetch64(a_s) * k2;
    std::uint64_t b = Fetch64(a_s + 8);
    const std::uint64_t c = Fetch64(a_s + a_len - 24);
    const std::uint64_t d = Fetch64(a_s + a_len - 32);
    const std::uint64_t e = Fetch64(a_s + 16) * k2;
    const std::uint64_t f = Fetch64(a_s + 24) * 9;
    const std::uint64_t g = Fetch64(a_s + a_len - 8);
    const std::uint64_t h = Fetch64(a_s + a_len - 16) * mul;
    const std::uint64_t u = Rotate(a + g, 43) + (Rotate(b, 30) + c) * 9;
    const std::uint64_t v = ((a + g) ^ d) + f + 1;
    const std::uint64_t w = Bswap64((u + v) * mul) + h;
    const std::uint64_t x = Rotate(e + f, 42) + c;
    const std::uint64_t y = (Bswap64((v + w) * mul) + g) * mul;
    const std::uint64_t z = e + f + c;
    a = Bswap64((x + z) * mul + y) + b;
    b = ShiftMix((z + a) * mul + d + h) * mul;
    return b + x;
}

// One 64-byte round of the long-input loop shared by CityHash64 and CityHash128.
void Round64(const std::uint8_t* a_s, std::uint64_t& a_x, std::uint64_t& a_y, std::uint64_t& a_z,
             Pair64& a_v, Pair64& a_w) {
    // The statements depend on their order: x is updated before v uses it, and z and y before w
    // does. Both 32-byte halves go through the weak mixer, and the words at offsets 8, 16, 40 and
    // 48 are also added directly.
    a_x = Rotate(a_x + a_y + a_v.first + Fetch64(a_s + 8), 37) * k1;
    a_y = Rotate(a_y + a_v.second + Fetch64(a_s + 48), 42) * k1;
    a_x ^= a_w.second;
    a_y += a_v.first + Fetch64(a_s + 40);
    a_z = Rotate(a_z + a_w.first, 33) * k1;
    a_v = WeakHashLen32WithSeeds(a_s, a_v.second * k1, a_x + a_w.first);
    a_w = WeakHashLen32WithSeeds(a_s + 32, a_z + a_w.second, a_y + Fetch64(a_s + 16));
    std::swap(a_z, a_x);
}

uint128 CityMurmur(const std::uint8_t* a_s, std::size_t a_len, uint128 a_seed) {
    std::uint64_t a = a_seed.Low;
    std::uint64_t b = a_seed.High;
    std::uint64_t c = 0;
    std::uint64_t d = 0;
    if (a_len <= 16) {
        a = ShiftMix(a * k1) * k1;
        c = b * k1 + HashLen0to16(a_s, a_len);
        // Reads eight bytes only when they exist; shorter input uses c, which already holds its
        // hash.
        d = ShiftMix(a + (a_len >= 8 ? Fetch64(a_s) : c));
    } else {
        // The last 16 bytes go in before the loop, so the loop may stop at a block boundary.
        c = HashLen16(Fetch64(a_s + a_len - 8) + k1, a);
        d = HashLen16(b + a_len, c + Fetch64(a_s + a_len - 16));
        a += d;
        const std::uint8_t* p = a_s;
        // Length 40 leaves 24, then 8, then 0: two rounds cover bytes 0 to 31 and the earlier tail
        // reads covered 24 to 39.
        std::size_t left = a_len - 16;
        do {
            a ^= ShiftMix(Fetch64(p) * k1) * k1;
            a *= k1;
            b ^= a;
            c ^= ShiftMix(Fetch64(p + 8) * k1) * k1;
            c *= k1;
            d ^= c;
            p += 16;
            // Clamped at zero because the unsigned count would wrap and keep the loop running.
            left = left > 16 ? left - 16 : 0;
        } while (left > 0);
    }
    a = HashLen16(a, c);
    b = HashLen16(d, b);
    return {a ^ b, HashLen16(b, a)};
}

// The view points into a_text or a_storage, so both must outlive it. Callers therefore keep the
// storage in a local next to the view.
std::string_view Latin1View(std::string_view a_text, std::string& a_storage) {
    for (const char ch : a_text) {
        if (static_cast<unsigned char>(ch) >= 0x80) {
            a_storage = ToLatin1(a_text);
            return a_storage;
        }
    }
    return a_text;
}

const std::uint8_t* Bytes(std::string_view a_text) {
    return reinterpret_cast<const std::uint8_t*>(a_text.data());
}

}  // namespace

std::uint64_t CityHash::CityHash64(const std::uint8_t* a_data, std::size_t a_length) {
    const std::uint8_t* s = a_data;
    std::size_t len = a_length;
    if (len <= 32) {
        return len <= 16 ? HashLen0to16(s, len) : HashLen17to32(s, len);
    }
    if (len <= 64) {
        return HashLen33to64(s, len);
    }

    // The tail is hashed first; the loop then keeps 56 bytes of state in v, w, x, y and z.
    std::uint64_t x = Fetch64(s + len - 40);
    std::uint64_t y = Fetch64(s + len - 16) + Fetch64(s + len - 56);
    std::uint64_t z = HashLen16(Fetch64(s + len - 48) + len, Fetch64(s + len - 24));
    Pair64 v = WeakHashLen32WithSeeds(s + len - 64, len, z);
    Pair64 w = WeakHashLen32WithSeeds(s + len - 32, y + k1, x);
    x = x * k1 + Fetch64(s);

    // Rounds down to whole blocks and leaves 1 to 64 bytes to the tail reads: 65 and 128 both give
    // 64, and 129 gives 128. Length is above 64 here, so the do-while starts with at least one
    // block.
    len = (len - 1) & ~static_cast<std::size_t>(63);
    do {
        Round64(s, x, y, z, v, w);
        s += 64;
        len -= 64;
    } while (len != 0);
    return HashLen16(HashLen16(v.first, w.first) + ShiftMix(y) * k1 + z,
                     HashLen16(v.second, w.second) + x);
}

std::uint64_t CityHash::CityHash64(const std::uint8_t* a_data, std::size_t a_length,
                                   std::uint64_t a_seed) {
    // One seed is the two-seed form with k2 as the first, so the result differs from the unseeded
    // hash even for seed 0.
    return CityHash64(a_data, a_length, k2, a_seed);
}

std::uint64_t CityHash::CityHash64(const std::uint8_t* a_data, std::size_t a_length,
                                   std::uint64_t a_seed0, std::uint64_t a_seed1) {
    // Seeds enter only after the bytes are hashed, so inputs with the same unseeded hash also
    // collide under any seeds.
    return HashLen16(CityHash64(a_data, a_length) - a_seed0, a_seed1);
}

std::uint64_t CityHash::CityHash64(const std::vector<std::uint8_t>& a_bytes) {
    return CityHash64(a_bytes.data(), a_bytes.size());
}

std::uint64_t CityHash::CityHash64(const std::vector<std::uint8_t>& a_bytes, std::uint64_t a_seed) {
    return CityHash64(a_bytes.data(), a_bytes.size(), a_seed);
}

std::uint64_t CityHash::CityHash64(const std::vector<std::uint8_t>& a_bytes, std::uint64_t a_seed0,
                                   std::uint64_t a_seed1) {
    return CityHash64(a_bytes.data(), a_bytes.size(), a_seed0, a_seed1);
}

std::uint64_t CityHash::CityHash64(std::string_view a_text) {
    std::string storage;
    const std::string_view latin1 = Latin1View(a_text, storage);
    return CityHash64(Bytes(latin1), latin1.size());
}

std::uint64_t CityHash::CityHash64(std::string_view a_text, std::uint64_t a_seed) {
    std::string storage;
    const std::string_view latin1 = Latin1View(a_text, storage);
    return CityHash64(Bytes(latin1), latin1.size(), a_seed);
}

std::uint64_t CityHash::CityHash64(std::string_view a_text, std::uint64_t a_seed0,
                                   std::uint64_t a_seed1) {
    std::string storage;
    const std::string_view latin1 = Latin1View(a_text, storage);
    return CityHash64(Bytes(latin1), latin1.size(), a_seed0, a_seed1);
}

uint128 CityHash::CityHash128(const std::uint8_t* a_data, std::size_t a_length, uint128 a_seed) {
    const std::uint8_t* s = a_data;
    std::size_t len = a_length;
    // The setup below reads up to byte 95 and the loop takes 128 bytes at once, so shorter input
    // must leave here.
    if (len < 128) {
        return CityMurmur(s, len, a_seed);
    }

    Pair64 v;
    Pair64 w;
    std::uint64_t x = a_seed.Low;
    std::uint64_t y = a_seed.High;
    std::uint64_t z = len * k1;
    v.first = Rotate(y ^ k1, 49) * k1 + Fetch64(s);
    v.second = Rotate(v.first, 42) * k1 + Fetch64(s + 8);
    w.first = Rotate(y + z, 35) * k1 + x;
    w.second = Rotate(x + Fetch64(s + 88), 53) * k1;

    do {
        Round64(s, x, y, z, v, w);
        s += 64;
        Round64(s, x, y, z, v, w);
        s += 64;
        len -= 128;
    } while (len >= 128);
    x += Rotate(v.first + z, 49) * k0;
    y = y * k0 + Rotate(w.second, 37);
    z = z * k0 + Rotate(w.first, 27);
    w.first *= 9;
    v.first *= k0;
    // Up to four 32-byte chunks from the end of the remaining tail.
    for (std::size_t tailDone = 0; tailDone < len;) {
        tailDone += 32;
        y = Rotate(x + y, 42) * k0 + v.second;
        // The last chunk may begin before s. With 40 bytes left the passes start at s + 8 and s -
        // 24; the latter rereads hashed bytes, which exist because at least 128 precede s. With
        // nothing left the loop is skipped.
        w.first += Fetch64(s + len - tailDone + 16);
        x = x * k0 + w.first;
        z += w.second + Fetch64(s + len - tailDone);
        w.second += v.first;
        v = WeakHashLen32WithSeeds(s + len - tailDone, v.first + z, v.second);
        v.first *= k0;
    }
    x = HashLen16(x, v.first);
    y = HashLen16(y + z, w.first);
    return {HashLen16(x + v.second, w.second) + y, HashLen16(x + w.second, y + v.second)};
}

uint128 CityHash::CityHash128(const std::uint8_t* a_data, std::size_t a_length) {
    // The first 16 bytes become the seed and only the rest is hashed; at exactly 16 the rest is
    // empty. Shorter input uses fixed seeds.
    if (a_length >= 16) {
        return CityHash128(a_data + 16, a_length - 16,
                           uint128{Fetch64(a_data), Fetch64(a_data + 8) + k0});
    }
    return CityHash128(a_data, a_length, uint128{k0, k1});
}

uint128 CityHash::CityHash128(const std::vector<std::uint8_t>& a_bytes) {
    return CityHash128(a_bytes.data(), a_bytes.size());
}

uint128 CityHash::CityHash128(const std::vector<std::uint8_t>& a_bytes, uint128 a_seed,
                              std::size_t a_start) {
    if (a_start >= a_bytes.size()) {
        // Null is fine with length 0, since that path ends in CityMurmur and HashLen0to16 without
        // reading a byte.
        return CityHash128(nullptr, 0, a_seed);
    }
    return CityHash128(a_bytes.data() + a_start, a_bytes.size() - a_start, a_seed);
}

uint128 CityHash::CityHash128(std::string_view a_text) {
    std::string storage;
    const std::string_view latin1 = Latin1View(a_text, storage);
    return CityHash128(Bytes(latin1), latin1.size());
}

uint128 CityHash::CityHash128(std::string_view a_text, uint128 a_seed) {
    std::string storage;
    const std::string_view latin1 = Latin1View(a_text, storage);
    return CityHash128(Bytes(latin1), latin1.size(), a_seed);
}

}  // namespace kel::structure::external
