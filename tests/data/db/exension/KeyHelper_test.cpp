/*
 * Checks how a key is rebuilt from the columns of a result row, and how a property is found in
 * such a row. Rows are built by hand as property lists, so no database takes part. A row that
 * lacks a needed part gives a key without a value instead of an exception, and callers have to
 * test HasValue.
 */
#include "data/db/exension/KeyHelper.h"

#include <gtest/gtest.h>

#include "data/DbFixture.h"
#include "data/db/exension/PropertyHelper.h"

using datatest::Prop;
using kel::db::PropertyList;
using kel::db::exension::KeyHelper;
using kel::db::exension::PropertyHelper;
using kel::structure::Key;

TEST(KeyHelper, MakesTheKeyOfARowOnlyFromAPositiveHashAndAName) {
    const Key hash("StatKey.Hash"), name("StatKey.Name");
    // Columns are found by key and not by position, as the second case shows. The hash must be a
    // 64-bit property: the 32-bit 42 makes no key although the number is the same. 4000000000 is
    // above 2^31 and must come through as an unsigned 32-bit hash.
    const struct {
        const char* name;
        PropertyList row;
        bool made;
        std::uint32_t hash;
        const char* path;
    } cases[] = {
        {"hash and name",
         {Prop<std::int64_t>("StatKey.Hash", 42), Prop<std::string>("StatKey.Name", "Range")},
         true,
         42,
         "Range"},
        {"name first, then other columns, then hash",
         {Prop<std::string>("StatKey.Name", "Range"), Prop<std::int64_t>("Other", 5),
          Prop<std::int64_t>("StatKey.Hash", 4000000000)},
         true,
         4000000000u,
         "Range"},
        {"hash 0",
         {Prop<std::int64_t>("StatKey.Hash", 0), Prop<std::string>("StatKey.Name", "x")},
         false,
         0,
         ""},
        {"no name", {Prop<std::int64_t>("StatKey.Hash", 42)}, false, 0, ""},
        {"hash of another type",
         {Prop<std::int32_t>("StatKey.Hash", 42), Prop<std::string>("StatKey.Name", "Range")},
         false,
         0,
         ""},
        {"empty row", {}, false, 0, ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const Key key = KeyHelper::CreateKey(hash, name, testCase.row);
        // An ASSERT, because the checks below make sense just for a key that was made.
        ASSERT_EQ(key.HasValue(), testCase.made);
        if (testCase.made) {
            EXPECT_EQ(key.Hash(), testCase.hash);
            EXPECT_EQ(key.FullPath(), testCase.path);
            EXPECT_FALSE(key.Namespace().HasValue());
        }
    }
    EXPECT_FALSE(testsupport::EngineLogContains("has no table name"));
}

TEST(KeyHelper, WithoutANameColumnLogsEveryCallAndMakesANamelessKey) {
    const PropertyList row{Prop<std::int64_t>("IdKey", 7)};
    // Two calls with the same row tell a line logged per call from one logged once per key.
    for (int call = 0; call < 2; ++call) {
        const Key key = KeyHelper::CreateKey(Key("IdKey"), Key(), row);
        ASSERT_TRUE(key.HasValue());
        EXPECT_EQ(key.FullPath(), "");
        EXPECT_EQ(key.Hash(), 7u);
    }
    EXPECT_EQ(testsupport::EngineLogCount("Key IdKey has no table name!"), 2u);
}

TEST(KeyHelper, WithANamespaceColumnWaitsForTheNamespaceText) {
    const Key hash("Hash"), name("Name"), space("Namespace");
    const Key made =
        KeyHelper::CreateKey(hash, name,
                             {Prop<std::int64_t>("Hash", 9), Prop<std::string>("Name", "Armatus"),
                              Prop<std::string>("Namespace", "Council")},
                             space);
    ASSERT_TRUE(made.HasValue());
    EXPECT_EQ(made.FullPath(), "Council.Armatus");
    // The hash is the number of the row; the texts supply the path and the namespace.
    EXPECT_EQ(made.Hash(), 9u);
    EXPECT_EQ(made.Namespace(), Key("Council"));
    // Hash and name are present here, but once a namespace column is asked for, a row without it
    // makes no key.
    EXPECT_FALSE(
        KeyHelper::CreateKey(hash, name,
                             {Prop<std::int64_t>("Hash", 9), Prop<std::string>("Name", "x")}, space)
            .HasValue());
}

TEST(PropertyHelper, FindsTheFirstPropertyOfAKeyAndChecksItsType) {
    const auto first = Prop<std::int64_t>("Value", 1);
    // "Value" occurs twice. Comparing with the pointer of the first property tells which of the
    // two was found.
    const PropertyList row{Prop<std::string>("Name", "n"), first, Prop<std::int64_t>("Value", 2)};
    EXPECT_EQ(PropertyHelper::FindProperty(Key("Value"), row), first);
    EXPECT_EQ(PropertyHelper::FindProperty<std::int64_t>(Key("Value"), row), first);
    // Both "Value" properties hold integers, so asking for text gives null rather than a converted
    // value.
    EXPECT_EQ(PropertyHelper::FindProperty<std::string>(Key("Value"), row), nullptr);
    EXPECT_EQ(PropertyHelper::FindProperty(Key("Missing"), row), nullptr);
}
