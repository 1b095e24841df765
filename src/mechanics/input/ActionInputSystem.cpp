/*
 * Carries out a player's commands under the action-point rules. A costed command settles older
 * damage, checks the selected unit's points and its own conditions, works on the side, the units
 * or the move system, and pays through useAction, which ends the turn once the whole side is
 * spent. m_action mirrors the selected unit's points, so the two have to change together. The
 * selection follows the cursor through its signal, and both cursor and deaths can call back in the
 * middle of a command.
 */
#include "mechanics/input/ActionInputSystem.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "battlefield/game/actionsystem/ActionParametrizer.h"
#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "battlefield/game/unit/engine/ActorActionSeams.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/actions/ControllerOf.h"

namespace kel::game::input {

using actionsystem::ActionPlayMode;
using structure::Key;

namespace {

constexpr const char* k_attackRefused =
    "ActionInputSystem cannot Attack for player {0} actor is null";
constexpr const char* k_moveRefused = "ActionInputSystem cannot Move for player {0} actor is null";

// The selected unit's points come back whenever the selection changes.
const Key& ActionResetKey() {
    static const Key key = crafting::Keys::Stat().Action + basic::Keys::Signal().Reset;
    return key;
}

// The side's built units in build order, as a copy (what runs over them may change the list).
std::vector<unit::ActorPtr> UnitsOf(const unit::Faction& a_side) {
    std::vector<unit::ActorPtr> units;
    units.reserve(a_side.BuildUnits().Count());
    for (const auto& entry : a_side.BuildUnits()) {
        units.push_back(entry.second);
    }
    return units;
}

}  // namespace

// Members are initialised in the order of their declaration: m_player comes first, so the sequence
// system's initializer can read it, while a_player has been moved from by then. Without a cursor
// the system makes its own on the same level.
ActionInputSystem::ActionInputSystem(map::Level* a_level,
                                     std::shared_ptr<map::NodeSelectionSystem> a_cursor,
                                     unit::FactionPtr a_player)
    : m_player(std::move(a_player)),
      m_action(std::make_shared<basic::SignalizingProperty<std::int32_t>>(
          crafting::Keys::Stat().Action, 0, this)),
      m_level(a_level),
      m_nodeSelection(a_cursor != nullptr
                          ? std::move(a_cursor)
                          : basic::KObject::Make<map::NodeSelectionSystem>(a_level, nullptr)),
      m_moveSystem(basic::KObject::Make<map::NodeTransitionSystem>(a_level)),
      m_actionPlaySystem(basic::KObject::Make<actionsystem::CombatActionSequenceSystem>(
          m_player != nullptr
              ? std::dynamic_pointer_cast<const unit::UnitLoader>(m_player->UnitLoader())
              : nullptr)),
      m_onSelectionChanged(this),
      m_onCompleted(this),
      m_actionResetSignal(this) {
    AddProperty(m_action);
    addSignal(basic::Keys::Signal().Selected, m_onSelectionChanged);
    addSignal(basic::Keys::Signal().Completed, m_onCompleted);
    addSignal(ActionResetKey(), m_actionResetSignal);
}

// From here on the cursor's signal drives the selection: JumpToNode, SelectNextNode and
// SelectNextUnit only move the cursor, and onCursorSelectedSlot picks the unit found there.
void ActionInputSystem::PostConstruct() {
    (void)m_nodeSelection->Connect(
        this, basic::Keys::Signal().Selected,
        basic::SlotDelegate::Member<&ActionInputSystem::onCursorSelectedSlot>(this));
}

void ActionInputSystem::DisconnectEstablishedConnections() {
    // Pending damage is dropped here, not settled, so teardown changes no unit.
    m_pending.clear();
    KObject::DisconnectEstablishedConnections();
}

// --- queries ---

map::Lane* ActionInputSystem::CurrentLane() const {
    return m_nodeSelection->CurrentLane();
}
map::Node* ActionInputSystem::CurrentNode() const {
    return m_nodeSelection->CurrentNode();
}
map::NodeSlot* ActionInputSystem::CurrentNodeSlot() const {
    return m_nodeSelection->CurrentNodeSlot();
}
unit::engine::ActorController* ActionInputSystem::CurrentActorController() const {
    return m_selectedActorController.Get();
}

// A unit that has begun to act keeps the selection until it is spent. With an Action() of 3 it can
// be left at 3 points or at 0, but not at 2 or 1.
bool ActionInputSystem::CanChangeUnit() const {
    if (m_selectedActor == nullptr) {
        return true;
    }
    return CurrentAction() == m_selectedActor->Action() || CurrentAction() == 0;
}

bool ActionInputSystem::CanPerformAction(std::int32_t a_actionCnt) const {
    return CurrentAction() >= a_actionCnt;
}

// No unit counts as controllable, which lets selectUnit clear the selection. Callers that mean a
// real unit, such as Attack, have to test for null themselves.
bool ActionInputSystem::CanControlUnit(const unit::ActorPtr& a_actor) const {
    return a_actor == nullptr || (m_player != nullptr && m_player->OwnsUnit(a_actor.get()));
}

map::Node* ActionInputSystem::FindNextNode(const Key& a_direction) const {
    return m_nodeSelection->FindNextNode(a_direction);
}

// --- turn ---

void ActionInputSystem::Activate() {
    CompletePendingActions();
    debug::Logger::Log(playerId(), Format("Player {0} Activate()", playerId()));
    if (m_player != nullptr) {
        for (const unit::ActorPtr& actor : UnitsOf(*m_player)) {
            if (actor != nullptr) {
                actor->ResetActions();
            }
        }
    }
    // Comes after the loop because it copies the selected unit's points, which the loop has just
    // reset.
    ResetActions();
}

// Only announces the end of the turn. Points and selection stay as they are, and what happens next
// is up to the listeners of Completed.
void ActionInputSystem::Deactivate() {
    debug::Logger::Log(playerId(), Format("Player {0} Deactivate()", playerId()));
    m_onCompleted.Emit();
}

void ActionInputSystem::ResetActions() {
    // With nothing selected the mirror keeps its old number, so CurrentAction alone does not prove
    // that a command can be paid; canPay tests the selection as well.
    if (m_selectedActor == nullptr) {
        return;
    }
    // Without the change signal: listeners hear the reset instead.
    m_action->basic::Property<std::int32_t>::SetValue(m_selectedActor->CurrentAction());
    m_actionResetSignal.Emit();
}

// --- cursor and selection ---

void ActionInputSystem::JumpToNode(map::NodeSlot* a_nodeSlot) {
    // Unlike the two Select commands this one does not ask CanChangeUnit: the cursor may move
    // while a unit is partly spent. selectUnit then refuses, and that unit stays selected under
    // the moved cursor.
    CompletePendingActions();
    m_nodeSelection->JumpToNode(a_nodeSlot);
}

void ActionInputSystem::SelectNextNode(const Key& a_direction) {
    CompletePendingActions();
    if (!CanChangeUnit()) {
        return;
    }
    const auto& configuration = m_player != nullptr ? m_player->Configuration() : nullptr;
    const Key forward = configuration != nullptr ? configuration->ForwardDirection()
                                                 : map::Keys::Direction().Forward;
    // The cursor gets the direction twice, as the player gave it and turned into a map direction
    // by the side's forward direction. Without a configuration the map's Forward stands in for the
    // latter.
    m_nodeSelection->MoveToNextNode(a_direction,
                                    map::MapHelper::PlayerToMapDirection(forward, a_direction));
}

void ActionInputSystem::SelectNextUnit(const Key& a_direction) {
    CompletePendingActions();
    if (!CanChangeUnit()) {
        return;
    }
    m_nodeSelection->SelectNextUnit(a_direction);
}

// A refusal, for a partly spent unit or a unit of another side, changes nothing. Otherwise the
// points are loaded before Selected is emitted, so its listeners already read the new unit's
// points.
bool ActionInputSystem::selectUnit(const unit::ActorPtr& a_actor) {
    if (!CanChangeUnit() || !CanControlUnit(a_actor)) {
        return false;
    }
    const Key& died = unit::Keys::States().Died;
    const basic::SlotDelegate diedSlot(this, &ActionInputSystem::onSelectedDiedSlot);
    // Disconnecting before connecting keeps a single death connection when the same unit is
    // selected again.
    if (m_selectedActor != nullptr) {
        (void)m_selectedActor->Disconnect(this, died, diedSlot);
    }
    m_selectedActor = a_actor;
    if (a_actor != nullptr) {
        m_selectedActorController = actionsystem::ControllerOf(a_actor.get());
        (void)a_actor->Connect(this, died, diedSlot);
    }
    ResetActions();
    m_onSelectionChanged.Emit();
    return true;
}

void ActionInputSystem::onCursorSelectedSlot(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    (void)selectUnit(m_nodeSelection->CurrentActor());
    // Emitted even when the selection was refused, because the cursor has moved all the same. An
    // accepted selection has already emitted once inside selectUnit, so listeners must cope with
    // hearing Selected twice.
    m_onSelectionChanged.Emit();
}

void ActionInputSystem::onSelectedDiedSlot(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_selectedActor != nullptr) {
        (void)m_selectedActor->Disconnect(
            this, unit::Keys::States().Died,
            basic::SlotDelegate::Member<&ActionInputSystem::onSelectedDiedSlot>(this));
    }
    m_selectedActor = nullptr;
    // Goes past the signalling setter, so listeners of the property are not told of this drop to
    // 0.
    m_action->basic::Property<std::int32_t>::SetValue(0);
    // The jump comes back through onCursorSelectedSlot and selects the hero, which CanChangeUnit
    // allows because m_selectedActor is already null. With a dead hero, or one without a slot, the
    // cursor stays where it is.
    if (m_hero != nullptr && !m_hero->IsDead() && m_hero->CurrentSlot() != nullptr) {
        m_nodeSelection->JumpToNode(m_hero->CurrentSlot());
    }
}

