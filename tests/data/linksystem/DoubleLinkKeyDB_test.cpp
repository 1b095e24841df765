/*
 * Exercises DoubleLinkKeyDB on a small SQLite file with a key table and a link table, where a
 * complete edge takes one row per direction. The fixture builds the file, Open gives a reader
 * without nodes, and Read fills the link map that the tests inspect through Node. SQL run directly
 * on the same path changes or counts rows without going through the reader, so map and table are
 * checked separately. Two tests also hand the map to a DoubleLinkTree, which then works on the
 * reader's own nodes.
 */
#include "data/linksystem/DoubleLinkKeyDB.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/ContentFixture.h"
#include "data/DbFixture.h"
#include "data/KeyPaths.h"
#include "data/linksystem/DoubleLinkTree.h"

using datatest::Paths;
using kel::db::sqlite::SqliteDatabase;
using kel::linksystem::DoubleLink;
using kel::linksystem::DoubleLinkKeyDB;
using kel::linksystem::DoubleLinkTree;
using kel::structure::Key;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

namespace {

using KeySet = std::unordered_set<Key>;
using ResearchTree = DoubleLinkTree<Key, DoubleLinkKeyDB::LinkMap>;

// A -> B -> C stored in both directions; D has no rows.
const char* const kResearch =
    "CREATE TABLE ResearchKey ( Hash INTEGER PRIMARY KEY, Name TEXT );\n"
    "INSERT INTO ResearchKey VALUES (key('A'), 'A'), (key('B'), 'B'), (key('C'), 'C'),\n"
    "  (key('D'), 'D');\n"
    "CREATE TABLE ResearchLink ( ResearchKey INTEGER, Link INTEGER, LinkType INTEGER );\n"
    "INSERT INTO ResearchLink VALUES (key('A'), key('B'), key('Successors')),\n"
    "  (key('B'), key('A'), key('Predecessors')), (key('B'), key('C'), key('Successors')),\n"
    "  (key('C'), key('B'), key('Predecessors'));\n";

std::string Hash(const char* a_name) {
    return std::to_string(Key(a_name).Hash());
}

class DoubleLinkKeyDBTest : public ::testing::Test {
protected:
    // Fixture members are initialised before SetUp runs, so m_db already exists when the image is
    // written; the file has to be in place before Open. Clearing the log last keeps messages from
    // the set-up out of the tests' log checks.
    void SetUp() override {
        datatest::BuildImage(m_path, kResearch);
        testsupport::ClearEngineLog();
    }
    std::unique_ptr<DoubleLinkKeyDB> Open() {
        return std::make_unique<DoubleLinkKeyDB>(m_db, Key("ResearchKey"), Key("ResearchLink"));
    }
    // Counts only rows stored under the entry itself, not rows that name it in Link: B starts with
    // 2, A and C with 1, D with 0.
    std::int64_t Rows(const char* a_entry) const {
        return datatest::QueryInt(
            m_path, "SELECT COUNT(*) FROM ResearchLink WHERE ResearchKey = " + Hash(a_entry));
    }
    // The function returns a value, so a fatal ASSERT cannot be used here. A missing node is
    // reported as a failure and the static empty node keeps the returned reference valid.
    const DoubleLink<Key>& Node(const DoubleLinkKeyDB& a_db, const char* a_entry) const {
        const DoubleLink<Key>* node = a_db.Links()->Find(Key(a_entry));
        EXPECT_NE(node, nullptr) << a_entry;
        static const DoubleLink<Key> none{Key()};
        return node != nullptr ? *node : none;
    }

    // Must stay declared before m_db, which is initialised from it.
    std::string m_path = datatest::DataPath("Research.db");
    std::shared_ptr<SqliteDatabase> m_db = std::make_shared<SqliteDatabase>(m_path);
    const Key A{"A"}, B{"B"}, C{"C"}, D{"D"};
};

}  // namespace

TEST_F(DoubleLinkKeyDBTest, AvailabilityFollowsTheCompletedSetThroughTheChain) {
    auto links = Open();
    links->Read();
    auto completed = std::make_shared<KeySet>();
    ResearchTree tree(ResearchTree::Set(completed), links->Links());
    // Completed keys add up from step to step. D has no predecessors, so it stays available until
    // it is completed itself, while B and C appear only once A and then B are done.
    const struct {
        std::vector<Key> completedNow;
        std::vector<Key> available;
    } steps[] = {
        {{}, {A, D}}, {{A}, {B, D}}, {{B}, {C, D}}, {{C}, {D}}, {{D}, {}},
    };
    for (const auto& step : steps) {
        completed->insert(step.completedNow.begin(), step.completedNow.end());
        tree.UpdateTree();
        EXPECT_THAT(Paths(tree.Available()), UnorderedElementsAreArray(Paths(step.available)))
            << completed->size() << " completed";
    }
    EXPECT_EQ(m_db->OpenCount(), 0u);
    EXPECT_TRUE(testsupport::EngineLog().empty());
}

TEST_F(DoubleLinkKeyDBTest, ReadGivesEveryEntryOfTheKeyTableANodeInTableOrder) {
    auto links = Open();
    EXPECT_THAT(Paths(links->Keys()), UnorderedElementsAreArray({"A", "B", "C", "D"}));
    EXPECT_TRUE(links->Links()->Empty());
    links->Read();
    std::vector<Key> order;
    for (const auto& entry : *links->Links()) {
        order.push_back(entry.first);
    }
    // Compares the sequence too, unlike the order-free check on Keys() above.
    EXPECT_EQ(Paths(order), Paths(links->Keys()));
    EXPECT_THAT(Paths(Node(*links, "B").Successors()), UnorderedElementsAre("C"));
    EXPECT_THAT(Paths(Node(*links, "B").Predecessors()), UnorderedElementsAre("A"));
    EXPECT_EQ(Node(*links, "D").Successors().Count(), 0u);
    EXPECT_EQ(Node(*links, "D").Predecessors().Count(), 0u);
}

