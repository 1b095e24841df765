#pragma once
// MatchState: what a match is at one moment, for traces, hashes and the referee of the tests:
// the living built units of every side with where they stand (lane, node and slot index),
// armour, points, level and Rad cost, every occupied slot of the map with its occupant, each
// side's Rad and the active player. Capture reads it off the level and the sides; Hash is a
// 64-bit FNV-1a over ToText, so two runs agree exactly when their texts do.

#include <cstdint>
#include <string>
#include <vector>

#include "battlefield/game/map/Level.h"
#include "battlefield/game/unit/Faction.h"

namespace kel::match {

// A slot of the map: lane index, node index (-1 the lane's begin entry, the node count its end
// entry) and slot index; -1 everywhere for none.
struct Place {
    int lane = -1;
    int node = -1;
    int slot = -1;

    [[nodiscard]] bool IsNone() const noexcept { return lane < 0; }
    friend bool operator==(const Place&, const Place&) = default;
    friend auto operator<=>(const Place&, const Place&) = default;
};

struct UnitState {
    std::string id;
    std::string owner;
    bool hero = false;
    Place place;
    std::int32_t armour = 0;
    std::int32_t points = 0;     // remaining this round
    std::int32_t maxPoints = 0;  // per round
    std::int32_t level = 0;
    std::int32_t radCost = 0;  // at the current level
    friend bool operator==(const UnitState&, const UnitState&) = default;
};

struct SlotState {
    Place place;
    std::string unit;
    friend bool operator==(const SlotState&, const SlotState&) = default;
};

struct FactionState {
    std::string id;
    std::int32_t rad = 0;
    friend bool operator==(const FactionState&, const FactionState&) = default;
};

struct MatchState {
    std::vector<FactionState> factions;  // in the order given to Capture
    std::vector<UnitState> units;        // side by side, each in order of building
    std::vector<SlotState> slots;        // occupied slots in map order
    std::string active;                  // the active player's id; empty for none

    [[nodiscard]] const UnitState* Unit(const std::string& a_id) const;
    [[nodiscard]] const FactionState* Faction(const std::string& a_id) const;
    // One line per side, unit and occupied slot, then the active player.
    [[nodiscard]] std::string ToText() const;
    [[nodiscard]] std::uint64_t Hash() const;
    friend bool operator==(const MatchState&, const MatchState&) = default;
};

// The place of the slot in the level; none for a slot outside it or none.
[[nodiscard]] Place PlaceOf(const game::map::Level& a_level, const game::map::NodeSlot* a_slot);

// The state of the level with the sides; the active player's id as given.
[[nodiscard]] MatchState Capture(const game::map::Level& a_level,
                                 const std::vector<game::unit::FactionPtr>& a_factions,
                                 const std::string& a_active);

// The hash as 16 lower-case hex digits.
[[nodiscard]] std::string HexHash(std::uint64_t a_hash);

}  // namespace kel::match
