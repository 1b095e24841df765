/*
 * Tests the translation database that can be edited. It reads its ids, namespaces, languages and
 * texts when it is constructed, and later changes must reach both the file and these lists in
 * memory. The tests therefore compare the members of the object with rows counted directly in the
 * file. An open count of 0 shows that the connection is given back after the work, even after an
 * exception.
 */
#include "data/translation/WritableTranslationDB.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "data/db/sqlite/SqliteException.h"
#include "data/translation/TranslationFixture.h"

using kel::structure::Key;
using kel::translation::WritableTranslationDB;
using ::testing::UnorderedElementsAre;

namespace {

class WritableTranslationDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        datatest::BuildTranslations(m_path, {
                                                {"English", "UI", "Start", "Start game"},
                                                {"English", "Hero", "Gladius", "Gladius"},
                                                {"German", "UI", "Start", "Spiel starten"},
                                            });
        testsupport::ClearEngineLog();
    }
    std::string m_path = datatest::DataPath("Translations.db");
    const Key m_ui{"UI"};
    const Key m_english{"English"};
};

}  // namespace

TEST_F(WritableTranslationDBTest, ReadsItsIdsNamespacesLanguagesAndEveryText) {
    WritableTranslationDB db(m_path);
    EXPECT_EQ(db.Tables(), (std::vector<std::string>{"English", "German"}));
    // "Start" has a row in both languages but is listed once, because ids come from the Key table.
    EXPECT_THAT(db.Ids(), UnorderedElementsAre(Key("Start"), Key("Gladius")));
    EXPECT_THAT(db.Namespaces(), UnorderedElementsAre(m_ui, Key("Hero")));
    EXPECT_EQ(db.CachedTranslations["English"][m_ui][Key("Start")], "Start game");
    EXPECT_EQ(db.CachedTranslations["German"][m_ui][Key("Start")], "Spiel starten");
    // operator[] adds an empty entry where there is none, so this says that no German texts were
    // read for Hero, not that an entry exists.
    EXPECT_TRUE(db.CachedTranslations["German"][Key("Hero")].empty());
    EXPECT_EQ(db.DB().OpenCount(), 0u);
}

TEST_F(WritableTranslationDBTest, InsertedKeysAreListedOnceAndDeletedOnesGo) {
    WritableTranslationDB db(m_path);
    EXPECT_TRUE(db.InsertKey(Key("Quit")));
    // Inserting a known key again succeeds and leaves the list without a duplicate.
    EXPECT_TRUE(db.InsertKey(Key("Quit")));
    EXPECT_EQ(std::count(db.Ids().begin(), db.Ids().end(), Key("Quit")), 1);
    EXPECT_TRUE(db.InsertNamespace(Key("Dialog")));
    EXPECT_TRUE(db.DeleteNamespace(Key("Dialog")));
    EXPECT_TRUE(db.DeleteKey(Key("Quit")));
    EXPECT_THAT(db.Ids(), UnorderedElementsAre(Key("Start"), Key("Gladius")));
    EXPECT_THAT(db.Namespaces(), UnorderedElementsAre(m_ui, Key("Hero")));
}

TEST_F(WritableTranslationDBTest, InsertThenDeleteOfATranslationRemovesRowAndCachedText) {
    WritableTranslationDB db(m_path);
    // The key "Quit" needs no InsertKey before it. The fixture has two English rows, so the count
    // goes from 2 to 3 and back to 2 after the delete.
    ASSERT_TRUE(db.InsertTranslation(m_english, Key("Quit"), "Quit it", m_ui));
    EXPECT_EQ(db.CachedTranslations["English"][m_ui][Key("Quit")], "Quit it");
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM English"), 3);
    ASSERT_TRUE(db.DeleteTranslation(m_english, Key("Quit"), m_ui));
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM English"), 2);
    EXPECT_FALSE(db.CachedTranslations["English"][m_ui].contains(Key("Quit")));
    // French has no table, so the insert is refused. The cache is checked with contains, since
    // operator[] would itself create the entry.
    EXPECT_FALSE(db.InsertTranslation(Key("French"), Key("Quit"), "Quitter", m_ui));
    EXPECT_FALSE(db.CachedTranslations.contains("French"));
}

TEST_F(WritableTranslationDBTest, ACreatedLanguageIsRecordedAndCanBeWrittenAndReadAtOnce) {
    WritableTranslationDB db(m_path);
    ASSERT_TRUE(db.CreateLanguageTable("French"));
    // The new language is appended after those already listed, and it can be used without
    // constructing the object again.
    EXPECT_EQ(db.Tables().back(), "French");
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Language WHERE Name = 'French'"), 1);
    ASSERT_TRUE(db.InsertTranslation(Key("French"), Key("Start"), "Commencer", m_ui));
    EXPECT_EQ(db.Translations(Key("French"), m_ui).at(Key("Start")), "Commencer");
    // A table that exists already makes the creation throw, while a name that cannot be a table
    // name gives false and a log entry.
    EXPECT_THROW((void)db.CreateLanguageTable("German"), kel::db::sqlite::SqliteException);
    EXPECT_EQ(db.DB().OpenCount(), 0u);
    EXPECT_FALSE(db.CreateLanguageTable("Klingon (tlhIngan)"));
    EXPECT_TRUE(testsupport::EngineLogContains("is not valid"));
}
