/*
 * Checks a read-only view over a shared set, its comparisons with other collections, and the array
 * helper that extends by copying. The view refuses changes made through it but follows those made
 * to the set underneath.
 */
#include "core/extension/collections/ReadOnlySet.h"

#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "core/extension/collections/KArray.h"
#include "core/structure/Key.h"

using kel::extension::collections::KArray;
using kel::extension::collections::ReadOnlySet;
using kel::structure::Key;

TEST(ReadOnlySet, IsAViewThatRefusesChanges) {
    auto set = std::make_shared<std::unordered_set<Key>>();
    set->insert(Key("A"));
    ReadOnlySet<Key> view(set);
    EXPECT_FALSE(view.Add(Key("B")));
    EXPECT_FALSE(view.Contains(Key("B")));
    EXPECT_FALSE(view.Remove(Key("A")));
    // Clear and UnionWith return nothing to check, so the count below shows that they had no
    // effect.
    view.Clear();
    view.UnionWith(std::vector<Key>{Key("C")});
    EXPECT_EQ(view.Count(), 1u);
    EXPECT_TRUE(view.IsReadOnly());

    // Changed through the original pointer: the view shares the set and is no snapshot.
    set->insert(Key("B"));
    EXPECT_TRUE(view.Contains(Key("B")));
    EXPECT_EQ(view.Count(), 2u);
}

TEST(ReadOnlySet, ComparesWithOtherCollections) {
    auto set = std::make_shared<std::unordered_set<int>>(std::unordered_set<int>{1, 2});
    ReadOnlySet<int> view(set);
    struct Case {
        std::vector<int> other;
        bool subset, superset, properSubset, properSuperset, overlaps, equals;
    };
    // Duplicates do not count: {1, 2, 2} equals the set {1, 2} and is therefore no proper
    // superset. The empty collection is a proper subset of the view but overlaps nothing.
    const Case cases[] = {
        {{1, 2, 2}, true, true, false, false, true, true},
        {{1, 2, 3}, true, false, true, false, true, false},
        {{1}, false, true, false, true, true, false},
        {{3}, false, false, false, false, false, false},
        {{}, false, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.IsSubsetOf(c.other), c.subset) << c.other.size();
        EXPECT_EQ(view.IsSupersetOf(c.other), c.superset) << c.other.size();
        EXPECT_EQ(view.IsProperSubsetOf(c.other), c.properSubset) << c.other.size();
        EXPECT_EQ(view.IsProperSupersetOf(c.other), c.properSuperset) << c.other.size();
        EXPECT_EQ(view.Overlaps(c.other), c.overlaps) << c.other.size();
        EXPECT_EQ(view.SetEquals(c.other), c.equals) << c.other.size();
    }
    std::vector<int> copied(1, 0);
    // Copying from index 1 grows the vector from one element to three.
    view.CopyTo(copied, 1);
    EXPECT_EQ(copied.size(), 3u);
    // The set has no fixed order, so the sum 1 + 2 is compared instead of positions.
    EXPECT_EQ(copied[1] + copied[2], 3);
}

TEST(KArray, ExtendMakesNewArrays) {
    const std::vector<int> first{1, 2};
    EXPECT_EQ(KArray::Extend(first, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(KArray::Extend(first, std::vector<int>{4, 5}), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(first.size(), 2u);
}
