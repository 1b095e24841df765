#pragma once
// The database access suite of the data layer (namespace kel::db::testing): opening a
// SqliteDatabase, registering statements under Key ids, binding parameters by key path,
// reading one row and many rows, inserting and updating. It works on the fixture file
// "/test_db" in the writable data folder, whose table ParameterInt its Prepare drops and
// builds again; the file stays behind.

#include <cstdint>
#include <string>

#include "core/structure/Key.h"
#include "selftest/Test.h"
#include "selftest/TestResult.h"

namespace kel::db::sqlite {
class SqliteDatabase;
}

namespace kel::db::testing {

class TestSqliteDatabaseUnitTest : public kel::testing::UnitTest {
public:
    TestSqliteDatabaseUnitTest();

    void Init() override;
    // Builds the fixture table on a connection of its own.
    void Prepare() override;
    void PrepareTest() override {}
    void CleanupTest() override {}
    void Cleanup() override {}

private:
    void testRead(kel::testing::TestResult& a_result);
    void testReadMultiple(kel::testing::TestResult& a_result);
    void testInsert(kel::testing::TestResult& a_result);
    void testUpdate(kel::testing::TestResult& a_result);
    // Registers the select of Key, Value and Id by Key under "read", reads the row of the key
    // and compares its Value.
    void readBack(kel::testing::TestResult& a_result, sqlite::SqliteDatabase& a_db, int a_key,
                  std::int64_t a_value);

    std::string m_file;
    structure::Key m_readQuery;
    structure::Key m_key;
    structure::Key m_value;
    structure::Key m_id;
};

}  // namespace kel::db::testing
