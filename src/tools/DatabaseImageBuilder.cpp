#include "tools/DatabaseImageBuilder.h"

#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/serialization/ObjectSerialization.h"
#include "core/structure/Key.h"
#include "core/structure/external/CityHash.h"
#include "data/db/SqlIdentifier.h"

namespace vandrel::tools {
namespace {

using kel::serialization::Bytes;
using kel::serialization::ObjectSerialization;
using kel::structure::Key;

constexpr std::int64_t kMaxHash = 4294967295;

struct Database {
    sqlite3* handle = nullptr;
    ~Database() { sqlite3_close(handle); }
};

struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// The names given to key hashes while the source runs and the checks read the key tables.
class KeyNames {
public:
    // The hash of the full path, or 0 with `a_error` set when it is 0 or another name has it.
    std::uint32_t Hash(const std::string& a_name, std::string& a_error) {
        const std::uint32_t hash = Key(a_name).Hash();
        if (hash == 0) {
            // The key registry gives a colliding path the hash 0; name the earlier path.
            const auto earlier =
                m_names.find(kel::structure::external::CityHash::CityHash32(a_name));
            a_error = earlier != m_names.end()
                          ? "the key names '" + earlier->second + "' and '" + a_name +
                                "' collide on the hash " + std::to_string(earlier->first)
                          : "the key '" + a_name + "' has the hash 0";
            return 0;
        }
        const auto [entry, added] = m_names.try_emplace(hash, a_name);
        if (!added && entry->second != a_name) {
            a_error = "the key names '" + entry->second + "' and '" + a_name +
                      "' collide on the hash " + std::to_string(hash);
            return 0;
        }
        return hash;
    }

private:
    std::map<std::uint32_t, std::string> m_names;
};

std::string TextArgument(sqlite3_value* a_value) {
    const auto* text = sqlite3_value_text(a_value);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                         std::size_t(sqlite3_value_bytes(a_value)))
                           : std::string();
}

void ResultBytes(sqlite3_context* a_context, const std::optional<Bytes>& a_bytes) {
    if (!a_bytes) {
        sqlite3_result_error(a_context, "the value cannot be serialized", -1);
        return;
    }
    sqlite3_result_blob64(a_context, a_bytes->data(), a_bytes->size(), SQLITE_TRANSIENT);
}

void KeyFunction(sqlite3_context* a_context, int, sqlite3_value** a_values) {
    if (sqlite3_value_type(a_values[0]) != SQLITE_TEXT || sqlite3_value_bytes(a_values[0]) == 0) {
        sqlite3_result_error(a_context, "key() takes the full path of a key as non-empty text", -1);
        return;
    }
    auto* names = static_cast<KeyNames*>(sqlite3_user_data(a_context));
    std::string error;
    const std::uint32_t hash = names->Hash(TextArgument(a_values[0]), error);
    if (hash == 0) {
        sqlite3_result_error(a_context, error.c_str(), -1);
        return;
    }
    sqlite3_result_int64(a_context, hash);
}

void KeysFunction(sqlite3_context* a_context, int a_count, sqlite3_value** a_values) {
    auto* names = static_cast<KeyNames*>(sqlite3_user_data(a_context));
    std::vector<Key> keys;
    for (int i = 0; i < a_count; ++i) {
        if (sqlite3_value_type(a_values[i]) != SQLITE_TEXT ||
            sqlite3_value_bytes(a_values[i]) == 0) {
            sqlite3_result_error(a_context, "keys() takes full paths of keys as non-empty texts",
                                 -1);
            return;
        }
        const std::string name = TextArgument(a_values[i]);
        std::string error;
        if (names->Hash(name, error) == 0) {
            sqlite3_result_error(a_context, error.c_str(), -1);
            return;
        }
        keys.emplace_back(name);
    }
    ResultBytes(a_context, ObjectSerialization::SerializeToByteArray(kel::Box(std::move(keys))));
}

void TruthFunction(sqlite3_context* a_context, int, sqlite3_value** a_values) {
    if (sqlite3_value_type(a_values[0]) != SQLITE_INTEGER) {
        sqlite3_result_error(a_context, "truth() takes 0 or 1", -1);
        return;
    }
    const std::int64_t value = sqlite3_value_int64(a_values[0]);
    if (value != 0 && value != 1) {
        sqlite3_result_error(a_context, "truth() takes 0 or 1", -1);
        return;
    }
    ResultBytes(a_context, ObjectSerialization::SerializeToByteArray(kel::Box(value == 1)));
}

int LineOf(const std::string& a_text, std::size_t a_offset) {
    int line = 1;
    for (std::size_t i = 0; i < a_offset && i < a_text.size(); ++i) {
        if (a_text[i] == '\n') {
            ++line;
        }
    }
    return line;
}

// Runs every statement of the source; false after the first error, which is reported.
bool RunSource(sqlite3* a_db, const std::string& a_text, const std::string& a_name,
               std::ostream& a_errors) {
    const char* const begin = a_text.c_str();
    const char* const end = begin + a_text.size();
    const char* tail = begin;
    while (tail < end) {
        while (tail < end && (*tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n')) {
            ++tail;
        }
        const auto line = LineOf(a_text, std::size_t(tail - begin));
        Statement statement;
        const char* next = nullptr;
        if (sqlite3_prepare_v2(a_db, tail, int(end - tail), &statement.handle, &next) !=
            SQLITE_OK) {
            a_errors << a_name << ":" << line << ": " << sqlite3_errmsg(a_db) << "\n";
            return false;
        }
        if (statement.handle != nullptr) {
            int code = SQLITE_ROW;
            while (code == SQLITE_ROW) {
                code = sqlite3_step(statement.handle);
            }
            if (code != SQLITE_DONE) {
                a_errors << a_name << ":" << line << ": " << sqlite3_errmsg(a_db) << "\n";
                return false;
            }
        }
        if (next == nullptr || next <= tail) {
            break;
        }
        tail = next;
    }
    return true;
}

// Runs a query of the checks, calling `a_row` for each row.
template <class Row>
bool ForEachRow(sqlite3* a_db, const std::string& a_query, std::ostream& a_errors,
                const std::string& a_name, Row&& a_row) {
    Statement statement;
    if (sqlite3_prepare_v2(a_db, a_query.c_str(), -1, &statement.handle, nullptr) != SQLITE_OK) {
        a_errors << a_name << ": " << sqlite3_errmsg(a_db) << "\n";
        return false;
    }
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement.handle)) == SQLITE_ROW) {
        a_row(statement.handle);
    }
    if (code != SQLITE_DONE) {
        a_errors << a_name << ": " << sqlite3_errmsg(a_db) << "\n";
        return false;
    }
    return true;
}

