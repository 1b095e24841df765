#pragma once
// The single integer a query on a database file gives, read with the sqlite3 library directly
// (not through the layers under test), for tests with and without GoogleTest.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace testsupport {

// How the file is opened: read-only, or read-write, so that a journal a killed process left is
// rolled back before the query reads.
enum class QueryOpen { ReadOnly, ReadWrite };

// The first column of the query's first row, or -1 when it gives no row or the file cannot be
// read.
inline std::int64_t QueryInt(const std::filesystem::path& a_path, const std::string& a_query,
                             QueryOpen a_open = QueryOpen::ReadOnly) {
    sqlite3* db = nullptr;
    std::int64_t value = -1;
    const int flags =
        a_open == QueryOpen::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(a_path.c_str(), &db, flags, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, a_query.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

}  // namespace testsupport
