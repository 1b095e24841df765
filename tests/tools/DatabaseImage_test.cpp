/*
 * Builds database images by running the content tool as a separate process on small SQL sources,
 * then examines the exit code, the messages and the image itself. Sources and images live in the
 * test's data folder; WriteSource and BuildFiles reuse fixed file names there, so each result is
 * taken before the next build. Query opens an image directly with SQLite, which keeps the checks
 * independent of the tool. The tests cover the stored formats, refused sources, the survival of an
 * earlier image and, at the end, the shipped translations.
 */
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

// The exit code of one run and what it wrote to standard error.
struct ToolRun {
    int code;
    std::string errors;
};

// Runs "build" on the files, with the tool's temporary files in `a_temporary` when given;
// gives the exit code and what was printed.
ToolRun BuildFiles(const std::filesystem::path& a_source, const std::filesystem::path& a_image,
                   const std::filesystem::path& a_temporary = {}) {
    const auto errors = testsupport::DataFolder() / "errors.txt";
    // A variable set in front of a shell command holds for that command alone, so the test process
    // and later builds keep their own TMPDIR. The space at the end separates it from the tool's
    // path.
    const std::string environment =
        a_temporary.empty() ? "" : "TMPDIR='" + a_temporary.string() + "' ";
    const std::string command = environment + VANDREL_CONTENT_TOOL + " build '" +
                                a_source.string() + "' '" + a_image.string() + "' 2>'" +
                                errors.string() + "'";
    // The result is a wait status, from which WEXITSTATUS takes the exit code.
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), testsupport::ReadFile(errors)};
}

// Overwrites the same file on each call, so expected messages can start with a fixed
// "Source.sql:". The stream is a temporary that closes the file at the end of its statement,
// before the tool is started.
std::filesystem::path WriteSource(const std::string& a_source) {
    const auto source = testsupport::DataFolder() / "Source.sql";
    std::ofstream(source, std::ios::binary | std::ios::trunc) << a_source;
    return source;
}

// Writes the source and runs "build" on it; gives the exit code and what was printed.
ToolRun Build(const std::string& a_source, const std::filesystem::path& a_image) {
    return BuildFiles(WriteSource(a_source), a_image);
}

// The first column of the first row a query gives, as SQLite returns it.
struct Value {
    // These defaults are what Query returns when the query fails or gives no row.
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    // The raw bytes of the column; for an INTEGER, SQLite converts the number to text first.
    Bytes bytes;
};
// Opens and closes the image within the call, so no connection of the test is left when a later
// build replaces the file.
Value Query(const std::filesystem::path& a_image, const std::string& a_query) {
    sqlite3* db = nullptr;
    Value value;
    // Read-only mode keeps SQLite from creating an empty database where the image is missing.
    sqlite3_open_v2(a_image.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, a_query.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        // The type is read first because it is no longer defined once another column call has
        // converted the value.
        value.type = sqlite3_column_type(statement, 0);
        value.integer = sqlite3_column_int64(statement, 0);
        // The pointer belongs to the statement, so the bytes are copied before the statement is
        // finalized. The size is asked for after the blob, so it describes the form that the
        // pointer refers to.
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 0));
        value.bytes.assign(data, data + sqlite3_column_bytes(statement, 0));
    }
    // Finalizing comes before closing, since sqlite3_close refuses to close a connection that
    // still has statements. After a failed prepare the statement is null, which finalize accepts.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// A name whose key hash is above 2^31, so it is stored above the signed 32-bit range.
