/*
 * Checks the synchronous SQLite database against real files, from connection counting to parameter
 * binding, reading, writing and errors. A test registers query texts under keys, opens the
 * connection, mostly through an OpenScope that closes it again, and runs the texts by key with a
 * list of properties as parameters. Reads put column values into properties matched by name and
 * type; writes report whether rows changed. Many checks then query the file by its path instead of
 * through the tested object. The seeded rows and the engine log, cleared before each test, are
 * what the expected numbers rest on.
 */
#include "data/db/sqlite/SqliteDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/serialization/ObjectSerialization.h"
#include "data/DbFixture.h"
#include "data/db/OpenScope.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/db/sqlite/SqliteException.h"
#include "data/db/sqlite/StatementFault.h"
#include "support/TestEnvironment.h"

using datatest::Prop;
using datatest::ValueAt;
using kel::Box;
using kel::db::ConnectionState;
using kel::db::OpenScope;
using kel::db::PropertyList;
using kel::db::sqlite::SqliteDatabase;
using kel::db::sqlite::SqliteException;
using kel::serialization::Bytes;
using kel::structure::Key;

namespace {

// The database object is built from the path before SetUp creates the tables, and it starts
// closed. Each test has to open it before running a query.
class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ParameterInt holds 1 to 9 in reading order, so a cell can be computed from its row and
        // column. Words gets the ids 1 to 3, with NULLs placed so that rows 2 and 3 each lack
        // different columns.
        datatest::RunSql(m_path,
                         "CREATE TABLE ParameterInt ( Key INTEGER PRIMARY KEY, Value INTEGER, Id "
                         "INTEGER );"
                         "INSERT INTO ParameterInt VALUES (1, 2, 3), (4, 5, 6), (7, 8, 9);"
                         "CREATE TABLE Words ( Id INTEGER PRIMARY KEY AUTOINCREMENT, Text TEXT, "
                         "Data BLOB, Weight REAL );"
                         "INSERT INTO Words ( Text, Data, Weight ) VALUES ('one', x'0102', 1.5),"
                         " (NULL, x'03', 2.5), ('three', NULL, NULL);");
        testsupport::ClearEngineLog();
    }

    std::string m_path = datatest::DataPath("test_db");
    SqliteDatabase m_db{m_path};
    Key m_readQuery{"ReadQuery"};
};

enum class Op { Open, Close };
// One call together with what must hold right after it: its return value, the connection state and
// the open count.
struct CountStep {
    Op op;
    bool returns;
    ConnectionState state;
    std::uint32_t count;
};

}  // namespace

// Open returns true on every call listed, but Close returns true only when it takes the count from
// 1 to 0 and really closes. After two opens the first Close therefore gives false with the state
// still Open.
TEST_F(SqliteDatabaseTest, OpenAndCloseAreReferenceCountedAndACloseWithoutOpenIsHeldAtZero) {
    const struct {
        const char* name;
        std::vector<CountStep> steps;
        std::size_t warnings;
    } cases[] = {
        {"open twice, close twice",
         {{Op::Open, true, ConnectionState::Open, 1},
          {Op::Open, true, ConnectionState::Open, 2},
          {Op::Close, false, ConnectionState::Open, 1},
          {Op::Close, true, ConnectionState::Closed, 0}},
         0},
        {"close without a connection",
         {{Op::Close, false, ConnectionState::Closed, 0},
          {Op::Open, true, ConnectionState::Open, 1},
          {Op::Close, true, ConnectionState::Closed, 0}},
         1},
        {"one close too many, then a balanced pair still closes",
         {{Op::Open, true, ConnectionState::Open, 1},
          {Op::Close, true, ConnectionState::Closed, 0},
          {Op::Close, false, ConnectionState::Closed, 0},
          {Op::Open, true, ConnectionState::Open, 1},
          {Op::Close, true, ConnectionState::Closed, 0}},
         1},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Log and database are fresh for each case, so the warnings counted below belong to that
        // case alone.
        testsupport::ClearEngineLog();
        SqliteDatabase db(m_path);
        EXPECT_EQ(db.State(), ConnectionState::Closed);
        for (const CountStep& step : testCase.steps) {
            EXPECT_EQ(step.op == Op::Open ? db.Open() : db.Close(), step.returns);
            EXPECT_EQ(db.State(), step.state);
            EXPECT_EQ(db.OpenCount(), step.count);
        }
        // Each Close at count zero logs one warning; the balanced case logs none.
        EXPECT_EQ(testsupport::EngineLogCount("closed more often than opened"), testCase.warnings);
    }
}

