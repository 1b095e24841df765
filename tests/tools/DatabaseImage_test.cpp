#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/serialization/ObjectSerialization.h"
#include "core/structure/Key.h"
#include "data/translation/Keys.h"
#include "data/translation/WritableTranslationDB.h"
#include "support/TestEnvironment.h"

using kel::serialization::Bytes;
using kel::serialization::ObjectSerialization;
using kel::structure::Key;

namespace {

struct ToolRun {
    int code;
    std::string errors;
};

// Writes the source and runs "build" on it; gives the exit code and what was printed.
ToolRun Build(const std::string& a_source, const std::filesystem::path& a_image) {
    const auto source = testsupport::DataFolder() / "Source.sql";
    std::ofstream(source, std::ios::binary | std::ios::trunc) << a_source;
    const auto errors = testsupport::DataFolder() / "errors.txt";
    const std::string command = std::string(VANDREL_CONTENT_TOOL) + " build '" + source.string() +
                                "' '" + a_image.string() + "' 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), testsupport::ReadFile(errors)};
}

// The first column of the first row a query gives, as SQLite returns it.
struct Value {
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    Bytes bytes;
};
Value Query(const std::filesystem::path& a_image, const std::string& a_query) {
    sqlite3* db = nullptr;
    Value value;
    sqlite3_open_v2(a_image.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, a_query.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value.type = sqlite3_column_type(statement, 0);
        value.integer = sqlite3_column_int64(statement, 0);
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 0));
        value.bytes.assign(data, data + sqlite3_column_bytes(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// A name whose key hash is above 2^31, so it is stored above the signed 32-bit range.
std::string NameWithALargeHash() {
    for (int i = 0;; ++i) {
        const std::string name = "Large" + std::to_string(i);
        if (Key(name).Hash() > 2147483648u) {
            return name;
        }
    }
}

const char* const kStatSchema =
    "CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );\n"
    "CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER, Value, PRIMARY KEY (IdKey, StatKey) );\n";

}  // namespace

TEST(DatabaseImage, BuildStoresKeyHashesUnsignedAndValuesInTheSerializersFormat) {
    const std::string large = NameWithALargeHash();
    const auto image = testsupport::DataFolder() / "out" / "DB" / "Stats.db";
    const ToolRun run =
        Build(std::string(kStatSchema) +
                  "INSERT INTO StatKey VALUES (key('Range'), 'Range'), (key('Slots'), "
                  "'Slots'), (key('Hero'), 'Hero'), (key('" +
                  large + "'), '" + large +
                  "');\n"
                  "INSERT INTO Stat VALUES (key('Council.Gladius'), key('Range'), 3),\n"
                  "  (key('Council.Gladius'), key('Slots'), keys('Armor', 'Weapon')),\n"
                  "  (key('Council.Gladius'), key('Hero'), truth(1));\n",
              image);
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_FALSE(std::filesystem::exists(image.string() + ".tmp"));
    EXPECT_EQ(Query(image, "SELECT Hash FROM StatKey WHERE Name = '" + large + "'").integer,
              std::int64_t(Key(large).Hash()));
    EXPECT_EQ(Query(image,
                    "SELECT Value FROM Stat WHERE StatKey = " + std::to_string(Key("Range").Hash()))
                  .integer,
              3);
    const Value slots = Query(
        image, "SELECT Value FROM Stat WHERE StatKey = " + std::to_string(Key("Slots").Hash()));
    ASSERT_EQ(slots.type, SQLITE_BLOB);
    EXPECT_EQ(ObjectSerialization::Deserialize<std::vector<Key>>(slots.bytes),
              (std::vector<Key>{Key("Armor"), Key("Weapon")}));
    const Value hero = Query(
        image, "SELECT Value FROM Stat WHERE StatKey = " + std::to_string(Key("Hero").Hash()));
    EXPECT_EQ(ObjectSerialization::Deserialize<bool>(hero.bytes), true);
    EXPECT_EQ(Query(image, "SELECT COUNT(*) FROM sqlite_schema WHERE name LIKE 'Texts'").integer,
              0);
}

TEST(DatabaseImage, ASourceThatFailsItsChecksWritesNoImage) {
    const std::string stat = kStatSchema;
    const struct {
        const char* name;
        std::string source;
        const char* error;
    } cases[] = {
        {"declared reference without its key row",
         "CREATE TABLE Key ( Hash INTEGER PRIMARY KEY, Name TEXT );\n"
         "CREATE TABLE English ( Id INTEGER REFERENCES Key(Hash), Text TEXT );\n"
         "INSERT INTO English VALUES (key('Start'), 'Start game');\n",
         "English.Id holds the hash"},
        {"key column without its key row", stat + "INSERT INTO Stat VALUES (1, key('Range'), 3);\n",
         "which has no row in the key table StatKey"},
        {"hand-written hash", stat + "INSERT INTO StatKey VALUES (12, 'Range');\n",
         "'Range' has the hash 12 but its key hash is"},
        {"hash 0 in a key table", stat + "INSERT INTO StatKey VALUES (0, 'Range');\n",
         "not an unsigned 32-bit key hash above 0"},
        {"negative hash in a key column", stat + "INSERT INTO Stat VALUES (1, -5, 3);\n",
         "Stat.StatKey holds -5, not an unsigned"},
        {"a key table row without a name", stat + "INSERT INTO StatKey VALUES (7, NULL);\n",
         "has no name"},
        {"two names on one hash", "SELECT key('Key20730'), key('Key21756');\n",
         "'Key20730' and 'Key21756' collide on the hash 764141271"},
        {"an SQL error, by line", "CREATE TABLE A ( x );\n\nINSERT INTO Nope VALUES (1);\n",
         "Source.sql:3: no such table: Nope"},
        {"key() of no text", "SELECT key(NULL);\n", "key() takes the full path"},
        {"truth() of another value", "SELECT truth(2);\n", "truth() takes 0 or 1"},
        {"a table name that is not an identifier", "CREATE TABLE \"Bad Name\" ( x );\n",
         "is not an identifier"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto image = testsupport::DataFolder() / "Refused.db";
        const ToolRun run = Build(testCase.source, image);
        EXPECT_EQ(run.code, 1);
        EXPECT_THAT(run.errors, ::testing::HasSubstr(testCase.error));
        EXPECT_FALSE(std::filesystem::exists(image));
        EXPECT_FALSE(std::filesystem::exists(image.string() + ".tmp"));
    }
}

TEST(DatabaseImage, AFailedBuildKeepsTheEarlierImage) {
    const auto image = testsupport::DataFolder() / "Kept.db";
    ASSERT_EQ(Build(std::string(kStatSchema), image).code, 0);
    ASSERT_EQ(Build("CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );\n"
                    "INSERT INTO StatKey VALUES (1, 'x');\n",
                    image)
                  .code,
              1);
    EXPECT_EQ(Query(image, "SELECT COUNT(*) FROM sqlite_schema WHERE name = 'Stat'").integer, 1);
}

TEST(DatabaseImage, TheShippedTranslationsImageHoldsEnglishAndTheLibraryNamespaces) {
    const auto shipped = std::filesystem::path(VANDREL_RESOURCES_DIR) / "DB" / "Translations.db";
    ASSERT_TRUE(std::filesystem::exists(shipped));
    const auto copy = testsupport::DataFolder() / "Translations.db";
    std::filesystem::copy_file(shipped, copy);
    kel::translation::WritableTranslationDB db(copy.string());
    const auto& spaces = kel::translation::Keys::Namespace();
    EXPECT_EQ(db.Tables(), std::vector<std::string>{"English"});
    EXPECT_THAT(db.Namespaces(),
                ::testing::IsSupersetOf({spaces.Unit, spaces.Equipment, spaces.Ability}));
    EXPECT_EQ(db.DB().OpenCount(), 0u);
}