std::string ColumnText(sqlite3_stmt* a_statement, int a_column) {
    const auto* text = sqlite3_column_text(a_statement, a_column);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                         std::size_t(sqlite3_column_bytes(a_statement, a_column)))
                           : std::string();
}

// The text of a stored value, for messages.
std::string ValueText(sqlite3_stmt* a_statement, int a_column) {
    switch (sqlite3_column_type(a_statement, a_column)) {
        case SQLITE_NULL:
            return "NULL";
        case SQLITE_BLOB:
            return "a blob";
        case SQLITE_TEXT:
            return "'" + ColumnText(a_statement, a_column) + "'";
        default:
            return ColumnText(a_statement, a_column);
    }
}

bool IsKeyHash(sqlite3_stmt* a_statement, int a_column) {
    if (sqlite3_column_type(a_statement, a_column) != SQLITE_INTEGER) {
        return false;
    }
    const std::int64_t value = sqlite3_column_int64(a_statement, a_column);
    return value >= 1 && value <= kMaxHash;
}

class ImageChecker {
public:
    ImageChecker(sqlite3* a_db, std::string a_name, KeyNames& a_keyNames, std::ostream& a_errors)
        : m_db(a_db), m_name(std::move(a_name)), m_errors(a_errors), m_keyNames(a_keyNames) {}

    bool Check() {
        if (!readSchema()) {
            return false;
        }
        for (const auto& table : m_tables) {
            if (isKeyTable(table)) {
                checkKeyTable(table);
            }
        }
        for (const auto& table : m_tables) {
            for (const auto& column : m_columns[table]) {
                const auto declared = m_references.find({table, column});
                if (declared != m_references.end()) {
                    checkReferences(table, column, declared->second);
                } else if (column != table && isKeyTable(column)) {
                    checkReferences(table, column, column);
                }
            }
        }
        return m_ok;
    }

private:
    void fail(const std::string& a_message) {
        m_errors << m_name << ": " << a_message << "\n";
        m_ok = false;
    }

    bool readSchema() {
        std::vector<std::string> tables;
        if (!ForEachRow(m_db,
                        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                        "'sqlite_%' ORDER BY name",
                        m_errors, m_name,
                        [&](sqlite3_stmt* a_row) { tables.push_back(ColumnText(a_row, 0)); })) {
            return false;
        }
        for (const auto& table : tables) {
            if (!kel::db::SqlIdentifier::IsValid(table)) {
                fail("the table name '" + table +
                     "' is not an identifier (letters, digits and "
                     "underscores, not starting with a digit)");
                continue;
            }
            m_tables.push_back(table);
            auto& columns = m_columns[table];
            (void)ForEachRow(
                m_db, "SELECT name FROM pragma_table_info('" + table + "')", m_errors, m_name,
                [&](sqlite3_stmt* a_row) {
                    const std::string column = ColumnText(a_row, 0);
                    if (!kel::db::SqlIdentifier::IsValid(column)) {
                        fail("the column name '" + table + "." + column + "' is not an identifier");
                        return;
                    }
                    columns.push_back(column);
                });
            (void)ForEachRow(
                m_db,
                "SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list('" + table + "')",
                m_errors, m_name, [&](sqlite3_stmt* a_row) {
                    const std::string parent = ColumnText(a_row, 0);
                    const std::string from = ColumnText(a_row, 1);
                    const std::string to = ColumnText(a_row, 2);
                    if (to != "Hash") {
                        fail("the column " + table + "." + from +
                             " must refer to a key table's Hash");
                        return;
                    }
                    m_references[{table, from}] = parent;
                });
        }
        return true;
    }

