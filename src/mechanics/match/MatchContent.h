#pragma once
// MatchContent: what a headless match reads of the content database "DB/UnitsParts.db": the
// units, equipment and parts with their type, slots, tags and stats, and the heroes with
// their faction and the unit types of their deck slots. Keys are named by the stored names
// (the content tool checked that every key table's hash is its name's). Everything comes back
// in row order. The match's designs and decks are those the game ships in
// "DB/UserConfiguration.db" (the starter designs and decks a new player begins with), read in
// place from the packaged image by the configuration stores, so no player's own copy changes
// a match; MatchContent names that file.
//
// A row that cannot be used (a NULL name, a stat of another value type, a hero without its
// faction) is skipped with a logged warning; a database that lacks a table, or that cannot
// be opened, gives none with a logged error.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/basic/IProperty.h"
#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/ResourceLinks.h"

namespace kel::match {

// A unit, equipment or part.
struct ContentEntity {
    structure::Key id;
    structure::Key type;                // its unit, equipment or part type
    std::vector<structure::Key> slots;  // offered (units) or fitted (equipment, parts)
    std::vector<structure::Key> tags;
    std::vector<basic::IPropertyPtr> stats;  // Property<int> or Property<Key>
};

// A hero: its faction and the unit types of its deck slots, in slot order.
struct ContentHero {
    structure::Key id;
    structure::Key faction;
    std::vector<structure::Key> unitTypes;
};

class MatchContent {
public:
    // The packaged resource of the content database.
    static constexpr const char* kDatabase = "DB/UnitsParts.db";
    // The packaged resource of the shipped designs and decks.
    static constexpr const char* kConfigurationDatabase = "DB/UserConfiguration.db";

    // Puts the packaged content image in place in the writable data folder (replacing the
    // copy there, as every start of the game does), reads it and finds the packaged image of
    // the designs and decks.
    [[nodiscard]] static std::optional<MatchContent> Load();
    // Reads the content database (inside one Open and Close).
    [[nodiscard]] static std::optional<MatchContent> Read(db::sqlite::SqliteDatabase& a_db);

    [[nodiscard]] const std::vector<ContentEntity>& Units() const noexcept { return m_units; }
    [[nodiscard]] const std::vector<ContentEntity>& Equipment() const noexcept {
        return m_equipment;
    }
    [[nodiscard]] const std::vector<ContentEntity>& Parts() const noexcept { return m_parts; }
    [[nodiscard]] const std::vector<ContentHero>& Heroes() const noexcept { return m_heroes; }
    // The hero of the key (compared by hash); null without one.
    [[nodiscard]] const ContentHero* Hero(const structure::Key& a_id) const;

    // The file of the content database read (empty when read from a database given).
    [[nodiscard]] const std::string& DatabasePath() const noexcept { return m_databasePath; }
    // The packaged image of the designs and decks (empty when read from a database given).
    [[nodiscard]] const std::string& ConfigurationPath() const noexcept {
        return m_configurationPath;
    }

    // The entity as resource links, as the content readers give them: its "Parameter"
    // resource holds `a_typeProperty` (the type key) and "Slot.Resource" (the slots), its
    // "Stat" resource the stats; `a_parameters` are added to the parameters. Assets are the
    // caller's.
    [[nodiscard]] static resource::ResourceLinksPtr Links(
        const ContentEntity& a_entity, const structure::Key& a_typeProperty,
        const std::vector<basic::IPropertyPtr>& a_parameters = {});

private:
    std::vector<ContentEntity> m_units;
    std::vector<ContentEntity> m_equipment;
    std::vector<ContentEntity> m_parts;
    std::vector<ContentHero> m_heroes;
    std::string m_databasePath;
    std::string m_configurationPath;
};

}  // namespace kel::match
