// The database sources of dynamic resources over a small research fixture: entry types,
// prerequisite nodes, stats, pictures named by a stat and objects mounted in slots.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/Keys.h"
#include "core/basic/Property.h"
#include "data/ContentFixture.h"
#include "data/DbFixture.h"
#include "data/db/generic/EntryDB.h"
#include "data/db/generic/SlotDB.h"
#include "data/db/generic/StatDB.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/linksystem/DoubleLinkKeyDB.h"
#include "data/resource/AssetResource.h"
#include "data/resource/AssetResourceManager.h"
#include "data/resource/DoubleLinkKeyDBDynamicSource.h"
#include "data/resource/DynamicResourceManager.h"
#include "data/resource/EntryDBDynamicSource.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/SlotMountDynamicSource.h"
#include "data/resource/StatBasedAssetResourceCreatorDynamicSource.h"
#include "data/resource/StatDBDynamicSource.h"
#include "platform/engine/AssetKinds.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

using kel::basic::KObject;
using kel::basic::StateCompleteable;
using kel::db::generic::EntryDB;
using kel::db::generic::SlotDB;
using kel::db::generic::StatDB;
using kel::db::sqlite::SqliteDatabase;
using kel::linksystem::DoubleLink;
using kel::linksystem::DoubleLinkKeyDB;
using kel::resource::AssetResource;
using kel::resource::AssetResourceManager;
using kel::resource::DoubleLinkKeyDBDynamicSource;
using kel::resource::DynamicResourceManager;
using kel::resource::EntryDBDynamicSource;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::resource::PropertyResourceManager;
using kel::resource::PropertyResourcePtr;
using kel::resource::ResourceCompletable;
using kel::resource::ResourceLinksPtr;
using kel::resource::SlotMountDynamicSource;
using kel::resource::StatBasedAssetResourceCreatorDynamicSource;
using kel::resource::StatDBDynamicSource;
using kel::structure::Key;
using platform::Picture;

namespace {

// Research entries A (type x, two stats, leads to B, mounts p1 in s1 and p9 in s2),
// B (type y, a picture stat whose asset is missing), C (no type, no stats, no slots);
// parts p1 (type x) and p9 (no type).
const char* const kResearch = R"sql(
CREATE TABLE ResearchKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
INSERT INTO ResearchKey VALUES (key('A'), 'A'), (key('B'), 'B'), (key('C'), 'C');
CREATE TABLE TypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
INSERT INTO TypeKey VALUES (key('x'), 'x'), (key('y'), 'y');
CREATE TABLE Research ( ResearchKey INTEGER PRIMARY KEY, TypeKey INTEGER );
INSERT INTO Research VALUES (key('A'), key('x')), (key('B'), key('y'));
CREATE TABLE ResearchLink ( ResearchKey INTEGER, Link INTEGER, LinkType INTEGER );
INSERT INTO ResearchLink VALUES (key('A'), key('B'), key('Successors')),
  (key('B'), key('A'), key('Predecessors'));
CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT, NamespaceKey INTEGER );
INSERT INTO StatKey VALUES (key('Picture'), 'Picture', NULL), (key('Cost'), 'Cost', NULL);
CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY ( IdKey, StatKey ) );
INSERT INTO Stat VALUES (key('A'), key('Picture'), 'Armor'), (key('A'), key('Cost'), 5),
  (key('B'), key('Picture'), 'Lost');
CREATE TABLE PartKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
INSERT INTO PartKey VALUES (key('p1'), 'p1'), (key('p9'), 'p9');
CREATE TABLE SlotKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
INSERT INTO SlotKey VALUES (key('s1'), 's1'), (key('s2'), 's2');
CREATE TABLE Mount ( ResearchKey INTEGER, PartKey INTEGER, SlotKey INTEGER,
  PRIMARY KEY ( ResearchKey, PartKey ) );
INSERT INTO Mount VALUES (key('A'), key('p1'), key('s1')), (key('A'), key('p9'), key('s2'));
CREATE TABLE Part ( PartKey INTEGER PRIMARY KEY, TypeKey INTEGER );
INSERT INTO Part VALUES (key('p1'), key('x'));
)sql";

