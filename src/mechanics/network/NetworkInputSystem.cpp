#include "mechanics/network/NetworkInputSystem.h"

#include <string_view>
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

constexpr const char* kPrepare = "prepareRPC";
constexpr const char* kActivate = "activateRPC";
constexpr const char* kDeactivate = "deactivateRPC";
constexpr const char* kResetActions = "resetActionsRPC";
constexpr const char* kJumpToNode = "jumpToNodeRPC";
constexpr const char* kSelectNextNode = "selectNextNodeRPC";
constexpr const char* kSelectNextUnit = "selectNextUnitRPC";
constexpr const char* kBuildUnit = "buildUnitRPC";
constexpr const char* kGenerateRad = "generateRadRPC";
constexpr const char* kAttack = "attackRPC";
constexpr const char* kMove = "moveRPC";
constexpr const char* kMoveAll = "moveAllRPC";
constexpr const char* kLevelUpUnit = "levelUpUnitRPC";
constexpr const char* kSkipAction = "skipActionRPC";
constexpr const char* kAbilityUnit = "performAbilitySingleTargetRPC";
constexpr const char* kAbilityNode = "performAbilityNodeTargetRPC";
constexpr const char* kAbilityLane = "performAbilityLaneTargetRPC";

// The expected key the received one names, or none: the received key is compared, never
// interned.
template <class Range, class Id>
auto findById(const Range& a_range, const WireKey& a_key, Id a_id) -> decltype(&*a_range.begin()) {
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
    const Key received = FromWireKey(a_direction);
    for (const Key* direction :
         {&directions.Forward, &directions.Backward, &directions.Right, &directions.Left}) {
        if (*direction == received) {
            return direction;
        }
    }
    return nullptr;
}

template <class T>
T* at(const std::vector<T*>& a_items, std::int32_t a_index) {
    return a_index >= 0 && static_cast<std::size_t>(a_index) < a_items.size()
               ? a_items[static_cast<std::size_t>(a_index)]
               : nullptr;
}

std::int32_t heroRadGain(const game::unit::Faction& a_side) {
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
    auto* receiver =
        a_ability != nullptr ? dynamic_cast<Receiver*>(a_ability->Behavior().get()) : nullptr;
    if (receiver == nullptr || a_target == nullptr) {
        return false;
    }
    (void)receiver->SetTarget(a_target);
    a_input.PerformAbility(a_ability);
    return true;
}

}  // namespace

bool NetworkInputSystem::IsOpen() const noexcept {
    return m_open && m_lokalInputSystem != nullptr;
}

std::shared_ptr<basic::IKELObject> NetworkInputSystem::KObject() const {
    return std::dynamic_pointer_cast<basic::IKELObject>(m_lokalInputSystem);
}

void NetworkInputSystem::InitLocal(IInputSystemPtr a_lokalInputSystem,
                                   std::vector<IInputSystemPtr> a_otherPlayers,
                                   game::map::Level* a_level) {
    m_lokalInputSystem = std::move(a_lokalInputSystem);
    m_otherPlayers = std::move(a_otherPlayers);
    m_level = platform::Ref<game::map::Level>(a_level);
    replayHeld();
}

void NetworkInputSystem::SetPlayers(std::vector<IInputSystemPtr> a_players) {
    m_otherPlayers = std::move(a_players);
    replayHeld();
}

void NetworkInputSystem::Open(const game::input::RoundSystemPtr& a_roundSystem) {
    m_roundSystem = a_roundSystem;
    m_open = a_roundSystem != nullptr;
    replayHeld();
}

// --- queries: the wrapped input system's answers -------------------------------------------

