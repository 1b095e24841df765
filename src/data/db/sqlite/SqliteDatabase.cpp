/*
 * Runs stored query texts against one SQLite file, turning property lists into bound parameters
 * and result columns back into properties. PrepareQuery stores a text under an id, Open makes the
 * connection, and the first run of an id compiles its text through statements(), which caches the
 * result in the Connection. Read, ReadEach and execute then treat each statement alike: guard it
 * with ResetOnExit, check the fault seam, bind, step. The last Close drops the compiled statements
 * but keeps the texts, so the ids work again after another Open. SQLite errors in a run are logged
 * and thrown as SqliteException.
 */
#include "data/db/sqlite/SqliteDatabase.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "core/serialization/ObjectSerialization.h"
#include "data/db/RowReading.h"
#include "data/db/basic/DatabaseResult.h"
#include "data/db/sqlite/SqliteException.h"
#include "data/db/sqlite/StatementFault.h"

namespace kel::db::sqlite {
namespace {

using basic::DatabaseBoolResult;
using basic::DatabaseInsertResult;
using basic::DatabaseReadResult;
using basic::DatabaseReadResults;
using serialization::Bytes;
using structure::Key;

constexpr std::string_view kTag = "SQLite Database";

struct StatementFinalizer {
    void operator()(sqlite3_stmt* a_statement) const noexcept { sqlite3_finalize(a_statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Resets a statement and drops its bindings when a run ends, however it ends.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* a_statement) : m_statement(a_statement) {}
    // Both calls are needed: sqlite3_reset ends the run, and with it the read lock of a half-read
    // SELECT, but leaves the bindings in place. Without clearing them, a parameter missing from
    // the next run's list would silently keep its old value instead of being NULL.
    ~ResetOnExit() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* m_statement;
};

// The SQLite column type that a property of this value type takes; 0 for none.
int ColumnTypeOf(const kel::basic::IProperty& a_property) {
    // The match is on the exact type, so a property of another integer width, such as
    // std::int32_t, gets 0 and ReadEach leaves it out.
    const std::type_info& type = a_property.GetValueType().Info();
    if (type == typeid(std::int64_t)) {
        return SQLITE_INTEGER;
    }
    if (type == typeid(std::string)) {
        return SQLITE_TEXT;
    }
    if (type == typeid(Bytes)) {
        return SQLITE_BLOB;
    }
    if (type == typeid(double)) {
        return SQLITE_FLOAT;
    }
    return 0;
}

// The index of the result column named exactly so; -1 when there is none.
int FindColumn(sqlite3_stmt* a_statement, const std::string& a_name) {
    const int count = sqlite3_column_count(a_statement);
    // The comparison is case-sensitive, unlike column names in SQL itself, and the first of
    // several equally named columns wins.
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(a_statement, i);
        if (name != nullptr && a_name == name) {
            return i;
        }
    }
    return -1;
}

}  // namespace

// One query text may hold several statements; the list keeps them in the order of the text, which
// is the order they run in.
struct SqliteDatabase::Statements {
    std::vector<StatementPtr> list;
};

// Owns the SQLite handle together with the statements compiled on it, because a statement must not
// outlive its connection. Both go in close(), which the destructor also calls.
class SqliteDatabase::Connection {
public:
    Connection() = default;
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[nodiscard]] bool isOpen() const noexcept { return m_handle != nullptr; }
    [[nodiscard]] sqlite3* handle() const noexcept { return m_handle; }

