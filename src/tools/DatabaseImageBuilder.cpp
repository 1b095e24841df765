/*
 * Builds an SQLite database file from an SQL source: the text runs on a database in memory, the
 * result is checked, and only then is it written to a temporary file and renamed to the target.
 * BuildInto gives SQLite the functions key(), keys() and truth(), an authorizer and a row hook,
 * then runs the source and the checks on the same connection. The SQL functions and the checks
 * share one KeyNames, so a collision between any two names they meet is found. The authorizer and
 * the hook fill SourceLines while statements run, and the checks read it to give each error a
 * source line. A failing stage ends the build, with its errors written to the stream.
 */
#include "tools/DatabaseImageBuilder.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/serialization/ObjectSerialization.h"
#include "core/structure/Key.h"
#include "core/structure/external/CityHash.h"
#include "data/db/SqlIdentifier.h"
#include "tools/ContentRules.h"

namespace vandrel::tools {
namespace {

using kel::serialization::Bytes;
using kel::serialization::ObjectSerialization;
using kel::structure::Key;

// The largest unsigned 32-bit value, held in 64 bits so that it compares directly with SQLite's
// integers.
constexpr std::int64_t kMaxHash = 4294967295;

// Closes the connection at the end of the scope. SQLite can hand out a handle even when opening
// fails, and that one needs closing too. Statements must be finalized first, as sqlite3_close
// refuses a connection that still has some.
struct Database {
    sqlite3* handle = nullptr;
    ~Database() { sqlite3_close(handle); }
};

// Finalizes on every return path, null included. Declare it inside the lifetime of its Database.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// The names given to key hashes while the source runs and the checks read the key tables.
class KeyNames {
public:
    // The hash of the full path, or 0 with `a_error` set when it is 0 or another name has it.
    std::uint32_t Hash(const std::string& a_name, std::string& a_error) {
        // A source names most keys many times: each is made and checked once.
        if (const auto known = m_hashes.find(a_name); known != m_hashes.end()) {
            return known->second;
        }
        // Making the key also enters the path in the key registry, which gives 0 when the path
        // collides with one it knows.
        const std::uint32_t hash = Key(a_name).Hash();
        if (hash == 0) {
            // The key registry gives a colliding path the hash 0; name the earlier path.
            const auto earlier =
                m_names.find(kel::structure::external::CityHash::CityHash32(a_name));
            // The earlier path can be named only if it came through this object; otherwise the
            // message just states the hash 0.
            a_error = earlier != m_names.end()
                          ? "the key names '" + earlier->second + "' and '" + a_name +
                                "' collide on the hash " + std::to_string(earlier->first)
                          : "the key '" + a_name + "' has the hash 0";
            return 0;
        }
        // try_emplace leaves an existing entry alone, so the first name of a hash stays and a
        // different second name shows up as a collision.
        const auto [entry, added] = m_names.try_emplace(hash, a_name);
        if (!added && entry->second != a_name) {
            a_error = "the key names '" + entry->second + "' and '" + a_name +
                      "' collide on the hash " + std::to_string(hash);
            return 0;
        }
        // Reached only by names that passed, so a failing name is checked again at its next use
        // and gives its error again.
        m_hashes.emplace(a_name, hash);
        return hash;
    }

private:
    // From each hash to the first name that had it, for finding collisions.
    std::unordered_map<std::uint32_t, std::string> m_names;
    // From each accepted name to its hash, the short way for repeated names.
    std::unordered_map<std::string, std::uint32_t> m_hashes;
};

// Takes the length from SQLite instead of stopping at a NUL, and gives an empty string for NULL.
std::string TextArgument(sqlite3_value* a_value) {
    const auto* text = sqlite3_value_text(a_value);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                         std::size_t(sqlite3_value_bytes(a_value)))
                           : std::string();
}

// Sets the blob as the function's result; without bytes it sets an error instead, which fails the
// calling statement and so the build.
void ResultBytes(sqlite3_context* a_context, const std::optional<Bytes>& a_bytes) {
    if (!a_bytes) {
        sqlite3_result_error(a_context, "the value cannot be serialized", -1);
        return;
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which is needed because the buffer
    // dies with the caller's temporary.
    sqlite3_result_blob64(a_context, a_bytes->data(), a_bytes->size(), SQLITE_TRANSIENT);
}

// The SQL function key(): gives the hash of a full path as an integer and remembers the name. The
// type is tested before the byte count, because counting bytes would convert a number to text;
// key(5) and key('') are both errors.
void KeyFunction(sqlite3_context* a_context, int, sqlite3_value** a_values) {
    if (sqlite3_value_type(a_values[0]) != SQLITE_TEXT || sqlite3_value_bytes(a_values[0]) == 0) {
        sqlite3_result_error(a_context, "key() takes the full path of a key as non-empty text", -1);
        return;
    }
    auto* names = static_cast<KeyNames*>(sqlite3_user_data(a_context));
    std::string error;
    const std::uint32_t hash = names->Hash(TextArgument(a_values[0]), error);
    // No valid key has the hash 0, so 0 can serve as the sign of failure. SQLite copies the
    // message, so the local string may go.
    if (hash == 0) {
        sqlite3_result_error(a_context, error.c_str(), -1);
        return;
    }
    // The 64-bit form is needed: a hash above 2147483647 would turn negative as an int.
    sqlite3_result_int64(a_context, hash);
}

// The SQL function keys(): serializes a list of keys, in the order of its arguments, into one
// blob. With no arguments the loop is skipped and an empty list is serialized. One bad argument
// fails the whole call.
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
        // The hash itself is not used here; the call checks the name and records it for later
        // collision checks.
        if (names->Hash(name, error) == 0) {
            sqlite3_result_error(a_context, error.c_str(), -1);
            return;
        }
        keys.emplace_back(name);
    }
    ResultBytes(a_context, ObjectSerialization::SerializeToByteArray(kel::Box(std::move(keys))));
}

