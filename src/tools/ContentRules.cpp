/*
 * Runs one read query or more per rule on an open database and turns each row that breaks a rule
 * into a RuleViolation. CheckContentRules makes a Checker, whose Run calls the rules in a fixed
 * order; they share one list of violations, which Run hands out at the end. A rule first asks
 * whether its tables are there, so a database without them passes it. The queries mostly select
 * just the offending rows, while the hero rule selects the stats and compares them. All queries go
 * through rows(), which also turns an SQLite error into a violation, so one failing query does not
 * stop the later rules.
 */
#include "tools/ContentRules.h"

#include <sqlite3.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace vandrel::tools {
namespace {

// Finalizes the statement on every way out of a scope; a null handle, left by a failed prepare, is
// harmless to finalize. Keep it a local and do not copy it, since each copy would finalize the
// same handle.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

// One row of a rule's query: its row id and the texts of the other columns.
struct Row {
    // Stays -1 when the query's first column is no integer; fail() then reports the table as a
    // whole.
    std::int64_t rowid = -1;
    // Shifted by one against the query: texts[0] is its second column, because the first is the
    // row id.
    std::vector<std::string> texts;
};

// A stored value as a message shows it.
std::string Shown(sqlite3_stmt* a_statement, int a_column) {
    // The type first: reading a value as text converts it.
    const int type = sqlite3_column_type(a_statement, a_column);
    // The text is fetched before its byte count, so that the count belongs to the converted UTF-8
    // text. Building the string from pointer and length also keeps a NUL inside the value.
    const auto* text = sqlite3_column_text(a_statement, a_column);
    const std::string value =
        text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                      std::size_t(sqlite3_column_bytes(a_statement, a_column)))
                        : std::string();
    // Only texts get quotes, so a message tells the text '5' from the number 5. The rules rely on
    // this form too: statValues() strips the quotes and heroes() compares with a bare "1".
    switch (type) {
        case SQLITE_NULL:
            return "NULL";
        case SQLITE_BLOB:
            return "a blob";
        case SQLITE_TEXT:
            return "'" + value + "'";
        default:
            return value;
    }
}

// The fixed lists of type names.
struct TypeList {
    const char* table;
    const char* what;
    // The names allowed in the table's Name column; a name the image does not use is no violation.
    std::vector<std::string> names;
};

// The lists are built on the first call and shared afterwards. A new type name in the content must
// be added here as well, or typeNames() reports its row.
const std::vector<TypeList>& TypeLists() {
    static const std::vector<TypeList> lists = {
        {"UnitTypeKey",
         "unit types",
         {"Council.Gladius", "Council.Onager", "Council.Scorpion", "Council.Legion", "Vuzu.Armatus",
          "Vuzu.Bestia", "Vuzu.Harpe", "Vuzu.Lectus"}},
        {"EquipmentTypeKey", "equipment types", {"Weapon", "Armor", "Item"}},
        {"HeroTypeKey", "factions", {"Council", "Vuzu"}},
        {"AbilityModuleTypeKey",
         "ability module types",
         {"FireProjectileAbilityModule", "MeleeCombatAbilityModule", "StatModifyingAbilityModule",
          "RepairAbilityModule", "ActorInstantDestroyAbilityModule"}},
        {"TargetTypeKey",
         "target kinds",
         {"OneActorTargetAbilityBehavior", "NodeTargetAbilityBehavior", "LaneTargetAbilityBehavior",
          "SelfTargetAbilityBehavior"}},
        {"TargetFilterTypeKey",
         "target filter types",
         {"FriendActorTargetFilter", "EnemyActorTargetFilter", "UnitTypeActorTargetFilter"}},
        {"MissionTypeKey", "mission kinds", {"Story", "Multiplayer", "Hotseat", "Wave"}},
        {"PlayerTypeKey", "player kinds", {"HumanPlayerType", "AIPlayerType", "NetworkPlayerType"}},
        {"ResearchTypeKey",
         "research types",
         {"Enable.Research", "Enable.UnitSet", "Enable.Equipment", "Enable.Part", "Enable.Map",
          "Enable.Visual", "SpeedUp.RadGeneration", "SpeedUp.BuildTime", "SpeedUp.ResearchTime"}},
    };
    return lists;
}

