/*
 * Carries one player's commands to every device: a command is turned into keys and indices, sent
 * as a remote call, and carried out on the wrapped input system wherever it is received, the
 * sender's device included. Each row of Calls drives sending, registering and judging alike. A
 * received call goes through receive, hold, judge and admit before the row's apply runs. If the
 * players or the open round it needs are not there yet, it waits in m_held until InitLocal,
 * SetPlayers or Open replays it. Close drops what is held and whatever arrives later.
 */
#include "mechanics/network/NetworkInputSystem.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Lane.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/target/ITargetReceiver.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/Text.h"
#include "core/debug/Logger.h"
#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"
#include "mechanics/input/ActionInputSystem.h"
#include "mechanics/network/WireKeys.h"

namespace kel::network {

namespace {

using game::input::IInputSystem;
using game::input::IInputSystemPtr;
using platform::multiplayer::WireKey;
using structure::Key;

// The expected key the received one names, or none: the received key is compared, never
// interned.
template <class Range, class Id>
auto findById(const Range& a_range, const WireKey& a_key, Id a_id) -> decltype(&*a_range.begin()) {
    // The result points into a_range, so the range has to outlive it; a temporary list would leave
    // it dangling.
    const Key received = FromWireKey(a_key);
    for (const auto& candidate : a_range) {
        if (a_id(candidate) == received) {
            return &candidate;
        }
    }
    return nullptr;
}

// The key among the four directions, or none.
const Key* findDirection(const WireKey& a_direction) {
    const auto& directions = game::map::Keys::Direction();
    // What callers get is this device's own key, so nothing built from received text is passed on
    // to the input system.
    const Key received = FromWireKey(a_direction);
    for (const Key* direction :
         {&directions.Forward, &directions.Backward, &directions.Right, &directions.Left}) {
        if (*direction == received) {
            return direction;
        }
    }
    return nullptr;
}

// What a held argument counts against the bound of the held bytes.
std::size_t HeldSize(std::int32_t /*a_value*/) {
    return sizeof(std::int32_t);
}
std::size_t HeldSize(const std::vector<std::int32_t>& a_values) {
    // A list of three integers counts as the vector object plus 12 bytes.
    return sizeof(a_values) + a_values.size() * sizeof(std::int32_t);
}
std::size_t HeldSize(const WireKey& a_key) {
    std::size_t size = sizeof(a_key) + a_key.name.size() + a_key.fullPath.size();
    // Every enclosing name space is charged as well, so a deeply nested key cannot pass as a small
    // one.
    for (const WireKey* space = a_key.nameSpace.get(); space != nullptr;
         space = space->nameSpace.get()) {
        size += sizeof(*space) + space->name.size() + space->fullPath.size();
    }
    return size;
}
// What every held call counts besides its arguments: its context and its closure.
constexpr std::size_t kHeldCallBytes = 128;

template <class T>
T* at(const std::vector<T*>& a_items, std::int32_t a_index) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number. With three
    // items, index 2 gives the last one and index 3 gives null.
    return a_index >= 0 && static_cast<std::size_t>(a_index) < a_items.size()
               ? a_items[static_cast<std::size_t>(a_index)]
               : nullptr;
}

std::int32_t heroRadGain(const game::unit::Faction& a_side) {
    // No hero, or a hero without the stat, means a gain of 0, and GenerateRad then accepts only
    // the amount 0.
    if (a_side.Hero() == nullptr) {
        return 0;
    }
    const auto radGain = game::crafting::StatHelper::IntProperty(
        *a_side.Hero(), game::crafting::Keys::Stat().RadGain);
    return radGain != nullptr ? radGain->Value() : 0;
}

// Aims the ability's command at the target when it takes that kind of target, then performs
// the ability; false, doing nothing, for no ability, no target or another kind.
template <class Receiver, class Target>
bool aimAndPerform(IInputSystem& a_input, const game::capability::AbilityPtr& a_ability,
                   const Target& a_target) {
    // The cast is the check of the target's kind: an ability whose behavior does not implement
    // Receiver ends up null here, just like a missing ability.
    auto* receiver =
        a_ability != nullptr ? dynamic_cast<Receiver*>(a_ability->Behavior().get()) : nullptr;
    if (receiver == nullptr || a_target == nullptr) {
        return false;
    }
    (void)receiver->SetTarget(a_target);
    // PerformAbility is given the ability alone, so the target has to be set on its behavior
    // first.
    a_input.PerformAbility(a_ability);
    return true;
}

}  // namespace

bool NetworkInputSystem::IsOpen() const noexcept {
    // Both halves are needed, because Open may come before InitLocal. The rows that wait for
    // Need::Open use m_lokalInputSystem without testing it and rely on this.
    return m_open && m_lokalInputSystem != nullptr;
}

