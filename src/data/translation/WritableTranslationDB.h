#pragma once
// WritableTranslationDB: the editing tool over a translations database (the game never
// creates one). It keeps the lists of language tables, text ids and namespaces and a cache
// of every text by language table name, namespace and text id, in step with what it writes.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/generic/KeysDB.h"
#include "data/translation/TranslationDB.h"

namespace kel::translation {

class WritableTranslationDB : public TranslationDB {
public:
    using NamespaceTexts = std::unordered_map<structure::Key, TextMap, structure::KeyHasher>;

    // Opens the database file to edit (the translations source, not the writable copy) and
    // reads its text ids, namespaces, language tables and every text.
    explicit WritableTranslationDB(const std::string& a_filePath);

    [[nodiscard]] db::sqlite::SqliteDatabase& DB() { return *m_db; }
    // The names of the language tables.
    [[nodiscard]] const std::vector<std::string>& Tables() const noexcept { return m_tables; }
    // The text ids of the "Key" table.
    [[nodiscard]] const std::vector<structure::Key>& Ids() const;
    // The namespaces of the "Namespace" table.
    [[nodiscard]] const std::vector<structure::Key>& Namespaces() const;
    // Every text: language table name -> namespace -> text id -> text.
    std::map<std::string, NamespaceTexts> CachedTranslations;

    // Creates the language table, records it in "Language" and makes it readable and
    // writable at once; false, with a logged error, for a name that is not a valid table
    // name. An error of SQLite (the table exists already) raises.
    bool CreateLanguageTable(const std::string& a_name);
    // Writes (or replaces) the text of the id in the language; false when the language has
    // no write statement.
    bool InsertTranslation(const structure::Key& a_language, const structure::Key& a_id,
                           const std::string& a_text, const structure::Key& a_namespace);
    // Removes the text of the id in the language and namespace; true when a row went.
    bool DeleteTranslation(const structure::Key& a_language, const structure::Key& a_id,
                           const structure::Key& a_namespace);
    // Adds or removes a text id or namespace row; true when a row changed.
    bool InsertKey(const structure::Key& a_key);
    bool InsertNamespace(const structure::Key& a_key);
    bool DeleteKey(const structure::Key& a_key);
    bool DeleteNamespace(const structure::Key& a_key);

private:
    // Registers the insert and delete statements of a language; false for an invalid name.
    bool prepareWrite(const structure::Key& a_language);

    std::vector<std::string> m_tables;
    std::unique_ptr<db::generic::KeysDB> m_keysDB;
};

}  // namespace kel::translation