std::string NameWithALargeHash() {
    // Tries Large0, Large1 and so on with no upper limit; the first name that qualifies is
    // returned, so the result is the same on each run.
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

// Builds one image with an integer, a list of keys and a truth value, then reads each back. Blobs
// are decoded with the same ObjectSerialization that the program uses, so a change of format on
// one side shows up here.
TEST(DatabaseImage, BuildStoresKeyHashesUnsignedAndValuesInTheSerializersFormat) {
    const std::string large = NameWithALargeHash();
    // The folders out and DB do not exist yet, so the build has to create them.
    const auto image = testsupport::DataFolder() / "out" / "DB" / "Stats.db";
    // IdKey has no key table in this schema, so 'Council.Gladius' needs no key row, while the four
    // stat names get theirs.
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
    // Stops the test here on failure, as the queries below need the image.
    ASSERT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    // The temporary file next to the image must be gone after a successful build.
    EXPECT_FALSE(std::filesystem::exists(image.string() + ".tmp"));
    // Compared in 64 bits so that a hash stored as signed cannot pass: 3000000000 would then come
    // back as -1294967296.
    EXPECT_EQ(Query(image, "SELECT Hash FROM StatKey WHERE Name = '" + large + "'").integer,
              std::int64_t(Key(large).Hash()));
    // A plain number stays an SQLite integer and is not wrapped in a blob.
    EXPECT_EQ(Query(image,
                    "SELECT Value FROM Stat WHERE StatKey = " + std::to_string(Key("Range").Hash()))
                  .integer,
              3);
    const Value slots = Query(
        image, "SELECT Value FROM Stat WHERE StatKey = " + std::to_string(Key("Slots").Hash()));
    // Bytes of another type must not reach the deserializer, so this check ends the test.
    ASSERT_EQ(slots.type, SQLITE_BLOB);
    // The order of the arguments of keys() is kept in the stored list.
    EXPECT_EQ(ObjectSerialization::Deserialize<std::vector<Key>>(slots.bytes),
              (std::vector<Key>{Key("Armor"), Key("Weapon")}));
    const Value hero = Query(
        image, "SELECT Value FROM Stat WHERE StatKey = " + std::to_string(Key("Hero").Hash()));
    EXPECT_EQ(ObjectSerialization::Deserialize<bool>(hero.bytes), true);
    // LIKE ignores the case of ASCII letters, so a table named texts would count as well.
    EXPECT_EQ(Query(image, "SELECT COUNT(*) FROM sqlite_schema WHERE name LIKE 'Texts'").integer,
              0);
}

// Each source breaks one rule of its own. The build must give 1, name the line and leave neither
// an image nor its temporary file.
TEST(DatabaseImage, ASourceThatFailsItsChecksWritesNoImage) {
    const std::string stat = kStatSchema;
    const struct {
        const char* name;
        std::string source;
        const char* error;  // after "Source.sql:<line>: "
        int line;
    } cases[] = {
        {"declared reference without its key row",
         "CREATE TABLE Key ( Hash INTEGER PRIMARY KEY, Name TEXT );\n"
         "CREATE TABLE English ( Id INTEGER REFERENCES Key(Hash), Text TEXT );\n"
         "INSERT INTO English VALUES (key('Start'), 'Start game');\n",
         "the column English.Id holds the hash", 3},
        {"key column without its key row", stat + "INSERT INTO Stat VALUES (1, key('Range'), 3);\n",
         "the column Stat.StatKey holds the hash", 3},
        {"hand-written hash", stat + "-- by hand\nINSERT INTO StatKey VALUES (12, 'Range');\n",
         "key table StatKey: 'Range' has the hash 12 but its key hash is", 4},
        {"hash 0 in a key table",
         stat + "INSERT INTO StatKey VALUES (key('Armor'), 'Armor');\n"
                "INSERT INTO StatKey VALUES (0, 'Range');\n",
         "key table StatKey: 'Range' has the hash 0, not an unsigned 32-bit key hash above 0", 4},
        {"negative hash in a key column", stat + "INSERT INTO Stat VALUES (1, -5, 3);\n",
         "the column Stat.StatKey holds -5, not an unsigned", 3},
        {"a key table row without a name",
         stat + "INSERT INTO StatKey VALUES (7, 'x');\nUPDATE StatKey SET Name = NULL;\n",
         "key table StatKey: the row of hash 7 has no name", 4},
        {"two names on one hash", "SELECT key('Key20730'), key('Key21756');\n",
         "the key names 'Key20730' and 'Key21756' collide on the hash 764141271", 1},
        {"an SQL error, by line", "CREATE TABLE A ( x );\n\nINSERT INTO Nope VALUES (1);\n",
         "no such table: Nope", 3},
        {"key() of no text", "SELECT key(NULL);\n", "key() takes the full path", 1},
        {"truth() of another value", "SELECT truth(2);\n", "truth() takes 0 or 1", 1},
        {"a table name that is not an identifier",
         "CREATE TABLE A ( x );\n/* a table\n   of bad name */ CREATE TABLE \"Bad Name\" ( x );\n",
         "the table name 'Bad Name' is not an identifier", 3},
        {"a reference to a table that is no key table",
         "CREATE TABLE A ( Hash INTEGER );\nCREATE TABLE B ( Id INTEGER REFERENCES A(Hash) );\n",
         "the column B.Id refers to A, which is not a key table", 2},
        {"a row of a table without row ids",
         "CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT ) WITHOUT ROWID;\n\n"
         "INSERT INTO StatKey VALUES (12, 'Range');\n",
         "key table StatKey: 'Range' has the hash 12", 3},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Shared by the cases, which works because none of them may leave a file here.
        const auto image = testsupport::DataFolder() / "Refused.db";
        const ToolRun run = Build(testCase.source, image);
        EXPECT_EQ(run.code, 1);
        // Position and message are matched as one string, so the right message on a wrong line
        // fails.
        EXPECT_THAT(run.errors, ::testing::HasSubstr("Source.sql:" + std::to_string(testCase.line) +
                                                     ": " + testCase.error));
        EXPECT_FALSE(std::filesystem::exists(image));
        // A refused build also has to remove the partial file it may have started.
        EXPECT_FALSE(std::filesystem::exists(image.string() + ".tmp"));
    }
}

// Builds a good image, then a bad source onto the same path, and checks that the first result is
// still there.
TEST(DatabaseImage, AFailedBuildKeepsTheEarlierImage) {
    const auto image = testsupport::DataFolder() / "Kept.db";
    // Without a first image there would be nothing to keep, so a failure ends the test.
    ASSERT_EQ(Build(std::string(kStatSchema), image).code, 0);
    // This source has no Stat table and gives 'x' a hash that is not its own, so it is refused.
    ASSERT_EQ(Build("CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );\n"
                    "INSERT INTO StatKey VALUES (1, 'x');\n",
                    image)
                  .code,
              1);
    // Only the first source creates Stat; finding it proves that the image was not replaced.
    EXPECT_EQ(Query(image, "SELECT COUNT(*) FROM sqlite_schema WHERE name = 'Stat'").integer, 1);
}

// These sources hold SQL that runs without an error but would lose or skip content: changes never
// committed, or text after a NUL, where SQLite stops reading.
TEST(DatabaseImage, ASourceThatCouldLoseOrHideContentIsRefusedAndTheEarlierImageKept) {
    const std::string good =
        std::string(kStatSchema) + "INSERT INTO StatKey VALUES (key('Range'), 'Range');\n";
    const struct {
        const char* name;
        // The NUL byte is added as a string of length 1, because a C string literal would end at
        // it.
        std::string source;
        const char* error;
    } cases[] = {
        {"an open transaction", good + "BEGIN;\nINSERT INTO Stat VALUES (1, key('Range'), 3);\n",
         "Source.sql:4: the source ends inside the transaction or savepoint begun here"},
        {"an open savepoint after a committed transaction",
         "BEGIN;\n" + good + "COMMIT;\nSAVEPOINT more;\nDELETE FROM StatKey;\n",
         "Source.sql:6: the source ends inside the transaction or savepoint begun here"},
        {"a NUL byte", good + "\n" + std::string(1, '\0') + "DROP TABLE Stat;\n",
         "Source.sql:5: the source holds a NUL byte"},
    };
    const auto image = testsupport::DataFolder() / "Kept.db";
    ASSERT_EQ(Build(good, image).code, 0);
    // Taken once before the refused builds, so each case is compared with the first image byte for
    // byte.
    const std::string built = testsupport::ReadFile(image);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const ToolRun run = Build(testCase.source, image);
        EXPECT_EQ(run.code, 1);
        EXPECT_THAT(run.errors, ::testing::HasSubstr(testCase.error));
        // Compared inside EXPECT_TRUE, so a failure does not print two binary databases.
        EXPECT_TRUE(testsupport::ReadFile(image) == built);
        EXPECT_FALSE(std::filesystem::exists(image.string() + ".tmp"));
    }
}

