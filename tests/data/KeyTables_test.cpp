// Builds every key table of the data layer and checks that no two of their literals collide.
// The library's one test over every table is in tests/battlefield.

#include <gtest/gtest.h>

#include "data/db/Keys.h"
#include "data/db/generic/Keys.h"
#include "data/db/resource/Keys.h"
#include "data/progresssystem/Keys.h"
#include "data/translation/Keys.h"
#include "support/TestEnvironment.h"

TEST(DataKeyTables, EveryLiteralHasAUniqueHash) {
    // Emptied first, so that a collision found at the end was logged while the tables below were
    // in use.
    testsupport::ClearEngineLog();
    using Generic = kel::db::generic::Keys;
    // A plain "Key" here and "DB.Key" below are different keys, because the namespace is part of
    // the path.
    EXPECT_EQ(Generic::Tables().Keys.FullPath(), "Key");
    EXPECT_EQ(Generic::Resource().NamespaceKey.FullPath(), "NamespaceKey");
    EXPECT_EQ(Generic::KeyDBEditor().SelectedKeys.FullPath(), "SelectedKeys");
    EXPECT_EQ(Generic::Operation().DeleteAll.FullPath(), "DeleteAll");
    EXPECT_EQ(Generic::Query().Table.FullPath(), "Table");
    EXPECT_EQ(kel::db::Keys::DB().Key.FullPath(), "DB.Key");
    // Two tables may hold the same key. They must then agree, so that a column can be named
    // through either table.
    EXPECT_EQ(kel::db::Keys::KeyDB().Hash, Generic::Resource().Hash);
    EXPECT_EQ(kel::db::resource::Keys::Resource().ResourceIdCategoryName.FullPath(),
              "ResourceIdCategoryName");
    using Translation = kel::translation::Keys;
    EXPECT_EQ(Translation::Database().LanguageTable.FullPath(), "LanguageTable");
    EXPECT_EQ(Translation::Query().Create.FullPath(), "Create");
    EXPECT_EQ(Translation::Namespace().Equipment.FullPath(), "Equipment");
    EXPECT_EQ(Translation::Language().German.FullPath(), "German");
    using Progress = kel::progresssystem::Keys;
    EXPECT_EQ(Progress::Types().Acquired.FullPath(), "Acquired");
    EXPECT_EQ(Progress::ProgressDB().ProgressTypeKey.FullPath(), "ProgressTypeKey");
    EXPECT_EQ(Progress::AquiredDB().AquiredAmount.FullPath(), "AquiredAmount");
    // Has to come after the reads above: a collision shows up as a line in the log, not as a
    // failed call, so an earlier check would miss the tables used after it.
    EXPECT_FALSE(testsupport::EngineLogContains("Key collision"));
}