// Fixture that writes the research tables to a database file and gives every source the same
// connection. What the sources produce lands in three separate managers, for parameters, stats and
// pictures, so a test can check both the answer and what its manager now holds. Entry, link, stat
// and slot sources answer inside Retrieve; the picture source needs frames to pass.
class DatabaseSources : public testsupport::EngineTest {
protected:
    DatabaseSources() {
        // Member initialisers run before this body, so the database and stat objects are built
        // from the path before the image is written. Their construction must not depend on the
        // tables being there.
        datatest::BuildImage(m_path, kResearch);
        // The only asset. Its address joins the stat value Armor of entry A and the stat name
        // Picture; the value Lost of entry B has no counterpart.
        AddAsset("Armor.Picture", std::make_shared<Picture>("Armor.Picture", 4, 4));
        // Drops what the setup itself logged, so that log checks see only messages from the test.
        testsupport::ClearEngineLog();
    }

    // Completed() holds for failed answers too, so success has to be read from the state.
    [[nodiscard]] static bool Succeeded(const StateCompleteable& a_answer) {
        return a_answer.State() == kel::basic::Keys::CompleteableState().Succeeded;
    }
    // Gives null when the answer carries no resource or one of another kind, which is why tests
    // check the result before using it.
    [[nodiscard]] static PropertyResourcePtr Properties(const ResourceCompletable& a_answer) {
        return std::dynamic_pointer_cast<PropertyResource>(a_answer.Resource());
    }
    // Builds an entry source that looks up a_entry in a_table and offers the TypeKey column as
    // property Type. Table and key column are parameters because both research entries and parts
    // have types. All these sources write to the same parameter manager.
    std::shared_ptr<EntryDBDynamicSource> Types(const char* a_table, const char* a_entry) {
        return KObject::Make<EntryDBDynamicSource>(
            Key("Type"),
            std::make_shared<EntryDB>(m_db, Key(a_table), Key(a_entry), Key("TypeKey")),
            m_parameters);
    }
    // The stat name has two uses: it selects the stat to read, and it becomes the id of the
    // picture resource. The value of the stat becomes the category.
    std::shared_ptr<StatBasedAssetResourceCreatorDynamicSource<Picture>> Pictures(
        const char* a_stat) {
        return KObject::Make<StatBasedAssetResourceCreatorDynamicSource<Picture>>(
            Key(a_stat), m_stats, m_statManager, m_pictures);
    }

    // Declaration order matters here: the database is initialised from the path and the stat
    // access from the database, so each must stay below the one it uses.
    std::string m_path = datatest::DataPath("Research.db");
    std::shared_ptr<SqliteDatabase> m_db = std::make_shared<SqliteDatabase>(m_path);
    std::shared_ptr<StatDB> m_stats = std::make_shared<StatDB>(m_db, Key("Stat"));
    std::shared_ptr<PropertyResourceManager> m_parameters =
        KObject::Make<PropertyResourceManager>(Key("Parameters"));
    std::shared_ptr<PropertyResourceManager> m_statManager =
        KObject::Make<PropertyResourceManager>(Key("Stats"));
    std::shared_ptr<AssetResourceManager<Picture>> m_pictures =
        KObject::Make<AssetResourceManager<Picture>>(Key("Pictures"));
    const Key A{"A"}, B{"B"}, C{"C"};
};

}  // namespace

TEST_F(DatabaseSources, TheEntrySourceGivesTheTypeOfAnEntryWithARowAndFailsOtherwise) {
    struct Case {
        Key entity;
        bool succeeds;
        const char* type;
    };
    const auto source = Types("Research", "ResearchKey");
    // C is listed in ResearchKey but has no row in Research, so it fails although its key is
    // known. A and B have rows and give x and y.
    for (const Case& c : {Case{A, true, "x"}, Case{B, true, "y"}, Case{C, false, ""}}) {
        SCOPED_TRACE(c.entity.FullPath());
        const auto answer = source->Retrieve(c.entity);
        EXPECT_TRUE(answer->Completed());
        // The answer carries the name of the property, while the resource inside it has the id
        // Parameter. Several sources can thus add to one resource and still be told apart.
        EXPECT_EQ(answer->Id(), Key("Type"));
        EXPECT_EQ(Succeeded(*answer), c.succeeds);
        if (c.succeeds) {
            ASSERT_NE(Properties(*answer), nullptr);
            EXPECT_EQ(Properties(*answer)->ResourceId()->Id(), Key("Parameter"));
            EXPECT_EQ(Properties(*answer)->Properties().Value<Key>(Key("Type")).FullPath(), c.type);
        }
    }
    // One resource each for A and B. The failed lookup of C must not leave an empty one behind.
    EXPECT_EQ(m_parameters->TypedResources().size(), 2U);
}

