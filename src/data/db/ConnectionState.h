#pragma once
// ConnectionState: the state of a database connection, as IKELDatabase::State reports it.

#include <cstdint>

namespace kel::db {

enum class ConnectionState : std::uint32_t {
    Closed = 0,
    Open = 1,
    Connecting = 2,
    Executing = 4,
    Fetching = 8,
    Broken = 16,
};

}  // namespace kel::db
