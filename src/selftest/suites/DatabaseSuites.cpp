#include "selftest/suites/DatabaseSuites.h"

#include <sqlite3.h>

#include <cstddef>
#include <memory>
#include <stdexcept>

#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "data/db/PropertyList.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "platform/Paths.h"
#include "selftest/TestAbort.h"

namespace kel::db::testing {
namespace {

using kel::testing::TestResult;
using structure::Key;

// Runs the statements on a connection of its own to the file (made when missing); an error
// raises with SQLite's message.
void RunOnOwnConnection(const std::string& a_file, const char* a_statements) {
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(a_file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        const std::string message = connection != nullptr ? sqlite3_errmsg(connection) : "";
        sqlite3_close(connection);
        throw std::runtime_error("cannot open " + a_file + ": " + message);
    }
    char* error = nullptr;
    const int code = sqlite3_exec(connection, a_statements, nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(connection);
    if (code != SQLITE_OK) {
        throw std::runtime_error(message);
    }
}

std::shared_ptr<kel::basic::Property<std::int32_t>> Int(const Key& a_key, std::int32_t a_value) {
    return std::make_shared<kel::basic::Property<std::int32_t>>(a_key, a_value);
}
std::shared_ptr<kel::basic::Property<std::int64_t>> Long(const Key& a_key,
                                                         std::int64_t a_value = 0) {
    return std::make_shared<kel::basic::Property<std::int64_t>>(a_key, a_value);
}

// The value of the row's property at the index as a long; throws a TestAbort when it is
// missing or holds another type.
std::int64_t LongAt(const PropertyList& a_row, std::size_t a_index) {
    const auto typed = std::dynamic_pointer_cast<kel::basic::Property<std::int64_t>>(
        kel::testing::CheckedAt(a_row, a_index, "The row"));
    return kel::testing::Checked(typed, "The long property").Value();
}

}  // namespace

TestSqliteDatabaseUnitTest::TestSqliteDatabaseUnitTest()
    : m_readQuery("ReadQuery"), m_key("Key"), m_value("Value"), m_id("Id") {}

void TestSqliteDatabaseUnitTest::Init() {
    addTest(&TestSqliteDatabaseUnitTest::testRead, "Single read of DB");
    addTest(&TestSqliteDatabaseUnitTest::testReadMultiple, "Read multiple from DB");
    addTest(&TestSqliteDatabaseUnitTest::testInsert, "Insert to DB");
    addTest(&TestSqliteDatabaseUnitTest::testUpdate, "Update table in DB");
}

void TestSqliteDatabaseUnitTest::Prepare() {
    m_file = platform::PersistentDataPath().string() + "/test_db";
    RunOnOwnConnection(m_file,
                       "DROP TABLE IF EXISTS ParameterInt;"
                       "CREATE TABLE ParameterInt ( Key INTEGER PRIMARY KEY, Value INTEGER, Id "
                       "INTEGER );"
                       "INSERT INTO ParameterInt ( Key, Value, Id ) VALUES ( 1, 2, 3 );"
                       "INSERT INTO ParameterInt ( Key, Value, Id ) VALUES ( 4, 5, 6 );"
                       "INSERT INTO ParameterInt ( Key, Value, Id ) VALUES ( 7, 8, 9 );");
}

void TestSqliteDatabaseUnitTest::testRead(TestResult& a_result) {
    sqlite::SqliteDatabase db(m_file);
    a_result.Verify(db.Open(), "DB should be opened");
    a_result.Verify(
        db.PrepareQuery(m_readQuery,
                        Format("SELECT Key, Value FROM ParameterInt WHERE Key=@{0}", m_key)),
        "Query should be created");
    const auto value = Long(m_value);
    const auto result = db.Read(m_readQuery, {Int(m_key, 1)}, {Long(m_key), value});
    a_result.Verify(result->GetAwaiter().IsCompleted(), "should be completed");
    a_result.Compare<std::int64_t>(value->Value(), 2, "should be readed");
}

void TestSqliteDatabaseUnitTest::testReadMultiple(TestResult& a_result) {
    sqlite::SqliteDatabase db(m_file);
    a_result.Verify(db.Open(), "DB should be opened");
    a_result.Verify(
        db.PrepareQuery(m_readQuery,
                        Format("SELECT Key, Value, Id FROM ParameterInt WHERE Key>=@{0}", m_key)),
        "Query should be created");
    const auto result =
        db.ReadMultiple(m_readQuery, {Int(m_key, 1)}, {Long(m_key), Long(m_value), Long(m_id)});
    a_result.Verify(result->GetAwaiter().IsCompleted(), "should be completed");
    std::int64_t i = 0;
    for (const PropertyList& row : result->Results()) {
        a_result.Compare<std::int64_t>(LongAt(row, 0), 3 * i + 1, "key should be readed");
        a_result.Compare<std::int64_t>(LongAt(row, 1), 3 * i + 2, "value should be readed");
        a_result.Compare<std::int64_t>(LongAt(row, 2), 3 * i + 3, "value should be readed");
        ++i;
    }
}

void TestSqliteDatabaseUnitTest::testInsert(TestResult& a_result) {
    sqlite::SqliteDatabase db(m_file);
    a_result.Verify(db.Open(), "DB should be opened");
    a_result.Verify(
        db.PrepareQuery(m_readQuery, Format("INSERT INTO ParameterInt ( Key, Value, Id ) VALUES( "
                                            "@{0}, @{1}, @{2} )",
                                            m_key, m_value, m_id)),
        "Query should be created");
    const auto result = db.Insert(m_readQuery, {Int(m_key, 10), Int(m_value, 10), Int(m_id, 10)});
    a_result.Verify(result->GetAwaiter().IsCompleted(), "should be completed");
    a_result.Verify(result->Result(), "insert should be successful");
    readBack(a_result, db, 10, 10);
}

void TestSqliteDatabaseUnitTest::testUpdate(TestResult& a_result) {
    sqlite::SqliteDatabase db(m_file);
    a_result.Verify(db.Open(), "DB should be opened");
    a_result.Verify(
        db.PrepareQuery(m_readQuery,
                        Format("UPDATE ParameterInt SET Value = @{0}, Id = @{1} WHERE Key = @{2}",
                               m_value, m_id, m_key)),
        "Query should be created");
    const auto result = db.Update(m_readQuery, {Int(m_key, 1), Int(m_value, 10), Int(m_id, 10)});
    a_result.Verify(result->GetAwaiter().IsCompleted(), "should be completed");
    a_result.Verify(result->Result(), "insert should be successful");
    readBack(a_result, db, 1, 10);
}

void TestSqliteDatabaseUnitTest::readBack(TestResult& a_result, sqlite::SqliteDatabase& a_db,
                                          int a_key, std::int64_t a_value) {
    const Key read = std::string("read");
    (void)a_db.PrepareQuery(
        read, Format("SELECT Key, Value, Id FROM ParameterInt WHERE Key=@{0}", m_key));
    const auto value = Long(m_value);
    const auto result = a_db.Read(read, {Int(m_key, a_key)}, {value});
    a_result.Verify(result->GetAwaiter().IsCompleted(), "should be completed");
    a_result.Compare<std::int64_t>(value->Value(), a_value, "read should be successful");
}

}  // namespace kel::db::testing