std::shared_ptr<basic::IKELObject> NetworkInputSystem::KObject() const {
    // The carried object is the wrapped input system itself, or null when there is none or it is
    // no IKELObject.
    return std::dynamic_pointer_cast<basic::IKELObject>(m_lokalInputSystem);
}

void NetworkInputSystem::InitLocal(IInputSystemPtr a_lokalInputSystem,
                                   std::vector<IInputSystemPtr> a_otherPlayers,
                                   game::map::Level* a_level) {
    // All three are set before replayHeld, because a replayed call may need any of them: Prepare
    // searches m_otherPlayers, JumpToNode resolves its slot in m_level and then acts on
    // m_lokalInputSystem.
    m_lokalInputSystem = std::move(a_lokalInputSystem);
    m_otherPlayers = std::move(a_otherPlayers);
    m_level = platform::Ref<game::map::Level>(a_level);
    replayHeld();
}

void NetworkInputSystem::SetPlayers(std::vector<IInputSystemPtr> a_players) {
    m_otherPlayers = std::move(a_players);
    // A list that is no longer empty is what Need::Players waits for, so a held Prepare can run
    // now.
    replayHeld();
}

void NetworkInputSystem::Open(const game::input::RoundSystemPtr& a_roundSystem) {
    m_roundSystem = a_roundSystem;
    // A null round system leaves the object not open, so calls go on waiting; once m_closed is
    // set, no round system opens it.
    m_open = !m_closed && a_roundSystem != nullptr;
    replayHeld();
}

// --- queries: the wrapped input system's answers -------------------------------------------

game::map::Lane* NetworkInputSystem::CurrentLane() const {
    // Null without a wrapped system; the queries below likewise fall back to null, 0 or false.
    return m_lokalInputSystem ? m_lokalInputSystem->CurrentLane() : nullptr;
}
game::map::Node* NetworkInputSystem::CurrentNode() const {
    return m_lokalInputSystem ? m_lokalInputSystem->CurrentNode() : nullptr;
}
game::map::NodeSlot* NetworkInputSystem::CurrentNodeSlot() const {
    return m_lokalInputSystem ? m_lokalInputSystem->CurrentNodeSlot() : nullptr;
}
game::unit::engine::ActorController* NetworkInputSystem::CurrentActorController() const {
    return m_lokalInputSystem ? m_lokalInputSystem->CurrentActorController() : nullptr;
}
game::unit::ActorPtr NetworkInputSystem::CurrentActor() const {
    return m_lokalInputSystem ? m_lokalInputSystem->CurrentActor() : nullptr;
}
game::unit::FactionPtr NetworkInputSystem::Player() const {
    return m_lokalInputSystem ? m_lokalInputSystem->Player() : nullptr;
}
std::int32_t NetworkInputSystem::CurrentAction() const {
    return m_lokalInputSystem ? m_lokalInputSystem->CurrentAction() : 0;
}
bool NetworkInputSystem::CanChangeUnit() const {
    return m_lokalInputSystem && m_lokalInputSystem->CanChangeUnit();
}
bool NetworkInputSystem::CanPerformAction(std::int32_t a_actionCnt) const {
    return m_lokalInputSystem && m_lokalInputSystem->CanPerformAction(a_actionCnt);
}
bool NetworkInputSystem::CanControlUnit(const game::unit::ActorPtr& a_actor) const {
    return m_lokalInputSystem && m_lokalInputSystem->CanControlUnit(a_actor);
}
game::map::Node* NetworkInputSystem::FindNextNode(const Key& a_direction) const {
    return m_lokalInputSystem ? m_lokalInputSystem->FindNextNode(a_direction) : nullptr;
}

// --- the remote calls ----------------------------------------------------------------------

// One row per remote call: the name, the argument types in the order sent, what a received
// call waits for, who may send it, and what every device does with it: the checks, each with
// the reason it gives when it refuses, then the command on the wrapped input system.
struct NetworkInputSystem::Calls {
    using Self = NetworkInputSystem;
    using Int = std::int32_t;

    // Makes a row's apply function out of an argumentless member of IInputSystem. It has no check
    // of its own, so admit is the only gate before the command; the null result tells judge that
    // the command was carried out.
    template <void (IInputSystem::*t_command)()>
    static Refusal Command(Self& a_self) {
        (a_self.m_lokalInputSystem.get()->*t_command)();
        return nullptr;
    }

    // Shared by the two selection rows, with a_unit choosing between them. The input system gets
    // the local direction key, not the received one.
    static Refusal Select(Self& a_self, const WireKey& a_direction, bool a_unit) {
        const Key* direction = findDirection(a_direction);
        if (direction == nullptr) {
            return "not a direction";
        }
        if (a_unit) {
            a_self.m_lokalInputSystem->SelectNextUnit(*direction);
        } else {
            a_self.m_lokalInputSystem->SelectNextNode(*direction);
        }
        return nullptr;
    }

