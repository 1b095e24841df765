#pragma once
// RoundSystem: whose turn it is. It holds the players' input systems in turn order (a copy of
// the list given), keeps the active one in the signalizing property "ActivePlayer", and
// passes the turn whenever any player's input system emits "Completed": the next player in
// the list becomes active, after the last one a new round begins ("Next round" is logged and
// every built unit's timed modifiers count down once). The player whose turn begins receives
// its hero's int "RadGain" as income, except the first player at the first activation of
// the match. A human player's turn is limited by a one-shot timer of the scene's timer
// factory, whose interval is the round time at construction; when it fires during a human
// player's turn, that player is deactivated.
//
// Turn passing is synchronous and re-entrant: "Completed" comes from inside the active
// player's command, and the next player's activation and the "ActivePlayer" listeners run
// before that command returns.
//
// Made while an engine runs (the timer factory is a per-scene behaviour), with
// KObject::Make<RoundSystem>(players, round time). An empty list is the caller's error: it is
// logged, and the round system has no active player and does nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/unit/Faction.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/extension/timer/KTimerFactory.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/input/IInputSystem.h"
#include "platform/engine/Ref.h"

namespace kel::game::input {

class RoundSystem : public basic::KObject {
public:
    using ActivePlayerProperty = basic::SignalizingProperty<IInputSystemPtr>;

    // The key of the active-player property, "ActivePlayer"; listeners connect to it.
    static const structure::Key& kActivePlayer() { return structure::StaticKey<"ActivePlayer">(); }

    // The players in turn order and the time limit of a human player's turn (seconds).
    RoundSystem(std::vector<IInputSystemPtr> a_players, float a_playerRoundTime);
    ~RoundSystem() override;
    RoundSystem(const RoundSystem&) = delete;
    RoundSystem& operator=(const RoundSystem&) = delete;

    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(structure::StaticKey<"RoundSystem">());
    }

    [[nodiscard]] const std::vector<IInputSystemPtr>& PlayerInputs() const noexcept {
        return m_players;
    }
    // The input system whose turn it is; none only for an empty list.
    [[nodiscard]] IInputSystemPtr ActivePlayerInput() const { return m_activePlayer->Value(); }
    // The active input system's side; none only for an empty list.
    [[nodiscard]] unit::FactionPtr ActivePlayer() const;
    // True when the active side's configured player type is "HumanPlayerType".
    [[nodiscard]] bool ActivePlayerIsHuman() const;
    [[nodiscard]] float RoundTime() const noexcept { return m_roundTime; }
    // Stores the round time; the timer keeps the interval it was given at construction.
    void SetRoundTime(float a_roundTime) noexcept { m_roundTime = a_roundTime; }
    // The turn timer.
    [[nodiscard]] const extension::timer::KTimerFactory::Timer& ActivePlayerTimer() const noexcept {
        return *m_activePlayerTimer;
    }

    // The turns begun so far: one for every activation this round system made.
    [[nodiscard]] std::int64_t TurnsBegun() const noexcept { return m_turnsBegun; }
    // The input system whose turn began last, or none before the first. It is set before that
    // player is activated, so during its activation it names the player while the property
    // still holds the one before.
    [[nodiscard]] const IInputSystemPtr& TurnPlayerInput() const noexcept { return m_turnPlayer; }

    // Activates the first player of the list. The property holds it already, so this emits
    // no "ActivePlayer" change, and the player receives no income.
    void ActivateFirstPlayer();

protected:
    // Connects to the players' "Completed" and to the timer.
    void PostConstruct() override;

private:
    // Activate, then the property takes the input system, then a human player's timer
    // restarts.
    void activatePlayer(const IInputSystemPtr& a_input);
    // The next player in the list (a new round after the last) receives its income and is
    // activated.
    void nextPlayer();
    // "Next round", and every built unit's modifiers count down once.
    void nextRound();
    void onPlayerCompletedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void onPlayerTimerTriggersSlot(const basic::BasicSignalParameterPtr& a_parameter);

    std::vector<IInputSystemPtr> m_players;
    std::shared_ptr<ActivePlayerProperty> m_activePlayer;
    float m_roundTime;
    platform::Ref<extension::timer::KTimerFactory> m_timerFactory;
    std::shared_ptr<extension::timer::KTimerFactory::Timer> m_activePlayerTimer;
    std::int64_t m_turnsBegun = 0;
    IInputSystemPtr m_turnPlayer;
};

using RoundSystemPtr = std::shared_ptr<RoundSystem>;

}  // namespace kel::game::input

KEL_TYPE_NAME(kel::game::input::RoundSystem, "KEL.Lib.Game.Input.RoundSystem")