// First come statements that would reach another file or change the journal mode, which must be
// refused; then their harmless forms, which must build.
TEST(DatabaseImage, ASourceWritesNoOtherFileAndTheImageIsInRollbackJournalMode) {
    // The target of ATTACH and VACUUM INTO. It must never appear, even though the build fails
    // anyway.
    const auto other = testsupport::DataFolder() / "Other.db";
    const struct {
        const char* name;
        std::string source;
        const char* error;
    } cases[] = {
        {"ATTACH", "CREATE TABLE A ( x );\nATTACH '" + other.string() + "' AS other;\n",
         "Source.sql:2: ATTACH and VACUUM INTO are refused"},
        {"VACUUM INTO", "CREATE TABLE A ( x );\nVACUUM INTO '" + other.string() + "';\n",
         "Source.sql:2: ATTACH and VACUUM INTO are refused"},
        {"DETACH", "DETACH temp;\n", "Source.sql:1: DETACH is refused"},
        {"WAL", "PRAGMA journal_mode = WAL;\nCREATE TABLE A ( x );\n",
         "Source.sql:1: the journal mode is refused"},
        {"another journal mode", "CREATE TABLE A ( x );\nPRAGMA main.journal_mode=OFF;\n",
         "Source.sql:2: the journal mode is refused"},
    };
    const auto image = testsupport::DataFolder() / "Refused.db";
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const ToolRun run = Build(testCase.source, image);
        EXPECT_EQ(run.code, 1);
        EXPECT_THAT(run.errors, ::testing::HasSubstr(testCase.error));
        // The statement has to be stopped before it runs: a check made afterwards would find this
        // file already created.
        EXPECT_FALSE(std::filesystem::exists(other));
        EXPECT_FALSE(std::filesystem::exists(image));
    }

    // A plain VACUUM rewrites only the image; reading the journal mode changes nothing.
    ASSERT_EQ(Build("CREATE TABLE A ( x );\nPRAGMA journal_mode;\nVACUUM;\n", image).code, 0);
    // Bytes 18 and 19 of an SQLite file give its write and read versions; a WAL database has 2 in
    // both.
    const std::string header = testsupport::ReadFile(image).substr(0, 20);
    // Guards the two index accesses below against a short file.
    ASSERT_EQ(header.size(), 20u);
    EXPECT_EQ(header[18], 1);  // file format 1 to write and to read: a rollback journal
    EXPECT_EQ(header[19], 1);
    // Files that SQLite keeps beside a database while it is in use; the finished image must stand
    // alone.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        EXPECT_FALSE(std::filesystem::exists(image.string() + suffix)) << suffix;
    }
}

