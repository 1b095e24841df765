/*
 * Opens a fresh SQLite connection for each call, does one piece of work on it and closes it before
 * returning or throwing, so no handle stays open between calls.
 */
#include "selftest/suites/FixtureDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace kel::testing {

void RunOnOwnConnection(const std::string& a_file, const std::string& a_statements) {
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(a_file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message and must be closed. The
        // text is copied first because closing frees it.
        const std::string message = connection != nullptr ? sqlite3_errmsg(connection) : "";
        sqlite3_close(connection);
        throw std::runtime_error("cannot open " + a_file + ": " + message);
    }
    char* error = nullptr;
    const int code = sqlite3_exec(connection, a_statements.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    // Autocommit is off only inside an open transaction, so a failure outside one skips the
    // ROLLBACK.
    if (code != SQLITE_OK && sqlite3_get_autocommit(connection) == 0) {
        (void)sqlite3_exec(connection, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
    sqlite3_close(connection);
    if (code != SQLITE_OK) {
        throw std::runtime_error(message);
    }
}

void RunInTransaction(const std::string& a_file, const std::string& a_statements) {
    // With no transaction open, the savepoint starts one and its release commits. The statements
    // must end with a semicolon, or RELEASE would run into the last one.
    RunOnOwnConnection(a_file, "SAVEPOINT fixture;" + a_statements + "RELEASE fixture;");
}

bool HasTable(const std::string& a_file, const std::string& a_table) {
    if (!std::filesystem::exists(a_file)) {
        return false;
    }
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(a_file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(connection);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(connection,
                           "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1;", -1,
                           &statement, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(statement, 1, a_table.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK) {
        // One row is enough; a failed prepare or bind leaves the answer false.
        found = sqlite3_step(statement) == SQLITE_ROW;
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return found;
}

}  // namespace kel::testing
