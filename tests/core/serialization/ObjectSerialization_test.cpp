/*
 * Round-trips boxed values through ObjectSerialization and pins its byte format, its refusals and
 * its size and depth limits. Tests that expect bytes go through Serialize, which unwraps the
 * optional result; tests of a refused write call SerializeToByteArray directly. Malformed input to
 * the reader shows up as an empty Box, not as an exception. Record codecs are registered by static
 * calls and stay registered, so the last test checks the unregistered behaviour before it
 * registers one.
 */
#include "core/serialization/ObjectSerialization.h"

#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

using kel::Box;
using kel::serialization::Bytes;
using kel::serialization::KeyArray;
using kel::serialization::ObjectSerialization;
using kel::serialization::SerializationException;
using kel::structure::Key;

namespace {

// value() throws when the writer gave no bytes, so an unexpected refusal fails the test here
// instead of passing empty input on to the reader.
Bytes Serialize(const Box& a_value) {
    return ObjectSerialization::SerializeToByteArray(a_value).value();
}

// Walks both namespace chains in step and ends at the first absent key. The hash is compared apart
// from the path because a key can carry a hash that was not computed from its text.
void ExpectSameKey(const Key& a_expected, const Key& a_actual) {
    ASSERT_EQ(a_expected.HasValue(), a_actual.HasValue());
    if (!a_expected.HasValue()) {
        return;
    }
    EXPECT_EQ(a_expected.FullPath(), a_actual.FullPath());
    EXPECT_EQ(a_expected.Hash(), a_actual.Hash());
    EXPECT_EQ(a_expected.NamespaceLess().FullPath(), a_actual.NamespaceLess().FullPath());
    ExpectSameKey(a_expected.Namespace(), a_actual.Namespace());
}

}  // namespace

TEST(ObjectSerialization, RoundTripsTheAllowedTypes) {
    EXPECT_EQ(ObjectSerialization::Deserialize(Serialize(Box(true))), Box(true));
    EXPECT_EQ(ObjectSerialization::Deserialize(Serialize(Box(false))), Box(false));
    EXPECT_EQ(ObjectSerialization::Deserialize(Serialize(Box(std::int32_t{-5}))),
              Box(std::int32_t{-5}));
    // The last character is two bytes in UTF-8, so this covers text whose byte count (6) differs
    // from its character count (5).
    EXPECT_EQ(ObjectSerialization::Deserialize(Serialize(Box(std::string("Rad \xc3\xa9")))),
              Box(std::string("Rad \xc3\xa9")));

    const Key council("Council");
    // The elements are a key in a namespace, a plain key, a key with an explicit hash above the
    // signed 32-bit range, and an absent key, which must keep its place in the array.
    const KeyArray keys = {Key("Gladius", council), Key("Range"), Key("", 4000000000u), Key()};
    const Box back = ObjectSerialization::Deserialize(Serialize(Box(keys)));
    const KeyArray* read = back.As<KeyArray>();
    // Both assertions guard the loop: the first its dereference, the second its index.
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ExpectSameKey(keys[i], (*read)[i]);
    }
}

TEST(ObjectSerialization, KeysAreRebuiltWithTheirStoredHash) {
    // A stored hash that differs from the computed one survives: it is not recomputed.
    const Key stored("Whatever", 42u, Key("Ns"));
    const Box back = ObjectSerialization::Deserialize(Serialize(Box(stored)));
    ASSERT_TRUE(back.Is<Key>());
    EXPECT_EQ(back.Get<Key>().Hash(), 42u);
    EXPECT_EQ(back.Get<Key>().FullPath(), "Ns.Whatever");
}

TEST(ObjectSerialization, GoldenBytesPinTheFormat) {
    // The header is four letters and a version byte; then come the type tag and the value, here
    // one byte each.
    const Bytes trueBytes = {'K', 'S', 'E', 'R', 1, 0x01, 0x01};
    EXPECT_EQ(Serialize(Box(true)), trueBytes);
    // Integers are written lowest byte first: -2 is 0xFFFFFFFE, so FE comes before the three FF
    // bytes.
    const Bytes numberBytes = {'K', 'S', 'E', 'R', 1, 0x02, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Serialize(Box(std::int32_t{-2})), numberBytes);
    // Key "b" (hash 7) under the namespace key "a" (hash 1).
    const Bytes keyBytes = {'K',  'S', 'E', 'R', 1,                                              //
                            0x04, 1,   0,   0,   0, 'b', 7, 0, 0, 0, 3, 0, 0, 0, 'a', '.', 'b',  //
                            0x04, 1,   0,   0,   0, 'a', 1, 0, 0, 0, 1, 0, 0, 0, 'a', 0x00};
    // A key is its tag, name length and name, hash, path length and full path, then its namespace
    // as a nested key. Here the path "a.b" has length 3, and the final 0x00 says that "a" has no
    // namespace.
    EXPECT_EQ(Serialize(Box(Key("b", 7u, Key("a", 1u)))), keyBytes);
    // The element count 2 follows the array tag, and each element carries its own tag. Of the two
    // closing zeros, the first is the absent namespace of "x" and the second is the absent key
    // itself.
    const Bytes arrayBytes = {'K',  'S', 'E', 'R', 1,   0x05, 2,   0, 0, 0,  //
                              0x04, 1,   0,   0,   0,   'x',  9,   0, 0, 0,
                              1,    0,   0,   0,   'x', 0x00, 0x00};
    EXPECT_EQ(Serialize(Box(KeyArray{Key("x", 9u), Key()})), arrayBytes);
}

