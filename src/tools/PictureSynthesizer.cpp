/*
 * Plans, paints and encodes generated placeholder-like pictures in three separate steps.
 * GamePictures reads names from the content, research and mission databases, adds names fixed in
 * code, and turns each into an order of address, motif, colour, size and variant. Paint draws one
 * order on a Canvas, background first and variant pips last, and hands over its RGBA bytes.
 * EncodePng wraps such bytes in a PNG. The order in which GamePictures adds pictures matters,
 * because the variant numbers, and so the pips drawn, come from running counts.
 */
#include "tools/PictureSynthesizer.h"

#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string_view>
#include <tuple>
#include <utility>

#include "content/ui/UIResourceController.h"
#include "headquarters/base/scenes/BaseRoomScenes.h"
#include "content/ui/scenes/UIDBScene.h"
#include "content/unit/Keys.h"

namespace vandrel::tools {

namespace {

using platform::Color;

struct Point {
    float x = 0.0F;
    float y = 0.0F;
};

// Pixels with simple filled shapes; coordinates are fractions of the side, y down.
class Canvas {
public:
    // Four bytes per pixel, row by row from the top, starting as zeros, which is fully
    // transparent. The size is widened before multiplying, so the product is not computed in int.
    explicit Canvas(int a_size)
        : m_size(a_size), m_rgba(static_cast<std::size_t>(a_size) * a_size * 4U, 0) {}

    // Every pixel counts as inside, so this replaces the whole canvas, alpha included, and has to
    // come before the other shapes.
    void Fill(Color a_color) {
        Shade([](float, float) { return true; }, a_color);
    }
    void Disc(Point a_centre, float a_radius, Color a_color) {
        Shade(
            [=](float a_x, float a_y) {
                // Squared distances are compared, which saves a square root per pixel; a point
                // exactly on the rim counts as inside.
                const float dx = a_x - a_centre.x;
                const float dy = a_y - a_centre.y;
                return dx * dx + dy * dy <= a_radius * a_radius;
            },
            a_color);
    }
    // All four edges are inclusive. The corners must be given in order: if a minimum exceeds its
    // maximum, no pixel passes and nothing is drawn.
    void Rect(Point a_min, Point a_max, Color a_color) {
        Shade(
            [=](float a_x, float a_y) {
                return a_x >= a_min.x && a_x <= a_max.x && a_y >= a_min.y && a_y <= a_max.y;
            },
            a_color);
    }
    // Even-odd rule.
    void Polygon(const std::vector<Point>& a_points, Color a_color) {
        // The points are captured by reference, which is sound because Shade finishes with the
        // test before it returns.
        Shade(
            [&a_points](float a_x, float a_y) {
                bool inside = false;
                // j trails i by one and starts at the last point, so the closing edge is tested
                // too and callers need not repeat the first point. With no points the loop body
                // does not run and nothing is inside.
                for (std::size_t i = 0, j = a_points.size() - 1; i < a_points.size(); j = i++) {
                    const Point& p = a_points[i];
                    const Point& q = a_points[j];
                    // An edge counts when its ends lie on different sides of the pixel's height
                    // and it crosses to the right of the pixel. The first half must stay first: it
                    // rejects horizontal edges, for which the division would be by zero. Using the
                    // same strict comparison for both ends also makes a shared corner count
                    // consistently for its two edges.
                    if ((p.y > a_y) != (q.y > a_y) &&
                        a_x < (q.x - p.x) * (a_y - p.y) / (q.y - p.y) + p.x) {
                        inside = !inside;
                    }
                }
                return inside;
            },
            a_color);
    }
    // A star of the points' count, between the two radii, its first point up.
    void Star(Point a_centre, int a_points, float a_outer, float a_inner, Color a_color) {
        std::vector<Point> corners;
        // Outer and inner corners alternate, so a star of 5 points has 10 corners, 36 degrees
        // apart. At i = 0 the angle is minus a quarter turn, which is up because y grows
        // downwards.
        for (int i = 0; i < a_points * 2; ++i) {
            const float radius = (i % 2 == 0) ? a_outer : a_inner;
            const float angle =
                std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(a_points) -
                std::numbers::pi_v<float> / 2.0F;
            corners.push_back(
                {a_centre.x + radius * std::cos(angle), a_centre.y + radius * std::sin(angle)});
        }
        Polygon(corners, a_color);
    }