// --- building ---

void ActionInputSystem::BuildHero() {
    CompletePendingActions();
    if (m_player == nullptr) {
        return;
    }
    unit::ActorPtr hero = m_player->BuildHero();
    if (hero == nullptr) {
        return;
    }
    // The hero is remembered even if the lane refuses it below; the selection changes only after
    // it has entered.
    m_hero = hero;
    turnToPlayer(hero);
    // The points must be there before selectUnit copies them into the mirror.
    hero->ResetActions();
    const auto& configuration = m_player->Configuration();
    map::Node* start = configuration != nullptr && m_level.Get() != nullptr
                           ? configuration->StartPosition().Node(*m_level.Get())
                           : nullptr;
    if (!m_moveSystem->EnterLane(actionsystem::ControllerOf(hero.get()), start)) {
        return;
    }
    // The hero is the unit to act with, whatever was selected before.
    m_selectedActor = nullptr;
    (void)selectUnit(hero);
}

void ActionInputSystem::BuildUnit(const Key& a_unitType) {
    CompletePendingActions();
    // The selected unit pays the point, whichever it is, while the new unit enters at the hero's
    // node.
    if (m_player == nullptr || !canPay(1)) {
        return;
    }
    map::Node* target = m_hero != nullptr ? m_hero->CurrentNode() : nullptr;
    // Refused before any Rad is paid: without a free slot the unit could not enter.
    if (target == nullptr || target->FreeCount() <= 0) {
        return;
    }
    const unit::ActorPtr actor = m_player->BuildUnit(a_unitType);
    if (actor == nullptr) {
        return;
    }
    turnToPlayer(actor);
    (void)m_moveSystem->EnterLane(actionsystem::ControllerOf(actor.get()), target);
    // A unit never acts on the turn it is built.
    (void)actor->PerformAction(actor->CurrentAction());
    (void)useAction(1);
}