// Makes an SQL text literal, doubling each quote inside: it's becomes 'it''s'. Without the
// doubling the quote would end the literal early and break the query.
std::string Quoted(const std::string& a_text) {
    std::string quoted = "'";
    for (const char c : a_text) {
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    }
    return quoted + "'";
}

// Holds the connection and the growing list for one pass over the rules. It is good for one Run,
// which moves the list out.
class Checker {
public:
    explicit Checker(sqlite3* a_db) : m_db(a_db) {}

    // The order of the calls is the order of the violations in the result. No rule depends on the
    // findings of an earlier one.
    std::vector<RuleViolation> Run() {
        slotRows();
        statNamespaces();
        statValues();
        heroes();
        unitKeys();
        typeNames();
        filterIds();
        designs();
        // A member is not moved by a plain return, so the move is written out to spare a copy of
        // all messages.
        return std::move(m_violations);
    }

private:
    // Only records the violation; the checks go on, so one run reports everything it finds.
    void fail(const std::string& a_table, std::int64_t a_rowid, std::string a_message) {
        m_violations.push_back(RuleViolation{a_table, a_rowid, std::move(a_message)});
    }

    // Runs the query; every row is handed to `a_row` with its first column as the row id
    // and the others shown as texts. An SQLite error is a violation of the table.
    void rows(const std::string& a_table, const std::string& a_query,
              const std::function<void(const Row&)>& a_row) {
        Statement statement;
        if (sqlite3_prepare_v2(m_db, a_query.c_str(), -1, &statement.handle, nullptr) !=
            SQLITE_OK) {
            // The rules look for their tables but not for each column they name, so a table
            // without an expected column ends up here, reported as a whole.
            fail(a_table, -1, sqlite3_errmsg(m_db));
            return;
        }
        int code = SQLITE_OK;
        while ((code = sqlite3_step(statement.handle)) == SQLITE_ROW) {
            Row row;
            // The queries on the schema select the constant 1 in this place, since their callers
            // need no row id.
            row.rowid = sqlite3_column_type(statement.handle, 0) == SQLITE_INTEGER
                            ? sqlite3_column_int64(statement.handle, 0)
                            : -1;
            for (int column = 1; column < sqlite3_column_count(statement.handle); ++column) {
                row.texts.push_back(Shown(statement.handle, column));
            }
            a_row(row);
        }
        // The loop also ends on an error in the middle of the rows. Violations found up to then
        // stay in the list, and this one is added.
        if (code != SQLITE_DONE) {
            fail(a_table, -1, sqlite3_errmsg(m_db));
        }
    }

    // Compares the name exactly, case included, and does not count a view as a table. If the query
    // fails, the result is false and the error is in the list.
    bool hasTable(const std::string& a_table) {
        bool found = false;
        rows(a_table,
             "SELECT 1, name FROM sqlite_schema WHERE type = 'table' AND name = " + Quoted(a_table),
             [&found](const Row&) { found = true; });
        return found;
    }
    bool hasColumn(const std::string& a_table, const std::string& a_column) {
        bool found = false;
        rows(a_table,
             "SELECT 1, name FROM pragma_table_info(" + Quoted(a_table) +
                 ") WHERE name = " + Quoted(a_column),
             [&found](const Row&) { found = true; });
        return found;
    }
    bool hasTables(std::initializer_list<const char*> a_tables) {
        for (const char* table : a_tables) {
            if (!hasTable(table)) {
                return false;
            }
        }
        return true;
    }