TEST_F(DatabaseSources, TheLinkSourceAddsTheNodeToTheSameParameterResource) {
    auto links = std::make_shared<DoubleLinkKeyDB>(m_db, Key("ResearchKey"), Key("ResearchLink"));
    // Fills the link structure from its two tables before the source is asked for a node.
    links->Read();
    // Both sources write to m_parameters under the id Parameter. The first creates the resource
    // for A and the second finds it and adds its own property.
    const auto manager =
        KObject::Make<DynamicResourceManager>(std::vector<kel::resource::DynamicResourceSourcePtr>{
            Types("Research", "ResearchKey"),
            KObject::Make<DoubleLinkKeyDBDynamicSource>(Key("Link"), links, m_parameters)});
    // Both sources answer within the call, so the result can be checked without stepping frames.
    EXPECT_TRUE(Succeeded(*manager->Load(A)));
    const auto parameters = m_parameters->Resource(MakeResourceId(Key("Parameter"), A));
    ASSERT_NE(parameters, nullptr);
    // Two properties, Type and Link, in a single resource show that the second source added to it
    // and did not replace it.
    EXPECT_EQ(parameters->Properties().Count(), 2U);
    // The collection returns the property by its base type, so the cast is needed to reach the
    // link node and also checks the stored type.
    const auto node = std::dynamic_pointer_cast<kel::basic::Property<DoubleLink<Key>>>(
        parameters->Properties().Property(Key("Link")));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Value().Id(), A);
    // Comes from the ResearchLink row that leads from A to B with the type Successors.
    EXPECT_TRUE(node->Value().Successors().Contains(B));

    // Z is not in ResearchKey, so there is no node for it. The answer is complete at once but
    // failed.
    const auto unknown =
        KObject::Make<DoubleLinkKeyDBDynamicSource>(Key("Link"), links, m_parameters)
            ->Retrieve(Key("Z"));
    EXPECT_TRUE(unknown->Completed());
    EXPECT_FALSE(Succeeded(*unknown));
}

TEST_F(DatabaseSources, TheStatSourceReadsAnEntityOnceAndSucceedsWithoutRows) {
    const auto source = KObject::Make<StatDBDynamicSource>(m_stats, m_statManager);
    const auto first = source->Retrieve(A);
    ASSERT_TRUE(Succeeded(*first));
    EXPECT_EQ(first->Id(), Key("Stat"));
    ASSERT_NE(Properties(*first), nullptr);
    // A has the stats Picture and Cost, hence two properties.
    EXPECT_EQ(Properties(*first)->Properties().Count(), 2U);
    EXPECT_EQ(Properties(*first)->Properties().Value<int>(Key("Cost")), 5);

    // With the rows gone, a new read would find nothing for A. Getting the same resource pointer
    // proves that the answer comes from the manager, and also that later changes in the database
    // stay unseen for an entity already held.
    datatest::RunSql(m_path, "DELETE FROM Stat;");
    EXPECT_EQ(source->Retrieve(A)->Resource(), first->Resource());  // held, not read again

    // Having no stats is a valid state: the answer succeeds with an empty collection. The entry
    // source differs here, as it fails when there is no row.
    const auto none = source->Retrieve(C);
    EXPECT_TRUE(Succeeded(*none));
    ASSERT_NE(Properties(*none), nullptr);
    EXPECT_EQ(Properties(*none)->Properties().Count(), 0U);
}

