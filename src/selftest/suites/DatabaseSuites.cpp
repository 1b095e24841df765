/*
 * Tests the SQLite access layer on a small file database, from single statements up to filling a
 * resource manager from tables. Both suites first rebuild their own tables in the same file, and
 * the table names do not overlap. The first suite prepares a statement under a key, runs it with
 * properties as parameters and compares what comes back. The second runs an initializer that takes
 * its resources from FixtureStatReader, which joins the stat tables and groups the rows into one
 * resource per category, and then looks these up in the manager by key.
 */
#include "selftest/suites/DatabaseSuites.h"

#include <cstddef>
#include <memory>
#include <stdexcept>

#include <optional>
#include <string>
#include <vector>

#include "core/basic/Format.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "data/db/OpenScope.h"
#include "data/db/PropertyList.h"
#include "data/db/RowReading.h"
#include "data/db/resource/IResourceLinksDBController.h"
#include "data/db/resource/PropertyResourceManagerDBInitializer.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/ResourceId.h"
#include "platform/Paths.h"
#include "selftest/TestAbort.h"
#include "selftest/suites/FixtureDatabase.h"

namespace kel::db::testing {
namespace {

using kel::testing::RunInTransaction;
using kel::testing::TestResult;
using structure::Key;

// The tests pass statement parameters as 32-bit properties and receive integer columns in 64-bit
// ones made by Long.
std::shared_ptr<kel::basic::Property<std::int32_t>> Int(const Key& a_key, std::int32_t a_value) {
    return std::make_shared<kel::basic::Property<std::int32_t>>(a_key, a_value);
}
// The default 0 suits a property that serves as a target: its key names the column, and reading
// supplies the value.
std::shared_ptr<kel::basic::Property<std::int64_t>> Long(const Key& a_key,
                                                         std::int64_t a_value = 0) {
    return std::make_shared<kel::basic::Property<std::int64_t>>(a_key, a_value);
}

// The value of the row's property at the index as a long; throws a TestAbort when it is
// missing or holds another type.
std::int64_t LongAt(const PropertyList& a_row, std::size_t a_index) {
    // CheckedAt handles an index outside the row; the cast gives null for a property of another
    // type, which Checked then reports.
    const auto typed = std::dynamic_pointer_cast<kel::basic::Property<std::int64_t>>(
        kel::testing::CheckedAt(a_row, a_index, "The row"));
    return kel::testing::Checked(typed, "The long property").Value();
}

// The stat fixture's tables; every stat value lives in the value table of its type.
constexpr const char* kStatFixture =
    "DROP TABLE IF EXISTS Category;"
    "DROP TABLE IF EXISTS StatKey;"
    "DROP TABLE IF EXISTS StatInt;"
    "DROP TABLE IF EXISTS StatString;"
    "DROP TABLE IF EXISTS Stat;"
    "CREATE TABLE Category ( Hash INTEGER PRIMARY KEY, Name TEXT );"
    "CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );"
    "CREATE TABLE StatInt ( Id INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, Value INTEGER );"
    "CREATE TABLE StatString ( Id INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE, Value TEXT );"
    "CREATE TABLE Stat ( Id INTEGER REFERENCES StatKey(Hash), Category INTEGER REFERENCES "
    "Category(Hash), Type INTEGER, StatId INTEGER, PRIMARY KEY ( Category, Id ) );"
    "INSERT INTO Category ( Hash, Name ) VALUES ( 1, 'Weapon.Light.MG' ), "
    "( 2, 'Weapon.Heavy.Rocketlauncher' ), ( 3, 'Weapon.Energy.Laser' );"
    "INSERT INTO StatKey ( Hash, Name ) VALUES ( 1, 'Name' ), ( 2, 'Damage.Light' ), "
    "( 3, 'Damage.Heavy' ), ( 4, 'Damage.Energy' );"
    "INSERT INTO StatInt ( Id, Value ) VALUES ( 1, 3 ), ( 2, 6 ), ( 3, 9 );"
    "INSERT INTO StatString ( Id, Value ) VALUES ( 1, 'Light MG' ), "
    "( 2, 'Heavy Rocketlauncher' ), ( 3, 'Energy Laser' );"
    "INSERT INTO Stat ( Id, Category, Type, StatId ) VALUES ( 1, 1, 1, 1 ), ( 1, 2, 1, 2 ), "
    "( 1, 3, 1, 3 ), ( 2, 1, 0, 1 ), ( 3, 2, 0, 2 ), ( 4, 3, 0, 3 );";

// Reads the "Stat" resources of the stat fixture: one resource per category (its key made
// from the stored name and hash), holding each stat in row order as a long (Type 0, a
// StatInt row) or a string (Type 1, a StatString row). A stat of another type or whose value
// row is missing is left out.
class FixtureStatReader : public resource::IResourceLinksDBController {
public:
    // Prepares the joined query once, under m_query, for later calls of Read. The two left joins
    // are tied to Type, so a row carries an integer or a string but not both, and a stat without a
    // value row still comes through with neither, for add to drop. Ordering by rowid keeps the
    // order of insertion. The body uses m_db because the parameter has been moved from.
    explicit FixtureStatReader(std::shared_ptr<sqlite::SqliteDatabase> a_db)
        : m_db(std::move(a_db)) {
        (void)m_db->PrepareQuery(
            m_query,
            "SELECT Category.Hash AS CategoryHash, Category.Name AS CategoryName, StatKey.Hash "
            "AS StatHash, StatKey.Name AS StatName, Stat.Type AS Type, StatInt.Value AS "
            "IntValue, StatString.Value AS StringValue FROM Stat JOIN Category ON Stat.Category "
            "= Category.Hash JOIN StatKey ON Stat.Id = StatKey.Hash LEFT JOIN StatInt ON "
            "Stat.Type = 0 AND StatInt.Id = Stat.StatId LEFT JOIN StatString ON Stat.Type = 1 "
            "AND StatString.Id = Stat.StatId ORDER BY Stat.rowid;");
    }

