/*
 * Checks the 32, 64 and 128 bit CityHash functions, the Latin-1 conversion they apply to text, and
 * Adler-32. Expected results come from fixed values or from small models in this file that
 * recompute a result apart from the tested code. Pattern supplies repeatable bytes, and the tests
 * hash prefixes of them with lengths on both sides of the points where the algorithm changes its
 * path. The overloads for text, vector and pointer are compared with each other, so they cannot
 * drift apart.
 */
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/structure/external/CityHash.h"

namespace kel::structure::external {
namespace {

// These have to equal the constants of the tested hash: k2 is the CityHash64 of empty input, and
// k0 with k1 is the seed of a 128 bit hash of fewer than 16 bytes.
constexpr std::uint64_t k0 = 0xc3a5c85c97cb3127ull;
constexpr std::uint64_t k1 = 0xb492b66fbe98f273ull;
constexpr std::uint64_t k2 = 0x9ae16a3b2f90404full;
// The seeded golden values hold only for these seeds, so changing either means replacing all of
// those values.
constexpr std::uint64_t kSeed0 = 1234567;
constexpr uint128 kSeed128{kSeed0, k0};

std::vector<std::uint8_t> BytesOf(std::string_view a_text) {
    return {a_text.begin(), a_text.end()};
}

// Deterministic pseudo-random bytes (the generator of the reference CityHash test program).
std::vector<std::uint8_t> Pattern(std::size_t a_length) {
    std::vector<std::uint8_t> out(a_length);
    std::uint64_t a = 9;
    std::uint64_t b = 777;
    for (std::size_t i = 0; i < a_length; ++i) {
        // For i = 0 the sums are a = 9 + 777 = 786 and b = 777 + 786 = 1563, before the mixing.
        // Overflow wraps, as unsigned arithmetic defines. A byte depends on its index and the
        // earlier state but not on a_length, so Pattern(45) equals the first 45 bytes of
        // Pattern(300).
        a += b;
        b += a;
        a = (a ^ (a >> 41)) * k0;
        b = (b ^ (b >> 41)) * k0 + i;
        out[i] = static_cast<std::uint8_t>(b >> 37);
    }
    return out;
}

// Reads eight bytes as a little-endian number on any host. Going from index 7 down to 0 leaves
// a_p[0] in the lowest byte: 01 02 followed by six zeros gives 0x0201. The caller must have eight
// readable bytes.
std::uint64_t Fetch64(const std::uint8_t* a_p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) {
        v = (v << 8) | a_p[i];
    }
    return v;
}

// Mixes two 64 bit values into one. The order of the arguments matters, because a_high goes in a
// second time in the later step. The seeded CityHash64 forms are checked against this function.
std::uint64_t HashLen16(std::uint64_t a_low, std::uint64_t a_high) {
    constexpr std::uint64_t kMul = 0x9ddfea08eb382d69ull;
    std::uint64_t a = (a_low ^ a_high) * kMul;
    a ^= a >> 47;
    std::uint64_t b = (a_high ^ a) * kMul;
    b ^= b >> 47;
    b *= kMul;
    return b;
}

// a_s must lie between 1 and 31, since a shift by 32 is undefined for a 32 bit value; the model
// uses 17 and 19.
std::uint32_t Rotr32(std::uint32_t a_v, int a_s) {
    return (a_v >> a_s) | (a_v << (32 - a_s));
}

// Independent model of the CityHash32 branch for inputs of 0 to 4 bytes.
std::uint32_t Reference32Len0to4(const std::vector<std::uint8_t>& a_bytes) {
    constexpr std::uint32_t c1 = 0xcc9e2d51u;
    constexpr std::uint32_t c2 = 0x1b873593u;
    constexpr std::uint32_t m = 0xe6546b64u;
    // Scrambles a and folds it into the running hash h. Both are taken by value, so the calls can
    // be nested.
    const auto mur = [&](std::uint32_t a, std::uint32_t h) {
        a *= c1;
        a = Rotr32(a, 17);
        a *= c2;
        h ^= a;
        h = Rotr32(h, 19);
        return h * 5 + m;
    };
    std::uint32_t b = 0;
    std::uint32_t c = 9;
    for (const std::uint8_t byte : a_bytes) {
        // The cast to a signed byte comes first, so high bytes are sign extended. For the single
        // byte 0x80, b becomes 0xFFFFFF80 and c becomes 9 ^ 0xFFFFFF80 = 0xFFFFFF89; an unsigned
        // reading would add 0x80 and give another hash.
        b = b * c1 + static_cast<std::uint32_t>(static_cast<std::int8_t>(byte));
        c ^= b;
    }
    // The inner call folds the length into c, the outer one then folds in b. With no bytes at all,
    // b = 0 and c = 9 still go through both rounds.
    std::uint32_t h = mur(b, mur(static_cast<std::uint32_t>(a_bytes.size()), c));
    // The closing shifts and multiplications spread the high bits over the whole word.
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

TEST(CityHash32Test, MatchesKnownValues) {
    struct Case {
        std::string_view text;
        std::uint32_t expected;
    };
    const std::vector<Case> cases = {
        {"", 0xdc56d17au},
        {"Range", 1939182578u},
        {"Damage.Level1", 734601787u},
        {"Council.Gladius", 48673792u},
    };
    for (const Case& c : cases) {
        // Text is hashed through its Latin-1 bytes, which for ASCII are the bytes of the string
        // itself, so all three forms must agree on these cases.
        EXPECT_EQ(CityHash::CityHash32(c.text), c.expected) << c.text;
        EXPECT_EQ(CityHash::CityHash32(BytesOf(c.text)), c.expected) << c.text;
        EXPECT_EQ(CityHashExtension::GetCityHash32(c.text), c.expected) << c.text;
    }
}

TEST(CityHash32Test, ShortInputsCountHighBytesAsSigned) {
    // Lengths 1 to 4 are covered, each with at least one byte of 0x80 or more, where signed and
    // unsigned readings part. They are passed as bytes, so no text conversion touches the pair
    // 0xC3 0xA9.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {0x80}, {0xFF}, {0x41, 0xE9}, {0xC3, 0xA9, 0x7F}, {0x00, 0x80, 0xFE, 0xFF},
    };
    for (const auto& bytes : cases) {
        EXPECT_EQ(CityHash::CityHash32(bytes), Reference32Len0to4(bytes)) << bytes.size();
    }
}

TEST(CityHash32Test, LengthsAroundBranchBoundariesGiveDistinctValues) {
    const std::vector<std::uint8_t> data = Pattern(45);
    std::set<std::uint32_t> seen;
    // The pairs 4 and 5, 12 and 13, 24 and 25 sit on both sides of a change of branch. The insert
    // reports false on a value already seen, which exposes two lengths with an equal hash.
    for (const std::size_t length : {4, 5, 12, 13, 24, 25, 45}) {
        EXPECT_TRUE(seen.insert(CityHash::CityHash32(data.data(), length)).second) << length;
    }
}

TEST(CityHashTextTest, CharactersAboveLatin1HashAsQuestionMark) {
    // U+0101 takes two bytes in UTF-8 but counts as a single "?". U+00E9, which Latin-1 can hold,
    // becomes the one byte 0xE9.
    EXPECT_EQ(CityHash::CityHash32("x\u0101y"), CityHash::CityHash32("x?y"));
    EXPECT_EQ(CityHash::CityHash32("\u00e9"),
              CityHash::CityHash32(std::vector<std::uint8_t>{0xE9}));

    // The text stays longer than 16 bytes after conversion, so the unseeded 128 bit hash takes its
    // seed from the text. It holds a character Latin-1 has and one it lacks, so each overload has
    // to convert before hashing.
    const std::string_view text = "caf\u00e9 \u0101 long enough to pass sixteen bytes";
    const std::vector<std::uint8_t> latin1 = BytesOf(ToLatin1(text));
    EXPECT_EQ(CityHash::CityHash64(text), CityHash::CityHash64(latin1));
    EXPECT_EQ(CityHash::CityHash64(text, kSeed0), CityHash::CityHash64(latin1, kSeed0));
    EXPECT_EQ(CityHash::CityHash64(text, kSeed0, k0), CityHash::CityHash64(latin1, kSeed0, k0));
    EXPECT_EQ(CityHash::CityHash128(text), CityHash::CityHash128(latin1));
    EXPECT_EQ(CityHash::CityHash128(text, kSeed128), CityHash::CityHash128(latin1, kSeed128, 0));
    EXPECT_EQ(CityHashExtension::GetCityHash64(text), CityHash::CityHash64(latin1));
    EXPECT_EQ(CityHashExtension::GetCityHash64(text, kSeed0), CityHash::CityHash64(latin1, kSeed0));
    EXPECT_EQ(CityHashExtension::GetCityHash64(text, kSeed0, k0),
              CityHash::CityHash64(latin1, kSeed0, k0));
    EXPECT_EQ(CityHashExtension::GetCityHash128(text), CityHash::CityHash128(latin1));
    EXPECT_EQ(CityHashExtension::GetCityHash128(text, kSeed128),
              CityHash::CityHash128(latin1, kSeed128, 0));
}

TEST(ToLatin1Test, EncodesUtf8AsIso88591) {
    struct Case {
        std::string_view utf8;
        std::string expected;
    };
    // A valid character above U+00FF gives one "?" however many bytes it takes, as U+1F600 does
    // with four. Malformed input gives one "?" per byte here: C0 AF gives two and the encoded
    // surrogate ED A0 80 gives three. The literal with 0xFF is split because the hex escape would
    // otherwise take in the following "a" as a digit.
    const std::vector<Case> cases = {
        {"", ""},
        {"plain ASCII", "plain ASCII"},
        {"caf\u00e9\u00ff", "caf\xE9\xFF"},
        {"a\u0101\u20acb", "a??b"},
        {"\U0001F600", "?"},
        {"\xFF"
         "a",
         "?a"},
        {"\xC3", "?"},
        {"\xC0\xAF", "??"},
        {"\xED\xA0\x80", "???"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToLatin1(c.utf8), c.expected) << c.utf8;
    }
}

TEST(CityHash64Test, EmptyInputGivesPublishedValues) {
    const std::vector<std::uint8_t> empty;
    EXPECT_EQ(CityHash::CityHash64(empty), k2);
    // A null pointer is accepted when the length is zero.
    EXPECT_EQ(CityHash::CityHash64(nullptr, 0), k2);
    // With one seed the empty hash is HashLen16(k2 - k2, kSeed0), so its first argument is 0.
    EXPECT_EQ(CityHash::CityHash64(empty, kSeed0), 0x75106db890237a4aull);
    EXPECT_EQ(CityHash::CityHash64(empty, kSeed0, k0), 0x3feac5f636039766ull);
    EXPECT_EQ(CityHash::CityHash128(empty),
              (uint128{0x3df09dfc64c09a2bull, 0x3cb540c392e51e29ull}));
    EXPECT_EQ(CityHash::CityHash128(empty, kSeed128, 0),
              (uint128{0x06b56343feac0663ull, 0x5b7bc50fd8e8ad92ull}));
}

TEST(CityHash64Test, MatchesGoldenValuesAcrossLengthClasses) {
    struct Case {
        std::size_t length;
        std::uint64_t expected;
    };
    // The lengths lie at and around 16, 32, 64 and 128, and 300 needs several rounds of the long
    // path.
    const std::vector<Case> cases = {
        {1, 0xf592025a96e41782ull},   {3, 0x87cbba12f9cfba24ull},   {4, 0x0bbd10179d5f1bb5ull},
        {8, 0xec8e16f499899345ull},   {15, 0x1069c03a33af7ab1ull},  {16, 0xb16cbeb13d01a441ull},
        {17, 0xc5aa7ea87bfee0c4ull},  {32, 0xdfd34f271d38b837ull},  {33, 0x1b0c9524abb4f39full},
        {64, 0x2c4b8589f2e6f719ull},  {65, 0xb75b0f2c52c8896aull},  {127, 0xf9e32c2ef13b2a80ull},
        {128, 0x280a58e5e0296ea3ull}, {129, 0x8c9c117bdcf04da6ull}, {300, 0x9f1c16d6710c4da2ull},
    };
    const std::vector<std::uint8_t> data = Pattern(300);
    for (const Case& c : cases) {
        // The vector ends exactly at the length, while the pointer form reads from the 300 byte
        // buffer. They agree only if bytes beyond the length have no influence.
        const std::vector<std::uint8_t> prefix(data.begin(), data.begin() + c.length);
        EXPECT_EQ(CityHash::CityHash64(prefix), c.expected) << c.length;
        EXPECT_EQ(CityHash::CityHash64(data.data(), c.length), c.expected) << c.length;
    }
}

TEST(CityHash64Test, SeededFormsEqualTheirDefinitions) {
    const std::vector<std::uint8_t> data = Pattern(300);
    for (const std::size_t length : {0, 3, 16, 17, 32, 33, 64, 65, 128, 300}) {
        const std::vector<std::uint8_t> prefix(data.begin(), data.begin() + length);
        const std::uint64_t plain = CityHash::CityHash64(prefix);
        // The first seed is subtracted from the plain hash and the second is mixed in. The form
        // with one seed is thus the form with two seeds where k2 is the first; the subtraction may
        // wrap.
        EXPECT_EQ(CityHash::CityHash64(prefix, kSeed0), HashLen16(plain - k2, kSeed0)) << length;
        EXPECT_EQ(CityHash::CityHash64(prefix, kSeed0, k1), HashLen16(plain - kSeed0, k1))
            << length;
        EXPECT_EQ(CityHash::CityHash64(data.data(), length, kSeed0),
                  CityHash::CityHash64(prefix, kSeed0))
            << length;
        EXPECT_EQ(CityHash::CityHash64(data.data(), length, kSeed0, k1),
                  CityHash::CityHash64(prefix, kSeed0, k1))
            << length;
    }
}

TEST(CityHash128Test, MatchesGoldenValuesAcrossLengthClasses) {
    struct Case {
        std::size_t length;
        uint128 unseeded;
        uint128 seeded;
    };
    // Lengths 15 and 16 separate the two ways of choosing the seed. The unseeded hash spends 16
    // bytes on its seed, so 143 and 144 leave 127 and 128 bytes for it, the same border that the
    // seeded form meets at 127 and 128.
    const std::vector<Case> cases = {
        {15,
         {0xf33d5648d96c4eb5ull, 0xd41bfd40217d1ee8ull},
         {0x8d2c52ca0652d17bull, 0xc5e69bced94f8962ull}},
        {16,
         {0xec7453ca20087b1full, 0xffeefd387b3eec2full},
         {0xba5861d89e141b7aull, 0xa4cacc1ddfc5e118ull}},
        {17,
         {0x599c884705619bd9ull, 0xf9bed04814d6a43eull},
         {0x73f3e59e85837279ull, 0xfc9808ddd7baa72bull}},
        {127,
         {0x1e118e61bfe0dc09ull, 0x566bca31ff0a275dull},
         {0x2efbde6f92d3e098ull, 0x2aca0753ea1df3b1ull}},
        {128,
         {0xc1b4b2f938040ff8ull, 0x2582ae6f0a4f905eull},
         {0xcaf5b94cc0468833ull, 0xe28affd795366d54ull}},
        {143,
         {0x122efd899892ef26ull, 0x48732e0ed11acd14ull},
         {0xd5c4378d546d612dull, 0xd96567c3eb5295d5ull}},
        {144,
         {0xa6367bc599a4cb32ull, 0x47deef7f02860e70ull},
         {0x7f1c1648830a2d25ull, 0x509f40841bb19a68ull}},
        {145,
         {0x6e75d28db87dbae5ull, 0xcbb4106656cedd32ull},
         {0x6f759d2c7d6f3748ull, 0x7254bfd3c46945c1ull}},
        {300,
         {0x740805aeef5a5621ull, 0x40d7a502f757ea66ull},
         {0xcda766cb55fbf2c7ull, 0xa721d8277716f8a9ull}},
    };
    const std::vector<std::uint8_t> data = Pattern(300);
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> prefix(data.begin(), data.begin() + c.length);
        EXPECT_EQ(CityHash::CityHash128(prefix), c.unseeded) << c.length;
        EXPECT_EQ(CityHash::CityHash128(data.data(), c.length), c.unseeded) << c.length;
        EXPECT_EQ(CityHash::CityHash128(prefix, kSeed128, 0), c.seeded) << c.length;
        EXPECT_EQ(CityHash::CityHash128(data.data(), c.length, kSeed128), c.seeded) << c.length;
    }
}

