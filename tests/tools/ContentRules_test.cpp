// The rules of the game's content that the content tool checks on every build: a small content
// source that keeps them builds, and each violation, added to it, is refused with the line of
// the statement at fault; a test fixture's build checks the table conventions only.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestEnvironment.h"

namespace {

// The outcome of one run of the tool: its exit code and what it wrote to standard error. Standard
// output is not captured.
struct ToolRun {
    int code;
    std::string errors;
};

// Writes the source to a file, runs the tool on it through the shell and reads its messages back.
// Source.sql and errors.txt are reused by each call, so the messages are copied into the result
// before another call overwrites them. The image stays where the tool left it, for the caller to
// examine.
ToolRun Build(const std::string& a_source, const std::filesystem::path& a_image,
              bool a_fixture = false) {
    const auto source = testsupport::DataFolder() / "Source.sql";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(source, std::ios::binary | std::ios::trunc) << a_source;
    const auto errors = testsupport::DataFolder() / "errors.txt";
    // Single quotes keep spaces in the paths from splitting the arguments, so a path must not hold
    // a single quote itself. The redirection truncates errors.txt, so messages of an earlier run
    // cannot satisfy a later check.
    const std::string command = std::string(VANDREL_CONTENT_TOOL) + " build " +
                                (a_fixture ? "--fixture " : "") + "'" + source.string() + "' '" +
                                a_image.string() + "' 2>'" + errors.string() + "'";
    // std::system gives a wait status rather than the exit code; WEXITSTATUS takes the code out of
    // it below.
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), testsupport::ReadFile(errors)};
}

// A content database of one unit, one weapon, one part, one hero and one ability that keeps
// every rule; the cases add their violation after it.
const char* const kContent = R"sql(CREATE TABLE UnitKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE UnitTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Unit ( UnitKey INTEGER REFERENCES UnitKey(Hash),
                    UnitTypeKey INTEGER REFERENCES UnitTypeKey(Hash) );
CREATE TABLE EquipmentKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE EquipmentTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Equipment ( EquipmentKey INTEGER REFERENCES EquipmentKey(Hash),
                         EquipmentTypeKey INTEGER REFERENCES EquipmentTypeKey(Hash) );
CREATE TABLE PartKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PartTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Part ( PartKey INTEGER REFERENCES PartKey(Hash),
                    PartTypeKey INTEGER REFERENCES PartTypeKey(Hash) );
CREATE TABLE HeroKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE HeroTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Hero ( HeroKey INTEGER REFERENCES HeroKey(Hash),
                    HeroTypeKey INTEGER REFERENCES HeroTypeKey(Hash) );
CREATE TABLE SlotKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Slot ( IdKey INTEGER, SlotKey INTEGER REFERENCES SlotKey(Hash) );
CREATE TABLE StatKeyNamespace ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT,
                       NamespaceKey INTEGER REFERENCES StatKeyNamespace(Hash) );
CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
                    PRIMARY KEY(IdKey, StatKey) );
CREATE TABLE AbilityModuleKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModuleStats ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash),
                                  Value, PRIMARY KEY(IdKey, StatKey) );
CREATE TABLE TargetFilterTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TargetFilter ( TargetFilterId INTEGER PRIMARY KEY,
    AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash),
    TargetFilterTypeKey INTEGER REFERENCES TargetFilterTypeKey(Hash) );
CREATE TABLE EquipmentConfiguration ( EquipmentConfigurationId INTEGER PRIMARY KEY,
    EquipmentConfigurationName TEXT, EquipmentKey INTEGER REFERENCES EquipmentKey(Hash) );
INSERT INTO UnitTypeKey VALUES (key('Council.Gladius'), 'Council.Gladius'),
    (key('Council.Legion'), 'Council.Legion');
INSERT INTO UnitKey SELECT * FROM UnitTypeKey;
INSERT INTO Unit VALUES (key('Council.Gladius'), key('Council.Gladius'));
INSERT INTO EquipmentTypeKey VALUES (key('Weapon'), 'Weapon');
INSERT INTO EquipmentKey VALUES (key('Gun'), 'Gun');
INSERT INTO Equipment VALUES (key('Gun'), key('Weapon'));
INSERT INTO PartTypeKey VALUES (key('Part.Core'), 'Part.Core');
INSERT INTO PartKey VALUES (key('Core'), 'Core');
INSERT INTO Part VALUES (key('Core'), key('Part.Core'));
INSERT INTO SlotKey VALUES (key('Arm'), 'Arm');
INSERT INTO Slot VALUES (key('Council.Gladius'), key('Arm')), (key('Gun'), key('Arm')),
    (key('Core'), key('Arm'));
