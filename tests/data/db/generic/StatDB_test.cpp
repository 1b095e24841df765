/*
 * Checks how the stats of an owner are stored as rows and turned back into typed properties. Tests
 * write through StatDB and read back through Read for one owner or ReadAll for a map of owners,
 * and use direct SQL where the stored form matters or a row has to be bad. Three kinds of trouble
 * are kept apart: a refused write gives false, a row that makes no stat is skipped, and an SQLite
 * failure raises. The open count is checked after each kind of call, since the database has to be
 * closed again even after an error.
 */
#include "data/db/generic/StatDB.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/basic/Property.h"
#include "core/basic/Text.h"
#include "core/serialization/ObjectSerialization.h"
#include "core/stats/StatInt.h"
#include "data/DbFixture.h"
#include "data/db/sqlite/SqliteException.h"
#include "support/TestEnvironment.h"

using kel::Box;
using kel::RuntimeType;
using kel::basic::IPropertyPtr;
using kel::basic::Property;
using kel::db::PropertyList;
using kel::db::generic::StatDB;
using kel::db::sqlite::SqliteDatabase;
using kel::db::sqlite::SqliteException;
using kel::serialization::Bytes;
using kel::serialization::KeyArray;
using kel::serialization::ObjectSerialization;
using kel::stats::StatInt;
using kel::structure::Key;

namespace {

// Value has no declared type, so SQLite stores what it is given without converting it: the text
// '42' stays text and 1.5 stays a real number. The primary key over IdKey and StatKey allows one
// row per owner and stat.
constexpr const char* kSchema =
    "CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT, NamespaceKey INTEGER );"
    "CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value, "
    "PRIMARY KEY ( IdKey, StatKey ) );";

// T becomes the type of the property, and that type decides how the value is stored, so the tests
// name it in the call.
template <class T>
IPropertyPtr Prop(const Key& a_key, T a_value) {
    return std::make_shared<Property<T>>(a_key, std::move(a_value));
}

// The hash as text, for building SQL statements.
std::string Hash(const Key& a_key) {
    return std::to_string(a_key.Hash());
}

// The stat of the list under the key (rows come in the order SQLite gives them); none when
// it is missing.
IPropertyPtr Find(const PropertyList& a_stats, const Key& a_key) {
    for (const auto& stat : a_stats) {
        if (stat->Id() == a_key) {
            return stat;
        }
    }
    return nullptr;
}

// Each test starts with empty tables and writes for the owner "Base" unless it needs a second one.
class StatDBTest : public ::testing::Test {
protected:
    // Runs after the members are built, so StatDB is made before its tables exist.
    void SetUp() override {
        datatest::RunSql(m_path, kSchema);
        testsupport::ClearEngineLog();
    }

    // The default condition "1" is true for each row, so a call without an argument counts the
    // whole table.
    std::int64_t count(const std::string& a_where = "1") const {
        return datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Stat WHERE " + a_where);
    }

    std::string m_path = datatest::DataPath("stat_db");
    std::shared_ptr<SqliteDatabase> m_db = std::make_shared<SqliteDatabase>(m_path);
    StatDB m_stats{m_db, Key("Stat")};
    Key m_owner{"Base"};
};

}  // namespace

