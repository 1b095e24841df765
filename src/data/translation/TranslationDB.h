#pragma once
// TranslationDB: reads the texts of the translations database ("DB/Translations.db") and
// caches one table of texts per language and namespace. Each (language, namespace) pair is
// read at most once per object; the cache only grows.
//
// The database holds the key tables "Key" (text ids) and "Namespace", the table
// "Language" (one row per language table) and one table per language, named by the
// language key's full path, with the columns Id (the text id's hash, primary key), Text
// and Namespace (the namespace's hash).

#include <memory>
#include <string>
#include <unordered_map>

#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::translation {

class TranslationDB {
public:
    using TextMap = std::unordered_map<structure::Key, std::string, structure::KeyHasher>;

    // On the writable copy of "DB/Translations.db", replaced by the packaged image first;
    // without an image there is no file and reading fails (logged), nothing is created.
    TranslationDB();
    // On the given file (created when missing, unless the mode says it must exist).
    explicit TranslationDB(const std::string& a_filePath,
                           db::sqlite::OpenMode a_mode = db::sqlite::OpenMode::CreateWhenMissing);
    virtual ~TranslationDB() = default;
    TranslationDB(const TranslationDB&) = delete;
    TranslationDB& operator=(const TranslationDB&) = delete;

    // The texts of the language in the namespace, by text id; read on the first request. A
    // language whose name is not a valid table name, a database that does not open and a
    // corrupt one give an empty map (after a logged error, once per pair); nothing throws.
    const TextMap& Translations(const structure::Key& a_language,
                                const structure::Key& a_namespace);
    // Reads the pair into the cache when it is not there yet.
    void CacheTranslations(const structure::Key& a_language, const structure::Key& a_namespace);

protected:
    // Registers the read statement of the language; false when its name is not valid.
    bool prepareRead(const structure::Key& a_language);
    // Reads the texts of the language in the namespace; false, logged, when the read was
    // refused or failed.
    bool readTranslations(const structure::Key& a_language, const structure::Key& a_namespace,
                          TextMap& a_texts);

    std::shared_ptr<db::sqlite::SqliteDatabase> m_db;

private:
    // The read of readTranslations on the open database; raises what the database raises.
    bool readOpened(const structure::Key& a_language, const structure::Key& a_namespace,
                    TextMap& a_texts);

    std::unordered_map<structure::Key, TextMap, structure::KeyHasher> m_translations;
};

}  // namespace kel::translation