TEST_F(SqliteDatabaseTest, StatementsRunAgainAfterTheConnectionClosedAndReopened) {
    ASSERT_TRUE(m_db.PrepareQuery(m_readQuery, "SELECT Value FROM ParameterInt WHERE Key = @Key"));
    // The text is registered once, and the scope closes the connection at the end of each round.
    // The second round thus shows that the registration outlives the connection and that its
    // statements work on a new one.
    for (int round = 0; round < 2; ++round) {
        const OpenScope scope(m_db);
        auto value = Prop<std::int64_t>("Value", 0);
        (void)m_db.Read(m_readQuery, {Prop<std::int64_t>("Key", 4)}, {value});
        EXPECT_EQ(value->Value(), 5);
    }
    EXPECT_EQ(m_db.State(), ConnectionState::Closed);
}

TEST_F(SqliteDatabaseTest, TheFirstRegistrationOfAnIdWins) {
    EXPECT_FALSE(m_db.IsQueryPrepared(m_readQuery));
    EXPECT_TRUE(m_db.PrepareQuery(m_readQuery, "SELECT Value FROM ParameterInt WHERE Key = 1"));
    // A separately built key with the same name counts as the same id. The refused text would read
    // 5 and the first one reads 2, so the value below tells which was kept.
    EXPECT_FALSE(
        m_db.PrepareQuery(Key("ReadQuery"), "SELECT Value FROM ParameterInt WHERE Key = 4"));
    EXPECT_TRUE(m_db.IsQueryPrepared(m_readQuery));
    const OpenScope scope(m_db);
    auto value = Prop<std::int64_t>("Value", 0);
    (void)m_db.Read(m_readQuery, {}, {value});
    EXPECT_EQ(value->Value(), 2);
}

// Read changes the properties passed in, and only when a row exists and the column's value has the
// property's type. Otherwise they keep their starting value, which is why both start at 77, a
// number absent from the table.
TEST_F(SqliteDatabaseTest, ReadFillsTheExpectedPropertiesFromTheFirstRow) {
    const struct {
        const char* name;
        const char* query;
        std::int64_t key;
        std::int64_t value64;  // the Property<int64> after the read (starts at 77)
        std::int32_t value32;  // the Property<int32> after the read (starts at 77)
        std::size_t moreThanOneWarnings;
    } cases[] = {
        {"one row", "SELECT Value FROM ParameterInt WHERE Key = @Key", 4, 5, 77, 0},
        {"no row keeps the values", "SELECT Value FROM ParameterInt WHERE Key = @Key", 5, 77, 77,
         0},
        {"two rows take the first and warn", "SELECT Value FROM ParameterInt WHERE Key >= @Key", 4,
         5, 77, 1},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testsupport::ClearEngineLog();
        SqliteDatabase db(m_path);
        ASSERT_TRUE(db.PrepareQuery(m_readQuery, testCase.query));
        const OpenScope scope(db);
        auto value64 = Prop<std::int64_t>("Value", 77);
        auto value32 = std::make_shared<kel::basic::Property<std::int32_t>>(Key("Value"), 77);
        // The list shares its property with value64, so the check on the result compares pointers,
        // not values.
        const PropertyList expected{value64};
        const auto result =
            db.Read(m_readQuery, {Prop<std::int64_t>("Key", testCase.key)}, expected);
        EXPECT_TRUE(result->GetAwaiter().IsCompleted());
        EXPECT_EQ(result->Result(), expected);  // the very properties passed in
        EXPECT_EQ(value64->Value(), testCase.value64);
        (void)db.Read(m_readQuery, {Prop<std::int64_t>("Key", testCase.key)}, {value32});
        EXPECT_EQ(value32->Value(), testCase.value32);  // INTEGER never fills a 32-bit property
        // The query runs twice per case, once per property width, so the warning is expected twice
        // where there is a second row.
        EXPECT_EQ(testsupport::EngineLogCount(
                      "SQLite Database does have more then one record to read in ReadQuery"),
                  2 * testCase.moreThanOneWarnings);
        // A column of another type is skipped silently; the "is null" warning is for a column the
        // row does not have.
        EXPECT_FALSE(testsupport::EngineLogContains("is null"));
    }
}

