#include "data/linksystem/DoubleLinkTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using kel::linksystem::DoubleLink;
using kel::linksystem::DoubleLinkTree;

TEST(DoubleLink, KeepsTheFirstPlaceOfEachEntryAndIgnoresLaterChangesOfItsSources) {
    std::vector<int> successors{3, 1, 3, 2, 1};
    const DoubleLink<int> node(7, successors, std::vector<int>{5, 5});
    successors.push_back(9);
    EXPECT_EQ(node.Id(), 7);
    EXPECT_EQ(node.Successors(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(node.Predecessors(), std::vector<int>{5});
    EXPECT_TRUE(node.HasSuccessor(2));
    EXPECT_FALSE(node.HasSuccessor(9));
}

TEST(DoubleLinkTree, ANodeNeedsAllItsPredecessorsAndSeesChangesOfTheWatchedCollections) {
    auto completed = std::make_shared<std::set<int>>();
    auto nodes = std::make_shared<std::vector<DoubleLink<int>>>();
    nodes->emplace_back(1, std::vector<int>{3}, std::vector<int>{});
    nodes->emplace_back(2, std::vector<int>{3}, std::vector<int>{});
    nodes->emplace_back(3, std::vector<int>{}, std::vector<int>{1, 2});
    DoubleLinkTree<int, std::set<int>> tree(completed, nodes);
    EXPECT_EQ(tree.Available(), (std::vector<int>{1, 2}));

    completed->insert(1);
    tree.UpdateTree();
    EXPECT_EQ(tree.Available(), std::vector<int>{2});
    completed->insert(2);
    nodes->emplace_back(4, std::vector<int>{}, std::vector<int>{3});
    tree.UpdateTree();
    EXPECT_EQ(tree.Available(), std::vector<int>{3});
}

TEST(DoubleLinkTree, WithoutCollectionsNothingIsAvailable) {
    DoubleLinkTree<int, std::set<int>> tree(nullptr, nullptr);
    EXPECT_TRUE(tree.Available().empty());
    auto nodes = std::make_shared<std::vector<DoubleLink<int>>>();
    nodes->emplace_back(1);
    DoubleLinkTree<int, std::set<int>> noCompletedSet(nullptr, nodes);
    EXPECT_EQ(noCompletedSet.Available(), std::vector<int>{1});
}
