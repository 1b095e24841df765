/*
 * Checks that the first element is returned as an optional, for ranges passed by reference or by
 * pointer, with none for a null pointer or an empty range.
 */
#include "core/extension/classes/KEnum.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kel::extension::classes::KEnum;

TEST(KEnum, FirstElementOfARangeOrNone) {
    std::vector<std::string> absent;
    const std::vector<std::string> one = {"only"};
    const std::vector<std::string> three = {"a", "b", "c"};
    const std::vector<std::string>* none = nullptr;
    EXPECT_EQ(KEnum::GetFirstElement(none), std::nullopt);
    EXPECT_EQ(KEnum::GetFirstElement(absent), std::nullopt);
    EXPECT_EQ(KEnum::GetFirstElement(&absent), std::nullopt);
    EXPECT_EQ(KEnum::GetFirstElement(one), "only");
    EXPECT_EQ(KEnum::GetFirstElement(&three), "a");
    // A first element that is itself empty or null is still an element.
    const std::vector<std::shared_ptr<int>> nulls = {nullptr, std::make_shared<int>(1)};
    const auto first = KEnum::GetFirstElement(nulls);
    // The optional must be engaged although it holds a null pointer; comparing only the pointer
    // could not tell this from an empty range.
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, nullptr);
}