TEST_F(SqliteDatabaseTest, ReadOfAMissingColumnWarnsAndFillsTheOthers) {
    ASSERT_TRUE(
        m_db.PrepareQuery(m_readQuery, "SELECT Key, Value FROM ParameterInt WHERE Key = 1"));
    const OpenScope scope(m_db);
    // The missing column is put first, so the second property is filled only if Read goes on after
    // the warning.
    auto missing = Prop<std::int64_t>("Nope", 7);
    auto value = Prop<std::int64_t>("Value", 0);
    const auto result = m_db.Read(m_readQuery, {}, {missing, value});
    EXPECT_TRUE(result->GetAwaiter().IsCompleted());
    EXPECT_EQ(missing->Value(), 7);
    EXPECT_EQ(value->Value(), 2);
    EXPECT_TRUE(
        testsupport::EngineLogContains("SQLite Database reads in ReadQuery value of Nope is null"));
}

// An unknown id raises nothing. The caller can tell it from an empty read by the result not being
// completed.
TEST_F(SqliteDatabaseTest, AnUnregisteredIdGivesAResultThatIsNotCompleted) {
    const OpenScope scope(m_db);
    const Key missing("Missing");
    const auto read = m_db.Read(missing, {}, {Prop<std::int64_t>("Value", 0)});
    EXPECT_FALSE(read->GetAwaiter().IsCompleted());
    EXPECT_TRUE(read->Result().empty());
    const auto rows = m_db.ReadMultiple(missing, {}, {Prop<std::int64_t>("Value", 0)});
    EXPECT_FALSE(rows->GetAwaiter().IsCompleted());
    EXPECT_TRUE(rows->Results().empty());
    // One line comes from Read and one from ReadMultiple.
    EXPECT_EQ(testsupport::EngineLogCount("SQLite Database does not have perpared query Missing"),
              2u);

    // The log is emptied here because the writes behave differently: they refuse the unknown id
    // without logging, as the last check of this test shows.
    testsupport::ClearEngineLog();
    const auto insert = m_db.Insert(missing, {});
    EXPECT_FALSE(insert->GetAwaiter().IsCompleted());
    EXPECT_FALSE(insert->Result());
    EXPECT_EQ(insert->InsertId(), -1);
    for (const auto& result :
         {m_db.Update(missing, {}), m_db.Delete(missing, {}), m_db.Create(missing, {})}) {
        EXPECT_FALSE(result->GetAwaiter().IsCompleted());
        EXPECT_FALSE(result->Result());
    }
    EXPECT_TRUE(testsupport::EngineLog().empty());
}

TEST_F(SqliteDatabaseTest, ReadMultipleGivesCopiesOfTheExpectedPropertiesPerRow) {
    ASSERT_TRUE(m_db.PrepareQuery(m_readQuery,
                                  "SELECT Key, Value, Id FROM ParameterInt WHERE Key >= @Key"));
    const OpenScope scope(m_db);
    const PropertyList expected{Prop<std::int64_t>("Key", 0), Prop<std::int64_t>("Value", 0),
                                Prop<std::int64_t>("Id", 0)};
    // The parameter is a 32-bit property although the expected ones are 64-bit. Width matters when
    // filling a property, not when binding one.
    const auto result = m_db.ReadMultiple(m_readQuery, {Prop<std::int32_t>("Key", 1)}, expected);
    ASSERT_TRUE(result->GetAwaiter().IsCompleted());
    ASSERT_EQ(result->Results().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const PropertyList& row = result->Results()[i];
        ASSERT_EQ(row.size(), 3u);
        for (std::size_t column = 0; column < 3; ++column) {
            // Row i and column c hold 3 * i + c + 1: for i = 1 and c = 2 that is 6, the Id of the
            // row with key 4.
            EXPECT_EQ(ValueAt<std::int64_t>(row, column), std::int64_t(3 * i + column + 1));
            // Each row has property objects of its own under the same ids. If they were shared
            // with the templates, all rows would end up showing the last one.
            EXPECT_NE(row[column], expected[column]);
            EXPECT_EQ(row[column]->Id(), expected[column]->Id());
        }
    }
    for (const auto& property : expected) {
        EXPECT_EQ(property->ValueObject(), Box(std::int64_t(0)));  // templates are untouched
    }
}