TEST_F(StatDBTest, EachKindRoundTripsAsTheReadingTableSays) {
    const Key armatus("Armatus", Key("Council"));
    const KeyArray slots{Key("Armor"), Key("Weapon", Key("Slot"))};
    // The type read may differ from the type written: text and keys both come back as keys, and
    // serialized bytes come back as the value they hold. The smallest 32-bit integer is written as
    // -2147483647 - 1 because 2147483648 does not fit an int, so the plain literal would have a
    // wider type.
    const struct {
        const char* name;
        IPropertyPtr written;
        RuntimeType readType;
        Box readValue;
    } cases[] = {
        {"integer", Prop<std::int32_t>(Key("Rad"), 42), RuntimeType::Of<std::int32_t>(),
         Box(std::int32_t(42))},
        {"negative integer", Prop<std::int32_t>(Key("Rad"), -2147483647 - 1),
         RuntimeType::Of<std::int32_t>(), Box(std::int32_t(-2147483647 - 1))},
        {"a stat counts as its property", std::make_shared<StatInt>(Key("Range"), 3),
         RuntimeType::Of<std::int32_t>(), Box(std::int32_t(3))},
        {"text comes back as a key", Prop<std::string>(Key("Faction"), "Council"),
         RuntimeType::Of<Key>(), Box(Key("Council"))},
        {"text of digits stays text", Prop<std::string>(Key("Faction"), "42"),
         RuntimeType::Of<Key>(), Box(Key("42"))},
        {"key comes back by its full path", Prop<Key>(Key("Hero"), armatus), RuntimeType::Of<Key>(),
         Box(Key("Council.Armatus"))},
        {"truth value", Prop<bool>(Key("Unlocked"), true), RuntimeType::Of<bool>(), Box(true)},
        {"false truth value", Prop<bool>(Key("Unlocked"), false), RuntimeType::Of<bool>(),
         Box(false)},
        {"key array", Prop<KeyArray>(Key("Slots"), slots), RuntimeType::Of<KeyArray>(), Box(slots)},
        {"empty key array", Prop<KeyArray>(Key("Slots"), KeyArray()), RuntimeType::Of<KeyArray>(),
         Box(KeyArray())},
        {"bytes of a serialized truth value",
         Prop<Bytes>(Key("Raw"), *ObjectSerialization::SerializeToByteArray(Box(true))),
         RuntimeType::Of<bool>(), Box(true)},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        (void)m_stats.DeleteAll(m_owner);
        testsupport::ClearEngineLog();
        ASSERT_TRUE(m_stats.Write(m_owner, testCase.written));
        const PropertyList read = m_stats.Read(m_owner);
        // The stats of the case before were deleted at the top of the loop, so the single stat is
        // the one just written.
        ASSERT_EQ(read.size(), 1u);
        const IPropertyPtr& stat = read[0];
        EXPECT_EQ(stat->GetValueType(), testCase.readType);
        EXPECT_TRUE(stat->ValueObject() == testCase.readValue) << kel::ToText(stat->ValueObject());
        // The stat's Id is the hash-only key of its "StatKey" row.
        EXPECT_EQ(stat->Id(), testCase.written->Id());
        // Checked besides the key itself, because keys can be equal while their paths differ.
        EXPECT_EQ(stat->Id().FullPath(), testCase.written->Id().FullPath());
        EXPECT_FALSE(stat->Id().Namespace().HasValue());
        // The cases whose value is no key have no path to compare and skip this part.
        if (const auto* key = testCase.readValue.As<Key>()) {
            // The conditional joins a stored key with a temporary, so it yields a copy, which the
            // reference keeps alive after the statement. If the value is no key, an absent key
            // stands in and the path check fails instead of a null pointer being read.
            const Key& readKey =
                stat->ValueObject().As<Key>() != nullptr ? *stat->ValueObject().As<Key>() : Key();
            EXPECT_EQ(readKey.FullPath(), key->FullPath());
            EXPECT_FALSE(readKey.Namespace().HasValue());
        }
        EXPECT_TRUE(testsupport::EngineLog().empty());
        EXPECT_EQ(m_db->OpenCount(), 0u);
    }
    // The key written with a namespace reads back equal to it.
    ASSERT_TRUE(m_stats.Write(m_owner, Prop<Key>(Key("Hero"), armatus)));
    EXPECT_EQ(*m_stats.Read(m_owner)[0]->ValueObject().As<Key>(), armatus);
}

TEST_F(StatDBTest, BytesThatHoldNoKeyArrayOrTruthValueAreLeftOutWithAnError) {
    // The last case is well formed but holds text, which shows that being readable is not enough:
    // the content has to be a key array or a truth value.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"junk", Bytes{0x01, 0x02, 0x03}},
        {"empty", Bytes()},
        {"serialized text", *ObjectSerialization::SerializeToByteArray(Box(std::string("x")))},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testsupport::ClearEngineLog();
        // Write accepts these bytes; they are judged when they are read.
        ASSERT_TRUE(m_stats.Write(m_owner, Prop<Bytes>(Key("Junk"), testCase.bytes)));
        // A good stat beside the bad one shows that the bad row is left out alone.
        ASSERT_TRUE(m_stats.Write(m_owner, Prop<std::int32_t>(Key("Rad"), 7)));
        const PropertyList read = m_stats.Read(m_owner);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0]->Id(), Key("Rad"));
        EXPECT_TRUE(testsupport::EngineLogContains("Custom type is not supported Junk"));
        // The bytes are stored as they are.
        EXPECT_EQ(datatest::QueryInt(m_path, "SELECT length(Value) FROM Stat WHERE StatKey = " +
                                                 Hash(Key("Junk"))),
                  static_cast<std::int64_t>(testCase.bytes.size()));
    }
}

