// The shipped images against each other, where the tool's checks of one image cannot see: every
// entity the game names on screen has its English text in its namespace; the designs mount
// equipment of the content in slots their units offer and carry abilities of the content; the
// decks' heroes, the missions' decks and research, and the research tabs are the content's.
// Each case is a query that lists what breaks the rule; none may list anything.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Opens an in-memory SQLite connection for each test, attaches the database files to it and runs
// queries that join across them. Untranslated builds most of the translation queries, literal SQL
// covers the other rules, and Rows turns each result into strings, so that an empty vector is a
// pass and a failure prints the offending rows. Rows also gives an empty vector for a query that
// does not prepare, but records a test failure of its own for it.
const std::filesystem::path kImages = std::filesystem::path(VANDREL_RESOURCES_DIR) / "DB";

// All images attached under their stems to one database in memory, read-only.
class ShippedImages : public ::testing::Test {
protected:
    // A failed ASSERT returns from this function at once, and GoogleTest then skips the test body,
    // so no query runs on a half-attached connection.
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        // Each stem serves twice, as the file name and as the schema name in the queries:
        // "Missions" attaches Missions.db and makes Missions.StatKey resolvable. SQLite by default
        // allows ten attached databases on one connection, and this list takes eight of them.
        for (const char* stem :
             {"UnitsParts", "UserConfiguration", "Missions", "CouncilResearch", "VuzuResearch",
              "Translations", "CouncilUserBase", "VuzuUserBase"}) {
            const auto image = kImages / (std::string(stem) + ".db");
            // Checked before the attach, so that a missing file is reported by its path and not by
            // a general SQLite error.
            ASSERT_TRUE(std::filesystem::exists(image)) << image;
            const std::string attach =
                "ATTACH 'file:" + image.string() + "?mode=ro' AS " + stem + ";";
            char* error = nullptr;
            ASSERT_EQ(sqlite3_exec(m_db, attach.c_str(), nullptr, nullptr, &error), SQLITE_OK)
                << (error != nullptr ? error : "");
        }
    }
    // Runs even after SetUp has failed. sqlite3_close accepts a null handle, but refuses to close
    // while a statement is open, so Rows must finalize its statement before it returns.
    void TearDown() override { sqlite3_close(m_db); }

    // The first column of every row, as text.
    std::vector<std::string> Rows(const std::string& a_query) {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // The test goes on with no rows after a failure here.
        EXPECT_EQ(sqlite3_prepare_v2(m_db, a_query.c_str(), -1, &statement, nullptr), SQLITE_OK)
            << sqlite3_errmsg(m_db) << "\n"
            << a_query;
        // A failed prepare leaves the statement null, which must not be stepped.
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            // A NULL in the first column still stands for an offending row, so it is kept as the
            // text "NULL" and not dropped. The string copies the text at once, since SQLite's
            // pointer is valid only until the next step or finalize.
            rows.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "NULL");
        }
        sqlite3_finalize(statement);
        return rows;
    }

    sqlite3* m_db = nullptr;
};

// The names of a key table's rows that have no English text (of the name joined with the
// suffix) in the namespace.
std::string Untranslated(const std::string& a_keys, const std::string& a_namespace,
                         const std::string& a_suffix = "") {
    // For the suffix ".Detail" and the namespace "Hero", a key named X gives "X.Detail", which is
    // listed unless an English row points by hash to both that key and that namespace. Only the
    // presence of the row counts, not what its text says. The key source is pasted in after FROM,
    // so it may be a table or a bracketed subquery with a Name column. The other two arguments
    // land inside SQL quotes and must not hold a quote themselves.
    return "SELECT k.Name || '" + a_suffix + "' FROM " + a_keys +
           " AS k WHERE NOT EXISTS ( SELECT 1 FROM Translations.English AS e JOIN "
           "Translations.Key AS t ON t.Hash = e.Id JOIN Translations.Namespace AS n ON n.Hash = "
           "e.Namespace WHERE t.Name = k.Name || '" +
           a_suffix + "' AND n.Name = '" + a_namespace + "' )";
}

