#pragma once
// ContentRules: the rules of the game's content that every image build checks after the
// key checks, each on the images that hold its tables:
// - every unit, equipment and part has a "Slot" row (without one the readers give it no
//   parameters: neither its type nor its slots are known);
// - every "StatKey" row names a namespace of "StatKeyNamespace";
// - every stat value is an INTEGER within 32 bits or a TEXT (the readers read nothing else),
//   or, in the ability and player tables, a BLOB of the serializer;
// - every hero has the stats "Faction" (its type's name) and "UnitType.Slot.0" to ".2" (names
//   of unit types of the image);
// - a unit's key is its unit type's key;
// - the names of unit, equipment, hero, ability module, target, filter, mission, player and
//   research types come from their fixed lists;
// - no target filter id is also an equipment configuration id (both are auto keys, equal
//   when their ids are).
// A violation names the table and the row (its row id) at fault, so the builder can give the
// source line that wrote it.

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

namespace vandrel::tools {

struct RuleViolation {
    std::string table;
    std::int64_t rowid = -1;  // -1: the table as a whole
    std::string message;
};

// The violations of the rules in the database, in the order of the rules above; an SQLite
// error while checking is one violation of its own.
[[nodiscard]] std::vector<RuleViolation> CheckContentRules(sqlite3* a_db);

}  // namespace vandrel::tools
