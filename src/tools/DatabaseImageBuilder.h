#pragma once
// DatabaseImageBuilder: builds one packaged database image from its readable source.
//
// The source is SQL run statement by statement on a new database, with three functions
// of the project's own code for what a person cannot write by hand:
//   key('Council.Gladius')       the unsigned 32-bit hash of the key of that full path
//   keys('Armor', 'Weapon', ...) a key array, as bytes of the project's serializer
//   truth(1)                     a truth value, as bytes of the project's serializer
// Temporary tables (CREATE TEMP TABLE) may hold readable rows that the source turns into
// the stored tables; they are not part of the image.
//
// After the source has run, the image is checked:
// - a key table is a table with the columns Hash and Name; each row's Hash is the key hash
//   of its Name, an unsigned value that is not 0, and no two names share a hash;
// - every key referenced by hash has its key-table row: columns declared with
//   REFERENCES KeyTable(Hash), and columns named like a key table (the table conventions);
//   their values are unsigned key hashes, never 0;
// - the rules of the game's content (ContentRules.h), unless the build is of a test fixture,
//   whose small invented content breaks them on purpose.
// A source writes its own image and nothing else: ATTACH (and so VACUUM INTO), DETACH and
// changes of the journal mode are refused, and every image is in rollback-journal mode. A
// source that ends inside a transaction or savepoint, or holds a NUL byte, is refused.
//
// The source runs on a database in memory; the image is written (through a temporary file
// renamed over it) only when the source ran and every check passed, so a refused build
// keeps the earlier image. Errors of the source and of the checks are printed as
// "<source>:<line>: <message>", the line of the statement at fault (for a row, the
// statement that wrote it last); a source that cannot be read at all (a folder, a missing
// file, the image itself) as "<source>: <message>".

#include <filesystem>
#include <ostream>

namespace vandrel::tools {

class DatabaseImageBuilder {
public:
    // Builds `a_image` from `a_source`; false, with the errors written to `a_errors`, when
    // the source fails or a check does not pass (nothing is written then).
    static bool Build(const std::filesystem::path& a_source, const std::filesystem::path& a_image,
                      std::ostream& a_errors);
    // The same with the checks of the table conventions only (a test fixture's image).
    static bool BuildFixture(const std::filesystem::path& a_source,
                             const std::filesystem::path& a_image, std::ostream& a_errors);

private:
    static bool build(const std::filesystem::path& a_source, const std::filesystem::path& a_image,
                      bool a_contentRules, std::ostream& a_errors);
};

}  // namespace vandrel::tools
