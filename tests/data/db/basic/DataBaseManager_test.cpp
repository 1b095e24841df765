/*
 * Registers two databases under names and asks for them again, once with each behavior. The
 * behavior given at registration decides whether a lookup also opens the database.
 */
#include "data/db/basic/DataBaseManager.h"

#include <gtest/gtest.h>

#include "data/DbFixture.h"
#include "data/db/sqlite/SqliteDatabase.h"

using kel::db::ConnectionState;
using kel::db::basic::DataBaseManager;
using kel::db::sqlite::SqliteDatabase;
using kel::structure::Key;

TEST(DataBaseManager, HandsOutRegisteredDatabasesAndOpensThoseThatAskForIt) {
    auto& manager = DataBaseManager::Instance();
    auto external = std::make_shared<SqliteDatabase>(datatest::DataPath("a.db"));
    auto opened = std::make_shared<SqliteDatabase>(datatest::DataPath("b.db"));
    EXPECT_TRUE(manager.AddDatabase(Key("External"), external,
                                    DataBaseManager::DBBehavior::ControlledExternal));
    EXPECT_TRUE(
        manager.AddDatabase(Key("Opened"), opened, DataBaseManager::DBBehavior::OpenOnReturn));
    // A taken name is refused, and the lookups of "Opened" below still give the first database.
    EXPECT_FALSE(manager.AddDatabase(Key("Opened"), external,
                                     DataBaseManager::DBBehavior::ControlledExternal));

    EXPECT_EQ(manager.Database(Key("External")), external);
    // Being handed out leaves this one closed, so opening it is up to the caller.
    EXPECT_EQ(external->State(), ConnectionState::Closed);
    EXPECT_EQ(manager.Database(Key("Opened")), opened);
    // Asked a second time while open, which must leave the open count at 1.
    EXPECT_EQ(manager.Database(Key("Opened")), opened);
    EXPECT_EQ(opened->State(), ConnectionState::Open);
    EXPECT_EQ(opened->OpenCount(), 1u);  // opened only while closed

    testsupport::ClearEngineLog();
    EXPECT_EQ(manager.Database(Key("Nope")), nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains("Database Nope not found"));
}