    // Callable on an expiring canvas only, since it moves the buffer out instead of copying it;
    // the canvas has no pixels to draw on afterwards.
    [[nodiscard]] std::vector<std::uint8_t> Pixels() && { return std::move(m_rgba); }

private:
    // The one place that writes pixels; each shape passes its own inside test. A pixel that passes
    // is overwritten, not blended, so later shapes cover earlier ones and edges are not smoothed.
    void Shade(const std::function<bool(float, float)>& a_inside, Color a_color) {
        const auto channel = [](float a_value) {
            // Clamping comes before the conversion, so a channel above 1 becomes 255 instead of
            // wrapping round; 0.5 gives 127.5, which rounds to 128.
            return static_cast<std::uint8_t>(std::lround(std::clamp(a_value, 0.0F, 1.0F) * 255.0F));
        };
        const float side = static_cast<float>(m_size);
        for (int y = 0; y < m_size; ++y) {
            for (int x = 0; x < m_size; ++x) {
                // The test uses the pixel's centre: on a side of 4 pixels, column 0 is tested at
                // 0.125 and column 3 at 0.875. This keeps a shape's proportions the same at every
                // size.
                if (!a_inside((static_cast<float>(x) + 0.5F) / side,
                              (static_cast<float>(y) + 0.5F) / side)) {
                    continue;
                }
                const std::size_t at = (static_cast<std::size_t>(y) * m_size + x) * 4U;
                m_rgba[at] = channel(a_color.r);
                m_rgba[at + 1] = channel(a_color.g);
                m_rgba[at + 2] = channel(a_color.b);
                m_rgba[at + 3] = channel(a_color.a);
            }
        }
    }