    // Opens the file by its plain path; false, with a logged error, when SQLite refuses.
    bool open(const std::string& a_fileName, OpenMode a_mode) {
        // A name beginning with "file:" would read as a URI where SQLite is built to accept
        // URIs by default; "./" keeps it a plain relative path to the same file.
        const std::string path = a_fileName.rfind("file:", 0) == 0 ? "./" + a_fileName : a_fileName;
        sqlite3* handle = nullptr;
        // One thread at a time uses a connection (the main thread, or the one worker of the
        // queued variant), so SQLite need not lock it on every call.
        const int access = a_mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY
                           : a_mode == OpenMode::CreateWhenMissing
                               ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                               : SQLITE_OPEN_READWRITE;
        const int code =
            sqlite3_open_v2(path.c_str(), &handle, access | SQLITE_OPEN_NOMUTEX, nullptr);
        if (code != SQLITE_OK) {
            // The message is copied into a string before the handle is closed, since
            // sqlite3_errmsg points into memory of the handle. SQLite usually supplies a handle
            // even when opening fails, so it has to be closed here; when there is none, the text
            // comes from the code alone and closing null does nothing.
            const std::string message =
                handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
            sqlite3_close(handle);
            debug::Logger::Error(
                kTag, Format("SQLite Database cannot open {0}: {1}", a_fileName, message));
            return false;
        }
        // With extended codes an exception carries the precise cause, for example
        // SQLITE_CONSTRAINT_UNIQUE (2067) in place of the general SQLITE_CONSTRAINT (19). Code
        // that compares against a primary code must mask it with 0xff.
        sqlite3_extended_result_codes(handle, 1);
        m_handle = handle;
        return true;
    }

    void close() noexcept {
        m_prepared.clear();  // every statement is finalized before the connection closes
        if (m_handle != nullptr) {
            // sqlite3_close refuses with SQLITE_BUSY while something still depends on the
            // connection. sqlite3_close_v2 then takes over and frees the connection once the last
            // dependent is gone, so m_handle can be dropped in either case.
            if (sqlite3_close(m_handle) != SQLITE_OK) {
                sqlite3_close_v2(m_handle);
            }
            m_handle = nullptr;
        }
    }

    std::unordered_map<Key, Statements, structure::KeyHasher>& prepared() { return m_prepared; }

private:
    sqlite3* m_handle = nullptr;
    // Compiled statements by query id, filled on first use by SqliteDatabase::statements().
    std::unordered_map<Key, Statements, structure::KeyHasher> m_prepared;
};

