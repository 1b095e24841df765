#pragma once
// The suites' fixture databases: statements run on a connection of the suite's own, through
// the SQLite library directly (not the layer under test).

#include <string>

namespace kel::testing {

// Runs the statements on a connection of its own to the file (made when missing); an error
// raises with SQLite's message (an open transaction is rolled back first).
void RunOnOwnConnection(const std::string& a_file, const std::string& a_statements);
// Runs the statements as one transaction on a connection of its own: either all of them land
// or, on an error (raised with SQLite's message), none.
void RunInTransaction(const std::string& a_file, const std::string& a_statements);
// True when the file holds a table of the name (a missing file holds none and stays missing).
[[nodiscard]] bool HasTable(const std::string& a_file, const std::string& a_table);

}  // namespace kel::testing