    // Every unit, equipment and part has a slot row.
    void slotRows() {
        // Each family names its table, its key table and the word for messages. The key table's
        // name is also the name of the key column, as in Unit.UnitKey, which lets one query serve
        // all three.
        const struct {
            const char* table;
            const char* keys;
            const char* what;
        } families[] = {{"Unit", "UnitKey", "unit"},
                        {"Equipment", "EquipmentKey", "equipment"},
                        {"Part", "PartKey", "part"}};
        for (const auto& family : families) {
            if (!hasTables({family.table, family.keys, "Slot"})) {
                continue;
            }
            const std::string e = family.table;
            const std::string k = family.keys;
            // The LEFT JOIN keeps a row whose key has no name, and COALESCE then shows the hash: a
            // nameless unit with key 42 is reported as "the unit 42". An inner join would drop
            // that row and hide the missing slot.
            rows(e,
                 "SELECT " + e + ".rowid, COALESCE(" + k + ".Name, " + e + "." + k + ") FROM " + e +
                     " LEFT JOIN " + k + " ON " + k + ".Hash = " + e + "." + k +
                     " WHERE NOT EXISTS ( SELECT 1 FROM Slot WHERE Slot.IdKey = " + e + "." + k +
                     " )",
                 [&](const Row& a_row) {
                     fail(e, a_row.rowid,
                          "the " + std::string(family.what) + " " + a_row.texts[0] +
                              " has no Slot row; every unit, equipment and part needs one");
                 });
        }
    }

    // Every stat key has its namespace.
    void statNamespaces() {
        // The rule holds only where stat keys have a namespace column at all.
        if (!hasTable("StatKey") || !hasColumn("StatKey", "NamespaceKey")) {
            return;
        }
        // One violation for the table stands in for the query below, which could not be prepared
        // without StatKeyNamespace.
        if (!hasTable("StatKeyNamespace")) {
            fail("StatKey", -1, "the stat keys name namespaces, but there is no StatKeyNamespace");
            return;
        }
        // NULL is asked for on its own, because NULL NOT IN a filled list is NULL, not true, and
        // WHERE would drop the row.
        rows("StatKey",
             "SELECT rowid, Name FROM StatKey WHERE NamespaceKey IS NULL OR NamespaceKey NOT IN "
             "( SELECT Hash FROM StatKeyNamespace )",
             [this](const Row& a_row) {
                 fail("StatKey", a_row.rowid,
                      "the stat key " + a_row.texts[0] + " has no namespace of StatKeyNamespace");
             });
    }

    // Every stat value is one a reader reads.
    void statValues() {
        std::vector<std::string> tables;
        rows("sqlite_schema",
             "SELECT 1, name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
             "'sqlite_%' ORDER BY name",
             [&tables](const Row& a_row) {
                 // The name arrives in the quotes that Shown() adds, and they are cut off here:
                 // 'Stat' has six characters, so substr(1, 4) gives Stat.
                 tables.push_back(a_row.texts[0].substr(1, a_row.texts[0].size() - 2));
             });
        // The entity readers of the content database read INTEGER and TEXT only; the
        // ability and player tables also keep the serializer's BLOBs.
        const bool contentStats = hasTable("Unit");
        for (const std::string& table : tables) {
            // A stat table is recognised by these three columns, whatever its name, so a new table
            // of this shape is checked without a change here.
            if (!hasColumn(table, "IdKey") || !hasColumn(table, "StatKey") ||
                !hasColumn(table, "Value")) {
                continue;
            }
            // Blobs are refused in one case only, the table Stat of a database that also has the
            // table Unit.
            const bool blobs = !(contentStats && table == "Stat");
            // An SQL expression for the stat's name, falling back to its hash when the key table
            // or the key's row is absent.
            const std::string name =
                hasTable("StatKey") ? "COALESCE(( SELECT Name FROM StatKey WHERE Hash = " + table +
                                          ".StatKey ), " + table + ".StatKey)"
                                    : table + ".StatKey";
            // Selects the values that break the rule: 2147483647 passes, while 2147483648, 1.5 and
            // NULL are reported. The parentheses tie the range test to integers, since SQLite
            // would also order texts against numbers.
            rows(table,
                 "SELECT rowid, " + name + ", IdKey, Value FROM " + table +
                     " WHERE typeof(Value) IN ('real', 'null') OR (typeof(Value) = 'integer' "
                     "AND (Value < -2147483648 OR Value > 2147483647))" +
                     (blobs ? "" : " OR typeof(Value) = 'blob'"),
                 [&](const Row& a_row) {
                     fail(table, a_row.rowid,
                          "the stat " + a_row.texts[0] + " of the owner " + a_row.texts[1] +
                              " holds " + a_row.texts[2] +
                              ", which no reader reads (an INTEGER of 32 bits or a TEXT" +
                              (blobs ? ", or a serialized BLOB" : "") + ")");
                 });
        }
    }

