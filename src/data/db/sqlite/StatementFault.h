#pragma once
// StatementFault: the seam through which tests make one statement fail. Armed with n, the
// n-th statement that any SqliteDatabase runs from then on (every statement of a text counts,
// reads and writes alike, transaction brackets included) raises an SqliteException with the
// code SQLITE_IOERR instead of running, exactly as an error of SQLite would; the seam then
// disarms itself. It counts every statement, armed or not (FailAt(0) only starts a count).
// Process-wide.

#include <cstdint>

namespace kel::db::sqlite {

class StatementFault {
public:
    // Starts a new count and makes the a_nth statement from now fail (1 is the next one); 0
    // fails none.
    static void FailAt(std::uint64_t a_nth) noexcept;
    // Disarms; nothing fails.
    static void Disarm() noexcept;
    // True once an armed fault fired (until the next FailAt).
    [[nodiscard]] static bool Fired() noexcept;
    // The number of statements run since the last FailAt.
    [[nodiscard]] static std::uint64_t Counted() noexcept;

    // Counts one statement; true when it is the one that must fail (the database raises).
    [[nodiscard]] static bool Due() noexcept;
};

}  // namespace kel::db::sqlite