    // The only row that waits for the players alone and asks for no turn, as it comes before any
    // round is needed: it settles which player of the match this object stands for.
    static constexpr Call<WireKey> Prepare{
        "prepareRPC", Need::Players, Sender::Owner,
        [](Self& a_self, WireKey a_playerId) -> Refusal {
            if (a_self.m_prepared) {
                return "the object is prepared already";
            }
            const IInputSystemPtr* player = findById(
                a_self.m_otherPlayers, a_playerId, [](const IInputSystemPtr& a_input) -> Key {
                    return a_input != nullptr && a_input->Player() != nullptr
                               ? a_input->Player()->Configuration()->PlayerId()
                               : Key::Null();
                });
            if (player == nullptr) {
                return "no player of the match has that id";
            }
            // Another device's object stands for one of that device's players, which are of
            // the network player type here.
            const Key& type = (*player)->Player()->Configuration()->PlayerType();
            if (!a_self.IsMine() && !(type == game::unit::Keys::Player().NetworkPlayerType)) {
                return "the player is not a network player on this device";
            }
            // Set only after all checks have passed, so a refused call leaves the object free for
            // a correct one.
            a_self.m_prepared = true;
            // Taken from the matched player rather than from the received key; the log lines below
            // name the player by it.
            a_self.m_playerId = (*player)->Player()->Configuration()->PlayerId();
            return nullptr;
        }};
    // With NewTurn, mayShare lets this call out while another player is still active, and admit
    // compares it with the round system's turn instead of the active player.
    static constexpr Call<> Activate{"activateRPC", Need::Open, Sender::NewTurn,
                                     &Command<&IInputSystem::Activate>};
    static constexpr Call<> Deactivate{"deactivateRPC", Need::Open, Sender::ActivePlayer,
                                       &Command<&IInputSystem::Deactivate>};
    static constexpr Call<> ResetActions{"resetActionsRPC", Need::Open, Sender::ActivePlayer,
                                         &Command<&IInputSystem::ResetActions>};
    static constexpr Call<Int, Int, Int> JumpToNode{
        "jumpToNodeRPC", Need::Open, Sender::ActivePlayer,
        [](Self& a_self, Int a_lane, Int a_node, Int a_slot) -> Refusal {
            // Indices travel because pointers mean nothing on another device. Lane 1, node 0, slot
            // 2 is the third slot of the first node of the second lane; an index out of range at
            // any step gives null.
            game::map::NodeSlot* slot = a_self.slotAt(a_lane, a_node, a_slot);
            if (slot == nullptr) {
                return "the slot lies outside the level";
            }
            a_self.m_lokalInputSystem->JumpToNode(slot);
            return nullptr;
        }};
    static constexpr Call<WireKey> SelectNextNode{
        "selectNextNodeRPC", Need::Open, Sender::ActivePlayer,
        [](Self& a_self, WireKey a_direction) { return Select(a_self, a_direction, false); }};
    static constexpr Call<WireKey> SelectNextUnit{
        "selectNextUnitRPC", Need::Open, Sender::ActivePlayer,
        [](Self& a_self, WireKey a_direction) { return Select(a_self, a_direction, true); }};
    static constexpr Call<WireKey> BuildUnit{
        "buildUnitRPC", Need::Open, Sender::ActivePlayer,
        [](Self& a_self, WireKey a_configId) -> Refusal {
            const game::unit::FactionPtr side = a_self.m_lokalInputSystem->Player();
            const auto& configuration = side->Configuration();
            // A local list, because design points into it until the end of the call.
            const auto designs = configuration->UnitConfigurations();
            const auto* design =
                findById(designs, a_configId,
                         [](const game::configuration::UnitConfigurationPtr& a_design) -> Key {
                             return a_design != nullptr ? a_design->ConfigId() : Key::Null();
                         });
            if (design == nullptr) {
                return "the design is not in the player's deck";
            }
            // The hero does not come by this route: BuildHero goes to the wrapped system without a
            // remote call.
            if ((*design)->UnitTypeId() == configuration->HeroUnitType()) {
                return "the design is of the hero's type";
            }
            a_self.m_lokalInputSystem->BuildUnit((*design)->ConfigId());
            return nullptr;
        }};
    static constexpr Call<Int> GenerateRad{
        "generateRadRPC", Need::Open, Sender::ActivePlayer, [](Self& a_self, Int a_rad) -> Refusal {
            // The amount is worked out again from this device's hero instead of being taken on
            // trust: with a RadGain of 2, a call with 3 is refused.
            if (a_rad != heroRadGain(*a_self.m_lokalInputSystem->Player())) {
                return "the amount is not the hero's RadGain";
            }
            a_self.m_lokalInputSystem->GenerateRad(a_rad);
            return nullptr;
        }};
    static constexpr Call<WireKey, WireKey, WireKey> Attack{
        "attackRPC", Need::Open, Sender::ActivePlayer,
        [](Self& a_self, WireKey a_weapon, WireKey a_faction, WireKey a_unit) -> Refusal {
            // The attacker is not among the arguments. It is the unit selected on this device, so
            // the selection calls sent earlier must have been applied first, which is why calls
            // with the same need keep their order.
            const game::unit::ActorPtr attacker = a_self.m_lokalInputSystem->CurrentActor();
            if (attacker == nullptr) {
                return "no unit is selected";
            }
            const auto* weapon =
                findById(attacker->Weapons(), a_weapon,
                         [](const game::crafting::WeaponPtr& a_held) { return a_held->Id(); });
            if (weapon == nullptr) {
                return "the weapon is not the selected unit's";
            }
            const game::unit::ActorPtr target = a_self.findUnit(a_faction, a_unit);
            // findUnit already leaves out dead units, so what remains to check is that the two
            // sides are enemies.
            if (target == nullptr || !target->Faction()->IsEnemyOf(attacker->Faction().get())) {
                return "the target is not a living enemy";
            }
            a_self.m_lokalInputSystem->Attack(*weapon, target);
            return nullptr;
        }};
    static constexpr Call<Ints, Ints, Ints> Move{
        "moveRPC", Need::Open, Sender::ActivePlayer,
        [](Self& a_self, Ints a_lanes, Ints a_nodes, Ints a_slots) -> Refusal {
            // The lists are read side by side with one index, so a shorter one would be read past
            // its end. A walk over lane 0, node 1, slot 2 and then lane 0, node 2, slot 0 arrives
            // as lanes 0 0, nodes 1 2, slots 2 0.
            if (a_lanes.size() != a_nodes.size() || a_lanes.size() != a_slots.size()) {
                return "the arrays differ in length";
            }
            std::vector<game::map::NodeSlot*> slots;
            for (std::size_t i = 0; i < a_lanes.size(); ++i) {
                game::map::NodeSlot* slot = a_self.slotAt(a_lanes[i], a_nodes[i], a_slots[i]);
                // One bad slot refuses the whole walk before anything has moved.
                if (slot == nullptr) {
                    return "a slot lies outside the level";
                }
                slots.push_back(slot);
            }
            const std::optional<game::map::Path> path = game::map::Path::Make(slots);
            const game::unit::ActorPtr unit = a_self.m_lokalInputSystem->CurrentActor();
            // Existing slots need not form a walk, so the path is judged as a whole for this unit.
            // ValidPath comes last because it dereferences both the unit and the path.
            if (!path || unit == nullptr ||
                !game::input::ActionInputSystem::ValidPath(*unit, *path)) {
                return "not a walk of the selected unit over neighbouring nodes";
            }
            a_self.m_lokalInputSystem->Move(*path);
            return nullptr;
        }};
    static constexpr Call<> MoveAll{"moveAllRPC", Need::Open, Sender::ActivePlayer,
                                    &Command<&IInputSystem::MoveAll>};
    static constexpr Call<> LevelUpUnit{"levelUpUnitRPC", Need::Open, Sender::ActivePlayer,
                                        &Command<&IInputSystem::LevelUpUnit>};
    static constexpr Call<> SkipAction{"skipActionRPC", Need::Open, Sender::ActivePlayer,
                                       &Command<&IInputSystem::SkipAction>};
    static constexpr Call<WireKey, WireKey, WireKey> AbilityUnit{
        "performAbilitySingleTargetRPC", Need::Open, Sender::ActivePlayer,
        [](Self& a_self, WireKey a_ability, WireKey a_faction, WireKey a_unit) -> Refusal {
            // The three ability rows differ only in the receiver interface and the way the target
            // is looked up. A missing ability, a missing target and an ability of another target
            // kind give the same refusal.
            return aimAndPerform<game::target::IActorTargetReceiver>(
                       *a_self.m_lokalInputSystem, a_self.findAbility(a_ability),
                       a_self.findUnit(a_faction, a_unit))
                       ? nullptr
                       : "no such ability of the selected unit or no such unit";
        }};
    static constexpr Call<WireKey, Int, Int> AbilityNode{
        "performAbilityNodeTargetRPC", Need::Open, Sender::ActivePlayer,
        [](Self& a_self, WireKey a_ability, Int a_lane, Int a_node) -> Refusal {
            return aimAndPerform<game::target::INodeTargetReceiver>(*a_self.m_lokalInputSystem,
                                                                    a_self.findAbility(a_ability),
                                                                    a_self.nodeAt(a_lane, a_node))
                       ? nullptr
                       : "no such ability of the selected unit or no such node";
        }};
    static constexpr Call<WireKey, Int> AbilityLane{
        "performAbilityLaneTargetRPC", Need::Open, Sender::ActivePlayer,
        [](Self& a_self, WireKey a_ability, Int a_lane) -> Refusal {
            return aimAndPerform<game::target::ILaneTargetReceiver>(*a_self.m_lokalInputSystem,
                                                                    a_self.findAbility(a_ability),
                                                                    a_self.laneAt(a_lane))
                       ? nullptr
                       : "no such ability of the selected unit or no such lane";
        }};

