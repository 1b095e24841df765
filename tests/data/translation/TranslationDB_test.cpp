/*
 * Checks what TranslationDB gives when its data cannot be read: an empty set of texts and a log
 * entry, without an exception. One test covers the default database, which starts from a packaged
 * image in the resources folder, and the other covers files opened by path. Both end with a
 * successful read, which shows that a failure does not outlast its cause.
 */
#include "data/translation/TranslationDB.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>

#include "data/translation/Keys.h"
#include "data/translation/TranslationFixture.h"
#include "support/TestEnvironment.h"

using kel::structure::Key;
using kel::translation::TranslationDB;

TEST(TranslationDB, WithoutItsPackagedImageNoDatabaseFileIsCreated) {
    const auto& english = kel::translation::Keys::Language().English;
    const auto writable = testsupport::DataFolder() / "DB" / "Translations.db";
    // SQLite can create a missing file but not a missing folder. With the folder in place, the
    // check that no file appeared really depends on how the database is opened.
    std::filesystem::create_directories(writable.parent_path());  // other databases are there
    {
        TranslationDB db;
        EXPECT_TRUE(db.Translations(english, Key("UI")).empty());
        EXPECT_TRUE(testsupport::EngineLogContains("Packaged database image missing"));
        EXPECT_TRUE(testsupport::EngineLogContains("SQLite Database cannot open"));
        EXPECT_TRUE(testsupport::EngineLogContains("TranslationDB cannot read English UI"));
        // The failed pair is remembered: a second lookup neither opens nor logs again.
        testsupport::ClearEngineLog();
        EXPECT_TRUE(db.Translations(english, Key("UI")).empty());
        EXPECT_TRUE(testsupport::EngineLog().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(writable));

    const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
    std::filesystem::create_directories(image.parent_path());
    datatest::BuildTranslations(image.string(), {{"English", "UI", "Start", "Start game"}});
    // A new object is needed here, since the earlier one remembered English UI as failed.
    TranslationDB db;
    EXPECT_EQ(db.Translations(english, Key("UI")).at(Key("Start")), "Start game");
}

TEST(TranslationDB, ACorruptDatabaseOrAMissingLanguageTableGivesNoTextsAndAnError) {
    const auto& english = kel::translation::Keys::Language().English;
    const std::string corrupt = datatest::DataPath("corrupt.db");
    {
        std::ofstream out(corrupt, std::ios::binary);
        out << std::string(4096, 'x');
    }
    TranslationDB broken(corrupt, kel::db::sqlite::OpenMode::Existing);
    EXPECT_NO_THROW(EXPECT_TRUE(broken.Translations(english, Key("UI")).empty()));
    EXPECT_TRUE(testsupport::EngineLogContains("TranslationDB cannot read English UI"));

    const std::string path = datatest::DataPath("english.db");
    datatest::BuildTranslations(path, {{"English", "UI", "Start", "Start game"}});
    TranslationDB db(path, kel::db::sqlite::OpenMode::Existing);
    // The fixture makes tables for English and German only, so the query for French fails. The
    // same object must still read English afterwards.
    EXPECT_NO_THROW(EXPECT_TRUE(db.Translations(Key("French"), Key("UI")).empty()));
    EXPECT_EQ(db.Translations(english, Key("UI")).at(Key("Start")), "Start game");
}
