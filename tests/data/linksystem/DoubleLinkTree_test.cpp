/*
 * Checks the link node and the availability tree with plain ints and in-memory collections,
 * without a database. A node keeps its neighbours as sets, and the tree offers the nodes that are
 * not completed and whose predecessors all are. The tree shares the completed set and the node
 * collection with the test, which changes them and then calls UpdateTree.
 */
#include "data/linksystem/DoubleLinkTree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>
#include <vector>

using kel::linksystem::DoubleLink;
using kel::linksystem::DoubleLinkTree;
using ::testing::UnorderedElementsAre;

namespace {

std::vector<int> Items(const DoubleLink<int>::Set& a_set) {
    return std::vector<int>(a_set.begin(), a_set.end());
}

}  // namespace

TEST(DoubleLink, MergesDuplicatesAndIgnoresLaterChangesOfItsSources) {
    std::vector<int> successors{3, 1, 3, 2, 1};
    const DoubleLink<int> node(7, successors, std::vector<int>{5, 5});
    // The node must hold its own copy, so the 9 added here may not show up in it.
    successors.push_back(9);
    EXPECT_EQ(node.Id(), 7);
    EXPECT_THAT(Items(node.Successors()), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(Items(node.Predecessors()), UnorderedElementsAre(5));
    EXPECT_FALSE(node.Successors().Contains(9));
}

TEST(DoubleLinkTree, ANodeNeedsAllItsPredecessorsAndSeesChangesOfTheWatchedCollections) {
    auto completed = std::make_shared<std::unordered_set<int>>();
    auto nodes = std::make_shared<std::vector<DoubleLink<int>>>();
    nodes->emplace_back(1, std::vector<int>{3}, std::vector<int>{});
    nodes->emplace_back(2, std::vector<int>{3}, std::vector<int>{});
    nodes->emplace_back(3, std::vector<int>{}, std::vector<int>{1, 2});
    DoubleLinkTree<int> tree(DoubleLinkTree<int>::Set(completed), nodes);
    // The constructor already works out the first result, with no UpdateTree call.
    EXPECT_EQ(tree.Available(), (std::vector<int>{1, 2}));

    completed->insert(1);
    tree.UpdateTree();
    EXPECT_EQ(tree.Available(), std::vector<int>{2});
    completed->insert(2);
    // Growing the vector may move its nodes, so references taken earlier cannot be relied on. Node
    // 4 waits for 3, which has just become available.
    nodes->emplace_back(4, std::vector<int>{}, std::vector<int>{3});
    tree.UpdateTree();
    EXPECT_EQ(tree.Available(), std::vector<int>{3});
}

TEST(DoubleLinkTree, WithoutATreeNothingIsAvailable) {
    const DoubleLinkTree<int> tree(DoubleLinkTree<int>::Set(nullptr), nullptr);
    EXPECT_TRUE(tree.Available().empty());
    auto nodes = std::make_shared<std::vector<DoubleLink<int>>>();
    nodes->emplace_back(1);
    // A null completed set counts as an empty one, so a node without predecessors is available.
    const DoubleLinkTree<int> nothingCompleted(DoubleLinkTree<int>::Set(nullptr), nodes);
    EXPECT_EQ(nothingCompleted.Available(), std::vector<int>{1});
}