// The ability case is written out because only modules with a stat named 'Sprite' need a text. The
// mission outcomes pass a subquery in place of a table, which limits the stat names to those
// starting with "Gain." or "Pain.". Where two tables share a namespace, as unit types and slots
// do, entries of the same name share one text.
TEST_F(ShippedImages, EveryEntityTheGameNamesHasItsEnglishText) {
    const struct {
        const char* what;
        // Owns its text, since Untranslated returns a temporary string that a plain pointer would
        // outlive.
        std::string query;
    } cases[] = {
        {"unit types", Untranslated("UnitsParts.UnitTypeKey", "Unit")},
        {"slots", Untranslated("UnitsParts.SlotKey", "Unit")},
        {"equipment", Untranslated("UnitsParts.EquipmentKey", "Equipment")},
        {"parts", Untranslated("UnitsParts.PartKey", "Equipment")},
        {"heroes", Untranslated("UnitsParts.HeroKey", "Hero")},
        {"hero stories", Untranslated("UnitsParts.HeroKey", "Hero", ".Detail")},
        {"factions", Untranslated("UnitsParts.HeroTypeKey", "Faction")},
        {"abilities named by their main module",
         "SELECT m.Name FROM UnitsParts.AbilityModuleKey AS m JOIN UnitsParts.AbilityModuleStats "
         "AS s ON s.IdKey = m.Hash JOIN UnitsParts.StatKey AS k ON k.Hash = s.StatKey WHERE "
         "k.Name = 'Sprite' AND m.Name NOT IN ( SELECT t.Name FROM Translations.English AS e "
         "JOIN Translations.Key AS t ON t.Hash = e.Id JOIN Translations.Namespace AS n ON "
         "n.Hash = e.Namespace WHERE n.Name = 'Ability' )"},
        {"missions", Untranslated("Missions.MissionKey", "Mission")},
        {"mission briefs", Untranslated("Missions.MissionKey", "Mission", ".Brief")},
        {"mission kinds", Untranslated("Missions.MissionTypeKey", "Mission")},
        {"mission outcomes",
         Untranslated("( SELECT Name FROM Missions.StatKey WHERE Name LIKE 'Gain.%' OR Name LIKE "
                      "'Pain.%' )",
                      "Mission")},
        {"Council research", Untranslated("CouncilResearch.ResearchKey", "Research")},
        {"Council research details",
         Untranslated("CouncilResearch.ResearchKey", "Research", ".Detail")},
        {"Vuzu research", Untranslated("VuzuResearch.ResearchKey", "Research")},
        {"Vuzu research details", Untranslated("VuzuResearch.ResearchKey", "Research", ".Detail")},
        {"research types", Untranslated("CouncilResearch.ResearchTypeKey", "Research")},
    };
    for (const auto& testCase : cases) {
        // Adds the case's name to each failure raised in this scope, including one from inside
        // Rows.
        SCOPED_TRACE(testCase.what);
        // EXPECT lets the loop go on, so one run reports every case that fails.
        EXPECT_THAT(Rows(testCase.query), ::testing::IsEmpty());
    }
}