    // Every row, in the order registered.
    static constexpr auto All() {
        // The tuple holds references to the static rows, so the handlers can keep them for as long
        // as the program runs. A row left out here could still be sent, but no device would handle
        // it.
        return std::tie(Prepare, Activate, Deactivate, ResetActions, JumpToNode, SelectNextNode,
                        SelectNextUnit, BuildUnit, GenerateRad, Attack, Move, MoveAll, LevelUpUnit,
                        SkipAction, AbilityUnit, AbilityNode, AbilityLane);
    }
};

// The row alone fixes the argument types: std::type_identity_t keeps them from being deduced from
// the values passed, so what is sent has the types that listen registers.
template <class... Args>
void NetworkInputSystem::send(const Call<Args...>& a_call,
                              std::type_identity_t<Args>... a_arguments) {
    // The turn is tested before sending to save a call that would be refused; the receiving side
    // tests again in admit and does not rely on this.
    if (mayShare(a_call.name, a_call.sender)) {
        (void)remoteCall(a_call.name, std::move(a_arguments)...);
    }
}

template <class... Args>
void NetworkInputSystem::listen(const Call<Args...>& a_call) {
    // onRemoteCall runs the handler only while this object lives, which is what makes capturing
    // this possible.
    onRemoteCall<Args...>(a_call.name,
                          [this, &a_call](const Context& a_context, const Args&... a_arguments) {
                              receive(a_call, a_context, a_arguments...);
                          });
}