    bool isKeyTable(const std::string& a_table) const {
        const auto found = m_columns.find(a_table);
        if (found == m_columns.end()) {
            return false;
        }
        bool hash = false, name = false;
        for (const auto& column : found->second) {
            hash = hash || column == "Hash";
            name = name || column == "Name";
        }
        return hash && name;
    }

    void checkKeyTable(const std::string& a_table) {
        (void)ForEachRow(
            m_db, "SELECT Hash, Name FROM " + a_table, m_errors, m_name, [&](sqlite3_stmt* a_row) {
                const std::string name = ColumnText(a_row, 1);
                if (sqlite3_column_type(a_row, 1) != SQLITE_TEXT || name.empty()) {
                    fail("key table " + a_table + ": the row of hash " + ValueText(a_row, 0) +
                         " has no name");
                    return;
                }
                if (!IsKeyHash(a_row, 0)) {
                    fail("key table " + a_table + ": '" + name + "' has the hash " +
                         ValueText(a_row, 0) + ", not an unsigned 32-bit key hash above 0");
                    return;
                }
                std::string error;
                const std::uint32_t expected = m_keyNames.Hash(name, error);
                if (expected == 0) {
                    fail("key table " + a_table + ": " + error);
                    return;
                }
                if (sqlite3_column_int64(a_row, 0) != std::int64_t(expected)) {
                    fail("key table " + a_table + ": '" + name + "' has the hash " +
                         ValueText(a_row, 0) + " but its key hash is " + std::to_string(expected) +
                         " (use key('" + name + "'))");
                }
            });
    }

    void checkReferences(const std::string& a_table, const std::string& a_column,
                         const std::string& a_keyTable) {
        if (!isKeyTable(a_keyTable)) {
            fail("the column " + a_table + "." + a_column + " refers to " + a_keyTable +
                 ", which is not a key table (Hash, Name)");
            return;
        }
        const std::string query = "SELECT " + a_column + ", " + a_column +
                                  " IN (SELECT Hash FROM " + a_keyTable + ") FROM " + a_table +
                                  " WHERE " + a_column + " IS NOT NULL";
        (void)ForEachRow(m_db, query, m_errors, m_name, [&](sqlite3_stmt* a_row) {
            if (!IsKeyHash(a_row, 0)) {
                fail("the column " + a_table + "." + a_column + " holds " + ValueText(a_row, 0) +
                     ", not an unsigned 32-bit key hash above 0");
            } else if (sqlite3_column_int(a_row, 1) == 0) {
                fail("the column " + a_table + "." + a_column + " holds the hash " +
                     ValueText(a_row, 0) + ", which has no row in the key table " + a_keyTable);
            }
        });
    }

    sqlite3* m_db;
    std::string m_name;
    std::ostream& m_errors;
    KeyNames& m_keyNames;
    bool m_ok = true;
    std::vector<std::string> m_tables;
    std::map<std::string, std::vector<std::string>> m_columns;
    std::map<std::pair<std::string, std::string>, std::string> m_references;
};

bool ReadText(const std::filesystem::path& a_path, std::string& a_text) {
    std::ifstream in(a_path, std::ios::binary);
    if (!in) {
        return false;
    }
    a_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

bool DatabaseImageBuilder::Build(const std::filesystem::path& a_source,
                                 const std::filesystem::path& a_image, std::ostream& a_errors) {
    const std::string name = a_source.string();
    std::string text;
    if (!ReadText(a_source, text)) {
        a_errors << name << ": cannot read the source\n";
        return false;
    }
    std::error_code error;
    if (a_image.has_parent_path()) {
        std::filesystem::create_directories(a_image.parent_path(), error);
    }
    std::filesystem::path temporary = a_image;
    temporary += ".tmp";
    std::filesystem::remove(temporary, error);

    bool built = false;
    {
        Database db;
        KeyNames names;
        if (sqlite3_open_v2(temporary.c_str(), &db.handle,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            a_errors << temporary.string() << ": "
                     << (db.handle != nullptr ? sqlite3_errmsg(db.handle) : "cannot open") << "\n";
            return false;
        }
        constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
        if (sqlite3_create_function(db.handle, "key", 1, kFlags, &names, KeyFunction, nullptr,
                                    nullptr) != SQLITE_OK ||
            sqlite3_create_function(db.handle, "keys", -1, kFlags, &names, KeysFunction, nullptr,
                                    nullptr) != SQLITE_OK ||
            sqlite3_create_function(db.handle, "truth", 1, kFlags, &names, TruthFunction, nullptr,
                                    nullptr) != SQLITE_OK) {
            a_errors << name << ": " << sqlite3_errmsg(db.handle) << "\n";
        } else {
            built = RunSource(db.handle, text, name, a_errors) &&
                    ImageChecker(db.handle, name, names, a_errors).Check();
        }
    }
    if (!built) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, a_image, error);
    if (error) {
        a_errors << a_image.string() << ": " << error.message() << "\n";
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace vandrel::tools