// The SQL function truth(): serializes a bool into a blob. It wants an integer, so truth('1') and
// truth(1.0) fail, while truth(3 > 2) works, as SQL comparisons give 0 or 1.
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

// The lines of the source that the checks name: per table the statement that created it
// and the last one that wrote it, and per stored row the statement that wrote it last.
class SourceLines {
public:
    // Must be set before a statement is prepared, since everything recorded below takes its line
    // from here.
    void SetCurrent(int a_line) { m_current = a_line; }
    [[nodiscard]] int Current() const { return m_current; }

    // The first line recorded for a name stays, even if the name is created again later.
    void Created(const std::string& a_table) { m_created.try_emplace(a_table, m_current); }
    // Unlike Created(), each write replaces the line, so the last one counts.
    void Wrote(const std::string& a_table) { m_wrote[a_table] = m_current; }
    void WroteRow(const char* a_table, std::int64_t a_rowid) {
        // Rows come in runs of one table: its entry is looked up once per run.
        if (m_lastRows == nullptr || m_lastTable != a_table) {
            m_lastTable = a_table;
            m_lastRows = &m_rows[m_lastTable];
        }
        (*m_lastRows)[a_rowid] = m_current;
    }
    // Uses find, so a table without recorded rows gets no empty entry. The inner map itself stays
    // even when its last row goes, which keeps m_lastRows valid.
    void DeletedRow(const std::string& a_table, std::int64_t a_rowid) {
        if (const auto rows = m_rows.find(a_table); rows != m_rows.end()) {
            rows->second.erase(a_rowid);
        }
    }

    // The line that made the table; the last line of the source when it is not known.
    [[nodiscard]] int OfTable(const std::string& a_table) const {
        const auto found = m_created.find(a_table);
        return found != m_created.end() ? found->second : m_current;
    }
    // The line that wrote the row last; else the last line that wrote its table.
    [[nodiscard]] int OfRow(const std::string& a_table, std::int64_t a_rowid) const {
        // Falls back step by step: the row's own line, the last write to its table, the line that
        // created the table, the current line. Callers without a row id pass -1 and normally get
        // the second step.
        if (const auto rows = m_rows.find(a_table); rows != m_rows.end()) {
            if (const auto row = rows->second.find(a_rowid); row != rows->second.end()) {
                return row->second;
            }
        }
        const auto wrote = m_wrote.find(a_table);
        return wrote != m_wrote.end() ? wrote->second : OfTable(a_table);
    }

private:
    int m_current = 1;
    std::unordered_map<std::string, int> m_created;
    std::unordered_map<std::string, int> m_wrote;
    std::unordered_map<std::string, std::unordered_map<std::int64_t, int>> m_rows;
    // A copy of the table's name, because the hook's pointer need not outlive the call.
    std::string m_lastTable;
    // Points into m_rows. Growing an unordered_map does not move its elements, and no entry of
    // m_rows is erased, so the pointer stays good while other tables are added.
    std::unordered_map<std::int64_t, int>* m_lastRows = nullptr;
};

