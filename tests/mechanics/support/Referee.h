#pragma once
// The referee: an input system between a player's driver (a script or the computer player) and
// the player's real input system (a ForwardingInputSystem). It passes every query and command
// on, and records each
// command with the match state before and after it; the round system is given the referees,
// so the activations and turn endings it orders are recorded too. Commands issued while
// another is under way (the next player's activation inside the last command of a turn) are
// recorded with their depth, and the command they ran in is marked.
//
// A guard ends a runaway: past the limit of commands the referee refuses everything further
// (and says so), so a driver that loops fails its test instead of hanging it. The same refusal
// ends a match once it is over.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/Level.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/structure/StaticKey.h"
#include "mechanics/input/IInputSystem.h"
#include "mechanics/match/ForwardingInputSystem.h"
#include "mechanics/match/MatchGuard.h"
#include "mechanics/match/MatchState.h"
#include "mechanics/support/RulesOracle.h"

namespace matchtest {

// What every referee of a match shares: the match's book (the level, the sides, the commands
// counted, the activations, the limit and the end: once the end answers true the match is over
// and every further command is refused unrecorded), the recorded commands in the order they
// began and the state reader.
struct RefereeBook : kel::match::GuardBook {
    std::function<MatchState()> state;
    std::vector<CommandRecord> records;
    bool limitBreached = false;
    // "Completed" per player since its last activation, and the turns that broke the rule
    // "one Completed a turn, and the player is no longer active after it".
    std::map<std::string, int> completed;
    std::vector<std::string> turnFaults;
    int depth = 0;
    std::vector<std::size_t> open;  // the records under way, outermost first
};

class Referee : public kel::match::ForwardingInputSystem {
public:
    Referee(kel::game::input::IInputSystemPtr a_inner, std::shared_ptr<RefereeBook> a_book);

    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"Referee">());
    }

    void Activate() override;
    void Deactivate() override;
    void ResetActions() override;
    void JumpToNode(kel::game::map::NodeSlot* a_nodeSlot) override;
    void SelectNextNode(const kel::structure::Key& a_direction) override;
    void SelectNextUnit(const kel::structure::Key& a_direction) override;
    void BuildHero() override;
    void BuildUnit(const kel::structure::Key& a_unitType) override;
    void PerformAbility(const kel::game::capability::AbilityPtr& a_ability) override;
    void GenerateRad(std::int32_t a_rad) override;
    void Attack(const kel::game::crafting::WeaponPtr& a_weapon,
                const kel::game::unit::ActorPtr& a_targetActor) override;
    void Move(const kel::game::map::Path& a_path) override;
    void MoveAll() override;
    void LevelUpUnit() override;
    void SkipAction() override;

protected:
    // Counts the turn's "Completed", repeats it and notes a turn that broke the rule.
    void onInnerCompleted() override;

private:
    // Records the command (filled in by the caller's setup), runs it and records the state
    // after; refused without running past the guard's limit.
    void run(CommandRecord a_record, const std::function<void()>& a_command);
    [[nodiscard]] CommandRecord begin(Command a_command) const;

    std::shared_ptr<RefereeBook> m_book;
};

}  // namespace matchtest