// UnitsParts.Slot is read from two sides: its IdKey may be an equipment or a unit type. A mount
// therefore needs two rows there with its slot, one for the equipment and one for the design's
// unit type. An ability must belong to an equipment configuration whose equipment has a
// combination of its own, or which holds a part that has one, and the same design must mount that
// equipment.
TEST_F(ShippedImages, DesignsDecksAndMissionsNameWhatTheContentHolds) {
    // The NOT IN cases count on key columns without NULLs, since in SQL a NOT IN against a list
    // holding a NULL is never true. The research tab case compares prefixes: in CouncilResearch
    // "Technology" and "Council.X" pass, while "Vuzu.X" is listed. The start balance case selects
    // a constant with no table behind it, which gives one row just when the faction's Stat table
    // is empty.
    const struct {
        const char* what;
        const char* query;
    } cases[] = {
        {"a design of a unit type the content lacks",
         "SELECT d.UnitConfigurationName FROM ( SELECT * FROM UserConfiguration.UnitConfiguration "
         "UNION ALL SELECT * FROM UserConfiguration.DefaultUnitConfiguration ) AS d WHERE "
         "d.UnitTypeKey NOT IN ( SELECT Hash FROM UnitsParts.UnitTypeKey )"},
        {"a mount of equipment the content lacks, or in a slot the equipment does not fit",
         "SELECT m.UnitConfigurationKey FROM UserConfiguration.UnitMount AS m WHERE NOT EXISTS ( "
         "SELECT 1 FROM UnitsParts.Slot AS s WHERE s.IdKey = m.EquipmentKey AND s.SlotKey = "
         "m.SlotKey )"},
        {"a mount in a slot the design's unit does not offer",
         "SELECT m.UnitConfigurationKey FROM UserConfiguration.UnitMount AS m JOIN ( SELECT * "
         "FROM UserConfiguration.UnitConfiguration UNION ALL SELECT * FROM "
         "UserConfiguration.DefaultUnitConfiguration ) AS d ON d.UnitConfigurationKey = "
         "m.UnitConfigurationKey WHERE NOT EXISTS ( SELECT 1 FROM UnitsParts.Slot AS s WHERE "
         "s.IdKey = d.UnitTypeKey AND s.SlotKey = m.SlotKey )"},
        {"an ability the content does not make",
         "SELECT a.AbilityConfigurationId FROM UserConfiguration.UnitAbility AS a WHERE "
         "a.AbilityConfigurationId NOT IN ( SELECT c.EquipmentConfigurationId FROM "
         "UnitsParts.EquipmentConfiguration AS c WHERE EXISTS ( SELECT 1 FROM "
         "UnitsParts.EquipmentAbilityCombination AS e WHERE e.EquipmentKey = c.EquipmentKey ) "
         "OR EXISTS ( SELECT 1 FROM UnitsParts.EquipmentPart AS p JOIN "
         "UnitsParts.PartAbilityCombination AS q ON q.PartKey = p.PartKey WHERE "
         "p.EquipmentConfigurationId = c.EquipmentConfigurationId ) )"},
        {"an ability of equipment the design does not mount",
         "SELECT a.UnitConfigurationKey FROM UserConfiguration.UnitAbility AS a JOIN "
         "UnitsParts.EquipmentConfiguration AS c ON c.EquipmentConfigurationId = "
         "a.AbilityConfigurationId WHERE NOT EXISTS ( SELECT 1 FROM UserConfiguration.UnitMount "
         "AS m WHERE m.UnitConfigurationKey = a.UnitConfigurationKey AND m.EquipmentKey = "
         "c.EquipmentKey )"},
        {"a deck of a hero the content lacks",
         "SELECT DeckConfigurationName FROM UserConfiguration.DeckConfiguration WHERE HeroKey NOT "
         "IN ( SELECT Hash FROM UnitsParts.HeroKey )"},
        {"a mission player's deck that is no starter deck",
         "SELECT p.IdKey FROM Missions.PlayerStat AS p JOIN Missions.StatKey AS k ON k.Hash = "
         "p.StatKey WHERE k.Name = 'DeckConfigurationKey' AND p.Value NOT IN ( SELECT "
         "DeckConfigurationKey FROM UserConfiguration.DeckConfiguration )"},
        {"a mission's research the content lacks",
         "SELECT s.Value FROM Missions.Stat AS s JOIN Missions.StatKey AS k ON k.Hash = "
         "s.StatKey WHERE k.Name LIKE '%.Research' AND s.Value NOT IN ( SELECT Name FROM "
         "CouncilResearch.ResearchKey UNION SELECT Name FROM VuzuResearch.ResearchKey )"},
        {"a research tab that is no unit type of the faction",
         "SELECT s.Value FROM CouncilResearch.Stat AS s JOIN CouncilResearch.StatKey AS k ON "
         "k.Hash = s.StatKey WHERE k.Name = 'TargetType' AND s.Value <> 'Technology' AND "
         "s.Value NOT LIKE 'Council.%' UNION ALL SELECT s.Value FROM VuzuResearch.Stat AS s JOIN "
         "VuzuResearch.StatKey AS k ON k.Hash = s.StatKey WHERE k.Name = 'TargetType' AND "
         "s.Value <> 'Technology' AND s.Value NOT LIKE 'Vuzu.%'"},
        {"a faction without its start balance",
         "SELECT 'Council' WHERE NOT EXISTS ( SELECT 1 FROM CouncilUserBase.Stat ) UNION ALL "
         "SELECT 'Vuzu' WHERE NOT EXISTS ( SELECT 1 FROM VuzuUserBase.Stat )"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        EXPECT_THAT(Rows(testCase.query), ::testing::IsEmpty());
    }
}

}  // namespace