// What the authorizer refused last, to be reported in place of SQLite's "not authorized".
struct Authorization {
    SourceLines* lines = nullptr;
    // Empty unless a statement was refused; RunSource clears it before each one and prefers it to
    // SQLite's message.
    std::string refusal;
};

// Only `a_text` is lowered, so `a_expected` must be given in lower case. A null text equals
// nothing.
bool EqualsIgnoringCase(const char* a_text, std::string_view a_expected) {
    if (a_text == nullptr || std::strlen(a_text) != a_expected.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a_expected.size(); ++i) {
        // The cast matters for bytes above 127, which tolower must not receive as negative
        // numbers.
        if (std::tolower(static_cast<unsigned char>(a_text[i])) != a_expected[i]) {
            return false;
        }
    }
    return true;
}

// A source writes its own image and nothing else: it may not attach other database files
// (ATTACH, VACUUM INTO, which attaches its target) nor change the journal mode (a WAL image
// would need files beside it). A plain VACUUM attaches an unnamed temporary database and
// stays allowed.
int Authorize(void* a_context, int a_action, const char* a_first, const char* a_second,
              const char* a_database, const char*) {
    // SQLite calls this while it prepares a statement, before any row changes, so tables have
    // their lines by the time the hook reports rows.
    auto& authorization = *static_cast<Authorization*>(a_context);
    SourceLines& lines = *authorization.lines;
    // Writes to temporary tables are left out, since those do not reach the image and could share
    // a name with one of its tables.
    const bool main = a_database == nullptr || std::strcmp(a_database, "main") == 0;
    switch (a_action) {
        case SQLITE_ATTACH:
            if (a_first != nullptr && *a_first != '\0') {
                authorization.refusal =
                    "ATTACH and VACUUM INTO are refused: a source writes only its own image";
                return SQLITE_DENY;
            }
            return SQLITE_OK;
        case SQLITE_DETACH:
            authorization.refusal = "DETACH is refused: a source writes only its own image";
            return SQLITE_DENY;
        case SQLITE_PRAGMA:
            if (EqualsIgnoringCase(a_first, "journal_mode") && a_second != nullptr) {
                authorization.refusal =
                    "the journal mode is refused: images are written in rollback-journal mode";
                return SQLITE_DENY;
            }
            return SQLITE_OK;
        case SQLITE_CREATE_TABLE:
            if (a_first != nullptr && main) {
                lines.Created(a_first);
            }
            return SQLITE_OK;
        case SQLITE_ALTER_TABLE:
            // For ALTER TABLE SQLite passes the database first and the table second, unlike the
            // cases around it.
            if (a_second != nullptr) {
                lines.Wrote(a_second);
            }
            return SQLITE_OK;
        // Records the table as a whole. This is the line used for tables without row ids, for
        // which SQLite does not call the row hook.
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
            if (a_first != nullptr && main) {
                lines.Wrote(a_first);
            }
            return SQLITE_OK;
        default:
            return SQLITE_OK;
    }
}

// SQLite calls this for each inserted, updated or deleted row of a table with row ids while the
// source runs. It must not use the connection itself; it only notes the line.
void OnRowChange(void* a_lines, int a_operation, const char* a_database, const char* a_table,
                 sqlite3_int64 a_rowid) {
    if (a_database == nullptr || std::strcmp(a_database, "main") != 0 || a_table == nullptr) {
        return;
    }
    auto& lines = *static_cast<SourceLines*>(a_lines);
    if (a_operation == SQLITE_DELETE) {
        lines.DeletedRow(a_table, a_rowid);
    } else {
        lines.WroteRow(a_table, a_rowid);
    }
}

// Moves past blanks and comments, counting lines; gives the start of the next statement.
const char* SkipBlanks(const char* a_at, const char* a_end, int& a_line) {
    while (a_at < a_end) {
        if (*a_at == '\n') {
            ++a_line;
            ++a_at;
        } else if (*a_at == ' ' || *a_at == '\t' || *a_at == '\r' || *a_at == '\f') {
            ++a_at;
        } else if (a_end - a_at >= 2 && a_at[0] == '-' && a_at[1] == '-') {
            // Stops at the newline without passing it, so the next round counts it like any other.
            while (a_at < a_end && *a_at != '\n') {
                ++a_at;
            }
        } else if (a_end - a_at >= 2 && a_at[0] == '/' && a_at[1] == '*') {
            const char* close = a_at + 2;
            while (a_end - close >= 2 && !(close[0] == '*' && close[1] == '/')) {
                ++close;
            }
            if (a_end - close < 2) {
                return a_at;  // unterminated: SQLite reports it
            }
            // The closing pair holds no newline, so counting up to it covers the whole comment.
            a_line += static_cast<int>(std::count(a_at, close, '\n'));
            a_at = close + 2;
        } else {
            // Anything else starts a statement, a lone semicolon included; RunSource copes with
            // the empty statement that gives.
            break;
        }
    }
    return a_at;
}