// A row's list holds just the values that fit, so its length varies and a position does not
// identify a column. Code that reads such rows has to look properties up by id.
TEST_F(SqliteDatabaseTest, ReadMultipleTakesOnlyValuesOfThePropertysTypeAndLeavesOutNulls) {
    ASSERT_TRUE(
        m_db.PrepareQuery(m_readQuery,
                          "SELECT Id AS 'Id', Text AS 'Text', Data AS 'Data', Weight AS 'Weight', "
                          "Text AS 'TextAsNumber' FROM Words ORDER BY Id"));
    const OpenScope scope(m_db);
    const auto result = m_db.ReadMultiple(
        m_readQuery, {},
        {Prop<std::int64_t>("Id", 0), Prop<std::string>("Text", ""), Prop<Bytes>("Data", {}),
         Prop<double>("Weight", 0), Prop<std::int64_t>("TextAsNumber", 0)});
    ASSERT_EQ(result->Results().size(), 3u);
    const auto& first = result->Results()[0];
    // Five properties were asked for and four came back: the text 'one' does not fit the 64-bit
    // TextAsNumber.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(ValueAt<std::string>(first, 1), "one");
    EXPECT_EQ(ValueAt<Bytes>(first, 2), (Bytes{1, 2}));
    EXPECT_EQ(ValueAt<double>(first, 3), 1.5);
    // The NULL text is left out, and the following properties move up one place.
    const auto& second = result->Results()[1];
    // Row 2 has no text, which drops both Text and TextAsNumber and leaves Id, Data and Weight.
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1]->Id(), Key("Data"));
    EXPECT_EQ(ValueAt<Bytes>(second, 1), (Bytes{3}));
    const auto& third = result->Results()[2];
    // Row 3 lacks Data and Weight, and its text is no number, so Id and Text remain.
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(ValueAt<std::string>(third, 1), "three");
    // Unlike Read with a missing column, leaving values out here is not worth a warning.
    EXPECT_TRUE(testsupport::EngineLog().empty());
}

TEST_F(SqliteDatabaseTest, ReadMultipleWithNoRowsIsCompletedAndEmpty) {
    ASSERT_TRUE(m_db.PrepareQuery(m_readQuery, "SELECT Key FROM ParameterInt WHERE Key > 100"));
    const OpenScope scope(m_db);
    const auto result = m_db.ReadMultiple(m_readQuery, {}, {Prop<std::int64_t>("Key", 0)});
    // Completed but empty means that the query ran and matched nothing; an unregistered id would
    // leave the result not completed.
    EXPECT_TRUE(result->GetAwaiter().IsCompleted());
    EXPECT_TRUE(result->Results().empty());
}

TEST_F(SqliteDatabaseTest, InsertGivesTheNewRowIdAndMinusOneWhenNothingWasInserted) {
    const Key insert("Insert");
    ASSERT_TRUE(m_db.PrepareQuery(insert,
                                  "INSERT OR IGNORE INTO ParameterInt ( Key, Value, Id ) "
                                  "VALUES( @Key, @Value, @Id )"));
    const OpenScope scope(m_db);
    const auto added = m_db.Insert(insert, {Prop<std::int64_t>("Key", 10),
                                            Prop<std::int64_t>("Value", 11), Prop<int>("Id", 12)});
    EXPECT_TRUE(added->GetAwaiter().IsCompleted());
    EXPECT_TRUE(added->Result());
    EXPECT_EQ(added->InsertId(), 10);
    // Key 1 exists, so OR IGNORE drops the row without an error. SQLite's own last row id would
    // still be 10 from the insert before, so the -1 has to follow from no row having been changed.
    const auto ignored = m_db.Insert(insert, {Prop<std::int64_t>("Key", 1)});
    EXPECT_TRUE(ignored->GetAwaiter().IsCompleted());
    EXPECT_FALSE(ignored->Result());
    EXPECT_EQ(ignored->InsertId(), -1);
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT Value FROM ParameterInt WHERE Key = 10"), 11);
}