template <class... Args>
void NetworkInputSystem::receive(const Call<Args...>& a_call, const Context& a_context,
                                 const Args&... a_arguments) {
    // The sum starts at kHeldCallBytes, so a call with three integers counts 128 + 12 = 140 bytes.
    // Context and arguments are copied into the closure, because the call may run long after the
    // callback that delivered it has returned.
    hold(a_call.need, (kHeldCallBytes + ... + HeldSize(a_arguments)),
         [this, &a_call, a_context, a_arguments...] { judge(a_call, a_context, a_arguments...); });
}

template <class... Args>
void NetworkInputSystem::judge(const Call<Args...>& a_call, const Context& a_context,
                               Args... a_arguments) {
    // Owner and turn are judged when the call is carried out, not when it arrives, so a held call
    // meets the state that the calls replayed before it have left.
    if (!admit(a_call.name, a_context, a_call.sender)) {
        return;
    }
    // A null reason means that the command was carried out.
    if (const Refusal reason = a_call.apply(*this, std::move(a_arguments)...)) {
        refuse(a_call.name, reason);
    }
}

// --- commands: sent to every device ----------------------------------------------------------

void NetworkInputSystem::Prepare(const Key& a_playerId) {
    send(Calls::Prepare, ToWireKey(a_playerId));
}
void NetworkInputSystem::Activate() {
    send(Calls::Activate);
}
void NetworkInputSystem::Deactivate() {
    send(Calls::Deactivate);
}
void NetworkInputSystem::ResetActions() {
    send(Calls::ResetActions);
}
void NetworkInputSystem::JumpToNode(game::map::NodeSlot* a_nodeSlot) {
    const game::map::Node* node = a_nodeSlot != nullptr ? a_nodeSlot->Parent() : nullptr;
    const game::map::Lane* lane = node != nullptr ? node->Parent() : nullptr;
    if (lane == nullptr) {
        return;  // a slot outside the level has no indices to send
    }
    send(Calls::JumpToNode, game::map::MapHelper::Index(lane), game::map::MapHelper::Index(node),
         game::map::MapHelper::Index(a_nodeSlot));
}
void NetworkInputSystem::SelectNextNode(const Key& a_direction) {
    send(Calls::SelectNextNode, ToWireKey(a_direction));
}
void NetworkInputSystem::SelectNextUnit(const Key& a_direction) {
    send(Calls::SelectNextUnit, ToWireKey(a_direction));
}
void NetworkInputSystem::BuildHero() {
    // Goes to this device's wrapped system only; there is no row for it in Calls.
    if (m_lokalInputSystem) {
        m_lokalInputSystem->BuildHero();
    }
}
void NetworkInputSystem::BuildUnit(const Key& a_unitType) {
    // The receiving row looks this key up among the ConfigIds of the player's deck, so a design's
    // id is expected here.
    send(Calls::BuildUnit, ToWireKey(a_unitType));
}
void NetworkInputSystem::GenerateRad(std::int32_t a_rad) {
    send(Calls::GenerateRad, a_rad);
}
void NetworkInputSystem::Attack(const game::crafting::WeaponPtr& a_weapon,
                                const game::unit::ActorPtr& a_targetActor) {
    const game::unit::FactionPtr side =
        a_targetActor != nullptr ? a_targetActor->Faction() : nullptr;
    if (a_weapon == nullptr || side == nullptr) {
        return;  // nothing any device could resolve
    }
    // The side is sent along because findUnit first picks the player by it and then looks for the
    // unit among that player's units.
    send(Calls::Attack, ToWireKey(a_weapon->Id()), ToWireKey(side->Id()),
         ToWireKey(a_targetActor->Id()));
}
void NetworkInputSystem::Move(const game::map::Path& a_path) {
    Ints lanes;
    Ints nodes;
    Ints slots;
    for (const auto& held : a_path.NodeSlots()) {
        const game::map::NodeSlot* slot = held.Get();
        const game::map::Node* node = slot != nullptr ? slot->Parent() : nullptr;
        const game::map::Lane* lane = node != nullptr ? node->Parent() : nullptr;
        // One slot without a lane drops the whole command, since sending the others would describe
        // a different walk.
        if (lane == nullptr) {
            return;
        }
        lanes.push_back(game::map::MapHelper::Index(lane));
        nodes.push_back(game::map::MapHelper::Index(node));
        slots.push_back(game::map::MapHelper::Index(slot));
    }
    send(Calls::Move, std::move(lanes), std::move(nodes), std::move(slots));
}
void NetworkInputSystem::MoveAll() {
    send(Calls::MoveAll);
}
void NetworkInputSystem::LevelUpUnit() {
    send(Calls::LevelUpUnit);
}
void NetworkInputSystem::SkipAction() {
    send(Calls::SkipAction);
}
void NetworkInputSystem::PerformAbility(const game::capability::AbilityPtr& a_ability) {
    if (a_ability == nullptr || a_ability->Behavior() == nullptr) {
        return;
    }
    // The target is read back from the ability's behavior, so it must have been set before this
    // call. Unit, node and lane are tried in that order and the first kind that matches decides: a
    // unit ability without a target sends nothing and is not tried as another kind.
    auto* command = a_ability->Behavior().get();
    if (auto* actor = dynamic_cast<game::target::IActorTargetReceiver*>(command)) {
        const game::unit::ActorPtr target = actor->TargetActor();
        const game::unit::FactionPtr side = target != nullptr ? target->Faction() : nullptr;
        if (side != nullptr) {
            send(Calls::AbilityUnit, ToWireKey(a_ability->Id()), ToWireKey(side->Id()),
                 ToWireKey(target->Id()));
        }
        return;
    }
    if (auto* nodeReceiver = dynamic_cast<game::target::INodeTargetReceiver*>(command)) {
        const game::map::Node* node = nodeReceiver->TargetNode();
        if (node != nullptr && node->Parent() != nullptr) {
            send(Calls::AbilityNode, ToWireKey(a_ability->Id()),
                 game::map::MapHelper::Index(node->Parent()), game::map::MapHelper::Index(node));
        }
        return;
    }
    if (auto* laneReceiver = dynamic_cast<game::target::ILaneTargetReceiver*>(command)) {
        if (const game::map::Lane* lane = laneReceiver->TargetLane()) {
            send(Calls::AbilityLane, ToWireKey(a_ability->Id()), game::map::MapHelper::Index(lane));
        }
    }
    // An ability aimed at its own unit is neither sent nor performed.
}