TEST(ObjectSerialization, MalformedInputGivesNone) {
    // The first four variants each damage these valid bytes in one place, so the refusal can be
    // put down to that change.
    const Bytes good = Serialize(Box(KeyArray{Key("x", 9u)}));
    Bytes truncated(good.begin(), good.end() - 1);
    Bytes trailing = good;
    trailing.push_back(0);
    Bytes badMagic = good;
    badMagic[0] = 'X';
    Bytes badVersion = good;
    badVersion[4] = 2;
    Bytes unknownType = {'K', 'S', 'E', 'R', 1, 0x7F};
    Bytes nullValue = {'K', 'S', 'E', 'R', 1, 0x00};
    Bytes badBool = {'K', 'S', 'E', 'R', 1, 0x01, 0x02};
    // The length claims 2147483647 bytes while one follows. The reader has to refuse such a
    // length, and likewise the array count below, which has no elements behind it.
    Bytes oversizeText = {'K', 'S', 'E', 'R', 1, 0x03, 0xFF, 0xFF, 0xFF, 0x7F, 'a'};
    Bytes oversizeArray = {'K', 'S', 'E', 'R', 1, 0x05, 0xFF, 0xFF, 0xFF, 0xFF};
    // With the name "b" and no namespace the path would have to be "b", but "c" is stored, so the
    // reader must check the path and not just accept it.
    Bytes wrongPath = {'K', 'S', 'E', 'R', 1, 0x04, 1, 0, 0,   0,   'b',
                       7,   0,   0,   0,   1, 0,    0, 0, 'c', 0x00};
    // The element is a well-formed empty text; it is refused only because an array holds keys.
    Bytes arrayOfText = {'K', 'S', 'E', 'R', 1, 0x05, 1, 0, 0, 0, 0x03, 0, 0, 0, 0};
    Bytes tooDeep = {'K', 'S', 'E', 'R', 1};
    std::string path;
    for (int i = 0; i < 40; ++i) {
        // Each level: key "n" whose full path grows; the chain is written outermost first.
        tooDeep.insert(tooDeep.end(), {0x04, 1, 0, 0, 0, 'n', 0, 0, 0, 0, 1, 0, 0, 0, 'n'});
    }
    tooDeep.push_back(0x00);

    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"header only", {'K', 'S', 'E', 'R', 1}},
        {"truncated", truncated},
        {"trailing bytes", trailing},
        {"bad magic", badMagic},
        {"bad version", badVersion},
        {"unknown type", unknownType},
        {"null value", nullValue},
        {"bad truth value", badBool},
        {"oversize text length", oversizeText},
        {"oversize element count", oversizeArray},
        {"path not formed by name and namespace", wrongPath},
        {"array element of another type", arrayOfText},
        {"too deep", tooDeep},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(ObjectSerialization::Deserialize(bytes).HasValue()) << name;
    }
}

TEST(ObjectSerialization, NoneAndUnsupportedValues) {
    // An empty Box and a missing byte array are ordinary absences and give nothing, whereas a
    // value of a type without a tag, here a double, throws.
    EXPECT_FALSE(ObjectSerialization::SerializeToByteArray(Box()).has_value());
    EXPECT_FALSE(ObjectSerialization::Deserialize(std::optional<Bytes>()).HasValue());
    EXPECT_THROW((void)ObjectSerialization::SerializeToByteArray(Box(3.5)), SerializationException);

    EXPECT_EQ(ObjectSerialization::Deserialize<bool>(Serialize(Box(true))),
              std::optional<bool>(true));
    // The typed read does not convert: a stored truth value asked for as an integer gives none,
    // not 1.
    EXPECT_FALSE(ObjectSerialization::Deserialize<std::int32_t>(Serialize(Box(true))).has_value());
}

namespace {

// A key of the given number of levels: "n" inside "n" inside ...
Key Deep(int a_levels) {
    // Starts from the absent key and makes each result the namespace of the next, so Deep(3) has
    // the path "n.n.n" and Deep(0) is absent.
    Key key;
    for (int i = 0; i < a_levels; ++i) {
        key = Key("n", 1u, key);
    }
    return key;
}

}  // namespace