game::map::Lane* NetworkInputSystem::CurrentLane() const {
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

// --- commands: sent to every device ----------------------------------------------------------

void NetworkInputSystem::Prepare(const Key& a_playerId) {
    send(kPrepare, ToWireKey(a_playerId));
}
void NetworkInputSystem::Activate() {
    send(kActivate);
}
void NetworkInputSystem::Deactivate() {
    send(kDeactivate);
}
void NetworkInputSystem::ResetActions() {
    send(kResetActions);
}
void NetworkInputSystem::JumpToNode(game::map::NodeSlot* a_nodeSlot) {
    const game::map::Node* node = a_nodeSlot != nullptr ? a_nodeSlot->Parent() : nullptr;
    const game::map::Lane* lane = node != nullptr ? node->Parent() : nullptr;
    if (lane == nullptr) {
        return;  // a slot outside the level has no indices to send
    }
    send(kJumpToNode, game::map::MapHelper::Index(lane), game::map::MapHelper::Index(node),
         game::map::MapHelper::Index(a_nodeSlot));
}
void NetworkInputSystem::SelectNextNode(const Key& a_direction) {
    send(kSelectNextNode, ToWireKey(a_direction));
}
void NetworkInputSystem::SelectNextUnit(const Key& a_direction) {
    send(kSelectNextUnit, ToWireKey(a_direction));
}
void NetworkInputSystem::BuildHero() {
    if (m_lokalInputSystem) {
        m_lokalInputSystem->BuildHero();
    }
}
void NetworkInputSystem::BuildUnit(const Key& a_unitType) {
    send(kBuildUnit, ToWireKey(a_unitType));
}
void NetworkInputSystem::GenerateRad(std::int32_t a_rad) {
    send(kGenerateRad, a_rad);
}
void NetworkInputSystem::Attack(const game::crafting::WeaponPtr& a_weapon,
                                const game::unit::ActorPtr& a_targetActor) {
    const game::unit::FactionPtr side =
        a_targetActor != nullptr ? a_targetActor->Faction() : nullptr;
    if (a_weapon == nullptr || side == nullptr) {
        return;  // nothing any device could resolve
    }
    send(kAttack, ToWireKey(a_weapon->Id()), ToWireKey(side->Id()), ToWireKey(a_targetActor->Id()));
}
void NetworkInputSystem::Move(const game::map::Path& a_path) {
    Ints lanes;
    Ints nodes;
    Ints slots;
    for (const auto& held : a_path.NodeSlots()) {
        const game::map::NodeSlot* slot = held.Get();
        const game::map::Node* node = slot != nullptr ? slot->Parent() : nullptr;
        const game::map::Lane* lane = node != nullptr ? node->Parent() : nullptr;
        if (lane == nullptr) {
            return;
        }
        lanes.push_back(game::map::MapHelper::Index(lane));
        nodes.push_back(game::map::MapHelper::Index(node));
        slots.push_back(game::map::MapHelper::Index(slot));
    }
    send(kMove, std::move(lanes), std::move(nodes), std::move(slots));
}
void NetworkInputSystem::MoveAll() {
    send(kMoveAll);
}
void NetworkInputSystem::LevelUpUnit() {
    send(kLevelUpUnit);
}
void NetworkInputSystem::SkipAction() {
    send(kSkipAction);
}
void NetworkInputSystem::PerformAbility(const game::capability::AbilityPtr& a_ability) {
    if (a_ability == nullptr || a_ability->Behavior() == nullptr) {
        return;
    }
    auto* command = a_ability->Behavior().get();
    if (auto* actor = dynamic_cast<game::target::IActorTargetReceiver*>(command)) {
        const game::unit::ActorPtr target = actor->TargetActor();
        const game::unit::FactionPtr side = target != nullptr ? target->Faction() : nullptr;
        if (side != nullptr) {
            send(kAbilityUnit, ToWireKey(a_ability->Id()), ToWireKey(side->Id()),
                 ToWireKey(target->Id()));
        }
        return;
    }
    if (auto* nodeReceiver = dynamic_cast<game::target::INodeTargetReceiver*>(command)) {
        const game::map::Node* node = nodeReceiver->TargetNode();
        if (node != nullptr && node->Parent() != nullptr) {
            send(kAbilityNode, ToWireKey(a_ability->Id()),
                 game::map::MapHelper::Index(node->Parent()), game::map::MapHelper::Index(node));
        }
        return;
    }
    if (auto* laneReceiver = dynamic_cast<game::target::ILaneTargetReceiver*>(command)) {
        if (const game::map::Lane* lane = laneReceiver->TargetLane()) {
            send(kAbilityLane, ToWireKey(a_ability->Id()), game::map::MapHelper::Index(lane));
        }
    }
    // An ability aimed at its own unit is neither sent nor performed.
}

// --- receiving -------------------------------------------------------------------------------

void NetworkInputSystem::registerRemoteCalls() {
    onRemoteCall<WireKey>(kPrepare, [this](const Context& a_context, const WireKey& a_id) {
        onPrepare(a_context, a_id);
    });
    const auto plain = [this](const char* a_method, void (IInputSystem::*a_command)(),
                              bool a_activate = false) {
        onRemoteCall<>(a_method, [this, a_method, a_command, a_activate](const Context& a_context) {
            onCommand(
                a_method, a_context, [a_command](IInputSystem& a_input) { (a_input.*a_command)(); },
                a_activate);
        });
    };
    plain(kActivate, &IInputSystem::Activate, true);
    plain(kDeactivate, &IInputSystem::Deactivate);
    plain(kResetActions, &IInputSystem::ResetActions);
    plain(kMoveAll, &IInputSystem::MoveAll);
    plain(kLevelUpUnit, &IInputSystem::LevelUpUnit);
    plain(kSkipAction, &IInputSystem::SkipAction);
    onRemoteCall<std::int32_t, std::int32_t, std::int32_t>(
        kJumpToNode,
        [this](const Context& a_context, std::int32_t a_lane, std::int32_t a_node,
               std::int32_t a_slot) { onJumpToNode(a_context, a_lane, a_node, a_slot); });
    onRemoteCall<WireKey>(kSelectNextNode, [this](const Context& a_context, const WireKey& a_key) {
        onSelect(kSelectNextNode, a_context, a_key, false);
    });
    onRemoteCall<WireKey>(kSelectNextUnit, [this](const Context& a_context, const WireKey& a_key) {
        onSelect(kSelectNextUnit, a_context, a_key, true);
    });
    onRemoteCall<WireKey>(kBuildUnit, [this](const Context& a_context, const WireKey& a_key) {
        onBuildUnit(a_context, a_key);
    });
    onRemoteCall<std::int32_t>(kGenerateRad, [this](const Context& a_context, std::int32_t a_rad) {
        onGenerateRad(a_context, a_rad);
    });
    onRemoteCall<WireKey, WireKey, WireKey>(
        kAttack,
        [this](const Context& a_context, const WireKey& a_weapon, const WireKey& a_faction,
               const WireKey& a_unit) { onAttack(a_context, a_weapon, a_faction, a_unit); });
    onRemoteCall<Ints, Ints, Ints>(
        kMove, [this](const Context& a_context, const Ints& a_lanes, const Ints& a_nodes,
                      const Ints& a_slots) { onMove(a_context, a_lanes, a_nodes, a_slots); });
    onRemoteCall<WireKey, WireKey, WireKey>(
        kAbilityUnit,
        [this](const Context& a_context, const WireKey& a_ability, const WireKey& a_faction,
               const WireKey& a_unit) { onAbilityUnit(a_context, a_ability, a_faction, a_unit); });
    onRemoteCall<WireKey, std::int32_t, std::int32_t>(
        kAbilityNode,
        [this](const Context& a_context, const WireKey& a_ability, std::int32_t a_lane,
               std::int32_t a_node) { onAbilityNode(a_context, a_ability, a_lane, a_node); });
    onRemoteCall<WireKey, std::int32_t>(
        kAbilityLane, [this](const Context& a_context, const WireKey& a_ability,
                             std::int32_t a_lane) { onAbilityLane(a_context, a_ability, a_lane); });
}

bool NetworkInputSystem::ready(Need a_need) const {
    return a_need == Need::Players ? !m_otherPlayers.empty() : IsOpen();
}

void NetworkInputSystem::receive(Need a_need, std::function<void()> a_apply) {
    if (m_held.empty() && ready(a_need)) {
        a_apply();
        return;
    }
    m_held.push_back(HeldCall{a_need, std::move(a_apply)});
}

void NetworkInputSystem::replayHeld() {
    if (m_replaying) {
        return;
    }
    m_replaying = true;
    while (!m_held.empty() && ready(m_held.front().need)) {
        HeldCall call = std::move(m_held.front());
        m_held.erase(m_held.begin());
        call.apply();
    }
    m_replaying = false;
}

void NetworkInputSystem::refuse(const char* a_method, const std::string& a_reason) {
    ++m_refused;
    debug::Logger::Error(k_type(), std::string("NetworkInputSystem refused ") + a_method +
                                       " from player " + m_playerId.FullPath() + ": " + a_reason);
}

bool NetworkInputSystem::activeHere() const {
    const game::input::RoundSystemPtr round = m_roundSystem.lock();
    const game::unit::FactionPtr active = round != nullptr ? round->ActivePlayer() : nullptr;
    return active != nullptr && m_lokalInputSystem != nullptr &&
           active == m_lokalInputSystem->Player();
}

bool NetworkInputSystem::mayShare(const char* a_method) const {
    if (!IsOpen() || activeHere() || std::string_view(a_method) == kActivate) {
        return true;
    }
    debug::Logger::Warning(k_type(), std::string("NetworkInputSystem does not send ") + a_method +
                                         " of player " + m_playerId.FullPath() +
                                         ": the player is not the active one");
    return false;
}

bool NetworkInputSystem::admit(const char* a_method, const Context& a_context, bool a_activate) {
    if (NetworkObject() == nullptr || a_context.sender != NetworkObject()->Owner()) {
        refuse(a_method, "the sender does not own the object");
        return false;
    }
    const bool isActive = activeHere();
    // The sending device's round system activates its player before making it the active one.
    const bool ownActivation = a_activate && IsMine();
    if (!isActive && !ownActivation) {
        refuse(a_method, "the player is not the active one");
        return false;
    }
    return true;
}

void NetworkInputSystem::onPrepare(const Context& a_context, const WireKey& a_playerId) {
    receive(Need::Players, [this, a_context, a_playerId] {
        if (NetworkObject() == nullptr || a_context.sender != NetworkObject()->Owner()) {
            refuse(kPrepare, "the sender does not own the object");
            return;
        }
        if (m_prepared) {
            refuse(kPrepare, "the object is prepared already");
            return;
        }
        const IInputSystemPtr* player =
            findById(m_otherPlayers, a_playerId, [](const IInputSystemPtr& a_input) -> Key {
                return a_input != nullptr && a_input->Player() != nullptr
                           ? a_input->Player()->Configuration()->PlayerId()
                           : Key::Null();
            });
        if (player == nullptr) {
            refuse(kPrepare, "no player of the match has that id");
            return;
        }
        // Another device's object stands for one of that device's players, which are of the
        // network player type here.
        const Key& type = (*player)->Player()->Configuration()->PlayerType();
        if (!IsMine() && !(type == game::unit::Keys::Player().NetworkPlayerType)) {
            refuse(kPrepare, "the player is not a network player on this device");
            return;
        }
        m_prepared = true;
        m_playerId = (*player)->Player()->Configuration()->PlayerId();
    });
}

void NetworkInputSystem::onCommand(const char* a_method, const Context& a_context,
                                   const std::function<void(IInputSystem&)>& a_command,
                                   bool a_activate) {
    receive(Need::Open, [this, a_method, a_context, a_command, a_activate] {
        if (admit(a_method, a_context, a_activate)) {
            a_command(*m_lokalInputSystem);
        }
    });
}

void NetworkInputSystem::onJumpToNode(const Context& a_context, std::int32_t a_lane,
                                      std::int32_t a_node, std::int32_t a_slot) {
    receive(Need::Open, [=, this] {
        if (!admit(kJumpToNode, a_context, false)) {
            return;
        }
        game::map::NodeSlot* slot = slotAt(a_lane, a_node, a_slot);
        if (slot == nullptr) {
            refuse(kJumpToNode, "the slot lies outside the level");
            return;
        }
        m_lokalInputSystem->JumpToNode(slot);
    });
}

void NetworkInputSystem::onSelect(const char* a_method, const Context& a_context,
                                  const WireKey& a_direction, bool a_unit) {
    receive(Need::Open, [=, this] {
        if (!admit(a_method, a_context, false)) {
            return;
        }
        const Key* direction = findDirection(a_direction);
        if (direction == nullptr) {
            refuse(a_method, "not a direction");
            return;
        }
        if (a_unit) {
            m_lokalInputSystem->SelectNextUnit(*direction);
        } else {
            m_lokalInputSystem->SelectNextNode(*direction);
        }
    });
}

void NetworkInputSystem::onBuildUnit(const Context& a_context, const WireKey& a_configId) {
    receive(Need::Open, [=, this] {
        if (!admit(kBuildUnit, a_context, false)) {
            return;
        }
        const game::unit::FactionPtr side = m_lokalInputSystem->Player();
        const auto& configuration = side->Configuration();
        const auto designs = configuration->UnitConfigurations();
        const auto* design =
            findById(designs, a_configId,
                     [](const game::configuration::UnitConfigurationPtr& a_design) -> Key {
                         return a_design != nullptr ? a_design->ConfigId() : Key::Null();
                     });
        if (design == nullptr) {
            refuse(kBuildUnit, "the design is not in the player's deck");
            return;
        }
        if ((*design)->UnitTypeId() == configuration->HeroUnitType()) {
            refuse(kBuildUnit, "the design is of the hero's type");
            return;
        }
        m_lokalInputSystem->BuildUnit((*design)->ConfigId());
    });
}

void NetworkInputSystem::onGenerateRad(const Context& a_context, std::int32_t a_rad) {
    receive(Need::Open, [=, this] {
        if (!admit(kGenerateRad, a_context, false)) {
            return;
        }
        if (a_rad != heroRadGain(*m_lokalInputSystem->Player())) {
            refuse(kGenerateRad, "the amount is not the hero's RadGain");
            return;
        }
        m_lokalInputSystem->GenerateRad(a_rad);
    });
}

void NetworkInputSystem::onAttack(const Context& a_context, const WireKey& a_weapon,
                                  const WireKey& a_faction, const WireKey& a_unit) {
    receive(Need::Open, [=, this] {
        if (!admit(kAttack, a_context, false)) {
            return;
        }
        const game::unit::ActorPtr attacker = m_lokalInputSystem->CurrentActor();
        if (attacker == nullptr) {
            refuse(kAttack, "no unit is selected");
            return;
        }
        const auto* weapon =
            findById(attacker->Weapons(), a_weapon,
                     [](const game::crafting::WeaponPtr& a_held) { return a_held->Id(); });
        if (weapon == nullptr) {
            refuse(kAttack, "the weapon is not the selected unit's");
            return;
        }
        const game::unit::ActorPtr target = findUnit(a_faction, a_unit);
        if (target == nullptr || !target->Faction()->IsEnemyOf(attacker->Faction().get())) {
            refuse(kAttack, "the target is not a living enemy");
            return;
        }
        m_lokalInputSystem->Attack(*weapon, target);
    });
}

void NetworkInputSystem::onMove(const Context& a_context, const Ints& a_lanes, const Ints& a_nodes,
                                const Ints& a_slots) {
    receive(Need::Open, [=, this] {
        if (!admit(kMove, a_context, false)) {
            return;
        }
        if (a_lanes.size() != a_nodes.size() || a_lanes.size() != a_slots.size()) {
            refuse(kMove, "the arrays differ in length");
            return;
        }
        std::vector<game::map::NodeSlot*> slots;
        for (std::size_t i = 0; i < a_lanes.size(); ++i) {
            game::map::NodeSlot* slot = slotAt(a_lanes[i], a_nodes[i], a_slots[i]);
            if (slot == nullptr) {
                refuse(kMove, "a slot lies outside the level");
                return;
            }
            slots.push_back(slot);
        }
        const std::optional<game::map::Path> path = game::map::Path::Make(slots);
        const game::unit::ActorPtr unit = m_lokalInputSystem->CurrentActor();
        if (!path || unit == nullptr || !game::input::ActionInputSystem::ValidPath(*unit, *path)) {
            refuse(kMove, "not a walk of the selected unit over neighbouring nodes");
            return;
        }
        m_lokalInputSystem->Move(*path);
    });
}

void NetworkInputSystem::onAbilityUnit(const Context& a_context, const WireKey& a_ability,
                                       const WireKey& a_faction, const WireKey& a_unit) {
    receive(Need::Open, [=, this] {
        if (admit(kAbilityUnit, a_context, false) &&
            !aimAndPerform<game::target::IActorTargetReceiver>(
                *m_lokalInputSystem, findAbility(a_ability), findUnit(a_faction, a_unit))) {
            refuse(kAbilityUnit, "no such ability of the selected unit or no such unit");
        }
    });
}

void NetworkInputSystem::onAbilityNode(const Context& a_context, const WireKey& a_ability,
                                       std::int32_t a_lane, std::int32_t a_node) {
    receive(Need::Open, [=, this] {
        if (admit(kAbilityNode, a_context, false) &&
            !aimAndPerform<game::target::INodeTargetReceiver>(
                *m_lokalInputSystem, findAbility(a_ability), nodeAt(a_lane, a_node))) {
            refuse(kAbilityNode, "no such ability of the selected unit or no such node");
        }
    });
}

void NetworkInputSystem::onAbilityLane(const Context& a_context, const WireKey& a_ability,
                                       std::int32_t a_lane) {
    receive(Need::Open, [=, this] {
        if (admit(kAbilityLane, a_context, false) &&
            !aimAndPerform<game::target::ILaneTargetReceiver>(
                *m_lokalInputSystem, findAbility(a_ability), laneAt(a_lane))) {
            refuse(kAbilityLane, "no such ability of the selected unit or no such lane");
        }
    });
}

game::unit::ActorPtr NetworkInputSystem::findUnit(const WireKey& a_faction,
                                                  const WireKey& a_unit) const {
    const IInputSystemPtr* owner =
        findById(m_otherPlayers, a_faction, [](const IInputSystemPtr& a_input) -> Key {
            return a_input != nullptr && a_input->Player() != nullptr ? a_input->Player()->Id()
                                                                      : Key::Null();
        });
    if (owner == nullptr) {
        return nullptr;
    }
    const auto* unit = (*owner)->Player()->BuildUnits().Find(FromWireKey(a_unit));
    return unit != nullptr && *unit != nullptr && !(*unit)->IsDead() ? *unit : nullptr;
}

game::capability::AbilityPtr NetworkInputSystem::findAbility(const WireKey& a_ability) const {
    const game::unit::ActorPtr unit = m_lokalInputSystem->CurrentActor();
    if (unit == nullptr) {
        return nullptr;
    }
    const auto* held =
        findById(unit->Abilities(), a_ability, [](const game::unit::AbilityPtr& a_held) -> Key {
            return a_held != nullptr ? a_held->Id() : Key::Null();
        });
    return held != nullptr ? std::dynamic_pointer_cast<game::capability::Ability>(*held) : nullptr;
}

game::map::Lane* NetworkInputSystem::laneAt(std::int32_t a_lane) const {
    return m_level ? at(m_level->Lanes(), a_lane) : nullptr;
}

game::map::Node* NetworkInputSystem::nodeAt(std::int32_t a_lane, std::int32_t a_node) const {
    const game::map::Lane* lane = laneAt(a_lane);
    return lane != nullptr ? at(lane->Nodes(), a_node) : nullptr;
}

game::map::NodeSlot* NetworkInputSystem::slotAt(std::int32_t a_lane, std::int32_t a_node,
                                                std::int32_t a_slot) const {
    const game::map::Node* node = nodeAt(a_lane, a_node);
    return node != nullptr ? at(node->NodeSlots(), a_slot) : nullptr;
}

}  // namespace kel::network
