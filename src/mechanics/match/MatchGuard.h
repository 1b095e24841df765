#pragma once
// MatchGuard: the check in front of a side's input system that a release build can afford after
// every command: no side's Rad is negative, no slot holds two units (no two units stand in one
// slot, and a unit's slot holds that unit), and the match ends within its command limit. A broken
// rule is a violation in the book; past the limit, or once the match is over, the guards refuse
// every command, so a runaway ends instead of hanging.
//
// GuardBook is what the guards of one match share, and what the match's result is read from
// (MatchSetUp.h): the level and the sides, the commands counted, the activations per player,
// how the rounds are counted and the end condition, asked after every command.

#include <cstddef>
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

namespace kel::match {

struct GuardBook {
    virtual ~GuardBook() = default;
    GuardBook() = default;
    GuardBook(const GuardBook&) = delete;
    GuardBook& operator=(const GuardBook&) = delete;

    const game::map::Level* level = nullptr;
    std::vector<game::unit::FactionPtr> sides;  // side 0 first
    std::size_t commands = 0;
    std::size_t limit = 0;                   // 0: none
    std::map<std::string, int> activations;  // per player id
    // Counts the match's rounds now.
    std::function<int()> countRounds;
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

protected:
    // Counts an activation, runs the command unless the match is over or past its limit, then
    // checks the rules and asks for the end.
    void forward(InputCommand a_command, const std::function<void()>& a_pass) override;

private:
    void check() const;

    std::shared_ptr<GuardBook> m_book;
};

}  // namespace kel::match