// --- receiving -------------------------------------------------------------------------------

void NetworkInputSystem::registerRemoteCalls() {
    // Calls listen once per row. Attach runs this after the networked object is set, without which
    // no handler would be registered.
    std::apply([this](const auto&... a_calls) { (listen(a_calls), ...); }, Calls::All());
}

void NetworkInputSystem::refusedRemoteCall(const Context& /*a_context*/,
                                           const std::string& a_method,
                                           const std::string& a_reason) {
    // The method name is the peer's text, so it goes through ShownText before it reaches the log.
    refuse(ShownText(a_method).c_str(), a_reason);
}

bool NetworkInputSystem::ready(Need a_need) const {
    // The two needs are met independently: with players known and no round open, a Prepare can run
    // while an Activate still waits.
    return a_need == Need::Players ? !m_otherPlayers.empty() : IsOpen();
}

bool NetworkInputSystem::holds(Need a_need) const {
    return std::any_of(m_held.begin(), m_held.end(),
                       [a_need](const HeldCall& a_call) { return a_call.need == a_need; });
}

double NetworkInputSystem::now() const {
    // Unscaled time lets the limit on waiting run on when the game's scaled time is slowed or
    // stopped.
    return GetEngine().Time().UnscaledTime();
}

void NetworkInputSystem::hold(Need a_need, std::size_t a_bytes, std::function<void()> a_judge) {
    if (m_closed) {
        return;
    }
    // A call runs at once only if none with the same need is waiting; otherwise it would overtake
    // earlier ones, such as an attack running before the selection it depends on.
    if (ready(a_need) && !holds(a_need)) {
        a_judge();
        return;
    }
    // Tested before the push: with a limit of 3, the third call is still kept and the fourth ends
    // in overflow, which closes the object and drops the held three as well.
    if (m_held.size() >= m_heldLimits.calls) {
        overflow("more than " + std::to_string(m_heldLimits.calls) + " calls held");
        return;
    }
    if (m_heldBytes + a_bytes > m_heldLimits.bytes) {
        overflow("more than " + std::to_string(m_heldLimits.bytes) + " bytes of calls held");
        return;
    }
    // m_heldBytes is the sum over the entries of m_held, so every place that adds or removes
    // entries has to keep it in step.
    m_heldBytes += a_bytes;
    m_held.push_back(HeldCall{a_need, a_bytes, now(), std::move(a_judge)});
}