namespace {

// Logs SQLite's error and raises it.
[[noreturn]] void Raise(const std::string& a_fileName, const Key& a_queryId, int a_code,
                        std::string_view a_message) {
    const std::string message =
        Format("SQLite Database {0} failed in {1}: {2}", a_fileName, a_queryId, a_message);
    debug::Logger::Error(kTag, message);
    throw SqliteException(a_code, message);
}

[[noreturn]] void RaiseFrom(sqlite3* a_handle, const std::string& a_fileName, const Key& a_queryId,
                            int a_code) {
    // sqlite3_errmsg describes the most recent failed call on the handle, so no other SQLite call
    // may come between the failure and this line.
    Raise(a_fileName, a_queryId, a_code, sqlite3_errmsg(a_handle));
}

void Check(int a_code, sqlite3* a_handle, const std::string& a_fileName, const Key& a_queryId) {
    if (a_code != SQLITE_OK) {
        RaiseFrom(a_handle, a_fileName, a_queryId, a_code);
    }
}

// The value of the first of the integer types T the box holds, as a 64-bit integer; none
// when it holds none of them.
template <class... T>
std::optional<std::int64_t> IntegerOf(const Box& a_value) {
    std::optional<std::int64_t> integer;
    const auto take = [&](const auto* a_held) {
        // The fold below calls this once for each T in order; As gives null for a type the box
        // does not hold, and once a value is taken the remaining types are passed over.
        if (!integer && a_held != nullptr) {
            integer = static_cast<std::int64_t>(*a_held);
        }
    };
    (take(a_value.As<T>()), ...);
    return integer;
}

// Binds one parameter value: none as NULL, truth values and integers as INTEGER (an unsigned
// 64-bit value only when it fits), floating values as REAL, texts as TEXT, bytes as BLOB. Any
// other value raises.
void BindValue(sqlite3_stmt* a_statement, int a_index, const Box& a_value, sqlite3* a_handle,
               const std::string& a_fileName, const Key& a_queryId, const Key& a_parameter) {
    int code = SQLITE_OK;
    // Unsigned 64-bit values are kept out of the IntegerOf list because the cast there could turn
    // them negative. 9223372036854775807 still binds as INTEGER, whereas 9223372036854775808
    // leaves integer empty, matches no later branch and ends in Raise with SQLITE_MISMATCH.
    const auto* u64 = a_value.As<std::uint64_t>();
    std::optional<std::int64_t> integer =
        IntegerOf<std::int32_t, std::int64_t, std::uint32_t, std::int16_t, std::uint16_t,
                  std::int8_t, std::uint8_t>(a_value);
    if (const auto* b = a_value.As<bool>()) {
        integer = *b ? 1 : 0;
    } else if (u64 != nullptr && *u64 <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
        integer = static_cast<std::int64_t>(*u64);
    }
    if (!a_value.HasValue()) {
        code = sqlite3_bind_null(a_statement, a_index);
    } else if (integer.has_value()) {
        code = sqlite3_bind_int64(a_statement, a_index, *integer);
    } else if (const auto* d = a_value.As<double>()) {
        code = sqlite3_bind_double(a_statement, a_index, *d);
    } else if (const auto* f = a_value.As<float>()) {
        code = sqlite3_bind_double(a_statement, a_index, *f);
    } else if (const auto* text = a_value.As<std::string>()) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the statement does not depend on how
        // long the box lives. The explicit size keeps zero bytes inside the text.
        code = sqlite3_bind_text64(a_statement, a_index, text->data(), text->size(),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (const auto* bytes = a_value.As<Bytes>()) {
        // An empty Bytes may have a null data pointer, and SQLite binds a null blob pointer as
        // NULL. The zero-length zeroblob keeps an empty value distinct from a missing one.
        code = bytes->empty() ? sqlite3_bind_zeroblob(a_statement, a_index, 0)
                              : sqlite3_bind_blob64(a_statement, a_index, bytes->data(),
                                                    bytes->size(), SQLITE_TRANSIENT);
    } else {
        Raise(a_fileName, a_queryId, SQLITE_MISMATCH,
              Format("cannot bind the value of {0} ({1})", a_parameter,
                     TypeFullName(a_value.Type())));
    }
    Check(code, a_handle, a_fileName, a_queryId);
}

// Binds by name, not by position, so one list can serve all statements of a query text although
// each names a different part of it. A parameter that the statement names but the list lacks stays
// NULL, as ResetOnExit cleared the earlier bindings.
void BindParameters(sqlite3_stmt* a_statement, const PropertyList& a_params, sqlite3* a_handle,
                    const std::string& a_fileName, const Key& a_queryId) {
    if (sqlite3_bind_parameter_count(a_statement) == 0) {
        return;
    }
    std::string name;
    for (const auto& parameter : a_params) {
        if (parameter == nullptr) {
            continue;
        }
        // A parameter whose id has the full path Id is looked up as @Id; the other SQLite
        // prefixes, : and $, are not matched.
        name.assign("@").append(parameter->Id().FullPath());
        const int index = sqlite3_bind_parameter_index(a_statement, name.c_str());
        if (index == 0) {
            continue;  // the statement does not name this parameter
        }
        BindValue(a_statement, index, parameter->ValueObject(), a_handle, a_fileName, a_queryId,
                  parameter->Id());
    }
}

// The value of a column as SQLite holds it; none for NULL.
Box ColumnValue(sqlite3_stmt* a_statement, int a_column) {
    // The type has to be asked before the value is fetched, because fetching may convert the
    // column and leave its reported type undefined.
    switch (sqlite3_column_type(a_statement, a_column)) {
        case SQLITE_INTEGER:
            return Box(static_cast<std::int64_t>(sqlite3_column_int64(a_statement, a_column)));
        case SQLITE_FLOAT:
            return Box(sqlite3_column_double(a_statement, a_column));
        case SQLITE_TEXT: {
            const auto* text = sqlite3_column_text(a_statement, a_column);
            // The size is asked after the text: sqlite3_column_text may convert the value to
            // UTF-8, and sqlite3_column_bytes then counts the converted bytes.
            const int size = sqlite3_column_bytes(a_statement, a_column);
            return Box(text != nullptr
                           ? std::string(reinterpret_cast<const char*>(text), std::size_t(size))
                           : std::string());
        }
        case SQLITE_BLOB: {
            // SQLite returns a null pointer for a zero-length blob, which becomes an empty Bytes
            // here. A database NULL takes the default branch instead and gives an empty box.
            const auto* data =
                static_cast<const std::uint8_t*>(sqlite3_column_blob(a_statement, a_column));
            const int size = sqlite3_column_bytes(a_statement, a_column);
            return Box(data != nullptr ? Bytes(data, data + size) : Bytes());
        }
        default:
            return Box();
    }
}

// The column value types of a property that is exactly a Property<T>, set without boxing.
enum class Plain { None, Integer, Real, Text, Blob };

Plain PlainKind(const kel::basic::IProperty& a_property) {
    // typeid on the reference yields the dynamic type, so a class derived from Property<T>
    // compares unequal and gets None. It then takes the boxed path through RawTrySetValue, which
    // leaves any behaviour of its own in play.
    const std::type_info& type = typeid(a_property);
    if (type == typeid(kel::basic::Property<std::int64_t>)) {
        return Plain::Integer;
    }
    if (type == typeid(kel::basic::Property<double>)) {
        return Plain::Real;
    }
    if (type == typeid(kel::basic::Property<std::string>)) {
        return Plain::Text;
    }
    if (type == typeid(kel::basic::Property<Bytes>)) {
        return Plain::Blob;
    }
    return Plain::None;
}

// Buffers that carry a text or blob from SQLite into a plain property; they keep their
// capacity from row to row, so a value that fits allocates nothing.
struct Scratch {
    std::string text;
    Bytes bytes;
};

// Stores the column's value (of the property's value type) in the property, as
// RawTrySetValue does; a plain property takes it without a box.
bool SetFromColumn(kel::basic::IProperty& a_property, Plain a_plain, Scratch& a_scratch,
                   sqlite3_stmt* a_statement, int a_column) {
    // The casts rest on a_plain being the PlainKind of this same property, and the caller has
    // already matched the column's type. Called with a different pairing, the static_cast would be
    // undefined behaviour or SQLite would convert the value.
    switch (a_plain) {
        case Plain::Integer:
            static_cast<kel::basic::Property<std::int64_t>&>(a_property)
                .SetValue(sqlite3_column_int64(a_statement, a_column));
            return true;
        case Plain::Real:
            static_cast<kel::basic::Property<double>&>(a_property)
                .SetValue(sqlite3_column_double(a_statement, a_column));
            return true;
        case Plain::Text: {
            const auto* text = sqlite3_column_text(a_statement, a_column);
            const int size = sqlite3_column_bytes(a_statement, a_column);
            if (text != nullptr) {
                a_scratch.text.assign(reinterpret_cast<const char*>(text), std::size_t(size));
            } else {
                a_scratch.text.clear();
            }
            static_cast<kel::basic::Property<std::string>&>(a_property).SetValue(a_scratch.text);
            return true;
        }
        case Plain::Blob: {
            const auto* data =
                static_cast<const std::uint8_t*>(sqlite3_column_blob(a_statement, a_column));
            const int size = sqlite3_column_bytes(a_statement, a_column);
            if (data != nullptr) {
                a_scratch.bytes.assign(data, data + size);
            } else {
                a_scratch.bytes.clear();
            }
            static_cast<kel::basic::Property<Bytes>&>(a_property).SetValue(a_scratch.bytes);
            return true;
        }
        case Plain::None:
            break;
    }
    return a_property.RawTrySetValue(ColumnValue(a_statement, a_column));
}

// Steps once: true for a row, false when the statement is done; raises on an error.
bool Step(sqlite3_stmt* a_statement, sqlite3* a_handle, const std::string& a_fileName,
          const Key& a_queryId) {
    const int code = sqlite3_step(a_statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    RaiseFrom(a_handle, a_fileName, a_queryId, code);
}

// Raises the armed fault of the test seam in place of the statement about to run.
void CheckFault(const std::string& a_fileName, const Key& a_queryId) {
    // Callers check this before binding, so the chosen statement does not run at all, while
    // statements before it in the same query text already have.
    if (StatementFault::Due()) {
        Raise(a_fileName, a_queryId, SQLITE_IOERR, "statement failed by the fault seam");
    }
}

void WarnUnprepared(const Key& a_queryId) {
    debug::Logger::Warning(kTag,
                           Format("SQLite Database does not have perpared query {0}", a_queryId));
}

}  // namespace

// Keeps the path and mode; the file is first touched in Open.
SqliteDatabase::SqliteDatabase(std::string a_fileName, OpenMode a_mode)
    : m_fileName(std::move(a_fileName)), m_mode(a_mode) {}

// Defaulted below the definition of Connection, so the whole type is known where m_connection is
// destroyed. A connection still open is closed then, whatever m_openCount says.
SqliteDatabase::~SqliteDatabase() = default;

ConnectionState SqliteDatabase::State() const {
    return m_connection != nullptr && m_connection->isOpen() ? ConnectionState::Open
                                                             : ConnectionState::Closed;
}

// Opens nest: the file is opened once and m_openCount counts the callers. A failed open leaves the
// count alone, so it must not be paired with a Close.
bool SqliteDatabase::Open() {
    if (m_connection == nullptr) {
        m_connection = std::make_unique<Connection>();
    }
    if (!m_connection->isOpen() && !m_connection->open(m_fileName, m_mode)) {
        return false;
    }
    ++m_openCount;
    return true;
}

bool SqliteDatabase::Close() {
    if (m_openCount == 0) {
        debug::Logger::Warning(
            kTag, Format("SQLite Database {0} closed more often than opened", m_fileName));
        return false;
    }
    --m_openCount;
    // False here means that others still hold the database open, not that closing failed. After
    // Open, Open the count is 2; the first Close brings it to 1 and returns false, the second
    // brings it to 0, closes the file and returns true.
    if (m_openCount != 0) {
        return false;
    }
    m_connection->close();
    return State() == ConnectionState::Closed;
}

// Stores the text without compiling it, so it works before Open, and an SQL error first shows when
// the query runs. An id already present keeps its old text, and the result is false.
bool SqliteDatabase::PrepareQuery(const Key& a_id, std::string a_query) {
    return m_queries.try_emplace(a_id, std::move(a_query)).second;
}

bool SqliteDatabase::IsQueryPrepared(const Key& a_id) const {
    return m_queries.contains(a_id);
}

// Finds or compiles the statements of a query id. An id without stored text gives null, which
// callers turn into an uncompleted result; a known id on a closed database raises instead. The
// pointer stays good until the connection closes, since an unordered_map does not move its
// elements when it grows.
SqliteDatabase::Statements* SqliteDatabase::statements(const Key& a_queryId) {
    const auto text = m_queries.find(a_queryId);
    if (text == m_queries.end()) {
        return nullptr;
    }
    if (m_connection == nullptr || !m_connection->isOpen()) {
        Raise(m_fileName, a_queryId, SQLITE_MISUSE, "the database is not open");
    }
    auto& prepared = m_connection->prepared();
    if (const auto found = prepared.find(a_queryId); found != prepared.end()) {
        return &found->second;
    }
    sqlite3* handle = m_connection->handle();
    // Collected in a local first: if a later statement fails to compile, the earlier ones are
    // finalized on the way out and nothing incomplete enters the cache.
    Statements statements;
    const char* tail = text->second.c_str();
    const char* const end = tail + text->second.size();
    // Each pass compiles one statement and moves tail to where SQLite stopped, so two statements
    // separated by a semicolon take two passes. Everything is compiled before anything runs, so a
    // text cannot create a table in one statement and use it in the next.
    while (tail < end) {
        sqlite3_stmt* statement = nullptr;
        const char* next = nullptr;
        const int code =
            sqlite3_prepare_v2(handle, tail, static_cast<int>(end - tail), &statement, &next);
        if (code != SQLITE_OK) {
            RaiseFrom(handle, m_fileName, a_queryId, code);
        }
        // SQLite succeeds with a null statement for a stretch of blanks or comments, such as the
        // one after the last semicolon.
        if (statement != nullptr) {
            statements.list.emplace_back(statement);
        }
        // Stops when SQLite made no progress, which would otherwise repeat the same stretch
        // forever.
        if (next == nullptr || next <= tail) {
            break;
        }
        tail = next;
    }
    return &prepared.emplace(a_queryId, std::move(statements)).first->second;
}

// Runs all statements of a query and returns the sum of the rows they changed: an INSERT of one
// row followed by an UPDATE of three gives 4. If one raises, the ones before it keep their effect
// unless a transaction is open around them.
std::int64_t SqliteDatabase::execute(const Key& a_queryId, Statements& a_statements,
                                     const PropertyList& a_params) {
    sqlite3* handle = m_connection->handle();
    std::int64_t changed = 0;
    for (const auto& statement : a_statements.list) {
        const ResetOnExit reset(statement.get());
        CheckFault(m_fileName, a_queryId);
        BindParameters(statement.get(), a_params, handle, m_fileName, a_queryId);
        // The total also counts rows changed by triggers, whereas sqlite3_changes64 counts the
        // statement's own, so the total serves just to tell whether anything changed.
        const sqlite3_int64 before = sqlite3_total_changes64(handle);
        // Rows that come back, as from a SELECT, are dropped; stepping on to the end makes the
        // statement finish its work.
        while (Step(statement.get(), handle, m_fileName, a_queryId)) {
        }
        // sqlite3_changes keeps the count of the last changing statement; a statement that
        // changed nothing (a CREATE, a SELECT) leaves the total as it was.
        if (sqlite3_total_changes64(handle) != before) {
            changed += sqlite3_changes64(handle);
        }
    }
    return changed;
}

// Reads a single row into the caller's own properties. The first statement that yields a row fills
// them, and further rows cause one warning in all: with statements yielding 0, 2 and 1 rows, the
// second fills and warns, and the third adds neither values nor a warning.
std::shared_ptr<IKELDatabaseReadResult> SqliteDatabase::Read(const Key& a_queryId,
                                                             const PropertyList& a_params,
                                                             const PropertyList& a_expected) {
    Statements* prepared = statements(a_queryId);
    if (prepared == nullptr) {
        WarnUnprepared(a_queryId);
        return std::make_shared<DatabaseReadResult>(PropertyList(), false);
    }
    sqlite3* handle = m_connection->handle();
    bool filled = false;
    bool warnedSecondRow = false;
    for (const auto& statement : prepared->list) {
        const ResetOnExit reset(statement.get());
        CheckFault(m_fileName, a_queryId);
        BindParameters(statement.get(), a_params, handle, m_fileName, a_queryId);
        if (!Step(statement.get(), handle, m_fileName, a_queryId)) {
            continue;
        }
        if (!filled) {
            filled = true;
            for (const auto& property : a_expected) {
                if (property == nullptr) {
                    continue;
                }
                const int column = FindColumn(statement.get(), property->Id().FullPath());
                if (column < 0) {
                    WarnNullColumn(a_queryId, property->Id());
                    continue;
                }
                const Box value = ColumnValue(statement.get(), column);
                // A NULL column leaves the property at the value it came in with, so callers can
                // pass defaults in a_expected.
                if (!value.HasValue()) {
                    continue;
                }
                // A conversion that throws costs just this one property; the remaining columns are
                // still read.
                try {
                    (void)property->TrySetValue(value);
                } catch (const std::exception&) {
                    WarnNullColumn(a_queryId, property->Id());
                }
            }
            if (!Step(statement.get(), handle, m_fileName, a_queryId)) {
                continue;
            }
        }
        if (!warnedSecondRow) {
            warnedSecondRow = true;
            debug::Logger::Warning(
                kTag,
                Format("SQLite Database does have more then one record to read in {0}", a_queryId));
        }
    }
    // The last argument is true even when no row was found, and the list then holds the values as
    // passed in. A caller that must tell the two apart needs an expected value no row can have.
    return std::make_shared<DatabaseReadResult>(a_expected, true);
}

// Streams rows to a_row without building a list. Unlike Read, it works on copies and leaves
// a_expected untouched, handles the rows of every statement, and matches values strictly by column
// type. False means the id has no stored text; finding no rows still returns true.
bool SqliteDatabase::ReadEach(const Key& a_queryId, const PropertyList& a_params,
                              const PropertyList& a_expected, const RowReader& a_row) {
    Statements* prepared = statements(a_queryId);
    if (prepared == nullptr) {
        WarnUnprepared(a_queryId);
        return false;
    }
    sqlite3* handle = m_connection->handle();
    struct Expected {
        kel::basic::IPropertyPtr property;  // a copy of the expected one, set row by row
        Plain plain;
        int columnType;
        int column;
        Scratch scratch;
    };
    std::vector<Expected> expected;
    expected.reserve(a_expected.size());
    std::vector<int> columnTypes;
    std::vector<const kel::basic::IProperty*> row;
    row.reserve(a_expected.size());
    for (const auto& statement : prepared->list) {
        const ResetOnExit reset(statement.get());
        CheckFault(m_fileName, a_queryId);
        BindParameters(statement.get(), a_params, handle, m_fileName, a_queryId);
        if (!Step(statement.get(), handle, m_fileName, a_queryId)) {
            continue;
        }
        // Columns are looked up once per statement; a missing one is warned about once.
        expected.clear();
        for (const auto& property : a_expected) {
            if (property == nullptr) {
                continue;
            }
            const int column = FindColumn(statement.get(), property->Id().FullPath());
            if (column < 0) {
                WarnNullColumn(a_queryId, property->Id());
                continue;
            }
            const int columnType = ColumnTypeOf(*property);
            // A property without a matching SQLite type, or one that yields no copy, is left out
            // without a warning.
            auto copy = columnType != 0 ? property->CopySerialized() : nullptr;
            if (copy != nullptr) {
                const Plain plain = PlainKind(*copy);
                expected.push_back({std::move(copy), plain, columnType, column, {}});
            }
        }
        columnTypes.assign(static_cast<std::size_t>(sqlite3_column_count(statement.get())), 0);
        do {
            // The type of each column is asked once per row, however many candidates it has.
            for (const Expected& entry : expected) {
                // The value -1 marks a type not yet asked for in this row. It cannot clash with a
                // real one, as SQLite numbers its types from 1 to 5.
                columnTypes[std::size_t(entry.column)] = -1;
            }
            row.clear();
            for (Expected& entry : expected) {
                // A reference into columnTypes, so the type found for one candidate is seen by the
                // next on the same column. It also keeps the type as it was before a value was
                // fetched.
                int& columnType = columnTypes[std::size_t(entry.column)];
                if (columnType < 0) {
                    columnType = sqlite3_column_type(statement.get(), entry.column);
                }
                // Nothing is converted. With an integer and a text property expected under the
                // same id, a row storing 5 delivers the integer one and a row storing 'five' the
                // text one. A NULL matches neither, so the row simply lacks that property, and a
                // row can reach the reader empty.
                if (columnType == entry.columnType &&
                    SetFromColumn(*entry.property, entry.plain, entry.scratch, statement.get(),
                                  entry.column)) {
                    row.push_back(entry.property.get());
                }
            }
            // The pointers lead to the reused copies, which the next row overwrites, so the reader
            // has to copy whatever it keeps. It must not run the same query id or close the
            // database from here, because this statement is still being stepped.
            a_row(row);
        } while (Step(statement.get(), handle, m_fileName, a_queryId));
    }
    return true;
}

std::shared_ptr<IKELDatabaseReadResults> SqliteDatabase::ReadMultiple(
    const Key& a_queryId, const PropertyList& a_params, const PropertyList& a_expected) {
    std::vector<PropertyList> rows;
    const bool completed = ReadEach(a_queryId, a_params, a_expected, [&rows](RowView a_row) {
        PropertyList copy;
        copy.reserve(a_row.size());
        // Each value is copied once more because ReadEach reuses its properties; storing the
        // pointers would leave all rows showing the last values written.
        for (const kel::basic::IProperty* property : a_row) {
            if (auto value = property->CopySerialized()) {
                copy.push_back(std::move(value));
            }
        }
        rows.push_back(std::move(copy));
    });
    return std::make_shared<DatabaseReadResults>(std::move(rows), completed);
}

std::shared_ptr<IKELDatabaseInsertResult> SqliteDatabase::Insert(const Key& a_queryId,
                                                                 const PropertyList& a_params) {
    Statements* prepared = statements(a_queryId);
    if (prepared == nullptr) {
        return std::make_shared<DatabaseInsertResult>(false, -1, false);
    }
    const std::int64_t changed = execute(a_queryId, *prepared, a_params);
    // SQLite keeps the last row id from earlier inserts, so it is asked for just when rows
    // changed. An INSERT OR IGNORE that skips its row thus reports false and -1 in place of an
    // older id, with the last argument still true.
    const std::int64_t insertId =
        changed > 0 ? sqlite3_last_insert_rowid(m_connection->handle()) : -1;
    return std::make_shared<DatabaseInsertResult>(changed > 0, insertId, true);
}

std::shared_ptr<basic::DatabaseBoolResult> SqliteDatabase::runChanging(
    const Key& a_queryId, const PropertyList& a_params) {
    Statements* prepared = statements(a_queryId);
    if (prepared == nullptr) {
        return std::make_shared<DatabaseBoolResult>(false, false);
    }
    // The first value tells whether rows changed, the second whether the query was run. An UPDATE
    // that matches no row gives false and true; an id without stored text gives false twice.
    return std::make_shared<DatabaseBoolResult>(execute(a_queryId, *prepared, a_params) > 0, true);
}

std::shared_ptr<IKELDatabaseBoolResult> SqliteDatabase::Update(const Key& a_queryId,
                                                               const PropertyList& a_params) {
    return runChanging(a_queryId, a_params);
}

std::shared_ptr<IKELDatabaseBoolResult> SqliteDatabase::Delete(const Key& a_queryId,
                                                               const PropertyList& a_params) {
    return runChanging(a_queryId, a_params);
}

// A plain CREATE TABLE changes no rows, so its first value is false even on success; failure shows
// as an SqliteException.
std::shared_ptr<IKELDatabaseBoolResult> SqliteDatabase::Create(const Key& a_queryId,
                                                               const PropertyList& a_params) {
    return runChanging(a_queryId, a_params);
}

}  // namespace kel::db::sqlite
