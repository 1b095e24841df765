/*
 * Checks the step between a 64-bit integer in a database and a 32-bit key hash, in both
 * directions. HashOfStored decides whether a number can be a hash, KeyFromStored builds a key from
 * it or gives an absent one, and StoredHash turns a key back into the number to store.
 */
#include "data/db/RowReading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "core/structure/KeyFactory.h"
#include "support/TestEnvironment.h"

using kel::db::HashOfStored;
using kel::db::KeyFromStored;
using kel::db::StoredHash;
using kel::structure::Key;

TEST(RowReading, AStoredValueIsAKeyHashOnlyFromOneToTheTopOfTheUnsignedRange) {
    // Kept in 64 bits, so that kTop + 1 is 4294967296 and does not wrap to 0.
    constexpr std::int64_t kTop = std::numeric_limits<std::uint32_t>::max();
    const struct {
        std::int64_t stored;
        std::optional<std::uint32_t> hash;
    } cases[] = {
        {1, 1u},
        {48673792, 48673792u},
        {kTop, std::numeric_limits<std::uint32_t>::max()},
        {0, std::nullopt},             // the hash of every key that lost a collision
        {-1, std::nullopt},            // its low 32 bits would be the top hash
        {kTop + 1, std::nullopt},      // would alias hash 0
        {kTop + 1 + 5, std::nullopt},  // would alias hash 5
        {std::numeric_limits<std::int64_t>::min(), std::nullopt},
        {std::numeric_limits<std::int64_t>::max(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(HashOfStored(c.stored), c.hash);
        const Key key = KeyFromStored("Gladius", c.stored, Key("Council"));
        // Stops here when the two disagree, so that the hash and path below are read only from a
        // key that has a value.
        ASSERT_EQ(key.HasValue(), c.hash.has_value());
        if (c.hash) {
            EXPECT_EQ(key.Hash(), *c.hash);
            EXPECT_EQ(key.FullPath(), "Council.Gladius");
        }
    }
}

TEST(RowReading, ARebuiltKeyTakesTheStoredHashAsGivenAndRoundTrips) {
    const Key made("Council.Gladius");
    EXPECT_EQ(StoredHash(made), 48673792);
    // Read as a signed 32-bit number, this hash would be stored as -294967296 and refused when
    // read back.
    EXPECT_EQ(StoredHash(Key("Big", 4000000000u)), 4000000000);  // zero-extended, never negative

    const Key read = KeyFromStored("", StoredHash(made));
    // Equal although the name read is empty: the hash decides, not the path.
    EXPECT_EQ(read, made);
    EXPECT_EQ(read.FullPath(), "");
    // Taken as given: the name is not hashed, and nothing is registered for it.
    EXPECT_EQ(KeyFromStored("Range", 7).Hash(), 7u);
    // Hash 7 is still free for another name, which it would not be if reading "Range" had
    // registered it.
    EXPECT_TRUE(kel::structure::KeyFactory::CheckIfHashIsUnique(7u, "SomethingElse"));
}

TEST(RowReading, TheWarningsNameWhatWasReadAndTheColumn) {
    testsupport::ClearEngineLog();
    kel::db::WarnNullColumn(Key("Progress"), Key("StartTime"));
    // The refused value itself has to appear in the message, here -1.
    kel::db::WarnNoKeyHash(Key("StatKey"), Key("Hash"), -1);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "SQLite Database reads in Progress value of StartTime is null"));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "SQLite Database reads in StatKey value -1 of Hash, which is no key hash"));
}