TEST(CityHash128Test, UnseededFormDerivesSeedFromLength) {
    const std::vector<std::uint8_t> data = Pattern(300);
    // Below 16 bytes there is too little data to form a seed, so the constants k0 and k1 stand in
    // and all the bytes are hashed.
    for (const std::size_t length : {0, 1, 15}) {
        EXPECT_EQ(CityHash::CityHash128(data.data(), length),
                  CityHash::CityHash128(data.data(), length, uint128{k0, k1}))
            << length;
    }
    for (const std::size_t length : {16, 17, 143, 144, 300}) {
        // From 16 bytes on, the first eight bytes are the low half of the seed and the next eight
        // plus k0 are the high half. Only the rest is hashed: length 16 leaves an empty rest,
        // length 144 leaves 128 bytes.
        const uint128 seed{Fetch64(data.data()), Fetch64(data.data() + 8) + k0};
        EXPECT_EQ(CityHash::CityHash128(data.data(), length),
                  CityHash::CityHash128(data.data() + 16, length - 16, seed))
            << length;
    }
}

TEST(CityHash128Test, StartOffsetSkipsLeadingBytes) {
    const std::vector<std::uint8_t> data = Pattern(200);
    // The starts range from skipping one byte to leaving just one of the 200.
    for (const std::size_t start : {1, 16, 72, 199}) {
        EXPECT_EQ(CityHash::CityHash128(data, kSeed128, start),
                  CityHash::CityHash128(data.data() + start, data.size() - start, kSeed128))
            << start;
    }
    const uint128 nothing = CityHash::CityHash128(nullptr, 0, kSeed128);
    // A start at or past the end counts as empty input. For a start of 205 a plain size - start
    // would wrap to a huge length.
    EXPECT_EQ(CityHash::CityHash128(data, kSeed128, data.size()), nothing);
    EXPECT_EQ(CityHash::CityHash128(data, kSeed128, data.size() + 5), nothing);
}