void ActionInputSystem::turnToPlayer(const unit::ActorPtr& a_actor) const {
    unit::engine::ActorController* controller = actionsystem::ControllerOf(a_actor.get());
    if (controller != nullptr && m_level.Get() != nullptr) {
        controller->Object().SetRotation(m_level.Get()->RotationForPlayer(playerId()));
    }
}

// --- costed commands ---

void ActionInputSystem::PerformAbility(const capability::AbilityPtr& a_ability) {
    CompletePendingActions();
    // Only an ability of the selected unit is taken, since that unit pays the points for it.
    if (a_ability == nullptr || m_player == nullptr || m_selectedActor == nullptr ||
        a_ability->Owner() != m_selectedActor) {
        return;
    }
    const auto& command = a_ability->Behavior();
    if (command == nullptr) {
        return;
    }
    // At least one point, so that no ability can be used without end.
    const std::int32_t cost = std::max(a_ability->ActionCost(), 1);
    // An ability priced at 0 points needs and spends 1, one priced at 2 spends 2. The Rad is
    // merely compared here and taken after Execute has succeeded, so a refusal further down costs
    // nothing.
    if (!CanPerformAction(cost) || !canPay(cost) || m_player->RAD() < a_ability->RadCost()) {
        return;
    }
    command->EvaluateExecute();
    if (!a_ability->CanExecute()) {
        return;
    }
    // The filter is asked only for commands aimed at a single unit; others go straight to Execute.
    // The target may be null and is handed to the filter as it is.
    if (const auto* unitTarget =
            dynamic_cast<const capability::behavior::OneActorTargetAbilityBehavior*>(
                command.get())) {
        const auto& filter = a_ability->TargetFilter();
        const unit::ActorPtr target = unitTarget->TargetActor();
        if (filter != nullptr && !filter->Allow(target.get())) {
            return;
        }
    }
    // Held across the call: settling may end the owner's life and drop its abilities.
    const auto keep = command;
    // A failed Execute leaves Rad and points untouched. After a success the points are paid last,
    // because useAction may end the turn, and listeners of Completed should find the effects and
    // the Rad already booked.
    if (!a_ability->Execute()) {
        return;
    }
    // The ability's damage and repair land before the command goes on, as an attack's do,
    // whatever its animations still do.
    (void)keep->SettleEffects();
    (void)m_player->UseRAD(a_ability->RadCost());
    (void)useAction(cost);
}

