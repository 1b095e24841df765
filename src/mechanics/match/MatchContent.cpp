/*
 * Turns the SQLite content database into in-memory units, equipment, parts and heroes. Load
 * settles the two files a match needs and hands the first to Read, which keeps the database open
 * while ReadFamily runs the same four statements for each family and merges their rows by entity
 * name. Heroes take one more step: HeroesOf reduces each entity to the key stats that describe its
 * deck. A statement that cannot run fails the whole read, while an unusable row is only dropped.
 * Links later packs an entity into the resource links that MatchScene puts in its models.
 */
#include "mechanics/match/MatchContent.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "battlefield/game/crafting/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/basic/filemanagement/FileHelper.h"
#include "core/debug/Logger.h"
#include "data/db/OpenScope.h"
#include "data/db/PropertyList.h"
#include "data/db/RowReading.h"
#include "data/db/exension/PropertyHelper.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "platform/Resources.h"

namespace kel::match {
namespace {

using basic::IPropertyPtr;
using basic::Property;
using db::MakeProperty;
using db::PropertyList;
using db::exension::PropertyHelper;
using structure::Key;

constexpr const char* kTag = "MatchContent";

// One family of entities: its entity table, key table and type key table, and whether its
// entities have slots.
struct Family {
    // Also the prefix of the ids its statements are prepared under ("Unit.MatchEntities"), so two
    // families must not share a table name.
    const char* table;
    // Names both the key table and the column of the entity table that refers to it: Unit.UnitKey
    // is joined to UnitKey.Hash. The type key table follows the same pattern.
    const char* keys;
    const char* types;
    // When false, ReadFamily runs a statement without rows in place of the slot query.
    bool slotted = true;
};
constexpr Family kUnits{"Unit", "UnitKey", "UnitTypeKey"};
constexpr Family kEquipment{"Equipment", "EquipmentKey", "EquipmentTypeKey"};
constexpr Family kParts{"Part", "PartKey", "PartTypeKey"};
constexpr Family kHeroes{"Hero", "HeroKey", "HeroTypeKey", false};
// The hero stats that name its faction and the unit types of its deck slots.
constexpr const char* kFactionStat = "Faction";
// A prefix: HeroesOf appends the slot number, counted from 0, which gives "UnitType.Slot.0" to
// "UnitType.Slot.2".
constexpr const char* kSlotStat = "UnitType.Slot.";
constexpr int kHeroSlots = 3;

// The rows of the statement, with the expected columns; none when it could not run.
std::optional<std::vector<PropertyList>> Rows(db::sqlite::SqliteDatabase& a_db, const Key& a_id,
                                              std::string a_query, const PropertyList& a_expected) {
    // A statement is prepared once per id and reused afterwards. A later call with the same id
    // ignores its query text, so one id must always stand for one text.
    if (!a_db.IsQueryPrepared(a_id) && !a_db.PrepareQuery(a_id, std::move(a_query))) {
        return std::nullopt;
    }
    const auto result = a_db.ReadMultiple(a_id, {}, a_expected);
    // Nothing waits for the read here: a result that has not completed by now counts as a failure.
    if (result == nullptr || !result->GetAwaiter().IsCompleted()) {
        return std::nullopt;
    }
    return result->Results();
}

// An absent value and an empty text both come back as the empty string, which the callers treat as
// a missing name.
std::string TextOf(const PropertyList& a_row, const char* a_column) {
    const auto text = PropertyHelper::FindProperty<std::string>(Key(a_column), a_row);
    return text != nullptr ? text->Value() : std::string();
}

// The optional keeps a stored 0 apart from a row that has no integer in the column.
std::optional<std::int64_t> IntegerOf(const PropertyList& a_row, const char* a_column) {
    const auto value = PropertyHelper::FindProperty<std::int64_t>(Key(a_column), a_row);
    return value != nullptr ? std::optional(value->Value()) : std::nullopt;
}

void WarnRow(std::string_view a_table, std::string_view a_what) {
    debug::Logger::Warning(kTag, Format("MatchContent skips a row of {0}: {1}", a_table, a_what));
}

// The pointer leads into the vector and is valid only until the vector grows, so ReadFamily adds
// all entities before it looks any up to fill them.
ContentEntity* EntityOf(std::vector<ContentEntity>& a_entities, const Key& a_id) {
    const auto found =
        std::find_if(a_entities.begin(), a_entities.end(),
                     [&a_id](const ContentEntity& a_entity) { return a_entity.id == a_id; });
    return found != a_entities.end() ? &*found : nullptr;
}

// The family's entities with their types, slots and stats.
std::optional<std::vector<ContentEntity>> ReadFamily(db::sqlite::SqliteDatabase& a_db,
                                                     const Family& a_family) {
    const std::string keys = a_family.keys;
    const PropertyList named = {MakeProperty<std::string>(Key("Entity"), ""),
                                MakeProperty<std::string>(Key("Name"), "")};
    // For units this joins Unit.UnitKey to UnitKey.Hash and Unit.UnitTypeKey to UnitTypeKey.Hash.
    // The joins are inner, so an entity whose hash has no row in either key table never arrives
    // here and is not warned about. The rowid order decides the order of the family, and through
    // it the order of the models built from it.
    const auto entities = Rows(
        a_db, Key(std::string(a_family.table) + ".MatchEntities"),
        Format("SELECT {1}.Name AS 'Entity', {2}.Name AS 'Name' FROM {0} JOIN {1} ON {0}.{1} = "
               "{1}.Hash JOIN {2} ON {0}.{2} = {2}.Hash ORDER BY {0}.rowid;",
               a_family.table, keys, a_family.types),
        named);
    // The Slot table serves several families; the join on this family's key table picks out its
    // rows. The statement for a family without slots has the same two columns and WHERE 0, so the
    // code below needs no special case.
    const std::string slotQuery =
        a_family.slotted
            ? Format(
                  "SELECT {0}.Name AS 'Entity', SlotKey.Name AS 'Name' FROM Slot JOIN {0} ON "
                  "Slot.IdKey = {0}.Hash JOIN SlotKey ON Slot.SlotKey = SlotKey.Hash ORDER BY "
                  "Slot.rowid;",
                  keys)
            : std::string("SELECT NULL AS 'Entity', NULL AS 'Name' WHERE 0;");
    const auto slots =
        Rows(a_db, Key(std::string(a_family.table) + ".MatchSlots"), slotQuery, named);
    const auto tags = Rows(a_db, Key(std::string(a_family.table) + ".MatchTags"),
                           Format("SELECT {0}.Name AS 'Entity', TagKey.Name AS 'Name' FROM Tag "
                                  "JOIN {0} ON Tag.IdKey = {0}.Hash JOIN TagKey ON "
                                  "Tag.TagKey = TagKey.Hash ORDER BY Tag.rowid;",
                                  keys),
                           named);
    // Value is expected twice, as an integer and as text, because a stat holds either a number or
    // the name of a key. Nothing is selected from StatKeyNamespace; its join only drops stats
    // whose key has no known namespace.
    const auto stats = Rows(
        a_db, Key(std::string(a_family.table) + ".MatchStats"),
        Format("SELECT {0}.Name AS 'Entity', StatKey.Name AS 'Name', Stat.Value AS 'Value' FROM "
               "Stat JOIN {0} ON Stat.IdKey = {0}.Hash JOIN StatKey ON Stat.StatKey = "
               "StatKey.Hash JOIN StatKeyNamespace ON StatKey.NamespaceKey = "
               "StatKeyNamespace.Hash ORDER BY Stat.rowid;",
               keys),
        {MakeProperty<std::string>(Key("Entity"), ""), MakeProperty<std::string>(Key("Name"), ""),
         MakeProperty<std::int64_t>(Key("Value"), 0), MakeProperty<std::string>(Key("Value"), "")});
    // A statement that ran and found no rows passes this test; only one that could not run ends
    // the read.
    if (!entities || !slots || !tags || !stats) {
        return std::nullopt;
    }
    std::vector<ContentEntity> family;
    for (const PropertyList& row : *entities) {
        const std::string id = TextOf(row, "Entity");
        const std::string type = TextOf(row, "Name");
        // The first row of an entity wins. Two rows named "Unit.A" keep the type of the first and
        // log a warning for the second.
        if (id.empty() || type.empty() || EntityOf(family, Key(id)) != nullptr) {
            WarnRow(a_family.table, id.empty() ? "no name" : "no type or a second row of " + id);
            continue;
        }
        family.push_back(ContentEntity{Key(id), Key(type), {}, {}, {}});
    }
    // The named rows of a table (slots, tags) appended to their entities' list.
    const auto collect = [&](const std::vector<PropertyList>& a_rows, const char* a_table,
                             std::vector<Key> ContentEntity::*a_list) {
        for (const PropertyList& row : a_rows) {
            ContentEntity* entity = EntityOf(family, Key(TextOf(row, "Entity")));
            const std::string name = TextOf(row, "Name");
            // The entity is also missing when its own row was skipped above, so its slots and tags
            // are dropped with it.
            if (entity == nullptr || name.empty()) {
                WarnRow(a_table, "no name, or no entity of " + std::string(a_family.table));
                continue;
            }
            (entity->*a_list).emplace_back(name);
        }
    };
    collect(*slots, "Slot", &ContentEntity::slots);
    collect(*tags, "Tag", &ContentEntity::tags);
    for (const PropertyList& row : *stats) {
        ContentEntity* entity = EntityOf(family, Key(TextOf(row, "Entity")));
        const std::string stat = TextOf(row, "Name");
        if (entity == nullptr || stat.empty()) {
            continue;  // a stat of another family, or of no named key
        }
        IPropertyPtr value;
        // The condition tests whether there is a number, not its value, so a stat of 0 is kept as
        // a number.
        if (const auto number = IntegerOf(row, "Value")) {
            // Checked before the narrowing cast, which would otherwise change the value:
            // 2147483647 is kept, 2147483648 is skipped with a warning.
            if (*number < INT32_MIN || *number > INT32_MAX) {
                WarnRow("Stat", "the value of " + stat + " is out of range");
                continue;
            }
            value = MakeProperty<std::int32_t>(Key(stat), static_cast<std::int32_t>(*number));
        } else if (const std::string text = TextOf(row, "Value"); !text.empty()) {
            value = MakeProperty<Key>(Key(stat), Key(text));
        } else {
            WarnRow("Stat", "the value of " + stat + " is no number and no key");
            continue;
        }
        // Compared by id alone, whatever the value type: the first row of a stat stays and later
        // ones are dropped without a warning.
        const bool repeated = std::any_of(
            entity->stats.begin(), entity->stats.end(),
            [&value](const IPropertyPtr& a_stat) { return a_stat->Id() == value->Id(); });
        if (!repeated) {
            entity->stats.push_back(std::move(value));
        }
    }
    return family;
}

// The key the hero's stat of the id holds; none without one.
Key KeyStat(const ContentEntity& a_hero, const std::string& a_stat) {
    // Stops at the first stat of the id. One that does not read as a key gives the empty key, so
    // HeroesOf treats it like a missing stat.
    for (const IPropertyPtr& stat : a_hero.stats) {
        if (stat->Id() == Key(a_stat)) {
            const auto value = basic::TypedProperty<Key>(stat);
            return value != nullptr ? value->Value() : Key();
        }
    }
    return Key();
}

// The heroes of the entities; a hero without its faction or a slot stat is left out.
std::vector<ContentHero> HeroesOf(const std::vector<ContentEntity>& a_entities) {
    std::vector<ContentHero> heroes;
    for (const ContentEntity& entity : a_entities) {
        ContentHero hero{entity.id, KeyStat(entity, kFactionStat), {}};
        bool complete = hero.faction.HasValue();
        // Stops at the first missing key, so in a hero that is kept the index in unitTypes is the
        // slot number and there are exactly kHeroSlots entries.
        for (int slot = 0; slot < kHeroSlots && complete; ++slot) {
            hero.unitTypes.push_back(KeyStat(entity, kSlotStat + std::to_string(slot)));
            complete = hero.unitTypes.back().HasValue();
        }
        if (!complete) {
            debug::Logger::Warning(
                kTag, Format("MatchContent skips the hero {0}: it lacks its faction or the unit "
                             "type of a deck slot",
                             entity.id));
            continue;
        }
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

}  // namespace

std::optional<MatchContent> MatchContent::Load() {
    std::string path;
    // Has to come before the database is opened below, since OpenMode::Existing expects the file
    // to be there.
    if (!basic::filemanagement::FileHelper::TryFileWritablePath(kDatabase, true, path)) {
        debug::Logger::Error(kTag, Format("MatchContent cannot put {0} in place", kDatabase));
        return std::nullopt;
    }
    const std::string configuration(kConfigurationDatabase);
    // The resource is looked up without its extension: the part before the last dot of
    // "DB/UserConfiguration.db" is "DB/UserConfiguration".
    const auto image = platform::ResourceFile(configuration.substr(0, configuration.rfind('.')));
    if (!image) {
        debug::Logger::Error(kTag,
                             Format("MatchContent finds no packaged {0}", kConfigurationDatabase));
        return std::nullopt;
    }
    db::sqlite::SqliteDatabase database(path, db::sqlite::OpenMode::Existing);
    std::optional<MatchContent> content = Read(database);
    // Only Load sets the configuration path. Content obtained through Read alone has none, and
    // MatchScene::openStores then refuses it.
    if (content) {
        content->m_configurationPath = image->string();
    }
    return content;
}

std::optional<MatchContent> MatchContent::Read(db::sqlite::SqliteDatabase& a_db) {
    // An exception from opening or reading ends as a logged error and an empty result, so callers
    // have one kind of failure to handle.
    try {
        // Lives until the function returns or throws, so one opening covers the statements of all
        // four families.
        const db::OpenScope scope(a_db);
        if (!scope.Opened()) {
            debug::Logger::Error(kTag, Format("MatchContent cannot open {0}", a_db.FileName()));
            return std::nullopt;
        }
        auto units = ReadFamily(a_db, kUnits);
        auto equipment = ReadFamily(a_db, kEquipment);
        auto parts = ReadFamily(a_db, kParts);
        const auto heroes = ReadFamily(a_db, kHeroes);
        if (!units || !equipment || !parts || !heroes) {
            debug::Logger::Error(kTag, Format("MatchContent cannot read {0}", a_db.FileName()));
            return std::nullopt;
        }
        MatchContent content;
        content.m_units = std::move(*units);
        content.m_equipment = std::move(*equipment);
        content.m_parts = std::move(*parts);
        content.m_heroes = HeroesOf(*heroes);
        // MatchScene opens the database again by this name to read configurations and abilities,
        // so the file must outlast this object.
        content.m_databasePath = a_db.FileName();
        return content;
    } catch (const std::exception& a_error) {
        debug::Logger::Error(
            kTag, Format("MatchContent cannot read {0}: {1}", a_db.FileName(), a_error.what()));
        return std::nullopt;
    }
}

// A linear search that gives the first hero with an equal hash. The pointer leads into m_heroes
// and must not outlive this content.
const ContentHero* MatchContent::Hero(const Key& a_id) const {
    const auto found =
        std::find_if(m_heroes.begin(), m_heroes.end(),
                     [&a_id](const ContentHero& a_h) { return a_h.id.Hash() == a_id.Hash(); });
    return found != m_heroes.end() ? &*found : nullptr;
}

resource::ResourceLinksPtr MatchContent::Links(const ContentEntity& a_entity,
                                               const Key& a_typeProperty,
                                               const std::vector<IPropertyPtr>& a_parameters) {
    const auto& entry = resource::Keys::Entry();
    auto links = basic::KObject::Make<resource::ResourceLinks>(a_entity.id);
    // The type and the slots come first and the caller's parameters after them; MatchScene uses
    // these to add the equipment kind.
    PropertyList parameters = {
        MakeProperty<Key>(a_typeProperty, a_entity.type),
        MakeProperty<std::vector<Key>>(game::crafting::Keys::Slot().Resource, a_entity.slots)};
    parameters.insert(parameters.end(), a_parameters.begin(), a_parameters.end());
    links->InsertResource(std::make_shared<resource::PropertyResource>(
        resource::MakeResourceId(entry.Parameter, a_entity.id),
        basic::PropertyCollection(parameters)));
    links->InsertResource(std::make_shared<resource::PropertyResource>(
        resource::MakeResourceId(entry.Stat, a_entity.id),
        basic::PropertyCollection(a_entity.stats)));
    return links;
}

}  // namespace kel::match
