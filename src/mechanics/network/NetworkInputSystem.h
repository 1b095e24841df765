#pragma once
// NetworkInputSystem: the input system of a human player in a network match. It is a
// networked object: every command given to it goes as a remote call, by name, to every device
// of the room, this one included (at once here), and each device applies it to the input
// system it wraps there. Queries, checks and BuildHero are answered by the wrapped input
// system on this device only. It carries the wrapped input system as its object, so
// connecting to its "Completed", "Selected", Action.Reset or "Action" connects to those.
//
// Peers are not trusted. Every received call is checked before it is applied, and a refused
// call is logged (tag "NetworkInputSystem") and dropped:
// - it comes from the object's owner and names a method of the object with arguments of its
//   types (a call that does not is refused before any handler, and counted as well);
// - "prepareRPC" once, naming a player of the match (on the other devices one of the network
//   player type); "activateRPC" once per turn, and only when the round system of the
//   receiving device has handed the turn to the player; every other call from the active
//   player;
// - keys are looked up among the expected ones (players, the deck's designs, the four
//   directions, the selected unit's weapons and abilities, the match's units), never interned;
// - indices lie inside the level, the arrays of a path are of equal length (at least 2), the
//   path starts at the selected unit's slot and steps between neighbouring nodes;
// - the Rad of "generateRadRPC" is the hero's "RadGain"; attack targets are living enemies;
//   the built design is in the player's deck and not of the hero type.
//
// Calls that arrive before this device has set the match up are held, in order: "prepareRPC"
// until the match's players are known (SetPlayers), the others until the object is bound to
// its input system (InitLocal) and the match runs (Open). So no call is applied on one device
// only because it came early. A call waits only behind calls that wait for the same, so a
// call sent before "prepareRPC" does not keep the object unprepared. The held calls are
// bounded in count, bytes and time (HeldCallLimits); past a bound they are dropped, nothing
// more is held or applied, and the overflow handler is told why (the match ends there).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "battlefield/game/map/Level.h"
#include "core/basic/IKELObject.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "mechanics/input/IInputSystem.h"
#include "mechanics/input/RoundSystem.h"
#include "mechanics/network/KObjectNetworkBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/multiplayer/NetworkedObject.h"
#include "platform/multiplayer/WireValue.h"

namespace kel::network {

// The bounds of the calls a networked input system holds until the match runs on its device.
// A turn's calls are a few hundred at most, of some 100 bytes each.
struct HeldCallLimits {
    std::size_t calls = 1024;
    std::size_t bytes = 256 * 1024;  // the arguments as held, and a little for each call
    double seconds = 30.0;           // the oldest call's age, in the engine's unscaled time
};

class NetworkInputSystem : public KObjectNetworkBehavior, public game::input::IInputSystem {
public:
    // The template path the object is instantiated from on every device.
    static constexpr const char* k_templatePath = "Network/NetworkInputSystem";

    // The type key "NetworkInputSystem", also the tag of its log lines.
    static const structure::Key& k_type() { return structure::StaticKey<"NetworkInputSystem">(); }

    // The player this object stands for; the null key until "prepareRPC" is applied.
    [[nodiscard]] const structure::Key& PlayerId() const noexcept { return m_playerId; }
    // The wrapped input system, or none before InitLocal.
    [[nodiscard]] const game::input::IInputSystemPtr& LokalInputSystem() const noexcept {
        return m_lokalInputSystem;
    }
    // True once bound and the match runs: calls are applied as they come.
    [[nodiscard]] bool IsOpen() const noexcept;
    // The calls held so far (not yet applied nor refused).
    [[nodiscard]] std::size_t HeldCount() const noexcept { return m_held.size(); }
    // The bytes the held calls take, as counted against the bound.
    [[nodiscard]] std::size_t HeldBytes() const noexcept { return m_heldBytes; }
    // The calls refused so far.
    [[nodiscard]] int RefusedCount() const noexcept { return m_refused; }
    // True once closed, by Close or past the bounds of the held calls.
    [[nodiscard]] bool IsClosed() const noexcept { return m_closed; }