TEST(ObjectSerialization, WritingKeepsToTheReadersLimits) {
    const std::string longest(kel::serialization::SerializationLimits::kMaxTextBytes, 'a');
    // A key array of about 27 MB: within the element count, beyond the total size.
    const KeyArray huge(60000, Key(std::string(450, 'k'), 1u, Key()));
    // The cases sit in pairs on either side of a limit. An array uses up one level itself, so its
    // elements may be 31 levels deep where a lone key may be 32.
    const struct {
        const char* name;
        Box value;
        bool readable;
    } cases[] = {
        {"a key 32 levels deep", Box(Deep(32)), true},
        {"a key 33 levels deep", Box(Deep(33)), false},
        {"an array element 31 levels deep", Box(KeyArray{Deep(31)}), true},
        {"an array element 32 levels deep", Box(KeyArray{Deep(32)}), false},
        {"the longest text", Box(longest), true},
        {"a text one byte longer", Box(longest + "a"), false},
        {"a key name one byte longer", Box(Key(longest + "a", 1u, Key())), false},
        {"the most elements", Box(KeyArray(65536)), true},
        {"one element more", Box(KeyArray(65537)), false},
        {"a 27 MB key array", Box(huge), false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Cleared for each case, so that a message left by an earlier refusal cannot satisfy or
        // spoil the check of this one.
        testsupport::ClearEngineLog();
        const std::optional<Bytes> bytes =
            ObjectSerialization::SerializeToByteArray(testCase.value);
        if (testCase.readable) {
            ASSERT_TRUE(bytes.has_value());
            // Whatever the writer accepts the reader must accept too; otherwise data could be
            // saved that never loads again.
            EXPECT_TRUE(ObjectSerialization::Deserialize(*bytes).HasValue());
            EXPECT_TRUE(testsupport::EngineLog().empty());
        } else {
            // Exceeding a limit gives no bytes and a log entry, unlike an unsupported type, which
            // throws.
            EXPECT_FALSE(bytes.has_value());
            EXPECT_TRUE(testsupport::EngineLogContains("exceeds the limits of reading it back"));
        }
    }
}

namespace {

// A record of a higher layer, as the tests' stand-in: one key.
struct Marker {
    Key key;
    friend bool operator==(const Marker&, const Marker&) = default;
};

// Writes only the record's content. The key counts as one level deeper than the record, so nesting
// through records still uses up the depth limit, and a refusal by the writer is passed on.
bool WriteMarker(kel::serialization::SerialWriter& a_writer, const Box& a_value,
                 std::size_t a_depth) {
    return a_writer.Value(Box(a_value.Get<Marker>().key), a_depth + 1);
}

// The counterpart of WriteMarker, with the same depth step. The output is assigned only after the
// key was read, so a failed read leaves it untouched.
bool ReadMarker(kel::serialization::SerialReader& a_reader, std::size_t a_depth, Box& a_value) {
    Key key;
    if (!a_reader.KeyValue(key, a_depth + 1)) {
        return false;
    }
    a_value = Box(Marker{key});
    return true;
}

}  // namespace

TEST(ObjectSerialization, ARecordTagReadsOnlyThroughItsRegisteredCodec) {
    using kel::serialization::SerializedTag;
    const Bytes marker = {'K', 'S', 'E', 'R', 1, 0x06, 0x04, 1, 0, 0,   0,
                          'm', 5,   0,   0,   0, 1,    0,    0, 0, 'm', 0x00};
    // These two checks must precede the successful registration below: without a codec the tag is
    // unreadable and the type unsupported.
    EXPECT_FALSE(ObjectSerialization::Deserialize(marker).HasValue());
    EXPECT_THROW((void)ObjectSerialization::SerializeToByteArray(Box(Marker{Key("m", 5u)})),
                 SerializationException);

    const kel::serialization::RecordCodec codec{&typeid(Marker), &WriteMarker, &ReadMarker};
    // A tag that the format itself uses cannot be taken over, and a codec without its write
    // function is refused as well. Neither attempt may occupy the tag or the type, or the next
    // registration would fail.
    EXPECT_FALSE(ObjectSerialization::RegisterRecord(SerializedTag::Key, codec));
    EXPECT_FALSE(ObjectSerialization::RegisterRecord(SerializedTag::UnitConfiguration,
                                                     {&typeid(Marker), nullptr, &ReadMarker}));
    EXPECT_TRUE(ObjectSerialization::RegisterRecord(SerializedTag::UnitConfiguration, codec));
    // The first codec of a tag, and of a type, stays.
    EXPECT_FALSE(ObjectSerialization::RegisterRecord(SerializedTag::UnitConfiguration, codec));
    EXPECT_FALSE(ObjectSerialization::RegisterRecord(SerializedTag::DeckConfiguration, codec));

    EXPECT_EQ(Serialize(Box(Marker{Key("m", 5u)})), marker);
    EXPECT_EQ(ObjectSerialization::Deserialize(marker), Box(Marker{Key("m", 5u)}));
    Bytes truncated(marker.begin(), marker.end() - 1);
    // The missing byte belongs to the key inside the record, so this failure has to travel out
    // through ReadMarker.
    EXPECT_FALSE(ObjectSerialization::Deserialize(truncated).HasValue());
}