    // Every hero has its faction (its type) and the unit types of its three deck slots.
    void heroes() {
        if (!hasTables({"Hero", "HeroKey", "HeroTypeKey", "Stat", "StatKey"})) {
            return;
        }
        const bool unitTypes = hasTable("UnitTypeKey");
        // The fields hold texts as Shown() gives them: name and type in quotes, the hash as a bare
        // number. That is why type and hash can go into the queries below as literals.
        struct Hero {
            std::int64_t rowid;
            std::string name;
            std::string type;
            std::string hash;
        };
        std::vector<Hero> heroes;
        // The inner joins leave out a hero whose key or type has no row in its key table, as there
        // would be no name to compare with.
        rows(
            "Hero",
            "SELECT Hero.rowid, HeroKey.Name, HeroTypeKey.Name, Hero.HeroKey FROM Hero JOIN "
            "HeroKey ON HeroKey.Hash = Hero.HeroKey JOIN HeroTypeKey ON HeroTypeKey.Hash = "
            "Hero.HeroTypeKey",
            [&heroes](const Row& a_row) {
                heroes.push_back(Hero{a_row.rowid, a_row.texts[0], a_row.texts[1], a_row.texts[2]});
            });
        for (const Hero& hero : heroes) {
            // Checks one stat of the hero. `a_expected` is an SQL condition selected beside the
            // value, so SQLite does the comparing and texts[1] is "1" where it holds. A false or
            // NULL condition is a violation, and if the stat has several rows, each is judged.
            const auto statOf = [&](const std::string& a_stat, const std::string& a_expected,
                                    const std::string& a_why) {
                // Without a matching row the callback does not run at all, so a missing stat can
                // be told only by this flag.
                bool present = false;
                rows("Stat",
                     "SELECT Stat.rowid, Stat.Value, " + a_expected +
                         " FROM Stat JOIN StatKey ON StatKey.Hash = Stat.StatKey WHERE "
                         "Stat.IdKey = " +
                         hero.hash + " AND StatKey.Name = " + Quoted(a_stat),
                     [&](const Row& a_row) {
                         present = true;
                         if (a_row.texts[1] != "1") {
                             fail("Stat", a_row.rowid,
                                  "the hero " + hero.name + " has the stat '" + a_stat + "' " +
                                      a_row.texts[0] + ", " + a_why);
                         }
                     });
                if (!present) {
                    fail("Hero", hero.rowid,
                         "the hero " + hero.name + " has no stat '" + a_stat +
                             "'; every hero names its faction and the unit types of its three "
                             "deck slots");
                }
            };
            // For a hero of the type Council the condition reads Stat.Value = 'Council'.
            statOf("Faction", "Stat.Value = " + hero.type,
                   "not its type " + hero.type + " (a hero's type is its faction)");
            for (int slot = 0; slot < 3; ++slot) {
                // Without a UnitTypeKey table there is nothing to look the name up in, so any text
                // is accepted.
                statOf("UnitType.Slot." + std::to_string(slot),
                       unitTypes ? "typeof(Stat.Value) = 'text' AND Stat.Value IN ( SELECT Name "
                                   "FROM UnitTypeKey )"
                                 : "typeof(Stat.Value) = 'text'",
                       "which is no unit type of UnitTypeKey");
            }
        }
    }