void NetworkInputSystem::replayHeld() {
    // A judged call may lead back to this method. The outer loop then goes on with whatever has
    // become due, so calls are not replayed inside one another.
    if (m_replaying) {
        return;
    }
    m_replaying = true;
    // Only calls whose need is met are picked, oldest first. If an Activate and then a Prepare are
    // held and the players arrive, the Prepare runs and the Activate stays.
    const auto due = [this](const HeldCall& a_call) { return ready(a_call.need); };
    // The search starts from the front again after each call, because a judged call may add
    // entries or clear them all and no iterator would survive that.
    for (auto it = std::find_if(m_held.begin(), m_held.end(), due); it != m_held.end();
         it = std::find_if(m_held.begin(), m_held.end(), due)) {
        HeldCall call = std::move(*it);
        m_held.erase(it);
        // Entry and bytes are taken off before the call runs: if it leads to Close, the sum is set
        // to 0, and a subtraction after that would spoil it.
        m_heldBytes -= call.bytes;
        call.judge();
    }
    m_replaying = false;
}

void NetworkInputSystem::Update() {
    // Calls are added at the back with their time of arrival, so the front one has waited longest
    // and testing it is enough.
    if (!m_held.empty() && now() - m_held.front().since > m_heldLimits.seconds) {
        overflow("a call held for more than " + ToText(m_heldLimits.seconds) + " s");
    }
}

void NetworkInputSystem::overflow(const std::string& a_reason) {
    debug::Logger::Error(k_type(), "NetworkInputSystem holds the calls of player " +
                                       m_playerId.FullPath() + " past the limit: " + a_reason);
    // Closing comes first, so the handler finds the object closed with nothing held, and no
    // further call can overflow it.
    Close();
    if (m_onHeldOverflow) {
        // Moved out and set to null before it runs, so it is told once and can install another
        // handler without replacing the one being executed.
        const auto handler = std::move(m_onHeldOverflow);
        m_onHeldOverflow = nullptr;
        handler(a_reason);
    }
}

void NetworkInputSystem::Close() {
    // Unlike m_open, this flag also stops a later Open and makes hold drop what arrives. Held
    // calls are discarded without being judged or counted as refused.
    m_closed = true;
    m_open = false;
    m_held.clear();
    m_heldBytes = 0;
}

void NetworkInputSystem::refuse(const char* a_method, const std::string& a_reason) {
    // A refusal is counted and logged on this device; nothing is sent back to the caller.
    ++m_refused;
    debug::Logger::Error(k_type(), std::string("NetworkInputSystem refused ") + a_method +
                                       " from player " + m_playerId.FullPath() + ": " + a_reason);
}

bool NetworkInputSystem::activeHere() const {
    // The round system is not kept alive by this object, so it is locked for each question; once
    // it is gone, no player counts as active.
    const game::input::RoundSystemPtr round = m_roundSystem.lock();
    const game::unit::FactionPtr active = round != nullptr ? round->ActivePlayer() : nullptr;
    return active != nullptr && m_lokalInputSystem != nullptr &&
           active == m_lokalInputSystem->Player();
}

