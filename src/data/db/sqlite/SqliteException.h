#pragma once
// SqliteException: an error raised by SQLite (or a value SQLite cannot take), carrying
// SQLite's result code and message. The database layer logs it and lets it reach the caller.

#include <stdexcept>
#include <string>

namespace kel::db::sqlite {

class SqliteException : public std::runtime_error {
public:
    SqliteException(int a_code, const std::string& a_message)
        : std::runtime_error(a_message), m_code(a_code) {}

    // SQLite's (extended) result code.
    [[nodiscard]] int Code() const noexcept { return m_code; }

private:
    int m_code;
};

}  // namespace kel::db::sqlite
