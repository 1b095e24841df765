// The key collection fixture whose third field is a key it does not list.

#include <gtest/gtest.h>

#include <vector>

#include "core/structure/Key.h"
#include "selftest/mocks/TestKeyTestCollection.h"

using kel::structure::Key;
using kel::testing::TestKeyTestCollection;

TEST(TestKeyTestCollection, ListsTwoOfItsThreeFieldKeys) {
    TestKeyTestCollection collection;
    collection.Init(std::nullopt);
    EXPECT_EQ(collection.Keys(), (std::vector<Key>{Key("TestKey1"), Key("Stenght")}));
    EXPECT_EQ(collection.TestKey1(), Key("TestKey1"));
    EXPECT_EQ(collection.Stenght(), Key("Stenght"));
    EXPECT_EQ(collection.WrongInitializedKey(), Key("WrongInitializedKey"));
    EXPECT_FALSE(collection.ReturnKey(2).HasValue());  // the field is no key of the list
    EXPECT_EQ(collection.Type().Type(), Key("TestKeyTestCollection"));
    EXPECT_EQ(collection.Type().ObjectName(), Key("TestKeyTestCollection_Instance"));
}