    int m_size;
    std::vector<std::uint8_t> m_rgba;
};

// Darkens for factors below 1. The result is opaque whatever alpha came in.
Color Scaled(Color a_color, float a_factor) {
    return {a_color.r * a_factor, a_color.g * a_factor, a_color.b * a_factor, 1.0F};
}

// Moves each channel 55% of the way to white, so 0.2 becomes 0.2 + 0.8 * 0.55 = 0.64, and a full
// channel stays full. The result is opaque.
Color Lighter(Color a_color) {
    return {a_color.r + (1.0F - a_color.r) * 0.55F, a_color.g + (1.0F - a_color.g) * 0.55F,
            a_color.b + (1.0F - a_color.b) * 0.55F, 1.0F};
}

// Draws over whatever the canvas holds, using the given colour with a lighter and a darker shade
// of it. Within a case the order of calls is the stacking order: a detail drawn before its body
// would be hidden. The shapes mostly end above the pips' rows at 0.82 and 0.90.
void PaintMotif(Canvas& a_canvas, Motif a_motif, Color a_color) {
    const Color light = Lighter(a_color);
    const Color dark = Scaled(a_color, 0.5F);
    switch (a_motif) {
        case Motif::Hero:
            a_canvas.Star({0.5F, 0.47F}, 5, 0.36F, 0.15F, a_color);
            a_canvas.Disc({0.5F, 0.49F}, 0.09F, light);
            break;
        case Motif::Heavy:
            a_canvas.Rect({0.16F, 0.46F}, {0.84F, 0.72F}, a_color);
            a_canvas.Disc({0.5F, 0.44F}, 0.16F, light);
            a_canvas.Rect({0.5F, 0.40F}, {0.88F, 0.48F}, light);
            a_canvas.Rect({0.16F, 0.70F}, {0.84F, 0.78F}, dark);
            break;
        case Motif::Light:
            // The third corner lies at 0.62, above the two lower tips at 0.78, which cuts a notch
            // into the base and makes an arrowhead.
            a_canvas.Polygon({{0.5F, 0.14F}, {0.82F, 0.78F}, {0.5F, 0.62F}, {0.18F, 0.78F}},
                             a_color);
            a_canvas.Disc({0.5F, 0.52F}, 0.06F, light);
            break;
        case Motif::Troop:
            for (const float x : {0.26F, 0.5F, 0.74F}) {
                a_canvas.Disc({x, 0.34F}, 0.08F, light);
                a_canvas.Rect({x - 0.08F, 0.45F}, {x + 0.08F, 0.74F}, a_color);
            }
            break;
        case Motif::Weapon:
            a_canvas.Polygon({{0.70F, 0.14F}, {0.80F, 0.24F}, {0.36F, 0.68F}, {0.26F, 0.58F}},
                             light);
            a_canvas.Polygon({{0.20F, 0.54F}, {0.40F, 0.74F}, {0.34F, 0.80F}, {0.14F, 0.60F}},
                             a_color);
            a_canvas.Disc({0.20F, 0.74F}, 0.06F, a_color);
            break;
        case Motif::Armor:
            a_canvas.Polygon(
                {{0.20F, 0.20F}, {0.80F, 0.20F}, {0.80F, 0.50F}, {0.50F, 0.82F}, {0.20F, 0.50F}},
                a_color);
            a_canvas.Polygon({{0.50F, 0.26F}, {0.72F, 0.26F}, {0.72F, 0.50F}, {0.50F, 0.74F}},
                             light);
            break;
        case Motif::Item:
            a_canvas.Polygon({{0.5F, 0.14F}, {0.80F, 0.46F}, {0.5F, 0.80F}, {0.20F, 0.46F}},
                             a_color);
            a_canvas.Polygon({{0.5F, 0.24F}, {0.66F, 0.46F}, {0.5F, 0.56F}, {0.34F, 0.46F}}, light);
            break;
        case Motif::Set:
            // The radii are nearly equal, so the star comes out as a slightly toothed disc, and
            // the dark and light discs make its hub.
            a_canvas.Star({0.5F, 0.48F}, 6, 0.34F, 0.30F, a_color);
            a_canvas.Disc({0.5F, 0.48F}, 0.16F, dark);
            a_canvas.Disc({0.5F, 0.48F}, 0.08F, light);
            break;
        case Motif::Faction:
            a_canvas.Disc({0.5F, 0.5F}, 0.40F, a_color);
            a_canvas.Disc({0.5F, 0.5F}, 0.28F, dark);
            a_canvas.Star({0.5F, 0.5F}, 4, 0.24F, 0.08F, light);
            break;
        case Motif::Ability:
            a_canvas.Star({0.5F, 0.46F}, 8, 0.36F, 0.18F, a_color);
            a_canvas.Disc({0.5F, 0.46F}, 0.12F, light);
            break;
        case Motif::Increase:
        case Motif::Decrease: {
            const bool up = a_motif == Motif::Increase;
            // Decrease mirrors the arrow about y = 0.46: the tip moves from 0.14 to 0.78, while
            // the head's base stays at 0.46. One set of coordinates thus serves both directions.
            const auto y = [up](float a_y) { return up ? a_y : 0.92F - a_y; };
            a_canvas.Polygon({{0.5F, y(0.14F)}, {0.82F, y(0.46F)}, {0.18F, y(0.46F)}}, a_color);
            // Mirroring swaps top and bottom, 0.44 and 0.78 becoming 0.48 and 0.14, so the smaller
            // value is picked for the top edge; Rect draws nothing when they are reversed. The
            // 0.02 overlap with the head avoids a gap.
            a_canvas.Rect({0.38F, std::min(y(0.44F), y(0.78F))},
                          {0.62F, std::max(y(0.44F), y(0.78F))}, a_color);
            break;
        }
        case Motif::Icon:
            a_canvas.Disc({0.5F, 0.46F}, 0.34F, a_color);
            a_canvas.Disc({0.5F, 0.46F}, 0.22F, dark);
            break;
    }
}

// The pips along the bottom edge: a row of 1 to 6 for the variant, and above it one pip for
// each six before it.
void PaintPips(Canvas& a_canvas, int a_variant, Color a_color) {
    constexpr int kRow = 6;
    const auto row = [&a_canvas, a_color](int a_count, float a_y) {
        const float gap = 0.11F;
        // Centres the row: 3 pips start at 0.5 - 0.11 = 0.39 and end at 0.61, while a single pip
        // sits at 0.5.
        const float first = 0.5F - gap * static_cast<float>(a_count - 1) / 2.0F;
        for (int i = 0; i < a_count; ++i) {
            a_canvas.Disc({first + gap * static_cast<float>(i), a_y}, 0.035F, a_color);
        }
    };
    const int variant = std::max(a_variant, 0);
    // Variant 0 shows one pip and variant 5 shows six. Variant 8 shows 8 % 6 + 1 = 3 pips here and
    // 8 / 6 = 1 above. Negative variants are drawn as 0.
    row(variant % kRow + 1, 0.90F);
    if (variant >= kRow) {
        row(variant / kRow, 0.82F);
    }
}

// The UI icons' own motifs; the others are plain icons.
Motif IconMotif(std::string_view a_icon) {
    // The two prefixes are tested before the table, so they match whole families of names, while
    // the table needs the exact name.
    if (a_icon.starts_with("Mission.Gain")) {
        return Motif::Increase;
    }
    if (a_icon.starts_with("Mission.Pain")) {
        return Motif::Decrease;
    }
    // Built on the first call that gets this far and kept. The views used as keys stay valid
    // because they point at string literals.
    static const std::map<std::string_view, Motif> motifs = {
        {"UI.Attack", Motif::Weapon},   {"UI.Ability", Motif::Ability}, {"UI.Add", Motif::Increase},
        {"UI.Delete", Motif::Decrease}, {"UI.BuildUnit", Motif::Troop}, {"UI.Move", Motif::Light},
        {"UI.Mount", Motif::Armor},     {"UI.Modify", Motif::Item},     {"UI.Save", Motif::Set},
    };
    const auto found = motifs.find(a_icon);
    return found != motifs.end() ? found->second : Motif::Icon;
}

// The rows of a query's first column (a text) and its second (a text or none).
using Rows = std::vector<std::pair<std::string, std::string>>;

// Owns one read-only database connection and remembers its first failure. After a failure, further
// queries return no rows, so a caller can run several and check Error once, but must do so before
// relying on the rows.
class Reader {
public:
    explicit Reader(const std::filesystem::path& a_path) {
        // Read-only mode also means that a missing file is an error and is not created as an empty
        // database.
        if (sqlite3_open_v2(a_path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite normally leaves a handle even when opening fails, and the message is read
            // from it; there is none when it could not allocate one.
            m_error = "cannot open " + a_path.string() + ": " +
                      (m_db != nullptr ? sqlite3_errmsg(m_db) : "out of memory");
        }
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    // The handle must be closed even after a failed open; closing a null one does nothing. Copying
    // is deleted because two copies would close the same handle.
    ~Reader() { sqlite3_close(m_db); }

    // Returns the rows in the query's order. If stepping fails midway, the rows read so far are
    // still returned and Error is set, so a non-empty result is no proof of success.
    Rows Query(const char* a_sql) {
        Rows rows;
        if (!m_error.empty()) {
            return rows;
        }
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, a_sql, -1, &statement, nullptr) != SQLITE_OK) {
            m_error = std::string("cannot read the content: ") + sqlite3_errmsg(m_db);
            return rows;
        }
        const auto text = [statement](int a_column) {
            const unsigned char* value = sqlite3_column_text(statement, a_column);
            // A NULL column has no text pointer and becomes an empty string, as does a second
            // column the query does not have.
            return value != nullptr ? std::string(reinterpret_cast<const char*>(value))
                                    : std::string();
        };
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            // Rows whose first column is NULL, a number or a blob are skipped, since the first
            // column becomes part of a picture's address. The type is asked for before the text is
            // read, because reading the text may convert the value.
            if (sqlite3_column_type(statement, 0) == SQLITE_TEXT) {
                rows.emplace_back(text(0), sqlite3_column_count(statement) > 1 ? text(1) : "");
            }
        }
        if (step != SQLITE_DONE) {
            // The message is copied before the statement is finalized, while it still describes
            // this failure.
            m_error = std::string("cannot read the content: ") + sqlite3_errmsg(m_db);
        }
        sqlite3_finalize(statement);
        return rows;
    }

