#pragma once
// IInputSystem: everything one player can do during a match, one object per player. The
// in-game UI, the computer player and the networked input system drive the match only through
// it. Queries come first (cursor, selection, side, action points), then the commands.
//
// No command raises an error to its caller: a refused command changes nothing (at most it
// logs), so callers re-read the action points (CurrentAction) instead of a result. Commands run
// synchronously on the main thread; the signals they emit run their slots before they return,
// so a command can end the turn and start the next player's turn before it returns.
//
// It extends what the battlefield reads of an input system (unit::IInputSystem: CurrentActor,
// Player), so the weapon selection works with every implementation.

#include <cstdint>
#include <memory>

#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/IInputSystem.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "mechanics/abilities/Ability.h"

namespace kel::game::unit::engine {
class ActorController;
}

namespace kel::game::input {

class IInputSystem : public unit::IInputSystem {
public:
    // 1. The lane of the node cursor; none outside the level.
    [[nodiscard]] virtual map::Lane* CurrentLane() const = 0;
    // 2. The node of the node cursor; none outside the level.
    [[nodiscard]] virtual map::Node* CurrentNode() const = 0;
    // 3. The slot of the node cursor; none outside the level.
    [[nodiscard]] virtual map::NodeSlot* CurrentNodeSlot() const = 0;
    // 4. The engine controller of the last unit selected; none before any selection.
    [[nodiscard]] virtual unit::engine::ActorController* CurrentActorController() const = 0;
    // 5. The selected unit, or none.
    [[nodiscard]] unit::ActorPtr CurrentActor() const override = 0;
    // 6. The player's side.
    [[nodiscard]] unit::FactionPtr Player() const override = 0;
    // 7. The action points now available (the selected unit's remaining points).
    [[nodiscard]] virtual std::int32_t CurrentAction() const = 0;
    // 8. True when no unit is selected, or the selected unit has spent nothing yet or
    //    everything: only then may the selection change.
    [[nodiscard]] virtual bool CanChangeUnit() const = 0;
    // 9. True when at least the count of action points is available.
    [[nodiscard]] virtual bool CanPerformAction(std::int32_t a_actionCnt) const = 0;
    // 10. True for none and for a unit the player's side built; false for any other unit.
    [[nodiscard]] virtual bool CanControlUnit(const unit::ActorPtr& a_actor) const = 0;
    // 11. The cursor's neighbour node in the map direction; none outside the level.
    [[nodiscard]] virtual map::Node* FindNextNode(const structure::Key& a_direction) const = 0;

    // 12. Starts the player's turn: every unit of the side gets its points back.
    virtual void Activate() = 0;
    // 13. Ends the player's turn: emits "Completed".
    virtual void Deactivate() = 0;
    // 14. Reloads the action points from the selected unit (emits Action.Reset); nothing
    //     without a selection.
    virtual void ResetActions() = 0;
    // 15. Jumps the cursor to the slot, which selects its occupant when it may.
    virtual void JumpToNode(map::NodeSlot* a_nodeSlot) = 0;
    // 16. Moves the cursor one node in the player's direction (Forward, Backward, Right, Left).
    virtual void SelectNextNode(const structure::Key& a_direction) = 0;
    // 17. Moves the cursor to the next occupied slot of its node in the slot direction.
    virtual void SelectNextUnit(const structure::Key& a_direction) = 0;
    // 18. Builds the side's hero, enters it at the start position and selects it.
    virtual void BuildHero() = 0;
    // 19. Builds a unit of the deck's configuration onto the hero's node (1 point and its Rad).
    virtual void BuildUnit(const structure::Key& a_unitType) = 0;
    // 20. Executes the selected unit's ability on the target set in it (its points and Rad).
    virtual void PerformAbility(const capability::AbilityPtr& a_ability) = 0;
    // 21. The side gains the Rad (1 point).
    virtual void GenerateRad(std::int32_t a_rad) = 0;
    // 22. The selected unit attacks the living enemy in the weapon's range (1 point).
    virtual void Attack(const crafting::WeaponPtr& a_weapon,
                        const unit::ActorPtr& a_targetActor) = 0;
    // 23. The selected unit walks the path from its slot (one point per step).
    virtual void Move(const map::Path& a_path) = 0;
    // 24. Every unit but the hero steps one node forward where it can (the hero's points).
    virtual void MoveAll() = 0;
    // 25. The selected unit gains a level (1 point and its "RadCost" at the new level).
    virtual void LevelUpUnit() = 0;
    // 26. The selected unit gives up one point.
    virtual void SkipAction() = 0;
};

using IInputSystemPtr = std::shared_ptr<IInputSystem>;

}  // namespace kel::game::input

KEL_TYPE_NAME(kel::game::input::IInputSystem, "KEL.Lib.Game.Input.IInputSystem")
