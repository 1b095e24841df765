#pragma once
// CityHash version 1.1 (CityHash32, CityHash64, CityHash128 and their seeded forms).
//
// The text overloads hash the ISO-8859-1 bytes of the text: every character above
// U+00FF becomes "?". Texts in this code base are UTF-8; a byte sequence that is not
// valid UTF-8 contributes one "?" per offending byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kel::structure::external {

// A 128-bit hash value; equal when both halves are equal.
struct uint128 {
    std::uint64_t Low = 0;
    std::uint64_t High = 0;
    friend bool operator==(const uint128&, const uint128&) = default;
};

// The ISO-8859-1 encoding of a UTF-8 text ("?" for characters above U+00FF; a character
// outside the basic multilingual plane gives a single "?").
std::string ToLatin1(std::string_view a_utf8);

class CityHash {
public:
    static std::uint32_t CityHash32(const std::uint8_t* a_data, std::size_t a_length);
    static std::uint32_t CityHash32(const std::vector<std::uint8_t>& a_bytes);
    // Hashes the ISO-8859-1 bytes of the UTF-8 text.
    static std::uint32_t CityHash32(std::string_view a_text);

    static std::uint64_t CityHash64(const std::uint8_t* a_data, std::size_t a_length);
    static std::uint64_t CityHash64(const std::uint8_t* a_data, std::size_t a_length,
                                    std::uint64_t a_seed);
    static std::uint64_t CityHash64(const std::uint8_t* a_data, std::size_t a_length,
                                    std::uint64_t a_seed0, std::uint64_t a_seed1);
    static std::uint64_t CityHash64(const std::vector<std::uint8_t>& a_bytes);
    static std::uint64_t CityHash64(const std::vector<std::uint8_t>& a_bytes, std::uint64_t a_seed);
    static std::uint64_t CityHash64(const std::vector<std::uint8_t>& a_bytes, std::uint64_t a_seed0,
                                    std::uint64_t a_seed1);
    static std::uint64_t CityHash64(std::string_view a_text);
    static std::uint64_t CityHash64(std::string_view a_text, std::uint64_t a_seed);
    static std::uint64_t CityHash64(std::string_view a_text, std::uint64_t a_seed0,
                                    std::uint64_t a_seed1);

    static uint128 CityHash128(const std::uint8_t* a_data, std::size_t a_length);
    static uint128 CityHash128(const std::uint8_t* a_data, std::size_t a_length, uint128 a_seed);
    static uint128 CityHash128(const std::vector<std::uint8_t>& a_bytes);
    // Seeded hash of the bytes from `a_start` on (an offset past the end hashes nothing).
    static uint128 CityHash128(const std::vector<std::uint8_t>& a_bytes, uint128 a_seed,
                               std::size_t a_start);
    static uint128 CityHash128(std::string_view a_text);
    static uint128 CityHash128(std::string_view a_text, uint128 a_seed);
};

// The same hashes as extension-style helpers on text.
struct CityHashExtension {
    static std::uint32_t GetCityHash32(std::string_view a_text) {
        return CityHash::CityHash32(a_text);
    }
    static std::uint64_t GetCityHash64(std::string_view a_text) {
        return CityHash::CityHash64(a_text);
    }
    static std::uint64_t GetCityHash64(std::string_view a_text, std::uint64_t a_seed) {
        return CityHash::CityHash64(a_text, a_seed);
    }
    static std::uint64_t GetCityHash64(std::string_view a_text, std::uint64_t a_seed0,
                                       std::uint64_t a_seed1) {
        return CityHash::CityHash64(a_text, a_seed0, a_seed1);
    }
    static uint128 GetCityHash128(std::string_view a_text) { return CityHash::CityHash128(a_text); }
    static uint128 GetCityHash128(std::string_view a_text, uint128 a_seed) {
        return CityHash::CityHash128(a_text, a_seed);
    }
};

// The Adler-32 checksum (start value 1, modulus 65521), as a signed 32-bit value.
class Adler32 {
public:
    // Checksum of `a_length` bytes from `a_start`; null data gives 0.
    static std::int32_t ComputeChecksum(const std::uint8_t* a_data, std::size_t a_start,
                                        std::size_t a_length);
    static std::int32_t ComputeChecksum(const std::vector<std::uint8_t>& a_bytes);
    // Checksum of the text's UTF-16 little-endian encoding.
    static std::int32_t ComputeChecksum(std::string_view a_utf8);
};

}  // namespace kel::structure::external