TEST_F(DatabaseSources, ThePictureSourceLoadsTheAssetNamedByTheStat) {
    const auto source = Pictures("Picture");  // its manager holds a source while answers wait
    const auto answer = source->Retrieve(A);
    EXPECT_EQ(answer->Id(), Key("Picture"));
    // The asset arrives in a later frame, so the test steps until the answer is complete. The
    // limit turns an answer that never completes into a failed test instead of an endless loop.
    ASSERT_TRUE(StepUntil([&] { return answer->Completed(); }, 10));
    ASSERT_TRUE(Succeeded(*answer));
    const auto asset = std::dynamic_pointer_cast<AssetResource<Picture>>(answer->Resource());
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(asset->Loaded());
    // The stat row of A is Picture with value Armor, so the id is Picture, the category is Armor
    // and the address is Armor.Picture.
    EXPECT_EQ(asset->ResourceId()->Id(), Key("Picture"));
    EXPECT_EQ(asset->ResourceId()->Category().FullPath(), "Armor");
}

TEST_F(DatabaseSources, ThePictureSourceFailsWithoutAKeyStatAndSucceedsForAMissingAsset) {
    struct Case {
        const char* name;
        const char* stat;
        Key entity;
        bool succeeds;
    };
    // B names Lost, and no asset has the address Lost.Picture. C has no Picture stat at all. The
    // Cost of A is the number 5, which cannot name a category. Only the last two fail, because
    // they give no address to try.
    for (const Case& c :
         {Case{"missing asset", "Picture", B, true}, Case{"no stat", "Picture", C, false},
          Case{"not a key", "Cost", A, false}}) {
        SCOPED_TRACE(c.name);
        const auto source = Pictures(c.stat);
        const auto answer = source->Retrieve(c.entity);
        ASSERT_TRUE(StepUntil([&] { return answer->Completed(); }, 10));
        EXPECT_EQ(Succeeded(*answer), c.succeeds);
        if (c.succeeds) {
            const auto asset =
                std::dynamic_pointer_cast<AssetResource<Picture>>(answer->Resource());
            ASSERT_NE(asset, nullptr);
            // A successful answer here means that a resource was made and its load has ended.
            // Users of the picture must check Loaded() before relying on it.
            EXPECT_FALSE(asset->Loaded());
        }
    }
}

TEST_F(DatabaseSources, TheSlotSourceMapsEachSlotToItsMountedObjectAndLogsAMissingOne) {
    using Slots = SlotMountDynamicSource<Key>;
    // Turns a mounted part key into its resources. p1 has a row in Part and gets an entry; p9 has
    // none, so its load fails and there is nothing to mount.
    const auto parts = KObject::Make<DynamicResourceManager>(
        std::vector<kel::resource::DynamicResourceSourcePtr>{Types("Part", "PartKey")});
    // The function decides what is stored for each slot from the links entry of the mounted part.
    // Here it returns the category, which is the part key itself, so the map can be compared with
    // plain keys.
    const auto source = KObject::Make<Slots>(
        std::make_shared<SlotDB>(m_db, Key("Mount"), Key("ResearchKey"), Key("PartKey"),
                                 Key("SlotKey")),
        m_parameters, parts, [](const ResourceLinksPtr& a_links) { return a_links->Category(); },
        Key("Slots"));

    const auto mounted = source->Retrieve(A);
    EXPECT_TRUE(mounted->Completed());
    // Unlike the entry source, this one names its answer after the entity and not after the
    // property.
    EXPECT_EQ(mounted->Id(), A);
    // The part that cannot be found does not fail the answer; its slot is left out and a message
    // is logged.
    ASSERT_TRUE(Succeeded(*mounted));
    const auto slots = Properties(*mounted)->Properties().Value<Slots::SlotMap>(Key("Slots"));
    // A mounts p1 in s1 and p9 in s2. Only s1 remains, so a slot absent from the map can be either
    // empty or without a usable object.
    ASSERT_EQ(slots.Count(), 1U);
    ASSERT_NE(slots.Find(Key("s1")), nullptr);
    EXPECT_EQ(*slots.Find(Key("s1")), Key("p1"));
    EXPECT_TRUE(testsupport::EngineLogContains("SlotMountDynamicSource cant find p9 for slot s2"));

    // C mounts nothing and still gets the Slots property, holding an empty map, so readers need no
    // special case.
    const auto empty = source->Retrieve(C);
    EXPECT_TRUE(Succeeded(*empty));
    EXPECT_EQ(Properties(*empty)->Properties().Value<Slots::SlotMap>(Key("Slots")).Count(), 0U);
}
