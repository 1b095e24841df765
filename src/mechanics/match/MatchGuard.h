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
    void run(const std::function<void()>& a_command);
    void check() const;

    std::shared_ptr<GuardBook> m_book;
};

}  // namespace kel::match
