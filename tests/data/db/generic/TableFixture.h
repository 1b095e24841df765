#pragma once
// The fixture database of the generic table tests, built by the content tool.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/ContentFixture.h"
#include "data/DbFixture.h"
#include "data/KeyPaths.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace datatest {

// Key tables IdKey (A, B, C), ValueKey (a, b, c), TypeKey (x, y, z) and TagKey (t1, t2);
// entry tables Unit (one row per entry) and Ability (several), the pair table Pair, the auto
// pair tables Part (own ids) and ConfigPart (ids of another table), the configuration
// table Config and the tag table Tag.
inline const char* const kTables = R"sql(
CREATE TABLE IdKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE ValueKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TagKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
INSERT INTO IdKey VALUES (key('A'), 'A'), (key('B'), 'B'), (key('C'), 'C');
INSERT INTO ValueKey VALUES (key('a'), 'a'), (key('b'), 'b'), (key('c'), 'c');
INSERT INTO TypeKey VALUES (key('x'), 'x'), (key('y'), 'y'), (key('z'), 'z');
INSERT INTO TagKey VALUES (key('t1'), 't1'), (key('t2'), 't2');

CREATE TABLE Unit ( IdKey INTEGER PRIMARY KEY, TypeKey INTEGER );
INSERT INTO Unit VALUES (key('A'), key('x')), (key('B'), key('y'));
CREATE TABLE Ability ( IdKey INTEGER, TypeKey INTEGER, PRIMARY KEY (IdKey, TypeKey) );
INSERT INTO Ability VALUES (key('A'), key('x')), (key('B'), key('y')), (key('A'), key('z'));

CREATE TABLE Pair ( IdKey INTEGER, ValueKey INTEGER, TypeKey INTEGER,
  PRIMARY KEY (IdKey, ValueKey) );
INSERT INTO Pair VALUES (key('A'), key('a'), key('x')), (key('B'), key('b'), key('y')),
  (key('A'), key('c'), key('z'));

CREATE TABLE Part ( PartId INTEGER PRIMARY KEY, ValueKey INTEGER, TypeKey INTEGER );
CREATE TABLE ConfigPart ( ConfigId INTEGER, ValueKey INTEGER, TypeKey INTEGER );
INSERT INTO ConfigPart VALUES (7, key('a'), key('x')), (7, key('b'), key('y')),
  (9, key('c'), key('x'));

CREATE TABLE Config ( ConfigId INTEGER PRIMARY KEY, Name TEXT, TypeKey INTEGER );

CREATE TABLE Tag ( IdKey INTEGER, TagKey INTEGER );
INSERT INTO Tag VALUES (key('A'), key('t1')), (key('C'), key('t1')), (key('A'), key('t2'));
)sql";

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildImage(m_path, kTables);
        testsupport::ClearEngineLog();
    }
    std::int64_t Count(const std::string& a_query) const { return QueryInt(m_path, a_query); }
    static std::string Hash(const char* a_name) {
        return std::to_string(kel::structure::Key(a_name).Hash());
    }

    std::string m_path = DataPath("Tables.db");
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db =
        std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path);
};

}  // namespace datatest
