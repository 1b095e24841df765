#include "data/translation/TranslationDB.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/db/sqlite/SqliteException.h"
#include "data/translation/Keys.h"
#include "data/translation/TranslationFixture.h"
#include "support/TestEnvironment.h"

using kel::structure::Key;
using kel::translation::TranslationDB;

TEST(TranslationDB, WithoutItsPackagedImageNoDatabaseFileIsCreated) {
    const auto& english = kel::translation::Keys::Language().English;
    const auto writable = testsupport::DataFolder() / "DB" / "Translations.db";
    std::filesystem::create_directories(writable.parent_path());  // other databases are there
    {
        TranslationDB db;
        EXPECT_THROW((void)db.Translations(english, Key("UI")), kel::db::sqlite::SqliteException);
        EXPECT_TRUE(testsupport::EngineLogContains("Packaged database image missing"));
        EXPECT_TRUE(testsupport::EngineLogContains("SQLite Database cannot open"));
    }
    EXPECT_FALSE(std::filesystem::exists(writable));

    const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
    std::filesystem::create_directories(image.parent_path());
    datatest::BuildTranslations(image.string(), {{"English", "UI", "Start", "Start game"}});
    TranslationDB db;
    EXPECT_EQ(db.Translations(english, Key("UI")).at(Key("Start")), "Start game");
}