void ActionInputSystem::GenerateRad(std::int32_t a_rad) {
    CompletePendingActions();
    if (m_player == nullptr || !canPay(1)) {
        return;
    }
    // The price is one point whatever the amount. The Rad is added first, since paying that point
    // may end the turn.
    m_player->GenerateRad(a_rad);
    (void)useAction(1);
}

void ActionInputSystem::Attack(const crafting::WeaponPtr& a_weapon,
                               const unit::ActorPtr& a_targetActor) {
    CompletePendingActions();
    // The order of the tests matters: the range check dereferences unit, weapon and target, so
    // their null tests come before it. Units of the player's own side are no valid targets.
    const bool allowed =
        m_selectedActor != nullptr && canPay(1) && a_weapon != nullptr &&
        a_targetActor != nullptr && !a_targetActor->IsDead() && !CanControlUnit(a_targetActor) &&
        map::MapHelper::InRange(*m_selectedActor, a_weapon->Range(), *a_targetActor);
    if (!allowed) {
        debug::Logger::Error(k_type(), Format(k_attackRefused, playerId()));
        return;
    }
    // Cuts short what an earlier attack or level-up still plays. The earlier damage was applied at
    // the top of the command, so only the rest of that sequence falls away.
    clearSequence();
    enqueueAttack(m_selectedActor, a_weapon, a_targetActor);
    m_actionPlaySystem->Play();
    // The damage lands before the command returns, whatever the animations still do: the next
    // reader (this player, the other player, the computer) sees the battle as it is.
    CompletePendingActions();
    (void)useAction(1);
}

void ActionInputSystem::Move(const map::Path& a_path) {
    CompletePendingActions();
    // canPay refuses a count of 0, so at least 1 point is asked for. A path with a MoveDistance of
    // 3 needs 3 points here and spends 3 after the move; a refusal further down spends none.
    if (m_selectedActor == nullptr || !canPay(std::max(a_path.MoveDistance(), 1))) {
        debug::Logger::Error(k_type(), Format(k_moveRefused, playerId()));
        return;
    }
    if (!ValidPath(*m_selectedActor, a_path)) {
        return;
    }
    const map::NodeSlot* target = a_path.Target();
    // ValidPath has ruled out a null target, so it is dereferenced without another test.
    const map::Node* targetNode = target->Parent();
    // The target slot has to be free; slots passed on the way are not tested here.
    if (target->Occupied() || targetNode == nullptr) {
        return;
    }
    if (!m_moveSystem->Move(m_selectedActorController.Get(), a_path)) {
        return;
    }
    (void)useAction(a_path.MoveDistance());
}