// Runs every statement of the source; false after the first error, which is reported with
// its line. A source must leave no transaction or savepoint open: what it holds would be
// rolled back when the image is closed, leaving an image without its content.
bool RunSource(sqlite3* a_db, const std::string& a_text, const std::string& a_name,
               SourceLines& a_lines, Authorization& a_authorization, std::ostream& a_errors) {
    // The text holds no NUL (checked before), so each statement is prepared from a
    // terminated text: SQLite then reads one statement and copies nothing.
    const char* tail = a_text.c_str();
    const char* const end = tail + a_text.size();
    int line = 1;
    int transactionLine = 0;  // the line that opened the transaction still open
    for (;;) {
        // Moves to the statement's first word before its line is noted. Otherwise errors would
        // name the line where the previous statement ended.
        tail = SkipBlanks(tail, end, line);
        if (tail >= end) {
            break;
        }
        a_lines.SetCurrent(line);
        a_authorization.refusal.clear();
        Statement statement;
        const char* next = nullptr;
        // Prepares just the first statement of the rest and sets `next` behind it. Statements must
        // be prepared one by one, after the previous one ran, because they may use tables it
        // created.
        int code = sqlite3_prepare_v2(a_db, tail, -1, &statement.handle, &next);
        // The handle is null without an error for an empty statement, and then there is nothing to
        // step.
        if (code == SQLITE_OK && statement.handle != nullptr) {
            do {
                code = sqlite3_step(statement.handle);
            } while (code == SQLITE_ROW);
            code = code == SQLITE_DONE ? SQLITE_OK : code;
        }
        if (code != SQLITE_OK) {
            a_errors << a_name << ":" << line << ": "
                     << (!a_authorization.refusal.empty() ? a_authorization.refusal
                                                          : std::string(sqlite3_errmsg(a_db)))
                     << "\n";
            return false;
        }
        if (sqlite3_get_autocommit(a_db) != 0) {
            transactionLine = 0;
        } else if (transactionLine == 0) {
            transactionLine = line;
        }
        // Without progress the loop would prepare the same text forever.
        if (next == nullptr || next <= tail) {
            break;
        }
        // Adds the newlines inside the statement; those behind it are left to SkipBlanks.
        line += static_cast<int>(std::count(tail, next, '\n'));
        tail = next;
    }
    // Errors found later that belong to no recorded table or row are given this last line.
    a_lines.SetCurrent(line);
    if (transactionLine != 0) {
        a_errors << a_name << ":" << transactionLine
                 << ": the source ends inside the transaction or savepoint begun here; end it "
                    "with COMMIT or RELEASE\n";
        return false;
    }
    return true;
}

// Runs a query of the checks, calling `a_row` for each row; false, with `a_fail` called with
// SQLite's message, on an error.
template <class Row, class Fail>
bool ForEachRow(sqlite3* a_db, const std::string& a_query, Fail&& a_fail, Row&& a_row) {
    // Lives through all calls of `a_row`, which receives the statement placed on a row and may
    // read its columns but must not step it.
    Statement statement;
    if (sqlite3_prepare_v2(a_db, a_query.c_str(), -1, &statement.handle, nullptr) != SQLITE_OK) {
        a_fail(sqlite3_errmsg(a_db));
        return false;
    }
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement.handle)) == SQLITE_ROW) {
        a_row(statement.handle);
    }
    // An error can come after some rows were handed out; the caller keeps what they gave and
    // learns of the failure by the result.
    if (code != SQLITE_DONE) {
        a_fail(sqlite3_errmsg(a_db));
        return false;
    }
    return true;
}

// Gives an empty string for NULL, so a caller that must tell the two apart has to ask for the
// type.
std::string ColumnText(sqlite3_stmt* a_statement, int a_column) {
    const auto* text = sqlite3_column_text(a_statement, a_column);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                         std::size_t(sqlite3_column_bytes(a_statement, a_column)))
                           : std::string();
}