TEST_F(StatDBTest, WritingAStatAgainReplacesItsValueInOneRow) {
    ASSERT_TRUE(m_stats.Write(m_owner, Prop<std::int32_t>(Key("Rad"), 100)));
    ASSERT_TRUE(m_stats.Write(m_owner, Prop<std::int32_t>(Key("Rad"), 35)));
    // Owner and stat key are the same, so 35 takes the place of 100 in the same row.
    EXPECT_EQ(count(), 1);
    const PropertyList read = m_stats.Read(m_owner);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0]->ValueObject() == Box(std::int32_t(35)));
}

TEST_F(StatDBTest, WriteGivesTheStatKeyItsRowAndKeepsAnExistingOne) {
    const Key rad("Rad");
    const Key hero("Hero", Key("Council"));
    // Rad gets its row beforehand, so that the write below meets an existing name it could
    // overwrite with an empty one.
    datatest::RunSql(m_path,
                     "INSERT INTO StatKey ( Hash, Name ) VALUES ( " + Hash(rad) + ", 'Rad' );");
    // A hash-only key without a name, as read back from another table, keeps the stored name.
    ASSERT_TRUE(m_stats.Write(m_owner, Prop<std::int32_t>(Key("", rad.Hash()), 5)));
    // This key has no row yet, so Write has to add one, named by the full path "Council.Hero".
    ASSERT_TRUE(m_stats.Write(m_owner, Prop<std::int32_t>(hero, 6)));
    // The row made by hand and the one added for the hero; writing Rad added none.
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM StatKey"), 2);
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM StatKey WHERE Name = 'Rad'"), 1);
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT Hash FROM StatKey WHERE Name = 'Council.Hero'"),
              static_cast<std::int64_t>(hero.Hash()));
    const PropertyList read = m_stats.Read(m_owner);
    ASSERT_EQ(read.size(), 2u);
    // Looked up by key, since the order of the two stats is not fixed.
    ASSERT_NE(Find(read, rad), nullptr);
    EXPECT_EQ(Find(read, rad)->Id().FullPath(), "Rad");
    ASSERT_NE(Find(read, hero), nullptr);
    EXPECT_EQ(Find(read, hero)->Id().FullPath(), "Council.Hero");
}