bool ActionInputSystem::ValidPath(const unit::Actor& a_unit, const map::Path& a_path) {
    if (a_path.Lenght() < 2 || a_path.Target() == nullptr ||
        a_path.Start() != a_unit.CurrentSlot()) {
        return false;
    }
    const auto& slots = a_path.NodeSlots();
    // Checks neighbouring pairs: for slots on nodes A, B and C these are A-B and B-C, and one pair
    // that is not exactly 1 apart rejects the whole path. Starting at 1 keeps i - 1 in range.
    for (std::size_t i = 1; i < slots.size(); ++i) {
        const map::NodeSlot* from = slots[i - 1].Get();
        const map::NodeSlot* to = slots[i].Get();
        if (from == nullptr || to == nullptr ||
            map::MapHelper::ConnectedNodeDistance(from->Parent(), to->Parent()) != 1) {
            return false;
        }
    }
    return true;
}

void ActionInputSystem::MoveAll() {
    CompletePendingActions();
    // The price is the hero's full Action(), but the selected unit pays it: if that is 5, a
    // selected unit with 4 points left cannot give this command.
    if (m_player == nullptr || m_hero == nullptr || !CanPerformAction(m_hero->Action()) ||
        !canPay(m_hero->Action())) {
        return;
    }
    std::vector<unit::ActorPtr> units = UnitsOf(*m_player);
    const map::Node* heroNode = m_hero->CurrentNode();
    // Farthest from the hero first, so that a unit in front can leave its slot before the one
    // behind it steps up. Distances 1, 3, 2 are handled as 3, 2, 1, and equal distances keep the
    // build order.
    std::stable_sort(units.begin(), units.end(),
                     [heroNode](const unit::ActorPtr& a_a, const unit::ActorPtr& a_b) {
                         return map::MapHelper::NodeFlightDistance(a_a->CurrentNode(), heroNode) >
                                map::MapHelper::NodeFlightDistance(a_b->CurrentNode(), heroNode);
                     });
    // A unit that cannot step is passed over without failing the command. The price stays the same
    // however many units move, even if none does.
    for (const unit::ActorPtr& actor : units) {
        if (actor == nullptr || actor == m_hero || actor->CurrentSlot() == nullptr) {
            continue;
        }
        const unit::FactionPtr side = actor->Faction();
        const auto& configuration = side != nullptr ? side->Configuration() : nullptr;
        map::Node* node = actor->CurrentNode();
        map::Node* target = node != nullptr && configuration != nullptr
                                ? node->NodeInDirection(configuration->ForwardDirection())
                                : nullptr;
        if (target == nullptr || target->FreeCount() <= 0) {
            continue;
        }
        // Only the first occupied slot is looked at: when its unit belongs to another side, the
        // node is not entered, even with slots free.
        if (const map::NodeSlot* first = target->FirstOccupied();
            first != nullptr && first->Actor() != nullptr && first->Actor()->Faction() != side) {
            continue;
        }
        // Goes to the move system directly and not through Move, so the walking unit's own points
        // are neither checked nor spent here.
        if (const auto path = map::Path::Make(actor->CurrentSlot(), target)) {
            (void)m_moveSystem->Move(actionsystem::ControllerOf(actor.get()), *path);
        }
    }
    (void)useAction(m_hero->Action());
}

void ActionInputSystem::LevelUpUnit() {
    CompletePendingActions();
    if (m_player == nullptr || m_selectedActor == nullptr || !canPay(1)) {
        return;
    }
    const std::int32_t next = m_selectedActor->Level() + 1;
    if (next > crafting::Constants::MaxLevel()) {
        return;
    }
    // The price is the RadCost of the level to be reached: a unit on level 2 pays the value for
    // level 3. UseRAD tests and takes in one call, so it has to be the last condition before the
    // level-up.
    if (!m_player->UseRAD(
            m_selectedActor->StatValueInLevel(crafting::Keys::Stat().RadCost, next))) {
        return;
    }
    m_selectedActor->LevelUp();
    // Fetched before the point is paid, because useAction emits signals and may end the turn, and
    // a listener could change the selection.
    unit::engine::ActorController* controller = m_selectedActorController.Get();
    (void)useAction(1);
    clearSequence();
    // The level has already been raised; without a controller just its animation is left out.
    if (controller != nullptr) {
        (void)m_actionPlaySystem->EnqueueAction(controller->LevelUpAction(), ActionPlayMode::Wait);
    }
    m_actionPlaySystem->Play();
}

void ActionInputSystem::SkipAction() {
    CompletePendingActions();
    // Spending points this way brings a partly spent unit down to 0, where CanChangeUnit lets the
    // player go on to another unit.
    if (m_selectedActor == nullptr || !canPay(1)) {
        return;
    }
    (void)useAction(1);
}