// The result of a write is true when rows changed, not when the statement merely ran. Key 2 does
// not exist, so its update completes with false.
TEST_F(SqliteDatabaseTest, UpdateDeleteAndCreateReportWhetherRowsChanged) {
    const Key update("Update"), remove("Delete"), create("Create");
    ASSERT_TRUE(
        m_db.PrepareQuery(update, "UPDATE ParameterInt SET Value = @Value WHERE Key = @Key"));
    ASSERT_TRUE(m_db.PrepareQuery(remove, "DELETE FROM ParameterInt WHERE Key = @Key"));
    ASSERT_TRUE(m_db.PrepareQuery(create, "CREATE TABLE Made ( Hash INTEGER PRIMARY KEY )"));
    const OpenScope scope(m_db);
    EXPECT_TRUE(m_db.Update(update, {Prop<std::int64_t>("Key", 1), Prop<std::int64_t>("Value", 10)})
                    ->Result());
    EXPECT_FALSE(
        m_db.Update(update, {Prop<std::int64_t>("Key", 2), Prop<std::int64_t>("Value", 10)})
            ->Result());
    // This delete also prepares the next check: SQLite's change counter keeps its value through
    // statements that change no rows, so a CREATE that trusted it would report the deleted row as
    // its own.
    EXPECT_TRUE(m_db.Delete(remove, {Prop<std::int64_t>("Key", 4)})->Result());
    // A CREATE changes no row, even right after a statement that did.
    const auto created = m_db.Create(create, {});
    EXPECT_TRUE(created->GetAwaiter().IsCompleted());
    EXPECT_FALSE(created->Result());
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT Value FROM ParameterInt WHERE Key = 1"), 10);
    // Three seeded rows less the deleted key 4.
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM ParameterInt"), 2);
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Made"), 0);
}

// A registered text may hold several statements, and the parameters are offered to each of them. A
// trailing comment after the last semicolon does not count as a statement that could fail.
TEST_F(SqliteDatabaseTest, EveryStatementOfATextRunsInOrder) {
    const Key clear("DELETE"), read("ReadBoth");
    ASSERT_TRUE(m_db.PrepareQuery(clear,
                                  "DELETE FROM ParameterInt WHERE Key = @Key; DELETE FROM "
                                  "Words;  -- both tables\n"));
    ASSERT_TRUE(m_db.PrepareQuery(read,
                                  "SELECT Key AS 'N' FROM ParameterInt; SELECT Id AS 'N' "
                                  "FROM Words WHERE Id > @Key;"));
    const OpenScope scope(m_db);
    // The first statement removes the row with key 1, the second all three words; both counts are
    // checked below.
    EXPECT_TRUE(m_db.Delete(clear, {Prop<std::int64_t>("Key", 1)})->Result());
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM ParameterInt"), 2);
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Words"), 0);
    // Words uses AUTOINCREMENT, which does not reuse the deleted ids 1 to 3, so these rows get 4
    // and 5.
    datatest::RunSql(m_path, "INSERT INTO Words ( Text ) VALUES ('a'), ('b');");
    const auto rows =
        m_db.ReadMultiple(read, {Prop<std::int64_t>("Key", 4)}, {Prop<std::int64_t>("N", 0)});
    // The rows of both statements land in one list, in statement order: keys 4 and 7 from
    // ParameterInt, then id 5, the one word above the bound 4. The first statement has no @Key and
    // simply ignores it.
    ASSERT_EQ(rows->Results().size(), 3u);
    EXPECT_EQ(ValueAt<std::int64_t>(rows->Results()[0], 0), 4);
    EXPECT_EQ(ValueAt<std::int64_t>(rows->Results()[1], 0), 7);
    EXPECT_EQ(ValueAt<std::int64_t>(rows->Results()[2], 0), 5);
}

// A property is bound to the parameter that bears its name with an @ in front. Properties that
// match no parameter are passed over, even when SQLite could not store their value.
TEST_F(SqliteDatabaseTest, ParametersBindByKeyPathAndUnnamedOnesAreSkipped) {
    const Key insert("Insert"), read("Read");
    ASSERT_TRUE(m_db.PrepareQuery(insert,
                                  "INSERT INTO Words ( Text, Data, Weight ) VALUES "
                                  "( @Text, @Data, @Weight )"));
    ASSERT_TRUE(m_db.PrepareQuery(read,
                                  "SELECT Text AS 'Text', Data AS 'Data', Weight AS "
                                  "'Weight' FROM Words WHERE Id = @Id"));
    const OpenScope scope(m_db);
    // Bound text is data and is not parsed as SQL, so quotes and semicolons come back unchanged
    // and the table stays.
    const std::string hostile = "O'Brien'); DROP TABLE Words; --";
    const auto added = m_db.Insert(
        insert,
        {Prop<std::string>("Text", hostile), Prop<Bytes>("Data", {}), Prop<bool>("Weight", true),
         std::make_shared<kel::basic::Property<Key>>(Key("Unused"), Key("NotBound")),
         // a dotted key path cannot be a parameter name, so nothing names it
         std::make_shared<kel::basic::Property<std::int64_t>>(Key("Hash", Key("Unit")), 1)});
    ASSERT_TRUE(added->Result());
    auto text = Prop<std::string>("Text", "");
    // Starting from one byte makes the check meaningful: a NULL would leave the 9 in place, while
    // an empty blob overwrites it.
    auto data = Prop<Bytes>("Data", {9});
    auto weight = Prop<double>("Weight", 0);  // the REAL column turns the bound 1 into 1.0
    (void)m_db.Read(read, {Prop<std::int64_t>("Id", added->InsertId())}, {text, data, weight});
    EXPECT_EQ(text->Value(), hostile);
    EXPECT_EQ(data->Value(), Bytes{});  // an empty blob, not NULL
    EXPECT_EQ(weight->Value(), 1.0);
    // Three seeded words plus the one inserted.
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Words"), 4);
}

