#pragma once
// ComputerMatch: one match of the computer against the computer on a MatchScene, as the
// simulator and the benchmark play it. Both sides are set up through ActionInputSystemFactory
// with a deck of the content; a seed varies the set-up only (each side's start Rad and the
// designs of its deck after the hero): the computer player draws no random numbers. The match
// ends when a hero is out of the battle or the first player's activations pass the round cap.
// Afterwards the units still standing are taken off the map and given back to the loader's
// pool, so the scene serves the next match as it served this one.
//
// Every command passes a MatchGuard in front of the side's input system, which checks what a
// release build can check cheaply after each command: no side's Rad is negative, no slot holds
// two units (no two units stand in one slot, and a unit's slot holds that unit), and the match
// ends within its command limit. A broken rule is a violation; past the limit, or once the
// match is over, the guards refuse every command, so a runaway ends instead of hanging.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/Level.h"
#include "battlefield/game/unit/Faction.h"
#include "core/basic/MetaType.h"
#include "core/structure/StaticKey.h"
#include "mechanics/match/ForwardingInputSystem.h"
#include "mechanics/match/MatchScene.h"

namespace kel::match {

// One side's set-up drawn from a match's seed: the designs of its deck after the hero and its
// start Rad.
struct SideSetup {
    std::vector<std::string> designs;
    std::int32_t startRad = 0;
};

// Both sides' set-ups from the seed, side 0 first: each a start Rad of 6 to 35 and one to three
// of the designs "Gunner", "Guard" and "Brute", in an order of the seed. Every device and every
// run draws the same set-ups from the same seed.
[[nodiscard]] std::vector<SideSetup> SeededSides(std::uint32_t a_seed);

struct ComputerMatchSetup {
    std::uint32_t seed = 1;
    int roundCap = 30;
    std::size_t commandLimit = 20000;
};

struct ComputerMatchResult {
    int rounds = 0;
    std::string winner;  // the player whose hero survived; empty at the round cap
    std::size_t commands = 0;
    std::uint64_t hash = 0;               // of the final state (MatchState)
    std::vector<std::string> violations;  // the guards'
};

// What the guards of one match share.
struct GuardBook {
    const game::map::Level* level = nullptr;
    std::vector<game::unit::FactionPtr> sides;
    std::size_t commands = 0;
    std::size_t limit = 0;                   // 0: none
    std::map<std::string, int> activations;  // per player id
    // Asked after every command; once true, the match is over.
    std::function<bool()> over;
    bool finished = false;
    std::vector<std::string> violations;
    // The slots the check after a command has seen so far; kept, so that the check allocates
    // nothing once it has seen the most units of the match.
    std::vector<const game::map::NodeSlot*> seenSlots;
};

class MatchGuard : public ForwardingInputSystem {
public:
    MatchGuard(game::input::IInputSystemPtr a_inner, std::shared_ptr<GuardBook> a_book)
        : ForwardingInputSystem(std::move(a_inner)), m_book(std::move(a_book)) {}

    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(structure::StaticKey<"MatchGuard">());
    }

    void Activate() override;
    void Deactivate() override;
    void ResetActions() override;
    void JumpToNode(game::map::NodeSlot* a_nodeSlot) override;
    void SelectNextNode(const structure::Key& a_direction) override;
    void SelectNextUnit(const structure::Key& a_direction) override;
    void BuildHero() override;
    void BuildUnit(const structure::Key& a_unitType) override;
    void PerformAbility(const game::capability::AbilityPtr& a_ability) override;
    void GenerateRad(std::int32_t a_rad) override;
    void Attack(const game::crafting::WeaponPtr& a_weapon,
                const game::unit::ActorPtr& a_targetActor) override;
    void Move(const game::map::Path& a_path) override;
    void MoveAll() override;
    void LevelUpUnit() override;
    void SkipAction() override;

private:
    // Runs the command unless the match is over or past its limit, then checks the rules.
    template <class Command>
    void run(const Command& a_command);
    void check() const;

    std::shared_ptr<GuardBook> m_book;
};

// Plays the match of the set-up on the scene.
[[nodiscard]] ComputerMatchResult PlayComputerMatch(MatchScene& a_scene,
                                                    const ComputerMatchSetup& a_setup);

}  // namespace kel::match