    // A unit's key is its unit type's key.
    void unitKeys() {
        if (!hasTables({"Unit", "UnitKey", "UnitTypeKey"})) {
            return;
        }
        // IS NOT compares NULL like a value, so a unit with a key but no type is reported; <>
        // would give NULL and skip it. Hashes can be compared across the two key tables because
        // equal full paths have equal hashes.
        rows("Unit",
             "SELECT Unit.rowid, COALESCE(UnitKey.Name, Unit.UnitKey), COALESCE(UnitTypeKey.Name, "
             "Unit.UnitTypeKey) FROM Unit LEFT JOIN UnitKey ON UnitKey.Hash = Unit.UnitKey LEFT "
             "JOIN UnitTypeKey ON UnitTypeKey.Hash = Unit.UnitTypeKey WHERE Unit.UnitKey IS NOT "
             "Unit.UnitTypeKey",
             [this](const Row& a_row) {
                 fail("Unit", a_row.rowid,
                      "the unit " + a_row.texts[0] + " is of the type " + a_row.texts[1] +
                          "; a unit's key is its type's key");
             });
    }

    // Type names come from the fixed lists.
    void typeNames() {
        for (const TypeList& list : TypeLists()) {
            if (!hasTable(list.table)) {
                continue;
            }
            // One list serves twice, inside the query's NOT IN and in the message: 'Weapon',
            // 'Armor', 'Item'.
            std::string names;
            for (const std::string& name : list.names) {
                names += (names.empty() ? "" : ", ") + Quoted(name);
            }
            rows(list.table,
                 "SELECT rowid, Name FROM " + std::string(list.table) + " WHERE Name NOT IN ( " +
                     names + " )",
                 [&](const Row& a_row) {
                     fail(list.table, a_row.rowid,
                          std::string(list.table) + ": " + a_row.texts[0] + " is none of the " +
                              list.what + " (" + names + ")");
                 });
        }
    }

    // Filter ids stay apart from equipment configuration ids.
    void filterIds() {
        if (!hasTables({"TargetFilter", "EquipmentConfiguration"})) {
            return;
        }
        // The two id columns are compared as plain numbers: a filter with the id 3 is reported as
        // soon as some equipment configuration has the id 3.
        rows("TargetFilter",
             "SELECT rowid, TargetFilterId FROM TargetFilter WHERE TargetFilterId IN ( SELECT "
             "EquipmentConfigurationId FROM EquipmentConfiguration )",
             [this](const Row& a_row) {
                 fail("TargetFilter", a_row.rowid,
                      "the target filter id " + a_row.texts[0] +
                          " is also an equipment configuration id; an ability would link the "
                          "filter in its own place (start filter ids above the configurations')");
             });
    }

    // The designs of the two configuration tables never share a key (their child rows are
    // keyed by it alone), and every deck entry is a design of the player's table.
    void designs() {
        // The two halves ask for their tables separately, so an image with decks but without
        // default designs still has its decks checked. A shared key is reported at the row of the
        // default table.
        if (hasTables({"UnitConfiguration", "DefaultUnitConfiguration"})) {
            rows("DefaultUnitConfiguration",
                 "SELECT rowid, UnitConfigurationKey FROM DefaultUnitConfiguration WHERE "
                 "UnitConfigurationKey IN ( SELECT UnitConfigurationKey FROM UnitConfiguration )",
                 [this](const Row& a_row) {
                     fail("DefaultUnitConfiguration", a_row.rowid,
                          "the design key " + a_row.texts[0] +
                              " is in UnitConfiguration too; the two tables share their "
                              "UnitMount and UnitAbility rows by that key");
                 });
        }
        if (hasTables({"DeckUnit", "UnitConfiguration"})) {
            rows("DeckUnit",
                 "SELECT rowid, UnitConfigurationKey FROM DeckUnit WHERE UnitConfigurationKey "
                 "NOT IN ( SELECT UnitConfigurationKey FROM UnitConfiguration )",
                 [this](const Row& a_row) {
                     fail("DeckUnit", a_row.rowid,
                          "the deck entry names the design " + a_row.texts[0] +
                              ", which is no design of UnitConfiguration");
                 });
        }
    }

    // Borrowed from the caller, who keeps it open during Run and closes it afterwards.
    sqlite3* m_db;
    std::vector<RuleViolation> m_violations;
};

}  // namespace

// The database must be open. All statements are finalized before the return, so the caller can
// close it straight away.
std::vector<RuleViolation> CheckContentRules(sqlite3* a_db) {
    return Checker(a_db).Run();
}

}  // namespace vandrel::tools