// The value 42 written first is what each refused write has to leave in place.
TEST_F(StatDBTest, ARefusedWriteLogsAnErrorAndLeavesTheRowAsItWas) {
    const Key rad("Rad");
    ASSERT_TRUE(m_stats.Write(m_owner, Prop<std::int32_t>(rad, 42)));
    // The type decides and not the number: a 64-bit 1 is refused although it would fit 32 bits.
    // The array of 65537 keys is refused on writing because it could not be read back.
    const struct {
        const char* name;
        IPropertyPtr stat;
        const char* error;
    } cases[] = {
        {"64-bit integer", Prop<std::int64_t>(rad, 1), "Stat Rad of Base has the type"},
        {"floating value", Prop<double>(rad, 1.5), "Stat Rad of Base has the type"},
        {"no stat", nullptr, "No stat to write for Base in Stat"},
        {"absent stat key", Prop<std::int32_t>(Key(), 1), "has no key hash"},
        {"key array beyond what a reader takes", Prop<KeyArray>(rad, KeyArray(65537)),
         "exceeds the limits of reading it back"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testsupport::ClearEngineLog();
        EXPECT_FALSE(m_stats.Write(m_owner, testCase.stat));
        EXPECT_TRUE(testsupport::EngineLogContains(testCase.error));
        EXPECT_EQ(count(), 1);
        // Needs no condition, because the check before has shown that there is a single row.
        EXPECT_EQ(datatest::QueryInt(m_path, "SELECT Value FROM Stat"), 42);
        EXPECT_EQ(m_db->OpenCount(), 0u);
    }
}

TEST_F(StatDBTest, ReadAllGivesOneListPerOwnerUnderNamelessKeysOfTheStoredHash) {
    const Key other("Research", 4000000000u);  // above 2^31
    ASSERT_TRUE(m_stats.Write(m_owner, Prop<std::int32_t>(Key("Rad"), 1)));
    ASSERT_TRUE(m_stats.Write(other, Prop<std::int32_t>(Key("Cost"), 2)));
    ASSERT_TRUE(m_stats.Write(m_owner, Prop<std::string>(Key("Faction"), "Vuzu")));
    // Three stats of two owners, written in turns, have to be sorted into two lists.
    const StatDB::StatMap all = m_stats.ReadAll();
    ASSERT_EQ(all.size(), 2u);
    for (const auto& [owner, stats] : all) {
        EXPECT_EQ(owner.FullPath(), "");
        // The owners come without names, so they are compared as keys, which do not need equal
        // paths.
        EXPECT_TRUE(owner == m_owner || owner == other) << owner.Hash();
    }
    // A key with a name finds the entry of the nameless key with the same hash.
    const auto base = all.find(m_owner);
    ASSERT_NE(base, all.end());
    ASSERT_EQ(base->second.size(), 2u);
    EXPECT_NE(Find(base->second, Key("Rad")), nullptr);
    EXPECT_NE(Find(base->second, Key("Faction")), nullptr);
    const auto research = all.find(other);
    ASSERT_NE(research, all.end());
    // The hash has to stay unsigned on its way through the 64-bit column.
    EXPECT_EQ(research->first.Hash(), 4000000000u);
    ASSERT_EQ(research->second.size(), 1u);
    EXPECT_TRUE(research->second[0]->ValueObject() == Box(std::int32_t(2)));
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(StatDBTest, DeleteRemovesOneStatAndDeleteAllOnlyTheOwnersRows) {
    const Key other("Other");
    // Kept in a variable because Delete takes the stat itself and not its key.
    const auto rad = std::make_shared<StatInt>(Key("Rad"), 1);
    ASSERT_TRUE(m_stats.Write(m_owner, rad));
    ASSERT_TRUE(m_stats.Write(m_owner, Prop<std::int32_t>(Key("Cost"), 2)));
    ASSERT_TRUE(m_stats.Write(other, Prop<std::int32_t>(Key("Rad"), 3)));

    EXPECT_TRUE(m_stats.Delete(m_owner, *rad));
    // The same call again finds no row, and the result says whether a row was removed.
    EXPECT_FALSE(m_stats.Delete(m_owner, *rad));
    EXPECT_EQ(count(), 2);
    // The other owner has a stat under the same key, so deleting by stat key alone would have
    // removed it too.
    EXPECT_EQ(m_stats.Read(other).size(), 1u);

    EXPECT_TRUE(m_stats.DeleteAll(m_owner));
    // With no rows left, this gives false as well.
    EXPECT_FALSE(m_stats.DeleteAll(m_owner));
    EXPECT_TRUE(m_stats.Read(m_owner).empty());
    ASSERT_EQ(m_stats.Read(other).size(), 1u);
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(StatDBTest, RowsThatMakeNoStatAreSkippedAndTheRestIsRead) {
    const std::string owner = Hash(m_owner);
    // Of the eight rows just 3 and 6 make a stat. The others hold a real number (1), no value (2),
    // a key without a name (4), 4294967296, which is 2^32 and too big (5), a key that has no row
    // (99), and the hash 0, which does have a row with a name.
    datatest::RunSql(m_path,
                     "INSERT INTO StatKey ( Hash, Name ) VALUES ( 1, 'RealValue' ), ( 2, "
                     "'NullValue' ), ( 3, 'Good' ),"
                     " ( 4, NULL ), ( 5, 'Huge' ), ( 6, 'Good2' );"
                     "INSERT INTO Stat VALUES ( " +
                         owner + ", 1, 1.5 ), ( " + owner + ", 2, NULL ), ( " + owner +
                         ", 3, 7 ), ( " + owner + ", 4, 8 ), ( " + owner + ", 5, 4294967296 ), ( " +
                         owner + ", 99, 9 ), ( " + owner + ", 0, 10 ), ( " + owner +
                         ", 6, -3 );"
                         "INSERT INTO StatKey ( Hash, Name ) VALUES ( 0, 'Zero' );");
    // Both ways of reading have to skip the same rows and log the same errors.
    const struct {
        const char* name;
        std::function<PropertyList()> read;
    } readers[] = {
        {"Read", [this] { return m_stats.Read(m_owner); }},
        {"ReadAll",
         [this] {
             // There is one owner, so the first list is the whole result. An empty map gives an
             // empty list, and the size check fails instead of begin() being read.
             const auto all = m_stats.ReadAll();
             return all.empty() ? PropertyList() : all.begin()->second;
         }},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.name);
        testsupport::ClearEngineLog();
        const PropertyList read = reader.read();
        ASSERT_EQ(read.size(), 2u);
        ASSERT_NE(Find(read, Key("Good", 3u)), nullptr);
        EXPECT_TRUE(Find(read, Key("Good", 3u))->ValueObject() == Box(std::int32_t(7)));
        ASSERT_NE(Find(read, Key("Good2", 6u)), nullptr);
        EXPECT_TRUE(Find(read, Key("Good2", 6u))->ValueObject() == Box(std::int32_t(-3)));
        // A NULL name, a value beyond 32 bits and the hash 0 are reported; REAL, NULL and a
        // stat key without its row drop out silently.
        EXPECT_TRUE(testsupport::EngineLogContains("value of StatKey.Name is null"));
        // The value is named in the error; cut to 32 bits it would have come back as 0.
        EXPECT_TRUE(testsupport::EngineLogContains("Stat Huge in Stat holds 4294967296"));
        EXPECT_TRUE(testsupport::EngineLogContains("the stat key hash 0"));
        EXPECT_FALSE(testsupport::EngineLogContains("RealValue"));
        EXPECT_FALSE(testsupport::EngineLogContains("NullValue"));
        EXPECT_FALSE(testsupport::EngineLogContains("99"));
    }
}

TEST_F(StatDBTest, BadDatabasesRaiseALoggedErrorAndLeaveTheDatabaseClosed) {
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before SQLite opens it.
    std::ofstream(datatest::DataPath("junk.db"), std::ios::binary)
        << "this is not an SQLite database, only some text that is long enough to be a header";
    // The key table is there and Other lacks nothing but Value, so the missing column is the one
    // thing that can fail.
    datatest::RunSql(datatest::DataPath("no_value.db"),
                     std::string(kSchema) +
                         "CREATE TABLE Other ( IdKey INTEGER, StatKey INTEGER, PRIMARY KEY ( "
                         "IdKey, StatKey ) );");
    // Here Stat is complete and StatKey is missing.
    datatest::RunSql(datatest::DataPath("no_key_table.db"),
                     "CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER, Value, PRIMARY KEY ( "
                     "IdKey, StatKey ) );");
    // Reading and writing have separate texts because SQLite words a missing column differently
    // for a SELECT and an INSERT.
    const struct {
        const char* name;
        std::string file;
        const char* table;
        const char* readError;
        const char* writeError;
    } cases[] = {
        {"not a database", datatest::DataPath("junk.db"), "Stat", "file is not a database",
         "file is not a database"},
        {"missing table", m_path, "Nope", "no such table: Nope", "no such table: Nope"},
        {"missing column", datatest::DataPath("no_value.db"), "Other",
         "no such column: Other.Value", "table Other has no column named Value"},
        {"missing key table", datatest::DataPath("no_key_table.db"), "Stat",
         "no such table: StatKey", "no such table: StatKey"},
    };
    const struct {
        const char* name;
        // Picks which of the two expected errors of a case applies.
        bool writes;
        std::function<void(StatDB&)> run;
    } operations[] = {
        {"Read", false, [](StatDB& a_stats) { (void)a_stats.Read(Key("Base")); }},
        {"ReadAll", false, [](StatDB& a_stats) { (void)a_stats.ReadAll(); }},
        {"Write", true,
         [](StatDB& a_stats) {
             (void)a_stats.Write(Key("Base"), Prop<std::int32_t>(Key("Rad"), 1));
         }},
    };
    for (const auto& testCase : cases) {
        for (const auto& operation : operations) {
            SCOPED_TRACE(std::string(testCase.name) + " / " + operation.name);
            testsupport::ClearEngineLog();
            // A new database object for each of the twelve pairs, so that no prepared query or
            // open count is carried over from the pair before.
            const auto db = std::make_shared<SqliteDatabase>(testCase.file);
            StatDB stats(db, Key(testCase.table));
            // StatDB is built outside this check, so a bad database must not raise before the
            // first operation.
            EXPECT_THROW(operation.run(stats), SqliteException);
            EXPECT_TRUE(testsupport::EngineLogContains(operation.writes ? testCase.writeError
                                                                        : testCase.readError));
            // The exception leaves in the middle of the operation, and the database still has to
            // be closed on the way out.
            EXPECT_EQ(db->OpenCount(), 0u);
        }
    }
}

TEST_F(StatDBTest, ATableNameThatIsNoIdentifierRegistersNothing) {
    StatDB stats(m_db, Key("Stat; DROP TABLE Stat"));
    // The constructor reports the name and goes on, so the object exists but has no queries.
    EXPECT_TRUE(testsupport::EngineLogContains("Stat; DROP TABLE Stat"));
    // Without queries the calls do not raise: writes and deletes give false, and reads give empty
    // results.
    EXPECT_FALSE(stats.Write(m_owner, Prop<std::int32_t>(Key("Rad"), 1)));
    EXPECT_TRUE(stats.Read(m_owner).empty());
    EXPECT_TRUE(stats.ReadAll().empty());
    EXPECT_FALSE(stats.DeleteAll(m_owner));
    EXPECT_TRUE(testsupport::EngineLogContains("does not have perpared query"));
    // The count also shows that the table Stat still exists, as the query would fail without it.
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(m_db->OpenCount(), 0u);
}