    // Asks whether a read has taken place, not whether it found something: an empty Stat table
    // still counts as read.
    [[nodiscard]] bool IsRead(const Key& a_resourceId) const override {
        return a_resourceId == statKind() && m_resources.has_value();
    }
    // Builds the new list aside and stores it at the end, so an exception on the way leaves the
    // earlier resources as they were.
    bool Read(const Key& a_resourceId) override {
        if (a_resourceId != statKind()) {
            return false;
        }
        // testInit does not open the database it hands over, so the read needs this scope. The
        // result is declared after it and is therefore released before the scope ends.
        const OpenScope scope(*m_db);
        // The query has no parameters, hence the empty list. The properties after it state which
        // columns are wanted and as what type; the values are taken from the rows of the result.
        const auto result = m_db->ReadMultiple(
            m_query, {},
            {Long(m_categoryHash), Text(m_categoryName), Long(m_statHash), Text(m_statName),
             Long(m_type), Long(m_intValue), Text(m_stringValue)});
        std::vector<kel::resource::PropertyResourcePtr> resources;
        for (const PropertyList& row : result->Results()) {
            add(row, resources);
        }
        m_resources = std::move(resources);
        return true;
    }
    // Gives nothing for another kind of resource and nothing before the first Read. The returned
    // list is a copy, but its resources are shared with this reader.
    [[nodiscard]] std::optional<std::vector<kel::resource::PropertyResourcePtr>> Resources(
        const Key& a_resourceId) const override {
        return a_resourceId == statKind() ? m_resources : std::nullopt;
    }

private:
    static const Key& statKind() { return kel::resource::Keys::Entry().Stat; }
    static std::shared_ptr<kel::basic::Property<std::string>> Text(const Key& a_key) {
        return std::make_shared<kel::basic::Property<std::string>>(a_key, std::string());
    }
    // The row's property under the key as a T; none when its column held no such value.
    template <class T>
    static std::optional<T> column(const PropertyList& a_row, const Key& a_key) {
        // Looks by key, not by position, so the order of the columns does not matter to add. A
        // property with the right key but another type does not match, and the search goes on.
        for (const auto& property : a_row) {
            if (property->Id() == a_key) {
                if (const auto typed =
                        std::dynamic_pointer_cast<kel::basic::Property<T>>(property)) {
                    return typed->Value();
                }
            }
        }
        return std::nullopt;
    }

