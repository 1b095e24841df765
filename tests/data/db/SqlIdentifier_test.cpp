/*
 * Checks which names may be put into SQL text as identifiers and that a statement pattern is
 * filled from names that passed this check.
 */
#include "data/db/SqlIdentifier.h"

#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

using kel::db::FormatSql;
using kel::db::SqlIdentifier;
using kel::structure::Key;

TEST(SqlIdentifier, TakesLettersDigitsAndUnderscoresNotStartingWithADigit) {
    for (const char* good : {"StatKey", "English", "_x", "Table_2", "a"}) {
        EXPECT_TRUE(SqlIdentifier::IsValid(good)) << good;
    }
    for (const char* bad : {"", "2Table", "Stat Key", "Council.Gladius", "x'; DROP TABLE y; --",
                            "a-b", "a\"b", "Ä"}) {
        // Cleared for each name, so that a line logged for an earlier one cannot satisfy the check
        // below.
        testsupport::ClearEngineLog();
        EXPECT_FALSE(SqlIdentifier::IsValid(bad)) << bad;
        EXPECT_FALSE(SqlIdentifier::From(std::string_view(bad)).has_value()) << bad;
        EXPECT_TRUE(testsupport::EngineLogContains("is not valid")) << bad;
    }
    EXPECT_FALSE(SqlIdentifier::From(Key("Gladius", Key("Council"))).has_value());
}

TEST(SqlIdentifier, FillsStatementTextsWithValidatedNamesOnly) {
    const auto table = SqlIdentifier::From(Key("StatKey"));
    const auto column = SqlIdentifier::From("Hash");
    ASSERT_TRUE(table && column);
    // The placeholders count from 0 and may repeat; the @ stays in the text, so {1} gives both the
    // column and its parameter @Hash.
    EXPECT_EQ(FormatSql("SELECT {1} FROM {0} WHERE {1} = @{1}", *table, *column),
              "SELECT Hash FROM StatKey WHERE Hash = @Hash");
}