    // Replaces the bounds of the held calls (for calls held from now on).
    void SetHeldCallLimits(const HeldCallLimits& a_limits) { m_heldLimits = a_limits; }
    // What runs, with the reason, when the held calls pass a bound (once; the object is
    // closed first).
    void SetOnHeldCallsOverflow(std::function<void(const std::string&)> a_handler) {
        m_onHeldOverflow = std::move(a_handler);
    }

    // The wrapped input system as a KObject, or none.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override;

    // Remote call "prepareRPC": the player this object stands for, on every device.
    void Prepare(const structure::Key& a_playerId);
    // Wraps the input system of this device, with the match's input systems (where targets
    // are looked up) and the level; no remote call.
    void InitLocal(game::input::IInputSystemPtr a_lokalInputSystem,
                   std::vector<game::input::IInputSystemPtr> a_otherPlayers,
                   game::map::Level* a_level);
    // The match's input systems, before the object is bound (a held "prepareRPC" is applied).
    void SetPlayers(std::vector<game::input::IInputSystemPtr> a_players);
    // The match runs on this device under the round system (which says who is active); the
    // held calls are applied in order.
    void Open(const game::input::RoundSystemPtr& a_roundSystem);
    // The match is over on this device: the held calls are dropped, and nothing received is
    // held or applied any more.
    void Close();

    [[nodiscard]] game::map::Lane* CurrentLane() const override;
    [[nodiscard]] game::map::Node* CurrentNode() const override;
    [[nodiscard]] game::map::NodeSlot* CurrentNodeSlot() const override;
    [[nodiscard]] game::unit::engine::ActorController* CurrentActorController() const override;
    [[nodiscard]] game::unit::ActorPtr CurrentActor() const override;
    [[nodiscard]] game::unit::FactionPtr Player() const override;
    [[nodiscard]] std::int32_t CurrentAction() const override;
    [[nodiscard]] bool CanChangeUnit() const override;
    [[nodiscard]] bool CanPerformAction(std::int32_t a_actionCnt) const override;
    [[nodiscard]] bool CanControlUnit(const game::unit::ActorPtr& a_actor) const override;
    [[nodiscard]] game::map::Node* FindNextNode(const structure::Key& a_direction) const override;

    void Activate() override;
    void Deactivate() override;
    void ResetActions() override;
    void JumpToNode(game::map::NodeSlot* a_nodeSlot) override;
    void SelectNextNode(const structure::Key& a_direction) override;
    void SelectNextUnit(const structure::Key& a_direction) override;
    // Local only: every device builds every hero itself.
    void BuildHero() override;
    void BuildUnit(const structure::Key& a_unitType) override;
    // Sent by the kind of target the ability's command takes (unit, node, lane); an ability
    // aimed at its own unit is neither sent nor performed.
    void PerformAbility(const game::capability::AbilityPtr& a_ability) override;
    void GenerateRad(std::int32_t a_rad) override;
    void Attack(const game::crafting::WeaponPtr& a_weapon,
                const game::unit::ActorPtr& a_targetActor) override;
    void Move(const game::map::Path& a_path) override;
    void MoveAll() override;
    void LevelUpUnit() override;
    void SkipAction() override;

protected:
    void registerRemoteCalls() override;
    void refusedRemoteCall(const platform::multiplayer::RemoteCallContext& a_context,
                           const std::string& a_method, const std::string& a_reason) override;
    // Ends the hold of a call older than the bound.
    void Update() override;

private:
    using Context = platform::multiplayer::RemoteCallContext;
    using WireKey = platform::multiplayer::WireKey;
    using Ints = std::vector<std::int32_t>;

    // What a received call waits for before it is judged: the match's players, or the object
    // bound and the match running.
    enum class Need { Players, Open };
    // Who may send a call besides being the object's owner: anyone (Owner); the player that is
    // the active one on the receiving device (ActivePlayer); the player the round system of
    // the receiving device has handed the turn to, once per turn (NewTurn).
    enum class Sender { Owner, ActivePlayer, NewTurn };
    // Why a received call was refused, or null when it was applied.
    using Refusal = const char*;