    [[nodiscard]] const std::string& Error() const noexcept { return m_error; }

private:
    sqlite3* m_db = nullptr;
    std::string m_error;
};

// The order by rowid is significant: GamePictures gives roles by a unit's position within its
// faction. The inner join leaves out a unit whose key has no row in UnitKey.
constexpr const char* kUnits =
    "SELECT k.Name FROM Unit AS u JOIN UnitKey AS k ON k.Hash = u.UnitKey ORDER BY u.rowid";
constexpr const char* kEquipment =
    "SELECT k.Name, t.Name FROM Equipment AS e JOIN EquipmentKey AS k ON k.Hash = e.EquipmentKey "
    "JOIN EquipmentTypeKey AS t ON t.Hash = e.EquipmentTypeKey ORDER BY e.rowid";
constexpr const char* kHeroes =
    "SELECT k.Name, t.Name FROM Hero AS h JOIN HeroKey AS k ON k.Hash = h.HeroKey "
    "JOIN HeroTypeKey AS t ON t.Hash = h.HeroTypeKey ORDER BY h.rowid";
// DISTINCT because many rows may name the same set, and each set needs one icon.
constexpr const char* kSets =
    "SELECT DISTINCT s.Value FROM Stat AS s JOIN StatKey AS k ON k.Hash = s.StatKey "
    "WHERE k.Name = 'Set' ORDER BY s.rowid";
constexpr const char* kAbilityCards =
    "SELECT DISTINCT s.Value FROM AbilityModuleStats AS s JOIN StatKey AS k ON k.Hash = "
    "s.StatKey WHERE k.Name = 'Sprite' ORDER BY s.rowid";

// The research databases beside the content database: each research's card (named by its
// "CraftingCardSprite" stat) and the icons of the research types (its "Icon" stat).
constexpr std::array kResearchDatabases = {"CouncilResearch.db", "VuzuResearch.db"};
constexpr const char* kResearchCards =
    "SELECT s.Value FROM Stat AS s JOIN StatKey AS k ON k.Hash = s.StatKey "
    "WHERE k.Name = 'CraftingCardSprite' ORDER BY s.rowid";
constexpr const char* kResearchIcons =
    "SELECT DISTINCT s.Value FROM Stat AS s JOIN StatKey AS k ON k.Hash = s.StatKey "
    "WHERE k.Name = 'Icon' ORDER BY s.rowid";
// The missions database beside it: the pictures its missions name ("DetailSprite" stats).
constexpr const char* kMissionDatabase = "Missions.db";
constexpr const char* kMissionPictures =
    "SELECT DISTINCT s.Value FROM Stat AS s JOIN StatKey AS k ON k.Hash = s.StatKey "
    "WHERE k.Name = 'DetailSprite' ORDER BY s.rowid";
// The mission types the mission map shows each faction's own picture for.
constexpr std::array kMissionTypes = {"Story", "Multiplayer", "Hotseat", "Wave"};

// The effect types, signs and sizes of the generated ability cards (AbilityResourceGenerator):
// "Ability" + type + sign + size, and "Ability.FireProjectile" + size.
constexpr std::array kEffectTypes = {
    "ActionDamageRange", "DamageRange", "ActionArmor", "Damage", "Range", "Action", "RadGain"};
constexpr std::array kSizes = {"Low", "Medium", "High"};

}  // namespace

