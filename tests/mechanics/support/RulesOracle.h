#pragma once
// The referee's rules oracle: judges one recorded command by the states before and after it,
// from the rules of play alone (it shares nothing with the input system but the state record).
// A command is either refused, and nothing changed, or accepted, and then its preconditions
// held and the state changed by exactly its cost and effect. Two things may change in any
// command besides: the damage of an attack still pending (the target's armour drops or the
// target dies, the killer's side takes the bounty) and a turn change inside the command (the
// new active player's units get their points back and its side its income).

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "mechanics/match/MatchState.h"

namespace matchtest {

using kel::match::MatchState;
using kel::match::Place;

enum class Command {
    Activate,
    Deactivate,
    ResetActions,
    JumpToNode,
    SelectNextNode,
    SelectNextUnit,
    BuildHero,
    BuildUnit,
    PerformAbility,
    GenerateRad,
    Attack,
    Move,
    MoveAll,
    LevelUpUnit,
    SkipAction
};

[[nodiscard]] const char* CommandName(Command a_command);

struct CommandRecord {
    Command command = Command::SkipAction;
    std::string player;
    std::string selected;  // the selected unit before the command; empty for none
    // GenerateRad: the amount. BuildUnit: the configuration's Rad cost. LevelUpUnit: the unit's
    // Rad cost at the next level. PerformAbility: the ability's Rad cost.
    std::int32_t amount = 0;
    std::int32_t actionCost = 0;  // PerformAbility
    std::string target;           // Attack
    std::int32_t range = 0;       // Attack: the weapon's range
    std::vector<Place> path;      // Move
    int depth = 0;                // commands issued inside another recorded command
    bool hasNested = false;       // other recorded commands ran inside this one
    MatchState before;
    MatchState after;
};

// The map as the rules see it: lanes of nodes side by side, neighbours along a lane, and the
// sideways connections {lane a, node a, lane b, node b}.
struct OracleMap {
    int lanes = 3;
    int nodes = 5;
    int slots = 3;  // per node
    std::vector<std::array<int, 4>> connections;

    [[nodiscard]] bool Neighbours(const Place& a_a, const Place& a_b) const;
    // Along a lane the node difference; across lanes at one node index the lane difference;
    // else -1.
    [[nodiscard]] static int ConnectedDistance(const Place& a_a, const Place& a_b);
};

class RulesOracle {
public:
    explicit RulesOracle(OracleMap a_map) : m_map(std::move(a_map)) {}

    // Judges the record; returns its violations (also kept in Violations()).
    std::vector<std::string> Check(const CommandRecord& a_record);
    [[nodiscard]] const std::vector<std::string>& Violations() const noexcept {
        return m_violations;
    }

private:
    OracleMap m_map;
    std::map<std::string, std::string> m_pending;  // attack target -> attacking player
    std::vector<std::string> m_violations;
};

}  // namespace matchtest