INSERT INTO HeroTypeKey VALUES (key('Council'), 'Council');
INSERT INTO HeroKey VALUES (key('Aurel'), 'Aurel');
INSERT INTO Hero VALUES (key('Aurel'), key('Council'));
INSERT INTO StatKeyNamespace VALUES (key('Stat'), 'Stat');
INSERT INTO StatKey VALUES (key('Faction'), 'Faction', key('Stat')),
    (key('UnitType.Slot.0'), 'UnitType.Slot.0', key('Stat')),
    (key('UnitType.Slot.1'), 'UnitType.Slot.1', key('Stat')),
    (key('UnitType.Slot.2'), 'UnitType.Slot.2', key('Stat')),
    (key('Range'), 'Range', key('Stat')), (key('Ability.Main'), 'Ability.Main', key('Stat'));
INSERT INTO Stat VALUES (key('Aurel'), key('Faction'), 'Council'),
    (key('Aurel'), key('UnitType.Slot.0'), 'Council.Legion'),
    (key('Aurel'), key('UnitType.Slot.1'), 'Council.Legion'),
    (key('Aurel'), key('UnitType.Slot.2'), 'Council.Legion'),
    (key('Gun'), key('Range'), 2);
INSERT INTO AbilityModuleKey VALUES (key('Volley'), 'Volley');
INSERT INTO AbilityModuleStats VALUES (key('Volley'), key('Ability.Main'), truth(1));
INSERT INTO TargetFilterTypeKey VALUES (key('EnemyActorTargetFilter'), 'EnemyActorTargetFilter');
INSERT INTO TargetFilter VALUES (1001, key('Volley'), key('EnemyActorTargetFilter'));
INSERT INTO EquipmentConfiguration VALUES (1, 'Gun', key('Gun'));
)sql";

int Lines(const std::string& a_text) {
    return static_cast<int>(std::count(a_text.begin(), a_text.end(), '\n'));
}

// The baseline for the cases below: since the unchanged content builds with no message, a refusal
// there comes from the added statement. A mere warning on standard error would fail this test too.
TEST(ContentRules, ContentThatKeepsTheRulesBuilds) {
    const ToolRun run = Build(kContent, testsupport::DataFolder() / "Content.db");
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
}

