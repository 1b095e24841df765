/*
 * Loads the texts of a language and namespace on first request and answers later requests from
 * memory. A request passes from the cache to statement preparation, then to the opened database,
 * and each row becomes a text id with its text. Failures on the way are turned into false, which
 * the cache stores as an empty table, so callers get a usable map either way.
 */
#include "data/translation/TranslationDB.h"

#include <cstdint>
#include <exception>

#include "core/basic/Format.h"
#include "core/basic/filemanagement/FileHelper.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/RowReading.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/translation/Keys.h"

namespace kel::translation {
namespace {

using db::exension::PropertyHelper;
using structure::Key;

constexpr std::string_view kTag = "TranslationDB";

}  // namespace

TranslationDB::TranslationDB()
    : TranslationDB(basic::filemanagement::FileHelper::FileWritablePath("DB/Translations.db", true),
                    db::sqlite::OpenMode::Existing) {}

TranslationDB::TranslationDB(const std::string& a_filePath, db::sqlite::OpenMode a_mode)
    : m_db(std::make_shared<db::sqlite::SqliteDatabase>(a_filePath, a_mode)) {}

bool TranslationDB::prepareRead(const Key& a_language) {
    // The language key doubles as the statement's name, so one statement serves all namespaces of
    // a language.
    if (m_db->IsQueryPrepared(a_language)) {
        return true;
    }
    // A table name cannot be a bound SQL parameter, so it is put into the statement text and must
    // first pass as an identifier.
    const auto language = db::SqlIdentifier::From(a_language);
    if (!language) {
        return false;
    }
    // The join drops texts whose Id has no row in Key. The namespace stays a parameter, so it can
    // change from read to read.
    return m_db->PrepareQuery(
        a_language, db::FormatSql("SELECT Key.Hash AS 'Hash', Key.Name AS 'Name', {0}.Text AS "
                                  "'Text' FROM Key, {0} WHERE Key.Hash = {0}.Id AND "
                                  "{0}.Namespace = @Namespace;",
                                  *language));
}

bool TranslationDB::readTranslations(const Key& a_language, const Key& a_namespace,
                                     TextMap& a_texts) {
    if (!prepareRead(a_language)) {
        return false;
    }
    // Opened before the read and held until the function returns, so the rows are consumed while
    // the scope lives.
    const db::OpenScope scope(*m_db);
    if (!scope.Opened()) {
        debug::Logger::Error(kTag, Format("TranslationDB cannot read {0} {1}: the translations "
                                          "database does not open; texts show their keys",
                                          a_language, a_namespace));
        return false;
    }
    try {
        return readOpened(a_language, a_namespace, a_texts);
    } catch (const std::exception& a_error) {
        // The database has logged its error; a corrupt file leaves the texts to their keys.
        debug::Logger::Error(kTag, Format("TranslationDB cannot read {0} {1}: {2}", a_language,
                                          a_namespace, a_error.what()));
        return false;
    }
}

bool TranslationDB::readOpened(const Key& a_language, const Key& a_namespace, TextMap& a_texts) {
    const auto& columns = Keys::Database();
    // The first list holds the parameters, the second the columns to read with their types. The
    // namespace is passed as its stored 64-bit hash, the form its column holds.
    const auto result = m_db->ReadMultiple(
        a_language,
        {db::MakeProperty<Key>(columns.LanguageTable, a_language),
         db::MakeProperty<std::int64_t>(columns.Namespace, db::StoredHash(a_namespace))},
        {db::MakeProperty<std::int64_t>(columns.Hash, 0),
         db::MakeProperty<std::string>(columns.Name, ""),
         db::MakeProperty<std::string>(columns.Text, "")});
    for (const db::PropertyList& row : result->Results()) {
        const auto hash = PropertyHelper::FindProperty<std::int64_t>(columns.Hash, row);
        const auto name = PropertyHelper::FindProperty<std::string>(columns.Name, row);
        const auto text = PropertyHelper::FindProperty<std::string>(columns.Text, row);
        // One null column skips only this row. The warning names the first one missing in the
        // order Hash, Name, Text: if Name and Text are both null, it names Name.
        if (hash == nullptr || name == nullptr || text == nullptr) {
            const Key& missing =
                hash == nullptr ? columns.Hash : (name == nullptr ? columns.Name : columns.Text);
            db::WarnNullColumn(a_language, missing);
            continue;
        }
        Key id = db::KeyFromStored(name->Value(), hash->Value());
        if (!id.HasValue()) {
            db::WarnNoKeyHash(a_language, columns.Hash, hash->Value());
            continue;
        }
        // If two rows give the same id, the later one wins.
        a_texts.insert_or_assign(std::move(id), text->Value());
    }
    // Rows may already be in the map when this is false; Translations then clears them, so no
    // partial table is cached.
    return result->GetAwaiter().IsCompleted();
}

const TranslationDB::TextMap& TranslationDB::Translations(const Key& a_language,
                                                          const Key& a_namespace) {
    // Language and namespace are joined into one key, so a flat map can hold all pairs.
    const Key pair = a_language + a_namespace;
    if (const auto found = m_translations.find(pair); found != m_translations.end()) {
        return found->second;
    }
    TextMap texts;
    if (!readTranslations(a_language, a_namespace, texts)) {
        // A pair that cannot be read is remembered empty, so its error is logged once.
        texts.clear();
    }
    // References to elements of an unordered_map survive later insertions, so a table returned
    // earlier stays valid while other pairs are loaded.
    return m_translations.emplace(pair, std::move(texts)).first->second;
}

void TranslationDB::CacheTranslations(const Key& a_language, const Key& a_namespace) {
    (void)Translations(a_language, a_namespace);
}

}  // namespace kel::translation