TEST_F(SqliteDatabaseTest, AValueSqliteCannotTakeRaisesAndIsLogged) {
    const Key insert("Insert");
    ASSERT_TRUE(m_db.PrepareQuery(insert, "INSERT INTO Words ( Text ) VALUES ( @Text )"));
    const OpenScope scope(m_db);
    // A Key value has no SQLite type. In the test before, such a property was harmless because no
    // parameter named it; here @Text does, so binding fails before the statement runs and no row
    // is added.
    EXPECT_THROW((void)m_db.Insert(insert, {std::make_shared<kel::basic::Property<Key>>(
                                               Key("Text"), Key("Council"))}),
                 SqliteException);
    EXPECT_TRUE(testsupport::EngineLogContains("cannot bind the value of Text"));
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Words"), 3);
}

TEST_F(SqliteDatabaseTest, EveryIntegerTypeBindsAsItsValueAndAnUnsignedBeyondInt64Raises) {
    const Key insert("Insert");
    ASSERT_TRUE(m_db.PrepareQuery(
        insert, "INSERT INTO ParameterInt ( Key, Value, Id ) VALUES ( @Key, @Value, 0 )"));
    const OpenScope scope(m_db);
    std::int64_t row = 100;
    // Inserts one value of the given C++ type and reads the stored number back from the file. The
    // row number goes up before each insert, so the first value lands in row 101 and no two calls
    // collide.
    const auto bindsAs = [&](auto a_value, std::int64_t a_stored) {
        using T = decltype(a_value);
        ++row;
        (void)m_db.Insert(insert, {Prop<std::int64_t>("Key", row), Prop<T>("Value", a_value)});
        EXPECT_EQ(datatest::QueryInt(
                      m_path, "SELECT Value FROM ParameterInt WHERE Key = " + std::to_string(row)),
                  a_stored)
            << "the value of row " << row;
    };
    bindsAs(true, 1);
    bindsAs(std::int8_t{-8}, -8);
    // The unsigned values are too big for the signed type of the same width. Narrowed to it, 200
    // would be stored as -56, 60000 as -5536 and 4000000000 as -294967296.
    bindsAs(std::uint8_t{200}, 200);
    bindsAs(std::int16_t{-1600}, -1600);
    bindsAs(std::uint16_t{60000}, 60000);
    bindsAs(std::int32_t{-2000000000}, -2000000000);
    bindsAs(std::uint32_t{4000000000U}, 4000000000LL);
    bindsAs(std::int64_t{-9000000000LL}, -9000000000LL);
    bindsAs(std::uint64_t{9000000000ULL}, 9000000000LL);
    // The largest 64-bit unsigned number, 18446744073709551615, exceeds SQLite's integer limit of
    // 9223372036854775807. It raises instead of being stored as -1.
    EXPECT_THROW((void)m_db.Insert(insert, {Prop<std::int64_t>("Key", 999),
                                            Prop<std::uint64_t>("Value", ~std::uint64_t{0})}),
                 SqliteException);
}

