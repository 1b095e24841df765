/*
 * Loads a translations database whole into memory and writes edits through to both the SQLite file
 * and the cache. Construction reads the text ids and namespaces, then the language tables, and
 * last the texts of each table in each namespace, which needs both lists. A language's insert and
 * delete statements are registered under ids built from its key, and the editing methods build the
 * same ids again to run them. A language therefore has to pass prepareWrite before its texts can
 * be edited.
 */
#include "data/translation/WritableTranslationDB.h"

#include <cstdint>

#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/translation/Keys.h"

namespace kel::translation {
namespace {

using db::MakeProperty;
using structure::Key;

const std::vector<Key>& EmptyKeys() {
    // Allocated once and not freed, so a reference handed out stays valid even while other statics
    // are destroyed at exit.
    static const auto* s_empty = new std::vector<Key>();
    return *s_empty;
}

const Key& LanguageTableKey() {
    return structure::StaticKey<"Language">();
}

const Key& TablesQueryKey() {
    return structure::StaticKey<"Tables">();
}

}  // namespace

// The base class is built first, so m_db already exists when the KeysDB is made over it.
WritableTranslationDB::WritableTranslationDB(const std::string& a_filePath)
    : TranslationDB(a_filePath), m_keysDB(std::make_unique<db::generic::KeysDB>(m_db)) {
    const auto& columns = Keys::Database();
    (void)m_keysDB->Prepare(columns.Key);
    (void)m_keysDB->Prepare(columns.Namespace);
    (void)m_keysDB->Read(columns.Key);
    // This list decides what gets cached below: texts are read by namespace, so a row whose
    // namespace is not listed stays out of the cache.
    const std::vector<Key> namespaces = m_keysDB->Read(columns.Namespace);
    {
        const db::OpenScope scope(*m_db);
        (void)m_db->PrepareQuery(TablesQueryKey(), "SELECT Name AS 'Name' FROM Language");
        const auto result =
            m_db->ReadMultiple(TablesQueryKey(), {}, {MakeProperty<std::string>(columns.Name, "")});
        for (const db::PropertyList& row : result->Results()) {
            const auto name =
                db::exension::PropertyHelper::FindProperty<std::string>(columns.Name, row);
            if (name == nullptr) {
                db::WarnNullColumn(TablesQueryKey(), columns.Name);
                continue;
            }
            // A name that cannot serve as a table name gets no statements and stays out of
            // m_tables, so its texts are not read either.
            if (prepareWrite(Key(name->Value()))) {
                m_tables.push_back(name->Value());
            }
        }
    }
    for (const std::string& table : m_tables) {
        NamespaceTexts& texts = CachedTranslations[table];
        for (const Key& space : namespaces) {
            // The entry is made before the read, so a namespace without texts still has an empty
            // map under each language.
            TextMap& map = texts[space];
            (void)readTranslations(Key(table), space, map);
        }
    }
}

const std::vector<Key>& WritableTranslationDB::Ids() const {
    // The list can be null; the shared empty one then stands in, so that callers get a reference
    // either way.
    const auto* keys = m_keysDB->GetTableKeys(Keys::Database().Key);
    return keys != nullptr ? *keys : EmptyKeys();
}

const std::vector<Key>& WritableTranslationDB::Namespaces() const {
    const auto* keys = m_keysDB->GetTableKeys(Keys::Database().Namespace);
    return keys != nullptr ? *keys : EmptyKeys();
}

// SQL cannot bind a table name as a parameter, so the name is checked by SqlIdentifier and written
// into the statement, while id, text and namespace stay bound values. For a language "English" the
// insert and delete both name the table English, and OR REPLACE lets one insert serve new and
// changed texts alike.
bool WritableTranslationDB::prepareWrite(const Key& a_language) {
    const auto language = db::SqlIdentifier::From(a_language);
    if (!language) {
        return false;
    }
    const auto& query = Keys::Query();
    (void)m_db->PrepareQuery(
        a_language + query.Insert,
        db::FormatSql("INSERT OR REPLACE INTO {0} ( Id, Text, Namespace ) VALUES( @Hash, @Text, "
                      "@Namespace );",
                      *language));
    (void)m_db->PrepareQuery(
        a_language + query.Delete,
        db::FormatSql("DELETE FROM {0} WHERE Id = @Hash AND Namespace = @Namespace;", *language));
    return true;
}

bool WritableTranslationDB::CreateLanguageTable(const std::string& a_name) {
    const Key language(a_name);
    const auto table = db::SqlIdentifier::From(language);
    if (!table) {
        return false;
    }
    const auto& columns = Keys::Database();
    const Key createId = language + Keys::Query().Create;
    const Key recordId = LanguageTableKey() + Keys::Query().Insert;
    (void)m_db->PrepareQuery(
        createId,
        db::FormatSql("CREATE TABLE {0} ( Id INTEGER, Text TEXT, Namespace INTEGER, PRIMARY "
                      "KEY(Id) );",
                      *table));
    (void)m_db->PrepareQuery(recordId, "INSERT INTO Language ( Name ) VALUES( @Name );");
    // An error raised by either statement leaves m_tables and the cache as they were, since both
    // are updated only afterwards.
    const db::OpenScope scope(*m_db);
    (void)m_db->Create(createId, {});
    (void)m_db->Insert(recordId, {MakeProperty<std::string>(columns.Name, a_name)});
    m_tables.push_back(a_name);
    (void)prepareWrite(language);
    // An entry already there is kept with its texts; a new one starts empty.
    CachedTranslations.try_emplace(a_name);
    return true;
}

bool WritableTranslationDB::InsertTranslation(const Key& a_language, const Key& a_id,
                                              const std::string& a_text, const Key& a_namespace) {
    const auto& columns = Keys::Database();
    const db::OpenScope scope(*m_db);
    // Id and namespace are stored as hashes, so a row alone does not give their names.
    const auto result =
        m_db->Insert(a_language + Keys::Query().Insert,
                     {MakeProperty<std::int64_t>(columns.Hash, db::StoredHash(a_id)),
                      MakeProperty<std::string>(columns.Text, a_text),
                      MakeProperty<std::int64_t>(columns.Namespace, db::StoredHash(a_namespace))});
    if (!result->GetAwaiter().IsCompleted()) {
        return false;
    }
    // Only a completed insert reaches the cache. The language and namespace entries are made here
    // on first use.
    CachedTranslations[a_language.FullPath()][a_namespace].insert_or_assign(a_id, a_text);
    return result->Result();
}

bool WritableTranslationDB::DeleteTranslation(const Key& a_language, const Key& a_id,
                                              const Key& a_namespace) {
    const auto& columns = Keys::Database();
    const db::OpenScope scope(*m_db);
    const auto result =
        m_db->Delete(a_language + Keys::Query().Delete,
                     {MakeProperty<std::int64_t>(columns.Hash, db::StoredHash(a_id)),
                      MakeProperty<std::int64_t>(columns.Namespace, db::StoredHash(a_namespace))});
    // Looked up with find instead of the index operator, so deleting from an unknown language or
    // namespace adds no empty entries.
    if (const auto table = CachedTranslations.find(a_language.FullPath());
        table != CachedTranslations.end()) {
        if (const auto space = table->second.find(a_namespace); space != table->second.end()) {
            space->second.erase(a_id);
        }
    }
    return result->Result();
}

bool WritableTranslationDB::InsertKey(const Key& a_key) {
    return m_keysDB->Insert(Keys::Database().Key, a_key);
}

bool WritableTranslationDB::InsertNamespace(const Key& a_key) {
    return m_keysDB->Insert(Keys::Database().Namespace, a_key);
}

bool WritableTranslationDB::DeleteKey(const Key& a_key) {
    return m_keysDB->Delete(Keys::Database().Key, a_key);
}

bool WritableTranslationDB::DeleteNamespace(const Key& a_key) {
    return m_keysDB->Delete(Keys::Database().Namespace, a_key);
}

}  // namespace kel::translation
