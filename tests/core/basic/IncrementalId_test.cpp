/*
 * Checks that an incremental id is identified by its key and not by its address, in direct
 * comparison, in hashing and as an element of a hash set.
 */
#include "core/basic/IncrementalId.h"

#include <gtest/gtest.h>

#include <unordered_set>

using kel::basic::IncrementalId;
using kel::basic::IncrementalIdPtr;
using kel::basic::MakeIncrementalId;
using kel::structure::Key;

TEST(IncrementalId, EqualAndHashedByItsKey) {
    const IncrementalIdPtr a = MakeIncrementalId(Key("Council.Gladius"));
    // The same key built from a parent instead of a dotted path.
    const IncrementalIdPtr b = MakeIncrementalId(Key("Gladius", Key("Council")));
    const IncrementalIdPtr c = MakeIncrementalId(Key("Other"));
    EXPECT_TRUE(IncrementalId::AreEqual(a.get(), b.get()));
    EXPECT_FALSE(IncrementalId::AreEqual(a.get(), c.get()));
    // Null equals null but no actual id.
    EXPECT_FALSE(IncrementalId::AreEqual(a.get(), nullptr));
    EXPECT_TRUE(IncrementalId::AreEqual(nullptr, nullptr));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_EQ(a->ToString(), "Council.Gladius");

    std::unordered_set<IncrementalIdPtr, kel::basic::IncrementalIdHash,
                       kel::basic::IncrementalIdEqual>
        set{a};
    // Found through a different pointer, since the set's hash and equality look at the id behind
    // it.
    EXPECT_EQ(set.count(b), 1u);
    EXPECT_EQ(set.count(c), 0u);
}

TEST(IncrementalId, TypeHasTheTypeKeyIncrementalIdAndNoObjectName) {
    const IncrementalId id(Key("Council.Gladius"));
    EXPECT_EQ(id.Type().Type().FullPath(), "IncrementalId");
    // Without a name of its own, the object name is the type key under "Noname".
    EXPECT_EQ(id.Type().ObjectName().FullPath(), "Noname.IncrementalId");
    EXPECT_EQ(IncrementalId::k_IncrementalId(), Key("IncrementalId"));
}
