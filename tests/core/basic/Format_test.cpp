/*
 * Checks how values become text and how they are kept in an untyped Box. Format replaces numbered
 * placeholders with the ToText form of its arguments and leaves a malformed one as written, which
 * IsWellFormedFormat can detect beforehand. Box remembers the exact type stored, and its equality
 * takes both type and value into account.
 */
#include "core/basic/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/basic/Box.h"
#include "core/structure/Key.h"

using kel::Format;
using kel::ToText;
using kel::structure::Key;

TEST(Format, FillsNumberedPlaceholdersWithTextForms) {
    // A null pointer and an empty optional both print as empty text.
    const std::shared_ptr<Key> absent;
    // A key prints with its parent first, so "Gladius" under "Council" becomes "Council.Gladius".
    EXPECT_EQ(Format("Not enoug RAD on {0} for {1}; available {2}", Key("Player1"),
                     Key("Gladius", Key("Council")), 40),
              "Not enoug RAD on Player1 for Council.Gladius; available 40");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{0} {1} [{2}]", true, false, absent), "True False []");
    EXPECT_EQ(Format("{0}", std::optional<int>()), "");
    // Read from the left, "{{" gives "{", "{0}" gives 7 and "}}" gives "}".
    EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
}

TEST(Format, MalformedPlaceholdersStayAsTheyStand) {
    // With one argument, "{5}" is well shaped but out of range, and it is left standing like the
    // others.
    const char* cases[] = {"{",    "}",      "{x}", "{0",   "{-1}",
                           "{ 0}", "{0:N2}", "{5}", "a}b{", "{1234567}"};
    for (const char* text : cases) {
        EXPECT_EQ(Format(text, "A"), text) << text;
        EXPECT_FALSE(kel::IsWellFormedFormat(text, 1)) << text;
    }
    EXPECT_TRUE(kel::IsWellFormedFormat("{0} {{ }} {0}", 1));
}

TEST(Format, NumbersPrintInShortestRoundTripForm) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // Converted inside the table because the values differ in type. Exponents carry a sign and at
    // least two digits, as in "1E-05".
    const Case cases[] = {
        {ToText(0.1f), "0.1"},
        {ToText(2.5), "2.5"},
        {ToText(-3), "-3"},
        {ToText(std::uint32_t{4294967295u}), "4294967295"},
        {ToText(1e20), "1E+20"},
        {ToText(1e-5), "1E-05"},
        {ToText(std::nan("")), "NaN"},
        {ToText(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {ToText('c'), "c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(Box, ExactTypesAndUntypedEquality) {
    const kel::Box empty;
    const kel::Box i32(std::int32_t{5});
    const kel::Box i64(std::int64_t{5});
    const kel::Box text("five");
    const kel::Box nan1(std::nan(""));
    const kel::Box nan2(std::nan(""));
    auto shared = std::make_shared<int>(1);

    EXPECT_TRUE(i32.Is<std::int32_t>());
    EXPECT_FALSE(i32.Is<std::int64_t>());
    // As reports a type mismatch with null, while Get below throws.
    EXPECT_EQ(i32.As<std::int64_t>(), nullptr);
    EXPECT_TRUE(text.Is<std::string>());
    EXPECT_THROW((void)text.Get<int>(), std::bad_cast);

    EXPECT_EQ(empty, kel::Box());
    EXPECT_NE(empty, i32);
    EXPECT_NE(i32, i64);
    EXPECT_EQ(i32, kel::Box(std::int32_t{5}));
    // Unlike the built-in comparison, two boxed NaN values are equal.
    EXPECT_EQ(nan1, nan2);
    EXPECT_EQ(kel::Box(Key("Council.Gladius")), kel::Box(Key("Gladius", Key("Council"))));
    // References compare by identity, not by what they point at.
    EXPECT_EQ(kel::Box(shared), kel::Box(shared));
    EXPECT_NE(kel::Box(shared), kel::Box(std::make_shared<int>(1)));

    EXPECT_EQ(ToText(i32), "5");
    EXPECT_EQ(ToText(empty), "");
    EXPECT_EQ(ToText(kel::Box(true)), "True");
}