// Covers sources that are unreadable or are the same file as the output, where writing the image
// would destroy the source.
TEST(DatabaseImage, AFolderOrTheImageItselfAsSourceIsRefusedAndNothingIsLeftBehind) {
    // Passed to the tool as TMPDIR, so whatever it leaves among its temporary files can be seen
    // here.
    const auto temporary = testsupport::DataFolder() / "tmp";
    std::filesystem::create_directories(temporary);
    // A folder with the extension of a source, so the name does not give it away.
    const auto folder = testsupport::DataFolder() / "folder.sql";
    std::filesystem::create_directories(folder);
    const auto source = WriteSource(std::string(kStatSchema));
    const auto image = testsupport::DataFolder() / "Image.db";
    const auto sameThroughALink = testsupport::DataFolder() / "Link.db";
    // A second name for the same file. Comparing paths, even normalized ones, cannot reveal this;
    // the files themselves must be compared.
    std::filesystem::create_hard_link(source, sameThroughALink);
    // The name that the build of Image.db uses for its temporary file, so writing that file would
    // overwrite this source.
    const auto temporarySource = testsupport::DataFolder() / "Image.db.tmp";
    std::filesystem::copy_file(source, temporarySource);
    const struct {
        const char* name;
        std::filesystem::path source;
        std::filesystem::path image;
        const char* error;
    } cases[] = {
        {"a folder", folder, image, "is a folder, not a source file"},
        {"a missing source", testsupport::DataFolder() / "Missing.sql", image,
         "cannot read the source"},
        {"the source as image", source, source, "the source cannot be its own image"},
        {"the source by another path", source, testsupport::DataFolder() / "." / "Source.sql",
         "the source cannot be its own image"},
        {"the source by a hard link", source, sameThroughALink,
         "the source cannot be its own image"},
        {"the image's temporary file as source", temporarySource, image,
         "the source cannot be its own image"},
    };
    // Both source files start with this text, since one is a copy of the other.
    const std::string text = testsupport::ReadFile(source);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const ToolRun run = BuildFiles(testCase.source, testCase.image, temporary);
        EXPECT_EQ(run.code, 1);
        EXPECT_THAT(run.errors, ::testing::HasSubstr(testCase.error));
        // The refusal must come before the first write, so the source is compared as well as the
        // exit code.
        EXPECT_EQ(testsupport::ReadFile(source), text);
        EXPECT_EQ(testsupport::ReadFile(temporarySource), text);
        // Checked after each case, so leftovers are reported under the case that made them.
        EXPECT_TRUE(std::filesystem::is_empty(temporary));
        EXPECT_FALSE(std::filesystem::exists(image));
    }
}

// Reads the image that ships with the program through the program's own translation classes
// instead of raw SQL.
TEST(DatabaseImage, TheShippedTranslationsImageHoldsEnglishAndTheLibraryNamespaces) {
    const auto shipped = std::filesystem::path(VANDREL_RESOURCES_DIR) / "DB" / "Translations.db";
    ASSERT_TRUE(std::filesystem::exists(shipped));
    // The database class is a writable one, so it is given a copy and the shipped file stays
    // untouched.
    const auto copy = testsupport::DataFolder() / "Translations.db";
    std::filesystem::copy_file(shipped, copy);
    kel::translation::WritableTranslationDB db(copy.string());
    const auto& spaces = kel::translation::Keys::Namespace();
    // The list must match exactly: a second language or a helper table would fail.
    EXPECT_EQ(db.Tables(), std::vector<std::string>{"English"});
    // Only these three namespaces are required; others may be present.
    EXPECT_THAT(db.Namespaces(),
                ::testing::IsSupersetOf({spaces.Unit, spaces.Equipment, spaces.Ability}));
    // Tables and Namespaces must leave the open count at zero once they have returned.
    EXPECT_EQ(db.DB().OpenCount(), 0u);
}