// Adler-32 with a reduction after every byte, to check the batched reductions.
std::int32_t ReferenceAdler32(const std::vector<std::uint8_t>& a_bytes) {
    std::uint32_t sum1 = 1;
    std::uint32_t sum2 = 0;
    for (const std::uint8_t byte : a_bytes) {
        // sum1 is updated first because sum2 adds its new value. After the single byte 97 both
        // sums are 98. With no bytes sum1 keeps its 1, so the checksum of empty data is 1.
        sum1 = (sum1 + byte) % 65521;
        sum2 = (sum2 + sum1) % 65521;
    }
    return static_cast<std::int32_t>((sum2 << 16) | sum1);
}

TEST(Adler32Test, ChecksumsBytes) {
    EXPECT_EQ(Adler32::ComputeChecksum(BytesOf("Wikipedia")), 0x11E60398);
    EXPECT_EQ(Adler32::ComputeChecksum(std::vector<std::uint8_t>{}), 1);
    // Null data with a nonzero count gives 0, which differs from the 1 of empty data.
    EXPECT_EQ(Adler32::ComputeChecksum(nullptr, 0, 10), 0);

    const std::vector<std::uint8_t> framed = BytesOf("--Wikipedia--");
    // Offset 2 and count 9 cut "Wikipedia" out of its dashes, so the sum must match the first one.
    EXPECT_EQ(Adler32::ComputeChecksum(framed.data(), 2, 9), 0x11E60398);

    // The largest byte value repeated this often would take an unreduced sum2 to about 51 billion,
    // far beyond 32 bits, so a batch that reduces too late shows up.
    const std::vector<std::uint8_t> ones(20000, 0xFF);
    EXPECT_EQ(Adler32::ComputeChecksum(ones), ReferenceAdler32(ones));
    // 300 bytes of 0xFF give sum1 = 76501 mod 65521 = 10980 and sum2 = 11513550 mod 65521 = 47375.
    // As sum2 is above 32767, the top bit is set and the signed result is negative.
    const std::int32_t highBit = ReferenceAdler32(std::vector<std::uint8_t>(300, 0xFF));
    ASSERT_LT(highBit, 0);
    EXPECT_EQ(Adler32::ComputeChecksum(std::vector<std::uint8_t>(300, 0xFF)), highBit);
}

TEST(Adler32Test, ChecksumsTextAsUtf16LittleEndian) {
    struct Case {
        std::string_view utf8;
        std::vector<std::uint8_t> utf16;
    };
    // Text is summed as UTF-16 with the low byte first, so ASCII letters gain a zero byte. U+1F600
    // becomes the surrogate pair D83D DE00, stored as 3D D8 00 DE. A malformed byte becomes U+FFFD
    // here, not the "?" of the hash functions.
    const std::vector<Case> cases = {
        {"", {}},
        {"Wikipedia", {'W', 0, 'i', 0, 'k', 0, 'i', 0, 'p', 0, 'e', 0, 'd', 0, 'i', 0, 'a', 0}},
        {"\u00e9\u20ac", {0xE9, 0x00, 0xAC, 0x20}},
        {"a\U0001F600", {'a', 0, 0x3D, 0xD8, 0x00, 0xDE}},
        {"\xFF", {0xFD, 0xFF}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Adler32::ComputeChecksum(c.utf8), ReferenceAdler32(c.utf16)) << c.utf8;
    }
}

}  // namespace
}  // namespace kel::structure::external