// --- points ---

bool ActionInputSystem::canPay(std::int32_t a_count) const {
    // Both the mirror and the unit itself must cover the count: with 1 point left a count of 2
    // gives -1 and is refused. Counts of 0 or less are refused too, as they would pass the other
    // tests without costing anything.
    return a_count > 0 && m_selectedActor != nullptr && CanPerformAction(a_count) &&
           m_selectedActor->CurrentAction() - a_count >= 0;
}

bool ActionInputSystem::useAction(std::int32_t a_count) {
    // The unit pays first, and the mirror follows only if it could, so a refusal leaves both
    // unchanged.
    if (m_selectedActor == nullptr || !m_selectedActor->PerformAction(a_count)) {
        return false;
    }
    // Held in a local because the property's change signal on the next line may lead a listener to
    // alter the selection.
    const unit::ActorPtr actor = m_selectedActor;
    m_action->SetValue(CurrentAction() - a_count);
    // A payer with points left proves that the turn goes on, so the side is searched only when it
    // reaches 0. If it drops from 1 to 0 while another unit still has 2, the turn continues as
    // well.
    if (actor->CurrentAction() > 0) {
        return true;
    }
    bool anyLeft = false;
    if (m_player != nullptr) {
        for (const unit::ActorPtr& unit : UnitsOf(*m_player)) {
            anyLeft = anyLeft || (unit != nullptr && unit->CurrentAction() > 0);
        }
    }
    if (!anyLeft) {
        Deactivate();
    }
    return true;
}

// --- the attack sequence ---

void ActionInputSystem::CompletePendingActions() {
    // Settling may end a unit's life, and a death may come back here: work on a copy.
    std::vector<std::weak_ptr<actionsystem::SettledAction>> pending;
    pending.swap(m_pending);
    for (const auto& entry : pending) {
        // The list holds weak references, so an action that nobody owns any more is skipped.
        if (const auto action = entry.lock()) {
            (void)action->Settle();
        }
    }
}

void ActionInputSystem::clearSequence() {
    // Has to come before Clear: m_pending refers to the queued actions only weakly, so emptying
    // the sequence first could let them expire with their damage unapplied.
    CompletePendingActions();
    m_actionPlaySystem->Clear();
}

void ActionInputSystem::enqueueAttack(const unit::ActorPtr& a_attacker,
                                      const crafting::WeaponPtr& a_weapon,
                                      const unit::ActorPtr& a_target) {
    // The combat sequence is built apart, then queued here with its damage entry wrapped so
    // that the damage can be applied ahead of the animations.
    const auto built = basic::KObject::Make<actionsystem::CombatActionSequenceSystem>(unitLoader());
    (void)built->EnqueueAttackSequence(a_attacker, a_weapon, a_target);
    for (const actionsystem::ActionEntry& entry : built->Sequence()->Entries()) {
        actionsystem::ActionRef action = entry.Action;
        const auto* parametrizer =
            dynamic_cast<const actionsystem::ActionParametrizer*>(action.Get());
        // Only weapon damage is wrapped; the other entries are queued unchanged, and order and
        // play mode stay as built.
        if (parametrizer != nullptr && parametrizer->Is<unit::engine::IWeaponDamageAction>()) {
            auto settled = basic::KObject::Make<actionsystem::SettledAction>(action);
            // List and queue share this one object, so settling it early also reaches the entry
            // that the sequence will come to later. It is registered before the pointer is moved
            // away.
            m_pending.push_back(settled);
            action = actionsystem::ActionRef(std::move(settled));
        }
        (void)m_actionPlaySystem->EnqueueAction(action, entry.PlayMode);
    }
}

// Gives null without a player, and also when the side's loader is not a UnitLoader.
std::shared_ptr<const unit::UnitLoader> ActionInputSystem::unitLoader() const {
    return m_player != nullptr
               ? std::dynamic_pointer_cast<const unit::UnitLoader>(m_player->UnitLoader())
               : nullptr;
}

// A default key stands in when there is no configuration, so the log calls need no test of their
// own.
Key ActionInputSystem::playerId() const {
    const auto& configuration = m_player != nullptr ? m_player->Configuration() : nullptr;
    return configuration != nullptr ? configuration->PlayerId() : Key();
}

}  // namespace kel::game::input
