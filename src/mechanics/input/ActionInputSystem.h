#pragma once
// ActionInputSystem: the input system that carries the rules. It owns the player's action
// points (the property "Action", a mirror of the selected unit's remaining points), the
// selection and the node cursor; it checks each command's cost and preconditions, performs the
// command on the side, the level and the unit's controller, spends the points and ends the
// turn ("Completed") when no unit of the side has points left.
//
// Signals: "Selected" (selection or cursor changed), "Completed" (the turn is over) and
// Action.Reset (the points were reloaded from the selected unit); the property "Action" emits
// its change whenever a command spends points.
//
// Every costed command checks first that the selected unit can pay; without a selected unit
// that can, the whole command is refused. Attacks play in one sequence; its damage entries are
// settled at fixed points: before the sequence is cleared and at the start of every command,
// whatever damage is still pending is applied first, so the outcome never depends on how
// long the animations take. An ability's damage and repair entries are its command's settled
// entries and land before PerformAbility spends anything.
//
// Make it with KObject::Make<ActionInputSystem>(level, cursor, side), or through
// ActionInputSystemFactory.

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/actionsystem/combat/CombatActionSequenceSystem.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/NodeSelectionSystem.h"
#include "battlefield/game/map/NodeTransitionSystem.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/actions/SettledAction.h"
#include "mechanics/input/IInputSystem.h"
#include "platform/engine/Ref.h"

namespace kel::game::input {

class ActionInputSystem : public basic::KObject, public IInputSystem {
public:
    // The input system of the side over the level, with the cursor (none: a cursor on no
    // node).
    ActionInputSystem(map::Level* a_level, std::shared_ptr<map::NodeSelectionSystem> a_cursor,
                      unit::FactionPtr a_player);

    // The type key "ActionInputSystem", also the tag of its log lines.
    static const structure::Key& k_type() { return structure::StaticKey<"ActionInputSystem">(); }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }

    [[nodiscard]] map::Lane* CurrentLane() const override;
    [[nodiscard]] map::Node* CurrentNode() const override;
    [[nodiscard]] map::NodeSlot* CurrentNodeSlot() const override;
    [[nodiscard]] unit::engine::ActorController* CurrentActorController() const override;
    [[nodiscard]] unit::ActorPtr CurrentActor() const override { return m_selectedActor; }
    [[nodiscard]] unit::FactionPtr Player() const override { return m_player; }
    [[nodiscard]] std::int32_t CurrentAction() const override { return m_action->Value(); }
    [[nodiscard]] bool CanChangeUnit() const override;
    [[nodiscard]] bool CanPerformAction(std::int32_t a_actionCnt) const override;
    [[nodiscard]] bool CanControlUnit(const unit::ActorPtr& a_actor) const override;
    [[nodiscard]] map::Node* FindNextNode(const structure::Key& a_direction) const override;

    void Activate() override;
    void Deactivate() override;
    void ResetActions() override;
    void JumpToNode(map::NodeSlot* a_nodeSlot) override;
    void SelectNextNode(const structure::Key& a_direction) override;
    void SelectNextUnit(const structure::Key& a_direction) override;
    void BuildHero() override;
    void BuildUnit(const structure::Key& a_unitType) override;
    void PerformAbility(const capability::AbilityPtr& a_ability) override;
    void GenerateRad(std::int32_t a_rad) override;
    void Attack(const crafting::WeaponPtr& a_weapon, const unit::ActorPtr& a_targetActor) override;
    void Move(const map::Path& a_path) override;
    void MoveAll() override;
    void LevelUpUnit() override;
    void SkipAction() override;

    // The hero once built (it stays after its death).
    [[nodiscard]] const unit::ActorPtr& Hero() const noexcept { return m_hero; }
    // The cursor.
    [[nodiscard]] const std::shared_ptr<map::NodeSelectionSystem>& NodeSelection() const noexcept {
        return m_nodeSelection;
    }
    // The sequence system in which this player's attacks and level-ups play.
    [[nodiscard]] const std::shared_ptr<actionsystem::CombatActionSequenceSystem>&
    ActionPlaySystem() const noexcept {
        return m_actionPlaySystem;
    }
    // Applies the damage of attacks whose sequence has not reached it yet (every command does
    // this first); the sequence then passes over those entries.
    void CompletePendingActions();

    // True when the path is a walk of the unit that Move takes: at least 2 slots, starting at
    // the unit's slot, each step between nodes one connected node apart.
    [[nodiscard]] static bool ValidPath(const unit::Actor& a_unit, const map::Path& a_path);

protected:
    void PostConstruct() override;
    void DisconnectEstablishedConnections() override;

private:
    // True when the selected unit can pay the count now: the precondition of every costed
    // command, checked before any effect.
    [[nodiscard]] bool canPay(std::int32_t a_count) const;
    // The selected unit pays the count and the points follow; ends the turn when no unit of
    // the side has points left. False, spending nothing, when the unit cannot pay.
    bool useAction(std::int32_t a_count);
    // Selects the unit (none clears) when the selection may change; see the class comment.
    bool selectUnit(const unit::ActorPtr& a_actor);
    // Turns the unit's view to the player's rotation.
    void turnToPlayer(const unit::ActorPtr& a_actor) const;
    // Applies the pending damage, then stops and empties the sequence.
    void clearSequence();
    // Builds the attack sequence and queues it with its damage entries made settleable.
    void enqueueAttack(const unit::ActorPtr& a_attacker, const crafting::WeaponPtr& a_weapon,
                       const unit::ActorPtr& a_target);
    [[nodiscard]] std::shared_ptr<const unit::UnitLoader> unitLoader() const;
    [[nodiscard]] structure::Key playerId() const;

    void onCursorSelectedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void onSelectedDiedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    unit::FactionPtr m_player;
    std::shared_ptr<basic::SignalizingProperty<std::int32_t>> m_action;
    platform::Ref<map::Level> m_level;
    std::shared_ptr<map::NodeSelectionSystem> m_nodeSelection;
    std::shared_ptr<map::NodeTransitionSystem> m_moveSystem;
    std::shared_ptr<actionsystem::CombatActionSequenceSystem> m_actionPlaySystem;
    unit::ActorPtr m_hero;
    platform::Ref<unit::engine::ActorController> m_selectedActorController;
    unit::ActorPtr m_selectedActor;
    basic::Signal m_onSelectionChanged;
    basic::Signal m_onCompleted;
    basic::Signal m_actionResetSignal;
    // The damage entries of queued attacks that have not been applied yet.
    std::vector<std::weak_ptr<actionsystem::SettledAction>> m_pending;
};

using ActionInputSystemPtr = std::shared_ptr<ActionInputSystem>;

}  // namespace kel::game::input

KEL_TYPE_NAME(kel::game::input::ActionInputSystem, "KEL.Lib.Game.Input.ActionInputSystem")