bool NetworkInputSystem::mayShare(const char* a_method, Sender a_sender) const {
    // While the object is not open the turn is not judged here and the call goes out; receiving
    // devices hold it or judge it themselves.
    if (!IsOpen() || activeHere() || a_sender == Sender::NewTurn) {
        return true;
    }
    debug::Logger::Warning(k_type(), std::string("NetworkInputSystem does not send ") + a_method +
                                         " of player " + m_playerId.FullPath() +
                                         ": the player is not the active one");
    return false;
}

bool NetworkInputSystem::admit(const char* a_method, const Context& a_context, Sender a_sender) {
    // Ownership comes before any question of turn and applies to every kind of sender. The number
    // is taken from the call's context, not from its arguments.
    if (NetworkObject() == nullptr || a_context.sender != NetworkObject()->Owner()) {
        refuse(a_method, "the sender does not own the object");
        return false;
    }
    switch (a_sender) {
        case Sender::Owner:
            return true;
        case Sender::ActivePlayer:
            if (!activeHere()) {
                refuse(a_method, "the player is not the active one");
                return false;
            }
            return true;
        case Sender::NewTurn: {
            // On the sending device the round system hands the turn over by this very call,
            // before it makes the player the active one; here it has done so already.
            const game::input::RoundSystemPtr round = m_roundSystem.lock();
            const IInputSystemPtr turn = round != nullptr ? round->TurnPlayerInput() : nullptr;
            // turn is null whenever round is, so round can be dereferenced after this check.
            if (turn == nullptr || m_lokalInputSystem == nullptr ||
                turn->Player() != m_lokalInputSystem->Player()) {
                refuse(a_method, "the round system has not handed the turn to the player");
                return false;
            }
            // One activation per turn: the first in turn 4 stores 4 and passes, a second while
            // TurnsBegun is still 4 is refused, and turn 5 admits one again.
            if (m_activatedTurn == round->TurnsBegun()) {
                refuse(a_method, "the player's turn is activated already");
                return false;
            }
            m_activatedTurn = round->TurnsBegun();
            return true;
        }
    }
    // A kind of sender without a case above is not admitted.
    return false;
}

game::unit::ActorPtr NetworkInputSystem::findUnit(const WireKey& a_faction,
                                                  const WireKey& a_unit) const {
    // The search goes from the player to that player's units, so a unit is found only under the
    // side that built it.
    const IInputSystemPtr* owner =
        findById(m_otherPlayers, a_faction, [](const IInputSystemPtr& a_input) -> Key {
            return a_input != nullptr && a_input->Player() != nullptr ? a_input->Player()->Id()
                                                                      : Key::Null();
        });
    if (owner == nullptr) {
        return nullptr;
    }
    const auto* unit = (*owner)->Player()->BuildUnits().Find(FromWireKey(a_unit));
    // A dead unit counts as missing, so a call sent while it was alive is refused if it has died
    // by the time the call is judged.
    return unit != nullptr && *unit != nullptr && !(*unit)->IsDead() ? *unit : nullptr;
}

game::capability::AbilityPtr NetworkInputSystem::findAbility(const WireKey& a_ability) const {
    // Only the selected unit's abilities are searched. The wrapped system is used untested, as the
    // rows that call this wait for the object to be open.
    const game::unit::ActorPtr unit = m_lokalInputSystem->CurrentActor();
    if (unit == nullptr) {
        return nullptr;
    }
    const auto* held =
        findById(unit->Abilities(), a_ability, [](const game::unit::AbilityPtr& a_held) -> Key {
            return a_held != nullptr ? a_held->Id() : Key::Null();
        });
    // The unit lists its abilities by a base type; one that is no capability::Ability gives null,
    // and aimAndPerform refuses it like an unknown one.
    return held != nullptr ? std::dynamic_pointer_cast<game::capability::Ability>(*held) : nullptr;
}

game::map::Lane* NetworkInputSystem::laneAt(std::int32_t a_lane) const {
    // Without a level this gives null, and nodeAt and slotAt, which build on it, do so too.
    return m_level ? at(m_level->Lanes(), a_lane) : nullptr;
}

game::map::Node* NetworkInputSystem::nodeAt(std::int32_t a_lane, std::int32_t a_node) const {
    const game::map::Lane* lane = laneAt(a_lane);
    return lane != nullptr ? at(lane->Nodes(), a_node) : nullptr;
}

game::map::NodeSlot* NetworkInputSystem::slotAt(std::int32_t a_lane, std::int32_t a_node,
                                                std::int32_t a_slot) const {
    // Resolves the same three indices that JumpToNode and Move send, from the lane down to the
    // slot.
    const game::map::Node* node = nodeAt(a_lane, a_node);
    return node != nullptr ? at(node->NodeSlots(), a_slot) : nullptr;
}

}  // namespace kel::network
