#pragma once
// OpenScope: brackets one use of a database by Open and Close. The scope opens on
// construction and closes on destruction, also when the bracketed code throws, so an
// error inside an operation never leaves the open count raised. A scope whose Open failed
// closes nothing.

#include "data/db/IKELDatabase.h"

namespace kel::db {

class OpenScope {
public:
    explicit OpenScope(IKELDatabase& a_db) : m_db(a_db), m_opened(a_db.Open()) {}
    ~OpenScope() {
        if (m_opened) {
            try {
                (void)m_db.Close();
            } catch (...) {  // closing never throws out of a destructor
            }
        }
    }
    OpenScope(const OpenScope&) = delete;
    OpenScope& operator=(const OpenScope&) = delete;

    // True when the Open of this scope succeeded.
    [[nodiscard]] bool Opened() const noexcept { return m_opened; }

private:
    IKELDatabase& m_db;
    const bool m_opened;
};

}  // namespace kel::db
