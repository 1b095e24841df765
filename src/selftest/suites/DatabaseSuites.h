#pragma once
// The database suites of the data layer (namespace kel::db::testing):
// - TestSqliteDatabaseUnitTest: opening a SqliteDatabase, registering statements under Key
//   ids, binding parameters by key path, reading one row and many rows, inserting and
//   updating, over the table ParameterInt.
// - TestPropertyResourceManagerDBInitializerUnitTest: filling a PropertyResourceManager with
//   the "Stat" resources of a stat fixture through PropertyResourceManagerDBInitializer, over
//   the tables Category, StatKey, StatInt, StatString and Stat (every stat value lives in the
//   value table of its type), read by a reader of that layout.
// Both work on the fixture file "/test_db" in the writable data folder; each Prepare drops
// and builds again only its own tables; the file stays behind.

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

class TestPropertyResourceManagerDBInitializerUnitTest : public kel::testing::UnitTest {
public:
    TestPropertyResourceManagerDBInitializerUnitTest();

    void Init() override;
    // Builds the fixture tables on a connection of its own, in one transaction.
    void Prepare() override;
    void PrepareTest() override {}
    void CleanupTest() override {}
    void Cleanup() override {}

private:
    void testInit(kel::testing::TestResult& a_result);

    std::string m_file;
    structure::Key m_name;
    structure::Key m_damageLight;
    structure::Key m_damageHeavy;
    structure::Key m_damageEnergy;
    structure::Key m_weaponLightMg;
    structure::Key m_weaponHeavyRocket;
    structure::Key m_weaponEnergyLaser;
};

}  // namespace kel::db::testing