    // Turns one joined row into one property and files it under its category. In the fixture the
    // first row creates the resource of Weapon.Light.MG with Name 'Light MG'; the fourth row
    // belongs to the same category and adds Damage.Light with 3 to it.
    void add(const PropertyList& a_row,
             std::vector<kel::resource::PropertyResourcePtr>& a_resources) const {
        const auto categoryHash = column<std::int64_t>(a_row, m_categoryHash);
        const auto statHash = column<std::int64_t>(a_row, m_statHash);
        const auto type = column<std::int64_t>(a_row, m_type);
        // Both hashes and the type are required. The names may be absent at this point; the keys
        // made from them are checked below.
        if (!categoryHash || !statHash || !type) {
            return;
        }
        const Key stat =
            db::KeyFromStored(column<std::string>(a_row, m_statName).value_or(""), *statHash);
        const Key category = db::KeyFromStored(
            column<std::string>(a_row, m_categoryName).value_or(""), *categoryHash);
        if (!stat.HasValue() || !category.HasValue()) {
            return;
        }
        kel::basic::IPropertyPtr value;
        // The value must fit the type: a row of type 0 without a number fails here, fails the test
        // for type 1 as well and is left out.
        if (const auto number = column<std::int64_t>(a_row, m_intValue); *type == 0 && number) {
            value = std::make_shared<kel::basic::Property<std::int64_t>>(stat, *number);
        } else if (const auto text = column<std::string>(a_row, m_stringValue);
                   *type == 1 && text) {
            value = std::make_shared<kel::basic::Property<std::string>>(stat, *text);
        } else {
            return;
        }
        // A linear search, which keeps the resources in the order in which their categories first
        // appear.
        for (const auto& resource : a_resources) {
            if (resource->ResourceId()->Category() == category) {
                (void)resource->Properties().AddProperty(value);
                // Leaves before the code below, which would otherwise add a second resource for
                // this category. The same stat cannot come twice for a category, because Category
                // and Id form the primary key of Stat.
                return;
            }
        }
        // First row of this category: the new resource starts with this one property.
        a_resources.push_back(std::make_shared<kel::resource::PropertyResource>(
            kel::resource::MakeResourceId(statKind(), category),
            kel::basic::PropertyCollection{value}));
    }