    // One remote call: its name, the types of its arguments in the order sent, what a
    // received call waits for, who may send it, and what every device does with it (the
    // checks of its arguments, then the command on the wrapped input system).
    template <class... Args>
    struct Call {
        const char* name;
        Need need;
        Sender sender;
        Refusal (*apply)(NetworkInputSystem&, Args...);
    };
    // The table of every remote call (NetworkInputSystem.cpp).
    struct Calls;
    struct HeldCall {
        Need need;
        std::size_t bytes;
        double since;  // the engine's unscaled time when it came
        std::function<void()> judge;
    };

    // Sends the call to every device, unless this device's own player is not the active one
    // while the match runs (an activation excepted): a call made after the player's turn
    // ended here would reach the other device when the player may be active again there.
    template <class... Args>
    void send(const Call<Args...>& a_call, std::type_identity_t<Args>... a_arguments);
    // Registers the handler of the call.
    template <class... Args>
    void listen(const Call<Args...>& a_call);
    // Judges a received call now when what it waits for is there, else holds it behind the
    // others.
    template <class... Args>
    void receive(const Call<Args...>& a_call, const Context& a_context, const Args&... a_arguments);
    // Admits the sender, then applies the call; a refusal is logged and counted.
    template <class... Args>
    void judge(const Call<Args...>& a_call, const Context& a_context, Args... a_arguments);

    [[nodiscard]] bool mayShare(const char* a_method, Sender a_sender) const;
    // True when the round system of this device has this player active.
    [[nodiscard]] bool activeHere() const;

    // Judges now when what the call waits for is there and no call waiting for the same is
    // held, else holds it (past the bounds: overflow); nothing once closed.
    void hold(Need a_need, std::size_t a_bytes, std::function<void()> a_judge);
    // Judges the held calls whose need is met, in the order they came.
    void replayHeld();
    [[nodiscard]] bool ready(Need a_need) const;
    [[nodiscard]] bool holds(Need a_need) const;
    // Logs the reason, closes and tells the overflow handler.
    void overflow(const std::string& a_reason);
    [[nodiscard]] double now() const;
    // Logs the refusal of the call and counts it.
    void refuse(const char* a_method, const std::string& a_reason);
    // The sender check of the call (see Sender); a refusal is logged and counted.
    [[nodiscard]] bool admit(const char* a_method, const Context& a_context, Sender a_sender);

    // A living unit of the match under the faction and unit ids, or none.
    [[nodiscard]] game::unit::ActorPtr findUnit(const WireKey& a_faction,
                                                const WireKey& a_unit) const;
    // The selected unit's ability under the id, or none.
    [[nodiscard]] game::capability::AbilityPtr findAbility(const WireKey& a_ability) const;
    [[nodiscard]] game::map::Lane* laneAt(std::int32_t a_lane) const;
    [[nodiscard]] game::map::Node* nodeAt(std::int32_t a_lane, std::int32_t a_node) const;
    [[nodiscard]] game::map::NodeSlot* slotAt(std::int32_t a_lane, std::int32_t a_node,
                                              std::int32_t a_slot) const;

    structure::Key m_playerId = structure::Key::Null();
    game::input::IInputSystemPtr m_lokalInputSystem;
    std::vector<game::input::IInputSystemPtr> m_otherPlayers;
    platform::Ref<game::map::Level> m_level;
    std::weak_ptr<game::input::RoundSystem> m_roundSystem;
    bool m_open = false;
    bool m_closed = false;
    bool m_prepared = false;
    // The round system's turn whose activation was accepted last (0: none).
    std::int64_t m_activatedTurn = 0;
    std::vector<HeldCall> m_held;
    std::size_t m_heldBytes = 0;
    HeldCallLimits m_heldLimits;
    std::function<void(const std::string&)> m_onHeldOverflow;
    bool m_replaying = false;
    int m_refused = 0;
};

}  // namespace kel::network

KEL_TYPE_NAME(kel::network::NetworkInputSystem, "KEL.Lib.Network.NetworkInputSystem")