// Returns the orders in the order they were added. On a failed read it sets a_error and returns an
// empty list, dropping what was collected. Success always includes the pictures named in code, so
// an empty list means failure; a_error is left untouched on success.
std::vector<PictureOrder> GamePictures(const std::filesystem::path& a_contentDatabase,
                                       std::string& a_error) {
    std::map<std::string, Color, std::less<>> factions;
    for (const auto& [name, color] : ui::scenes::UIDBColors()) {
        factions.emplace(name, color);
    }
    const Color neutral = {0.20F, 0.78F, 0.86F, 1.0F};
    // The colour of the faction the key's first part names; the neutral one for others.
    const auto colorOf = [&factions, neutral](std::string_view a_name) {
        // A name without a dot is looked up whole, since find then gives npos and substr takes
        // everything. "Council.Gladius" is looked up as "Council".
        const auto found = factions.find(a_name.substr(0, a_name.find('.')));
        return found != factions.end() ? found->second : neutral;
    };
    // Collects the result; add below is the one way in, so no picture escapes the variant count.
    std::vector<PictureOrder> orders;
    // The pictures so far of each motif, colour and size.
    std::map<std::tuple<Motif, float, float, float, int>, int> drawn;
    const auto add = [&orders, &drawn](std::string a_address, Motif a_motif, Color a_color,
                                       int a_size) {
        // Takes the count, then raises it, so the first picture of a combination is variant 0.
        // Pictures alike in motif, colour and size differ by their pips alone. The count runs
        // across all sources: adding or moving one picture can renumber later ones with the same
        // combination.
        const int variant = drawn[{a_motif, a_color.r, a_color.g, a_color.b, a_size}]++;
        orders.push_back({std::move(a_address), a_motif, a_color, a_size, variant});
    };

    Reader reader(a_contentDatabase);
    // A faction's unit types come hero, heavy, light, troop.
    std::map<std::string, int, std::less<>> seen;
    constexpr std::array kRoles = {Motif::Hero, Motif::Heavy, Motif::Light, Motif::Troop};
    for (const auto& [unit, unused] : reader.Query(kUnits)) {
        const std::string faction = unit.substr(0, unit.find('.'));
        // Positions past the fourth stay at the last role. A faction's fifth unit gets index
        // min(4, 3) = 3, so it is a Troop; if no other faction shares the colour it is variant 1,
        // drawn with two pips.
        const int index = std::min(seen[faction]++, static_cast<int>(kRoles.size()) - 1);
        const Motif role = kRoles.at(static_cast<std::size_t>(index));
        add(unit + ".BuildCardSprite", role, colorOf(unit), kCardSize);
        add(unit + ".TypeIcon", role, colorOf(unit), kIconSize);
    }
    for (const auto& faction : {unit::Keys::Faction().Council, unit::Keys::Faction().Vuzu}) {
        add(faction.FullPath() + ".TypeIcon", Motif::Faction, colorOf(faction.FullPath()),
            kIconSize);
    }
    for (const auto& [equipment, type] : reader.Query(kEquipment)) {
        const Motif motif = type == "Weapon"  ? Motif::Weapon
                            : type == "Armor" ? Motif::Armor
                                              : Motif::Item;
        add(equipment + ".CraftingCardSprite", motif, colorOf(equipment), kCardSize);
    }
    for (const auto& [set, unused] : reader.Query(kSets)) {
        add(set + ".SetIcon", Motif::Set, colorOf(set), kIconSize);
    }
    for (const auto& [hero, faction] : reader.Query(kHeroes)) {
        // Here the query's second column supplies the colour, not the hero's own name as with
        // units and equipment.
        add(hero + ".CardSprite", Motif::Hero, colorOf(faction), kCardSize);
        add(hero + ".DetailSprite", Motif::Hero, colorOf(faction), kDetailSize);
    }
    for (const auto& [card, unused] : reader.Query(kAbilityCards)) {
        add(card + ".AbilityCardSprite", Motif::Ability, colorOf(card), kCardSize);
    }
    // One check covers all the queries above, because the reader keeps its first error and answers
    // later queries with no rows.
    if (!reader.Error().empty()) {
        a_error = reader.Error();
        return {};
    }
    // The other databases are looked for in the same folder. For a bare file name the parent path
    // is empty, and they are found relative to the working directory.
    const std::filesystem::path folder = a_contentDatabase.parent_path();
    std::vector<std::string> researchIcons;
    for (const char* database : kResearchDatabases) {
        Reader research(folder / database);
        for (const auto& [card, unused] : research.Query(kResearchCards)) {
            add(card + ".CraftingCardSprite", Motif::Increase, colorOf(card), kCardSize);
        }
        for (const auto& [icon, unused] : research.Query(kResearchIcons)) {
            // DISTINCT removes repeats within one database only, and both may name the same icon.
            // A repeat would order the same address twice and use up a variant, so icons are
            // gathered here and added after the loop, in order of first appearance.
            if (std::find(researchIcons.begin(), researchIcons.end(), icon) ==
                researchIcons.end()) {
                researchIcons.push_back(icon);
            }
        }
        if (!research.Error().empty()) {
            a_error = research.Error();
            return {};
        }
    }
    for (const std::string& icon : researchIcons) {
        add(icon + ".Icon", Motif::Icon, neutral, kIconSize);
    }
    for (const auto& faction : {unit::Keys::Faction().Council, unit::Keys::Faction().Vuzu}) {
        // Four pictures per faction share motif, colour and size, so their pips tell the mission
        // types apart.
        for (const char* type : kMissionTypes) {
            add(faction.FullPath() + ".Mission." + type + ".DetailSprite", Motif::Faction,
                colorOf(faction.FullPath()), kDetailSize);
        }
    }
    Reader missions(folder / kMissionDatabase);
    for (const auto& [picture, unused] : missions.Query(kMissionPictures)) {
        add(picture + ".DetailSprite", Motif::Icon, neutral, kDetailSize);
    }
    if (!missions.Error().empty()) {
        a_error = missions.Error();
        return {};
    }
    for (const char* size : kSizes) {
        add(std::string("Ability.FireProjectile.") + size + ".AbilityCardSprite", Motif::Ability,
            neutral, kCardSize);
    }
    // Gives 7 types * 2 signs * 3 sizes = 42 cards, such as
    // "Ability.Damage.Increase.Low.AbilityCardSprite". Both signs use the neutral colour, but
    // their motifs differ, so each sign has its own run of variants.
    for (const char* type : kEffectTypes) {
        for (const char* sign : {"Increase", "Decrease"}) {
            for (const char* size : kSizes) {
                add(std::string("Ability.") + type + "." + sign + "." + size + ".AbilityCardSprite",
                    std::string_view(sign) == "Increase" ? Motif::Increase : Motif::Decrease,
                    neutral, kCardSize);
            }
        }
    }
    std::vector<std::string> icons;
    for (const auto& set :
         {ui::UIResourceController::CraftingIcons(), ui::UIResourceController::MapIcons(),
          ui::UIResourceController::BaseIcons(), ui::UIResourceController::GameIcons()}) {
        for (const auto& icon : set) {
            // The icon sets may overlap, so each path is kept once, at its first place; the
            // setting names below are merged under the same rule.
            if (std::find(icons.begin(), icons.end(), icon.FullPath()) == icons.end()) {
                icons.push_back(icon.FullPath());
            }
        }
    }
    for (const std::string& setting : base::scenes::HeadquarterSettingIds()) {
        if (std::find(icons.begin(), icons.end(), setting) == icons.end()) {
            icons.push_back(setting);
        }
    }
    for (const std::string& icon : icons) {
        // The UI icons share one fixed yellow instead of a faction's colour, so they are numbered
        // apart from the neutral research icons of the same motif and size.
        add(icon + ".UIIcon", IconMotif(icon), {0.95F, 0.80F, 0.22F, 1.0F}, kIconSize);
    }
    return orders;
}