TEST_F(DoubleLinkKeyDBTest, ASecondReadForgetsTheNodesAndReadsAgain) {
    auto links = Open();
    links->Read();
    // Stores only A's half of the edge; D gets no matching Predecessors row. The count of 4 below
    // shows that the second read does not pile new nodes on the old ones.
    datatest::RunSql(m_path, "INSERT INTO ResearchLink VALUES (" + Hash("A") + ", " + Hash("D") +
                                 ", " + Hash("Successors") + ");");
    links->Read();
    EXPECT_EQ(links->Links()->Count(), 4u);
    EXPECT_THAT(Paths(Node(*links, "A").Successors()), UnorderedElementsAre("B", "D"));
    EXPECT_THAT(Paths(Node(*links, "B").Predecessors()), UnorderedElementsAre("A"));
}

TEST_F(DoubleLinkKeyDBTest, RowsThatCannotBeUsedAreSkipped) {
    // Each row is the text of the three column values: ResearchKey, Link, LinkType. The double
    // space in the expected link type message is part of the text to match.
    const struct {
        const char* name;
        std::string row;
        const char* logged;  // null: nothing is logged
    } cases[] = {
        {"link not in the key table", Hash("A") + ", 12345, " + Hash("Successors"), nullptr},
        {"entry not in the key table", "12345, " + Hash("C") + ", " + Hash("Successors"), nullptr},
        {"unknown link type", Hash("A") + ", " + Hash("C") + ", " + Hash("Sideways"),
         "Link type  not supported for id A"},
        {"null link", Hash("A") + ", NULL, " + Hash("Successors"),
         "SQLite Database reads in ResearchLink.ReadAll value of Link is null"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new image per case keeps the bad row of one case from reaching the next.
        datatest::BuildImage(m_path, kResearch);
        datatest::RunSql(m_path, "INSERT INTO ResearchLink VALUES (" + testCase.row + ");");
        testsupport::ClearEngineLog();
        auto links = Open();
        links->Read();
        // The good rows must survive next to the bad one: A still leads to B alone, and C gains no
        // successor.
        EXPECT_THAT(Paths(Node(*links, "A").Successors()), UnorderedElementsAre("B"));
        EXPECT_EQ(Node(*links, "A").Predecessors().Count(), 0u);
        EXPECT_EQ(Node(*links, "C").Successors().Count(), 0u);
        if (testCase.logged == nullptr) {
            EXPECT_TRUE(testsupport::EngineLog().empty());
        } else {
            EXPECT_EQ(testsupport::EngineLogCount(testCase.logged), 1u);
        }
    }
}

TEST_F(DoubleLinkKeyDBTest, DeleteRemovesTheNodeAndItsOwnRowsOnly) {
    auto links = Open();
    links->Read();
    // B's two rows go, but A's row pointing to B stays, and so does B among A's successors in
    // memory. Neighbours are not cleaned up by Delete.
    links->Delete(B);
    EXPECT_FALSE(links->Links()->Contains(B));
    EXPECT_EQ(links->Links()->Count(), 3u);
    EXPECT_EQ(Rows("B"), 0);
    EXPECT_EQ(Rows("A"), 1);
    EXPECT_EQ(Rows("C"), 1);
    EXPECT_THAT(Paths(Node(*links, "A").Successors()), UnorderedElementsAre("B"));
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(DoubleLinkKeyDBTest, WriteMovesTheEdgesAndKeepsBothDirectionsInStep) {
    auto links = Open();
    links->Read();
    auto completed = std::make_shared<KeySet>();
    ResearchTree tree(ResearchTree::Set(completed), links->Links());
    // Replaces A's successors {B} with {C}. B must lose A as predecessor and C must gain it, while
    // B -> C is left alone.
    links->Write(A, {C});

    EXPECT_THAT(Paths(Node(*links, "A").Successors()), UnorderedElementsAre("C"));
    EXPECT_EQ(Node(*links, "A").Predecessors().Count(), 0u);
    EXPECT_THAT(Paths(Node(*links, "B").Successors()), UnorderedElementsAre("C"));
    EXPECT_EQ(Node(*links, "B").Predecessors().Count(), 0u);
    EXPECT_THAT(Paths(Node(*links, "C").Predecessors()), UnorderedElementsAre("B", "A"));
    tree.UpdateTree();  // the tree watches the same map
    // Nothing is completed, so only nodes without predecessors count: B has just lost its only
    // one, and C now waits for both A and B.
    EXPECT_THAT(Paths(tree.Available()), UnorderedElementsAreArray({"A", "B", "D"}));
    EXPECT_EQ(m_db->OpenCount(), 0u);

    // The rows give the same graph to a fresh reader.
    auto reread = Open();
    reread->Read();
    for (const char* entry : {"A", "B", "C", "D"}) {
        SCOPED_TRACE(entry);
        EXPECT_THAT(Paths(Node(*reread, entry).Successors()),
                    UnorderedElementsAreArray(Paths(Node(*links, entry).Successors())));
        EXPECT_THAT(Paths(Node(*reread, entry).Predecessors()),
                    UnorderedElementsAreArray(Paths(Node(*links, entry).Predecessors())));
    }
    // A keeps one row, its edge to C; C has two, naming B and A as predecessors.
    EXPECT_EQ(Rows("A"), 1);
    EXPECT_EQ(Rows("C"), 2);
}