// The text of a stored value, for messages.
std::string ValueText(sqlite3_stmt* a_statement, int a_column) {
    // The type is read before ColumnText converts the value, as a conversion can change what
    // SQLite reports as its type.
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

// Demands integer storage as well as the range: the text '5', 0, -1 and 4294967296 all fail, while
// 1 and 4294967295 pass.
bool IsKeyHash(sqlite3_stmt* a_statement, int a_column) {
    if (sqlite3_column_type(a_statement, a_column) != SQLITE_INTEGER) {
        return false;
    }
    const std::int64_t value = sqlite3_column_int64(a_statement, a_column);
    return value >= 1 && value <= kMaxHash;
}

// Checks the finished database in three passes: the schema is read into maps, then each key
// table's hashes are compared with its names, then each reference is looked up in its key table.
// Errors are written as they are found and the work goes on, so one build shows as many as
// possible.
class ImageChecker {
public:
    // Keeps references to the names, the lines and the error stream, which must outlive the
    // checker.
    ImageChecker(sqlite3* a_db, std::string a_name, KeyNames& a_keyNames,
                 const SourceLines& a_lines, std::ostream& a_errors)
        : m_db(a_db),
          m_name(std::move(a_name)),
          m_errors(a_errors),
          m_keyNames(a_keyNames),
          m_lines(a_lines) {}

    bool Check() {
        // Only a failure to list the tables stops here. A bad name clears m_ok but still lets the
        // other tables be checked.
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
                // A declared foreign key decides first. Without one, a column named like a key
                // table refers to that table, as Unit.UnitKey does to UnitKey; a column with its
                // own table's name is exempt, as it would refer to itself.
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
    void fail(int a_line, const std::string& a_message) {
        m_errors << m_name << ":" << a_line << ": " << a_message << "\n";
        m_ok = false;
    }
    // Reports an error of SQLite itself while checking the table.
    auto failIn(const std::string& a_table) {
        // The table's name is captured by value, because the returned callback outlives this call.
        // The line is looked up only if an error occurs.
        return
            [this, a_table](const char* a_message) { fail(m_lines.OfTable(a_table), a_message); };
    }

    bool readSchema() {
        std::vector<std::string> tables;
        if (!ForEachRow(
                m_db,
                "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                "'sqlite_%' ORDER BY name",
                [this](const char* a_message) { fail(m_lines.Current(), a_message); },
                [&](sqlite3_stmt* a_row) { tables.push_back(ColumnText(a_row, 0)); })) {
            return false;
        }
        for (const auto& table : tables) {
            const int line = m_lines.OfTable(table);
            // Later queries insert names without quoting, so a name that is no plain identifier is
            // reported and kept out of m_tables.
            if (!kel::db::SqlIdentifier::IsValid(table)) {
                fail(line, "the table name '" + table +
                               "' is not an identifier (letters, digits and "
                               "underscores, not starting with a digit)");
                continue;
            }
            m_tables.push_back(table);
            // Makes the entry even if every column is rejected, so that later lookups find an
            // empty list.
            auto& columns = m_columns[table];
            (void)ForEachRow(m_db, "SELECT name FROM pragma_table_info('" + table + "')",
                             failIn(table), [&](sqlite3_stmt* a_row) {
                                 const std::string column = ColumnText(a_row, 0);
                                 if (!kel::db::SqlIdentifier::IsValid(column)) {
                                     fail(line, "the column name '" + table + "." + column +
                                                    "' is not an identifier");
                                     return;
                                 }
                                 columns.push_back(column);
                             });
            (void)ForEachRow(
                m_db,
                "SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list('" + table + "')",
                failIn(table), [&](sqlite3_stmt* a_row) {
                    const std::string parent = ColumnText(a_row, 0);
                    const std::string from = ColumnText(a_row, 1);
                    const std::string to = ColumnText(a_row, 2);
                    // SQLite gives NULL here when REFERENCES names no column; that reads as an
                    // empty text and is reported too, so Hash must be written out.
                    if (to != "Hash") {
                        fail(line, "the column " + table + "." + from +
                                       " must refer to a key table's Hash");
                        return;
                    }
                    // Whether the parent exists and is a key table is left to checkReferences, as
                    // it may not have been read yet.
                    m_references[{table, from}] = parent;
                });
        }
        return true;
    }

    // A table counts as a key table by having columns named exactly Hash and Name. An unknown or
    // rejected table is none.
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

    // The first selected column: the row id, for tables that have one, so that a row's
    // error names the line that wrote it.
    std::string rowidOf(const std::string& a_table) const {
        // The query is prepared but not run: a table without row ids already fails at the prepare.
        // NULL then fills the first column, so the other columns keep their numbers.
        Statement probe;
        const std::string query = "SELECT rowid FROM " + a_table + " LIMIT 0";
        return sqlite3_prepare_v2(m_db, query.c_str(), -1, &probe.handle, nullptr) == SQLITE_OK
                   ? "rowid"
                   : "NULL";
    }
    // Expects the row id, or the NULL put in its place, as column 0 of the query.
    int lineOf(const std::string& a_table, sqlite3_stmt* a_row) const {
        return sqlite3_column_type(a_row, 0) == SQLITE_INTEGER
                   ? m_lines.OfRow(a_table, sqlite3_column_int64(a_row, 0))
                   : m_lines.OfRow(a_table, -1);
    }

    void checkKeyTable(const std::string& a_table) {
        (void)ForEachRow(m_db, "SELECT " + rowidOf(a_table) + ", Hash, Name FROM " + a_table,
                         failIn(a_table), [&](sqlite3_stmt* a_row) {
                             const int line = lineOf(a_table, a_row);
                             const std::string name = ColumnText(a_row, 2);
                             if (sqlite3_column_type(a_row, 2) != SQLITE_TEXT || name.empty()) {
                                 fail(line, "key table " + a_table + ": the row of hash " +
                                                ValueText(a_row, 1) + " has no name");
                                 return;
                             }
                             // Tested after the name, so that this message can use it.
                             if (!IsKeyHash(a_row, 1)) {
                                 fail(line, "key table " + a_table + ": '" + name +
                                                "' has the hash " + ValueText(a_row, 1) +
                                                ", not an unsigned 32-bit key hash above 0");
                                 return;
                             }
                             std::string error;
                             // The same KeyNames served key() while the source ran, so a name
                             // stored with a hand-written hash is also compared with those. One
                             // name in several key tables is no collision.
                             const std::uint32_t expected = m_keyNames.Hash(name, error);
                             if (expected == 0) {
                                 fail(line, "key table " + a_table + ": " + error);
                                 return;
                             }
                             // Finds a valid-looking hash that belongs to another name, such as a
                             // number typed by hand or left behind when the name was changed.
                             if (sqlite3_column_int64(a_row, 1) != std::int64_t(expected)) {
                                 fail(line, "key table " + a_table + ": '" + name +
                                                "' has the hash " + ValueText(a_row, 1) +
                                                " but its key hash is " + std::to_string(expected) +
                                                " (use key('" + name + "'))");
                             }
                         });
    }

    void checkReferences(const std::string& a_table, const std::string& a_column,
                         const std::string& a_keyTable) {
        // Can fail only for a declared foreign key; a column matched by its name has passed this
        // test in Check().
        if (!isKeyTable(a_keyTable)) {
            fail(m_lines.OfTable(a_table), "the column " + a_table + "." + a_column +
                                               " refers to " + a_keyTable +
                                               ", which is not a key table (Hash, Name)");
            return;
        }
        // Column 1 is the value and column 2 is 1 when the key table has it. NULL means no
        // reference and is left out.
        const std::string query = "SELECT " + rowidOf(a_table) + ", " + a_column + ", " + a_column +
                                  " IN (SELECT Hash FROM " + a_keyTable + ") FROM " + a_table +
                                  " WHERE " + a_column + " IS NOT NULL";
        (void)ForEachRow(m_db, query, failIn(a_table), [&](sqlite3_stmt* a_row) {
            // The form is tested first, so a 0 or a text is reported as no hash at all and not as
            // a missing row.
            if (!IsKeyHash(a_row, 1)) {
                fail(lineOf(a_table, a_row), "the column " + a_table + "." + a_column + " holds " +
                                                 ValueText(a_row, 1) +
                                                 ", not an unsigned 32-bit key hash above 0");
            } else if (sqlite3_column_int(a_row, 2) == 0) {
                fail(lineOf(a_table, a_row),
                     "the column " + a_table + "." + a_column + " holds the hash " +
                         ValueText(a_row, 1) + ", which has no row in the key table " + a_keyTable);
            }
        });
    }

    sqlite3* m_db;
    std::string m_name;
    std::ostream& m_errors;
    KeyNames& m_keyNames;
    const SourceLines& m_lines;
    // Once false it stays false; it is the result of Check() when the schema could be read.
    bool m_ok = true;
    std::vector<std::string> m_tables;
    std::map<std::string, std::vector<std::string>> m_columns;
    // From table and column to the key table that a foreign key declares for it.
    std::map<std::pair<std::string, std::string>, std::string> m_references;
};

// Reads the bytes unchanged, so that line counts and the search for NUL bytes see the file as it
// is.
bool ReadText(const std::filesystem::path& a_path, std::string& a_text) {
    std::ifstream in(a_path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Tests bad() and not fail(), because copying an empty file sets the fail bit of `text`. An
    // empty source is thus read as an empty text.
    if (in.bad() || text.bad()) {
        return false;
    }
    a_text = std::move(text).str();
    return true;
}

// True when both paths name one existing file.
bool SameFile(const std::filesystem::path& a_left, const std::filesystem::path& a_right) {
    // The form with an error code does not throw. An image that does not exist yet counts as a
    // different file.
    std::error_code error;
    return std::filesystem::equivalent(a_left, a_right, error) && !error;
}

// The source as text; false, with the error reported, when it is no readable file or holds
// a NUL byte (SQLite would silently ignore everything after it).
bool ReadSource(const std::filesystem::path& a_source, std::string& a_text,
                std::ostream& a_errors) {
    const std::string name = a_source.string();
    std::error_code error;
    // A source that cannot be examined is neither a folder nor a regular file and so gets the
    // "cannot read" message below.
    const auto status = std::filesystem::status(a_source, error);
    if (std::filesystem::is_directory(status)) {
        a_errors << name << ": is a folder, not a source file\n";
        return false;
    }
    if (!std::filesystem::is_regular_file(status) || !ReadText(a_source, a_text)) {
        a_errors << name << ": cannot read the source\n";
        return false;
    }
    if (const std::size_t nul = a_text.find('\0'); nul != std::string::npos) {
        a_errors << name << ":" << 1 + std::count(a_text.begin(), a_text.begin() + nul, '\n')
                 << ": the source holds a NUL byte\n";
        return false;
    }
    return true;
}

// Drops rows and message; the caller asks the connection for the error.
bool Execute(sqlite3* a_db, const char* a_statement) {
    return sqlite3_exec(a_db, a_statement, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The database's journal mode, as SQLite names it.
std::string JournalMode(sqlite3* a_db) {
    // Stays empty if the query fails, which then matches no expected mode.
    std::string mode;
    (void)ForEachRow(
        a_db, "PRAGMA journal_mode", [](const char*) {},
        [&](sqlite3_stmt* a_row) { mode = ColumnText(a_row, 0); });
    return mode;
}

// Checks the rules of the game's content; false after the violations, each at its line.
bool CheckRules(sqlite3* a_db, const std::string& a_name, const SourceLines& a_lines,
                std::ostream& a_errors) {
    const std::vector<RuleViolation> violations = CheckContentRules(a_db);
    for (const RuleViolation& violation : violations) {
        // A violation without a row points to the statement that created the table, one with a row
        // to the statement that wrote it.
        const int line = violation.rowid >= 0 ? a_lines.OfRow(violation.table, violation.rowid)
                                              : a_lines.OfTable(violation.table);
        a_errors << a_name << ":" << line << ": " << violation.message << "\n";
    }
    return violations.empty();
}

// Runs the source on the new database and checks the result; false after the errors.
bool BuildInto(sqlite3* a_db, const std::string& a_text, const std::string& a_name,
               bool a_contentRules, std::ostream& a_errors) {
    // SQLite keeps the addresses of these three locals. The hook and the authorizer are removed
    // before the return, but the functions stay registered, so no SQL calling them may run on this
    // connection afterwards.
    KeyNames names;
    SourceLines lines;
    Authorization authorization{&lines, {}};
    // The functions give the same result for the same arguments, which the deterministic flag
    // promises and which lets SQL use them in places such as indexes.
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    if (sqlite3_create_function(a_db, "key", 1, kFlags, &names, KeyFunction, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_create_function(a_db, "keys", -1, kFlags, &names, KeysFunction, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_create_function(a_db, "truth", 1, kFlags, &names, TruthFunction, nullptr,
                                nullptr) != SQLITE_OK ||
        sqlite3_set_authorizer(a_db, Authorize, &authorization) != SQLITE_OK) {
        a_errors << a_name << ": " << sqlite3_errmsg(a_db) << "\n";
        return false;
    }
    (void)sqlite3_update_hook(a_db, OnRowChange, &lines);
    // The hook is set just around this call, as only the source changes rows.
    const bool ran = RunSource(a_db, a_text, a_name, lines, authorization, a_errors);
    (void)sqlite3_update_hook(a_db, nullptr, nullptr);
    // Each stage runs only if the one before passed. The content rules thus work on an image whose
    // keys are already checked, and fixtures skip them.
    const bool checked = ran && ImageChecker(a_db, a_name, names, lines, a_errors).Check() &&
                         (!a_contentRules || CheckRules(a_db, a_name, lines, a_errors));
    (void)sqlite3_set_authorizer(a_db, nullptr, nullptr);
    return checked;
}

// Writes the built database to the file, a new one in rollback-journal mode; false, with the
// error reported, when that fails.
bool WriteImage(sqlite3* a_built, const std::filesystem::path& a_file, std::ostream& a_errors) {
    Database image;
    const int opened = sqlite3_open_v2(a_file.c_str(), &image.handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Set before the copy, while the file is still empty.
    bool written = opened == SQLITE_OK && Execute(image.handle, "PRAGMA journal_mode = DELETE");
    if (written) {
        sqlite3_backup* backup = sqlite3_backup_init(image.handle, "main", a_built, "main");
        // A page count of -1 copies the whole database in one step.
        written = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        // Finishing comes first in the expression so that it also runs after a failed copy and
        // releases the backup. It accepts null, and `written` keeps the earlier failure.
        written = sqlite3_backup_finish(backup) == SQLITE_OK && written;
    }
    // The mode is read back because SQLite can leave it unchanged without reporting an error.
    if (!written || JournalMode(image.handle) != "delete") {
        a_errors << a_file.string() << ": "
                 << (image.handle != nullptr ? sqlite3_errmsg(image.handle) : "cannot open")
                 << "\n";
        return false;
    }
    return true;
}

}  // namespace

bool DatabaseImageBuilder::Build(const std::filesystem::path& a_source,
                                 const std::filesystem::path& a_image, std::ostream& a_errors) {
    // Runs the key checks and the content rules.
    return build(a_source, a_image, true, a_errors);
}

bool DatabaseImageBuilder::BuildFixture(const std::filesystem::path& a_source,
                                        const std::filesystem::path& a_image,
                                        std::ostream& a_errors) {
    // Runs the key checks but leaves out the content rules, so a fixture may hold just the rows
    // its test needs.
    return build(a_source, a_image, false, a_errors);
}

bool DatabaseImageBuilder::build(const std::filesystem::path& a_source,
                                 const std::filesystem::path& a_image, bool a_contentRules,
                                 std::ostream& a_errors) {
    const std::string name = a_source.string();
    std::string text;
    if (!ReadSource(a_source, text, a_errors)) {
        return false;
    }
    // Appends to the whole name, so units.db gives units.db.tmp in the same folder, where a rename
    // need not copy between file systems.
    std::filesystem::path temporary = a_image;
    temporary += ".tmp";
    // Must come before the temporary file is removed and the image replaced, as either would
    // destroy the source.
    if (SameFile(a_source, a_image) || SameFile(a_source, temporary)) {
        a_errors << name << ": the source cannot be its own image\n";
        return false;
    }
    std::error_code error;
    // The error is not tested here: without the folder the temporary file cannot be opened, and
    // WriteImage reports that.
    if (a_image.has_parent_path()) {
        std::filesystem::create_directories(a_image.parent_path(), error);
    }
    // Clears what an interrupted build may have left, so that the copy starts with a new file.
    std::filesystem::remove(temporary, error);

    // The source runs on a database in memory, so a statement in autocommit mode costs no
    // file work; the image file is written once, when every check passed.
    bool built = false;
    {
        // The inner block closes this database before the rename; WriteImage has closed its own
        // connection to the temporary file by then.
        Database db;
        if (sqlite3_open_v2(":memory:", &db.handle,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY,
                            nullptr) != SQLITE_OK) {
            a_errors << name << ": "
                     << (db.handle != nullptr ? sqlite3_errmsg(db.handle) : "cannot open") << "\n";
            return false;
        }
        built = BuildInto(db.handle, text, name, a_contentRules, a_errors) &&
                WriteImage(db.handle, temporary, a_errors);
    }
    if (!built) {
        // Removes a partly written file. After a failed check there is none, and removing a
        // missing file is no error.
        std::filesystem::remove(temporary, error);
        return false;
    }
    // The first moment at which an existing image is touched; every failure before it leaves the
    // old image in place.
    std::filesystem::rename(temporary, a_image, error);
    if (error) {
        a_errors << a_image.string() << ": " << error.message() << "\n";
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace vandrel::tools