// Works from the order alone, so equal orders give equal pixels. The result is size * size * 4
// bytes, the layout EncodePng expects when given the size as both width and height.
std::vector<std::uint8_t> Paint(const PictureOrder& a_order) {
    Canvas canvas(a_order.size);
    canvas.Fill(Scaled(a_order.color, 0.22F));
    // The slightly brighter panel leaves a darker frame 4% wide. It has to follow the fill and
    // precede the motif, as each step overwrites the one before.
    canvas.Rect({0.04F, 0.04F}, {0.96F, 0.96F}, Scaled(a_order.color, 0.32F));
    PaintMotif(canvas, a_order.motif, a_order.color);
    PaintPips(canvas, a_order.variant, Lighter(a_order.color));
    return std::move(canvas).Pixels();
}

// Returns an empty vector when a side is not positive, the byte count does not match the sides, or
// compression fails; callers must check for that before writing a file.
std::vector<std::uint8_t> EncodePng(int a_width, int a_height,
                                    const std::vector<std::uint8_t>& a_rgba) {
    if (a_width <= 0 || a_height <= 0 ||
        a_rgba.size() != static_cast<std::size_t>(a_width) * a_height * 4U) {
        return {};
    }
    const std::size_t row = static_cast<std::size_t>(a_width) * 4U;
    std::vector<std::uint8_t> raw;
    // PNG puts a filter byte before each row, hence row + 1: a picture of 2 by 2 pixels takes (8 +
    // 1) * 2 = 18 bytes before compression.
    raw.reserve((row + 1U) * static_cast<std::size_t>(a_height));
    for (int y = 0; y < a_height; ++y) {
        raw.push_back(0);  // no filter
        const auto begin = a_rgba.begin() + static_cast<std::ptrdiff_t>(row * y);
        raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
    }
    // packedSize is passed both ways: it goes in as the buffer's capacity, the worst case for this
    // input, and comes back as the length used. Without the later resize the image data would
    // carry trailing unused bytes.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        return {};
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // PNG stores its integers with the most significant byte first, whatever the machine's own
    // order; 256 is written as 0, 0, 1, 0.
    const auto big = [](std::vector<std::uint8_t>& a_out, std::uint32_t a_value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            a_out.push_back(static_cast<std::uint8_t>(a_value >> shift));
        }
    };
    // Appends one chunk: length, type, data, checksum. The length counts the data alone, while the
    // checksum covers type and data, which is why those two are joined in body first. The type
    // must have four characters.
    const auto chunk = [&png, &big](const char* a_type, const std::vector<std::uint8_t>& a_data) {
        big(png, static_cast<std::uint32_t>(a_data.size()));
        std::vector<std::uint8_t> body(a_type, a_type + 4);
        body.insert(body.end(), a_data.begin(), a_data.end());
        png.insert(png.end(), body.begin(), body.end());
        big(png,
            static_cast<std::uint32_t>(crc32(0L, body.data(), static_cast<uInt>(body.size()))));
    };
    std::vector<std::uint8_t> header;
    big(header, static_cast<std::uint32_t>(a_width));
    big(header, static_cast<std::uint32_t>(a_height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no interlace
    // The format requires the header first and the end chunk last. The header's data is 4 + 4 + 5
    // = 13 bytes, and the end chunk has none, so its length is 0 and its checksum covers just the
    // type.
    chunk("IHDR", header);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return png;
}

}  // namespace vandrel::tools