    std::shared_ptr<sqlite::SqliteDatabase> m_db;
    // Empty until the first successful Read; IsRead and Resources rely on that to tell "not read"
    // from "read, but no rows".
    std::optional<std::vector<kel::resource::PropertyResourcePtr>> m_resources;
    const Key m_query{"ReadFixtureStats"};
    // This key and the six below repeat the AS names in the query. Change a name in both places,
    // or add no longer finds its column.
    const Key m_categoryHash{"CategoryHash"};
    const Key m_categoryName{"CategoryName"};
    const Key m_statHash{"StatHash"};
    const Key m_statName{"StatName"};
    const Key m_type{"Type"};
    const Key m_intValue{"IntValue"};
    const Key m_stringValue{"StringValue"};
};

}  // namespace

// The keys serve twice: as column names in results and, after an @, as parameter names in
// statements.
TestSqliteDatabaseUnitTest::TestSqliteDatabaseUnitTest()
    : m_readQuery("ReadQuery"), m_key("Key"), m_value("Value"), m_id("Id") {}

// The reads are registered ahead of the writes because they share one table. After testUpdate row
// 1 holds 10 instead of 2, and after testInsert a fourth row 10, 10, 10 breaks the number pattern
// testReadMultiple expects.
void TestSqliteDatabaseUnitTest::Init() {
    addTest(&TestSqliteDatabaseUnitTest::testRead, "Single read of DB");
    addTest(&TestSqliteDatabaseUnitTest::testReadMultiple, "Read multiple from DB");
    addTest(&TestSqliteDatabaseUnitTest::testInsert, "Insert to DB");
    addTest(&TestSqliteDatabaseUnitTest::testUpdate, "Update table in DB");
}

// Dropping the table first makes the suite repeatable: a row with key 10 left from an earlier run
// would collide with the insert in testInsert.
void TestSqliteDatabaseUnitTest::Prepare() {
    m_file = platform::PersistentDataPath().string() + "/test_db";
    RunInTransaction(m_file,
                     "DROP TABLE IF EXISTS ParameterInt;"
                     "CREATE TABLE ParameterInt ( Key INTEGER PRIMARY KEY, Value INTEGER, Id "
                     "INTEGER );"
                     "INSERT INTO ParameterInt ( Key, Value, Id ) VALUES ( 1, 2, 3 );"
                     "INSERT INTO ParameterInt ( Key, Value, Id ) VALUES ( 4, 5, 6 );"
                     "INSERT INTO ParameterInt ( Key, Value, Id ) VALUES ( 7, 8, 9 );");
}

void TestSqliteDatabaseUnitTest::testRead(TestResult& a_result) {
    sqlite::SqliteDatabase db(m_file);
    a_result.Verify(db.Open(), "DB should be opened");
    // Format puts the key's text behind the @, giving WHERE Key=@Key, and the parameter property
    // passed to Read carries the same key.
    a_result.Verify(
        db.PrepareQuery(m_readQuery,
                        Format("SELECT Key, Value FROM ParameterInt WHERE Key=@{0}", m_key)),
        "Query should be created");
    // Kept in a variable because Read writes its result into the property passed in. It starts at
    // 0, so the 2 expected below must have come from the row 1, 2, 3.
    const auto value = Long(m_value);
    const auto result = db.Read(m_readQuery, {Int(m_key, 1)}, {Long(m_key), value});
    a_result.Verify(result->GetAwaiter().IsCompleted(), "should be completed");
    a_result.Compare<std::int64_t>(value->Value(), 2, "should be readed");
}

void TestSqliteDatabaseUnitTest::testReadMultiple(TestResult& a_result) {
    sqlite::SqliteDatabase db(m_file);
    a_result.Verify(db.Open(), "DB should be opened");
    a_result.Verify(
        db.PrepareQuery(m_readQuery,
                        Format("SELECT Key, Value, Id FROM ParameterInt WHERE Key>=@{0}", m_key)),
        "Query should be created");
    const auto result =
        db.ReadMultiple(m_readQuery, {Int(m_key, 1)}, {Long(m_key), Long(m_value), Long(m_id)});
    a_result.Verify(result->GetAwaiter().IsCompleted(), "should be completed");
    std::int64_t i = 0;
    // The rows hold 1 to 9 in sequence, so row i is 3i+1, 3i+2, 3i+3; for i = 1 that is 4, 5, 6.
    // The positions in a row follow the property list Key, Value, Id. Key is the integer primary
    // key, which gives the ascending order the pattern needs.
    for (const PropertyList& row : result->Results()) {
        a_result.Compare<std::int64_t>(LongAt(row, 0), 3 * i + 1, "key should be readed");
        a_result.Compare<std::int64_t>(LongAt(row, 1), 3 * i + 2, "value should be readed");
        a_result.Compare<std::int64_t>(LongAt(row, 2), 3 * i + 3, "value should be readed");
        ++i;
    }
}

void TestSqliteDatabaseUnitTest::testInsert(TestResult& a_result) {
    sqlite::SqliteDatabase db(m_file);
    a_result.Verify(db.Open(), "DB should be opened");
    a_result.Verify(
        db.PrepareQuery(m_readQuery, Format("INSERT INTO ParameterInt ( Key, Value, Id ) VALUES( "
                                            "@{0}, @{1}, @{2} )",
                                            m_key, m_value, m_id)),
        "Query should be created");
    // Key 10 is free, since the fixture uses 1, 4 and 7.
    const auto result = db.Insert(m_readQuery, {Int(m_key, 10), Int(m_value, 10), Int(m_id, 10)});
    a_result.Verify(result->GetAwaiter().IsCompleted(), "should be completed");
    a_result.Verify(result->Result(), "insert should be successful");
    readBack(a_result, db, 10, 10);
}

void TestSqliteDatabaseUnitTest::testUpdate(TestResult& a_result) {
    sqlite::SqliteDatabase db(m_file);
    a_result.Verify(db.Open(), "DB should be opened");
    a_result.Verify(
        db.PrepareQuery(m_readQuery,
                        Format("UPDATE ParameterInt SET Value = @{0}, Id = @{1} WHERE Key = @{2}",
                               m_value, m_id, m_key)),
        "Query should be created");
    // The parameters come as Key, Value, Id while the statement names Value, Id, Key, so the match
    // has to be by name and not by position.
    const auto result = db.Update(m_readQuery, {Int(m_key, 1), Int(m_value, 10), Int(m_id, 10)});
    a_result.Verify(result->GetAwaiter().IsCompleted(), "should be completed");
    a_result.Verify(result->Result(), "insert should be successful");
    readBack(a_result, db, 1, 10);
}

// Confirms a write by reading the row again through the same database object, so the success flag
// of the write is not the sole evidence.
void TestSqliteDatabaseUnitTest::readBack(TestResult& a_result, sqlite::SqliteDatabase& a_db,
                                          int a_key, std::int64_t a_value) {
    // A key of its own keeps this query apart from the caller's statement under m_readQuery.
    const Key read = std::string("read");
    (void)a_db.PrepareQuery(
        read, Format("SELECT Key, Value, Id FROM ParameterInt WHERE Key=@{0}", m_key));
    // Asks for one of the three selected columns, which again requires matching by name: after the
    // update, taking the first column would give 1, not the expected 10.
    const auto value = Long(m_value);
    const auto result = a_db.Read(read, {Int(m_key, a_key)}, {value});
    a_result.Verify(result->GetAwaiter().IsCompleted(), "should be completed");
    a_result.Compare<std::int64_t>(value->Value(), a_value, "read should be successful");
}

// The number beside each name equals the Hash stored for it in the fixture, because the reader
// makes its keys from the stored name and hash. Stat keys and categories are numbered separately,
// so both start at 1.
TestPropertyResourceManagerDBInitializerUnitTest::TestPropertyResourceManagerDBInitializerUnitTest()
    : m_name("Name", 1),
      m_damageLight("Damage.Light", 2),
      m_damageHeavy("Damage.Heavy", 3),
      m_damageEnergy("Damage.Energy", 4),
      m_weaponLightMg("Weapon.Light.MG", 1),
      m_weaponHeavyRocket("Weapon.Heavy.Rocketlauncher", 2),
      m_weaponEnergyLaser("Weapon.Energy.Laser", 3) {}

void TestPropertyResourceManagerDBInitializerUnitTest::Init() {
    addTest(&TestPropertyResourceManagerDBInitializerUnitTest::testInit,
            "Init property resource manager");
}

// Uses the same file as the suite above; the script drops and recreates just the stat tables and
// leaves ParameterInt alone.
void TestPropertyResourceManagerDBInitializerUnitTest::Prepare() {
    m_file = platform::PersistentDataPath().string() + "/test_db";
    RunInTransaction(m_file, kStatFixture);
}

// Runs the whole path from tables to manager: the initializer gets the reader as its source and
// the manager as its target, and the checks look at the manager alone.
void TestPropertyResourceManagerDBInitializerUnitTest::testInit(TestResult& a_result) {
    auto db = std::make_shared<sqlite::SqliteDatabase>(m_file);
    auto manager = kel::basic::KObject::Make<kel::resource::PropertyResourceManager>(Key("Id"));
    auto reader = std::make_shared<FixtureStatReader>(db);
    resource::PropertyResourceManagerDBInitializer initializer(kel::resource::Keys::Entry().Stat,
                                                               reader, manager);
    initializer.Init();

    // The keys are references to members of the suite, which outlives this local table.
    struct Row {
        const Key& weapon;
        const Key& damage;
        const char* name;
        std::int64_t value;
        const char* propertyMessage;
        const char* nameMessage;
        const char* valueMessage;
    };
    // The expected numbers follow the fixture's links: Damage.Heavy of category 2 has type 0 and
    // StatId 2, and StatInt row 2 holds 6. The weapon names come the same way from StatString
    // through type 1.
    const Row rows[] = {
        {m_weaponLightMg, m_damageLight, "Light MG", 3, "should have damageLight property",
         "name has wrong value", "damage light has wrong value"},
        {m_weaponHeavyRocket, m_damageHeavy, "Heavy Rocketlauncher", 6,
         "should have damageHeavy property", "name2 has wrong value",
         "damageHeavy light has wrong value"},
        {m_weaponEnergyLaser, m_damageEnergy, "Energy Laser", 9,
         "should have damageEnergy property", "name3 has wrong value",
         "damageEnergy light has wrong value"},
    };
    for (const Row& row : rows) {
        // The id is rebuilt from the kind and the category key, the same two parts the reader
        // used, so the lookup also tests that both sides make equal keys.
        const auto resource = manager->Resource(
            kel::resource::MakeResourceId(kel::resource::Keys::Entry().Stat, row.weapon));
        const kel::basic::PropertyCollection& properties =
            kel::testing::Checked(resource, "The stat resource").Properties();
        a_result.Verify(properties.HasProperty(m_name), "should have name property");
        a_result.Verify(properties.HasProperty(row.damage), row.propertyMessage);
        a_result.Compare<std::string>(properties.Value<std::string>(m_name), row.name,
                                      row.nameMessage);
        // Read as a 64-bit value because the reader stores stats of type 0 in that type.
        a_result.Compare<std::int64_t>(properties.Value<std::int64_t>(row.damage), row.value,
                                       row.valueMessage);
    }
}

}  // namespace kel::db::testing
