#pragma once
// MatchContent: what a headless match reads of the content database "DB/UnitsParts.db": the
// units, equipment and parts with their type, slots and stats, the ready-made designs
// ("DefaultUnitConfiguration" with its "UnitMount" rows) and the decks ("DeckConfiguration"
// with its "DeckUnit" rows). Keys are named by the stored names (the content tool checked
// that every key table's hash is its name's). Everything comes back in row order.
//
// A row that cannot be used (a NULL name, a stat of another value type, a mount of a design
// that does not exist) is skipped with a logged warning; a database that lacks a table, or
// that cannot be opened, gives none with a logged error.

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
    structure::Key type;                     // its unit, equipment or part type
    std::vector<structure::Key> slots;       // offered (units) or fitted (equipment, parts)
    std::vector<basic::IPropertyPtr> stats;  // Property<int> or Property<Key>
};

// A ready-made unit configuration: its id is its name's key.
struct ContentDesign {
    structure::Key id;
    std::string name;
    structure::Key unitType;
    std::vector<std::pair<structure::Key, structure::Key>> equipment;  // {slot, equipment}
};

// A deck: its designs in deck order, the hero's among them.
struct ContentDeck {
    structure::Key id;
    std::string name;
    structure::Key hero;  // the id of the hero's design
    std::vector<structure::Key> designs;
};

class MatchContent {
public:
    // The packaged resource of the content database.
    static constexpr const char* kDatabase = "DB/UnitsParts.db";

    // Puts the packaged image in place in the writable data folder (replacing the copy
    // there, as every start of the game does) and reads it.
    [[nodiscard]] static std::optional<MatchContent> Load();
    // Reads the database (inside one Open and Close).
    [[nodiscard]] static std::optional<MatchContent> Read(db::sqlite::SqliteDatabase& a_db);

    [[nodiscard]] const std::vector<ContentEntity>& Units() const noexcept { return m_units; }
    [[nodiscard]] const std::vector<ContentEntity>& Equipment() const noexcept {
        return m_equipment;
    }
    [[nodiscard]] const std::vector<ContentEntity>& Parts() const noexcept { return m_parts; }
    [[nodiscard]] const std::vector<ContentDesign>& Designs() const noexcept { return m_designs; }
    [[nodiscard]] const std::vector<ContentDeck>& Decks() const noexcept { return m_decks; }

    // The design or deck of the id; null without one.
    [[nodiscard]] const ContentDesign* Design(const structure::Key& a_id) const;
    [[nodiscard]] const ContentDeck* Deck(const structure::Key& a_id) const;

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
    std::vector<ContentDesign> m_designs;
    std::vector<ContentDeck> m_decks;
};

}  // namespace kel::match