// The cases fail at different moments: an unusable file, names unknown when the statement is
// compiled, and a constraint broken while it runs. Each must give the same outcome of an
// exception, a log line and a closed connection.
TEST_F(SqliteDatabaseTest, SqliteErrorsRaiseAreLoggedAndLeaveTheCountBalanced) {
    std::ofstream(datatest::DataPath("junk.db"), std::ios::binary)
        << "this is not an SQLite database, only some text that is long enough to be a header";
    const struct {
        const char* name;
        std::string file;
        const char* query;
        const char* error;
    } cases[] = {
        {"not a database", datatest::DataPath("junk.db"), "SELECT Key FROM ParameterInt",
         "file is not a database"},
        {"missing table", m_path, "SELECT Key FROM Nope", "no such table: Nope"},
        {"missing column", m_path, "SELECT Nope FROM ParameterInt", "no such column: Nope"},
        {"constraint", m_path, "INSERT INTO ParameterInt ( Key ) VALUES ( 1 )",
         "UNIQUE constraint failed"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testsupport::ClearEngineLog();
        // The database is declared outside the try block so that its count and state can still be
        // examined after the exception.
        SqliteDatabase db(testCase.file);
        // Registration accepts all four texts, since neither the file nor the schema is consulted
        // yet.
        ASSERT_TRUE(db.PrepareQuery(m_readQuery, testCase.query));
        try {
            // The scope closes the connection while the exception unwinds, which is what brings
            // the count back to 0.
            const OpenScope scope(db);
            (void)db.ReadMultiple(m_readQuery, {}, {Prop<std::int64_t>("Key", 0)});
            ADD_FAILURE() << "no exception";
        } catch (const SqliteException& error) {
            EXPECT_NE(std::string(error.what()).find(testCase.error), std::string::npos)
                << error.what();
            EXPECT_NE(error.Code(), 0);
        }
        EXPECT_TRUE(testsupport::EngineLogContains(testCase.error));
        EXPECT_EQ(db.OpenCount(), 0u);
        EXPECT_EQ(db.State(), ConnectionState::Closed);
    }
}

TEST_F(SqliteDatabaseTest, RunningWithoutAnOpenConnectionRaises) {
    ASSERT_TRUE(m_db.PrepareQuery(m_readQuery, "SELECT Key FROM ParameterInt"));
    // The id is registered, so this is not the quiet refusal of an unknown id: a known query
    // without a connection raises.
    EXPECT_THROW((void)m_db.Read(m_readQuery, {}, {}), SqliteException);
    EXPECT_TRUE(testsupport::EngineLogContains("the database is not open"));
}

TEST_F(SqliteDatabaseTest, AFileThatCannotBeOpenedGivesFalseAndCountsNothing) {
    // SQLite creates a missing file but not missing folders, so this path cannot be opened even in
    // the default mode.
    SqliteDatabase db(datatest::DataPath("no/such/folder/x.db"));
    EXPECT_FALSE(db.Open());
    EXPECT_EQ(db.State(), ConnectionState::Closed);
    EXPECT_EQ(db.OpenCount(), 0u);
    EXPECT_TRUE(testsupport::EngineLogContains("SQLite Database cannot open"));
    // A scope does not raise when opening fails; its user has to ask Opened.
    const OpenScope scope(db);
    EXPECT_FALSE(scope.Opened());
}

// Both texts register on the read-only database, and the write is refused when it runs. A second,
// writable connection then confirms that the row count did not change.
TEST_F(SqliteDatabaseTest, AReadOnlyDatabaseReadsAndRefusesEveryWrite) {
    SqliteDatabase db(m_path, kel::db::sqlite::OpenMode::ReadOnly);
    ASSERT_TRUE(db.PrepareQuery(Key("Count"), "SELECT COUNT(*) AS 'Count' FROM ParameterInt;"));
    ASSERT_TRUE(db.PrepareQuery(Key("Insert"), "INSERT INTO ParameterInt VALUES (10, 11, 12);"));
    {
        const OpenScope scope(db);
        ASSERT_TRUE(scope.Opened());
        const auto count = db.ReadMultiple(
            Key("Count"), {},
            {std::make_shared<kel::basic::Property<std::int64_t>>(Key("Count"), 0)});
        ASSERT_EQ(count->Results().size(), 1U);
        EXPECT_THROW((void)db.Insert(Key("Insert"), {}), SqliteException);
    }
    // The block above has ended, so the read-only connection is closed before this one opens the
    // same file.
    SqliteDatabase writer(m_path);
    ASSERT_TRUE(writer.PrepareQuery(Key("Count"), "SELECT COUNT(*) AS 'Count' FROM ParameterInt;"));
    const OpenScope scope(writer);
    const auto count = writer.ReadMultiple(
        Key("Count"), {}, {std::make_shared<kel::basic::Property<std::int64_t>>(Key("Count"), 0)});
    ASSERT_EQ(count->Results().size(), 1U);
    // FindProperty picks the property by key and type out of the row, and a null pointer means
    // that none fits. It has to be ruled out before the value is read.
    const auto rows = kel::db::exension::PropertyHelper::FindProperty<std::int64_t>(
        Key("Count"), count->Results().front());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->Value(), 3) << "nothing was written";

    const std::string missing = datatest::DataPath("missing.db");
    SqliteDatabase absent(missing, kel::db::sqlite::OpenMode::ReadOnly);
    // Read-only mode does not create the file, so a wrong path shows up as a failed Open instead
    // of an empty database.
    EXPECT_FALSE(absent.Open());
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(SqliteDatabaseTest, APathIsOpenedAsItStandsNeverAsAUri) {
    // The second name is relative, so the working directory has to be the data folder for its file
    // to land there.
    std::filesystem::current_path(testsupport::DataFolder());
    // Read as a URI, the first name would be cut at the question mark and leave a file "a", and
    // the second would ask for a database in memory. Taken literally, both are odd but ordinary
    // file names.
    for (const std::string& name : {datatest::DataPath("a?mode=memory#x.db"),
                                    std::string("file:b.db?mode=memory&cache=shared")}) {
        SCOPED_TRACE(name);
        SqliteDatabase db(name);
        // Creating a table forces SQLite to write, so the file must exist afterwards if the name
        // was used as given.
        ASSERT_TRUE(db.PrepareQuery(Key("Create"), "CREATE TABLE T ( A INTEGER )"));
        const OpenScope scope(db);
        (void)db.Create(Key("Create"), {});
        EXPECT_TRUE(std::filesystem::exists(name));
    }
    EXPECT_FALSE(std::filesystem::exists(datatest::DataPath("a")));
    EXPECT_FALSE(std::filesystem::exists(datatest::DataPath("b.db")));
}

TEST_F(SqliteDatabaseTest, ADatabaseThatMustExistIsNeverCreated) {
    const std::string missing = datatest::DataPath("missing.db");
    // This mode differs from the default in not creating a missing file, and from read-only in
    // what it is for: the file has to be there already. The failure leaves no count behind and
    // names the path in the log.
    SqliteDatabase db(missing, kel::db::sqlite::OpenMode::Existing);
    EXPECT_FALSE(db.Open());
    EXPECT_EQ(db.State(), ConnectionState::Closed);
    EXPECT_EQ(db.OpenCount(), 0u);
    EXPECT_TRUE(testsupport::EngineLogContains("SQLite Database cannot open " + missing));
    EXPECT_FALSE(std::filesystem::exists(missing));

    // With the file present the mode opens normally, and Close returns true because it ends the
    // sole opening.
    SqliteDatabase existing(m_path, kel::db::sqlite::OpenMode::Existing);
    EXPECT_TRUE(existing.Open());
    EXPECT_TRUE(existing.Close());
}

// The fault is armed through static calls, not on m_db. It makes one chosen statement fail, so
// tests can stop a text of several statements partway.
TEST_F(SqliteDatabaseTest, TheFaultSeamFailsExactlyTheArmedStatementOnce) {
    const Key clear("DELETE");
    ASSERT_TRUE(m_db.PrepareQuery(clear, "DELETE FROM ParameterInt WHERE Key = 1; DELETE FROM "
                                         "ParameterInt WHERE Key = 4; DELETE FROM Words;"));
    const OpenScope scope(m_db);
    // Counting starts at 1 with the next statement run, so 2 means the delete of key 4.
    kel::db::sqlite::StatementFault::FailAt(2);
    EXPECT_THROW((void)m_db.Delete(clear, {}), SqliteException);
    EXPECT_TRUE(kel::db::sqlite::StatementFault::Fired());
    // The statement before the fault keeps its effect, as nothing rolls it back: key 1 is gone,
    // key 4 and all the words remain.
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM ParameterInt"), 2);  // the first ran
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Words"), 3);
    // The same text now runs to its end. Its first statement finds nothing left to delete, but the
    // other two change rows, so the result is true.
    EXPECT_TRUE(m_db.Delete(clear, {})->Result());  // disarmed after firing
    // Two statements were counted in the first run, the failing one included, and three in the
    // second. The checks made through QueryInt in between do not add to it.
    EXPECT_EQ(kel::db::sqlite::StatementFault::Counted(), 5U);
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Words"), 0);
}