// Each case appends its own statements to a new copy of the good content, so a violation never
// carries over to the next case. The build must fail, name the right line and leave no image.
TEST(ContentRules, EachViolationIsRefusedWithTheLineOfTheStatementAtFault) {
    // Where a violation needs supporting rows, the case adds them so that only the intended rule
    // is broken. The unit of another type, for example, gets its Slot row first; without it the
    // missing slot would be a second violation.
    const struct {
        const char* name;
        // This may also be an UPDATE or DELETE that damages rows of the content. The collision
        // case puts its two names in different key tables, which shows that hashes are compared
        // across tables and not just within one.
        const char* spoil;  // added after the content, from its first free line
        int line;           // of the statement at fault, counted from the first added line
        // Part of the message, matched as a substring, so a case can leave out the variable rest,
        // such as the owner after "of the owner ". The value 4294967296 in one case is 2^32, one
        // more than the largest unsigned 32-bit number.
        const char* error;
    } cases[] = {
        {"a unit without a slot row",
         "INSERT INTO Unit VALUES (key('Council.Legion'), key('Council.Legion'));\n", 1,
         "the unit 'Council.Legion' has no Slot row; every unit, equipment and part needs one"},
        {"equipment without a slot row",
         "INSERT INTO EquipmentKey VALUES (key('Plate'), 'Plate');\n"
         "INSERT INTO Equipment VALUES (key('Plate'), key('Weapon'));\n",
         2, "the equipment 'Plate' has no Slot row"},
        {"a part without a slot row",
         "INSERT INTO PartKey VALUES (key('Lens'), 'Lens');\n"
         "INSERT INTO Part VALUES (key('Lens'), key('Part.Core'));\n",
         2, "the part 'Lens' has no Slot row"},
        {"a stat key without a namespace",
         "-- no namespace\nINSERT INTO StatKey VALUES (key('Armor'), 'Armor', NULL);\n", 2,
         "the stat key 'Armor' has no namespace of StatKeyNamespace"},
        {"a REAL stat value", "\nINSERT INTO Stat VALUES (key('Core'), key('Range'), 2.5);\n", 2,
         "the stat 'Range' of the owner "},
        {"a stat value beyond 32 bits",
         "INSERT INTO Stat VALUES (key('Core'), key('Range'), 4294967296);\n", 1,
         "holds 4294967296, which no reader reads"},
        {"a BLOB among the entities' stats",
         "INSERT INTO Stat VALUES (key('Core'), key('Range'), truth(1));\n", 1,
         "holds a blob, which no reader reads (an INTEGER of 32 bits or a TEXT)"},
        {"a hero without its faction",
         "INSERT INTO HeroKey VALUES (key('Brutus'), 'Brutus');\n"
         "INSERT INTO Hero VALUES (key('Brutus'), key('Council'));\n"
         "INSERT INTO Stat VALUES (key('Brutus'), key('UnitType.Slot.0'), 'Council.Legion'),\n"
         "    (key('Brutus'), key('UnitType.Slot.1'), 'Council.Legion'),\n"
         "    (key('Brutus'), key('UnitType.Slot.2'), 'Council.Legion');\n",
         2, "the hero 'Brutus' has no stat 'Faction'"},
        {"a hero without a slot stat", "DELETE FROM Stat WHERE StatKey = key('UnitType.Slot.2');\n",
         -1, "the hero 'Aurel' has no stat 'UnitType.Slot.2'"},
        {"a hero of another faction than its type",
         "UPDATE Stat SET Value = 'Vuzu' WHERE StatKey = key('Faction');\n", 1,
         "the hero 'Aurel' has the stat 'Faction' 'Vuzu', not its type 'Council'"},
        {"a slot stat that names no unit type",
         "UPDATE Stat SET Value = 'Council.Ghost' WHERE StatKey = key('UnitType.Slot.1');\n", 1,
         "the hero 'Aurel' has the stat 'UnitType.Slot.1' 'Council.Ghost', which is no unit "
         "type of UnitTypeKey"},
        {"a unit of another type than its key",
         "INSERT INTO Slot VALUES (key('Council.Legion'), key('Arm'));\n"
         "INSERT INTO Unit VALUES (key('Council.Legion'), key('Council.Gladius'));\n",
         2,
         "the unit 'Council.Legion' is of the type 'Council.Gladius'; a unit's key is its type's"},
        {"a unit type outside the list",
         "INSERT INTO UnitTypeKey VALUES (key('Council.Trooper'), 'Council.Trooper');\n", 1,
         "UnitTypeKey: 'Council.Trooper' is none of the unit types"},
        {"an equipment type outside the list",
         "INSERT INTO EquipmentTypeKey VALUES (key('Shield'), 'Shield');\n", 1,
         "EquipmentTypeKey: 'Shield' is none of the equipment types ('Weapon', 'Armor', 'Item')"},
        {"a hero type that is no faction",
         "INSERT INTO HeroTypeKey VALUES (key('Pirates'), 'Pirates');\n", 1,
         "HeroTypeKey: 'Pirates' is none of the factions"},
        {"a filter type outside the list",
         "INSERT INTO TargetFilterTypeKey VALUES (key('AnyFilter'), 'AnyFilter');\n", 1,
         "TargetFilterTypeKey: 'AnyFilter' is none of the target filter types"},
        {"a filter id that is also a configuration id",
         "INSERT INTO TargetFilter VALUES (1, key('Volley'), key('EnemyActorTargetFilter'));\n", 1,
         "the target filter id 1 is also an equipment configuration id"},
        {"a hash collision",
         "INSERT INTO SlotKey VALUES (key('Key21756'), 'Key21756');\n"
         "INSERT INTO PartKey VALUES (key('Key20730'), 'Key20730');\n",
         2, "the key names 'Key21756' and 'Key20730' collide on the hash 764141271"},
    };
    const int first = Lines(kContent) + 1;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The cases share this path. That works because each of them must leave no file here; an
        // image left by one case would also fail the check of those after it.
        const auto image = testsupport::DataFolder() / "Refused.db";
        // The content is made a std::string first because two C strings cannot be joined with +.
        const ToolRun run = Build(std::string(kContent) + testCase.spoil, image);
        // A refused source exits with 1, which differs from the 2 that the tool gives for an
        // unknown command.
        EXPECT_EQ(run.code, 1);
        // A case whose fault is a row of the content names that row's line: the hero's.
        const std::string where =
            testCase.line > 0 ? "Source.sql:" + std::to_string(first + testCase.line - 1) + ": "
                              : "Source.sql:";
        EXPECT_THAT(run.errors, ::testing::HasSubstr(where));
        // Checked apart from the position, so a failure shows whether the line or the wording
        // differs.
        EXPECT_THAT(run.errors, ::testing::HasSubstr(testCase.error));
        // A violation must stop the tool before an image appears under its final name.
        EXPECT_FALSE(std::filesystem::exists(image));
    }
}

// Builds twice with the fixture flag. The first source breaks a content rule and must pass; the
// second also breaks a key table convention and must be refused, which shows that the flag does
// not turn off every check.
TEST(ContentRules, AFixturesBuildChecksTheTableConventionsOnly) {
    // The same REAL value that the test above expects to be refused in a normal build.
    const std::string broken =
        std::string(kContent) + "INSERT INTO Stat VALUES (key('Core'), key('Range'), 2.5);\n";
    const auto image = testsupport::DataFolder() / "Fixture.db";
    // The last argument adds --fixture to the command.
    EXPECT_EQ(Build(broken, image, true).code, 0);
    // The exit code alone would not show that the accepted source was really written out.
    EXPECT_TRUE(std::filesystem::exists(image));
    // The new row has a valid namespace, so its hand-written hash 12, which is not the key hash of
    // 'Armor', is what breaks the convention. The image of the first build is still at this path,
    // so its absence is not checked here.
    const ToolRun conventions =
        Build(broken + "INSERT INTO StatKey VALUES (12, 'Armor', key('Stat'));\n", image, true);
    EXPECT_EQ(conventions.code, 1);
    // The message must name the wrong hash, so a refusal over the REAL value kept in this source
    // would not pass.
    EXPECT_THAT(conventions.errors, ::testing::HasSubstr("has the hash 12"));
}

}  // namespace
