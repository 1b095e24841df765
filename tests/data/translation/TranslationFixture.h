#pragma once
// A translations database for the tests, with hashes made by the project's key code.

#include <string>
#include <vector>

#include "core/structure/Key.h"
#include "data/DbFixture.h"

namespace datatest {

struct TextRow {
    const char* language;
    const char* space;
    const char* id;
    const char* text;  // null for a NULL text
};

inline std::string Hash(const char* a_text) {
    return std::to_string(kel::structure::Key(a_text).Hash());
}

// Builds the tables Key, Namespace, Language, English and German and fills them.
inline void BuildTranslations(const std::string& a_path, const std::vector<TextRow>& a_rows) {
    std::string script =
        "CREATE TABLE Key ( Hash INTEGER PRIMARY KEY, Name TEXT );"
        "CREATE TABLE Namespace ( Hash INTEGER PRIMARY KEY, Name TEXT );"
        "CREATE TABLE Language ( Name TEXT );"
        "INSERT INTO Language VALUES ('English'), ('German');"
        "CREATE TABLE English ( Id INTEGER, Text TEXT, Namespace INTEGER, PRIMARY KEY(Id) );"
        "CREATE TABLE German ( Id INTEGER, Text TEXT, Namespace INTEGER, PRIMARY KEY(Id) );";
    for (const TextRow& row : a_rows) {
        script += std::string("INSERT OR IGNORE INTO Key VALUES (") + Hash(row.id) + ", '" +
                  row.id + "');";
        script += std::string("INSERT OR IGNORE INTO Namespace VALUES (") + Hash(row.space) +
                  ", '" + row.space + "');";
        script += std::string("INSERT INTO ") + row.language + " VALUES (" + Hash(row.id) + ", " +
                  (row.text != nullptr ? "'" + std::string(row.text) + "'" : "NULL") + ", " +
                  Hash(row.space) + ");";
    }
    RunSql(a_path, script);
}

}  // namespace datatest
